// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/Plan.h"

#include <gtest/gtest.h>

#include "support/FakeZone.h"
#include "zones/WallTime.h"

namespace {

// Seconds in one hour; the tests build every instant from it.
constexpr std::int64_t kHour = 3600;

// Returns seconds since the epoch for a UTC date and time: whole days times 86400, plus the hour
// and minute in seconds. Leap seconds are not counted.
std::int64_t Utc(int year, int month, int day, int hour, int minute = 0) {
    return DaysSinceEpoch(year, month, day) * 86400 + hour * kHour + minute * 60;
}

}  // namespace

// Accepted forms are two whole hours joined by one dash, with spaces allowed around them. The
// start may be after the end, as in 22-6, which runs past midnight. The end may be 24 but the
// start may not. Equal ends, minutes, a third part and a leading sign are all rejected.
TEST(Plan, WorkHoursReadWhatPeopleWrite) {
    const struct {
        const char* text;
        std::optional<WorkHours> hours;
    } kCases[] = {
        {"9-17", WorkHours{9, 17}}, {" 08 - 16 ", WorkHours{8, 16}}, {"22-6", WorkHours{22, 6}},
        {"0-24", WorkHours{0, 24}}, {"9-9", std::nullopt},           {"0-0", std::nullopt},
        {"9-25", std::nullopt},     {"24-8", std::nullopt},          {"9", std::nullopt},
        {"", std::nullopt},         {"9-17-18", std::nullopt},       {"-9-17", std::nullopt},
        {"9:30-17", std::nullopt},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseWorkHours(c.text), c.hours);
        if (c.hours) {
            // Each accepted span must come back unchanged after FormatWorkHours and then
            // ParseWorkHours.
            EXPECT_EQ(ParseWorkHours(FormatWorkHours(*c.hours)), c.hours);
        }
    }
}

// The end hour of work is exclusive, so 16 is Work and 17 is Rest under 9-17. In these cases 22
// through 6 count as Night and 7 and 21 as Rest. Under 22-6, 23 and 5 are Work but 6 falls back to
// Night.
TEST(Plan, HoursAreNightWorkOrRest) {
    const WorkHours day{9, 17}, night{22, 6};
    const struct {
        int hour;
        WorkHours work;
        HourKind kind;
    } kCases[] = {
        {6, day, HourKind::Night},  {7, day, HourKind::Rest},    {9, day, HourKind::Work},
        {16, day, HourKind::Work},  {17, day, HourKind::Rest},   {21, day, HourKind::Rest},
        {22, day, HourKind::Night}, {0, day, HourKind::Night},   {23, night, HourKind::Work},
        {5, night, HourKind::Work}, {6, night, HourKind::Night}, {12, night, HourKind::Rest},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.hour);
        EXPECT_EQ(KindOfHour(c.hour, c.work), c.kind);
    }
}

// Found to the second wherever it falls in the hour, in both directions, and only within the
// horizon; a zone that stops having offsets has no change to tell.
TEST(Plan, NextOffsetChangeFindsTheSecond) {
    // Starting at 10:07 puts the changes at odd places within an hour.
    const std::int64_t from = Utc(2026, 3, 25, 10, 7);
    // The cases cover a change on the hour and a change back to 0 at 01:30:17. They also check one
    // second after the start, exactly at the horizon (found) and one second past it (not found).
    // The last case is outside a two-hour window.
    const struct {
        std::int64_t change;
        std::int32_t after;
        std::int64_t within;
        bool found;
    } kCases[] = {
        {Utc(2026, 3, 29, 1), 7200, kOffsetChangeHorizon, true},
        {Utc(2026, 3, 29, 1, 30) + 17, 0, kOffsetChangeHorizon, true},
        {from + 1, 7200, kOffsetChangeHorizon, true},
        {from + kOffsetChangeHorizon, 7200, kOffsetChangeHorizon, true},
        {from + kOffsetChangeHorizon + 1, 7200, kOffsetChangeHorizon, false},
        {from + 5 * kHour, 7200, 2 * kHour, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.change - from);
        // Every zone starts at +3600, so each found change must report 3600 as its offset before.
        FakeZone zone(3600);
        zone.ChangesAt(c.change, c.after);
        const auto change = NextOffsetChange(zone, from, c.within);
        ASSERT_EQ(change.has_value(), c.found);
        if (!c.found) continue;
        EXPECT_EQ(change->at, c.change);
        EXPECT_EQ(change->before, 3600);
        EXPECT_EQ(change->after, c.after);
    }
    // A fixed offset gives no change, and so does an offset that becomes unknown an hour later.
    EXPECT_FALSE(NextOffsetChange(FakeZone(0), from));
    EXPECT_FALSE(NextOffsetChange(FakeZone(0).UnknownFrom(from + kHour), from));
}

