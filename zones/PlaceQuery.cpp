// SPDX-License-Identifier: GPL-3.0-or-later
// The rows' texts and what a query is read as: an offset, a name a few edits away.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "zones/PlaceIndex.h"

// A list row: a state keeps its region in parentheses after its name, as in "Texas (El Paso),
// United States"; every other kind joins name, region and country with ", ", skipping the empty
// parts.
std::string Place::RowText() const {
    if (kind == PlaceKind::Division) {
        std::string text = region.empty() ? name : name + " (" + region + ")";
        return country.empty() ? text : text + ", " + country;
    }
    std::string text = name;
    for (const std::string* part : {&region, &country}) {
        if (!part->empty()) text += ", " + *part;
    }
    return text;
}

// The name shown in the box once a place is picked: the part that tells it apart goes in
// parentheses, the country for a city and the region for a country or an abbreviation, while list
// entries and zone names show the name alone.
std::string Place::BoxName() const {
    switch (kind) {
        case PlaceKind::City:
            return country.empty() ? name : name + " (" + country + ")";
        case PlaceKind::Country:
        case PlaceKind::Abbreviation:
            return region.empty() ? name : name + " (" + region + ")";
        case PlaceKind::Division:
            if (region.empty()) return country.empty() ? name : name + " (" + country + ")";
            return name + " (" + region + (country.empty() ? "" : ", " + country) + ")";
        case PlaceKind::ListEntry:
        case PlaceKind::ZoneName:
            break;
    }
    return name;
}

// Seconds east of UTC when the text is an offset. Spaces are dropped, ASCII capitals are lowered
// and the two dashes become '-', so "UTC −5:30" reads as "utc-5:30" and gives -19800.
std::optional<std::int32_t> ParseOffsetQuery(std::string_view text) {
    std::string t;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // U+2212 MINUS SIGN and U+2013 EN DASH, as typed or pasted.
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x88 &&
            static_cast<unsigned char>(text[i + 2]) == 0x92) {
            t += '-';
            i += 2;
        } else if (c == 0xE2 && i + 2 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   static_cast<unsigned char>(text[i + 2]) == 0x93) {
            t += '-';
            i += 2;
        } else if (c != ' ') {
            t += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    std::string_view rest = t;
    for (const std::string_view prefix : {"utc", "gmt"}) {
        if (rest.starts_with(prefix)) {
            rest.remove_prefix(prefix.size());
            break;
        }
    }
    // "UTC" alone is the zone of that name.
    if (rest.empty()) return std::nullopt;
    // A sign is required, so a bare number such as "5" or "utc5" is no offset.
    if (rest.front() != '+' && rest.front() != '-') return std::nullopt;
    const int sign = rest.front() == '-' ? -1 : 1;
    rest.remove_prefix(1);
    std::string digits;
    bool colon = false;
    for (const char c : rest) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if ((c == ':' || c == '.') && !colon && !digits.empty() && digits.size() <= 2) {
            colon = true;
            // One digit before the separator is the hour: "5:30" builds "0530", which the split
            // below reads as 5 hours and 30 minutes.
            if (digits.size() == 1) digits.insert(digits.begin(), '0');
        } else {
            return std::nullopt;
        }
    }
    int hours = 0;
    int minutes = 0;
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    if (colon || digits.size() >= 3) {
        // Three digits without a separator are HMM: "930" becomes "0930", 9 hours 30 minutes.
        if (digits.size() == 3) digits.insert(digits.begin(), '0');
        hours = std::stoi(digits.substr(0, 2));
        minutes = digits.size() > 2 ? std::stoi(digits.substr(2)) : 0;
    } else {
        hours = std::stoi(digits);
    }
    // Offsets run from -14:00 to +14:00, so "+15" and "+1:75" are rejected.
    if (hours > 14 || minutes > 59) return std::nullopt;
    return sign * (hours * 3600 + minutes * 60);
}

// The optimal-string-alignment distance, where swapping two neighbours is one edit, capped at
// limit + 1, which means only "more than limit": "tokoy" against "tokyo" with limit 1 gives 1,
// through the swap of "oy".
int EditDistance(std::string_view a, std::string_view b, int limit) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit) return limit + 1;
    // Three rows of the optimal-string-alignment table, on the stack: this runs for every
    // name of the index when a typo is looked for. Names are never this long.
    constexpr int kLongest = 96;
    if (m > kLongest) return limit + 1;
    std::array<int, kLongest + 1> rows[3];
    int* before = rows[0].data();
    int* last = rows[1].data();
    int* row = rows[2].data();
    for (int j = 0; j <= m; ++j) last[j] = j;
    for (int i = 1; i <= n; ++i) {
        row[0] = i;
        int best = row[0];
        const char ai = a[static_cast<std::size_t>(i - 1)];
        for (int j = 1; j <= m; ++j) {
            const char bj = b[static_cast<std::size_t>(j - 1)];
            int d = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (ai == bj ? 0 : 1)});
            if (i > 1 && j > 1 && ai == b[static_cast<std::size_t>(j - 2)] &&
                a[static_cast<std::size_t>(i - 2)] == bj)
                d = std::min(d, before[j - 2] + 1);
            row[j] = d;
            best = std::min(best, d);
        }
        // Once every cell of a row is past limit, the answer is limit + 1 without filling the
        // remaining rows.
        if (best > limit) return limit + 1;
        // The rows rotate: the last row becomes the one before, the new row becomes the last, and
        // the oldest buffer is reused for the next row, so before always holds row i - 2 for the
        // swap test above.
        std::swap(before, last);
        std::swap(last, row);
    }
    // After the final rotation, last holds row n.
    return std::min(last[m], limit + 1);
}
