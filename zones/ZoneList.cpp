// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/ZoneList.h"

#include "clock/Difference.h"

namespace {

// Marks a saved difference that Difference::FromHours rejects. The value is above 24, so
// ChooseZone must test for it before it treats anything above 24 as foreign data.
constexpr std::uint32_t kUnusableSavedDifference = 0xFFFF;

constexpr const char* kContext = "ZoneList";

// hours is the absolute value: a difference of -14 gives "14 hours behind" and 14 gives "14 hours
// ahead". The zone name fills %1 only when there is one. Without a name, the sentence says "This
// zone" instead.
UserText ChoiceRefusal(std::string_view zoneName, std::int64_t difference) {
    const int hours = static_cast<int>(difference < 0 ? -difference : difference);
    if (zoneName.empty()) {
        return {kContext,
                difference < 0 ? VELMORA_TEXT_N("ZoneList",
                                                "This zone is %n hours behind local standard "
                                                "time, but the second zone can be at most 12 "
                                                "hours ahead or behind.")
                               : VELMORA_TEXT_N("ZoneList",
                                                "This zone is %n hours ahead of local standard "
                                                "time, but the second zone can be at most 12 "
                                                "hours ahead or behind."),
                {},
                hours};
    }
    return {kContext,
            difference < 0 ? VELMORA_TEXT_N("ZoneList",
                                            "%1 is %n hours behind local standard time, but the "
                                            "second zone can be at most 12 hours ahead or behind.")
                           : VELMORA_TEXT_N("ZoneList",
                                            "%1 is %n hours ahead of local standard time, but the "
                                            "second zone can be at most 12 hours ahead or behind."),
            {std::string(zoneName)},
            hours};
}

}  // namespace

std::int32_t SavedZoneItemData(std::int32_t savedDifference) {
    // The payload is savedDifference less Difference::kMin, and ChooseZone adds kMin back. For
    // example, with kMin at -12 a saved 5 is stored as 17. OR-ing in the tag makes the result
    // negative as an int32.
    const std::uint32_t payload =
        Difference::FromHours(savedDifference)
            ? static_cast<std::uint32_t>(savedDifference - Difference::kMin)
            : kUnusableSavedDifference;
    return static_cast<std::int32_t>(kSavedZoneTag | payload);
}

ZoneList BuildZoneList(const ZoneFileContents& file, std::string_view savedName,
                       std::int32_t savedDifference, std::string_view savedZoneId) {
    ZoneList list;
    std::optional<std::size_t> match;
    // Lines that give no entry are skipped, so they take no index. match is the size before
    // push_back, which is the new entry's index. A later line with the same name overwrites it, so
    // the last match wins.
    for (const auto& line : file.lines) {
        auto zone = ParseZoneLine(line);
        if (zone.status != ZoneLineStatus::Entry) continue;
        if (zone.name == savedName) match = list.entries.size();
        list.entries.push_back({std::move(zone.name), zone.itemData, std::move(zone.zoneId)});
    }
    // This runs for an unreadable or partial file as well. The saved zone then still has an entry
    // to select.
    if (!match) {
        match = list.entries.size();
        list.entries.push_back(
            {std::string(savedName), SavedZoneItemData(savedDifference), std::string(savedZoneId)});
    }
    list.selected = match;
    return list;
}

ZoneChoice ChooseZone(std::optional<std::int32_t> itemData, std::int32_t biasMinutes,
                      std::string_view zoneName) {
    ZoneChoice choice;
    if (!itemData) return choice;

    // The value is read as unsigned so the tag bit can be tested and masked off.
    const auto data = static_cast<std::uint32_t>(*itemData);
    std::int64_t difference = 0;
    if ((data & kSavedZoneTag) != 0) {
        const std::uint32_t payload = data & ~kSavedZoneTag;
        // Anything else with the top bit set is no item data of ours, such as the error
        // value a combo box reports for no selection.
        if (payload > 24 && payload != kUnusableSavedDifference) return choice;
        // This is checked before the range test below, so a saved difference outside the range
        // gets its own message instead of a count of hours.
        if (payload == kUnusableSavedDifference) {
            choice.kind = ZoneChoice::Kind::Refused;
            choice.message =
                zoneName.empty()
                    ? UserText{kContext, VELMORA_TEXT("ZoneList",
                                                      "The difference saved with this zone lies "
                                                      "outside -12 to 12 hours, so it cannot be "
                                                      "used.")}
                    : UserText{kContext,
                               VELMORA_TEXT("ZoneList",
                                            "The difference saved with %1 lies outside -12 to 12 "
                                            "hours, so it cannot be used."),
                               {std::string(zoneName)}};
            return choice;
        }
        difference = static_cast<std::int64_t>(payload) + Difference::kMin;
    } else {
        // Line entries depend on the local bias. For example, item data 2600 (14 h) with bias 0
        // gives (2600-1200)*60 = 84000 hundredths of a minute. Divided by 6000, that is 14, which
        // the check below refuses.
        difference = DifferenceFromItemData(data, biasMinutes);
    }

    // Both kinds of entry pass through this check. A payload of 0..24 always lands within
    // kMin..kMin+24.
    if (difference < Difference::kMin || difference > Difference::kMax) {
        choice.kind = ZoneChoice::Kind::Refused;
        choice.message = ChoiceRefusal(zoneName, difference);
        return choice;
    }
    choice.kind = ZoneChoice::Kind::Set;
    choice.difference = static_cast<std::int32_t>(difference);
    return choice;
}