// Columns of a zone half an hour off the hour across its own midnight and a change of offset.
TEST(Plan, CellsMarkNewDaysChangesAndWork) {
    FakeZone zone(5 * kHour + 1800);  // +05:30, then +06:30 from 20:10 UTC
    zone.ChangesAt(Utc(2026, 12, 16, 20, 10), 6 * kHour + 1800);
    // The columns fall at 17, 18, 19 and 20 UTC, which is 22:30, 23:30, 00:30 on the 17th, and
    // 01:30 local. The 20:00 column still shows the old offset's 01:30, and it is the one flagged
    // because the change at 20:10 falls inside its hour.
    const auto cells = PlanCells(zone, Utc(2026, 12, 16, 17), 4, WorkHours{});
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].wall, (WallClock{2026, 12, 16, 3, 22, 30, 19800}));
    EXPECT_TRUE(cells[0].newDay);  // the first column names its day
    EXPECT_EQ(cells[0].kind, HourKind::Night);
    EXPECT_FALSE(cells[1].newDay);
    EXPECT_EQ(cells[2].wall.hour, 0);
    EXPECT_EQ(cells[2].wall.day, 17);
    EXPECT_TRUE(cells[2].newDay);
    EXPECT_FALSE(cells[2].offsetChanges);
    EXPECT_TRUE(cells[3].offsetChanges);
    EXPECT_EQ(cells[3].wall.hour, 1);

    const FakeZone london(0), tokyo(9 * kHour);
    // 08:00 UTC: London 8 (not yet), Tokyo 17 (done); 09:00 UTC only London works.
    const std::vector<std::vector<PlanCell>> rows = {
        PlanCells(london, Utc(2026, 12, 16, 0), 24, WorkHours{8, 18}),
        PlanCells(tokyo, Utc(2026, 12, 16, 0), 24, WorkHours{8, 18})};
    // Gives one flag per hour column, true only where every row's cell is Work. At 07 UTC London
    // is still resting, and at 09 UTC Tokyo has reached 18, which is Rest.
    const std::vector<bool> all = EveryoneAtWork(rows);
    std::vector<int> hours;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]) hours.push_back(static_cast<int>(i));
    EXPECT_EQ(hours, std::vector<int>({8}));
}

// A bare time lands on the shown day in Tokyo, so "9" is 17 Dec 09:00 there, or 00:00 UTC. Day
// words count from now, so "tomorrow 9" is 16 Dec 09:00 Tokyo. A full date is absolute. Matching
// ignores case and extra spaces, and "morgen" is added as another word for tomorrow.
TEST(Plan, TypedTimesLandInTheRowsZone) {
    const FakeZone tokyo(9 * kHour);
    const std::int64_t now = Utc(2026, 12, 15, 12);    // Tokyo: 15 Dec 21:00
    const std::int64_t shown = Utc(2026, 12, 16, 20);  // Tokyo: 17 Dec 05:00
    DayWords words;
    words.tomorrow.push_back("morgen");
    const struct {
        const char* text;
        std::optional<std::int64_t> instant;
    } kCases[] = {
        {"9", Utc(2026, 12, 17, 0)},
        {"9:30", Utc(2026, 12, 17, 0, 30)},
        {"9pm", Utc(2026, 12, 17, 12)},
        {"21:00", Utc(2026, 12, 17, 12)},
        {"0", Utc(2026, 12, 16, 15)},
        {"tomorrow 9", Utc(2026, 12, 16, 0)},
        {"Tomorrow  9:15am", Utc(2026, 12, 16, 0, 15)},
        {"morgen 9", Utc(2026, 12, 16, 0)},
        {"today 23:00", Utc(2026, 12, 15, 14)},
        {"yesterday 9", Utc(2026, 12, 14, 0)},
        {"2026-12-24 18:00", Utc(2026, 12, 24, 9)},
        {"24", std::nullopt},
        {"9:5", std::nullopt},
        {"tomorrow", std::nullopt},
        {"tomorrow 2026-12-24 18:00", std::nullopt},
        {"overmorrow 9", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(InstantOfTypedTime(tokyo, c.text, shown, now, words), c.instant);
    }
}
