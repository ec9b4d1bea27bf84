// SPDX-License-Identifier: GPL-3.0-or-later
// The places of the zone search from their sources, when the index is made: libgeonames'
// cities and states, tzdata's countries, zone names and abbreviations, iso-codes' country
// names, every language of their catalogues.
#include "zones/PlaceSources.h"

#include <geonames/geonames.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>
#include <unordered_map>
#include <utility>

#include "zones/MappedFile.h"
#include "zones/NamedTimeZone.h"
#include "zones/PlaceSourceNames.h"
#include "zones/TzTables.h"

namespace {

// A city is a GVariant tuple of strings: id, English name, state code, English state,
// country code, English country, zone, then numbers.
std::string Field(GeonamesCity* city, gsize at) {
    GVariant* value = g_variant_get_child_value(city, at);
    std::string text = value ? g_variant_get_string(value, nullptr) : "";
    if (value) g_variant_unref(value);
    return text;
}

// Every message of a gettext catalogue (.mo), as (msgid, msgstr); none when the file is
// not one. Written here because gettext can translate a text but not list a catalogue.
template <typename Use>
void ForEachMessage(std::string_view bytes, Use use) {
    const std::size_t size = bytes.size();
    const char* data = bytes.data();
    if (size < 28) return;
    std::uint32_t magic = 0;
    std::memcpy(&magic, data, 4);
    const bool swapped = magic == 0xde120495u;
    if (magic != 0x950412deu && !swapped) return;
    const auto word = [&](std::size_t at) -> std::uint32_t {
        std::uint32_t value = 0;
        if (at + 4 > size) return 0;
        std::memcpy(&value, data + at, 4);
        return swapped ? __builtin_bswap32(value) : value;
    };
    const std::uint32_t count = word(8);
    const std::uint32_t ids = word(12);
    const std::uint32_t strs = word(16);
    const auto text = [&](std::uint32_t table, std::uint32_t i) -> std::string_view {
        const std::size_t length = word(table + 8 * i);
        const std::size_t offset = word(table + 8 * i + 4);
        if (offset > size || length > size - offset) return {};
        return {data + offset, length};
    };
    for (std::uint32_t i = 0; i < count && ids + 8 * i + 8 <= size; ++i) {
        const std::string_view id = text(ids, i);
        const std::string_view str = text(strs, i);
        if (!id.empty() && !str.empty()) use(id, str);
    }
}

// Every translation of a gettext domain, by msgid, from each language's catalogue. The
// texts stay in the mapped catalogues; a place copies those it keeps.
struct Translations {
    std::vector<MappedFile> files;
    std::unordered_map<std::string_view, std::vector<std::string_view>> byId;
};
Translations ReadTranslations(const char* domain) {
    Translations all;
    const QString file = QStringLiteral("/LC_MESSAGES/%1.mo").arg(QLatin1String(domain));
    const QDir locales(QStringLiteral("/usr/share/locale"));
    for (const QString& language : locales.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        MappedFile mapped(QFile::encodeName(locales.filePath(language) + file).toStdString());
        if (mapped.Bytes().empty()) continue;
        if (all.byId.empty()) all.byId.reserve(1 << 15);
        ForEachMessage(mapped.Bytes(), [&all](std::string_view id, std::string_view text) {
            std::vector<std::string_view>& names = all.byId[id];
            if (std::find(names.begin(), names.end(), text) == names.end()) names.push_back(text);
        });
        all.files.push_back(std::move(mapped));
    }
    return all;
}

void AddNames(std::vector<std::string>& to, const Translations& from, std::string_view id) {
    const auto found = from.byId.find(id);
    if (found != from.byId.end()) to.insert(to.end(), found->second.begin(), found->second.end());
}

// Debian's iso-codes: the names of each country, by its code.
struct IsoCountry {
    std::string name;        // the short English name, translated in iso_3166-1
    std::string commonName;  // where the short one is formal ("Taiwan")
    std::string officialName;
};
std::unordered_map<std::string, IsoCountry> ReadIsoCountries() {
    std::unordered_map<std::string, IsoCountry> countries;
    QFile file(QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json"));
    if (!file.open(QIODevice::ReadOnly)) return countries;
    const QJsonArray list = QJsonDocument::fromJson(file.readAll()).object()[u"3166-1"].toArray();
    for (const QJsonValue& entry : list) {
        const QJsonObject country = entry.toObject();
        countries[country[u"alpha_2"].toString().toStdString()] = {
            country[u"name"].toString().toStdString(),
            country[u"common_name"].toString().toStdString(),
            country[u"official_name"].toString().toStdString()};
    }
    return countries;
}

}  // namespace

PlaceTable ReadPlaceSources(std::string tzDir) {
    if (tzDir.empty()) tzDir = TzDir();
    const TzNames tz = ReadTzNames(tzDir + "/tzdata.zi");
    const auto canonical = [&tz](const std::string& id) -> const std::string& {
        const auto link = tz.target.find(id);
        return link == tz.target.end() ? id : link->second;
    };

    std::unordered_map<std::string, std::string> countryNames;
    for (const auto& row : ReadTable(tzDir + "/iso3166.tab")) {
        if (row.size() >= 2) countryNames[row[0]] = row[1];
    }
    const auto isoCountries = ReadIsoCountries();
    const Translations isoTranslations = ReadTranslations("iso_3166-1");
    const Translations geonamesTranslations = ReadTranslations("geonames");

    // Each country's name as shown, and the English name the GeoNames data gives it.
    std::unordered_map<std::string, std::string> shownCountries;
    std::unordered_map<std::string, std::string> dataCountries;
    // tzdata's short English name, but not where it holds parentheses of its own ("Britain
    // (UK)"), which the box's name puts in parentheses: there the data's. The user's
    // language's, from the catalogues, replaces it when the index is searched.
    std::vector<PlaceCountry> countries;
    const auto shownCountry = [&](const std::string& code) -> const std::string& {
        auto known = shownCountries.find(code);
        if (known != shownCountries.end()) return known->second;
        const auto listed = countryNames.find(code);
        std::string name = listed != countryNames.end() ? listed->second : std::string();
        if (name.empty() || name.find('(') != std::string::npos) name = dataCountries[code];
        if (name.empty()) name = code;
        PlaceCountry country{code, name, {}, {}};
        if (const auto iso = isoCountries.find(code); iso != isoCountries.end()) {
            country.isoCommonName = iso->second.commonName;
            country.isoName = iso->second.name;
        }
        countries.push_back(std::move(country));
        return shownCountries.emplace(code, std::move(name)).first->second;
    };
    const auto countryOtherNames = [&](const std::string& code) {
        std::vector<std::string> names;
        for (const auto* table : {&countryNames, &dataCountries}) {
            if (const auto found = table->find(code); found != table->end())
                names.push_back(found->second);
        }
        if (const auto iso = isoCountries.find(code); iso != isoCountries.end()) {
            for (const std::string* name :
                 {&iso->second.name, &iso->second.commonName, &iso->second.officialName}) {
                if (name->empty()) continue;
                names.push_back(*name);
                AddNames(names, isoTranslations, *name);
            }
        }
        AddNames(names, geonamesTranslations, code);
        return names;
    };
    const auto addOtherNames = [](Place& place, std::string_view target, std::string_view code) {
        for (const OtherName& other : OtherNames()) {
            if (target != other.name || code != other.countryCode) continue;
            (other.wholeOnly ? place.codes : place.otherNames).emplace_back(other.other);
        }
    };

    // The largest city of each zone, and of each country's part of it, ranks the places that
    // have no population of their own.
    std::unordered_map<std::string, std::uint32_t> zonePopulation;
    std::map<std::pair<std::string, std::string>, std::uint32_t> countryZonePopulation;
    std::vector<Place> cities;
    // The states: the largest city of each in each of its zones.
    struct Division {
        std::string code;  // the country's
        std::string englishName;
        std::map<std::string, std::size_t> largest;  // zone -> city
    };
    std::map<std::string, Division> divisions;
    const int cityCount = geonames_get_n_cities();
    cities.reserve(static_cast<std::size_t>(std::max(cityCount, 0)));
    for (int i = 0; i < cityCount; ++i) {
        GeonamesCity* city = geonames_get_city(i);
        if (!city) continue;
        Place place;
        place.name = geonames_city_get_name(city);
        place.region = geonames_city_get_state(city);
        const std::string id = Field(city, 0);
        const std::string englishName = Field(city, 1);
        const std::string state = Field(city, 2);
        const std::string englishState = Field(city, 3);
        const std::string code = geonames_city_get_country_code(city);
        if (!dataCountries.contains(code)) dataCountries[code] = Field(city, 5);
        place.country = shownCountry(code);
        place.countryCode = code;
        place.zoneId = geonames_city_get_timezone(city);
        place.population = geonames_city_get_population(city);
        geonames_city_free(city);
        // The library names them in the C library's language, by these catalogue ids.
        place.nameId = id;
        if (!state.empty()) place.regionId = code + '.' + state;
        if (englishName != place.name) place.otherNames.push_back(englishName);
        AddNames(place.otherNames, geonamesTranslations, id);
        addOtherNames(place, englishName, code);
        const std::string& zone = canonical(place.zoneId);
        std::uint32_t& largest = zonePopulation[zone];
        largest = std::max(largest, place.population);
        std::uint32_t& largestHere = countryZonePopulation[{code, zone}];
        largestHere = std::max(largestHere, place.population);
        if (!place.region.empty() && !state.empty()) {
            Division& division = divisions[code + '.' + state];
            division.code = code;
            division.englishName = englishState;
            const auto [at, added] = division.largest.emplace(zone, cities.size());
            if (!added && cities[at->second].population < place.population)
                at->second = cities.size();
        }
        cities.push_back(std::move(place));
    }
    const auto populationOf = [&](const std::string& id) {
        const auto found = zonePopulation.find(canonical(id));
        return found == zonePopulation.end() ? 0u : found->second;
    };

    std::vector<Place> places;

    // zone1970.tab names the countries of each zone; a country of several zones gets one
    // place a zone, told apart by the table's comment. zone.tab names each country's zone by
    // its own name (Iceland's is Atlantic/Reykjavik, though it follows Africa/Abidjan).
    std::unordered_map<std::string, std::vector<std::string>> ownZones;
    for (const auto& row : ReadTable(tzDir + "/zone.tab")) {
        if (row.size() >= 3) ownZones[row[0]].push_back(row[2]);
    }
    const auto zoneRows = ReadTable(tzDir + "/zone1970.tab");
    std::unordered_map<std::string, int> zonesOfCountry;
    for (const auto& row : zoneRows) {
        if (row.size() < 3) continue;
        for (std::size_t at = 0; at + 2 <= row[0].size(); at += 3)
            ++zonesOfCountry[row[0].substr(at, 2)];
    }
    const auto ownZone = [&](const std::string& code, const std::string& zone) {
        const auto own = ownZones.find(code);
        if (own == ownZones.end()) return zone;
        if (own->second.size() == 1 && zonesOfCountry[code] == 1) return own->second.front();
        for (const std::string& name : own->second) {
            if (name == zone || canonical(name) == canonical(zone)) return name;
        }
        // Where this tzdata keeps the country's zone apart from the shared one (Debian's
        // Africa/Kinshasa beside Africa/Lagos): the country's zone of the same clock.
        const auto rules = NamedTimeZone::Find(zone);
        if (!rules) return zone;
        const std::int64_t now = std::time(nullptr);
        constexpr std::int64_t kHalfYear = 182 * 86400;
        for (const std::string& name : own->second) {
            const auto other = NamedTimeZone::Find(name);
            if (other && other->OffsetAt(now) == rules->OffsetAt(now) &&
                other->OffsetAt(now + kHalfYear) == rules->OffsetAt(now + kHalfYear))
                return name;
        }
        return zone;
    };
    // Each zone a country shows, with the country: the zones the offsets and abbreviations
    // find.
    std::vector<std::pair<std::string, std::string>> countryZones;
    for (const auto& row : zoneRows) {
        if (row.size() < 3) continue;
        for (std::size_t at = 0; at + 2 <= row[0].size(); at += 3) {
            const std::string code = row[0].substr(at, 2);
            if (!countryNames.contains(code)) continue;
            Place place;
            place.kind = PlaceKind::Country;
            place.name = shownCountry(code);
            place.countryCode = code;
            if (zonesOfCountry[code] > 1 && row.size() > 3) place.region = row[3];
            place.zoneId = ownZone(code, row[2]);
            place.otherNames = countryOtherNames(code);
            addOtherNames(place, "", code);
            const auto found = countryZonePopulation.find({code, canonical(place.zoneId)});
            // A country without cities of its own in the data (Singapore) takes its zone's.
            place.population =
                found == countryZonePopulation.end() ? populationOf(place.zoneId) : found->second;
            countryZones.emplace_back(place.zoneId, code);
            places.push_back(std::move(place));
        }
    }

    places.insert(places.end(), std::make_move_iterator(cities.begin()),
                  std::make_move_iterator(cities.end()));
    const std::size_t firstCity = places.size() - cities.size();

    for (const auto& [key, division] : divisions) {
        std::size_t main = division.largest.begin()->second;
        for (const auto& [zone, city] : division.largest) {
            if (places[firstCity + city].population > places[firstCity + main].population)
                main = city;
        }
        std::vector<std::string> names;
        names.push_back(division.englishName);
        AddNames(names, geonamesTranslations, key);
        for (const auto& [zone, city] : division.largest) {
            const Place& largest = places[firstCity + city];
            Place place;
            place.kind = PlaceKind::Division;
            place.name = largest.region;
            place.nameId = largest.regionId;
            if (city != main) {
                place.region = largest.name;
                place.regionId = largest.nameId;
            }
            place.country = largest.country;
            place.countryCode = division.code;
            place.zoneId = largest.zoneId;
            place.population = largest.population;
            place.otherNames = names;
            addOtherNames(place, "state:" + division.englishName, division.code);
            places.push_back(std::move(place));
        }
    }

    // The abbreviations each zone uses, this half of the year and the other. The offsets
    // are the zones' at the time of the search.
    PlaceTable table;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> abbreviated;
    std::unordered_map<std::string, bool> done;
    for (const auto& [zone, code] : countryZones) {
        if (!done.emplace(zone, true).second) continue;
        table.offsetZones.push_back(zone);
        const auto rules = NamedTimeZone::Find(zone);
        if (!rules) continue;
        for (std::string& abbreviation : RuleAbbreviations(rules->Footer()))
            abbreviated[abbreviation].emplace_back(zone, code);
    }
    const auto zoneRow = [&](std::string name, const std::string& zone, const std::string& code) {
        Place place;
        place.kind = PlaceKind::Abbreviation;
        place.name = std::move(name);
        place.region = shownCountry(code);
        place.countryCode = code;
        place.zoneId = zone;
        const auto found = countryZonePopulation.find({code, canonical(zone)});
        place.population = found == countryZonePopulation.end() ? 0 : found->second;
        return place;
    };
    for (const auto& [abbreviation, zones] : abbreviated) {
        for (const auto& [zone, code] : zones) {
            places.push_back(zoneRow(abbreviation, zone, code));
            // Found only whole: "ist" means IST, not Istanbul.
            places.back().codes.push_back(abbreviation);
        }
    }
    for (const CommonZoneName& common : CommonZoneNames()) {
        const std::string target = common.zone;
        if (target.find('/') == std::string::npos) {
            const auto zones = abbreviated.find(target);
            if (zones == abbreviated.end()) continue;
            for (const auto& [zone, code] : zones->second)
                places.push_back(zoneRow(common.name, zone, code));
            continue;
        }
        const auto zone = std::find_if(countryZones.begin(), countryZones.end(),
                                       [&](const auto& entry) { return entry.first == target; });
        if (zone != countryZones.end())
            places.push_back(zoneRow(common.name, target, zone->second));
    }

    for (Place& place : ZoneNamePlaces(tz)) {
        place.population = populationOf(place.zoneId);
        places.push_back(std::move(place));
    }
    for (const std::string& id : tz.names) {
        if (const std::uint32_t population = populationOf(id))
            table.zonePopulations.emplace_back(id, population);
    }
    table.places = std::move(places);
    table.countries = std::move(countries);
    return table;
}
