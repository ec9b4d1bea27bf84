// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/PlaceIndex.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "zones/PlaceIndexFile.h"

namespace {

// One past the worst rank that Ranked gives (2, a later word's start). Find passes kNoMatch - 1,
// so every kind of prefix match counts there.
constexpr int kNoMatch = 3;
// Marks a name in a key that is found only when typed whole. It must equal the same constant in
// PlaceIndexFile.cpp, because HasName strips it from keys written there.
constexpr char kWholeOnly = '\t';

// The last tie-breaker after rank and weight: zones.dat entries first, then countries, cities,
// divisions, abbreviations, and zone names or any other value at 5.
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

// A key is folded names joined by '\n', each perhaps led by kWholeOnly. The result is true when
// any one name, without that mark, equals wanted entirely. For example, key "\tist\nindian
// standard time" with wanted "ist" gives true. An empty key gives false.
bool HasName(std::string_view key, std::string_view wanted) {
    while (!key.empty()) {
        const std::size_t end = key.find('\n');
        std::string_view name = key.substr(0, end);
        if (!name.empty() && name.front() == kWholeOnly) name.remove_prefix(1);
        if (name == wanted) return true;
        if (end == std::string_view::npos) break;
        key.remove_prefix(end + 1);
    }
    return false;
}

// Counts bytes that are not spaces, so a letter outside ASCII counts once for each of its UTF-8
// bytes. "new york" gives 7.
std::size_t Letters(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; }));
}

// Places met while a query's words are looked through, with the best rank of each.
template <typename Candidate>
class Ranks {
public:
    // slot_ maps each place number of the whole index to its position in found_, or -1 until the
    // place is offered. Sizing it to the index makes each lookup direct rather than a search.
    explicit Ranks(std::size_t places) : slot_(places, -1) {}
    // A place numbered past the index's size is dropped. On the first offer, the weight and kind
    // come from that word. Later offers of the same place can only lower its rank, so a place
    // reached through several names keeps its best match.
    void Offer(std::uint32_t place, int rank, const PlaceIndexFile::Word& word) {
        if (place >= slot_.size()) return;
        if (slot_[place] < 0) {
            slot_[place] = static_cast<std::int32_t>(found_.size());
            found_.push_back({rank, place, word.weight, KindOrder(word.kind)});
        }
        Candidate& found = found_[static_cast<std::size_t>(slot_[place])];
        found.rank = std::min(found.rank, rank);
    }
    // Moves the list out, so a Ranks gives its candidates once.
    std::vector<Candidate> Found() { return std::move(found_); }

private:
    std::vector<std::int32_t> slot_;
    std::vector<Candidate> found_;
};

}  // namespace

// std::once_flag can be neither copied nor moved. Holding it behind a shared_ptr keeps PlaceIndex
// movable, while Offsets() still fills the list at most once, even across threads.
struct PlaceIndex::LazyOffsets {
    std::once_flag once;
    std::vector<ZoneOffset> offsets;
};

PlaceIndex::PlaceIndex(std::vector<Place> places, SearchFold fold, std::vector<ZoneOffset> offsets)
    : fold_(std::move(fold)), offsets_(std::make_shared<LazyOffsets>()) {
    // Uses up the once flag here, so Offsets() returns these offsets as given, even when empty,
    // and asks nothing later.
    std::call_once(offsets_->once, [&] { offsets_->offsets = std::move(offsets); });
    PlaceTable table;
    table.places = std::move(places);
    // The shared string is passed as the file's owner, so the bytes its views point into live as
    // long as the file. A failed Open gives null, which AddSegment ignores.
    auto bytes = std::make_shared<const std::string>(WritePlaceIndex(table, fold_));
    AddSegment(PlaceIndexFile::Open(bytes, *bytes, nullptr));
}

