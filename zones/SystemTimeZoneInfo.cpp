// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "zones/TimeZoneInfo.h"

namespace {

std::optional<long> OffsetAt(std::time_t instant) {
    std::tm local{};
    // tm_gmtoff is the offset in seconds east of UTC that localtime_r found for that instant.
    if (localtime_r(&instant, &local) == nullptr) return std::nullopt;
    return local.tm_gmtoff;
}

}  // namespace

std::int32_t SystemTimeZoneInfo::StandardBiasMinutes() const {
    using namespace std::chrono;
    // localtime_r does not look at TZ again by itself.
    tzset();
    const auto today = floor<days>(system_clock::now());
    const year thisYear = year_month_day(today).year();
    const auto january = OffsetAt(system_clock::to_time_t(sys_days(thisYear / January / 1)));
    const auto july = OffsetAt(system_clock::to_time_t(sys_days(thisYear / July / 1)));
    if (!january && !july) return 0;
    // value_or lets either date stand in for the other when only one converts; with both, the
    // smaller offset wins: Dublin gives 0 (January) and 3600 (July), so 0; Berlin gives 3600 and
    // 7200, so 3600.
    const long standard = std::min(january.value_or(*july), july.value_or(*january));
    // The sign flips because the bias is added to local time to reach UTC: 3600 seconds east gives
    // -60.
    return static_cast<std::int32_t>(-standard / 60);
}
