// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/PlaceData.h"

#include <geonames/geonames.h>

#include <fcntl.h>
#include <libintl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "clock/Tick.h"
#include "zones/NamedTimeZone.h"
#include "zones/RegularFile.h"
#include "zones/SecondZone.h"
#include "zones/ZoneList.h"

namespace {

// Spelt out, as their decompositions keep no base letter. Appended in place: a QString a
// letter was an allocation a letter.
void AppendSpeltOut(QString& to, QChar c) {
    switch (c.unicode()) {
        case u'ß':
            to += QLatin1String("ss");
            break;
        case u'ø':
            to += u'o';
            break;
        case u'ł':
            to += u'l';
            break;
        case u'đ':
        case u'ð':
            to += u'd';
            break;
        case u'æ':
            to += QLatin1String("ae");
            break;
        case u'œ':
            to += QLatin1String("oe");
            break;
        case u'þ':
            to += QLatin1String("th");
            break;
        case u'ı':
            to += u'i';
            break;
        default:
            to += c;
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
    // A city is a GVariant tuple of strings: id, English name, state code, English state,
    // country code, English country, zone, then numbers.
    using ChildString = const char* (*)(GVariant*, gsize*);
    using Child = GVariant* (*)(GVariant*, gsize);
    using Unref = void (*)(GVariant*);
    Child child = nullptr;
    ChildString string = nullptr;
    Unref unref = nullptr;

    bool Complete() const {
        return nCities && city && free && name && state && country && countryCode && timezone &&
               population && child && string && unref;
    }
    std::string Field(GeonamesCity* city, gsize at) const {
        GVariant* value = child(city, at);
        std::string text = value ? string(value, nullptr) : "";
        if (value) unref(value);
        return text;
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
        // GLib's, which the library brings.
        resolve(g.child, "g_variant_get_child_value");
        resolve(g.string, "g_variant_get_string");
        resolve(g.unref, "g_variant_unref");
        return g.Complete() ? g : Geonames{};
    }();
    return functions;
}

// Names people type that the data does not hold: former names, short forms, islands. The
// target is a city (name and country), a country (its code alone), or a state (its
// English name, after "state:").
struct OtherName {
    const char* other;
    const char* name;  // the data's English name; empty: the country itself
    const char* countryCode;
    bool wholeOnly = false;  // short forms: found only when typed whole
};
constexpr OtherName kOtherNames[] = {
    // Former names
    {"Bombay", "Mumbai", "IN"},
    {"Bangalore", "Bengaluru", "IN"},
    {"Madras", "Chennai", "IN"},
    {"Calcutta", "Kolkata", "IN"},
    {"Saigon", "Ho Chi Minh City", "VN"},
    {"Kiev", "Kyiv", "UA"},
    {"Peking", "Beijing", "CN"},
    {"Canton", "Guangzhou", "CN"},
    {"Rangoon", "Yangon", "MM"},
    {"Leningrad", "Saint Petersburg", "RU"},
    {"Stalingrad", "Volgograd", "RU"},
    {"Constantinople", "Istanbul", "TR"},
    {"Batavia", "Jakarta", "ID"},
    {"Dacca", "Dhaka", "BD"},
    {"Danzig", "Gdansk", "PL"},
    {"Königsberg", "Kaliningrad", "RU"},
    {"Ceylon", "", "LK"},
    {"Siam", "", "TH"},
    {"Burma", "", "MM"},
    {"Persia", "", "IR"},
    {"Zaire", "", "CD"},
    {"Formosa", "", "TW"},
    {"Swaziland", "", "SZ"},
    {"Rhodesia", "", "ZW"},
    {"Holland", "", "NL"},
    // Short forms
    {"NYC", "New York", "US", true},
    {"LA", "Los Angeles", "US", true},
    {"SF", "San Francisco", "US", true},
    {"DC", "Washington D.C.", "US", true},
    {"Washington DC", "Washington D.C.", "US"},
    {"HK", "Hong Kong", "HK", true},
    {"KL", "Kuala Lumpur", "MY", true},
    {"CDMX", "Mexico City", "MX", true},
    {"Philly", "Philadelphia", "US"},
    {"Vegas", "Las Vegas", "US"},
    {"St Pete", "Saint Petersburg", "RU"},
    {"UK", "", "GB", true},
    {"GB", "", "GB", true},
    {"US", "", "US", true},
    {"USA", "", "US", true},
    {"UAE", "", "AE", true},
    {"NZ", "", "NZ", true},
    {"KSA", "", "SA", true},
    {"PRC", "", "CN", true},
    {"ROK", "", "KR", true},
    {"DPRK", "", "KP", true},
    {"DRC", "", "CD", true},
    {"DE", "", "DE", true},
    {"BC", "state:British Columbia", "CA", true},
    {"England", "state:England", "GB"},
    // Islands that are no state of their own
    {"Mallorca", "Palma", "ES"},
    {"Majorca", "Palma", "ES"},
    {"Ibiza", "Palma", "ES"},
    {"Tenerife", "Santa Cruz de Tenerife", "ES"},
    {"Gran Canaria", "Las Palmas de Gran Canaria", "ES"},
    {"Maui", "Kahului", "US"},
    {"Oahu", "Honolulu", "US"},
    {"Crete", "Heraklion", "GR"},
    {"Rhodes", "Rhodes", "GR"},
    {"Java", "Jakarta", "ID"},
    {"Sumatra", "Medan", "ID"},
    {"Zanzibar", "Zanzibar", "TZ"},
    {"Phuket", "Phuket", "TH"},
};

// What people call a zone, and the zone (with a "/") or the abbreviation whose zones it
// names.
struct CommonZoneName {
    const char* name;
    const char* zone;
};
constexpr CommonZoneName kCommonZoneNames[] = {
    {"Pacific Time", "America/Los_Angeles"},
    {"Pacific Standard Time", "America/Los_Angeles"},
    {"Pacific Daylight Time", "America/Los_Angeles"},
    {"Mountain Time", "America/Denver"},
    {"Mountain Standard Time", "America/Denver"},
    {"Central Time", "America/Chicago"},
    {"Central Standard Time", "America/Chicago"},
    {"Eastern Time", "America/New_York"},
    {"Eastern Standard Time", "America/New_York"},
    {"Eastern Daylight Time", "America/New_York"},
    {"Atlantic Time", "America/Halifax"},
    {"Newfoundland Time", "America/St_Johns"},
    {"Alaska Time", "America/Anchorage"},
    {"Hawaii Time", "Pacific/Honolulu"},
    {"Central European Time", "CET"},
    {"Central European Summer Time", "CEST"},
    {"Eastern European Time", "EET"},
    {"Western European Time", "WET"},
    {"Greenwich Mean Time", "GMT"},
    {"British Summer Time", "Europe/London"},
    {"Irish Standard Time", "Europe/Dublin"},
    {"Moscow Time", "Europe/Moscow"},
    {"India Standard Time", "Asia/Kolkata"},
    {"China Standard Time", "Asia/Shanghai"},
    {"Japan Standard Time", "Asia/Tokyo"},
    {"Korea Standard Time", "Asia/Seoul"},
    {"Israel Standard Time", "Asia/Jerusalem"},
    {"Australian Eastern Time", "AEST"},
    {"Australian Central Time", "ACST"},
    {"Australian Western Time", "Australia/Perth"},
    {"New Zealand Time", "Pacific/Auckland"},
    {"South Africa Standard Time", "Africa/Johannesburg"},
    {"Coordinated Universal Time", "UTC"},
};

// The zone abbreviations of a POSIX TZ rule ("EST5EDT,M3.2.0,M11.1.0": EST, EDT); numeric
// ones ("<+03>-3") are left out.
std::vector<std::string> RuleAbbreviations(std::string_view rule) {
    std::vector<std::string> names;
    std::size_t at = 0;
    for (int part = 0; part < 2 && at < rule.size(); ++part) {
        if (rule[at] == '<') {
            const std::size_t end = rule.find('>', at);
            if (end == std::string_view::npos) break;
            at = end + 1;
        } else {
            const std::size_t start = at;
            while (at < rule.size() && std::isalpha(static_cast<unsigned char>(rule[at]))) ++at;
            if (at - start >= 3) names.emplace_back(rule.substr(start, at - start));
        }
        while (at < rule.size() && (std::isdigit(static_cast<unsigned char>(rule[at])) ||
                                    rule[at] == ':' || rule[at] == '+' || rule[at] == '-'))
            ++at;
        if (at < rule.size() && rule[at] == ',') break;
    }
    return names;
}

// A file mapped read-only for as long as this lives; empty when it cannot be.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ,
                                MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) {
                data_ = static_cast<const char*>(data);
                size_ = static_cast<std::size_t>(info.st_size);
            }
        }
        ::close(fd);
    }
    MappedFile(MappedFile&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile& operator=(MappedFile&&) = delete;
    ~MappedFile() {
        if (data_) ::munmap(const_cast<char*>(data_), size_);
    }
    std::string_view Bytes() const { return {data_, size_}; }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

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

// The user's language's name for msgid, or nothing when it has none.
std::optional<std::string> Translated(const char* domain, const std::string& msgid) {
    if (msgid.empty()) return std::nullopt;
    const char* text = dgettext(domain, msgid.c_str());
    if (!text || msgid == text) return std::nullopt;
    return std::string(text);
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
        AppendSpeltOut(folded, c);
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
    const auto isoCountries = ReadIsoCountries();
    const Translations isoTranslations = ReadTranslations("iso_3166-1");
    const Translations geonamesTranslations = ReadTranslations("geonames");

    // Each country's name as shown, and the English name the GeoNames data gives it.
    std::unordered_map<std::string, std::string> shownCountries;
    std::unordered_map<std::string, std::string> dataCountries;
    // The user's language's name (GeoNames, else iso-codes), else tzdata's short English
    // name, but not where it holds parentheses of its own ("Britain (UK)"), which the box's
    // name puts in parentheses: there the data's.
    const auto shownCountry = [&](const std::string& code) -> const std::string& {
        auto known = shownCountries.find(code);
        if (known != shownCountries.end()) return known->second;
        // GeoNames' short names before iso-codes' formal ones ("Russland", not "Russische
        // Föderation").
        std::optional<std::string> name = Translated("geonames", code);
        if (const auto iso = isoCountries.find(code); !name && iso != isoCountries.end()) {
            name = Translated("iso_3166-1", iso->second.commonName);
            if (!name) name = Translated("iso_3166-1", iso->second.name);
        }
        if (!name) {
            const auto listed = countryNames.find(code);
            name = listed != countryNames.end() ? listed->second : std::string();
            if (name->empty() || name->find('(') != std::string::npos) name = dataCountries[code];
            if (name->empty()) name = code;
        }
        return shownCountries.emplace(code, std::move(*name)).first->second;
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
        for (const OtherName& other : kOtherNames) {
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
    const Geonames& geonames = OpenGeonames();
    const int cityCount = geonames.Complete() ? geonames.nCities() : 0;
    cities.reserve(static_cast<std::size_t>(std::max(cityCount, 0)));
    for (int i = 0; i < cityCount; ++i) {
        GeonamesCity* city = geonames.city(i);
        if (!city) continue;
        Place place;
        place.name = geonames.name(city);
        place.region = geonames.state(city);
        const std::string id = geonames.Field(city, 0);
        const std::string englishName = geonames.Field(city, 1);
        const std::string state = geonames.Field(city, 2);
        const std::string englishState = geonames.Field(city, 3);
        const std::string code = geonames.countryCode(city);
        if (!dataCountries.contains(code)) dataCountries[code] = geonames.Field(city, 5);
        place.country = shownCountry(code);
        place.zoneId = geonames.timezone(city);
        place.population = geonames.population(city);
        geonames.free(city);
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

    std::vector<Place> places = std::move(listEntries);
    for (Place& place : places) place.population = populationOf(place.zoneId);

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
            if (city != main) place.region = largest.name;
            place.country = largest.country;
            place.zoneId = largest.zoneId;
            place.population = largest.population;
            place.otherNames = names;
            addOtherNames(place, "state:" + division.englishName, division.code);
            places.push_back(std::move(place));
        }
    }

    // The abbreviations each zone uses, this half of the year and the other, and its offset
    // now.
    std::vector<ZoneOffset> offsets;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> abbreviated;
    const std::int64_t now = std::time(nullptr);
    std::unordered_map<std::string, bool> done;
    for (const auto& [zone, code] : countryZones) {
        if (!done.emplace(zone, true).second) continue;
        const auto rules = NamedTimeZone::Find(zone);
        if (!rules) continue;
        if (const auto offset = rules->OffsetAt(now)) offsets.push_back({zone, *offset});
        for (std::string& abbreviation : RuleAbbreviations(rules->Footer()))
            abbreviated[abbreviation].emplace_back(zone, code);
    }
    const auto zoneRow = [&](std::string name, const std::string& zone, const std::string& code) {
        Place place;
        place.kind = PlaceKind::Abbreviation;
        place.name = std::move(name);
        place.region = shownCountry(code);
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
    for (const CommonZoneName& common : kCommonZoneNames) {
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
    return PlaceIndex(std::move(places), FoldForSearch, std::move(offsets));
}

std::string AheadShortText(std::int32_t aheadSeconds) {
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
    if (!wall || !ahead) return {};
    return QCoreApplication::translate("PlaceSearch", "%1 (%2)")
        .arg(QString::fromStdString(formats.FormatTime(ToSystemTime(*wall))),
             QString::fromStdString(AheadShortText(*ahead)))
        .toStdString();
}