PlaceIndex::PlaceIndex(std::vector<Place> listEntries, std::shared_ptr<const PlaceIndexFile> file,
                       SearchFold fold, PlaceTranslate translate, ZoneOffsetNow offsetNow)
    : fold_(std::move(fold)),
      translate_(std::move(translate)),
      offsetNow_(std::move(offsetNow)),
      offsets_(std::make_shared<LazyOffsets>()) {
    PlaceTable table;
    table.places = std::move(listEntries);
    // List entries rank by the population of their zone as the file records it, or 0 when there is
    // no file or the zone is not in it.
    for (Place& place : table.places)
        place.population = file ? file->ZonePopulation(place.zoneId) : 0;
    // The list entries form the first segment, numbered from 0; the file's places are numbered
    // after them.
    auto bytes = std::make_shared<const std::string>(WritePlaceIndex(table, fold_));
    AddSegment(PlaceIndexFile::Open(bytes, *bytes, nullptr));
    if (!file) return;
    // The user's language's name (GeoNames, else iso-codes' short and formal ones), else the
    // English one.
    std::vector<std::string> countries;
    // One shown name per entry of the file's country table, in its order, so that PlaceAt can
    // index it by a record's countryIndex. The lookup tries the GeoNames code, then the iso-codes
    // common name, then the formal name, and falls back to the file's English name.
    for (std::uint32_t i = 0; i < file->Countries(); ++i) {
        PlaceCountry country = file->CountryAt(i);
        std::optional<std::string> name;
        if (translate_) {
            name = translate_("geonames", country.code);
            if (!name && !country.isoCommonName.empty())
                name = translate_("iso_3166-1", country.isoCommonName);
            if (!name && !country.isoName.empty()) name = translate_("iso_3166-1", country.isoName);
        }
        countries.push_back(name ? std::move(*name) : std::move(country.name));
    }
    AddSegment(std::move(file), std::move(countries));
}

void PlaceIndex::AddSegment(std::shared_ptr<const PlaceIndexFile> file,
                            std::vector<std::string> countries) {
    // Places are numbered consecutively across segments: a segment's first is the count of all
    // places before it. A null file adds nothing.
    if (!file) return;
    const std::uint32_t count = file->Places();
    segments_.push_back({std::move(file), size_, std::move(countries)});
    size_ += count;
}

// Walks the segments from the last and takes the first whose start is not after index. With
// segments starting at 0 (12 places) and 12, index 15 gives the second segment and local 3. Null
// comes only when there are no segments. An index past the end lands in the last segment with a
// local number past its count, which the file's lookups answer with empty values.
std::pair<const PlaceIndex::Segment*, std::uint32_t> PlaceIndex::Locate(std::uint32_t index) const {
    for (auto segment = segments_.rbegin(); segment != segments_.rend(); ++segment) {
        if (index >= segment->first) return {&*segment, index - segment->first};
    }
    return {nullptr, 0};
}

Place PlaceIndex::PlaceAt(std::uint32_t index) const {
    const auto [segment, local] = Locate(index);
    Place place;
    if (!segment) return place;
    const PlaceIndexFile::Record record = segment->file->At(local);
    // Shows the translated text of a GeoNames id when there is both an id and a translator, and
    // the file's text otherwise.
    const auto shown = [this](std::string_view text, std::string_view id) {
        if (!id.empty() && translate_) {
            if (auto translated = translate_("geonames", std::string(id))) return *translated;
        }
        return std::string(text);
    };
    place.kind = record.kind;
    place.name = shown(record.name, record.nameId);
    place.region = shown(record.region, record.regionId);
    place.country = record.country;
    place.zoneId = record.zoneId;
    place.population = record.population;
    // The translated country name replaces whichever field carries the country for this kind: a
    // country's name, an abbreviation's region, or a city's or division's country. A record
    // without a valid country index keeps the file's texts.
    if (record.countryIndex && *record.countryIndex < segment->countries.size()) {
        const std::string& country = segment->countries[*record.countryIndex];
        switch (place.kind) {
            case PlaceKind::Country:
                place.name = country;
                break;
            case PlaceKind::Abbreviation:
                place.region = country;
                break;
            case PlaceKind::City:
            case PlaceKind::Division:
                place.country = country;
                break;
            case PlaceKind::ListEntry:
            case PlaceKind::ZoneName:
                break;
        }
    }
    return place;
}

