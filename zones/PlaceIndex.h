#pragma once

// The places the zone box searches: the entries of zones.dat, cities, countries and the tz
// database's own zone names, each with the zone it follows. A query matches a place when it
// begins a word of the place's name (or of a former name); the best matches come first.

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
    ZoneName,  // a tz name such as "Asia/Tokyo"
};

struct Place {
    PlaceKind kind = PlaceKind::City;
    std::string name;  // UTF-8, as shown: "São Paulo", "Japan", "Asia/Tokyo"
    // Cities: the state; countries with several zones: the zone's area ("Eastern (most areas)").
    std::string region;
    std::string country;  // cities only
    std::string zoneId;
    // Ranks places that match equally well. Places other than cities take that of the
    // largest city of their zone (and country).
    std::uint32_t population = 0;
    // Names the place is also found by ("Bombay"), never shown.
    std::vector<std::string> otherNames;

    // The row of the suggestions: "San Francisco, California, United States".
    std::string RowText() const;
    // What the zone box and the tooltip call it: "San Francisco (United States)".
    std::string BoxName() const;
};

// Turns a text into the form it is matched in: lower case, accents dropped, every run of
// other characters than letters and digits one space, apostrophes dropped ("St. John's" gives
// "st johns"). The platform layer supplies it, as it takes Unicode tables.
using SearchFold = std::function<std::string(std::string_view)>;

class PlaceIndex {
public:
    PlaceIndex() = default;
    PlaceIndex(std::vector<Place> places, SearchFold fold);

    // At most limit places that query matches, best first: those whose name is the query,
    // then those whose name begins with it, then those with a later word beginning with it;
    // within each, the larger population first, then zones.dat, countries, cities, zone names,
    // then the order they came in. An empty query (after folding) matches nothing.
    std::vector<Place> Find(std::string_view query, std::size_t limit) const;

    // The best place whose name, box name or other name is text, case and accents ignored.
    // Nothing when there is none.
    std::optional<Place> FindExact(std::string_view text) const;

    std::size_t size() const { return places_.size(); }

private:
    // How well query matches key: 0 a whole name, 1 a name's start, 2 a later word's start,
    // 3 not at all.
    static int Match(std::string_view key, std::string_view query);
    // The numbers of at most limit places matching folded no worse than worstRank, best first.
    std::vector<std::uint32_t> Ranked(std::string_view folded, std::size_t limit,
                                      int worstRank) const;
    std::string Fold(std::string_view text) const;

    std::vector<Place> places_;
    // places_[i]'s folded names, separated by '\n': its name, then its other names.
    std::vector<std::string> keys_;
    SearchFold fold_;
};
