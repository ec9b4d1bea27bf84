// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "zones/PlaceSources.h"
#include "zones/ZoneList.h"

namespace {

// Reads the whole file as binary. A path that cannot be opened gives an empty string.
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
    // Only one direction is accepted: the found zone may carry the older name when the expected
    // zone carries the newer one.
    if (found == expected) return true;
    return std::any_of(std::begin(kLinks), std::end(kLinks),
                       [&](const auto& l) { return found == l.link && expected == l.zone; });
}

TEST(FoldForSearch, DropsCaseAccentsAndPunctuation) {
    // Folding lowers case, drops accents and expands ß, æ, ø and ł. It turns full-width letters
    // into ASCII and lowers other scripts, leaving scripts without case as they are. Apostrophes,
    // the curly one included, vanish without a gap. Runs of other punctuation and spaces become
    // one space, and ends are trimmed.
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

// The kind is left at its default, which the exact-name test below shows to be City.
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

// BoxName is the form offered in the box, such as "Tokyo (Japan)".
std::vector<std::string> Names(const std::vector<Place>& places) {
    std::vector<std::string> names;
    for (const Place& place : places) names.push_back(place.BoxName());
    return names;
}

class PlaceIndexTest : public ::testing::Test {
protected:
    // List entries, a country, cities whose names share starts and later words, and two zone
    // names, all folded by FoldForSearch.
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
    // Worked: among the four "san" starts, population decides: Santiago 4837295, San Jose 1026908,
    // San Francisco 864816, San José 335007. For "tokyo", "nishi tokyo shi" holds it only as a
    // later word, so it comes last. "franc" begins Francistown's whole name before it begins a
    // later word of San Francisco.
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
        // Only word starts count; a text too short to guess at finds nothing else.
        {"kyo", {}},
        {"ancisco", {}},
        {"", {}},
        {" - ", {}},
    };
    // At most 10 results per query.
    for (const auto& c : kCases) EXPECT_EQ(Names(index_.Find(c.query, 10)), c.expected) << c.query;
}

// All six share the folded name and the population 7, so the order falls to kind. List entry comes
// first, then cities in the order given (Ohio before Peru), then division, abbreviation and zone
// name.
TEST(PlaceIndex, TellsEqualMatchesApartByKindThenOrder) {
    const PlaceIndex index(
        {Of(PlaceKind::ZoneName, "Lima", "Etc/Lima", 7),
         City("Lima", "Ohio", "United States", "America/New_York", 7),
         City("Lima", "Lima", "Peru", "America/Lima", 7), Of(PlaceKind::ListEntry, "Lima", "", 7),
         Of(PlaceKind::Abbreviation, "LIMA", "Etc/Lima2", 7),
         Of(PlaceKind::Division, "Lima", "Etc/Lima3", 7)},
        FoldForSearch);
    const std::vector<Place> found = index.Find("lima", 10);
    ASSERT_EQ(found.size(), 6u);
    EXPECT_EQ(found[0].kind, PlaceKind::ListEntry);
    EXPECT_EQ(found[1].country, "United States");
    EXPECT_EQ(found[2].country, "Peru");
    EXPECT_EQ(found[3].kind, PlaceKind::Division);
    EXPECT_EQ(found[4].kind, PlaceKind::Abbreviation);
    EXPECT_EQ(found[5].kind, PlaceKind::ZoneName);
    // The limit caps the count, and 0 yields nothing.
    EXPECT_EQ(index.Find("lima", 1).size(), 1u);
    EXPECT_TRUE(index.Find("lima", 0).empty());
}

// One row a place: what the user sees as one place is listed once, the better kept; places
// of one kind stay apart unless their box names are the same.
TEST(PlaceIndex, ListsEachPlaceOnce) {
    // Türkiye also answers to "Turkey" through its other names.
    Place turkey = Of(PlaceKind::Country, "Türkiye", "Europe/Istanbul", 14804116);
    turkey.otherNames = {"Turkey"};
    Place state = Of(PlaceKind::Division, "New York", "America/New_York", 8804190);
    state.country = "United States";
    const PlaceIndex index(
        {Of(PlaceKind::ListEntry, "Istanbul (Turkey)", "Europe/Istanbul", 14804116),
         Of(PlaceKind::ListEntry, "Turkey", "Europe/Istanbul", 14804116), turkey,
         City("Istanbul", "Istanbul", "Türkiye", "Europe/Istanbul", 14804116),
         City("New York", "New York", "United States", "America/New_York", 8804190), state,
         City("Springfield", "Illinois", "United States", "America/Chicago", 116250),
         City("Springfield", "Missouri", "United States", "America/Chicago", 166810)},
        FoldForSearch);
    // Worked: the two Springfields share box name and zone, so they show once. New York the city
    // and the state show as the city. Türkiye, found by "turkey", does not show beside the list
    // entry Turkey of the same zone.
    const struct {
        const char* query;
        std::vector<std::string> expected;
    } kCases[] = {
        {"istanbul", {"Istanbul (Türkiye)"}},
        {"turkey", {"Turkey", "Istanbul (Turkey)"}},
        {"türkiye", {"Türkiye"}},
        {"new york", {"New York (United States)"}},
        {"springfield", {"Springfield (United States)"}},
    };
    for (const auto& c : kCases) EXPECT_EQ(Names(index.Find(c.query, 10)), c.expected) << c.query;
}

