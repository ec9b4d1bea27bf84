// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

#include "clock/Tick.h"
#include "support/FakeZone.h"
#include "support/FixedFormats.h"
#include "support/TzGuard.h"

namespace {

// strftime-style patterns: the time reads 14:07 or 02:07 PM, and the date reads like Wed
// 2026-08-05.
const FixedFormats k24Hour("%H:%M", "%a %Y-%m-%d");
const FixedFormats k12Hour("%I:%M %p", "%a %Y-%m-%d");

// Shifts now by whole hours and computes one tick. FromHours(...).value() throws
// std::bad_optional_access for hours outside -12 to 12, and members not named here keep their
// defaults. EXPECT rather than ASSERT hands back an empty TickResult, so the caller's comparisons
// still show what differs.
TickResult Tick(std::int64_t now, int difference, const LocaleFormatter& formats,
                std::string_view zoneName = "", bool twelveHour = false, int shape = 0) {
    TickInput input{.now = now,
                    .difference = Difference::FromHours(difference).value(),
                    .shape = shape,
                    .zoneName = zoneName,
                    .twelveHour = twelveHour};
    std::optional<TickResult> tick = ComputeTick(input, formats);
    EXPECT_TRUE(tick.has_value());
    return tick.value_or(TickResult{});
}

TEST(Tick, ShowsTheLocalTimeOfTheShiftedInstant) {
    const struct {
        const char* name;
        const char* zone;
        std::int64_t now;
        int difference;
        bool twelveHour;
        const char* hour;
        const char* minute;
        const char* date;
    } kCases[] = {
        // 2026-08-05 14:07:00 CEST
        {"difference 0", "Europe/Berlin", 1785931620, 0, false, "14:", "07", "Wed 2026-08-05"},
        // 2026-03-01 01:10:00 EST
        {"back to the previous day", "America/New_York", 1772345400, -3, false, "22:", "10",
         "Sat 2026-02-28"},
        // 2026-12-31 22:30:00 EST
        {"on to the next day", "America/New_York", 1798774200, 3, false, "01:", "30",
         "Fri 2027-01-01"},
        {"on to the next day, 12-hour", "America/New_York", 1798774200, 3, true, "01:", "30",
         "Fri 2027-01-01"},
        // 2026-03-28 23:30:00 CET; clocks go from 02:00 to 03:00 that night
        {"spring forward", "Europe/Berlin", 1774737000, 4, false, "04:", "30", "Sun 2026-03-29"},
        // 2026-03-29 01:59:59 CET and one second later 03:00:00 CEST
        {"last second before the change", "Europe/Berlin", 1774745999, 0, false, "01:", "59",
         "Sun 2026-03-29"},
        {"first second after the change", "Europe/Berlin", 1774746000, 0, false, "03:", "00",
         "Sun 2026-03-29"},
        // 2026-04-04 23:30:00 AEDT; clocks go from 03:00 back to 02:00 that night
        {"southern fall back", "Australia/Sydney", 1775305800, 4, false, "02:", "30",
         "Sun 2026-04-05"},
        // 2026-06-30 20:15:30 IST, half an hour off UTC
        {"zone off by half an hour", "Asia/Kolkata", 1782830730, 5, false, "01:", "15",
         "Wed 2026-07-01"},
        // 2100-02-28 23:00:00 UTC, beyond 32-bit seconds; 2100 has no 29 February
        {"after 2038", "UTC", 4107538800, 1, false, "00:", "00", "Mon 2100-03-01"},
    };
    // Zones without installed data are gathered here and reported in one skip after all other
    // cases have run, so a missing zone does not stop the remaining cases.
    std::string missing;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        if (!TzGuard::Installed(c.zone)) {
            missing += std::string(" ") + c.zone;
            continue;
        }
        TzGuard tz(c.zone);
        // The input's twelveHour stays false even in the 12-hour case, yet tick.twelveHour must be
        // true: the result's mode follows the formats, not the flag passed in.
        const TickResult tick = Tick(c.now, c.difference, c.twelveHour ? k12Hour : k24Hour);
        EXPECT_EQ(tick.twelveHour, c.twelveHour);
        EXPECT_EQ(tick.hourText, c.hour);
        EXPECT_EQ(tick.minuteText, c.minute);
        EXPECT_EQ(tick.dateText, c.date);
        // Every 12-hour case falls between 01:00 and 01:59, so its marker is am.
        if (c.twelveHour) {
            EXPECT_EQ(tick.amPmText, "am");
        }
    }
    if (!missing.empty()) GTEST_SKIP() << "no zone data for" << missing;
}

