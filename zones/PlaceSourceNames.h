// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names people type that the place data does not hold, and the abbreviations of a zone's rule.

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Names people type that the data does not hold: former names, short forms, islands. The
// target is a city (name and country), a country (its code alone), or a state (its
// English name, after "state:").
struct OtherName {
    const char* other;
    const char* name;  // the data's English name; empty: the country itself
    const char* countryCode;
    bool wholeOnly = false;  // short forms: found only when typed whole
};
std::span<const OtherName> OtherNames();

// What people call a zone, and the zone (with a "/") or the abbreviation whose zones it
// names.
struct CommonZoneName {
    const char* name;
    const char* zone;
};
std::span<const CommonZoneName> CommonZoneNames();

// The zone abbreviations of a POSIX TZ rule ("EST5EDT,M3.2.0,M11.1.0": EST, EDT); numeric
// ones ("<+03>-3") are left out.
std::vector<std::string> RuleAbbreviations(std::string_view rule);
