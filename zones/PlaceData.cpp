#include "zones/PlaceData.h"

#include <geonames/geonames.h>

#include <QCoreApplication>
#include <QLibrary>
#include <QString>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "clock/Tick.h"
#include "zones/RegularFile.h"
#include "zones/SecondZone.h"
#include "zones/ZoneList.h"

namespace {

// Spelt out, as their decompositions keep no base letter.
QString SpeltOut(QChar c) {
    switch (c.unicode()) {
        case u'ß':
            return QStringLiteral("ss");
        case u'ø':
            return QStringLiteral("o");
        case u'ł':
            return QStringLiteral("l");
        case u'đ':
        case u'ð':
            return QStringLiteral("d");
        case u'æ':
            return QStringLiteral("ae");
        case u'œ':
            return QStringLiteral("oe");
        case u'þ':
            return QStringLiteral("th");
        case u'ı':
            return QStringLiteral("i");
        default:
            return QString(c);
    }
}

bool IsApostrophe(char32_t c) {
    return c == U'\'' || c == U'\u2019' || c == U'\u02BC' || c == U'`';
}

// Most names are plain ASCII; they need no Unicode tables.
bool FoldAscii(std::string_view text, std::string& out) {
    bool space = false;
    for (const char raw : text) {
        const auto c = static_cast<unsigned char>(raw);
        if (c >= 0x80) return false;
        if (IsApostrophe(c)) continue;
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) {
            space = true;
            continue;
        }
        if (space && !out.empty()) out += ' ';
        space = false;
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return true;
}

// The library's functions, from the library opened at the first call; all null when it is
// not installed.
struct Geonames {
    decltype(&geonames_get_n_cities) nCities = nullptr;
    decltype(&geonames_get_city) city = nullptr;
    decltype(&geonames_city_free) free = nullptr;
    decltype(&geonames_city_get_name) name = nullptr;
    decltype(&geonames_city_get_state) state = nullptr;
    decltype(&geonames_city_get_country) country = nullptr;
    decltype(&geonames_city_get_country_code) countryCode = nullptr;
    decltype(&geonames_city_get_timezone) timezone = nullptr;
    decltype(&geonames_city_get_population) population = nullptr;

    bool Complete() const {
        return nCities && city && free && name && state && country && countryCode && timezone &&
               population;
    }
};

const Geonames& OpenGeonames() {
    static const Geonames functions = [] {
        Geonames g;
        // Left loaded: the cities' texts stay the library's.
        QLibrary library(QStringLiteral("geonames"), 0);
        if (!library.load()) return g;
        const auto resolve = [&library](auto& function, const char* symbol) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(symbol));
        };
        resolve(g.nCities, "geonames_get_n_cities");
        resolve(g.city, "geonames_get_city");
        resolve(g.free, "geonames_city_free");
        resolve(g.name, "geonames_city_get_name");
        resolve(g.state, "geonames_city_get_state");
        resolve(g.country, "geonames_city_get_country");
        resolve(g.countryCode, "geonames_city_get_country_code");
        resolve(g.timezone, "geonames_city_get_timezone");
        resolve(g.population, "geonames_city_get_population");
        return g.Complete() ? g : Geonames{};
    }();
    return functions;
}

// Former names still in use, each with the name the data knows and its country.
struct OtherName {
    const char* other;
    const char* name;
    const char* countryCode;
};
constexpr OtherName kOtherNames[] = {
    {"Bombay", "Mumbai", "IN"},           {"Bangalore", "Bengaluru", "IN"},
    {"Madras", "Chennai", "IN"},          {"Calcutta", "Kolkata", "IN"},
    {"Saigon", "Ho Chi Minh City", "VN"}, {"Kiev", "Kyiv", "UA"},
    {"Peking", "Beijing", "CN"},          {"Canton", "Guangzhou", "CN"},
    {"Rangoon", "Yangon", "MM"},          {"Leningrad", "Saint Petersburg", "RU"},
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// tzdata's tables are read whole; tzdata.zi, the largest, is about 110 kB. A pipe, a device
// or a huge file under their names reads as a missing table.
constexpr std::size_t kMaxTable = 8 << 20;

// The lines of a tab-separated table, comments left out.
std::vector<std::vector<std::string>> ReadTable(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(ReadRegularFile(path, kMaxTable).value_or(std::string()));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        rows.push_back(SplitTabs(line));
    }
    return rows;
}

struct TzNames {
    std::vector<std::string> names;                       // zones, then links
    std::unordered_map<std::string, std::string> target;  // link -> zone
};

