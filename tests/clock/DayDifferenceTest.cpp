// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "clock/DayDifference.h"
#include "support/FakeZone.h"
#include "support/TzGuard.h"

namespace {

constexpr std::int32_t kHour = 3600;

// The second zone has rules of its own; the local zone is the C library's.
TEST(DayDifference, ComparesTheZonesDateWithTheLocalDate) {
    const struct {
        const char* name;
        const char* local;
        std::int32_t offset;     // the second zone's, in seconds
        std::int64_t changesAt;  // 0: no change
        std::int32_t offsetAfter;
        std::int64_t now;
        int days;
    } kCases[] = {
        // 2026-12-14 15:59:59 CET = 23:59:59 in Tokyo, one second later its Tuesday
        {"same day, last second", "Europe/Berlin", 9 * kHour, 0, 0, 1797260399, 0},
        {"tomorrow from the first second", "Europe/Berlin", 9 * kHour, 0, 0, 1797260400, 1},
        // 2026-12-15 10:00 JST is 20:00 on Monday in New York
        {"yesterday", "Asia/Tokyo", -5 * kHour, 0, 0, 1797296400, -1},
        // Berlin leaves summer time on 2026-10-25: at 22:30 UTC it is past midnight before
        // the change (00:30 CEST) and not yet after it (23:30 CET).
        {"local summer time", "Europe/Berlin", 0, 0, 0, 1792881000, -1},
        {"local winter time", "Europe/Berlin", 0, 0, 0, 1792967400, 0},
        // The second zone springs forward at 2026-03-29 01:00 UTC, so its midnight that
        // evening falls at 22:00 UTC, not 23:00.
        {"zone's summer time, before midnight", "UTC", kHour, 1774746000, 2 * kHour, 1774821599, 0},
        {"zone's summer time, midnight", "UTC", kHour, 1774746000, 2 * kHour, 1774821600, 1},
        // Kiritimati (+14) and Pago Pago (-11) are 25 h apart: two dates for an hour a day.
        // 2026-12-14 10:00 in Pago Pago is 11:00 on the 15th in Kiritimati.
        {"25 h ahead, next day", "Pacific/Pago_Pago", 14 * kHour, 0, 0, 1797282000, 1},
        // 2026-12-14 23:30 in Pago Pago is 00:30 on the 16th in Kiritimati
        {"25 h ahead, two days", "Pacific/Pago_Pago", 14 * kHour, 0, 0, 1797330600, 2},
        {"25 h behind, two days", "Pacific/Kiritimati", -11 * kHour, 0, 0, 1797330600, -2},
        // 2026-12-15 01:30 in Kiritimati is 00:30 on the 14th in Pago Pago
        {"25 h behind, previous day", "Pacific/Kiritimati", -11 * kHour, 0, 0, 1797247800, -1},
        // 2026-12-31 20:00 EST against 2027-01-01 01:00 UTC
        {"into the next year", "America/New_York", 0, 0, 0, 1798765200, 1},
        {"back into the last year", "UTC", -5 * kHour, 0, 0, 1798765200, -1},
        // 2028-02-29 23:30 UTC is 1 March in Tokyo; a leap day is a day like any other
        {"after a leap day", "UTC", 9 * kHour, 0, 0, 1835479800, 1},
        // 2026-12-14 18:30 UTC is midnight in Kolkata
        {"half-hour zone", "UTC", 5 * kHour + 30 * 60, 0, 0, 1797273000, 1},
    };
    std::string missing;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        if (!TzGuard::Installed(c.local)) {
            missing += std::string(" ") + c.local;
            continue;
        }
        TzGuard tz(c.local);
        FakeZone zone(c.offset);
        if (c.changesAt != 0) zone.ChangesAt(c.changesAt, c.offsetAfter);
        EXPECT_EQ(DayDifferenceAt(c.now, zone), c.days);
    }
    if (!missing.empty()) GTEST_SKIP() << "no zone data for" << missing;
}

TEST(DayDifference, PlainDifferenceShiftsTheLocalTime) {
    const struct {
        std::int64_t now;
        int hours;
        int days;
    } kCases[] = {
        {1797285599, 2, 0},    // 2026-12-14 21:59:59 UTC + 2 h: 23:59:59
        {1797285600, 2, 1},    // 22:00:00 + 2 h: midnight
        {1797249599, 12, 0},   // 11:59:59 + 12 h
        {1797249600, 12, 1},   // 12:00:00 + 12 h
        {1797210000, -1, 0},   // 01:00 - 1 h: midnight is still today
        {1797210000, -2, -1},  // 01:00 - 2 h
        {1798765200, 0, 0},
    };
    TzGuard tz("UTC");
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.now << " " << c.hours);
        EXPECT_EQ(DayDifferenceAt(c.now, Difference::FromHours(c.hours).value()), c.days);
    }
}

TEST(DayDifference, NothingWhenATimeCannotBeConverted) {
    TzGuard tz("UTC");
    EXPECT_EQ(DayDifferenceAt(1797260400, FakeZone(0).UnknownFrom(0)), std::nullopt);
    EXPECT_EQ(
        DayDifferenceAt(std::numeric_limits<std::int64_t>::max(), Difference::FromHours(1).value()),
        std::nullopt);
    EXPECT_EQ(DayDifferenceAt(std::numeric_limits<std::int64_t>::min(),
                              Difference::FromHours(-1).value()),
              std::nullopt);
}

TEST(DayDifference, MarkIsSignedAndEmptyOnTheSameDay) {
    EXPECT_EQ(DayMark(0), "");
    EXPECT_EQ(DayMark(1), "+1");
    EXPECT_EQ(DayMark(-1), "-1");
    EXPECT_EQ(DayMark(2), "+2");
    EXPECT_EQ(DayMark(-2), "-2");
}

}  // namespace