TEST(PlaceIndex, ShortFormsAndAbbreviationsAreFoundOnlyWhole) {
    // Codes are short forms that are matched only as a whole word.
    Place uk = Of(PlaceKind::Country, "United Kingdom", "Europe/London", 7556900);
    uk.codes = {"UK"};
    Place ist = Of(PlaceKind::Abbreviation, "IST", "Asia/Kolkata", 12691836);
    ist.region = "India";
    ist.codes = {"IST"};
    Place istDublin = Of(PlaceKind::Abbreviation, "IST", "Europe/Dublin", 1024027);
    istDublin.region = "Ireland";
    istDublin.codes = {"IST"};
    const PlaceIndex index(
        {uk, ist, istDublin, Of(PlaceKind::Country, "Ukraine", "Europe/Kyiv", 2797553),
         City("Istanbul", "Istanbul", "Türkiye", "Europe/Istanbul", 14804116)},
        FoldForSearch);
    // "uk" matches UK's code whole and begins Ukraine; the whole code ranks first.
    EXPECT_EQ(Names(index.Find("uk", 10)), (std::vector<std::string>{"United Kingdom", "Ukraine"}));
    // Both IST abbreviations match whole, the larger population (India) first. Istanbul follows on
    // its word start.
    EXPECT_EQ(Names(index.Find("ist", 10)),
              (std::vector<std::string>{"IST (India)", "IST (Ireland)", "Istanbul (Türkiye)"}));
    // "is" is no one's whole code, so only Istanbul's start counts.
    EXPECT_EQ(Names(index.Find("is", 10)), (std::vector<std::string>{"Istanbul (Türkiye)"}));
}

// When nothing begins with the text: names a typo away (two in a longer name), the larger
// place first, marked as near; never when something does begin with it.
TEST(PlaceIndex, SuggestsNearNamesWhenNothingBeginsWithTheText) {
    // Mosow is a real entry with a tiny population. It shows that a name beginning with the text
    // shuts out near matches of a much larger place.
    const PlaceIndex index(
        {City("Moscow", "Moscow", "Russia", "Europe/Moscow", 10381222),
         City("Mosow", "Somewhere", "Nowhere", "Etc/UTC", 10),
         City("Copenhagen", "Capital Region", "Denmark", "Europe/Copenhagen", 1153615),
         City("San Francisco", "California", "United States", "America/Los_Angeles", 864816),
         City("Rio de Janeiro", "Rio de Janeiro", "Brazil", "America/Sao_Paulo", 6023699),
         City("Delhi", "Delhi", "India", "Asia/Kolkata", 10927986)},
        FoldForSearch);
    const struct {
        const char* query;
        std::vector<std::string> expected;
        bool near;
    } kCases[] = {
        {"mosow", {"Mosow (Nowhere)"}, false},  // a name of its own
        {"moskow", {"Moscow (Russia)", "Mosow (Nowhere)"}, true},
        {"copenhagan", {"Copenhagen (Denmark)"}, true},
        {"sanfrancisco", {"San Francisco (United States)"}, true},
        {"rio de janiero", {"Rio de Janeiro (Brazil)"}, true},  // letters swapped: one edit
        {"dehli", {"Delhi (India)"}, true},
        {"copnehagan", {"Copenhagen (Denmark)"}, true},  // two edits in a long name
        {"coppnehagan", {}, true},                       // three are too many
        {"mscw", {}, true},                              // two are too many in a short one
        {"xyz", {}, true},
    };
    // Every result of a case must carry the same near-match flag as the case.
    for (const auto& c : kCases) {
        const std::vector<Place> found = index.Find(c.query, 10);
        EXPECT_EQ(Names(found), c.expected) << c.query;
        for (const Place& place : found) EXPECT_EQ(place.nearMatch, c.near) << c.query;
    }
}