// tzdata.zi's "Z name …" and "L target link" lines.
TzNames ReadTzNames(const std::string& path) {
    TzNames tz;
    std::istringstream in(ReadRegularFile(path, kMaxTable).value_or(std::string()));
    std::string line;
    std::vector<std::string> links;
    while (std::getline(in, line)) {
        if (line.size() < 3 || line[1] != ' ') continue;
        if (line[0] == 'Z') {
            const std::size_t end = line.find(' ', 2);
            tz.names.push_back(line.substr(2, end == std::string::npos ? end : end - 2));
        } else if (line[0] == 'L') {
            const std::size_t space = line.find(' ', 2);
            if (space == std::string::npos) continue;
            std::string link = line.substr(space + 1);
            tz.target[link] = line.substr(2, space - 2);
            links.push_back(std::move(link));
        }
    }
    tz.names.insert(tz.names.end(), links.begin(), links.end());
    return tz;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    if (FoldAscii(text, out)) return out;

    const QString decomposed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                   .normalized(QString::NormalizationForm_KD)
                                   .toCaseFolded();
    QString folded;
    folded.reserve(decomposed.size());
    bool space = false;
    for (const QChar c : decomposed) {
        if (c.isMark() || IsApostrophe(c.unicode())) continue;
        if (!c.isLetterOrNumber() && !c.isSurrogate()) {
            space = true;
            continue;
        }
        if (space && !folded.isEmpty()) folded += u' ';
        space = false;
        folded += SpeltOut(c);
    }
    return folded.toStdString();
}

std::vector<Place> ListEntryPlaces(const std::vector<std::string>& lines) {
    std::vector<Place> places;
    for (const std::string& text : lines) {
        ZoneLine line = ParseZoneLine(text);
        if (line.status != ZoneLineStatus::Entry) continue;
        Place place;
        place.kind = PlaceKind::ListEntry;
        place.name = std::move(line.name);
        place.zoneId = std::move(line.zoneId);
        places.push_back(std::move(place));
    }
    return places;
}

std::vector<UserText> MissingPlaceData(std::string tzDir) {
    if (tzDir.empty()) {
        const char* env = std::getenv("TZDIR");
        tzDir = env && *env ? env : "/usr/share/zoneinfo";
    }
    std::vector<UserText> missing;
    if (!OpenGeonames().Complete()) {
        missing.push_back(
            {"PlaceData", VELMORA_TEXT("PlaceData",
                                       "Place data is missing: the list of cities "
                                       "(libgeonames) could not be loaded. Countries and time "
                                       "zones can still be found.")});
    }
    if (!ReadRegularFile(tzDir + "/tzdata.zi", kMaxTable)) {
        missing.push_back(
            {"PlaceData",
             VELMORA_TEXT("PlaceData",
                          "Place data is missing: the time zone folder %1 could not be read, so "
                          "no countries and no times can be shown."),
             {tzDir}});
    }
    return missing;
}

