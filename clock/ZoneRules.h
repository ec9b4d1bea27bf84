// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// A time zone with rules of its own (Asia/Kolkata, Australia/Lord_Howe): its offset from UTC
// at any instant, daylight saving included. The platform layer reads the system's tz
// database; tests hand in a zone of their own.
class ZoneRules {
public:
    ZoneRules() = default;
    ZoneRules(const ZoneRules&) = delete;
    ZoneRules& operator=(const ZoneRules&) = delete;
    virtual ~ZoneRules() = default;

    // Seconds east of UTC in force at instant (seconds since 1970-01-01 00:00:00 UTC).
    // Nothing when the rules cannot say (an instant beyond the conversion's range).
    virtual std::optional<std::int32_t> OffsetAt(std::int64_t instant) const = 0;
};
