// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

struct ZoneTransition {
    const char* local;
    const char* zone;
    std::int64_t instant;
    const char* wallTime;  // the second zone's, "YYYY-MM-DD HH:MM"
    int zoneOffsetMinutes;
    int localOffsetMinutes;
};

// From GNU date: one second before and at every transition of either zone, 2026-2030.
inline constexpr ZoneTransition kZoneTransitions[] = {
#include "zones/ZoneTransitions.inc"
};
