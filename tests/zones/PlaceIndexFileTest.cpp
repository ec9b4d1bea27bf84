// SPDX-License-Identifier: GPL-3.0-or-later
// The place index file: what is written is found again, in the user's language, and damaged
// bytes are refused or searched without reading outside them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zones/PlaceIndex.h"
#include "zones/PlaceIndexFile.h"

namespace {

// Enough of the search's fold for these names: ASCII lower case, other ASCII one space.
std::string Lower(std::string_view text) {
    // Letters, digits and any byte with the top bit set are kept, so UTF-8 names pass through
    // whole. A run of other characters becomes one space, written only before the next kept
    // character, so leading and trailing runs vanish. For example, "  Ho-Chi " becomes "ho chi".
    std::string out;
    bool space = false;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c & 0x80);
        if (!letter && !(c >= 'A' && c <= 'Z')) {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// One city, its country, an abbreviation and the zone's own name, all in Europe/Berlin, with one
// country row and one zone population. The tests write this table and read it back.
PlaceTable Table() {
    PlaceTable table;
    Place munich;
    munich.name = "Munich";
    munich.nameId = "2867714";
    munich.region = "Bavaria";
    munich.regionId = "DE.02";
    munich.country = "Germany";
    munich.countryCode = "DE";
    munich.zoneId = "Europe/Berlin";
    munich.population = 1260391;
    munich.otherNames = {"München", "Muenchen", "Monaco di Baviera"};
    Place germany;
    germany.kind = PlaceKind::Country;
    germany.name = "Germany";
    germany.countryCode = "DE";
    germany.zoneId = "Europe/Berlin";
    germany.population = 3426354;
    germany.otherNames = {"Deutschland"};
    Place cet;
    cet.kind = PlaceKind::Abbreviation;
    cet.name = "CET";
    cet.codes = {"CET"};
    cet.region = "Germany";
    cet.countryCode = "DE";
    cet.zoneId = "Europe/Berlin";
    Place zone;
    zone.kind = PlaceKind::ZoneName;
    // The zone-name place is named by its own zone id.
    zone.name = zone.zoneId = "Europe/Berlin";
    table.places = {germany, munich, cet, zone};
    table.countries = {{"DE", "Germany", "", "Germany"}};
    table.zonePopulations = {{"Europe/Berlin", 3426354}};
    table.offsetZones = {"Europe/Berlin"};
    return table;
}

// The bytes are handed over as a shared owner together with a view of them. When error is given,
// it receives the reason for any refusal.
std::shared_ptr<const PlaceIndexFile> Open(const std::string& bytes, std::string* error = nullptr) {
    auto owned = std::make_shared<const std::string>(bytes);
    return PlaceIndexFile::Open(owned, *owned, error);
}

// Adds one list entry, Berlin (Germany), beside the file's places. The last function gives each
// zone's current offset: 3600 for Europe/Berlin and none for any other, which is what lets "utc+1"
// find Germany.
PlaceIndex Index(std::shared_ptr<const PlaceIndexFile> file, PlaceTranslate translate = {}) {
    Place list;
    list.kind = PlaceKind::ListEntry;
    list.name = "Berlin (Germany)";
    list.zoneId = "Europe/Berlin";
    return PlaceIndex({list}, std::move(file), Lower, std::move(translate),
                      [](const std::string& zone) -> std::optional<std::int32_t> {
                          if (zone == "Europe/Berlin") return 3600;
                          return std::nullopt;
                      });
}

std::vector<std::string> Rows(const std::vector<Place>& places) {
    std::vector<std::string> rows;
    for (const Place& place : places) rows.push_back(place.RowText());
    return rows;
}

TEST(PlaceIndexFile, FindsWhatWasWrittenInTheUsersLanguage) {
    const std::map<std::string, std::string> german = {
        {"2867714", "München"}, {"DE.02", "Bayern"}, {"DE", "Deutschland"}};
    const PlaceIndex index =
        Index(Open(WritePlaceIndex(Table(), Lower)),
              [&](const char* domain, const std::string& id) -> std::optional<std::string> {
                  const auto found = german.find(id);
                  if (std::string(domain) != "geonames" || found == german.end())
                      return std::nullopt;
                  return found->second;
              });
    // Five places: the four written to the file plus the list entry.
    ASSERT_EQ(index.size(), 5u);
    const struct {
        const char* query;
        std::vector<std::string> rows;
    } kCases[] = {
        {"muen", {"München, Bayern, Deutschland"}},
        {"baviera", {"München, Bayern, Deutschland"}},
        {"deutschland", {"Deutschland"}},
        // The list entry takes its zone's population from the file, the country its own.
        {"berlin", {"Berlin (Germany)", "Europe/Berlin"}},
        {"cet", {"CET, Deutschland"}},
        {"ce", {}},  // an abbreviation only whole
        {"utc+1", {"Deutschland"}},
        {"munchen", {"München, Bayern, Deutschland"}},  // a typo away
    };
    for (const auto& c : kCases) EXPECT_EQ(Rows(index.Find(c.query, 5)), c.rows) << c.query;
    // "munchen" begins no stored name, so its hit is a near match, one letter away from the other
    // name "Muenchen".
    EXPECT_TRUE(index.Find("munchen", 1).front().nearMatch);
    // The exact form is the box name in the user's language: the translated name, then the
    // translated country in parentheses.
    const auto exact = index.FindExact("München (Deutschland)");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->zoneId, "Europe/Berlin");
}

TEST(PlaceIndexFile, RefusesWhatIsNoWholeIndexAndSearchesDamagedBytesSafely) {
    // No file at all: nothing found, offsets included.
    EXPECT_TRUE(PlaceIndex().Find("utc+1", 5).empty());
    // A default index has no file. An index with an offset function but no file also finds nothing
    // for an offset.
    EXPECT_TRUE(Index(nullptr).Find("utc+1", 5).empty());
    const std::string bytes = WritePlaceIndex(Table(), Lower);
    std::string error;
    // Every proper prefix, from empty up to one byte short, must be refused, each with a reason.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(Open(bytes.substr(0, size), &error)) << size;
        EXPECT_FALSE(error.empty());
    }
    std::string other = bytes;
    other[8] = 1;  // the version before
    // The version byte alone must give this particular message rather than a general refusal.
    EXPECT_FALSE(Open(other, &error));
    EXPECT_EQ(error, "an index of another version");
    // Any byte changed: refused, or found in (wrong places at worst) without a crash; the
    // sanitizer build checks that nothing is read outside the bytes.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Zero, 0x7F and 0xFF at each position in turn make any count or offset stored there small
        // or large.
        for (const unsigned char value : {0x00, 0x7F, 0xFF}) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(value);
            const auto file = Open(damaged);
            if (!file) continue;
            const PlaceIndex index = Index(file);
            // The results are discarded. Only the absence of a crash, or of a read outside the
            // bytes, is being tested.
            for (const char* query : {"m", "muenchen", "munchen", "utc+1", "europe berlin"})
                index.Find(query, 5);
            index.FindExact("Munich (Germany)");
        }
    }
}

}  // namespace
