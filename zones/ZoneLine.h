// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One line of zones.dat: its name, offset and tz name, and the difference an entry made from it
// gives.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number at the start of a zone line's value, read the way scanf's "%f" reads it: optional
// white space, an optional sign, digits with an optional "." and fraction, an optional exponent;
// the longest such beginning counts. The decimal point is always ".", whatever the C locale says.
// Infinity, NaN and hexadecimal forms are not numbers here. Empty when the text does not begin
// with a number. A magnitude beyond float's range gives an infinity of that sign, one below it
// gives zero.
std::optional<float> ReadZoneOffset(std::string_view text);

enum class ZoneLineStatus {
    Entry,             // the line gives an entry with itemData
    NoNumber,          // the value does not begin with a number (blank line, "Name;", text)
    OffsetOutOfRange,  // below -12 hours, or so large that the item data leaves 32 bits
};

struct ZoneLine {
    std::string name;       // everything before the first ";", untrimmed; empty without ";"
    std::string valueText;  // everything after it, or the whole line without ";"
    ZoneLineStatus status = ZoneLineStatus::NoNumber;
    std::int32_t itemData = 0;  // offset x 100 + 1200, cut toward zero; only for Entry
    // The third field, between the value's first ";" and the next one, blanks trimmed: the
    // tz name of the zone ("Asia/Tokyo"). Whether this machine knows it is decided when the
    // entry is chosen; empty when the line has no third field.
    std::string zoneId;
};

// Splits one line of zones.dat (without its line end) into name, value and zone id, and
// computes the item data from the offset. Lines that are not Entry give no entry in the list.
ZoneLine ParseZoneLine(std::string_view line);

// The difference in hours for an entry made from a line, seen from a local zone whose standard
// bias is biasMinutes (UTC = local standard time + bias): the zone's offset less the local
// one, in minutes, rounded down to whole hours. Fractional offsets thus count as the next lower
// whole hour (-3.5 h gives -4), and a half-hour local zone is never cut a second time. Not for
// the saved-name entry: see ChooseZone.
std::int32_t DifferenceFromItemData(std::uint32_t itemData, std::int32_t biasMinutes);
