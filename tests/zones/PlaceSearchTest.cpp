#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zones/PlaceData.h"
#include "zones/PlaceIndex.h"
#include "zones/ZoneList.h"

namespace {

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The data names some zones by their older tz names, links to the same zone.
bool SameZone(const std::string& found, const std::string& expected) {
    const struct {
        const char* link;
        const char* zone;
    } kLinks[] = {
        {"Europe/Kiev", "Europe/Kyiv"},
        {"Asia/Calcutta", "Asia/Kolkata"},
        {"Asia/Saigon", "Asia/Ho_Chi_Minh"},
        {"Etc/UTC", "UTC"},
    };
    if (found == expected) return true;
    return std::any_of(std::begin(kLinks), std::end(kLinks),
                       [&](const auto& l) { return found == l.link && expected == l.zone; });
}

TEST(FoldForSearch, DropsCaseAccentsAndPunctuation) {
    const struct {
        const char* text;
        const char* folded;
    } kCases[] = {
        {"São Paulo", "sao paulo"},
        {"ZÜRICH", "zurich"},
        {"Reykjavík", "reykjavik"},
        {"St. John's", "st johns"},
        {"St John\u2019s", "st johns"},
        {"America/Port-au-Prince", "america port au prince"},
        {"Asia/Ho_Chi_Minh", "asia ho chi minh"},
        {"  Ho  Chi -- Minh  ", "ho chi minh"},
        {"Straße", "strasse"},
        {"Tromsø", "tromso"},
        {"Łódź", "lodz"},
        {"Ærøskøbing", "aeroskobing"},
        {"Ｔｏｋｙｏ", "tokyo"},  // full-width letters
        {"Москва", "москва"},
        {"東京", "東京"},
        {"", ""},
        {"-/.", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

Place City(std::string name, std::string region, std::string country, std::string zone,
           std::uint32_t population, std::vector<std::string> other = {}) {
    Place place;
    place.name = std::move(name);
    place.region = std::move(region);
    place.country = std::move(country);
    place.zoneId = std::move(zone);
    place.population = population;
    place.otherNames = std::move(other);
    return place;
}

Place Of(PlaceKind kind, std::string name, std::string zone, std::uint32_t population = 0) {
    Place place;
    place.kind = kind;
    place.name = std::move(name);
    place.zoneId = std::move(zone);
    place.population = population;
    return place;
}

std::vector<std::string> Names(const std::vector<Place>& places) {
    std::vector<std::string> names;
    for (const Place& place : places) names.push_back(place.BoxName());
    return names;
}

class PlaceIndexTest : public ::testing::Test {
protected:
    PlaceIndex index_{
        {
            Of(PlaceKind::ListEntry, "Tokyo (Japan)", "Asia/Tokyo", 8336599),
            Of(PlaceKind::ListEntry, "San José (Costa Rica)", "America/Costa_Rica", 335007),
            Of(PlaceKind::Country, "Japan", "Asia/Tokyo", 8336599),
            City("San Francisco", "California", "United States", "America/Los_Angeles", 864816),
            City("San Jose", "California", "United States", "America/Los_Angeles", 1026908),
            City("Santiago", "Santiago Metropolitan", "Chile", "America/Santiago", 4837295),
            City("Francistown", "Central", "Botswana", "Africa/Gaborone", 98961),
            City("Tokyo", "Tokyo", "Japan", "Asia/Tokyo", 8336599),
            City("Nishi-Tokyo-shi", "Tokyo", "Japan", "Asia/Tokyo", 195164),
            City("Mumbai", "Maharashtra", "India", "Asia/Kolkata", 12691836, {"Bombay"}),
            City("São Paulo", "São Paulo", "Brazil", "America/Sao_Paulo", 10021295),
            Of(PlaceKind::ZoneName, "Asia/Tokyo", "Asia/Tokyo", 8336599),
            Of(PlaceKind::ZoneName, "America/Sao_Paulo", "America/Sao_Paulo", 10021295),
        },
        FoldForSearch};
};

TEST_F(PlaceIndexTest, RanksWholeNamesThenStartsThenLaterWords) {
    const struct {
        const char* query;
        std::vector<std::string> expected;
    } kCases[] = {
        // The city is its whole name; the list entry and the zone only begin with it or hold it.
        // The list entry of the same name and zone is the same row.
        {"tokyo", {"Tokyo (Japan)", "Asia/Tokyo", "Nishi-Tokyo-shi (Japan)"}},
        {"japan", {"Japan", "Tokyo (Japan)"}},
        // Equal starts: the larger population first.
        {"san",
         {"Santiago (Chile)", "San Jose (United States)", "San Francisco (United States)",
          "San José (Costa Rica)"}},
        {"san f", {"San Francisco (United States)"}},
        {"franc", {"Francistown (Botswana)", "San Francisco (United States)"}},
        {"SAO PAULO", {"São Paulo (Brazil)", "America/Sao_Paulo"}},
        {"san jose", {"San Jose (United States)", "San José (Costa Rica)"}},
        {"bombay", {"Mumbai (India)"}},
        // Only word starts count.
        {"okyo", {}},
        {"ancisco", {}},
        {"", {}},
        {" - ", {}},
    };
    for (const auto& c : kCases) EXPECT_EQ(Names(index_.Find(c.query, 10)), c.expected) << c.query;
}

TEST(PlaceIndex, TellsEqualMatchesApartByKindThenOrder) {
    const PlaceIndex index(
        {Of(PlaceKind::ZoneName, "Lima", "America/Lima", 7),
         City("Lima", "Ohio", "United States", "America/New_York", 7),
         City("Lima", "Lima", "Peru", "America/Lima", 7), Of(PlaceKind::ListEntry, "Lima", "", 7)},
        FoldForSearch);
    const std::vector<Place> found = index.Find("lima", 10);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].kind, PlaceKind::ListEntry);
    EXPECT_EQ(found[1].country, "United States");
    EXPECT_EQ(found[2].country, "Peru");
    EXPECT_EQ(found[3].kind, PlaceKind::ZoneName);
    EXPECT_EQ(index.Find("lima", 1).size(), 1u);
    EXPECT_TRUE(index.Find("lima", 0).empty());
}

TEST_F(PlaceIndexTest, FindsExactNamesOnly) {
    const struct {
        const char* text;
        const char* boxName;  // nullptr: nothing
        PlaceKind kind;
    } kCases[] = {
        {"tokyo (japan)", "Tokyo (Japan)", PlaceKind::ListEntry},
        {"Tokyo", "Tokyo (Japan)", PlaceKind::City},
        {"San Francisco (United States)", "San Francisco (United States)", PlaceKind::City},
        {"sao paulo", "São Paulo (Brazil)", PlaceKind::City},
        {"Bombay", "Mumbai (India)", PlaceKind::City},
        {"asia/tokyo", "Asia/Tokyo", PlaceKind::ZoneName},
        {"Toky", nullptr, PlaceKind::City},
        {"Home", nullptr, PlaceKind::City},
        {"", nullptr, PlaceKind::City},
    };
    for (const auto& c : kCases) {
        const std::optional<Place> found = index_.FindExact(c.text);
        if (!c.boxName) {
            EXPECT_FALSE(found) << c.text;
            continue;
        }
        ASSERT_TRUE(found) << c.text;
        EXPECT_EQ(found->BoxName(), c.boxName) << c.text;
        EXPECT_EQ(found->kind, c.kind) << c.text;
    }
}

TEST(Place, NamesItsRowAndItsBoxEntry) {
    Place country = Of(PlaceKind::Country, "United States", "America/New_York");
    country.region = "Eastern (most areas)";
    const struct {
        Place place;
        const char* row;
        const char* box;
    } kCases[] = {
        {City("San Francisco", "California", "United States", "America/Los_Angeles", 1),
         "San Francisco, California, United States", "San Francisco (United States)"},
        {country, "United States, Eastern (most areas)", "United States (Eastern (most areas))"},
        {Of(PlaceKind::Country, "Japan", "Asia/Tokyo"), "Japan", "Japan"},
        {Of(PlaceKind::ListEntry, "Tokyo (Japan)", "Asia/Tokyo"), "Tokyo (Japan)", "Tokyo (Japan)"},
        {Of(PlaceKind::ZoneName, "Asia/Tokyo", "Asia/Tokyo"), "Asia/Tokyo", "Asia/Tokyo"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.place.RowText(), c.row);
        EXPECT_EQ(c.place.BoxName(), c.box);
    }
}

TEST(ListEntryPlaces, TakesTheLinesThatGiveEntries) {
    const std::vector<Place> places =
        ListEntryPlaces({"Tokyo (Japan);9;Asia/Tokyo", "no number", "Home;3", ""});
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].name, "Tokyo (Japan)");
    EXPECT_EQ(places[0].zoneId, "Asia/Tokyo");
    EXPECT_EQ(places[1].name, "Home");
    EXPECT_EQ(places[1].zoneId, "");
    for (const Place& place : places) EXPECT_EQ(place.kind, PlaceKind::ListEntry);
}

