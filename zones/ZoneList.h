// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The zone list of the settings window without any window system: turning the lines of
// zones.dat into combo-box entries, choosing the saved zone's entry, and the difference that
// choosing an entry gives.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "res/UserText.h"
#include "zones/ZoneFile.h"
#include "zones/ZoneLine.h"

struct ZoneEntry {
    std::string name;
    std::int32_t itemData = 0;
    std::string zoneId;  // the tz name the entry follows when chosen, if this machine knows it
    friend bool operator==(const ZoneEntry&, const ZoneEntry&) = default;
};

// Item data of the entry added for a saved zone name that no line carries. Line entries never
// have the top bit set (their item data lies in 0..INT32_MAX), so a set top bit marks this
// entry: the low bits hold the saved difference + 12 (0..24). A saved difference outside
// -12..12 is marked as unusable (low bits 0xFFFF).
inline constexpr std::uint32_t kSavedZoneTag = 0x80000000u;
std::int32_t SavedZoneItemData(std::int32_t savedDifference);

struct ZoneList {
    // Entries in the order to add them: one for each line that gives one, in file order, and
    // at the end the saved-name entry when no line matched.
    std::vector<ZoneEntry> entries;
    // Index into entries of the entry to select; none after a read error.
    std::optional<std::size_t> selected;
};

// The content of the zone box: the saved zone's entry is the last line whose name equals
// savedName byte for byte; without one, an entry of its own is added for savedName (also when
// it is empty) with SavedZoneItemData(savedDifference) and savedZoneId. A file that could not be
// read, or only in part, gives the lines read so far and the saved zone's entry all the same,
// so the next save keeps the saved zone.
ZoneList BuildZoneList(const ZoneFileContents& file, std::string_view savedName,
                       std::int32_t savedDifference, std::string_view savedZoneId = {});

struct ZoneChoice {
    enum class Kind {
        Unchanged,  // nothing selected: the difference stays
        Set,        // put difference into the difference field
        Refused,    // the difference stays; show message
    };
    Kind kind = Kind::Unchanged;
    std::int32_t difference = 0;
    UserText message;
};

// What choosing an entry does. itemData is empty when nothing is selected. Line entries give
// DifferenceFromItemData; the saved-name entry gives the saved difference itself. A difference
// outside -12..12 is refused with one sentence naming the zone.
ZoneChoice ChooseZone(std::optional<std::int32_t> itemData, std::int32_t biasMinutes,
                      std::string_view zoneName);
