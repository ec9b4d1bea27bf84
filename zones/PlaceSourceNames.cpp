// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/PlaceSourceNames.h"

#include <cctype>

namespace {

// Each entry is {typed name, target, country code, found only whole}. A place takes the typed name
// when its English name, or "state:" with its state's English name, equals the target and its
// country code matches; an empty target matches the country's own rows. Entries marked whole go to
// the place's codes, the rest to its other names. Several entries may share a target, as Mallorca,
// Majorca and Ibiza all reach Palma, and an entry that matches no place adds nothing.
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

// A target with a "/" adds one row for that zone when some country shows it; any other target is
// an abbreviation and adds one row for every zone whose rule uses it, so "Central European Time"
// lands on each CET zone. A target that no zone uses adds nothing.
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

}  // namespace

// The spans view static arrays, so they stay valid for the program's whole run.
std::span<const OtherName> OtherNames() {
    return kOtherNames;
}

std::span<const CommonZoneName> CommonZoneNames() {
    return kCommonZoneNames;
}

// A rule names at most two times before its first comma, standard and then daylight, each followed
// by its offset, so at most two parts are read: "EST5EDT,M3.2.0,M11.1.0" yields EST, skips 5,
// yields EDT and stops at the comma.
std::vector<std::string> RuleAbbreviations(std::string_view rule) {
    std::vector<std::string> names;
    std::size_t at = 0;
    for (int part = 0; part < 2 && at < rule.size(); ++part) {
        if (rule[at] == '<') {
            const std::size_t end = rule.find('>', at);
            // An unclosed '<' ends the reading with what was found so far.
            if (end == std::string_view::npos) break;
            at = end + 1;
        } else {
            const std::size_t start = at;
            while (at < rule.size() && std::isalpha(static_cast<unsigned char>(rule[at]))) ++at;
            // Fewer than three letters is no abbreviation, and a part that starts with a digit
            // adds nothing but still counts as one of the two.
            if (at - start >= 3) names.emplace_back(rule.substr(start, at - start));
        }
        while (at < rule.size() && (std::isdigit(static_cast<unsigned char>(rule[at])) ||
                                    rule[at] == ':' || rule[at] == '+' || rule[at] == '-'))
            ++at;
        // The comma starts the transition dates, which hold no names.
        if (at < rule.size() && rule[at] == ',') break;
    }
    return names;
}
