// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "clock/Clock.h"
#include "clock/Tick.h"

// A clock that stands still at an instant the test sets, on a whole second unless the
// test gives milliseconds. Its local time is that instant under the current TZ, so a TzGuard
// decides what the local clock shows.
class FixedClock : public Clock {
public:
    explicit FixedClock(std::int64_t now = 0) : now_(now) {}

    void Set(std::int64_t now, int milliseconds = 0) {
        now_ = now;
        milliseconds_ = milliseconds;
    }
    void Advance(std::int64_t seconds) { now_ += seconds; }

    std::int64_t Now() const override { return now_; }
    PreciseInstant NowPrecise() const override { return {now_, milliseconds_}; }
    SystemTime LocalNow() const override {
        const std::optional<std::tm> local = LocalTimeAt(now_);
        return local ? ToSystemTime(*local) : SystemTime{};
    }

private:
    std::int64_t now_;
    int milliseconds_ = 0;
};
