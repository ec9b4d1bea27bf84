// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The zone search's places at run time: the lines of zones.dat, then the index file made
// when the program was built (see PlaceIndexFile.h and PlaceSources.h), mapped read-only.
// Rows are in the user's language where the catalogues have it.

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

// Where the index file is: beside the program (its build folder), in ../share/velmora from
// it (where it is installed), else in the data folders ($XDG_DATA_DIRS/velmora).
std::string PlaceIndexPath();

// All places: listEntries first, then those of the index file at indexPath (empty:
// PlaceIndexPath()). Without a readable index, the list and the zone names of tzdata.
PlaceIndex LoadPlaceIndex(std::vector<Place> listEntries, std::string indexPath = {});

// What the place search lacks on this machine, one text each, for the user: the index file
// (as for LoadPlaceIndex) when it cannot be read, every zone's time when the tz database
// ($TZDIR, else /usr/share/zoneinfo) cannot be read. Empty when nothing is missing.
std::vector<UserText> MissingPlaceData(std::string indexPath = {});

class LocaleFormatter;
class ZoneRules;

// How far a zone's clocks are ahead of local time, short: "+9 h", "−3 h 30 min", "±0 h".
std::string AheadShortText(std::int32_t aheadSeconds);

// A suggestion's row marked as found by a name a typo away: "Copenhagen, … (near match)".
std::string NearMatchText(const std::string& row);

// A zone's time at now in the user's format with its difference from local time:
// "21:45 (+9 h)". Empty when the zone's rules cannot say.
std::string PlaceTimeText(const ZoneRules& zone, std::int64_t now, const LocaleFormatter& formats);
