// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "clock/ZoneRules.h"

// The local zone, as the C library last loaded it (tzset()).
class LocalZoneRules final : public ZoneRules {
public:
    std::optional<std::int32_t> OffsetAt(std::int64_t instant) const override;
};

// The whole-hour difference of a tray zone without rules of its own, on top of local time.
class ShiftedLocalRules final : public ZoneRules {
public:
    explicit ShiftedLocalRules(int hours) : seconds_(hours * 3600) {}
    std::optional<std::int32_t> OffsetAt(std::int64_t instant) const override;

private:
    std::int32_t seconds_;
};

// The tz name of the local zone, as the C library finds it: TZ, else the link
// /etc/localtime, else /etc/timezone. Empty when none names one.
std::string LocalZoneId();

// The city a tz name is named for: "Europe/Berlin" → "Berlin",
// "America/Argentina/Buenos_Aires" → "Buenos Aires".
std::string CityOfZoneId(const std::string& zoneId);
