// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "clock/LocaleFormatter.h"
#include "clock/ZoneRules.h"
#include "res/UserText.h"

// One further zone's line in the tooltip and the icons' menu, at instant: its name, its time
// in the user's format and, when its date is not the local date, which day it is there:
//   "London (United Kingdom) 08:47", "Kolkata (India) 14:17, tomorrow"
// The name and the zone id are shown as the tooltip's main name is (TipZoneName). Without rules (a
// zone this machine does not know) the line says so and names the zone; a time the rules cannot
// give leaves the time out.
UserText FurtherZoneLine(std::string_view name, std::string_view zoneId, const ZoneRules* rules,
                         std::int64_t instant, const LocaleFormatter& formats);

// The tooltip and the menu give the first kShownFurtherZones further zones a line each, and
// this line for the notShown others, so that thousands of zones still make a short tooltip.
inline constexpr std::size_t kShownFurtherZones = 10;
UserText MoreFurtherZonesLine(std::size_t notShown);
