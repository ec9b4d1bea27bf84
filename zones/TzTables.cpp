// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/TzTables.h"

#include <cstdlib>
#include <sstream>

#include "zones/RegularFile.h"

namespace {

// Every tab splits, so adjacent tabs keep an empty field and a line without tabs is one field:
// "a\t\tb" gives "a", "", "b".
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // On the last field tab is npos, so the length is huge and substr takes the rest of the
        // line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

}  // namespace

// The lines of a tab-separated table, comments left out.
std::vector<std::vector<std::string>> ReadTable(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    // A table that is missing, unreadable, not regular or over kMaxTzTable reads as empty text and
    // yields no rows.
    std::istringstream in(ReadRegularFile(path, kMaxTzTable).value_or(std::string()));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        rows.push_back(SplitTabs(line));
    }
    return rows;
}

// tzdata.zi's "Z name …" and "L target link" lines.
TzNames ReadTzNames(const std::string& path) {
    TzNames tz;
    std::istringstream in(ReadRegularFile(path, kMaxTzTable).value_or(std::string()));
    std::string line;
    std::vector<std::string> links;
    while (std::getline(in, line)) {
        // Only lines with a letter and a space in front are looked at; "Z Asia/Tokyo 9:18:59 - LMT
        // 1887" gives the name "Asia/Tokyo", up to the next space or the line's end.
        if (line.size() < 3 || line[1] != ' ') continue;
        if (line[0] == 'Z') {
            const std::size_t end = line.find(' ', 2);
            tz.names.push_back(line.substr(2, end == std::string::npos ? end : end - 2));
        } else if (line[0] == 'L') {
            const std::size_t space = line.find(' ', 2);
            if (space == std::string::npos) continue;
            std::string link = line.substr(space + 1);
            // "L Asia/Tokyo Japan" maps "Japan" to "Asia/Tokyo"; a link repeated later overwrites
            // its target but appears twice in names.
            tz.target[link] = line.substr(2, space - 2);
            links.push_back(std::move(link));
        }
    }
    // Links go after every zone, which keeps the zones-then-links order of names, each group in
    // file order.
    tz.names.insert(tz.names.end(), links.begin(), links.end());
    return tz;
}

std::string TzDir() {
    const char* env = std::getenv("TZDIR");
    // An empty TZDIR counts as unset.
    return env && *env ? env : "/usr/share/zoneinfo";
}

std::vector<Place> ZoneNamePlaces(const TzNames& tz) {
    std::vector<Place> places;
    for (const std::string& id : tz.names) {
        // Old names such as "Japan" or "GB" only repeat a country's row; "UTC" is worth its own.
        if (id.find('/') == std::string::npos && tz.target.contains(id) && id != "UTC") continue;
        Place place;
        place.kind = PlaceKind::ZoneName;
        place.name = id;
        place.zoneId = id;
        places.push_back(std::move(place));
    }
    return places;
}
