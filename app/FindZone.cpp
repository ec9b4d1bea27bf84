// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FindZone.h"

#include <clocale>
#include <cstdio>
#include <string>

#include "clock/Clock.h"
#include "clock/LocaleFormats.h"
#include "res/Translations.h"
#include "zones/NamedTimeZone.h"
#include "zones/PlaceData.h"
#include "zones/ZoneList.h"

namespace {
constexpr std::size_t kMatches = 10;
}  // namespace

int RunFindZone(std::string_view query, std::FILE* out) {
    // The names in the user's language, as the zone box shows them: the data's catalogues
    // follow the C library's locale, which no Qt application has set here.
    std::setlocale(LC_ALL, "");
    const ZoneFileContents list = FindZoneFile();
    // What is missing is said first, so an empty result or time column has its reason.
    for (const UserText& missing : MissingPlaceData())
        std::fprintf(stderr, "velmora: %s\n", Translated(missing).toLocal8Bit().constData());
    const PlaceIndex index = LoadPlaceIndex(ListEntryPlaces(list.lines));
    const std::vector<Place> found = index.Find(query, kMatches);
    const LocaleFormats formats;
    const std::int64_t now = SystemClock().Now();
    for (const Place& place : found) {
        std::string line = (place.nearMatch ? NearMatchText(place.BoxName()) : place.BoxName()) +
                           '\t' + place.zoneId + '\t';
        if (const auto zone = place.zoneId.empty() ? nullptr : FindNamedTimeZone(place.zoneId))
            line += PlaceTimeText(*zone, now, formats);
        line += '\n';
        std::fputs(line.c_str(), out);
    }
    return found.empty() ? 1 : 0;
}
