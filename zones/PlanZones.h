// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "clock/ZoneRules.h"
#include "settings/MoreZones.h"

// One zone a time is planned in, named as the user knows it.
struct PlanZone {
    std::string name;
    std::string zoneId;  // empty for a tray zone kept as a whole-hour difference
    std::unique_ptr<ZoneRules> rules;
};

// Where the zones come from: the place asked (--at … --in), here, the tray's zone as the
// settings keep it, and the further zones.
struct PlanZoneSources {
    std::optional<PlanZone> asked;
    PlanZone here;
    std::string trayZoneId;
    std::string trayName;
    int trayDifference = 0;
    // Names a tray zone kept as a difference that has no name of its own ("Local time +3 h").
    std::string differenceName;
    std::span<const FurtherZone> further;
};

using ZoneFinder = std::function<std::unique_ptr<ZoneRules>(const std::string&)>;

// The place asked, here, the tray's zone, then the further zones, in that order and each zone
// once (the first to name a tz name keeps it). A zone is named by its tz name when it has no
// name; one this machine does not know is left out. The tray's zone falls back to its
// whole-hour difference, if any, when its tz name is unknown or absent.
std::vector<PlanZone> PlanZones(PlanZoneSources sources, const ZoneFinder& find);
