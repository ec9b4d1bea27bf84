// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "clock/Tick.h"
#include "support/FakeZone.h"
#include "support/FixedFormats.h"
#include "support/TzGuard.h"
#include "zones/SecondZone.h"

namespace {

// strftime-style patterns for the time and the date. The %p in k12Hour supplies the "PM" seen in
// the tooltip.
const FixedFormats k24Hour("%H:%M", "%a %Y-%m-%d");
const FixedFormats k12Hour("%I:%M %p", "%a %Y-%m-%d");

// kNow is 30 seconds past a full minute, so the next tick is 30000 ms away.
constexpr std::int64_t kNow = 1782830730;  // 2026-06-30 14:45:30 UTC
constexpr std::int32_t kHour = 3600;
constexpr std::int32_t kMinute = 60;

// Passes a -5 hour difference together with the zone. The tests expect the zone's own offset to
// decide the time shown.
std::optional<TickResult> ZoneTick(const ZoneRules& zone, std::int64_t now,
                                   const LocaleFormatter& formats = k24Hour) {
    TickInput input;
    input.now = now;
    // A difference that the zone must override.
    input.difference = *Difference::FromHours(-5);
    input.zoneName = "Zone";
    input.zone = &zone;
    return ComputeTick(input, formats);
}

// The expected values trace like this: 14:45 + 5:45 = 20:30, and 14:45 + 13:45 = 04:30 the next
// day. Also 14:45 - 9:30 = 05:15, and 14:45 + 5:30 = 20:15, shown as 08:15 PM. The am/pm text is
// filled in even in 24-hour format.
TEST(SecondZoneTick, ShowsTheZonesOwnWallTimeWhateverTheDifferenceAndLocalZone) {
    const struct {
        const char* name;
        std::int32_t offset;
        bool twelveHour;
        const char* hour;
        const char* minute;
        const char* amPm;
        const char* tooltip;
    } kCases[] = {
        {"quarter hour", 5 * kHour + 45 * kMinute, false, "20:", "30", "pm",
         "Zone - Tue 2026-06-30 20:30"},
        {"next day", 13 * kHour + 45 * kMinute, false, "04:", "30", "am",
         "Zone - Wed 2026-07-01 04:30"},
        {"half hour behind", -(9 * kHour + 30 * kMinute), false, "05:", "15", "am",
         "Zone - Tue 2026-06-30 05:15"},
        {"12-hour", 5 * kHour + 30 * kMinute, true, "08:", "15", "pm",
         "Zone - Tue 2026-06-30 08:15 PM"},
        {"more than 12 hours ahead", 14 * kHour, false, "04:", "45", "am",
         "Zone - Wed 2026-07-01 04:45"},
    };
    // Repeating every case under two local zones checks that the machine's zone has no effect.
    for (const char* local : {"Europe/Berlin", "America/New_York"}) {
        TzGuard tz(local);
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::string(local) + ", " + c.name);
            const FakeZone zone(c.offset);
            const auto tick = ZoneTick(zone, kNow, c.twelveHour ? k12Hour : k24Hour);
            ASSERT_TRUE(tick);
            EXPECT_EQ(tick->hourText, c.hour);
            EXPECT_EQ(tick->minuteText, c.minute);
            EXPECT_EQ(tick->amPmText, c.amPm);
            EXPECT_EQ(tick->tooltip, c.tooltip);
            EXPECT_EQ(tick->twelveHour, c.twelveHour);
            // Offsets are whole minutes, so the next tick still falls on the full minute.
            EXPECT_EQ(tick->nextDelayMs, 30000);
        }
    }
}

TEST(SecondZoneTick, AChangeOfOffsetShowsAtTheFirstTickAfterIt) {
    TzGuard tz("UTC");
    constexpr std::int64_t kChange = 1774746000;  // 2026-03-29 01:00:00 UTC
    FakeZone zone(1 * kHour);
    zone.ChangesAt(kChange, 2 * kHour);
    // At 00:59:59 UTC the zone is +1 and shows 01:59; at 01:00 UTC it is +2 and shows 03:00.
    EXPECT_EQ(ZoneTick(zone, kChange - 1)->timeText, "01:59");
    EXPECT_EQ(ZoneTick(zone, kChange)->timeText, "03:00");
}

TEST(SecondZoneTick, AZoneWithoutAnOffsetGivesNoTick) {
    TzGuard tz("UTC");
    FakeZone zone(0);
    zone.UnknownFrom(kNow);
    EXPECT_TRUE(ZoneTick(zone, kNow - 1));
    EXPECT_FALSE(ZoneTick(zone, kNow));
    // A wall time beyond the broken-down year's range.
    const FakeZone far(14 * kHour);
    // Adding 14 hours to an instant this close to the int64 limit gives no tick.
    EXPECT_FALSE(ZoneTick(far, std::numeric_limits<std::int64_t>::max() - kHour));
}

TEST(SecondZone, AheadOfLocalUsesBothOffsetsAtTheInstant) {
    TzGuard tz("Europe/Berlin");
    const FakeZone kathmandu(5 * kHour + 45 * kMinute);
    // Berlin keeps summer time at kNow, winter time in January.
    EXPECT_EQ(ZoneAheadOfLocal(kathmandu, kNow), 3 * kHour + 45 * kMinute);
    EXPECT_EQ(ZoneAheadOfLocal(kathmandu, 1768484700), 4 * kHour + 45 * kMinute);
    FakeZone unknown(0);
    unknown.UnknownFrom(0);
    EXPECT_FALSE(ZoneAheadOfLocal(unknown, kNow));
}

// Hours round toward minus infinity, so -3:30 gives -4 and -0:30 gives -1. The result is then
// clamped to the range -12 to 12.
TEST(SecondZone, WholeHoursRoundDownAndStayWithinTheBox) {
    const struct {
        std::int32_t ahead;
        int hours;
    } kCases[] = {
        {0, 0},
        {3 * kHour + 45 * kMinute, 3},
        {-(3 * kHour + 30 * kMinute), -4},
        {-30 * kMinute, -1},
        {12 * kHour + 45 * kMinute, 12},
        {24 * kHour, 12},  // Honolulu to Kiritimati
        {-13 * kHour, -12},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(WholeHourDifference(c.ahead).Hours(), c.hours) << c.ahead;
    }
}

// Hours and minutes are written separately, and a zero part is left out. Unlike
// WholeHourDifference, 24 h is not clamped. A zero difference reads as "the same as local time".
TEST(SecondZone, TheWindowsLineSaysHowFarInWords) {
    const struct {
        std::int32_t ahead;
        const char* text;
    } kCases[] = {
        {4 * kHour + 45 * kMinute, "Follows Asia/Kathmandu — now 4 h 45 min ahead"},
        {-(3 * kHour), "Follows Asia/Kathmandu — now 3 h behind"},
        {-30 * kMinute, "Follows Asia/Kathmandu — now 30 min behind"},
        {24 * kHour, "Follows Asia/Kathmandu — now 24 h ahead"},
        {0, "Follows Asia/Kathmandu — now the same as local time"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(FollowsZoneText("Asia/Kathmandu", c.ahead).English(), c.text);
    }
}

}  // namespace
