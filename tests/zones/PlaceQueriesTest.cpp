// SPDX-License-Identifier: GPL-3.0-or-later
// What people type into the zone box, from tests/zones/queries.tsv: for each kind of query,
// how often the meant zone is the first suggestion and how often among the first three.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "zones/NamedTimeZone.h"
#include "zones/PlaceData.h"
#include "zones/PlaceIndex.h"
#include "zones/ZoneList.h"

namespace {

// One line of queries.tsv: kind, text and zones, separated by tabs.
struct Query {
    std::string kind;
    std::string text;
    std::vector<std::string> zones;  // any of them; "@+05:30": any zone at that offset now
};

// Blank lines and lines starting with '#' are skipped, and the zones field is split on '|'. A file
// that cannot be opened yields no queries, which the test asserts against.
std::vector<Query> ReadQueries(const char* path) {
    std::vector<Query> queries;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Query query;
        std::string zones;
        std::getline(fields, query.kind, '\t');
        std::getline(fields, query.text, '\t');
        std::getline(fields, zones);
        std::istringstream each(zones);
        for (std::string zone; std::getline(each, zone, '|');) query.zones.push_back(zone);
        queries.push_back(std::move(query));
    }
    return queries;
}

// Reads the offset at the present instant, so an "@" expectation follows daylight saving as it
// stands today. The result is empty for an unknown zone.
std::optional<std::int32_t> OffsetNow(const std::string& zone) {
    const auto rules = FindNamedTimeZone(zone);
    return rules ? rules->OffsetAt(std::time(nullptr)) : std::nullopt;
}

// "@+05:30" -> 19800.
std::int32_t ParseOffset(const std::string& text) {
    // Positions are fixed: sign at 1, hours at 2–3, minutes at 5–6. For example, "@-03:00" gives
    // −(3 × 3600 + 0) = −10800.
    const int sign = text[1] == '-' ? -1 : 1;
    return sign * (std::stoi(text.substr(2, 2)) * 3600 + std::stoi(text.substr(5, 2)) * 60);
}

bool IsMeant(const Place& place, const Query& query) {
    return std::any_of(query.zones.begin(), query.zones.end(), [&](const std::string& zone) {
        if (zone.starts_with('@')) return OffsetNow(place.zoneId) == ParseOffset(zone);
        // The data names a few zones by their older tz names.
        static const std::map<std::string, std::string> kOlder = {
            {"Europe/Kiev", "Europe/Kyiv"},          {"Asia/Calcutta", "Asia/Kolkata"},
            {"Asia/Saigon", "Asia/Ho_Chi_Minh"},     {"Etc/UTC", "UTC"},
            {"Asia/Rangoon", "Asia/Yangon"},         {"Europe/Uzhgorod", "Europe/Kyiv"},
            {"America/Montreal", "America/Toronto"},
        };
        // Only the place's zone is mapped to its newer name, and the expected zone must be that
        // newer one. For example, a place in Asia/Calcutta counts for Asia/Kolkata.
        const auto older = kOlder.find(place.zoneId);
        return place.zoneId == zone || (older != kOlder.end() && older->second == zone);
    });
}

TEST(PlaceQueries, FindTheMeantZoneFirstForWhatPeopleType) {
    const std::vector<Query> queries = ReadQueries(VELMORA_QUERIES);
    ASSERT_FALSE(queries.empty());
    // The index joins the list entries from the shipped zone file to the prebuilt place index,
    // both at paths the build provides.
    const PlaceIndex index =
        LoadPlaceIndex(ListEntryPlaces(ReadZoneFile(VELMORA_ZONES_DAT).lines), VELMORA_PLACE_INDEX);
    struct Tally {
        int total = 0, first = 0, topThree = 0;
        std::string missed;
    };
    std::map<std::string, Tally> kinds;
    for (const Query& query : queries) {
        // operator[] creates a zeroed tally on the first query of each kind.
        Tally& tally = kinds[query.kind];
        ++tally.total;
        const std::vector<Place> best = index.Find(query.text, 3);
        const auto hit = std::find_if(best.begin(), best.end(),
                                      [&](const Place& place) { return IsMeant(place, query); });
        // A hit counts as first only when the results are not empty and the meant zone leads them.
        if (hit == best.begin() && hit != best.end()) ++tally.first;
        if (hit != best.end()) ++tally.topThree;
        // Anything short of first place is listed, even a hit at second or third, so the printout
        // shows every query that did not lead.
        if (hit == best.end() || hit != best.begin()) {
            tally.missed += "\n    " + query.text + " ->";
            for (const Place& place : best)
                tally.missed += " " + place.RowText() + " " + place.zoneId + ";";
        }
    }
    std::printf("%-14s %6s %6s %6s\n", "kind", "first", "top 3", "of");
    for (const auto& [kind, tally] : kinds) {
        // The percentages are integer division and round down. For example, 17 of 20 prints 85%.
        std::printf("%-14s %5d%% %5d%% %6d%s\n", kind.c_str(), tally.first * 100 / tally.total,
                    tally.topThree * 100 / tally.total, tally.total, tally.missed.c_str());
    }
    for (const auto& [kind, tally] : kinds) {
        // Compared in integers to avoid rounding: per kind, at least 85% first and 95% within
        // three.
        EXPECT_GE(tally.first * 100, tally.total * 85) << kind;
        EXPECT_GE(tally.topThree * 100, tally.total * 95) << kind;
    }
}

// A German user sees every part of a row in German where the data has it, and finds places
// by their names in other languages all the same.
TEST(PlaceQueries, RowsAreInTheUsersLanguage) {
    // The current locale name is copied, because a later setlocale call may overwrite the string
    // it returned.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    ::setenv("LANGUAGE", "de", 1);
    // With no list entries, every row comes from the place index file.
    const PlaceIndex index = LoadPlaceIndex({}, VELMORA_PLACE_INDEX);
    const struct {
        const char* query;
        const char* row;
    } kCases[] = {
        {"München", "München, Bayern, Deutschland"},
        {"Munich", "München, Bayern, Deutschland"},
        {"Москва", "Moskau, Moskau, Russland"},
        {"Kalifornien", "Kalifornien, Vereinigte Staaten"},
        {"Japan", "Japan"},
    };
    for (const auto& c : kCases) {
        const std::vector<Place> found = index.Find(c.query, 1);
        ASSERT_FALSE(found.empty()) << c.query;
        EXPECT_EQ(found.front().RowText(), c.row) << c.query;
    }
    ::unsetenv("LANGUAGE");
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
