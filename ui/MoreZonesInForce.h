// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock/ZoneRules.h"
#include "settings/MoreZones.h"

class LocaleFormatter;

// The further zones the clock shows after its main zone, each with its rules, read once.
class MoreZonesInForce {
public:
    using FindZone = std::function<std::unique_ptr<ZoneRules>(const std::string&)>;
    struct Entry {
        FurtherZone zone;
        std::unique_ptr<ZoneRules> rules;  // null when this machine does not know the zone
    };

    explicit MoreZonesInForce(FindZone findZone) : findZone_(std::move(findZone)) {}

    // Rules already read are kept, so a zone's file is read once, not at every change.
    void Set(std::vector<FurtherZone> zones);
    std::vector<FurtherZone> Zones() const;
    const std::vector<Entry>& Entries() const { return entries_; }
    // Puts main in the place of entry index and gives that entry back.
    Entry SwapIn(std::size_t index, Entry main);
    // Written with the settings: read from them, or changed since.
    bool Stored() const { return stored_; }

    // Their lines at now, translated, in order: the first kShownFurtherZones, then one line
    // for the rest.
    QStringList Lines(std::int64_t now, const LocaleFormatter& formats) const;

private:
    FindZone findZone_;
    std::vector<Entry> entries_;
    bool stored_ = false;
};
