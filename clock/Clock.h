// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "clock/LocaleFormatter.h"

// An instant to the millisecond.
struct PreciseInstant {
    std::int64_t seconds = 0;  // since 1970-01-01 00:00:00 UTC
    int milliseconds = 0;      // past them, 0 to 999
};

// Where the program reads the time: the current instant and the local clock.
class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // Whole seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t Now() const = 0;
    // Now() with the milliseconds past it, from one reading.
    virtual PreciseInstant NowPrecise() const = 0;
    // The local date and time now, with milliseconds.
    virtual SystemTime LocalNow() const = 0;
};

// The system's real-time clock, converted with the local zone as last loaded by tzset().
class SystemClock : public Clock {
public:
    std::int64_t Now() const override;
    PreciseInstant NowPrecise() const override;
    SystemTime LocalNow() const override;
};