std::string_view PlaceIndex::KeyAt(std::uint32_t index) const {
    const auto [segment, local] = Locate(index);
    // The place's folded names as the file stores them, or empty for a number outside every
    // segment.
    return segment ? segment->file->KeyAt(local) : std::string_view();
}

// What ranks equal matches: the population, but a country never below a small town's.
std::uint32_t PlaceIndex::WeightAt(std::uint32_t index) const {
    // Reads the population from the file, so the places that Near finds weigh what their words
    // weigh in Ranked. A country of 40,000 weighs 100,000.
    constexpr std::uint32_t kSmallTown = 100'000;
    const auto [segment, local] = Locate(index);
    if (!segment) return 0;
    const std::uint32_t population = segment->file->PopulationAt(local);
    return segment->file->KindAt(local) == PlaceKind::Country ? std::max(population, kSmallTown)
                                                              : population;
}

std::vector<std::uint32_t> PlaceIndex::Sorted(std::vector<Candidate> found,
                                              std::size_t limit) const {
    // Lower rank first, then higher weight, then kind order, then lower number. The number makes
    // the order total, so equal places keep the order they came in.
    const auto better = [](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.weight != b.weight) return a.weight > b.weight;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.index < b.index;
    };
    // Only the first count candidates are put in order, and a limit above the candidate count
    // takes them all.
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
    // An empty query would start every word, so it gives nothing.
    if (folded.empty() || limit == 0) return {};
    Ranks<Candidate> ranks(size_);
    for (const Segment& segment : segments_) {
        // Each word in a key runs from its start to the end of its name, so a prefix of it may
        // span several words of the query.
        const auto [begin, end] = segment.file->WordsStartingWith(folded);
        for (std::uint32_t w = begin; w < end; ++w) {
            const PlaceIndexFile::Word word = segment.file->WordAt(w);
            const bool whole = word.length == folded.size();
            // Rank 0 is a name start whose whole remaining text is the query, and rank 1 is a
            // longer name start. Rank 2 is any later word, even one equal to the query. For "san"
            // against "san francisco", the word at 0 gives rank 1. For "fran", the word
            // "francisco" gives rank 2.
            const int rank = !(word.flags & PlaceIndexFile::kNameStart) ? 2 : whole ? 0 : 1;
            // Codes match only whole: "ist" finds a whole-only "ist" at rank 0, but "is" (rank 1)
            // is skipped.
            if ((word.flags & PlaceIndexFile::kWholeOnly) && rank != 0) continue;
            // The place check keeps a damaged file's word from naming a place that is not there.
            if (rank <= worstRank && word.place < segment.file->Places())
                ranks.Offer(segment.first + word.place, rank, word);
        }
    }
    return Sorted(ranks.Found(), limit);
}

std::vector<std::uint32_t> PlaceIndex::Near(std::string_view folded, std::size_t limit) const {
    // One edit in a short name, two in a longer; fewer letters than four are too few to guess.
    const std::size_t letters = Letters(folded);
    // "mosow" has 5 letters, so it allows 1 edit and reads names of lengths 4 to 6. The window
    // uses byte length, spaces included, while the letter count ignores spaces.
    if (letters < 4) return {};
    const int allowed = letters <= 6 ? 1 : 2;
    Ranks<Candidate> ranks(size_);
    const auto length = static_cast<std::uint32_t>(folded.size());
    const auto shortest = length - std::min(length, static_cast<std::uint32_t>(allowed));
    for (const Segment& segment : segments_) {
        const PlaceIndexFile& file = *segment.file;
        for (std::uint32_t l = shortest; l <= length + static_cast<std::uint32_t>(allowed); ++l) {
            const PlaceIndexFile::Names names = file.NamesOfLength(l);
            for (std::uint32_t n = names.first; n < names.last; ++n) {
                // The name table holds only the starts of plain names, so codes and later words
                // never match by a typo. EditDistance returns allowed + 1 for anything farther.
                const std::uint32_t place = file.NamePlace(n);
                if (place >= file.Places() ||
                    EditDistance(file.NameText(names, n), folded, allowed) > allowed)
                    continue;
                // Population decides, not how near: "Mosow" means Moscow more than Mosow.
                PlaceIndexFile::Word word;
                // The word is built by hand because the name table stores only place numbers.
                // Every near place is offered at rank 0, so Sorted orders them by weight, kind and
                // number alone.
                word.place = place;
                word.kind = file.KindAt(place);
                word.weight = WeightAt(segment.first + place);
                ranks.Offer(segment.first + place, 0, word);
            }
        }
    }
    return Sorted(ranks.Found(), limit);
}

