// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "settings/Settings.h"
#include "support/MemoryStore.h"

using Log = std::vector<std::string>;

// An empty store gives all-default settings, and the log fixes the order in which the six keys are
// read; reading alone never writes, so values stays empty.
TEST(Settings, FirstStartReadsTheDefaultsInOrder) {
    MemoryStore store;
    EXPECT_EQ(ReadClockSettings(store), (ClockSettings{0, 0, "", ""}));
    EXPECT_EQ(store.log, (Log{"read Difference", "read Shape", "read ZoneName", "read ZoneId",
                              "read ZoneIdFor", "read MoreZones"}));
    EXPECT_TRUE(store.values.empty());
}

TEST(Settings, WritesInOrderAndReadsBack) {
    for (const ClockSettings& saved :
         {ClockSettings{-5, 1, "Tōkyō", ""},
          ClockSettings{3, 0, "Kathmandu (Nepal)", "Asia/Kathmandu"}}) {
        SCOPED_TRACE(saved.zoneId);
        MemoryStore store;
        EXPECT_TRUE(WriteClockSettings(store, saved).ok);
        // The write order is not the read order: ZoneName comes before Shape. With no further
        // zones set, no MoreZones write appears at all.
        EXPECT_EQ(store.log, (Log{"write Difference", "write ZoneName", "write Shape",
                                  "write ZoneId", "write ZoneIdFor"}));
        EXPECT_EQ(store.Get("Difference"), std::to_string(saved.difference));
        // ZoneIdFor records the name the zone id was saved with. It is empty when there is no id;
        // in the Kathmandu case it is "Kathmandu (Nepal)".
        EXPECT_EQ(store.Get("ZoneIdFor"), saved.zoneId.empty() ? "" : saved.zoneName);
        EXPECT_EQ(ReadClockSettings(store), saved);
    }
}

// A stored ZoneId is kept only when ZoneIdFor is absent or equals the current ZoneName. For
// example, ZoneName London with ZoneIdFor Pune reads as "". An empty ZoneIdFor matches only an
// empty name.
TEST(Settings, AZoneIdSavedWithAnotherZoneNameIsStale) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> file;
        const char* zoneId;
    } kCases[] = {
        {"a file of an earlier build", {{"Difference", "-5"}, {"ZoneName", "New York"}}, ""},
        {"written by hand, no ZoneIdFor",
         {{"ZoneName", "Pune"}, {"ZoneId", "Asia/Kolkata"}},
         "Asia/Kolkata"},
        {"saved with this name",
         {{"ZoneName", "Pune"}, {"ZoneId", "Asia/Kolkata"}, {"ZoneIdFor", "Pune"}},
         "Asia/Kolkata"},
        // A build that knows no ZoneId saved another zone over it.
        {"name changed since",
         {{"ZoneName", "London"}, {"ZoneId", "Asia/Kolkata"}, {"ZoneIdFor", "Pune"}},
         ""},
        {"saved with an empty name, now named",
         {{"ZoneName", "London"}, {"ZoneId", "Asia/Kolkata"}, {"ZoneIdFor", ""}},
         ""},
        {"saved with an empty name, still empty",
         {{"ZoneId", "Asia/Kolkata"}, {"ZoneIdFor", ""}},
         "Asia/Kolkata"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        MemoryStore store;
        // Set seeds values directly, as a file on disk would, without going through
        // WriteClockSettings.
        for (const auto& [key, value] : row.file) store.Set(key, value);
        EXPECT_EQ(ReadClockSettings(store).zoneId, row.zoneId);
    }
}

TEST(Settings, ASaveIsOneChangeOfTheStore) {
    MemoryStore store;
    store.Set("Difference", "2");
    store.Set("Shape", "0");
    store.Set("ZoneName", "Lima");
    store.Set("Colour", "green");  // a key of a later version
    // A save that fails, as one cut short by a kill would, leaves every value as it was.
    store.failure = "No space left on device";
    // With failure set, the store refuses the save. writes is 1, so the whole save reached the
    // store as a single change, and the old values still read back unchanged.
    const KeyedStore::WriteResult result =
        WriteClockSettings(store, {-7, 1, "Tehran", "Asia/Tehran"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "No space left on device");
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(ReadClockSettings(store), (ClockSettings{2, 0, "Lima", ""}));
    // The message joins the path and the store's reason, with a line break between them.
    EXPECT_EQ(SaveFailureMessage("/home/u/.config/Korvanel/velmora.conf", result.reason).English(),
              "The settings could not be saved to /home/u/.config/Korvanel/velmora.conf:\n"
              "No space left on device");

    store.failure.clear();
    // Killed after its first write: whatever the save got to, the values belong together.
    store.writes = 0;
    // The store throws Killed after one write. Either the old set or the new set must read back
    // complete, never a mix of keys from both.
    store.killedAfterWrites = 1;
    try {
        WriteClockSettings(store, {-7, 1, "Tehran", ""});
    } catch (const MemoryStore::Killed&) {
    }
    const ClockSettings afterKill = ReadClockSettings(store);
    EXPECT_TRUE(afterKill == (ClockSettings{2, 0, "Lima", ""}) ||
                afterKill == (ClockSettings{-7, 1, "Tehran", ""}))
        << afterKill.difference << " " << afterKill.shape << " " << afterKill.zoneName;

    // Setting -1 turns the kill off. The same save then succeeds, and Colour, a key
    // WriteClockSettings does not know, is still stored.
    store.killedAfterWrites = -1;
    EXPECT_TRUE(WriteClockSettings(store, {-7, 1, "Tehran", ""}).ok);
    EXPECT_EQ(ReadClockSettings(store), (ClockSettings{-7, 1, "Tehran", ""}));
    EXPECT_EQ(store.Get("Colour"), "green");
}

// Only an optional sign followed by decimal digits within the 32-bit range parses. Trailing
// spaces, hex, a lone or doubled sign, and overflow all give nullopt. The lowest value is written
// as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
TEST(Settings, StoredNumbersAreWholeDecimalTextWithin32Bits) {
    const struct {
        const char* text;
        std::optional<int> number;
    } kCases[] = {
        {"-5", -5},
        {"+7", 7},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},  // QVariant::toInt would give 1215752191
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"5 ", std::nullopt},
        {"+", std::nullopt},
        {"+-5", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& row : kCases) {
        EXPECT_EQ(ParseStoredNumber(row.text), row.number) << '"' << row.text << '"';
    }
}

