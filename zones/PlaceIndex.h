// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The places the zone box searches: the entries of zones.dat, cities, countries, states and
// provinces, zone abbreviations and the tz database's own zone names, each with the zone it
// follows. A query matches a place when it begins a word of the place's name (or of one of
// its names in other languages); when nothing does, names a typo or two away do. Offsets
// ("UTC+5:30") find the zones at that offset.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PlaceKind : std::uint8_t {
    ListEntry,  // a line of zones.dat; its zone id may be empty
    Country,    // a country, with the area of its zone when it has several
    City,
    ZoneName,      // a tz name such as "Asia/Tokyo"
    Division,      // a state, province or region, by the zone of its largest city there
    Abbreviation,  // a zone abbreviation ("IST") or a zone's common name ("Pacific Time")
};

struct Place {
    PlaceKind kind = PlaceKind::City;
    std::string name;  // UTF-8, as shown: "São Paulo", "Japan", "Asia/Tokyo"
    // Cities: the state; countries with several zones: the zone's area ("Eastern (most
    // areas)"); divisions spanning zones: the largest city in this one's zone;
    // abbreviations: the country of the zone.
    std::string region;
    std::string country;  // cities and divisions
    std::string zoneId;
    // Ranks places that match equally well. Places other than cities take that of the
    // largest city of their zone (and country).
    std::uint32_t population = 0;
    // Names the place is also found by ("Bombay", "München", "Москва"), never shown. The
    // index keeps them in its keys only.
    std::vector<std::string> otherNames;
    // Names it is found by only when typed whole ("NYC", "UK").
    std::vector<std::string> codes;
    // Found by a name a typo or two away from the text, not by the text itself.
    bool nearMatch = false;
    // What the index translates the row by, in the user's language: the GeoNames catalogue's
    // ids of the name and the region, and the code of the country (the country's names: the
    // name of a country, the region of an abbreviation, the country of a city or division).
    std::string nameId;
    std::string regionId;
    std::string countryCode;

    // The row of the suggestions: "San Francisco, California, United States".
    std::string RowText() const;
    // What the zone box and the tooltip call it: "San Francisco (United States)".
    std::string BoxName() const;
};

// Turns a text into the form it is matched in: lower case, accents dropped, every run of
// other characters than letters and digits one space, apostrophes dropped ("St. John's" gives
// "st johns"). The platform layer supplies it, as it takes Unicode tables.
using SearchFold = std::function<std::string(std::string_view)>;

// The user's language's text for a catalogue's id: a gettext domain and msgid; nothing when
// the language has none.
using PlaceTranslate =
    std::function<std::optional<std::string>(const char* domain, const std::string& msgid)>;

// A zone's offset now, for queries by offset; nothing for a zone it cannot read.
using ZoneOffsetNow = std::function<std::optional<std::int32_t>(const std::string& zoneId)>;

// A zone's offset, for queries by offset.
struct ZoneOffset {
    std::string zoneId;
    std::int32_t seconds = 0;  // east of UTC
};

// The offset a text names, east positive as people write it: "UTC+5:30", "GMT-3", "+05:30",
// "UTC−3" (either minus sign), "-0300". Nothing for any other text, "UTC" alone included.
std::optional<std::int32_t> ParseOffsetQuery(std::string_view text);

// Damerau–Levenshtein distance of a and b (optimal string alignment: a swap of neighbours
// counts one), in bytes; anything above limit is limit + 1.
int EditDistance(std::string_view a, std::string_view b, int limit);

class PlaceIndexFile;

class PlaceIndex {
public:
    PlaceIndex() = default;
    // An index made in memory, for a few places.
    PlaceIndex(std::vector<Place> places, SearchFold fold, std::vector<ZoneOffset> offsets = {});
    // listEntries, then the places of an index file (none when file is null), searched where
    // they lie. The file's rows are translated by translate; its zones' offsets are asked of
    // offsetNow when an offset is first searched for.
    PlaceIndex(std::vector<Place> listEntries, std::shared_ptr<const PlaceIndexFile> file,
               SearchFold fold, PlaceTranslate translate, ZoneOffsetNow offsetNow);

    // At most limit places that query matches, best first: those whose name is the query,
    // then those whose name begins with it, then those with a later word beginning with it;
    // within each, the larger population first, then zones.dat, countries, cities, states,
    // abbreviations, zone names, then the order they came in. One row a place: a place of
    // the same name and zone as a better one is left out. When nothing begins with the
    // query, names within a small edit distance, larger population first, marked
    // nearMatch. An offset finds the zones at it, most populous first, then its Etc/GMT zone.
    // An empty query (after folding) matches nothing.
    std::vector<Place> Find(std::string_view query, std::size_t limit) const;

    // The best place whose name, box name or other name is text, case and accents ignored.
    // Nothing when there is none.
    std::optional<Place> FindExact(std::string_view text) const;

    std::size_t size() const { return size_; }

private:
    struct Candidate {
        int rank;
        std::uint32_t index;
        std::uint32_t weight;  // the population, a country's at least a small town's
        int kind;              // the order of its kind among equals
    };
    // A file of places and the number of its first place in the index.
    struct Segment {
        std::shared_ptr<const PlaceIndexFile> file;
        std::uint32_t first = 0;
        std::vector<std::string> countries;  // each country's name as rows show it
    };
    struct LazyOffsets;

    void AddSegment(std::shared_ptr<const PlaceIndexFile> file,
                    std::vector<std::string> countries = {});
    std::pair<const Segment*, std::uint32_t> Locate(std::uint32_t index) const;
    Place PlaceAt(std::uint32_t index) const;
    std::string_view KeyAt(std::uint32_t index) const;
    std::uint32_t WeightAt(std::uint32_t index) const;
    std::vector<std::uint32_t> Sorted(std::vector<Candidate> found, std::size_t limit) const;
    // The numbers of at most limit places matching folded no worse than worstRank, best first:
    // 0 a whole name, 1 a name's start, 2 a later word's start.
    std::vector<std::uint32_t> Ranked(std::string_view folded, std::size_t limit,
                                      int worstRank) const;
    std::vector<std::uint32_t> Near(std::string_view folded, std::size_t limit) const;
    const std::vector<ZoneOffset>& Offsets() const;
    std::vector<std::uint32_t> AtOffset(std::int32_t seconds, std::size_t limit) const;
    // Appends the place numbered index unless a place of the same name and zone is in result
    // (the places numbered kept).
    void AddOnce(std::vector<Place>& result, std::vector<std::uint32_t>& kept, std::uint32_t index,
                 bool nearMatch) const;
    // The folded name, without a zones.dat line's own parentheses: "istanbul" of
    // "Istanbul (Turkey)".
    std::string ShortFolded(const Place& place) const;
    std::string Fold(std::string_view text) const;

    std::vector<Segment> segments_;
    std::uint32_t size_ = 0;
    SearchFold fold_;
    PlaceTranslate translate_;
    ZoneOffsetNow offsetNow_;
    std::shared_ptr<LazyOffsets> offsets_;
};