// A default-built index has no offsets_ and answers with an empty list. Otherwise the first call
// asks offsetNow_ for each offset zone of every segment, leaving out zones it cannot read. Every
// later call returns that same list.
const std::vector<ZoneOffset>& PlaceIndex::Offsets() const {
    static const std::vector<ZoneOffset> kNone;
    if (!offsets_) return kNone;
    std::call_once(offsets_->once, [this] {
        if (!offsetNow_) return;
        for (const Segment& segment : segments_) {
            for (std::uint32_t i = 0; i < segment.file->OffsetZones(); ++i) {
                std::string zone(segment.file->OffsetZoneAt(i));
                if (const auto offset = offsetNow_(zone))
                    offsets_->offsets.push_back({std::move(zone), *offset});
            }
        }
    });
    return offsets_->offsets;
}

// Collects the zones at exactly this offset, then the countries whose zone is one of them. The
// zone ids in zones point into the list that Offsets() keeps.
std::vector<std::uint32_t> PlaceIndex::AtOffset(std::int32_t seconds, std::size_t limit) const {
    std::unordered_set<std::string_view> zones;
    for (const ZoneOffset& zone : Offsets()) {
        if (zone.seconds == seconds) zones.insert(zone.zoneId);
    }
    std::vector<Candidate> found;
    std::unordered_set<std::string_view> shown;
    for (const Segment& segment : segments_) {
        for (std::uint32_t i = 0; i < segment.file->Places(); ++i) {
            if (segment.file->KindAt(i) == PlaceKind::Country &&
                zones.contains(segment.file->ZoneAt(i)))
                found.push_back({0, segment.first + i, WeightAt(segment.first + i),
                                 KindOrder(PlaceKind::Country)});
        }
    }
    std::vector<std::uint32_t> result;
    // All candidates share rank 0, so this orders by weight. Only the first country of each zone
    // is kept, so each zone shows once, under its heaviest country.
    for (const std::uint32_t index : Sorted(found, found.size())) {
        const auto [segment, local] = Locate(index);
        if (shown.insert(segment->file->ZoneAt(local)).second) result.push_back(index);
    }
    // tz's Etc/GMT names count west positive, as POSIX does: UTC+3 is Etc/GMT-3.
    if (seconds % 3600 == 0) {
        const int hours = seconds / 3600;
        const std::string etc = hours == 0  ? std::string("Etc/GMT")
                                : hours > 0 ? "Etc/GMT-" + std::to_string(hours)
                                            : "Etc/GMT+" + std::to_string(-hours);
        const auto isEtc = [&](const Segment& segment, std::uint32_t i) {
            return segment.file->KindAt(i) == PlaceKind::ZoneName && segment.file->ZoneAt(i) == etc;
        };
        bool added = false;
        for (const Segment& segment : segments_) {
            // added stops the search at the first matching place in any segment, so at most one
            // Etc zone is appended. It comes last and can be cut by the limit.
            for (std::uint32_t i = 0; !added && i < segment.file->Places(); ++i) {
                if (isEtc(segment, i)) {
                    result.push_back(segment.first + i);
                    added = true;
                }
            }
        }
    }
    if (result.size() > limit) result.resize(limit);
    return result;
}

