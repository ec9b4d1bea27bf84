// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimeZone>
#include <memory>
#include <string_view>

#include "clock/ZoneRules.h"
#include "zones/TzifData.h"

// A zone of the system's tz database, by its name ("Asia/Kolkata"), read from its zone file
// where the C library finds it: in $TZDIR when that is set, else in /usr/share/zoneinfo
// (or Qt's other folder, /usr/lib/zoneinfo). The offsets after the file's last transition
// come from its POSIX rule, converted with QTimeZone. Only offsets are asked for: Qt's
// display names would load megabytes of ICU data.
class NamedTimeZone final : public ZoneRules {
public:
    // Nothing unless the tz database holds a zone file of that name whose offsets are a
    // zone's (within TzifData::kMaxOffset) and whose rule QTimeZone understands. A name
    // must be a zone file: QTimeZone alone takes any word it cannot find for a POSIX rule
    // and calls it valid ("Asia", "x" become UTC). Pipes and devices are never read.
    static std::unique_ptr<NamedTimeZone> Find(std::string_view id);

    std::optional<std::int32_t> OffsetAt(std::int64_t instant) const override;
    // The POSIX rule after the last transition ("EST5EDT,M3.2.0,M11.1.0"); empty when none.
    const std::string& Footer() const { return data_.footer; }

private:
    NamedTimeZone(TzifData data, QTimeZone rule) : data_(std::move(data)), rule_(std::move(rule)) {}
    TzifData data_;
    QTimeZone rule_;  // the footer's rule; invalid when the file has none
};

// Find as the settings window takes it.
std::unique_ptr<ZoneRules> FindNamedTimeZone(const std::string& id);