// The 12 o'clock rows are the edges: 00:05 shows 12 am, 11:59 is still am, and noon itself already
// shows 12 pm.
TEST(Tick, TwelveHourTextsFollowTheHourOfTheDay) {
    const struct {
        std::int64_t now;
        const char* hour;
        const char* amPm;
    } kCases[] = {
        {1768435559, "12:", "am"},  // 2026-01-15 00:05:59 UTC
        {1768478340, "11:", "am"},  // 2026-01-15 11:59:00 UTC
        {1768478400, "12:", "pm"},  // 2026-01-15 12:00:00 UTC
        {1768484700, "01:", "pm"},  // 2026-01-15 13:45:00 UTC
    };
    TzGuard tz("UTC");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.now);
        const TickResult tick = Tick(c.now, 0, k12Hour, "", true);
        EXPECT_EQ(tick.hourText, c.hour);
        EXPECT_EQ(tick.amPmText, c.amPm);
    }
}

// The delay is 60000 minus the milliseconds already past in the minute: at 00:05:59.999 that is
// 60000 - 59999 = 1, and at 12:00:00.000 a whole 60000, never 0. Whole-hour differences leave the
// second within the minute alone, so 14:45:30.007 shifted by 7 hours still waits 60000 - 30007 =
// 29993.
TEST(Tick, NextTickFallsOnTheNextFullMinuteToTheMillisecond) {
    const struct {
        std::int64_t now;
        int milliseconds;
        int difference;
        int delayMs;
    } kCases[] = {
        {1768435559, 0, 0, 1000},   // 00:05:59
        {1768435559, 999, 0, 1},    // 00:05:59.999: the minute is 1 ms away
        {1768478400, 0, 0, 60000},  // 12:00:00
        {1768478400, 1, 0, 59999},  // 12:00:00.001
        {1782830730, 7, 7, 29993},  // 2026-06-30 14:45:30.007, shifted by whole hours
        {1782830730, 500, -12, 29500},
        // Out of range readings count as the nearest millisecond of the second.
        {1782830730, 1000, 0, 29001},
        {1782830730, -1, 0, 30000},
    };
    TzGuard tz("UTC");
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.now << "." << c.milliseconds);
        // Designated initializers must follow TickInput's declaration order, which puts
        // milliseconds between now and difference.
        const TickInput input{.now = c.now,
                              .milliseconds = c.milliseconds,
                              .difference = Difference::FromHours(c.difference).value(),
                              .shape = 0,
                              .zoneName = "",
                              .twelveHour = false};
        const std::optional<TickResult> tick = ComputeTick(input, k24Hour);
        ASSERT_TRUE(tick.has_value());
        // Among the out-of-range readings, 1000 counts as 999 and gives 60000 - 30999 = 29001, and
        // -1 counts as 0 and gives 60000 - 30000 = 30000.
        EXPECT_EQ(tick->nextDelayMs, c.delayMs);
    }
}

TEST(Tick, TooltipIsZoneNameDateAndTime) {
    TzGuard tz("UTC");
    // 2026-01-15 13:45:00 UTC
    EXPECT_EQ(Tick(1768484700, 0, k24Hour, "São Paulo").tooltip,
              "São Paulo - Thu 2026-01-15 13:45");
    // With an empty zone name, both the name and its " - " separator go, leaving only the date and
    // time.
    EXPECT_EQ(Tick(1768484700, 0, k24Hour, "").tooltip, "Thu 2026-01-15 13:45");
}

