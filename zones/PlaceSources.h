// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the places of the zone search come from, read when the index file is made: the
// cities and states of libgeonames (GeoNames data) with their names in every language of its
// catalogues, the countries of tzdata's zone1970.tab, zone.tab and iso3166.tab with their
// names in every language of iso-codes, the zone abbreviations of the zones' rules and the
// zone names of tzdata.zi.

#include <string>

#include "zones/PlaceIndexFile.h"

// The countries, the cities, the states, the zone abbreviations and the zone names, in that
// order, with English rows (read in the C locale) and the ids that translate them. tzDir is
// the tz database's folder; empty: $TZDIR, else /usr/share/zoneinfo. A table that cannot be
// read leaves its places out.
PlaceTable ReadPlaceSources(std::string tzDir = {});
