// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MoreZonesInForce.h"

#include <algorithm>

#include "clock/FurtherZoneLine.h"
#include "res/Translations.h"

// Each new zone takes the rules already read for the same tz name from the old list, and only a
// zone without them is looked up through findZone_, so a list that is only reordered reads no zone
// again.
void MoreZonesInForce::Set(std::vector<FurtherZone> zones) {
    std::vector<Entry> next;
    for (FurtherZone& zone : zones) {
        std::unique_ptr<ZoneRules> rules;
        for (Entry& old : entries_) {
            // Rules are moved out of the old entry they match, so a zone listed twice takes the
            // old rules once and its second copy reads its own.
            if (old.rules && old.zone.zoneId == zone.zoneId) {
                rules = std::move(old.rules);
                break;
            }
        }
        // A zone with no tz name is never looked up and keeps null rules, like a zone this machine
        // does not know.
        if (!rules && !zone.zoneId.empty()) rules = findZone_(zone.zoneId);
        next.push_back({std::move(zone), std::move(rules)});
    }
    // Old entries whose zones left the list are dropped here, with their rules.
    entries_ = std::move(next);
    stored_ = true;
}

std::vector<FurtherZone> MoreZonesInForce::Zones() const {
    std::vector<FurtherZone> zones;
    for (const Entry& entry : entries_) zones.push_back(entry.zone);
    return zones;
}

MoreZonesInForce::Entry MoreZonesInForce::SwapIn(std::size_t index, Entry main) {
    stored_ = true;
    // at() throws std::out_of_range for an index past the end, leaving main unused.
    return std::exchange(entries_.at(index), std::move(main));
}

QStringList MoreZonesInForce::Lines(std::int64_t now, const LocaleFormatter& formats) const {
    QStringList lines;
    // Were the limit 3 with 5 entries, three zone lines are written, then one line for the other
    // 2; with 3 or fewer entries there is no last line.
    const std::size_t shown = std::min(entries_.size(), kShownFurtherZones);
    for (std::size_t i = 0; i < shown; ++i) {
        const Entry& entry = entries_[i];
        lines << Translated(
            FurtherZoneLine(entry.zone.name, entry.zone.zoneId, entry.rules.get(), now, formats));
    }
    if (shown < entries_.size()) lines << Translated(MoreFurtherZonesLine(entries_.size() - shown));
    return lines;
}
