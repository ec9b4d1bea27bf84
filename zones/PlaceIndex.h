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

    // The row of the suggestions: "San Francisco, California, United States".
    std::string RowText() const;
    // What the zone box and the tooltip call it: "San Francisco (United States)".
    std::string BoxName() const;
};

// Turns a text into the form it is matched in: lower case, accents dropped, every run of
// other characters than letters and digits one space, apostrophes dropped ("St. John's" gives
// "st johns"). The platform layer supplies it, as it takes Unicode tables.
using SearchFold = std::function<std::string(std::string_view)>;

// A zone's offset when the index was made, for queries by offset.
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

class PlaceIndex {
public:
    PlaceIndex() = default;
    PlaceIndex(std::vector<Place> places, SearchFold fold, std::vector<ZoneOffset> offsets = {});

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

    std::size_t size() const { return places_.size(); }

private:
    struct Candidate {
        int rank;
        std::uint32_t index;
    };
    // How well query matches key: 0 a whole name, 1 a name's start, 2 a later word's start,
    // 3 not at all.
    static int Match(std::string_view key, std::string_view query);
    std::vector<std::uint32_t> Sorted(std::vector<Candidate> found, std::size_t limit) const;
    // The numbers of at most limit places matching folded no worse than worstRank, best first.
    std::vector<std::uint32_t> Ranked(std::string_view folded, std::size_t limit,
                                      int worstRank) const;
    std::vector<std::uint32_t> Near(std::string_view folded, std::size_t limit) const;
    std::vector<std::uint32_t> AtOffset(std::int32_t seconds, std::size_t limit) const;
    // Appends places_[index] unless a place of the same name and zone is in result (the
    // places numbered kept).
    void AddOnce(std::vector<Place>& result, std::vector<std::uint32_t>& kept, std::uint32_t index,
                 bool nearMatch) const;
    // The folded name, without a zones.dat line's own parentheses: "istanbul" of
    // "Istanbul (Turkey)".
    std::string ShortFolded(const Place& place) const;
    std::string Fold(std::string_view text) const;

    std::vector<Place> places_;
    // places_[i]'s folded names, each ended by '\n': its name, then its other names; a name
    // found only whole starts with '\t'.
    std::vector<std::string> keys_;
    // For each place, the first bytes of the words of its names (see StartBit).
    std::vector<std::uint64_t> starts_;
    SearchFold fold_;
    std::vector<ZoneOffset> offsets_;
};
