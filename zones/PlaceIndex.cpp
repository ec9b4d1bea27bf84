#include "zones/PlaceIndex.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kNoMatch = 3;

int KindOrder(PlaceKind kind) {
    return static_cast<int>(kind);
}

}  // namespace

std::string Place::RowText() const {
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
            return region.empty() ? name : name + " (" + region + ")";
        case PlaceKind::ListEntry:
        case PlaceKind::ZoneName:
            break;
    }
    return name;
}

PlaceIndex::PlaceIndex(std::vector<Place> places, SearchFold fold)
    : places_(std::move(places)), fold_(std::move(fold)) {
    keys_.reserve(places_.size());
    for (const Place& place : places_) {
        std::string key = fold_(place.name);
        for (const std::string& other : place.otherNames) key += '\n' + fold_(other);
        keys_.push_back(std::move(key));
    }
}

int PlaceIndex::Match(std::string_view key, std::string_view query) {
    int best = kNoMatch;
    for (std::size_t at = 0; at + query.size() <= key.size(); ++at) {
        const bool nameStart = at == 0 || key[at - 1] == '\n';
        if (!nameStart && key[at - 1] != ' ') continue;
        if (key.compare(at, query.size(), query) != 0) continue;
        if (!nameStart) {
            best = std::min(best, 2);
            continue;
        }
        const std::size_t end = at + query.size();
        if (end == key.size() || key[end] == '\n') return 0;
        best = 1;
    }
    return best;
}

std::vector<std::uint32_t> PlaceIndex::Ranked(std::string_view folded, std::size_t limit,
                                              int worstRank) const {
    if (folded.empty() || limit == 0) return {};
    struct Candidate {
        int rank;
        std::uint32_t index;
    };
    std::vector<Candidate> found;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const int rank = Match(keys_[i], folded);
        if (rank <= worstRank) found.push_back({rank, static_cast<std::uint32_t>(i)});
    }
    const auto better = [this](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        const Place& pa = places_[a.index];
        const Place& pb = places_[b.index];
        if (pa.population != pb.population) return pa.population > pb.population;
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

std::vector<Place> PlaceIndex::Find(std::string_view query, std::size_t limit) const {
    // A zones.dat line and the city it names are often the same row to the user; the better
    // one is kept. A few spare candidates make up for those left out.
    std::vector<Place> result;
    for (const std::uint32_t index : Ranked(Fold(query), 2 * limit, kNoMatch - 1)) {
        const Place& place = places_[index];
        const std::string box = place.BoxName();
        const bool seen = std::any_of(result.begin(), result.end(), [&](const Place& kept) {
            return kept.zoneId == place.zoneId && kept.BoxName() == box;
        });
        if (!seen) result.push_back(place);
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
        const std::string_view key = keys_[i];
        const std::string_view name = key.substr(0, key.find('\n'));
        if (!folded.starts_with(name) || places_[i].BoxName() == places_[i].name) continue;
        if (Fold(places_[i].BoxName()) == folded) return places_[i];
    }
    return std::nullopt;
}

std::string PlaceIndex::Fold(std::string_view text) const {
    return fold_ ? fold_(text) : std::string(text);
}
