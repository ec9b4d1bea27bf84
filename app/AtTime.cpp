// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AtTime.h"

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "clock/Tick.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "zones/LocalZone.h"
#include "zones/NamedTimeZone.h"
#include "zones/PlaceData.h"
#include "zones/PlanZones.h"
#include "zones/WallTime.h"
#include "zones/ZoneList.h"

namespace {

// Formats an offset in seconds as sign, hours and minutes; leftover seconds are dropped, so -19800
// gives '-', 330 minutes and "-05:30", and 0 gives "+00:00".
std::string OffsetText(std::int32_t seconds) {
    const char sign = seconds < 0 ? '-' : '+';
    const int minutes = std::abs(seconds) / 60;
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", sign, minutes / 60, minutes % 60);
    return text;
}

// Treats wallSeconds, an instant already shifted by a zone's offset, as if it were UTC, so the
// calendar fields read out are that zone's wall date and time.
std::string WallText(std::int64_t wallSeconds) {
    using namespace std::chrono;
    const sys_seconds wall{seconds(wallSeconds)};
    // floor rounds toward the past, so a negative wall time lands on the previous day: -60 becomes
    // 1969-12-31 23:59.
    const auto day = floor<days>(wall);
    const year_month_day date(day);
    const hh_mm_ss time(wall - day);
    char text[48];  // room for any year, so -O2 sees no truncation
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()),
                  static_cast<long>(time.minutes().count()));
    return text;
}

}  // namespace

// Scans every argument; only the first --at and the first --in count, and an --in without any --at
// is dropped with the rest.
std::optional<AtRequest> AtRequestOf(std::span<const char* const> args) {
    std::optional<AtRequest> request;
    std::optional<std::string> place;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Accepts "--at X" and "--at=X"; "--atX" matches neither, and "--at" as the last argument
        // yields an empty text.
        const auto valueOf = [&](std::string_view option) -> std::optional<std::string> {
            // ++i skips the consumed value, so a value such as "--in" is not read again as an
            // option.
            if (arg == option) return i + 1 < args.size() ? std::string(args[++i]) : std::string();
            if (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=')
                return std::string(arg.substr(option.size() + 1));
            return std::nullopt;
        };
        if (auto when = valueOf("--at")) {
            if (!request) request = AtRequest{std::move(*when), std::nullopt};
        } else if (auto in = valueOf("--in")) {
            if (!place) place = std::move(*in);
        }
    }
    if (request) request->place = std::move(place);
    return request;
}

