// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The local time zone as the zone list needs it.
class TimeZoneInfo {
public:
    TimeZoneInfo() = default;
    TimeZoneInfo(const TimeZoneInfo&) = delete;
    TimeZoneInfo& operator=(const TimeZoneInfo&) = delete;
    virtual ~TimeZoneInfo() = default;

    // Minutes to add to local standard time to get UTC (UTC+1 gives -60, UTC-5 gives 300).
    // Standard time is the zone's time without daylight saving, also while that is in force.
    virtual std::int32_t StandardBiasMinutes() const = 0;
};

// The zone the C library has loaded, read afresh at every call (TZ, else /etc/localtime).
// Its standard time is the earlier of the offsets of 1 January and 1 July this year, so a zone
// whose data counts winter time as negative daylight saving (Europe/Dublin) still gives its
// winter offset, as in every other zone. A zone that cannot be read is UTC, bias 0, as the C
// library itself treats it.
class SystemTimeZoneInfo final : public TimeZoneInfo {
public:
    std::int32_t StandardBiasMinutes() const override;
};
