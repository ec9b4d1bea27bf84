#pragma once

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

// The entries of a stored value in order. Empty entries (stray or doubled separators) are
// dropped; an entry without ";" is a zone id without a name. Nothing else is refused, so a
// zone this machine does not know is kept and written back.
std::vector<FurtherZone> ParseMoreZones(std::string_view text);

// The stored value of zones, which ParseMoreZones reads back the same (entries with neither
// name nor zone id left out).
std::string FormatMoreZones(const std::vector<FurtherZone>& zones);
