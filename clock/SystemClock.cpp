// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>

#include "clock/Clock.h"
#include "clock/Tick.h"

namespace {

// duration_cast truncates the system clock's count to whole milliseconds.
std::chrono::milliseconds SinceEpoch() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace

std::int64_t SystemClock::Now() const {
    // floor rounds down even before the epoch: -1500 ms gives -2 s, not -1.
    return std::chrono::floor<std::chrono::seconds>(SinceEpoch()).count();
}

PreciseInstant SystemClock::NowPrecise() const {
    const std::chrono::milliseconds now = SinceEpoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    // Because seconds is floored, the remainder always lies in 0 to 999; for example, 1234 ms
    // gives {1, 234}.
    return {seconds.count(), static_cast<int>((now - seconds).count())};
}

SystemTime SystemClock::LocalNow() const {
    const std::chrono::milliseconds now = SinceEpoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    // Today's instants are always convertible; the epoch stands in should that ever fail.
    const std::optional<std::tm> tm = LocalTimeAt(seconds.count());
    SystemTime local = tm ? ToSystemTime(*tm) : SystemTime{};
    // The milliseconds come from the same reading as the broken-down seconds, so the two always
    // agree.
    local.milliseconds = static_cast<int>((now - seconds).count());
    return local;
}