// Only a stored 1 turns the day icon on: absent (a file of an earlier build), hand-edited
// or corrupt values leave it off.
TEST(Settings, ShowDayIsOnOnlyForOne) {
    const struct {
        const char* stored;  // nullptr: absent
        bool on;
    } kCases[] = {
        {nullptr, false}, {"0", false},  {"1", true},           {"+1", true},
        {"2", false},     {"-1", false}, {"4294967297", false}, {"yes", false},
    };
    // "+1" parses as 1 and so turns the icon on. "4294967297" is 2^32 + 1, which is beyond 32 bits
    // and reads as off rather than wrapping round to 1.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        MemoryStore store;
        if (c.stored) store.Set("ShowDay", c.stored);
        EXPECT_EQ(ReadShowDaySetting(store), c.on);
    }
    MemoryStore store;
    EXPECT_TRUE(WriteShowDaySetting(store, true).ok);
    EXPECT_EQ(store.Get("ShowDay"), "1");
    EXPECT_TRUE(WriteShowDaySetting(store, false).ok);
    EXPECT_EQ(store.Get("ShowDay"), "0");
}

// A file without WorkHours, or with one a hand broke, plans with 9-17; what is written reads back.
TEST(Settings, WorkHoursFallBackToNineToFive) {
    const struct {
        const char* stored;  // nullptr: absent
        WorkHours hours;
    } kCases[] = {
        {nullptr, {9, 17}}, {"8-16", {8, 16}}, {"22-6", {22, 6}},
        {"9", {9, 17}},     {"9-9", {9, 17}},  {"25-3", {9, 17}},
    };
    // "22-6" spans midnight and is kept. A lone hour, equal start and end, and an hour of 25 each
    // fall back to 9-17.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        MemoryStore store;
        if (c.stored) store.Set("WorkHours", c.stored);
        EXPECT_EQ(ReadWorkHoursSetting(store), c.hours);
    }
    MemoryStore store;
    // Hours are stored as "start-end" text, as in "7-15".
    EXPECT_TRUE(WriteWorkHoursSetting(store, {7, 15}).ok);
    EXPECT_EQ(store.Get("WorkHours"), "7-15");
    EXPECT_EQ(ReadWorkHoursSetting(store), (WorkHours{7, 15}));
}

// Further zones beyond all reason are not used, and a save leaves them stored as they are.
TEST(Settings, FurtherZonesBeyondTheLimitsAreNotUsedAndStayStored) {
    // Builds count entries of the form name;id joined by '|'. Each name is nameBytes of 'n' and
    // each id is idBytes of 'z', so zones(2, 1, 1) gives "n;z|n;z".
    const auto zones = [](std::size_t count, std::size_t nameBytes, std::size_t idBytes) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) text += '|';
            text += std::string(nameBytes, 'n') + ';' + std::string(idBytes, 'z');
        }
        return text;
    };
    // Each limit is probed at its edge: exactly kMaxFurtherZones entries are used, one more is
    // refused, and a name or id one byte past kMaxFurtherZoneText is refused.
    const struct {
        std::string stored;
        bool used;
    } kCases[] = {
        {zones(kMaxFurtherZones, 6, 13), true},
        {zones(kMaxFurtherZones + 1, 6, 13), false},
        {zones(1, kMaxFurtherZoneText, kMaxFurtherZoneText), true},
        {zones(2, kMaxFurtherZoneText + 1, 13), false},
        {zones(1, 6, kMaxFurtherZoneText + 1), false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored.size());
        MemoryStore store;
        store.Set("MoreZones", c.stored);
        const ClockSettings read = ReadClockSettings(store);
        // In every case moreZones is present exactly when moreZonesRefused is false.
        EXPECT_EQ(read.moreZones.has_value(), c.used);
        EXPECT_EQ(read.moreZonesRefused, !c.used);
        // Saving what was read, a refused list included, must leave MoreZones byte for byte as
        // stored, so zones that are not used are never erased by a save.
        ASSERT_TRUE(WriteClockSettings(store, read).ok);
        EXPECT_TRUE(store.Get("MoreZones") == c.stored);
    }
}
