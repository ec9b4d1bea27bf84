// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/MoreZones.h"

#include <algorithm>

namespace {

constexpr char kEscape = '\\';
constexpr char kFieldSeparator = ';';
constexpr char kEntrySeparator = '|';

// Puts a backslash before each of the three special characters so that ParseMoreZones takes them
// as text: "a;b" is written "a\;b".
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == kEscape || c == kFieldSeparator || c == kEntrySeparator) out += kEscape;
        out += c;
    }
}

}  // namespace

// A backslash takes the next character as text. The first unescaped ';' of an entry ends the name,
// and any later ';' belongs to the zone id. '|' ends the entry.
std::vector<FurtherZone> ParseMoreZones(std::string_view text) {
    std::vector<FurtherZone> zones;
    FurtherZone entry;
    std::string field;
    bool inName = true;
    const auto endEntry = [&] {
        // Before any ";" the whole entry is the zone id.
        entry.zoneId = std::move(field);
        // Entries with neither a name nor an id are dropped, so "||" gives none.
        if (!entry.name.empty() || !entry.zoneId.empty()) zones.push_back(std::move(entry));
        entry = {};
        field.clear();
        inName = true;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash as the last character has nothing to escape and stays as text.
        if (c == kEscape && i + 1 < text.size()) {
            field += text[++i];
        } else if (c == kFieldSeparator && inName) {
            entry.name = std::move(field);
            field.clear();
            inName = false;
        } else if (c == kEntrySeparator) {
            endEntry();
        } else {
            field += c;
        }
    }
    // The last entry has no '|' after it.
    endEntry();
    return zones;
}

std::string FormatMoreZones(const std::vector<FurtherZone>& zones) {
    std::string text;
    for (const FurtherZone& zone : zones) {
        if (zone.name.empty() && zone.zoneId.empty()) continue;
        if (!text.empty()) text += kEntrySeparator;
        AppendEscaped(text, zone.name);
        // The ';' is written even after an empty name, so ";Asia/Kolkata" reads back as an id with
        // an empty name.
        text += kFieldSeparator;
        AppendEscaped(text, zone.zoneId);
    }
    return text;
}

bool FurtherZonesWithinLimits(const std::vector<FurtherZone>& zones) {
    if (zones.size() > kMaxFurtherZones) return false;
    return std::none_of(zones.begin(), zones.end(), [](const FurtherZone& zone) {
        return zone.name.size() > kMaxFurtherZoneText || zone.zoneId.size() > kMaxFurtherZoneText;
    });
}
