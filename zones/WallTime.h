// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "clock/ZoneRules.h"

// A moment as a person writes it on the command line: "now", a time of day ("21:00",
// "9pm", "9:30 am") or a date with a time ("2026-03-29 09:00", "2026-03-29 9pm").
struct WhenText {
    bool now = false;
    // A calendar date when one was written; otherwise the time is meant for today.
    struct Date {
        int year = 0;
        int month = 0;  // 1..12
        int day = 0;    // 1..31, checked against the month
    };
    std::optional<Date> date;
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
};

// Nothing when text is none of the forms above: an hour or minute out of range (25:99,
// 13pm, 0am), a date that does not exist (2026-02-30), anything else. Spaces around the
// text and between the time and am/pm are allowed; case is ignored.
std::optional<WhenText> ParseWhenText(std::string_view text);

// Seconds since the epoch of the wall time (seconds of a day count, as if the zone were UTC)
// in zone. A wall time that a change to summer time skips (02:30 on the morning clocks go
// forward) is read as the same time on the old offset, so it lands after the gap, as clocks
// show it; one that happens twice (the hour clocks go back) is the first of the two. Nothing
// when the zone has no offset for it.
std::optional<std::int64_t> InstantOfWallTime(const ZoneRules& zone, std::int64_t wallSeconds);

// text without the spaces around it.
std::string_view TrimmedText(std::string_view text);

// Seconds from 1970-01-01 to the date at midnight, proleptic Gregorian.
std::int64_t DaysSinceEpoch(int year, int month, int day);
