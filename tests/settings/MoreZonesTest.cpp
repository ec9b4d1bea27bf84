// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "settings/MoreZones.h"
#include "settings/Settings.h"
#include "support/MemoryStore.h"

namespace {

using Zones = std::vector<FurtherZone>;

TEST(MoreZones, ReadsEntriesInOrderAndDropsOnlyEmptyOnes) {
    const struct {
        const char* stored;
        Zones zones;
    } kCases[] = {
        {"", {}},
        {"London (United Kingdom);Europe/London", {{"London (United Kingdom)", "Europe/London"}}},
        {"London (United Kingdom);Europe/London|Kolkata (India);Asia/Kolkata",
         {{"London (United Kingdom)", "Europe/London"}, {"Kolkata (India)", "Asia/Kolkata"}}},
        // Stray separators give no entries.
        {"|", {}},
        {"||Pune;Asia/Kolkata||", {{"Pune", "Asia/Kolkata"}}},
        {";|Pune;Asia/Kolkata", {{"Pune", "Asia/Kolkata"}}},
        // Kept as stored, whether this machine knows the zone or not.
        {"Atlantis;Atlantic/Atlantis|Pune;", {{"Atlantis", "Atlantic/Atlantis"}, {"Pune", ""}}},
        {"Asia/Tokyo", {{"", "Asia/Tokyo"}}},
        {"A;B;C", {{"A", "B;C"}}},
        // Escaped separators belong to the name.
        {R"(Rock\;Roll\|Jazz \\ Blues;America/Chicago)",
         {{"Rock;Roll|Jazz \\ Blues", "America/Chicago"}}},
        // A lone "\" at the end stands for itself.
        {"Pune;Asia/Kolkata\\", {{"Pune", "Asia/Kolkata\\"}}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.stored);
        const Zones zones = ParseMoreZones(row.stored);
        EXPECT_EQ(zones, row.zones);
        EXPECT_EQ(ParseMoreZones(FormatMoreZones(zones)), zones) << "written back differently";
    }
}

TEST(MoreZones, AnyNameSurvivesTheFormat) {
    const Zones zones{
        {"a;b", "Europe/London"},     {"|", "Asia/Kolkata"}, {"\\", "Asia/Tokyo"},
        {"x\\;|y\\", "Etc/GMT-14"},   {"", "UTC"},           {"Ünïcødé 東京", "Asia/Tokyo"},
        {"trailing\\", "Europe/Kyiv"}};
    const std::string stored = FormatMoreZones(zones);
    EXPECT_EQ(ParseMoreZones(stored), zones) << stored;
    EXPECT_EQ(FormatMoreZones({{"London (United Kingdom)", "Europe/London"},
                               {"Kolkata (India)", "Asia/Kolkata"}}),
              "London (United Kingdom);Europe/London|Kolkata (India);Asia/Kolkata");
}

// A file without the key stays without it; once the list is set, it is written with the rest,
// even when it is empty, so that a list the user emptied stays empty.
TEST(MoreZones, AreSavedWithTheOtherSettingsOnceThereAreAny) {
    MemoryStore store;
    store.Set("ZoneName", "Pune");
    ClockSettings values = ReadClockSettings(store);
    EXPECT_FALSE(values.moreZones.has_value());
    ASSERT_TRUE(WriteClockSettings(store, values).ok);
    EXPECT_EQ(store.Get("MoreZones"), "<absent>");

    values.moreZones = Zones{{"Lon;don", "Europe/London"}, {"Atlantis", "Atlantic/Atlantis"}};
    store.log.clear();
    ASSERT_TRUE(WriteClockSettings(store, values).ok);
    EXPECT_EQ(store.log.back(), "write MoreZones");
    EXPECT_EQ(store.Get("MoreZones"), "Lon\\;don;Europe/London|Atlantis;Atlantic/Atlantis");
    EXPECT_EQ(ReadClockSettings(store), values);

    values.moreZones = Zones{};
    ASSERT_TRUE(WriteClockSettings(store, values).ok);
    EXPECT_EQ(store.Get("MoreZones"), "");
    EXPECT_FALSE(ReadClockSettings(store).moreZones.has_value());
}

}  // namespace
