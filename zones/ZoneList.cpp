#include "zones/ZoneList.h"

#include "zones/Difference.h"

namespace {

constexpr std::uint32_t kUnusableSavedDifference = 0xFFFF;

std::string ChoiceRefusal(std::string_view zoneName, std::int64_t difference) {
    const std::string zone = zoneName.empty() ? std::string("This zone") : std::string(zoneName);
    const std::int64_t hours = difference < 0 ? -difference : difference;
    return zone + " is " + std::to_string(hours) + " hours " +
           (difference < 0 ? "behind" : "ahead of") +
           " local standard time, but the second zone can be at most 12 hours ahead or behind.";
}

}  // namespace

std::int32_t SavedZoneItemData(std::int32_t savedDifference) {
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
    for (const auto& line : file.lines) {
        auto zone = ParseZoneLine(line);
        if (zone.status != ZoneLineStatus::Entry) continue;
        if (zone.name == savedName) match = list.entries.size();
        list.entries.push_back({std::move(zone.name), zone.itemData, std::move(zone.zoneId)});
    }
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

    const auto data = static_cast<std::uint32_t>(*itemData);
    std::int64_t difference = 0;
    if ((data & kSavedZoneTag) != 0) {
        const std::uint32_t payload = data & ~kSavedZoneTag;
        // Anything else with the top bit set is no item data of ours, such as the error
        // value a combo box reports for no selection.
        if (payload > 24 && payload != kUnusableSavedDifference) return choice;
        if (payload == kUnusableSavedDifference) {
            choice.kind = ZoneChoice::Kind::Refused;
            choice.message = "The difference saved with " +
                             (zoneName.empty() ? std::string("this zone") : std::string(zoneName)) +
                             " lies outside -12 to 12 hours, so it cannot be used.";
            return choice;
        }
        difference = static_cast<std::int64_t>(payload) + Difference::kMin;
    } else {
        difference = DifferenceFromItemData(data, biasMinutes);
    }

    if (difference < Difference::kMin || difference > Difference::kMax) {
        choice.kind = ZoneChoice::Kind::Refused;
        choice.message = ChoiceRefusal(zoneName, difference);
        return choice;
    }
    choice.kind = ZoneChoice::Kind::Set;
    choice.difference = static_cast<std::int32_t>(difference);
    return choice;
}
