// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ctime>

#include "clock/Clock.h"
#include "support/TzGuard.h"

namespace {

// With the zone forced to UTC, timegm turns the local reading back into seconds exactly, so that
// value must fall between the Now() readings taken on either side of it.
TEST(SystemClock, LocalNowIsNowInTheLocalZone) {
    TzGuard tz("UTC");
    const SystemClock clock;
    const std::int64_t before = clock.Now();
    const SystemTime local = clock.LocalNow();
    const std::int64_t after = clock.Now();
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    const std::int64_t reading = timegm(&tm);
    EXPECT_LE(before, reading);
    EXPECT_LE(reading, after);
    // timegm also fills in tm_wday (0 is Sunday), which gives a weekday worked out apart from the
    // clock's own to compare against.
    EXPECT_EQ(local.dayOfWeek, tm.tm_wday);
    EXPECT_GE(local.milliseconds, 0);
    EXPECT_LT(local.milliseconds, 1000);
}

// Bracketing by two Now() calls lets the check pass even when a second boundary falls between the
// readings.
TEST(SystemClock, NowPreciseIsNowWithItsMilliseconds) {
    const SystemClock clock;
    const std::int64_t before = clock.Now();
    const PreciseInstant now = clock.NowPrecise();
    const std::int64_t after = clock.Now();
    EXPECT_LE(before, now.seconds);
    EXPECT_LE(now.seconds, after);
    EXPECT_GE(now.milliseconds, 0);
    EXPECT_LT(now.milliseconds, 1000);
}

}  // namespace
