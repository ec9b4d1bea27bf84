// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/Plan.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

#include "zones/WallTime.h"

namespace {

// Takes one or two digits after trimming, within low..high. "09" passes; "+9" fails because
// from_chars takes no plus sign; "-1" parses but fails the range check.
std::optional<int> Hour(std::string_view text, int low, int high) {
    text = TrimmedText(text);
    if (text.empty() || text.size() > 2) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// Floors rather than truncating toward zero, so an instant before the epoch lands on the day
// before: -1 gives day -1 rather than 0, while -86400 gives exactly -1.
std::int64_t DayOf(std::int64_t wallSeconds) {
    return wallSeconds / 86400 - (wallSeconds % 86400 < 0 ? 1 : 0);
}

// Case-insensitive for ASCII; other letters must match as typed.
bool SameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<WorkHours> ParseWorkHours(std::string_view text) {
    // Splits at the first dash only, so a leading minus leaves an empty start and fails.
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto start = Hour(text.substr(0, dash), 0, 23);
    const auto end = Hour(text.substr(dash + 1), 1, 24);
    // Equal hours would make an empty day, so "9-9" is refused; "0-24" passes as the whole day.
    if (!start || !end || *start == *end) return std::nullopt;
    return WorkHours{*start, *end};
}

std::string FormatWorkHours(WorkHours hours) {
    return std::to_string(hours.start) + '-' + std::to_string(hours.end);
}

HourKind KindOfHour(int hour, WorkHours work) {
    // When the day runs past midnight, work is at or after start or before end: for 22-6, hour 23
    // and hour 5 are work, and hour 6 is not.
    const bool atWork = work.start < work.end ? hour >= work.start && hour < work.end
                                              : hour >= work.start || hour < work.end;
    if (atWork) return HourKind::Work;
    // Work is checked first, so a working hour inside 22..6 counts as Work, not Night.
    return hour >= 22 || hour < 7 ? HourKind::Night : HourKind::Rest;
}

std::optional<WallClock> WallClockAt(const ZoneRules& zone, std::int64_t instant) {
    const auto offset = zone.OffsetAt(instant);
    if (!offset) return std::nullopt;
    return WallClockOf(instant, *offset);
}

WallClock WallClockOf(std::int64_t instant, std::int32_t offset) {
    using namespace std::chrono;
    const std::int64_t wall = instant + offset;
    const sys_days day{days(DayOf(wall))};
    const year_month_day date(day);
    // Measured from the floored day, inDay stays in 0..86399 even before the epoch, so hour and
    // minute are never negative.
    const std::int64_t inDay = wall - DayOf(wall) * 86400;
    WallClock clock;
    clock.year = static_cast<int>(date.year());
    clock.month = static_cast<int>(static_cast<unsigned>(date.month()));
    clock.day = static_cast<int>(static_cast<unsigned>(date.day()));
    // c_encoding counts 0 for Sunday, matching the range of WallClock.weekday.
    clock.weekday = static_cast<int>(weekday(day).c_encoding());
    clock.hour = static_cast<int>(inDay / 3600);
    clock.minute = static_cast<int>(inDay % 3600 / 60);
    clock.offset = offset;
    return clock;
}

std::optional<OffsetChange> NextOffsetChange(const ZoneRules& zone, std::int64_t from,
                                             std::int64_t within) {
    auto previous = zone.OffsetAt(from);
    // An instant with no offset anywhere in the scan ends the search with nothing, not with a
    // change.
    if (!previous) return std::nullopt;
    for (std::int64_t step = from; step < from + within;) {
        // The last step is cut short at from + within, so a change at exactly that instant is
        // still found.
        const std::int64_t next = std::min(step + 3600, from + within);
        const auto offset = zone.OffsetAt(next);
        if (!offset) return std::nullopt;
        if (*offset != *previous) {
            // The offset at low is the old one, at high the new one.
            std::int64_t low = step, high = next;
            // Halving keeps low on the old offset and high on the new until they are one second
            // apart, so high is the first second of the new offset; an hour takes about twelve
            // probes.
            while (high - low > 1) {
                const std::int64_t middle = low + (high - low) / 2;
                (zone.OffsetAt(middle) == previous ? low : high) = middle;
            }
            return OffsetChange{high, *previous, *offset};
        }
        step = next;
    }
    return std::nullopt;
}

std::vector<PlanCell> PlanCells(const ZoneRules& zone, std::int64_t first, int count,
                                WorkHours work) {
    // A negative count gives an empty strip and skips the loop.
    std::vector<PlanCell> cells(static_cast<std::size_t>(std::max(count, 0)));
    std::optional<WallClock> before;
    for (int i = 0; i < count; ++i) {
        PlanCell& cell = cells[static_cast<std::size_t>(i)];
        const std::int64_t start = first + std::int64_t{i} * 3600;
        const auto wall = WallClockAt(zone, start);
        if (!wall) {
            cell.known = false;
            // Forgetting the previous column makes the next known column count as a new day.
            before.reset();
            continue;
        }
        cell.wall = *wall;
        cell.kind = KindOfHour(wall->hour, work);
        cell.newDay = !before || before->day != wall->day;
        // The offset at the end of the column tells a change inside it.
        const auto end = zone.OffsetAt(start + 3599);
        cell.offsetChanges = end && *end != wall->offset;
        before = wall;
    }
    return cells;
}

std::vector<bool> EveryoneAtWork(std::span<const std::vector<PlanCell>> rows) {
    std::size_t count = 0;
    for (const auto& row : rows) count = std::max(count, row.size());
    // With no rows the longest row has size zero, so the result is empty.
    std::vector<bool> all(count, !rows.empty());
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < count; ++i) {
            // A row shorter than the longest, or unknown at a column, rules that column out.
            if (i >= row.size() || !row[i].known || row[i].kind != HourKind::Work) all[i] = false;
        }
    }
    return all;
}

