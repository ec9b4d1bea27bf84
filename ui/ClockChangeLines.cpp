// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ClockChangeLines.h"

#include <cstdlib>

#include "zones/Plan.h"

namespace {

// "1 h", "30 min", "10 h 30 min", with the language's plural forms.
QString Amount(std::int32_t seconds) {
    const int minutes = std::abs(seconds) / 60;
    const int hours = minutes / 60, rest = minutes % 60;
    //: Hours of a clock change or a time difference, abbreviated: "1 h", "8 h".
    const QString h = ClockChangeLines::tr("%Ln h", "hours", hours);
    //: Minutes of a clock change or a time difference, abbreviated: "30 min".
    const QString min = ClockChangeLines::tr("%Ln min", "minutes", rest);
    if (rest == 0) return h;
    if (hours == 0) return min;
    //: Hours and minutes together: "10 h 30 min".
    return ClockChangeLines::tr("%1 %2", "hours and minutes").arg(h, min);
}

}  // namespace

QStringList ClockChangeLines::Lines(const Zone& here, const std::optional<Zone>& tray,
                                    std::span<const Zone> further, std::int64_t now,
                                    const LocaleFormatter& formats) {
    QStringList lines;
    std::optional<OffsetChange> hereChange;
    if (here.rules != nullptr) {
        hereChange = here_.At(*here.rules, now);
        if (hereChange) {
            const bool against = tray && tray->rules != nullptr;
            lines << Line(here.name, *hereChange, against ? tray->name : QString(),
                          against ? tray->rules->OffsetAt(hereChange->at) : std::nullopt, formats);
        }
    }
    // What is kept follows the zones shown: a zone gone is forgotten.
    std::map<std::string, ComingChange> kept;
    const auto add = [&](const Zone& zone) {
        if (zone.rules == nullptr || zone.zoneId.empty() || kept.contains(zone.zoneId)) return;
        auto found = zones_.extract(zone.zoneId);
        ComingChange& coming =
            found ? kept.insert(std::move(found)).position->second : kept[zone.zoneId];
        const auto change = coming.At(*zone.rules, now);
        if (!change) return;
        if (hereChange && change->at == hereChange->at && change->before == hereChange->before &&
            change->after == hereChange->after)
            return;
        lines << Line(zone.name, *change, QString(),
                      here.rules != nullptr ? here.rules->OffsetAt(change->at) : std::nullopt,
                      formats);
    };
    if (tray) add(*tray);
    for (const Zone& zone : further) add(zone);
    zones_ = std::move(kept);
    return lines;
}

void ClockChangeLines::Forget() {
    here_.Forget();
    zones_.clear();
}

QString ClockChangeLines::Line(const QString& name, const OffsetChange& change,
                               const QString& other, std::optional<std::int32_t> otherOffset,
                               const LocaleFormatter& formats) const {
    // The day as the zone's clocks show it when they change.
    const WallClock wall = WallClockOf(change.at, change.before);
    SystemTime day;
    day.year = wall.year;
    day.month = wall.month;
    day.dayOfWeek = wall.weekday;
    day.day = wall.day;
    const QString date = QString::fromStdString(formats.FormatLongDate(day));
    const QString by = Amount(change.after - change.before);
    //: A coming change of a zone's clocks in the tooltip: %1 the zone, %2 how much
    //: ("1 h"), %3 the date in the user's long date format.
    QString line = change.after > change.before
                       ? tr("%1: clocks go forward %2 on %3").arg(name, by, date)
                       : tr("%1: clocks go back %2 on %3").arg(name, by, date);
    if (!otherOffset) return line;

    const std::int32_t ahead = change.after - *otherOffset;
    QString then;
    if (other.isEmpty()) {
        //: After a clock change: how the zone then stands against the user's own time.
        then = ahead == 0  ? tr("then the same time as here")
               : ahead > 0 ? tr("then %1 ahead of here").arg(Amount(ahead))
                           : tr("then %1 behind here").arg(Amount(ahead));
    } else {
        //: After a clock change of the user's own time: how it then stands against the zone
        //: the tray shows, named by the last marker.
        then = ahead == 0  ? tr("then the same time as %1").arg(other)
               : ahead > 0 ? tr("then %1 ahead of %2").arg(Amount(ahead), other)
                           : tr("then %1 behind %2").arg(Amount(ahead), other);
    }
    //: A clock change, then how the zone stands after it.
    return tr("%1; %2", "change; then").arg(line, then);
}