// A very long zone name gives way in the tooltip; the date and time never do.
TEST(Tick, AVeryLongZoneNameIsShortenedNeverTheDateOrTime) {
    // Builds n copies of one UTF-8 sequence, so a case can state its length in characters rather
    // than bytes.
    const auto repeat = [](std::string_view character, std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += character;
        return text;
    };
    // U+2026 is one character, so a cut name of 99 characters plus the ellipsis is 100 in all.
    const std::string ellipsis = "\u2026";
    const struct {
        const char* name;
        std::string zone;
        std::string shown;
    } kCases[] = {
        {"100 characters stay", std::string(100, 'a'), std::string(100, 'a')},
        {"101 are cut to 100", std::string(101, 'a'), std::string(99, 'a') + ellipsis},
        {"two-byte characters count once", repeat("\u0416", 150), repeat("\u0416", 99) + ellipsis},
        {"four-byte ones too", repeat("\U0001F600", 100), repeat("\U0001F600", 100)},
        {"10,000 characters", std::string(10000, 'z'), std::string(99, 'z') + ellipsis},
    };
    // Lengths count characters, not bytes: 150 two-byte characters are cut like 101 ASCII ones,
    // while 100 four-byte ones, 400 bytes, stay whole.
    TzGuard tz("UTC");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // 2026-01-15 13:45:00 UTC
        EXPECT_EQ(Tick(1768484700, 0, k24Hour, c.zone).tooltip,
                  c.shown + " - Thu 2026-01-15 13:45");
    }
}

TEST(Tick, TwelveHourModeIsAnMInTheUppercasedTime) {
    const struct {
        const char* text;
        bool twelveHour;
    } kCases[] = {
        {"13:45", false},      {"1:45 PM", true},   {"1:45 p.m.", true},
        {"13 h 45 min", true},  // a literal "min" counts as a marker
        {"1:45 م", false},      // Arabic markers hold no M
        {"오후 1:45", false},  {"午後1:45", false}, {"", false},
    };
    // Going by the rows, a Latin m in either case makes a time 12-hour, as in "p.m." and "min";
    // the Arabic, Korean and Japanese markers and the empty text have none.
    for (const auto& c : kCases) {
        EXPECT_EQ(IsTwelveHourTime(c.text), c.twelveHour) << c.text;
    }
    // Only ASCII letters change case; μ and é pass through unchanged.
    EXPECT_EQ(UpperAscii("1:45 pm, μ, é"), "1:45 PM, μ, é");
}

TEST(Tick, IconsFollowTheDetectionWhileTheTooltipKeepsTheUserFormat) {
    TzGuard tz("UTC");
    // 2026-01-15 13:45:00 UTC
    const TickResult minutes = Tick(1768484700, 0, FixedFormats("%H:%M min", "%F"));
    EXPECT_TRUE(minutes.twelveHour);
    EXPECT_EQ(minutes.hourText, "01:");
    EXPECT_EQ(minutes.amPmText, "pm");
    EXPECT_EQ(minutes.tooltip, "2026-01-15 13:45 min");

    // The reverse case: a real 12-hour pattern whose marker holds no M is taken as 24-hour, so the
    // icons show 13: although the input asked for 12-hour.
    const TickResult arabic = Tick(1768484700, 0, FixedFormats("%I:%M م", "%F"), "", true);
    EXPECT_FALSE(arabic.twelveHour);
    EXPECT_EQ(arabic.hourText, "13:");
    EXPECT_EQ(arabic.tooltip, "2026-01-15 01:45 م");
}

TEST(Tick, IconSetIsRebuiltOnlyWhenTheDecisionChanges) {
    TzGuard tz("UTC");
    // The rows show rebuildIcons is true exactly when the detected mode differs from the input's
    // twelveHour.
    EXPECT_TRUE(Tick(1768484700, 0, k12Hour, "", false).rebuildIcons);
    EXPECT_FALSE(Tick(1768484700, 0, k12Hour, "", true).rebuildIcons);
    EXPECT_TRUE(Tick(1768484700, 0, k24Hour, "", true).rebuildIcons);
    EXPECT_FALSE(Tick(1768484700, 0, k24Hour, "", false).rebuildIcons);
}

TEST(Tick, OnlyShapeOneDrawsLeds) {
    // Only shape 1 maps to LEDs; -1, 0 and 7 all fall back to text.
    EXPECT_EQ(RendererForShape(-1), Renderer::Text);
    EXPECT_EQ(RendererForShape(0), Renderer::Text);
    EXPECT_EQ(RendererForShape(7), Renderer::Text);
    EXPECT_EQ(RendererForShape(1), Renderer::Led);
    TzGuard tz("UTC");
    EXPECT_EQ(Tick(1768484700, 0, k24Hour, "", false, 1).renderer, Renderer::Led);
    EXPECT_EQ(Tick(1768484700, 0, k24Hour, "", false, 7).renderer, Renderer::Text);
}

