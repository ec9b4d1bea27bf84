// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/PlaceIndex.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

constexpr int kNoMatch = 3;
constexpr char kWholeOnly = '\t';

int KindOrder(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::ListEntry:
            return 0;
        case PlaceKind::Country:
            return 1;
        case PlaceKind::City:
            return 2;
        case PlaceKind::Division:
            return 3;
        case PlaceKind::Abbreviation:
            return 4;
        case PlaceKind::ZoneName:
            break;
    }
    return 5;
}

// A word's first byte as one bit of 64: most places have no word beginning like the query,
// and are passed over without looking at their names.
std::uint64_t StartBit(char c) {
    return std::uint64_t{1} << (static_cast<unsigned char>(c) % 64);
}

// What ranks equal matches: the population, but a country never below a small town's.
std::uint32_t Weight(const Place& place) {
    constexpr std::uint32_t kSmallTown = 100'000;
    return place.kind == PlaceKind::Country ? std::max(place.population, kSmallTown)
                                            : place.population;
}

// Calls use(name, wholeOnly) for each name of a key.
template <typename Use>
void ForEachName(std::string_view key, Use use) {
    while (!key.empty()) {
        const std::size_t end = key.find('\n');
        std::string_view name = key.substr(0, end);
        const bool wholeOnly = !name.empty() && name.front() == kWholeOnly;
        if (wholeOnly) name.remove_prefix(1);
        use(name, wholeOnly);
        if (end == std::string_view::npos) break;
        key.remove_prefix(end + 1);
    }
}

bool HasName(std::string_view key, std::string_view wanted) {
    bool found = false;
    ForEachName(key, [&](std::string_view name, bool) { found = found || name == wanted; });
    return found;
}

// A key's first name: the place's own.
std::string_view ShortName(std::string_view key) {
    key = key.substr(0, key.find('\n'));
    if (!key.empty() && key.front() == kWholeOnly) key.remove_prefix(1);
    return key;
}

std::size_t Letters(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; }));
}

}  // namespace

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
            if (digits.size() == 1) digits.insert(digits.begin(), '0');
        } else {
            return std::nullopt;
        }
    }
    int hours = 0;
    int minutes = 0;
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    if (colon || digits.size() >= 3) {
        if (digits.size() == 3) digits.insert(digits.begin(), '0');
        hours = std::stoi(digits.substr(0, 2));
        minutes = digits.size() > 2 ? std::stoi(digits.substr(2)) : 0;
    } else {
        hours = std::stoi(digits);
    }
    if (hours > 14 || minutes > 59) return std::nullopt;
    return sign * (hours * 3600 + minutes * 60);
}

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
        if (best > limit) return limit + 1;
        std::swap(before, last);
        std::swap(last, row);
    }
    return std::min(last[m], limit + 1);
}

PlaceIndex::PlaceIndex(std::vector<Place> places, SearchFold fold, std::vector<ZoneOffset> offsets)
    : places_(std::move(places)), fold_(std::move(fold)), offsets_(std::move(offsets)) {
    keys_.reserve(places_.size());
    starts_.reserve(places_.size());
    std::unordered_set<std::string> seen;
    // A country's rows (one a zone) and a state's come one after another with the same
    // names, hundreds of them: the keys of the first serve the rest.
    const Place* previous = nullptr;
    std::vector<std::string> previousOthers;
    std::vector<std::string> previousCodes;
    for (Place& place : places_) {
        if (previous && place.kind != PlaceKind::City && place.kind == previous->kind &&
            place.name == previous->name && place.otherNames == previousOthers &&
            place.codes == previousCodes) {
            keys_.push_back(keys_.back());
            starts_.push_back(starts_.back());
            place.otherNames = {};
            place.codes = {};
            continue;
        }
        std::string key = Fold(place.name) + '\n';
        // An abbreviation's own name is one of its codes: "IST" is not found by "is".
        if (std::any_of(place.codes.begin(), place.codes.end(),
                        [&](const std::string& code) { return code == place.name; }))
            key.insert(0, 1, kWholeOnly);
        seen.clear();
        seen.insert(key);
        const auto add = [&](const std::string& name, bool wholeOnly) {
            // Appended, not prefixed: GCC 12 warns falsely on a short string + a temporary.
            std::string folded;
            if (wholeOnly) folded += kWholeOnly;
            folded += Fold(name);
            folded += '\n';
            if (folded.size() > 1 + (wholeOnly ? 1 : 0) && seen.insert(folded).second)
                key += folded;
        };
        for (const std::string& other : place.otherNames) add(other, false);
        for (const std::string& code : place.codes) add(code, true);
        key.pop_back();
        std::uint64_t starts = 0;
        ForEachName(key, [&](std::string_view name, bool) {
            for (std::size_t at = 0; at < name.size(); ++at) {
                if (at == 0 || name[at - 1] == ' ') starts |= StartBit(name[at]);
            }
        });
        starts_.push_back(starts);
        keys_.push_back(std::move(key));
        // Only searched, never shown: the rows handed out stay small.
        previous = &place;
        previousOthers = std::exchange(place.otherNames, {});
        previousCodes = std::exchange(place.codes, {});
    }
}

