// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/PlanZones.h"

#include <algorithm>

#include "zones/LocalZone.h"

std::vector<PlanZone> PlanZones(PlanZoneSources sources, const ZoneFinder& find) {
    std::vector<PlanZone> zones;
    const auto add = [&zones](std::string name, std::string zoneId,
                              std::unique_ptr<ZoneRules> rules) {
        // The lambda drops a zone without rules, and drops one whose tz name is already listed, so
        // the earlier source keeps it. Zones with an empty tz name are never treated as
        // duplicates.
        if (!rules) return;
        if (!zoneId.empty() &&
            std::ranges::any_of(zones, [&](const PlanZone& z) { return z.zoneId == zoneId; }))
            return;
        if (name.empty()) name = zoneId;
        zones.push_back({std::move(name), std::move(zoneId), std::move(rules)});
    };
    if (sources.asked)
        add(std::move(sources.asked->name), std::move(sources.asked->zoneId),
            std::move(sources.asked->rules));
    add(std::move(sources.here.name), std::move(sources.here.zoneId),
        std::move(sources.here.rules));
    // The tray's tz name is tried first. Only when it is empty or unknown does a nonzero
    // difference become a shifted local zone with no tz name, named by trayName or else
    // differenceName.
    if (auto rules = sources.trayZoneId.empty() ? nullptr : find(sources.trayZoneId)) {
        add(sources.trayName, sources.trayZoneId, std::move(rules));
    } else if (sources.trayDifference != 0) {
        add(sources.trayName.empty() ? sources.differenceName : sources.trayName, {},
            std::make_unique<ShiftedLocalRules>(sources.trayDifference));
    }
    // Each further zone is looked up here, and add leaves out any that find does not know.
    for (const FurtherZone& zone : sources.further) add(zone.name, zone.zoneId, find(zone.zoneId));
    return zones;
}