std::string PlaceIndex::ShortFolded(const Place& place) const {
    if (place.kind != PlaceKind::ListEntry) return Fold(place.name);
    // Without " (" the whole name is used. Other kinds always use their whole name.
    return Fold(std::string_view(place.name).substr(0, place.name.find(" (")));
}

// result and kept run in step: kept[k] is the number of result[k]. For example, a kept list entry
// "Kolkata (India)" and a later city Kolkata share a zone and differ in kind. Both short names
// fold to "kolkata", so the city is not added.
void PlaceIndex::AddOnce(std::vector<Place>& result, std::vector<std::uint32_t>& kept,
                         std::uint32_t index, bool nearMatch) const {
    Place place = PlaceAt(index);
    const std::string box = place.BoxName();
    const std::string name = ShortFolded(place);
    // A zones.dat line and the city it names, a country and its other name, a state and
    // its capital of the same name: one row to the user, the better one kept.
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Place& better = result[k];
        if (better.zoneId != place.zoneId) continue;
        if (better.BoxName() == box) return;
        // Two places of the same kind, such as two cities in one zone, are kept apart unless their
        // box names are equal.
        if (better.kind == place.kind) continue;
        const std::string betterName = ShortFolded(better);
        if (betterName == name || HasName(KeyAt(index), betterName) ||
            HasName(KeyAt(kept[k]), name))
            return;
    }
    kept.push_back(index);
    place.nearMatch = nearMatch;
    result.push_back(std::move(place));
}

std::vector<Place> PlaceIndex::Find(std::string_view query, std::size_t limit) const {
    std::vector<Place> result;
    std::vector<std::uint32_t> kept;
    if (limit == 0) return result;
    // When the offset finds nothing, the same text is then searched as a name.
    if (const auto offset = ParseOffsetQuery(query)) {
        for (const std::uint32_t index : AtOffset(*offset, limit))
            AddOnce(result, kept, index, false);
        if (!result.empty()) return result;
    }
    const std::string folded = Fold(query);
    // A few spare candidates make up for the rows left out as repeats.
    std::vector<std::uint32_t> ranked = Ranked(folded, 2 * limit, kNoMatch - 1);
    // Near is tried only when no word starts with the query. Every row then carries nearMatch.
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
    // Limit 1 with worst rank 0 gives the heaviest place of which any name, codes included, is the
    // whole folded text.
    const std::vector<std::uint32_t> best = Ranked(folded, 1, 0);
    if (!best.empty()) return PlaceAt(best.front());
    // Then the box's own names, so that a name taken from a suggestion ("San Francisco
    // (United States)") finds that very place. Only a place with a name that begins the text
    // can have a box name that is the text.
    std::vector<std::uint32_t> candidates;
    // Takes each proper prefix of the text that is itself a place's whole name. For "san francisco
    // united states", the prefix "san francisco" (13 bytes) finds San Francisco, whose box name
    // folds to the text. There is one lookup per byte of the text in each segment.
    for (std::size_t length = 1; length < folded.size(); ++length) {
        const std::string_view start = std::string_view(folded).substr(0, length);
        for (const Segment& segment : segments_) {
            const auto [begin, end] = segment.file->WordsStartingWith(start);
            for (std::uint32_t w = begin; w < end; ++w) {
                const PlaceIndexFile::Word word = segment.file->WordAt(w);
                if ((word.flags & PlaceIndexFile::kNameStart) && word.length == length)
                    candidates.push_back(segment.first + word.place);
            }
        }
    }
    // Duplicates removed by number, so the lowest-numbered matching place wins, not the most
    // populous.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (const std::uint32_t index : candidates) {
        Place place = PlaceAt(index);
        const std::string box = place.BoxName();
        // A box name equal to the name was already tried by Ranked.
        if (box != place.name && Fold(box) == folded) return place;
    }
    return std::nullopt;
}

std::string PlaceIndex::Fold(std::string_view text) const {
    // Without a fold function, texts are matched as raw bytes.
    return fold_ ? fold_(text) : std::string(text);
}
