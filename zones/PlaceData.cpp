// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/PlaceData.h"

#include <libintl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QString>
#include <ctime>
#include <filesystem>
#include <memory>
#include <utility>

#include "clock/Tick.h"
#include "zones/MappedFile.h"
#include "zones/NamedTimeZone.h"
#include "zones/PlaceIndexFile.h"
#include "zones/RegularFile.h"
#include "zones/SecondZone.h"
#include "zones/TzTables.h"
#include "zones/ZoneList.h"

namespace {

// Joined onto each candidate folder in PlaceIndexPath.
constexpr const char* kIndexName = "places.idx";

// The user's language's text for msgid, or nothing when it has none.
std::optional<std::string> Translated(const char* domain, const std::string& msgid) {
    if (msgid.empty()) return std::nullopt;
    const char* text = dgettext(domain, msgid.c_str());
    // dgettext hands back msgid itself when there is no translation, so equal text counts as none.
    // An empty msgid is never looked up.
    if (!text || msgid == text) return std::nullopt;
    return std::string(text);
}

std::optional<std::int32_t> OffsetNow(const std::string& zoneId) {
    // Each call finds and parses the zone file again. An unknown zone gives nothing.
    const auto rules = NamedTimeZone::Find(zoneId);
    return rules ? rules->OffsetAt(std::time(nullptr)) : std::nullopt;
}

std::shared_ptr<const PlaceIndexFile> OpenIndex(const std::string& path, std::string* error) {
    // An unreadable, missing or empty file gives empty bytes. The shared mapping is passed to Open
    // together with the view of its bytes.
    auto mapped = std::make_shared<const MappedFile>(path);
    if (mapped->Bytes().empty()) {
        if (error) *error = "cannot be read";
        return nullptr;
    }
    const std::string_view bytes = mapped->Bytes();
    return PlaceIndexFile::Open(std::move(mapped), bytes, error);
}

}  // namespace

std::string PlaceIndexPath() {
    // Beside the program in its build folder, then where it is installed with it, then in
    // the data folders.
    std::error_code error;
    // /proc/self/exe names the running program. If it cannot be read, only the data folders are
    // searched.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (const auto& candidate : {program.parent_path() / kIndexName,
                                      program.parent_path() / "../share/velmora" / kIndexName}) {
            // The first readable candidate wins. lexically_normal turns
            // "/opt/v/bin/../share/velmora/places.idx" into "/opt/v/share/velmora/places.idx".
            if (::access(candidate.c_str(), R_OK) == 0) return candidate.lexically_normal();
        }
    }
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                 QStringLiteral("velmora/places.idx"));
    // When no data folder has the file, a fixed path is returned so that messages still have a
    // path to name.
    return found.isEmpty() ? "/usr/share/velmora/places.idx" : found.toStdString();
}

std::vector<UserText> MissingPlaceData(std::string indexPath) {
    if (indexPath.empty()) indexPath = PlaceIndexPath();
    const std::string tzDir = TzDir();
    std::vector<UserText> missing;
    // The index is opened as LoadPlaceIndex opens it, so a damaged file is reported as well as an
    // absent one.
    if (!OpenIndex(indexPath, nullptr)) {
        missing.push_back(
            {"PlaceData",
             VELMORA_TEXT("PlaceData",
                          "Place data is missing: the place index %1 is missing or damaged. "
                          "Only the zones of the list and the time zone names can be found."),
             {indexPath}});
    }
    // Reading tzdata.zi within kMaxTzTable tests whether the tz folder is readable.
    if (!ReadRegularFile(tzDir + "/tzdata.zi", kMaxTzTable)) {
        missing.push_back(
            {"PlaceData",
             VELMORA_TEXT("PlaceData",
                          "Place data is missing: the time zone folder %1 could not be read, so "
                          "no times can be shown."),
             {tzDir}});
    }
    return missing;
}

PlaceIndex LoadPlaceIndex(std::vector<Place> listEntries, std::string indexPath) {
    if (indexPath.empty()) indexPath = PlaceIndexPath();
    // With the index, the search also gets translations of rows and each place's current offset.
    if (auto file = OpenIndex(indexPath, nullptr)) {
        return PlaceIndex(std::move(listEntries), std::move(file), FoldForSearch, Translated,
                          OffsetNow);
    }
    // What can be found without it: the list and the zone names.
    const TzNames tz = ReadTzNames(TzDir() + "/tzdata.zi");
    for (Place& place : ZoneNamePlaces(tz)) listEntries.push_back(std::move(place));
    return PlaceIndex(std::move(listEntries), FoldForSearch);
}

std::vector<Place> ListEntryPlaces(const std::vector<std::string>& lines) {
    std::vector<Place> places;
    for (const std::string& text : lines) {
        ZoneLine line = ParseZoneLine(text);
        // Lines whose status is not Entry add no place.
        if (line.status != ZoneLineStatus::Entry) continue;
        Place place;
        place.kind = PlaceKind::ListEntry;
        place.name = std::move(line.name);
        place.zoneId = std::move(line.zoneId);
        places.push_back(std::move(place));
    }
    return places;
}

std::string AheadShortText(std::int32_t aheadSeconds) {
    // Minutes of the magnitude, with seconds truncated: -12600 gives 210, shown as "−3 h 30 min".
    // An offset of 0 gives "±0 h".
    const std::int32_t minutes = (aheadSeconds < 0 ? -aheadSeconds : aheadSeconds) / 60;
    const QString sign = aheadSeconds < 0 ? QStringLiteral("\u2212")
                         : minutes == 0   ? QStringLiteral("\u00b1")
                                          : QStringLiteral("+");
    // The locale's digits, as in the time beside it (Arabic-Indic in Arabic).
    const QLocale locale;
    //: A difference from local time: %1 the sign, %2 the hours (h: hours).
    const QString text =
        minutes % 60 == 0
            ? QCoreApplication::translate("PlaceSearch", "%1%2 h")
                  .arg(sign, locale.toString(minutes / 60))
            //: A difference from local time: %1 the sign, %2 the hours, %3 the minutes.
            : QCoreApplication::translate("PlaceSearch", "%1%2 h %3 min")
                  .arg(sign, locale.toString(minutes / 60), locale.toString(minutes % 60));
    return text.toStdString();
}

std::string NearMatchText(const std::string& row) {
    return QCoreApplication::translate("PlaceSearch", "%1 (near match)",
                                       "A suggestion found by a name a typo or two away from the "
                                       "typed text")
        .arg(QString::fromStdString(row))
        .toStdString();
}

std::string PlaceTimeText(const ZoneRules& zone, std::int64_t now, const LocaleFormatter& formats) {
    const std::optional<std::tm> wall = ZoneTimeAt(zone, now);
    const std::optional<std::int32_t> ahead = ZoneAheadOfLocal(zone, now);
    // If either the wall time or the difference cannot be computed, the row gets no time text.
    if (!wall || !ahead) return {};
    return QCoreApplication::translate("PlaceSearch", "%1 (%2)")
        .arg(QString::fromStdString(formats.FormatTime(ToSystemTime(*wall))),
             QString::fromStdString(AheadShortText(*ahead)))
        .toStdString();
}
