// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/PlanZones.h"

#include <gtest/gtest.h>

#include "support/FakeZone.h"

namespace {

// Knows Asia/Tokyo, Europe/London and Asia/Kathmandu; each zone's offset tells them apart.
std::unique_ptr<ZoneRules> Find(const std::string& zoneId) {
    if (zoneId == "Asia/Tokyo") return std::make_unique<FakeZone>(9 * 3600);
    if (zoneId == "Europe/London") return std::make_unique<FakeZone>(0);
    if (zoneId == "Asia/Kathmandu") return std::make_unique<FakeZone>(5 * 3600 + 45 * 60);
    return nullptr;
}

PlanZone Here(std::string zoneId) {
    return {"Here", std::move(zoneId), std::make_unique<FakeZone>(3600)};
}

std::vector<std::string> Names(const std::vector<PlanZone>& zones) {
    std::vector<std::string> names;
    for (const PlanZone& zone : zones) names.push_back(zone.name + '|' + zone.zoneId);
    return names;
}

}  // namespace

// Each zone once, in the order asked, here, tray, further; the first to name a zone keeps it.
TEST(PlanZones, EachZoneOnceInItsPlace) {
    const std::vector<FurtherZone> further = {
        {"Kathmandu (Nepal)", "Asia/Kathmandu"},
        {"Tokio", "Asia/Tokyo"},
        {"", "Europe/London"},
        {"Atlantis", "Atlantis/Capital"},
        {"Again", "Asia/Kathmandu"},
        {"Berlin again", "Europe/Berlin"},
    };
    std::vector<PlanZone> zones =
        PlanZones({.asked = PlanZone{"London", "Europe/London", Find("Europe/London")},
                   .here = Here("Europe/Berlin"),
                   .trayZoneId = "Asia/Tokyo",
                   .trayName = "Tokyo (Japan)",
                   .trayDifference = 8,
                   .differenceName = "unused",
                   .further = further},
                  Find);
    EXPECT_EQ(Names(zones), (std::vector<std::string>{"London|Europe/London", "Here|Europe/Berlin",
                                                      "Tokyo (Japan)|Asia/Tokyo",
                                                      "Kathmandu (Nepal)|Asia/Kathmandu"}));
    // The rules go with their rows.
    EXPECT_EQ(zones[2].rules->OffsetAt(0), 9 * 3600);
    EXPECT_EQ(zones[3].rules->OffsetAt(0), 5 * 3600 + 45 * 60);

    // The place asked may be here: it keeps its own name, here is not listed again.
    zones = PlanZones({.asked = PlanZone{"Berlin (Germany)", "Europe/Berlin", Find("Asia/Tokyo")},
                       .here = Here("Europe/Berlin"),
                       .trayZoneId = {},
                       .trayName = {},
                       .trayDifference = 0,
                       .differenceName = {},
                       .further = {}},
                      Find);
    EXPECT_EQ(Names(zones), (std::vector<std::string>{"Berlin (Germany)|Europe/Berlin"}));
}

// A tray zone without known rules falls back to its whole-hour difference, and has no row
// when there is none; a local zone without a tz name is still here.
TEST(PlanZones, TrayZoneFallsBackToItsDifference) {
    const struct {
        const char* zoneId;
        const char* name;
        int difference;
        std::vector<std::string> rows;
    } kCases[] = {
        {"", "", 3, {"Here|", "Local time +3 h|"}},
        {"", "Office", -5, {"Here|", "Office|"}},
        {"Mars/Olympus", "Olympus", 2, {"Here|", "Olympus|"}},
        {"Mars/Olympus", "Olympus", 0, {"Here|"}},
        {"", "", 0, {"Here|"}},
        {"Asia/Tokyo", "", 3, {"Here|", "Asia/Tokyo|Asia/Tokyo"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.zoneId) + " " + c.name + " " + std::to_string(c.difference));
        const std::vector<PlanZone> zones = PlanZones({.asked = std::nullopt,
                                                       .here = Here(""),
                                                       .trayZoneId = c.zoneId,
                                                       .trayName = c.name,
                                                       .trayDifference = c.difference,
                                                       .differenceName = "Local time +3 h",
                                                       .further = {}},
                                                      Find);
        EXPECT_EQ(Names(zones), c.rows);
    }
}
