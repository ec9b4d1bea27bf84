// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// tzdata's tables: zone1970.tab, zone.tab, iso3166.tab and the names of tzdata.zi.

#include <string>
#include <unordered_map>
#include <vector>

#include "zones/PlaceIndex.h"

// tzdata's tables are read whole; tzdata.zi, the largest, is about 110 kB. A pipe, a device
// or a huge file under their names reads as a missing table.
constexpr std::size_t kMaxTzTable = 8 << 20;

// The lines of a tab-separated table, comments left out.
std::vector<std::vector<std::string>> ReadTable(const std::string& path);

struct TzNames {
    std::vector<std::string> names;                       // zones, then links
    std::unordered_map<std::string, std::string> target;  // link -> zone
};

// tzdata.zi's "Z name …" and "L target link" lines.
TzNames ReadTzNames(const std::string& path);

// A place for each zone name worth finding by itself, without population.
std::vector<Place> ZoneNamePlaces(const TzNames& tz);

// $TZDIR, else /usr/share/zoneinfo.
std::string TzDir();
