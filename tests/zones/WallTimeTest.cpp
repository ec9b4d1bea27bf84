// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/WallTime.h"

#include <gtest/gtest.h>

#include "support/FakeZone.h"

namespace {

// One row's expected parse. A year of 0 means that no date is expected, and the check below relies
// on that.
struct Expected {
    bool now = false;
    int year = 0, month = 0, day = 0;  // 0: no date
    int hour = 0, minute = 0;
};

}  // namespace

// A text either parses to exactly these fields or to nothing. "12am" gives hour 0 and "12:15pm"
// gives hour 12, so 12 on the twelve-hour clock becomes 0 only in the morning. Out-of-range
// fields, a one-digit minute, a lone date and the ISO "T" form are all refused.
TEST(WhenText, ReadsTheFormsPeopleWriteAndNothingElse) {
    const struct {
        const char* text;
        std::optional<Expected> expected;
    } kCases[] = {
        {"now", Expected{.now = true}},
        {"  NOW ", Expected{.now = true}},
        {"21:00", Expected{.hour = 21}},
        {"9:05", Expected{.hour = 9, .minute = 5}},
        {"00:00", Expected{}},
        {"9pm", Expected{.hour = 21}},
        {"9:30 AM", Expected{.hour = 9, .minute = 30}},
        {"12am", Expected{.hour = 0}},
        {"12:15pm", Expected{.hour = 12, .minute = 15}},
        {"2026-03-29 09:00", Expected{false, 2026, 3, 29, 9, 0}},
        {"2024-02-29  11pm", Expected{false, 2024, 2, 29, 23, 0}},
        {"", std::nullopt},
        {"9", std::nullopt},  // either half of the day
        {"25:99", std::nullopt},
        {"24:00", std::nullopt},
        {"9:60", std::nullopt},
        {"9:5", std::nullopt},
        {"13pm", std::nullopt},
        {"0am", std::nullopt},
        {"9 o'clock", std::nullopt},
        {"2026-02-30 09:00", std::nullopt},
        {"2026-3-29 09:00", std::nullopt},
        {"2026-03-29", std::nullopt},
        {"2026-03-29T09:00", std::nullopt},
        {"tomorrow", std::nullopt},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        const auto when = ParseWhenText(c.text);
        // Asserted so that a wrong result stops this row before either optional is dereferenced.
        ASSERT_EQ(when.has_value(), c.expected.has_value());
        if (!when) continue;
        EXPECT_EQ(when->now, c.expected->now);
        EXPECT_EQ(when->hour, c.expected->hour);
        EXPECT_EQ(when->minute, c.expected->minute);
        // A date is expected exactly when year is nonzero. The ASSERT keeps the field checks below
        // from touching an absent date.
        ASSERT_EQ(when->date.has_value(), c.expected->year != 0);
        if (when->date) {
            EXPECT_EQ(when->date->year, c.expected->year);
            EXPECT_EQ(when->date->month, c.expected->month);
            EXPECT_EQ(when->date->day, c.expected->day);
        }
    }
}

// Worked numbers: change is midnight UTC plus 3600. In the forward zone, wall 02:30 (day + 9000)
// falls in the gap and maps to day + 5400, which is 01:30 UTC and so 03:30 at +2. In the back
// zone, wall 02:30 happens at 00:30 UTC (+2) and again at 01:30 UTC (+1), and the expected instant
// is day + 1800, the earlier of the two.
TEST(WallTime, ReadsGapsAfterTheChangeAndOverlapsAsTheFirstOfTheTwo) {
    // Clocks go forward at 2026-03-29 01:00 UTC (+1 h → +2 h, 02:00 → 03:00 local), and a
    // zone that goes back at the same instant (+2 h → +1 h, 03:00 happens twice).
    const std::int64_t change = DaysSinceEpoch(2026, 3, 29) * 86400 + 3600;
    // Offset 3600 before the change and 7200 from the change on. The back zone does the opposite.
    FakeZone forward(3600);
    forward.ChangesAt(change, 7200);
    FakeZone back(7200);
    back.ChangesAt(change, 3600);
    // Midnight UTC of the changing day. The walls and instants in the table are written relative
    // to it.
    const std::int64_t day = DaysSinceEpoch(2026, 3, 29) * 86400;
    const struct {
        const char* name;
        const ZoneRules& zone;
        std::int64_t wall;
        std::int64_t instant;
    } kCases[] = {
        {"before the gap", forward, day + 3600 * 1 + 1800, day + 1800},     // 01:30 +1
        {"in the gap", forward, day + 3600 * 2 + 1800, day + 3600 + 1800},  // 02:30 → 03:30 +2
        {"after the gap", forward, day + 3600 * 3, day + 3600},             // 03:00 +2
        {"first of twice", back, day + 3600 * 2 + 1800, day + 1800},        // 02:30 +2
        {"before the overlap", back, day + 3600 * 1 + 1800, day - 1800},    // 01:30 +2
        {"after the overlap", back, day + 3600 * 3 + 1800, day + 3600 * 2 + 1800},  // 03:30 +1
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InstantOfWallTime(c.zone, c.wall), c.instant);
    }
}

// The zone has offset 0 until instant 1000000 and none from then on. Wall 0 maps to instant 0, but
// wall 1000000 would need the unknown offset and gives nothing.
TEST(WallTime, NothingWhereTheZoneHasNoOffset) {
    FakeZone zone(0);
    zone.UnknownFrom(1000000);
    EXPECT_EQ(InstantOfWallTime(zone, 0), 0);
    EXPECT_EQ(InstantOfWallTime(zone, 1000000), std::nullopt);
}
