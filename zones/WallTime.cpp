// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/WallTime.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <string>

namespace {

// Exactly `digits` digits (or 1..2 when digits is 0) at the front of text, taken off it.
std::optional<int> TakeNumber(std::string_view& text, std::size_t minDigits,
                              std::size_t maxDigits) {
    std::size_t n = 0;
    while (n < text.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(text[n])))
        ++n;
    if (n < minDigits) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + n, value);
    text.remove_prefix(n);
    return value;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
};

// "HH:MM" on the 24-hour clock, or "H[:MM]am|pm".
std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text) {
    const auto hour = TakeNumber(text, 1, 2);
    if (!hour) return std::nullopt;
    std::optional<int> minute;
    if (TakeChar(text, ':')) {
        minute = TakeNumber(text, 2, 2);
        if (!minute || *minute > 59) return std::nullopt;
    }
    text = TrimmedText(text);
    if (text.empty()) {
        // A bare hour is no time of its own in a script: "9" could be either half of the day.
        if (!minute || *hour > 23) return std::nullopt;
        return TimeOfDay{*hour, *minute};
    }
    std::string marker;
    for (const char c : text)
        marker += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (marker != "am" && marker != "pm") return std::nullopt;
    if (*hour < 1 || *hour > 12) return std::nullopt;
    const int base = *hour % 12;
    return TimeOfDay{marker == "pm" ? base + 12 : base, minute.value_or(0)};
}

bool DateExists(int year, int month, int day) {
    using namespace std::chrono;
    return year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                          std::chrono::day(static_cast<unsigned>(day)))
        .ok();
}

}  // namespace

std::string_view TrimmedText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::optional<WhenText> ParseWhenText(std::string_view text) {
    text = TrimmedText(text);
    if (text.size() == 3) {
        std::string lower;
        for (const char c : text)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "now") {
            WhenText now;
            now.now = true;
            return now;
        }
    }
    WhenText when;
    std::string_view rest = text;
    if (rest.size() > 10 && rest[4] == '-') {
        const auto year = TakeNumber(rest, 4, 4);
        if (!year || !TakeChar(rest, '-')) return std::nullopt;
        const auto month = TakeNumber(rest, 2, 2);
        if (!month || !TakeChar(rest, '-')) return std::nullopt;
        const auto day = TakeNumber(rest, 2, 2);
        if (!day || rest.empty() || !std::isspace(static_cast<unsigned char>(rest.front())))
            return std::nullopt;
        if (!DateExists(*year, *month, *day)) return std::nullopt;
        when.date = WhenText::Date{*year, *month, *day};
        rest = TrimmedText(rest);
    }
    const auto time = ParseTimeOfDay(rest);
    if (!time) return std::nullopt;
    when.hour = time->hour;
    when.minute = time->minute;
    return when;
}

std::int64_t DaysSinceEpoch(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                        std::chrono::day(static_cast<unsigned>(day))};
    return date.time_since_epoch().count();
}

std::optional<std::int64_t> InstantOfWallTime(const ZoneRules& zone, std::int64_t wallSeconds) {
    // Offsets change rarely, so the offset a day either side of the wall time bounds the
    // two candidates: the wall time read on the offset before a change and on the one after.
    const auto before = zone.OffsetAt(wallSeconds - 86400);
    const auto after = zone.OffsetAt(wallSeconds + 86400);
    if (!before || !after) return std::nullopt;
    std::optional<std::int64_t> found;
    for (const std::int32_t offset : {*before, *after}) {
        const std::int64_t instant = wallSeconds - offset;
        const auto actual = zone.OffsetAt(instant);
        if (actual && *actual == offset && (!found || instant < *found)) found = instant;
    }
    if (found) return found;
    // In a gap neither reading holds: the old offset carries the time past the gap.
    return wallSeconds - *before;
}