TEST(AheadShortText, SaysHoursAndMinutes) {
    const struct {
        int seconds;
        const char* text;
    } kCases[] = {
        {9 * 3600, "+9 h"},
        {-3 * 3600 - 1800, "\u22123 h 30 min"},
        {0, "\u00b10 h"},
        {5 * 3600 + 45 * 60, "+5 h 45 min"},
        {-1800, "\u22120 h 30 min"},
        {59, "\u00b10 h"},
    };
    for (const auto& c : kCases) EXPECT_EQ(AheadShortText(c.seconds), c.text) << c.seconds;
}

// The shipped zone list, the GeoNames cities and this machine's tzdata: the zone a user means
// is among the first three matches.
TEST(PlaceSearch, FindsTheMeantZoneAmongTheFirstThree) {
    const struct {
        const char* query;
        const char* zone;
    } kCases[] = {
        // North America
        {"San Francisco", "America/Los_Angeles"},
        {"san f", "America/Los_Angeles"},
        {"Seattle", "America/Los_Angeles"},
        {"Boston", "America/New_York"},
        {"Houston", "America/Chicago"},
        {"Miami", "America/New_York"},
        {"Atlanta", "America/New_York"},
        {"Montreal", "America/Toronto"},
        {"Montréal", "America/Toronto"},
        {"york", "America/New_York"},
        {"Mexico City", "America/Mexico_City"},
        {"Anchorage", "America/Anchorage"},
        {"Honolulu", "Pacific/Honolulu"},
        {"Vancouver", "America/Vancouver"},
        // South America
        {"Rio de Janeiro", "America/Sao_Paulo"},
        {"sao paulo", "America/Sao_Paulo"},
        {"São Paulo", "America/Sao_Paulo"},
        {"Buenos Aires", "America/Argentina/Buenos_Aires"},
        {"Bogota", "America/Bogota"},
        {"Lima", "America/Lima"},
        {"Santiago", "America/Santiago"},
        {"Caracas", "America/Caracas"},
        {"Peru", "America/Lima"},
        // Europe
        {"zurich", "Europe/Zurich"},
        {"Zürich", "Europe/Zurich"},
        {"reykjavik", "Atlantic/Reykjavik"},
        {"Frankfurt", "Europe/Berlin"},
        {"Munich", "Europe/Berlin"},
        {"Milan", "Europe/Rome"},
        {"Barcelona", "Europe/Madrid"},
        {"Saint Petersburg", "Europe/Moscow"},
        {"Kyiv", "Europe/Kyiv"},
        {"Kiev", "Europe/Kyiv"},
        {"Lisbon", "Europe/Lisbon"},
        {"Paris", "Europe/Paris"},
        {"London", "Europe/London"},
        {"Istanbul", "Europe/Istanbul"},
        {"Germany", "Europe/Berlin"},
        {"Iceland", "Atlantic/Reykjavik"},
        // Africa
        {"Johannesburg", "Africa/Johannesburg"},
        {"Cape Town", "Africa/Johannesburg"},
        {"Lagos", "Africa/Lagos"},
        {"Nairobi", "Africa/Nairobi"},
        {"Cairo", "Africa/Cairo"},
        {"Casablanca", "Africa/Casablanca"},
        {"Kenya", "Africa/Nairobi"},
        // Asia
        {"Japan", "Asia/Tokyo"},
        {"Tokyo", "Asia/Tokyo"},
        {"Osaka", "Asia/Tokyo"},
        {"Shanghai", "Asia/Shanghai"},
        {"Bengaluru", "Asia/Kolkata"},
        {"Bangalore", "Asia/Kolkata"},
        {"Kolkata", "Asia/Kolkata"},
        {"Chennai", "Asia/Kolkata"},
        {"Bombay", "Asia/Kolkata"},
        {"Lahore", "Asia/Karachi"},
        {"Ho Chi Minh City", "Asia/Ho_Chi_Minh"},
        {"Saigon", "Asia/Ho_Chi_Minh"},
        {"Tel Aviv", "Asia/Jerusalem"},
        {"Kathmandu", "Asia/Kathmandu"},
        {"Dubai", "Asia/Dubai"},
        {"Seoul", "Asia/Seoul"},
        {"India", "Asia/Kolkata"},
        {"Singapore", "Asia/Singapore"},
        // Oceania
        {"Sydney", "Australia/Sydney"},
        {"Auckland", "Pacific/Auckland"},
        {"Perth", "Australia/Perth"},
        {"New Zealand", "Pacific/Auckland"},
        {"Fiji", "Pacific/Fiji"},
        // The tz database's own names
        {"Asia/Kolkata", "Asia/Kolkata"},
        {"America/Argentina/Cordoba", "America/Argentina/Cordoba"},
        {"Pacific/Chatham", "Pacific/Chatham"},
        {"UTC", "UTC"},
    };
    const PlaceIndex index =
        LoadPlaceIndex(ListEntryPlaces(SplitZoneLines(ReadFile(VELMORA_ZONES_DAT))));
    std::size_t found = 0;
    std::string missed;
    for (const auto& c : kCases) {
        const std::vector<Place> best = index.Find(c.query, 3);
        if (std::any_of(best.begin(), best.end(),
                        [&](const Place& place) { return SameZone(place.zoneId, c.zone); })) {
            ++found;
        } else {
            missed += std::string("\n  ") + c.query + " ->";
            for (const Place& place : best)
                missed += " " + place.BoxName() + " " + place.zoneId + ";";
        }
    }
    const std::size_t total = std::size(kCases);
    EXPECT_GE(found * 100, total * 95) << found << " of " << total << " found; missed:" << missed;
    if (!missed.empty()) std::printf("%zu of %zu found; missed:%s\n", found, total, missed.c_str());
}