int PlaceIndex::Match(std::string_view key, std::string_view query) {
    int best = kNoMatch;
    ForEachName(key, [&](std::string_view name, bool wholeOnly) {
        if (name == query) best = 0;
        if (wholeOnly || best <= 1 || name.size() < query.size()) return;
        if (name.starts_with(query)) {
            best = 1;
            return;
        }
        for (std::size_t at = name.find(' '); best > 2 && at != std::string_view::npos;
             at = name.find(' ', at + 1)) {
            if (name.substr(at + 1).starts_with(query)) best = 2;
        }
    });
    return best;
}

std::vector<std::uint32_t> PlaceIndex::Sorted(std::vector<Candidate> found,
                                              std::size_t limit) const {
    const auto better = [this](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        const Place& pa = places_[a.index];
        const Place& pb = places_[b.index];
        if (Weight(pa) != Weight(pb)) return Weight(pa) > Weight(pb);
        if (pa.kind != pb.kind) return KindOrder(pa.kind) < KindOrder(pb.kind);
        return a.index < b.index;
    };
    const std::size_t count = std::min(limit, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count),
                      found.end(), better);
    std::vector<std::uint32_t> result;
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i) result.push_back(found[i].index);
    return result;
}

std::vector<std::uint32_t> PlaceIndex::Ranked(std::string_view folded, std::size_t limit,
                                              int worstRank) const {
    if (folded.empty() || limit == 0) return {};
    std::vector<Candidate> found;
    const std::uint64_t start = StartBit(folded.front());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (!(starts_[i] & start)) continue;
        const int rank = Match(keys_[i], folded);
        if (rank <= worstRank) found.push_back({rank, static_cast<std::uint32_t>(i)});
    }
    return Sorted(std::move(found), limit);
}

std::vector<std::uint32_t> PlaceIndex::Near(std::string_view folded, std::size_t limit) const {
    // One edit in a short name, two in a longer; fewer letters than four are too few to guess.
    const std::size_t letters = Letters(folded);
    if (letters < 4) return {};
    const int allowed = letters <= 6 ? 1 : 2;
    std::vector<Candidate> found;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        int best = allowed + 1;
        ForEachName(keys_[i], [&](std::string_view name, bool wholeOnly) {
            if (!wholeOnly && best > 0) best = std::min(best, EditDistance(name, folded, allowed));
        });
        if (best <= allowed) found.push_back({best, static_cast<std::uint32_t>(i)});
    }
    // Population decides, not how near: "Mosow" means Moscow more than Mosow.
    for (Candidate& candidate : found) candidate.rank = 0;
    return Sorted(std::move(found), limit);
}