TEST(Tick, ClockStartDecidesOnTheUnshiftedLocalTime) {
    // A broken-down local time with no difference applied, so the 12-hour decision here depends on
    // the formats alone.
    const SystemTime now{
        .year = 2026, .month = 1, .dayOfWeek = 4, .day = 15, .hour = 13, .minute = 45};
    EXPECT_TRUE(StartsTwelveHour(now, k12Hour));
    EXPECT_FALSE(StartsTwelveHour(now, k24Hour));
}

TEST(Difference, OnlyMinus12To12IsAccepted) {
    // Both ends, -12 and 12, are accepted, and INT_MIN is refused like any other out-of-range
    // value.
    EXPECT_EQ(Difference::FromHours(-12)->Hours(), -12);
    EXPECT_EQ(Difference::FromHours(12)->Hours(), 12);
    EXPECT_FALSE(Difference::FromHours(-13));
    EXPECT_FALSE(Difference::FromHours(13));
    EXPECT_FALSE(Difference::FromHours(INT_MIN));
    const Difference last = *Difference::FromHours(5);
    // OrLast keeps last for hours that FromHours refuses and takes the new hours otherwise.
    EXPECT_EQ(Difference::OrLast(99, last), last);
    EXPECT_EQ(Difference::OrLast(-3, last).Hours(), -3);
    EXPECT_EQ(Difference{}.Hours(), 0);
}

TEST(Tick, InstantsBeyondTheConversionGiveNoTick) {
    TzGuard tz("UTC");
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    // Only now and difference are set; all other members keep their defaults.
    TickInput input;
    input.now = max;
    input.difference = *Difference::FromHours(1);
    // max plus one hour of seconds overflows int64_t, as does min minus one hour, and neither may
    // give a tick.
    EXPECT_FALSE(ComputeTick(input, k24Hour));
    input.now = min;
    input.difference = *Difference::FromHours(-1);
    EXPECT_FALSE(ComputeTick(input, k24Hour));
    input.now = max;
    input.difference = Difference{};
    EXPECT_FALSE(ComputeTick(input, k24Hour));  // a year beyond int
    EXPECT_FALSE(LocalTimeAt(min));
}

// The day icon's text comes from the zone's date against the local date, and only when
// it is asked for.
TEST(Tick, DayTextMarksAnotherDateWhenAskedFor) {
    // A fixed zone nine hours ahead of UTC, given in seconds; the test runs in UTC, so the zone's
    // date can differ from the local one.
    const FakeZone tokyo(9 * 3600);
    const struct {
        const char* name;
        std::int64_t now;
        int difference;
        const ZoneRules* zone;
        bool showDay;
        int shape;
        const char* day;
    } kCases[] = {
        // 2026-12-14 15:00 UTC: midnight in Tokyo
        {"zone tomorrow", 1797260400, 0, &tokyo, true, 0, "+1"},
        {"not asked for", 1797260400, 0, &tokyo, false, 0, ""},
        {"zone the same day", 1797260399, 0, &tokyo, true, 0, ""},
        // 2026-12-14 01:00 UTC; the font draws a real minus sign, the LEDs their middle bar
        {"difference yesterday", 1797210000, -2, nullptr, true, 0, "\u22121"},
        {"difference yesterday, LED", 1797210000, -2, nullptr, true, 1, "-1"},
        {"difference the same day", 1797210000, -1, nullptr, true, 0, ""},
    };
    TzGuard tz("UTC");
    // Worked through: 15:00 UTC is 00:00 the next day at +9 h, giving +1, and one second earlier
    // it is still 23:59:59 the same day. With no zone, 01:00 shifted by -2 hours is 23:00 the day
    // before, giving minus one, while -1 reaches exactly 00:00 the same day.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // With zone null, the cases show the shifted date being compared with the local date
        // instead of the zone's.
        const TickInput input{.now = c.now,
                              .difference = Difference::FromHours(c.difference).value(),
                              .shape = c.shape,
                              .zoneName = "",
                              .zone = c.zone,
                              .showDay = c.showDay};
        const std::optional<TickResult> tick = ComputeTick(input, k24Hour);
        ASSERT_TRUE(tick.has_value());
        EXPECT_EQ(tick->dayText, c.day);
    }
}

}  // namespace
