// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the places of the zone search come from: the cities and states of libgeonames
// (GeoNames data) with their names in every language of its catalogues, the countries of
// tzdata's zone1970.tab, zone.tab and iso3166.tab with their names in every language of
// iso-codes, the zone abbreviations of the zones' rules, the zone names of tzdata.zi, and
// the lines of zones.dat. Rows are in the user's language where the data has it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "res/UserText.h"
#include "zones/PlaceIndex.h"

// The search form of a text (see SearchFold): Unicode compatibility decomposition with the
// marks dropped, case folded, and a few letters that do not decompose spelt out ("ß" "ss",
// "ø" "o", "ł" "l", "æ" "ae").
std::string FoldForSearch(std::string_view text);

// The places of zones.dat's lines, in file order; lines that give no entry give none.
std::vector<Place> ListEntryPlaces(const std::vector<std::string>& lines);

// All places: listEntries first, then the countries, the cities, the states, the zone
// abbreviations and the zone names. tzDir is
// the tz database's folder; empty: $TZDIR, else /usr/share/zoneinfo. A table that cannot be
// read leaves its places out.
PlaceIndex LoadPlaceIndex(std::vector<Place> listEntries, std::string tzDir = {});

// What the place search lacks on this machine, one text each, for the user: the cities when
// libgeonames cannot be loaded, the countries and every zone's time when tzDir (as for
// LoadPlaceIndex) cannot be read. Empty when nothing is missing.
std::vector<UserText> MissingPlaceData(std::string tzDir = {});

class LocaleFormatter;
class ZoneRules;

// How far a zone's clocks are ahead of local time, short: "+9 h", "−3 h 30 min", "±0 h".
std::string AheadShortText(std::int32_t aheadSeconds);

// A suggestion's row marked as found by a name a typo away: "Copenhagen, … (near match)".
std::string NearMatchText(const std::string& row);

// A zone's time at now in the user's format with its difference from local time:
// "21:45 (+9 h)". Empty when the zone's rules cannot say.
std::string PlaceTimeText(const ZoneRules& zone, std::int64_t now, const LocaleFormatter& formats);
