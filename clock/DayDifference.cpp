// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/DayDifference.h"

#include <chrono>
#include <limits>

#include "clock/Tick.h"

namespace {

// tm_year counts from 1900 and tm_mon from 0, hence the offsets. Subtracting two sys_days then
// gives whole calendar days whatever the month lengths: 2024-03-01 minus 2024-02-28 is 2, since
// 2024 is a leap year.
std::chrono::sys_days Date(const std::tm& broken) {
    return std::chrono::year_month_day{std::chrono::year{broken.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(broken.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(broken.tm_mday)}};
}

std::optional<int> Between(const std::optional<std::tm>& local,
                           const std::optional<std::tm>& zone) {
    // If either conversion failed, the result is nothing rather than a guessed day.
    if (!local || !zone) return std::nullopt;
    return DaysBetween(*local, *zone);
}

}  // namespace

int DaysBetween(const std::tm& local, const std::tm& zone) {
    // This is zone minus local, so it is positive when the zone's date is later: a local Monday
    // against a Tuesday there gives +1.
    return static_cast<int>((Date(zone) - Date(local)).count());
}

std::optional<int> DayDifferenceAt(std::int64_t instant, const ZoneRules& zone) {
    return Between(LocalTimeAt(instant), ZoneTimeAt(zone, instant));
}

std::optional<int> DayDifferenceAt(std::int64_t instant, Difference difference) {
    constexpr std::int64_t kSecondsPerHour = 3600;
    const std::int64_t shift = difference.Hours() * kSecondsPerHour;
    // Hours are at most 12 either way, so only the ends of the 64-bit range can overflow.
    if ((shift > 0 && instant > std::numeric_limits<std::int64_t>::max() - shift) ||
        (shift < 0 && instant < std::numeric_limits<std::int64_t>::min() - shift))
        return std::nullopt;
    // Both instants go through the local zone. The local date of the shifted instant stands in for
    // the second zone's date. A shift of -12 hours is -43200 seconds.
    return Between(LocalTimeAt(instant), LocalTimeAt(instant + shift));
}

std::string DayMark(int days) {
    if (days == 0) return {};
    // Appended, not prefixed: GCC 12 warns falsely on a literal + a temporary string.
    std::string mark(1, days > 0 ? '+' : '-');
    mark += std::to_string(days > 0 ? days : -days);
    return mark;
}
