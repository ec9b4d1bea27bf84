// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The second zone as a zone with rules of its own, beside the whole-hour difference: how far
// it is from local time, and what the settings window says about it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clock/Difference.h"
#include "clock/ZoneRules.h"
#include "res/UserText.h"

// Seconds the zone's clocks are ahead of the local clocks at instant (negative: behind),
// each with its own offset at that instant. Nothing when either offset is unknown.
std::optional<std::int32_t> ZoneAheadOfLocal(const ZoneRules& zone, std::int64_t instant);

// The whole hours of ahead, rounded down as the zone list counts fractional offsets
// (+3:45 gives 3, -3:30 gives -4), held within -12..12 for the difference box and for
// builds that know only the difference.
Difference WholeHourDifference(std::int32_t aheadSeconds);

// The window's line while a zone is in force: "Follows Asia/Kathmandu — now 4 h 45 min ahead".
UserText FollowsZoneText(std::string_view zoneId, std::int32_t aheadSeconds);

// The window's line, and the report on standard error, for a saved zone this machine does not
// know; the whole-hour difference stands in.
UserText UnknownZoneText(std::string_view zoneId);
UserText UnknownZoneReport(std::string_view zoneId, int difference);
