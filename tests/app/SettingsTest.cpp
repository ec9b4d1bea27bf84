/*
 * Checks ReadClockSettings and WriteClockSettings against a MemoryStore that logs each read and
 * write, counts writes, and can fail a save with a given reason or throw Killed after a set number
 * of writes. The tests pin the order of keys, what a failed or cut-short save leaves, and that
 * keys the settings do not know survive. ParseStoredNumber's table fixes which stored texts count
 * as numbers.
 */
#include <gtest/gtest.h>

#include "app/Settings.h"
#include "support/MemoryStore.h"

using Log = std::vector<std::string>;

// An empty store yields the defaults {0, 0, ""}, and reading writes nothing back into it.
TEST(Settings, FirstStartReadsTheDefaultsInOrder) {
    MemoryStore store;
    EXPECT_EQ(ReadClockSettings(store), (ClockSettings{0, 0, ""}));
    EXPECT_EQ(store.log, (Log{"read Difference", "read Shape", "read ZoneName"}));
    EXPECT_TRUE(store.values.empty());
}

// The write order differs from the read order: ZoneName comes before Shape. A number is stored as
// its decimal text, -5 as "-5".
TEST(Settings, WritesInOrderAndReadsBack) {
    MemoryStore store;
    const ClockSettings saved{-5, 1, "Tōkyō"};
    EXPECT_TRUE(WriteClockSettings(store, saved).ok);
    EXPECT_EQ(store.log, (Log{"write Difference", "write ZoneName", "write Shape"}));
    EXPECT_EQ(store.Get("Difference"), "-5");
    EXPECT_EQ(ReadClockSettings(store), saved);
}

TEST(Settings, ASaveIsOneChangeOfTheStore) {
    MemoryStore store;
    store.Set("Difference", "2");
    store.Set("Shape", "0");
    store.Set("ZoneName", "Lima");
    store.Set("Colour", "green");  // a key of a later version
    // A save that fails, as one cut short by a kill would, leaves every value as it was.
    store.failure = "No space left on device";
    // The store's failure reason comes back unchanged, the save counts as a single write, and the
    // old values are still read.
    const KeyedStore::WriteResult result = WriteClockSettings(store, {-7, 1, "Tehran"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "No space left on device");
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(ReadClockSettings(store), (ClockSettings{2, 0, "Lima"}));
    EXPECT_EQ(SaveFailureMessage("/home/u/.config/Korvanel/velmora.conf", result.reason),
              "The settings could not be saved to /home/u/.config/Korvanel/velmora.conf:\n"
              "No space left on device");

    store.failure.clear();
    // Killed after its first write: whatever the save got to, the values belong together.
    store.writes = 0;
    // The store throws Killed after its first write. The values read afterwards must be all old or
    // all new, never a mix such as -7 with Lima.
    store.killedAfterWrites = 1;
    try {
        WriteClockSettings(store, {-7, 1, "Tehran"});
    } catch (const MemoryStore::Killed&) {
    }
    const ClockSettings afterKill = ReadClockSettings(store);
    EXPECT_TRUE(afterKill == (ClockSettings{2, 0, "Lima"}) ||
                afterKill == (ClockSettings{-7, 1, "Tehran"}))
        << afterKill.difference << " " << afterKill.shape << " " << afterKill.zoneName;

    // -1 turns the kill off, so the whole save lands, and the unknown Colour key is kept.
    store.killedAfterWrites = -1;
    EXPECT_TRUE(WriteClockSettings(store, {-7, 1, "Tehran"}).ok);
    EXPECT_EQ(ReadClockSettings(store), (ClockSettings{-7, 1, "Tehran"}));
    EXPECT_EQ(store.Get("Colour"), "green");
}

// Accepted are an optional sign followed by decimal digits within int range; overflow, spaces,
// hex, an empty text and a lone or doubled sign give nothing.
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