// AddressSanitizer maps terabytes of shadow memory, which no address-space limit allows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceCanBeLimited = false;
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// Whatever sits under a table's name in the tz folder, the search is built at once, in
// bounded memory, from what can be read: a pipe, a device or a huge file reads as missing.
TEST(LoadPlaceIndex, ReadsOnlyRegularTablesOfSaneSize) {
    enum class Put { Pipe, LinkToZero, Huge };
    const struct {
        const char* table;
        Put put;
    } kCases[] = {
        {"zone1970.tab", Put::Pipe},    {"iso3166.tab", Put::Pipe},        {"tzdata.zi", Put::Pipe},
        {"tzdata.zi", Put::LinkToZero}, {"zone1970.tab", Put::LinkToZero}, {"tzdata.zi", Put::Huge},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(static_cast<int>(c.put)));
        std::string pattern = (std::filesystem::temp_directory_path() / "tz-XXXXXX").string();
        const std::filesystem::path dir = mkdtemp(pattern.data());
        std::ofstream(dir / "tzdata.zi") << "Z Test/Kept 1 - KST\n";
        const std::filesystem::path table = dir / c.table;
        std::filesystem::remove(table);
        switch (c.put) {
            case Put::Pipe:
                ASSERT_EQ(mkfifo(table.c_str(), 0600), 0);
                break;
            case Put::LinkToZero:
                std::filesystem::create_symlink("/dev/zero", table);
                break;
            case Put::Huge:
                std::filesystem::resize_file((std::ofstream(table), table), 64 << 20);
                break;
        }
        EXPECT_EXIT(
            {
                alarm(10);
                if (kAddressSpaceCanBeLimited) {
                    rlimit limit{};
                    limit.rlim_cur = limit.rlim_max = 1536ul << 20;
                    setrlimit(RLIMIT_AS, &limit);
                }
                const PlaceIndex index = LoadPlaceIndex({}, dir.string());
                // The zone names stay when another table is unreadable.
                const bool kept =
                    std::string(c.table) == "tzdata.zi" || !index.Find("Test/Kept", 1).empty();
                std::_Exit(kept ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
