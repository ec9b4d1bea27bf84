// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/TzGuard.h"
#include "zones/TimeZoneInfo.h"

TEST(SystemTimeZoneInfo, GivesTheStandardBiasWhateverTheSeason) {
    const struct {
        const char* zone;
        std::int32_t bias;
    } kCases[] = {
        // POSIX rules need no zone data.
        {"UTC0", 0},
        {"CET-1CEST,M3.5.0,M10.5.0/3", -60},
        {"EST5EDT,M3.2.0,M11.1.0", 300},
        {"<+0530>-5:30", -330},
        {"<-0330>3:30<-0230>,M3.2.0,M11.1.0", 210},
        // Daylight saving in January: the July offset is standard.
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", -600},
        // Winter time written as negative daylight saving still counts as standard.
        {"IST-1GMT0,M10.5.0,M3.5.0/1", 0},
    };
    const SystemTimeZoneInfo info;
    for (const auto& row : kCases) {
        TzGuard tz(row.zone);
        EXPECT_EQ(info.StandardBiasMinutes(), row.bias) << row.zone;
    }
}

TEST(SystemTimeZoneInfo, ReadsTheZoneData) {
    const struct {
        const char* zone;
        std::int32_t bias;
    } kCases[] = {
        {"Asia/Kathmandu", -345},
        {"Europe/Dublin", 0},
        {"Australia/Sydney", -600},
        {"America/St_Johns", 210},
    };
    for (const auto& row : kCases) {
        if (!TzGuard::Installed(row.zone)) GTEST_SKIP() << "no zone data for " << row.zone;
    }
    const SystemTimeZoneInfo info;
    for (const auto& row : kCases) {
        TzGuard tz(row.zone);
        EXPECT_EQ(info.StandardBiasMinutes(), row.bias) << row.zone;
    }
}

TEST(SystemTimeZoneInfo, AZoneThatCannotBeReadIsUtc) {
    TzGuard tz("Nowhere/Atlantis");
    EXPECT_EQ(SystemTimeZoneInfo().StandardBiasMinutes(), 0);
}

TEST(SystemTimeZoneInfo, FollowsAChangeOfZone) {
    const SystemTimeZoneInfo info;
    TzGuard first("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(info.StandardBiasMinutes(), 300);
    // Changed without tzset(), as another part of the program might.
    setenv("TZ", "<+09>-9", 1);
    EXPECT_EQ(info.StandardBiasMinutes(), -540);
}
