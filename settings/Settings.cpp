// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include <charconv>
#include <string>

ClockSettings ReadClockSettings(KeyedStore& store) {
    ClockSettings values;
    values.difference = store.ReadNumber(settings::kSection, settings::kDifference, 0);
    values.shape = store.ReadNumber(settings::kSection, settings::kShape, 0);
    values.zoneName = store.ReadText(settings::kSection, settings::kZoneName, "");
    values.zoneId = store.ReadText(settings::kSection, settings::kZoneId, "");
    // Absent, it reads as ZoneName itself: trusted.
    const std::string savedWith =
        store.ReadText(settings::kSection, settings::kZoneIdFor, values.zoneName);
    // A ZoneIdFor stored for another name marks ZoneId as stale: with ZoneName "Tokyo" and
    // ZoneIdFor "Paris", zoneId is cleared and the whole-hour Difference applies.
    if (savedWith != values.zoneName) values.zoneId.clear();
    const std::string more = store.ReadText(settings::kSection, settings::kMoreZones, "");
    // An empty MoreZones leaves moreZones unset, just as an absent one does.
    if (!more.empty()) {
        std::vector<FurtherZone> zones = ParseMoreZones(more);
        // A refused list leaves moreZones unset, so WriteClockSettings writes no MoreZones and the
        // stored text stays as it was.
        if (FurtherZonesWithinLimits(zones)) {
            values.moreZones = std::move(zones);
        } else {
            values.moreZonesRefused = true;
        }
    }
    return values;
}

KeyedStore::WriteResult WriteClockSettings(KeyedStore& store, const ClockSettings& values) {
    // All values go into one Write, so the store keeps them together or not at all.
    std::vector<KeyedStore::Value> batch{
        {settings::kSection, settings::kDifference, values.difference},
        {settings::kSection, settings::kZoneName, values.zoneName},
        {settings::kSection, settings::kShape, values.shape},
        {settings::kSection, settings::kZoneId, values.zoneId},
        {settings::kSection, settings::kZoneIdFor,
         values.zoneId.empty() ? std::string() : values.zoneName},
    };
    // When moreZones is unset nothing is written, so the stored value is kept; an empty vector
    // writes an empty MoreZones.
    if (values.moreZones) {
        batch.push_back(
            {settings::kSection, settings::kMoreZones, FormatMoreZones(*values.moreZones)});
    }
    return store.Write(batch);
}

int ReadInkSetting(KeyedStore& store) {
    const int ink = store.ReadNumber(settings::kSection, settings::kInk, 0);
    // Any other number, negative or large, reads as 0.
    return ink == 1 || ink == 2 ? ink : 0;
}

KeyedStore::WriteResult WriteInkSetting(KeyedStore& store, int ink) {
    return store.WriteNumber(settings::kSection, settings::kInk, ink);
}

bool ReadShowDaySetting(KeyedStore& store) {
    // Only exactly 1 means on; 2 or -1 read as off.
    return store.ReadNumber(settings::kSection, settings::kShowDay, 0) == 1;
}

KeyedStore::WriteResult WriteShowDaySetting(KeyedStore& store, bool showDay) {
    return store.WriteNumber(settings::kSection, settings::kShowDay, showDay ? 1 : 0);
}

WorkHours ReadWorkHoursSetting(KeyedStore& store) {
    // When ParseWorkHours gives nothing, a default-built WorkHours is used.
    return ParseWorkHours(store.ReadText(settings::kSection, settings::kWorkHours, {}))
        .value_or(WorkHours{});
}

KeyedStore::WriteResult WriteWorkHoursSetting(KeyedStore& store, WorkHours hours) {
    return store.WriteText(settings::kSection, settings::kWorkHours, FormatWorkHours(hours));
}

UserText FurtherZonesRefusedMessage() {
    return {"Settings",
            VELMORA_TEXT("Settings",
                         "The further zones of the settings file are not used: there are more "
                         "than %1 of them, or a name longer than %2 bytes. They stay in the file "
                         "as they are."),
            {std::to_string(kMaxFurtherZones), std::to_string(kMaxFurtherZoneText)}};
}

UserText SaveFailureMessage(const std::string& location, const std::string& reason) {
    return {"Settings",
            VELMORA_TEXT("Settings", "The settings could not be saved to %1:\n%2"),
            {location, reason}};
}

std::optional<int> ParseStoredNumber(std::string_view text) {
    // from_chars takes a minus but no plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Empty text, trailing text such as "5x", or a value beyond int (a result_out_of_range error)
    // all give nullopt.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
