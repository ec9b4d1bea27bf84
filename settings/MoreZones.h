// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The further zones the tooltip and the icons' menu list after the main one, kept under the
// key MoreZones as "Name;tz" entries joined by "|", in the user's order:
//   London (United Kingdom);Europe/London|Kolkata (India);Asia/Kolkata
// A name may hold any text: "\", ";" and "|" in it are written with a "\" before them.
struct FurtherZone {
    std::string name;    // UTF-8, as the tooltip shows it
    std::string zoneId;  // a tz name; whether this machine knows it is not checked here
    friend bool operator==(const FurtherZone&, const FurtherZone&) = default;
};

// Beyond these a stored list is no list a person made: it is not used, and stays stored as
// it is. (Ten thousand zones still work; a name of megabytes would only ever be cut short.)
inline constexpr std::size_t kMaxFurtherZones = 10'000;
inline constexpr std::size_t kMaxFurtherZoneText = 64 * 1024;  // bytes of a name or a zone id
bool FurtherZonesWithinLimits(const std::vector<FurtherZone>& zones);

// The entries of a stored value in order. Empty entries (stray or doubled separators) are
// dropped; an entry without ";" is a zone id without a name. Nothing else is refused, so a
// zone this machine does not know is kept and written back.
std::vector<FurtherZone> ParseMoreZones(std::string_view text);

// The stored value of zones, which ParseMoreZones reads back the same (entries with neither
// name nor zone id left out).
std::string FormatMoreZones(const std::vector<FurtherZone>& zones);