PlaceIndex LoadPlaceIndex(std::vector<Place> listEntries, std::string tzDir) {
    if (tzDir.empty()) {
        const char* env = std::getenv("TZDIR");
        tzDir = env && *env ? env : "/usr/share/zoneinfo";
    }
    const TzNames tz = ReadTzNames(tzDir + "/tzdata.zi");
    const auto canonical = [&tz](const std::string& id) -> const std::string& {
        const auto link = tz.target.find(id);
        return link == tz.target.end() ? id : link->second;
    };

    std::unordered_map<std::string, std::string> countryNames;
    for (const auto& row : ReadTable(tzDir + "/iso3166.tab")) {
        if (row.size() >= 2) countryNames[row[0]] = row[1];
    }

    // The largest city of each zone, and of each country's part of it, ranks the places that
    // have no population of their own.
    std::unordered_map<std::string, std::uint32_t> zonePopulation;
    std::map<std::pair<std::string, std::string>, std::uint32_t> countryZonePopulation;
    std::vector<Place> cities;
    // Each country's name for its cities, and the name the data gives it.
    std::unordered_map<std::string, std::string> cityCountries;
    std::unordered_map<std::string, std::string> dataCountries;
    const Geonames& geonames = OpenGeonames();
    const int cityCount = geonames.Complete() ? geonames.nCities() : 0;
    cities.reserve(static_cast<std::size_t>(std::max(cityCount, 0)));
    for (int i = 0; i < cityCount; ++i) {
        GeonamesCity* city = geonames.city(i);
        if (!city) continue;
        Place place;
        place.name = geonames.name(city);
        place.region = geonames.state(city);
        const std::string code = geonames.countryCode(city);
        // tzdata's short English names, but not where they hold parentheses of their own
        // ("Britain (UK)"), which the box's name puts in parentheses: there the data's.
        auto known = cityCountries.find(code);
        if (known == cityCountries.end()) {
            const auto listed = countryNames.find(code);
            std::string name = listed != countryNames.end() ? listed->second : std::string();
            dataCountries[code] = geonames.country(city);
            if (name.empty() || name.find('(') != std::string::npos) name = dataCountries[code];
            known = cityCountries.emplace(code, std::move(name)).first;
        }
        place.country = known->second;
        place.zoneId = geonames.timezone(city);
        place.population = geonames.population(city);
        geonames.free(city);
        for (const OtherName& other : kOtherNames) {
            if (place.name == other.name && code == other.countryCode)
                place.otherNames.emplace_back(other.other);
        }
        const std::string& zone = canonical(place.zoneId);
        std::uint32_t& largest = zonePopulation[zone];
        largest = std::max(largest, place.population);
        std::uint32_t& largestHere = countryZonePopulation[{code, zone}];
        largestHere = std::max(largestHere, place.population);
        cities.push_back(std::move(place));
    }
    const auto populationOf = [&](const std::string& id) {
        const auto found = zonePopulation.find(canonical(id));
        return found == zonePopulation.end() ? 0u : found->second;
    };

    std::vector<Place> places = std::move(listEntries);
    for (Place& place : places) place.population = populationOf(place.zoneId);

    // zone1970.tab names the countries of each zone; a country of several zones gets one
    // place a zone, told apart by the table's comment.
    const auto zoneRows = ReadTable(tzDir + "/zone1970.tab");
    std::unordered_map<std::string, int> zonesOfCountry;
    for (const auto& row : zoneRows) {
        if (row.size() < 3) continue;
        for (std::size_t at = 0; at + 2 <= row[0].size(); at += 3)
            ++zonesOfCountry[row[0].substr(at, 2)];
    }
    for (const auto& row : zoneRows) {
        if (row.size() < 3) continue;
        for (std::size_t at = 0; at + 2 <= row[0].size(); at += 3) {
            const std::string code = row[0].substr(at, 2);
            const auto country = countryNames.find(code);
            if (country == countryNames.end()) continue;
            Place place;
            place.kind = PlaceKind::Country;
            place.name = country->second;
            if (zonesOfCountry[code] > 1 && row.size() > 3) place.region = row[3];
            place.zoneId = row[2];
            // The data's name finds it too ("United Kingdom" for "Britain (UK)").
            const auto data = dataCountries.find(code);
            if (data != dataCountries.end() && data->second != place.name)
                place.otherNames.push_back(data->second);
            const auto found = countryZonePopulation.find({code, canonical(row[2])});
            place.population = found == countryZonePopulation.end() ? 0 : found->second;
            places.push_back(std::move(place));
        }
    }

    places.insert(places.end(), std::make_move_iterator(cities.begin()),
                  std::make_move_iterator(cities.end()));
    for (const std::string& id : tz.names) {
        // Old names such as "Japan" or "GB" only repeat a country's row; "UTC" is worth its own.
        if (id.find('/') == std::string::npos && tz.target.contains(id) && id != "UTC") continue;
        Place place;
        place.kind = PlaceKind::ZoneName;
        place.name = id;
        place.zoneId = id;
        place.population = populationOf(id);
        places.push_back(std::move(place));
    }
    return PlaceIndex(std::move(places), FoldForSearch);
}

std::string AheadShortText(std::int32_t aheadSeconds) {
    const std::int32_t minutes = (aheadSeconds < 0 ? -aheadSeconds : aheadSeconds) / 60;
    const QString sign = aheadSeconds < 0 ? QStringLiteral("\u2212")
                         : minutes == 0   ? QStringLiteral("\u00b1")
                                          : QStringLiteral("+");
    const QString text =
        minutes % 60 == 0
            ? QCoreApplication::translate("PlaceSearch", "%1%2 h").arg(sign).arg(minutes / 60)
            : QCoreApplication::translate("PlaceSearch", "%1%2 h %3 min")
                  .arg(sign)
                  .arg(minutes / 60)
                  .arg(minutes % 60);
    return text.toStdString();
}

std::string PlaceTimeText(const ZoneRules& zone, std::int64_t now, const LocaleFormatter& formats) {
    const std::optional<std::tm> wall = ZoneTimeAt(zone, now);
    const std::optional<std::int32_t> ahead = ZoneAheadOfLocal(zone, now);
    if (!wall || !ahead) return {};
    return QCoreApplication::translate("PlaceSearch", "%1 (%2)")
        .arg(QString::fromStdString(formats.FormatTime(ToSystemTime(*wall))),
             QString::fromStdString(AheadShortText(*ahead)))
        .toStdString();
}