// The third argument gives each zone's offset in seconds. Almaty, at 18000, matches none of the
// queries, and "utc −3" finds only the Etc zone because no listed zone sits at −10800.
TEST(PlaceIndex, AnOffsetFindsTheZonesAtItThenItsEtcZone) {
    const PlaceIndex index({Of(PlaceKind::Country, "India", "Asia/Kolkata", 12691836),
                            Of(PlaceKind::Country, "Sri Lanka", "Asia/Colombo", 648034),
                            Of(PlaceKind::Country, "Russia", "Europe/Moscow", 10381222),
                            Of(PlaceKind::Country, "Türkiye", "Europe/Istanbul", 14804116),
                            Of(PlaceKind::Country, "Kazakhstan", "Asia/Almaty", 2000900),
                            Of(PlaceKind::ZoneName, "Etc/GMT-3", "Etc/GMT-3"),
                            Of(PlaceKind::ZoneName, "Etc/GMT+3", "Etc/GMT+3")},
                           FoldForSearch,
                           {{"Asia/Kolkata", 19800},
                            {"Asia/Colombo", 19800},
                            {"Europe/Moscow", 10800},
                            {"Europe/Istanbul", 10800},
                            {"Asia/Almaty", 18000}});
    const struct {
        const char* query;
        std::vector<std::string> expected;
    } kCases[] = {
        {"UTC+5:30", {"India", "Sri Lanka"}},
        {"+05:30", {"India", "Sri Lanka"}},
        // East positive as people write it; the Etc zone's sign is POSIX's.
        {"GMT+3", {"Türkiye", "Russia", "Etc/GMT-3"}},
        {"utc \u22123", {"Etc/GMT+3"}},
        {"UTC\u20133", {"Etc/GMT+3"}},
    };
    for (const auto& c : kCases) EXPECT_EQ(Names(index.Find(c.query, 10)), c.expected) << c.query;
}

TEST(ParseOffsetQuery, ReadsOffsetsAsPeopleWriteThem) {
    // Hours run up to 14, so 15 is refused, and minutes of 60 or more are refused. A digit after
    // '.' is read as minutes: "UTC+5.45" is 5 × 3600 + 45 × 60 = 20700. A bare number without a
    // sign, trailing letters, or too many digits give nothing. U+2212 and the en dash both read as
    // minus.
    const struct {
        const char* text;
        std::optional<std::int32_t> seconds;
    } kCases[] = {
        {"UTC+5:30", 19800},        {"utc+05:30", 19800},
        {"+05:30", 19800},          {"+0530", 19800},
        {"GMT+3", 10800},           {"UTC-3", -10800},
        {"UTC\u22123", -10800},     {"GMT\u20135", -18000},
        {"UTC +2", 7200},           {"+9", 32400},
        {"-0300", -10800},          {"UTC+5.45", 20700},
        {"UTC+14", 50400},          {"GMT+0", 0},
        {"UTC", std::nullopt},      {"UTC+15", std::nullopt},
        {"UTC+5:75", std::nullopt}, {"5", std::nullopt},
        {"+", std::nullopt},        {"UTC+5x", std::nullopt},
        {"Utrecht", std::nullopt},  {"+123456", std::nullopt},
    };
    for (const auto& c : kCases) EXPECT_EQ(ParseOffsetQuery(c.text), c.seconds) << c.text;
}

TEST(EditDistance, CountsASwapOfNeighboursAsOne) {
    // A swap of neighbouring letters costs one edit: "delhi" to "dehli" is 1, and "melbourne" to
    // "melbroune" is two. "new york" to "newyork" is one deletion.
    const struct {
        const char* a;
        const char* b;
        int distance;
    } kCases[] = {
        {"delhi", "dehli", 1},  {"sydney", "sidney", 1},       {"new york", "newyork", 1},
        {"moscow", "mosow", 1}, {"melbourne", "melbroune", 2}, {"abc", "abc", 0},
        {"", "ab", 2},          {"kitten", "sitting", 3},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(EditDistance(c.a, c.b, 5), c.distance) << c.a << " " << c.b;
        // Swapping the arguments must give the same distance.
        EXPECT_EQ(EditDistance(c.b, c.a, 5), c.distance) << c.a << " " << c.b;
    }
    // Past the limit: limit + 1, however far.
    EXPECT_EQ(EditDistance("kitten", "sitting", 1), 2);
    EXPECT_EQ(EditDistance("a", "abcdefgh", 2), 3);
}

// Case and accents are folded before matching. A bare city name finds the city, while the box form
// finds the list entry of the same box name. A name that only begins a place gives nothing.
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