std::optional<std::int64_t> InstantOfTypedTime(const ZoneRules& zone, std::string_view text,
                                               std::int64_t shown, std::int64_t now,
                                               const DayWords& words) {
    text = TrimmedText(text);
    std::optional<int> daysFromNow;
    const struct {
        const std::vector<std::string>& list;
        int days;
    } kDays[] = {{words.today, 0}, {words.tomorrow, 1}, {words.yesterday, -1}};
    for (const auto& day : kDays) {
        for (const std::string& word : day.list) {
            // A word counts only as a prefix followed by whitespace and more text, so "today"
            // alone or "todays 9" is not taken; empty words are skipped.
            if (word.empty() || text.size() <= word.size() ||
                !SameWord(text.substr(0, word.size()), word) ||
                !std::isspace(static_cast<unsigned char>(text[word.size()])))
                continue;
            daysFromNow = day.days;
            text = TrimmedText(text.substr(word.size()));
            break;
        }
        if (daysFromNow) break;
    }

    int hour = 0, minute = 0;
    std::optional<std::int64_t> dateDay;
    if (const auto bare = Hour(text, 0, 23)) {
        // In a field that shows a whole date a bare hour is the hour of the 24-hour clock.
        hour = *bare;
    } else if (const auto when = ParseWhenText(text); when && !when->now) {
        hour = when->hour;
        minute = when->minute;
        if (when->date) {
            // A day word together with a full date, as in "tomorrow 2026-12-16 9:00", is refused.
            if (daysFromNow) return std::nullopt;
            dateDay = DaysSinceEpoch(when->date->year, when->date->month, when->date->day);
        }
    } else {
        return std::nullopt;
    }
    if (!dateDay) {
        // The date is the zone's local date at the chosen instant: at offset +3600, an instant at
        // 23:30 UTC falls on the next day.
        const std::int64_t from = daysFromNow ? now : shown;
        const auto offset = zone.OffsetAt(from);
        if (!offset) return std::nullopt;
        dateDay = DayOf(from + *offset) + daysFromNow.value_or(0);
    }
    // The local wall time, counted in seconds from the epoch, goes to InstantOfWallTime with the
    // zone.
    return InstantOfWallTime(zone, *dateDay * 86400 + hour * 3600 + minute * 60);
}

std::int64_t FloorTo(std::int64_t instant, std::int64_t step) {
    const std::int64_t rest = instant % step;
    // Floors like DayOf, with step positive: FloorTo(-1, 3600) is -3600, not 0.
    return instant - (rest < 0 ? rest + step : rest);
}
