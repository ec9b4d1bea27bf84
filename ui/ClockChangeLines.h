// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "clock/LocaleFormatter.h"
#include "clock/ZoneRules.h"
#include "zones/ComingChange.h"

// The lines the tooltip and the icons' menu add for the coming clock changes of the zones the
// clock shows, one a zone whose offset changes within a week:
//   "Here: clocks go forward 1 h on Sunday, 28 March 2027; then 8 h behind Tokyo (Japan)"
//   "London (United Kingdom): clocks go back 1 h on Sunday, 31 October 2027; then 1 h behind here"
// Here is set against the tray's zone, every other zone against here, as they stand just
// after the change. Each zone's change is searched once and kept until it passes.
class ClockChangeLines {
    Q_DECLARE_TR_FUNCTIONS(ClockChangeLines)
public:
    struct Zone {
        std::string zoneId;  // keys what is kept; empty for here
        QString name;        // as the tooltip shows it
        const ZoneRules* rules = nullptr;
    };

    // here, then tray (a zone of its own, not a difference from here), then the further
    // zones; a zone whose change is here's own (the same instant and offsets) adds nothing.
    QStringList Lines(const Zone& here, const std::optional<Zone>& tray,
                      std::span<const Zone> further, std::int64_t now,
                      const LocaleFormatter& formats);
    // The local zone or the zones' rules changed.
    void Forget();

private:
    QString Line(const QString& name, const OffsetChange& change, const QString& other,
                 std::optional<std::int32_t> otherOffset, const LocaleFormatter& formats) const;

    ComingChange here_;
    std::map<std::string, ComingChange> zones_;
};