std::vector<std::uint32_t> PlaceIndex::AtOffset(std::int32_t seconds, std::size_t limit) const {
    std::unordered_set<std::string_view> zones;
    for (const ZoneOffset& zone : offsets_) {
        if (zone.seconds == seconds) zones.insert(zone.zoneId);
    }
    std::vector<Candidate> found;
    std::unordered_set<std::string_view> shown;
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const Place& place = places_[i];
        if (place.kind == PlaceKind::Country && zones.contains(place.zoneId))
            found.push_back({0, static_cast<std::uint32_t>(i)});
    }
    std::vector<std::uint32_t> result;
    for (const std::uint32_t index : Sorted(std::move(found), found.size())) {
        if (shown.insert(places_[index].zoneId).second) result.push_back(index);
    }
    // tz's Etc/GMT names count west positive, as POSIX does: UTC+3 is Etc/GMT-3.
    if (seconds % 3600 == 0) {
        const int hours = seconds / 3600;
        const std::string etc = hours == 0  ? std::string("Etc/GMT")
                                : hours > 0 ? "Etc/GMT-" + std::to_string(hours)
                                            : "Etc/GMT+" + std::to_string(-hours);
        for (std::size_t i = 0; i < places_.size(); ++i) {
            if (places_[i].kind == PlaceKind::ZoneName && places_[i].zoneId == etc) {
                result.push_back(static_cast<std::uint32_t>(i));
                break;
            }
        }
    }
    if (result.size() > limit) result.resize(limit);
    return result;
}

std::string PlaceIndex::ShortFolded(const Place& place) const {
    if (place.kind != PlaceKind::ListEntry) return Fold(place.name);
    return Fold(std::string_view(place.name).substr(0, place.name.find(" (")));
}

void PlaceIndex::AddOnce(std::vector<Place>& result, std::vector<std::uint32_t>& kept,
                         std::uint32_t index, bool nearMatch) const {
    const Place& place = places_[index];
    const std::string box = place.BoxName();
    const std::string name = ShortFolded(place);
    // A zones.dat line and the city it names, a country and its other name, a state and
    // its capital of the same name: one row to the user, the better one kept.
    for (const std::uint32_t other : kept) {
        const Place& better = places_[other];
        if (better.zoneId != place.zoneId) continue;
        if (better.BoxName() == box) return;
        if (better.kind == place.kind) continue;
        const std::string betterName = ShortFolded(better);
        if (betterName == name || HasName(keys_[index], betterName) || HasName(keys_[other], name))
            return;
    }
    kept.push_back(index);
    result.push_back(place);
    result.back().nearMatch = nearMatch;
}

std::vector<Place> PlaceIndex::Find(std::string_view query, std::size_t limit) const {
    std::vector<Place> result;
    std::vector<std::uint32_t> kept;
    if (limit == 0) return result;
    if (const auto offset = ParseOffsetQuery(query)) {
        for (const std::uint32_t index : AtOffset(*offset, limit))
            AddOnce(result, kept, index, false);
        if (!result.empty()) return result;
    }
    const std::string folded = Fold(query);
    // A few spare candidates make up for the rows left out as repeats.
    std::vector<std::uint32_t> ranked = Ranked(folded, 2 * limit, kNoMatch - 1);
    const bool nearMatch = ranked.empty();
    if (nearMatch) ranked = Near(folded, 2 * limit);
    for (const std::uint32_t index : ranked) {
        AddOnce(result, kept, index, nearMatch);
        if (result.size() == limit) break;
    }
    return result;
}

std::optional<Place> PlaceIndex::FindExact(std::string_view text) const {
    const std::string folded = Fold(text);
    if (folded.empty()) return std::nullopt;
    const std::vector<std::uint32_t> best = Ranked(folded, 1, 0);
    if (!best.empty()) return places_[best.front()];
    // Then the box's own names, so that a name taken from a suggestion ("San Francisco
    // (United States)") finds that very place. Only a name that begins the text can begin
    // its box name.
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const std::string_view name = ShortName(keys_[i]);
        if (!folded.starts_with(name) || places_[i].BoxName() == places_[i].name) continue;
        if (Fold(places_[i].BoxName()) == folded) return places_[i];
    }
    return std::nullopt;
}

std::string PlaceIndex::Fold(std::string_view text) const {
    return fold_ ? fold_(text) : std::string(text);
}
