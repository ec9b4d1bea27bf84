// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The place index as bytes: made once when the program is built, mapped read-only when the
// zone box is first used, searched in place. Every name's folded form is in it, and every
// word start of those names, sorted, so that a prefix is found by binary search and a
// keystroke reads a few pages. Rows are kept in English with the catalogue ids of their
// translations, which the user's language fills in at run time.
//
// Layout, all numbers 32-bit little-endian: a header (magic, version, size, and the offset
// and count of each section), then the sections: places (40 bytes each), words (24),
// strings (each ended by a zero byte; offset 0 is the empty string), countries (16), zone
// populations (8, sorted by zone), offset zones (4), fences (16: every 64th word's start),
// names (4: the place, by length), their texts, and where each length starts among them
// and their texts (8). A word holds its place's kind and weight and its text's first eight
// bytes, so that a lookup and its ranking read the words alone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zones/PlaceIndex.h"

// A country's names: its code (the GeoNames catalogue's id), the English name rows show
// where no catalogue has it, and iso-codes' English names (the iso_3166-1 catalogue's ids).
struct PlaceCountry {
    std::string code;
    std::string name;
    std::string isoCommonName;
    std::string isoName;
};

// What the index file holds.
struct PlaceTable {
    std::vector<Place> places;
    std::vector<PlaceCountry> countries;
    // Every zone name, links included, with the population of the largest city of its zone.
    std::vector<std::pair<std::string, std::uint32_t>> zonePopulations;
    // The zones the offset queries find, in the order they rank.
    std::vector<std::string> offsetZones;
};

// The bytes of a table's index; fold makes its keys, as the search folds the query.
std::string WritePlaceIndex(const PlaceTable& table, const SearchFold& fold);

// The places' folded names, each ended by '\n': its name, then its other names; a name
// found only whole starts with '\t'. Shared by the file and the index made in memory.
std::string PlaceKey(const Place& place, const SearchFold& fold);

// A validated view of an index's bytes, which owner keeps alive. Every read is bounds-checked:
// a damaged file finds wrong places at worst, never reads outside itself.
class PlaceIndexFile {
public:
    enum WordFlag : std::uint8_t { kNameStart = 1, kWholeOnly = 2 };
    struct Record {
        PlaceKind kind = PlaceKind::ZoneName;
        std::uint32_t population = 0;
        std::string_view name, nameId, region, regionId, country, zoneId, key;
        std::optional<std::uint32_t> countryIndex;
    };
    struct Word {
        std::uint32_t place = 0;
        std::uint32_t length = 0;
        std::uint8_t flags = 0;
        PlaceKind kind = PlaceKind::ZoneName;  // the place's
        std::uint32_t weight = 0;              // what ranks the place among equal matches
    };

    // Nothing, with the reason in error, when the bytes are no index of this version.
    static std::shared_ptr<const PlaceIndexFile> Open(std::shared_ptr<const void> owner,
                                                      std::string_view bytes, std::string* error);

    std::uint32_t Places() const { return places_.count; }
    Record At(std::uint32_t place) const;
    PlaceKind KindAt(std::uint32_t place) const;
    std::uint32_t PopulationAt(std::uint32_t place) const;
    std::string_view KeyAt(std::uint32_t place) const;
    std::string_view ZoneAt(std::uint32_t place) const;

    // The words [first, last) that begin with prefix.
    std::pair<std::uint32_t, std::uint32_t> WordsStartingWith(std::string_view prefix) const;
    std::uint32_t Words() const { return words_.count; }
    Word WordAt(std::uint32_t word) const;
    std::string_view WordText(std::uint32_t word) const;

    // The names a typo finds (whole names, not those found only whole) of a length in bytes:
    // [first, last), their texts from texts on.
    struct Names {
        std::uint32_t length = 0, first = 0, last = 0, texts = 0;
    };
    Names NamesOfLength(std::uint32_t length) const;
    std::uint32_t NamePlace(std::uint32_t name) const;
    std::string_view NameText(const Names& names, std::uint32_t name) const;

    std::uint32_t Countries() const { return countries_.count; }
    PlaceCountry CountryAt(std::uint32_t country) const;
    std::uint32_t ZonePopulation(std::string_view zone) const;
    std::uint32_t OffsetZones() const { return offsetZones_.count; }
    std::string_view OffsetZoneAt(std::uint32_t at) const;

private:
    struct Section {
        std::uint32_t offset = 0;
        std::uint32_t count = 0;
    };
    std::uint32_t U32(const Section& section, std::uint32_t item, std::uint32_t size,
                      std::uint32_t field) const;
    std::string_view Text(std::uint32_t offset) const;
    std::string_view TextAt(std::uint32_t offset, std::uint32_t length) const;
    // A word's or a fence's text compared with query, or with its start when asPrefix.
    int CompareWord(std::uint32_t word, std::string_view query, bool asPrefix) const;
    int CompareFence(std::uint32_t fence, std::string_view query, bool asPrefix) const;

    std::shared_ptr<const void> owner_;
    std::string_view bytes_;
    Section places_, words_, strings_, countries_, zonePopulations_, offsetZones_, fences_;
    Section names_, nameTexts_, nameStarts_;
};
