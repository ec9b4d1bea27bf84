// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The planner's arithmetic: what a chosen instant is in each zone, how its hours are spent,
// where a zone's offset changes, and what people type to name a time in a zone.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clock/ZoneRules.h"

// The hours of a working day, on the hour: start inclusive, end exclusive (9-17 is 9:00 to
// 17:00). An end before the start runs past midnight (22-6).
struct WorkHours {
    int start = 9;  // 0..23
    int end = 17;   // 1..24
    friend bool operator==(const WorkHours&, const WorkHours&) = default;
};

// "9-17", "09 - 17", "22-6"; nothing for anything else, an hour out of range or an empty day.
std::optional<WorkHours> ParseWorkHours(std::string_view text);
std::string FormatWorkHours(WorkHours hours);

// Night is 22:00 to 7:00; the working day wins where the two meet.
enum class HourKind { Night, Work, Rest };
HourKind KindOfHour(int hour, WorkHours work);

// A wall clock reading in a zone.
struct WallClock {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int weekday = 4;  // 0 Sunday .. 6 Saturday
    int hour = 0;
    int minute = 0;
    std::int32_t offset = 0;  // seconds east of UTC in force
    friend bool operator==(const WallClock&, const WallClock&) = default;
};

// Nothing when the zone has no offset for the instant.
std::optional<WallClock> WallClockAt(const ZoneRules& zone, std::int64_t instant);
// The wall clock at instant on the offset given, say the one a change ends.
WallClock WallClockOf(std::int64_t instant, std::int32_t offset);

// The first instant after from, and no later than from + within, at which the zone's offset
// differs from the one before it, with both offsets. Offsets are read every hour and the
// hour that holds a change is halved down to the second, so a change that is undone within
// the same hour goes unseen, as no zone has one.
struct OffsetChange {
    std::int64_t at = 0;
    std::int32_t before = 0;
    std::int32_t after = 0;
};
inline constexpr std::int64_t kOffsetChangeHorizon = 7 * 86400;
std::optional<OffsetChange> NextOffsetChange(const ZoneRules& zone, std::int64_t from,
                                             std::int64_t within = kOffsetChangeHorizon);

// One hour of the strip in one zone: the wall clock at the start of the column.
struct PlanCell {
    WallClock wall;
    HourKind kind = HourKind::Rest;
    bool newDay = false;         // the date differs from the column before (or it is first)
    bool offsetChanges = false;  // the offset changes within this column
    bool known = true;           // false: the zone has no offset here
};

// count columns of an hour from first, each as zone shows it.
std::vector<PlanCell> PlanCells(const ZoneRules& zone, std::int64_t first, int count,
                                WorkHours work);

// For each column, whether every row is in its working day there.
std::vector<bool> EveryoneAtWork(std::span<const std::vector<PlanCell>> rows);

// The words for days that people put before a time, in the user's language and in English.
struct DayWords {
    std::vector<std::string> today{"today"};
    std::vector<std::string> tomorrow{"tomorrow"};
    std::vector<std::string> yesterday{"yesterday"};
};

// What a person types into a zone's field: "9", "9:30", "9pm", "21:00", "tomorrow 9",
// "2026-12-16 18:00". A time alone is on the date the zone's field shows at shown; after
// a day's word it is on that day counted from now there. Nothing when it is none of these.
std::optional<std::int64_t> InstantOfTypedTime(const ZoneRules& zone, std::string_view text,
                                               std::int64_t shown, std::int64_t now,
                                               const DayWords& words = {});

// The last multiple of step (seconds since the epoch) at or before instant.
std::int64_t FloorTo(std::int64_t instant, std::int64_t step);