// The row joins name, region and country with commas. The box puts region and country in
// parentheses after the name. A division's region goes in parentheses inside its row, and list
// entries and zone names stay as written.
TEST(Place, NamesItsRowAndItsBoxEntry) {
    Place country = Of(PlaceKind::Country, "United States", "America/New_York");
    country.region = "Eastern (most areas)";
    Place state = Of(PlaceKind::Division, "California", "America/Los_Angeles");
    state.country = "United States";
    Place stateElsewhere = Of(PlaceKind::Division, "Texas", "America/Denver");
    stateElsewhere.region = "El Paso";
    stateElsewhere.country = "United States";
    Place abbreviation = Of(PlaceKind::Abbreviation, "IST", "Asia/Kolkata");
    abbreviation.region = "India";
    const struct {
        Place place;
        const char* row;
        const char* box;
    } kCases[] = {
        {City("San Francisco", "California", "United States", "America/Los_Angeles", 1),
         "San Francisco, California, United States", "San Francisco (United States)"},
        {country, "United States, Eastern (most areas)", "United States (Eastern (most areas))"},
        {state, "California, United States", "California (United States)"},
        {stateElsewhere, "Texas (El Paso), United States", "Texas (El Paso, United States)"},
        {abbreviation, "IST, India", "IST (India)"},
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
    // A line is split on ';'. Only lines whose second field is present yield an entry, and a
    // missing third field leaves the zone empty.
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
    // The sign is '+' east, U+2212 west, and ± for zero. Minutes show only when non-zero, and
    // seconds are dropped: 59 seconds reads as ±0 h, −1800 as "−0 h 30 min".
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
    // The shipped zone list's entries plus the prebuilt place index, both at paths the build
    // provides.
    const PlaceIndex index = LoadPlaceIndex(
        ListEntryPlaces(SplitZoneLines(ReadFile(VELMORA_ZONES_DAT))), VELMORA_PLACE_INDEX);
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
    // The test passes when at least 95% of the cases are found, compared in integers. Misses are
    // listed in the failure message.
    EXPECT_GE(found * 100, total * 95) << found << " of " << total << " found; missed:" << missed;
    // Misses are printed even when the threshold is met, so small losses stay visible.
    if (!missed.empty()) std::printf("%zu of %zu found; missed:%s\n", found, total, missed.c_str());
}

// AddressSanitizer maps terabytes of shadow memory, which no address-space limit allows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceCanBeLimited = false;
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// Whatever sits under a table's name in the tz folder, the places are read at once, in
// bounded memory, from what can be read: a pipe, a device or a huge file reads as missing.
TEST(ReadPlaceSources, ReadsOnlyRegularTablesOfSaneSize) {
    // A FIFO that blocks on open, a link to /dev/zero that never ends, and a 64 MiB file.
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
        // A good tzdata.zi holding one zone, Test/Kept, whose name must still appear when another
        // table is broken.
        std::ofstream(dir / "tzdata.zi") << "Z Test/Kept 1 - KST\n";
        const std::filesystem::path table = dir / c.table;
        // Cleared first so mkfifo and create_symlink do not fail on an existing name. For
        // tzdata.zi this also drops the good file.
        std::filesystem::remove(table);
        switch (c.put) {
            case Put::Pipe:
                ASSERT_EQ(mkfifo(table.c_str(), 0600), 0);
                break;
            case Put::LinkToZero:
                std::filesystem::create_symlink("/dev/zero", table);
                break;
            case Put::Huge:
                // The comma expression creates the empty file through a temporary stream and then
                // yields the path for resize_file. 64 << 20 is 64 MiB.
                std::filesystem::resize_file((std::ofstream(table), table), 64 << 20);
                break;
        }
        // Runs in a child process. alarm ends it after 10 seconds if a read blocks, and the
        // address-space cap of 1536 MiB makes reading /dev/zero without bound fail. Exit 0 only
        // when the zone names are kept.
        EXPECT_EXIT(
            {
                alarm(10);
                if (kAddressSpaceCanBeLimited) {
                    rlimit limit{};
                    limit.rlim_cur = limit.rlim_max = 1536ul << 20;
                    setrlimit(RLIMIT_AS, &limit);
                }
                const std::vector<Place> places = ReadPlaceSources(dir.string()).places;
                // The zone names stay when another table is unreadable.
                const bool kept = std::string(c.table) == "tzdata.zi" ||
                                  std::any_of(places.begin(), places.end(), [](const Place& p) {
                                      return p.zoneId == "Test/Kept";
                                  });
                std::_Exit(kept ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        // remove_all removes the pipe or the link itself, without following the link to /dev/zero.
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