int RunAt(const AtRequest& request, const std::string& settingsLocation, std::int64_t now,
          std::FILE* out, std::FILE* err, const char* programName) {
    // An unreadable WHEN ends with status 2 before any zone or settings work is done.
    const auto when = ParseWhenText(request.when);
    if (!when) {
        //: The forms stay as they are: the program reads only these.
        const QString message =
            QCoreApplication::translate(
                "AtCommand",
                "%1: cannot read the time \"%2\"; write now, HH:MM (24-hour), H[:MM]am or "
                "H[:MM]pm, or YYYY-MM-DD HH:MM.\n")
                .arg(QString::fromUtf8(programName), QString::fromStdString(request.when));
        std::fputs(message.toLocal8Bit().constData(), err);
        return 2;
    }

    std::optional<PlanZone> askedZone;
    if (request.place) {
        // The text is tried first as a tz name, then as a place search; with a tz name both the
        // shown name and the id stay as typed.
        std::unique_ptr<ZoneRules> rules = FindNamedTimeZone(*request.place);
        std::string name = *request.place, zoneId = *request.place;
        if (!rules) {
            const ZoneFileContents list = FindZoneFile();
            const PlaceIndex index = LoadPlaceIndex(ListEntryPlaces(list.lines));
            const std::vector<Place> found = index.Find(*request.place, 1);
            // Only the best single match is used, and a match without a zone id counts as no
            // match.
            if (!found.empty() && !found.front().zoneId.empty()) {
                rules = FindNamedTimeZone(found.front().zoneId);
                name = found.front().BoxName();
                zoneId = found.front().zoneId;
            }
        }
        if (!rules) {
            const QString message =
                QCoreApplication::translate("AtCommand",
                                            "%1: no place or time zone matches \"%2\".\n")
                    .arg(QString::fromUtf8(programName), QString::fromStdString(*request.place));
            std::fputs(message.toLocal8Bit().constData(), err);
            return 1;
        }
        askedZone = PlanZone{std::move(name), std::move(zoneId), std::move(rules)};
    }

    const std::string localId = LocalZoneId();
    const QString here = localId.empty() ? QCoreApplication::translate("PlannerDlg", "Here")
                                         : QCoreApplication::translate("PlannerDlg", "Here (%1)")
                                               .arg(QString::fromStdString(CityOfZoneId(localId)));
    SettingsFile store(QString::fromStdString(settingsLocation));
    const ClockSettings settings = ReadClockSettings(store);
    const std::vector<FurtherZone> further =
        settings.moreZones.value_or(std::vector<FurtherZone>{});
    // Positive differences get an explicit "+", negative ones keep the minus from QString::number,
    // and zero shows as "0".
    const QString hours = (settings.difference > 0 ? QStringLiteral("+") : QString()) +
                          QString::number(settings.difference);
    // The local zone may be the place asked; it is named "here" then only once.
    const std::vector<PlanZone> rows = PlanZones(
        {.asked = std::move(askedZone),
         .here = {here.toStdString(), localId, std::make_unique<LocalZoneRules>()},
         .trayZoneId = settings.zoneId,
         .trayName = settings.zoneName,
         .trayDifference = settings.difference,
         .differenceName =
             QCoreApplication::translate("PlannerDlg", "Local time %1 h").arg(hours).toStdString(),
         .further = further},
        FindNamedTimeZone);
    // The first row's rules are the zone in which WHEN's wall time is read.
    const ZoneRules& asked = *rows.front().rules;

    std::int64_t instant = now;
    if (!when->now) {
        std::int64_t day = 0;
        if (when->date) {
            day = DaysSinceEpoch(when->date->year, when->date->month, when->date->day);
        } else {
            // Today is the asked zone's today.
            const std::int64_t wallNow = now + asked.OffsetAt(now).value_or(0);
            // Floor division for instants before the epoch: wallNow -1 gives -1/86400 = 0, and the
            // negative remainder lowers it to day -1.
            day = wallNow / 86400 - (wallNow % 86400 < 0 ? 1 : 0);
        }
        // Wall seconds in the asked zone: day 20000 at 14:30 gives 20000*86400 + 52200.
        const std::int64_t wall = day * 86400 + when->hour * 3600 + when->minute * 60;
        // A wall time the rules cannot map to an instant also ends with status 2, the same status
        // as an unreadable WHEN.
        const auto found = InstantOfWallTime(asked, wall);
        if (!found) {
            const QString message =
                QCoreApplication::translate(
                    "AtCommand", "%1: that time is beyond what the zone's rules cover.\n")
                    .arg(QString::fromUtf8(programName));
            std::fputs(message.toLocal8Bit().constData(), err);
            return 2;
        }
        instant = *found;
    }

    for (const PlanZone& row : rows) {
        // A zone with no known offset at that instant is skipped without a message, so fewer lines
        // than rows may be printed.
        const auto offset = row.rules->OffsetAt(instant);
        if (!offset) continue;
        // Each line holds four tab-separated fields (name, tz id, wall time, offset), and the wall
        // time is the instant plus that row's own offset.
        const std::string line = row.name + '\t' + row.zoneId + '\t' + WallText(instant + *offset) +
                                 '\t' + OffsetText(*offset) + '\n';
        std::fputs(line.c_str(), out);
    }
    return 0;
}
