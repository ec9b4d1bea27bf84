// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/PlaceIndexFile.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace {

// The file's first eight bytes; Open refuses any other start.
constexpr char kMagic[8] = {'V', 'L', 'M', 'P', 'L', 'A', 'C', 'E'};
// Stored at byte 8; Open refuses a file of any other version.
constexpr std::uint32_t kVersion = 2;
constexpr std::uint32_t kSections = 10;
// Magic, version and total size take 16 bytes, then one (offset, count) pair per section: 96
// bytes.
constexpr std::uint32_t kHeaderSize = 16 + 8 * kSections;
// Ten 32-bit fields: kind, population, name, nameId, region, regionId, country, country index,
// zone and key. The texts are string offsets.
constexpr std::uint32_t kPlaceSize = 40;
// Text offset, place, packed length/flags/kind, weight, then kPrefix text bytes.
constexpr std::uint32_t kWordSize = 24;
// A word's text offset and length, then its first kPrefix bytes.
constexpr std::uint32_t kFenceSize = 16;
constexpr std::uint32_t kNameSize = 4;
// For each length, the index of its first name and where its texts start.
constexpr std::uint32_t kLengthSize = 8;
// Every so many words, a fence entry: a lookup's binary search starts in the fences, a few
// pages, and ends in one block of words.
constexpr std::uint32_t kBlock = 64;
// Text bytes kept inline in words and fences, so most comparisons never read the string section.
constexpr std::uint32_t kPrefix = 8;
// Offsets of code, name, iso common name and iso name.
constexpr std::uint32_t kCountrySize = 16;
constexpr std::uint32_t kZoneSize = 8;
constexpr std::uint32_t kOffsetZoneSize = 4;
// Stored for an absent country, and returned by U32 for an item past its section.
constexpr std::uint32_t kNone = 0xFFFFFFFFu;
constexpr char kWholeOnly = '\t';

// Little-endian: 0x01020304 gives the bytes 04 03 02 01.
void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Reads the same order as Put32, whatever the host's byte order.
std::uint32_t Get32(const char* at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(at[i]);
    return value;
}

// Each text once, ended by a zero byte; the empty text at offset 0.
class Strings {
public:
    // Each distinct text is stored once, and adding it again gives the same offset. An empty text
    // gives 0, the leading zero byte.
    std::uint32_t Add(std::string_view text) {
        if (text.empty()) return 0;
        const auto [at, added] = offsets_.try_emplace(std::string(text), bytes_.size());
        if (added) {
            bytes_ += text;
            bytes_ += '\0';
        }
        return static_cast<std::uint32_t>(at->second);
    }
    const std::string& Bytes() const { return bytes_; }

private:
    // Starts with a zero byte so that offset 0 reads as the empty text.
    std::string bytes_ = std::string(1, '\0');
    std::unordered_map<std::string, std::size_t> offsets_;
};

// The enum's value as stored. Readers map codes above Abbreviation to ZoneName.
std::uint32_t KindCode(PlaceKind kind) {
    return static_cast<std::uint32_t>(kind);
}

// What ranks equal matches: the population, but a country never below a small town's.
std::uint32_t Weight(const Place& place) {
    constexpr std::uint32_t kSmallTown = 100'000;
    // Words carry this weight, so ranking needs no place record. A country of 40,000 weighs
    // 100,000.
    return place.kind == PlaceKind::Country ? std::max(place.population, kSmallTown)
                                            : place.population;
}

// A text's first bytes, padded with zero bytes.
void PutPrefix(std::string& out, std::string_view text) {
    // "ab" is written as 'a', 'b' and six zero bytes; texts over eight bytes are cut.
    text = text.substr(0, kPrefix);
    out += text;
    out.append(kPrefix - text.size(), '\0');
}

// text compared with query (only its first query.size() bytes when asPrefix), from its first
// bytes where they decide and from the whole text, which whole reads, where they do not.
template <typename Whole>
int CompareText(std::string_view head, std::uint32_t length, std::string_view query, bool asPrefix,
                Whole whole) {
    if (asPrefix)
        length = std::min<std::uint32_t>(length, static_cast<std::uint32_t>(query.size()));
    head = head.substr(0, std::min(length, kPrefix));
    // A text of at most kPrefix bytes is decided by its stored bytes alone.
    if (length <= kPrefix) return head.compare(query);
    const int order = head.compare(query.substr(0, kPrefix));
    if (order != 0) return order;
    // The text is longer than kPrefix, its first bytes equal the whole short query, so the text
    // sorts after it. For example, "san francisco" against "san fran" gives 1. As a prefix, the
    // length becomes 8 and the result is 0.
    if (query.size() <= kPrefix) return 1;
    // Only here is the full text read from the string section.
    return whole().substr(0, length).compare(query);
}

}  // namespace

std::string PlaceKey(const Place& place, const SearchFold& fold) {
    const auto folded = [&](std::string_view text) {
        return fold ? fold(text) : std::string(text);
    };
    // A key is the folded name, then other names and codes, one per line. "IST" with code "IST"
    // and other name "Indian Standard Time" gives "\tist\nindian standard time".
    std::string key = folded(place.name) + '\n';
    // An abbreviation's own name is one of its codes: "IST" is not found by "is".
    if (std::find(place.codes.begin(), place.codes.end(), place.name) != place.codes.end())
        key.insert(0, 1, kWholeOnly);
    // Seeded with the main line, so a name folding to the same text, with the same mark, is not
    // repeated.
    std::unordered_set<std::string> seen{key};
    const auto add = [&](const std::string& name, bool wholeOnly) {
        // Appended, not prefixed: GCC 12 warns falsely on a short string + a temporary.
        std::string name_;
        if (wholeOnly) name_ += kWholeOnly;
        name_ += folded(name);
        name_ += '\n';
        // Names that fold to nothing are left out.
        if (name_.size() > 1 + (wholeOnly ? 1 : 0) && seen.insert(name_).second) key += name_;
    };
    for (const std::string& other : place.otherNames) add(other, false);
    for (const std::string& code : place.codes) add(code, true);
    // Drops the last '\n'.
    key.pop_back();
    return key;
}

std::string WritePlaceIndex(const PlaceTable& table, const SearchFold& fold) {
    Strings strings;
    std::unordered_map<std::string, std::uint32_t> countryOf;
    std::string countries;
    for (const PlaceCountry& country : table.countries) {
        // Country index is the table position; places refer to it by country code.
        countryOf.emplace(country.code, static_cast<std::uint32_t>(countryOf.size()));
        for (const std::string* text :
             {&country.code, &country.name, &country.isoCommonName, &country.isoName})
            Put32(countries, strings.Add(*text));
    }

    // offset points into the place's key in the string section; length runs to the end of that
    // name.
    struct Word {
        std::uint32_t offset, length, place, flags, kind, weight;
    };
    std::vector<Word> words;
    std::string places;
    for (std::uint32_t i = 0; i < table.places.size(); ++i) {
        const Place& place = table.places[i];
        const std::string key = PlaceKey(place, fold);
        const std::uint32_t keyAt = strings.Add(key);
        // Each line of the key is one name.
        for (std::size_t start = 0; start < key.size();) {
            const std::size_t end = std::min(key.find('\n', start), key.size());
            const bool wholeOnly = key[start] == kWholeOnly;
            const std::size_t first = start + (wholeOnly ? 1 : 0);
            // A word starts at each name's start and after each space. Whole-only names give only
            // their start. Word texts run to the end of the name, so "new york city" gives "york
            // city". A name longer than 0xFFFF bytes gives no words, as the length packs into 16
            // bits.
            for (std::size_t at = first; at < end && end - at <= 0xFFFF; ++at) {
                if (at != first && (wholeOnly || key[at - 1] != ' ')) continue;
                const std::uint32_t flags = (at == first ? PlaceIndexFile::kNameStart : 0) |
                                            (wholeOnly ? PlaceIndexFile::kWholeOnly : 0);
                words.push_back({keyAt + static_cast<std::uint32_t>(at),
                                 static_cast<std::uint32_t>(end - at), i, flags,
                                 KindCode(place.kind), Weight(place)});
            }
            start = end + 1;
        }
        const auto country = countryOf.find(place.countryCode);
        // Field order must match the offsets At reads: 0 kind, 4 population, 8–24 texts, 28
        // country index, 32 zone, 36 key.
        Put32(places, KindCode(place.kind));
        Put32(places, place.population);
        for (const std::string* text :
             {&place.name, &place.nameId, &place.region, &place.regionId, &place.country})
            Put32(places, strings.Add(*text));
        Put32(places, country == countryOf.end() ? kNone : country->second);
        Put32(places, strings.Add(place.zoneId));
        Put32(places, keyAt);
    }
    std::vector<std::pair<std::string, std::uint32_t>> zones = table.zonePopulations;
    // Sorted by zone name so ZonePopulation can binary-search it.
    std::sort(zones.begin(), zones.end());
    std::string zoneBytes;
    for (const auto& [zone, population] : zones) {
        Put32(zoneBytes, strings.Add(zone));
        Put32(zoneBytes, population);
    }
    std::string offsetZones;
    for (const std::string& zone : table.offsetZones) Put32(offsetZones, strings.Add(zone));

    const std::string& text = strings.Bytes();
    const auto view = [&text](const Word& word) {
        return std::string_view(text).substr(word.offset, word.length);
    };
    // By text, then by place, in the bytewise order that lookups compare in.
    std::sort(words.begin(), words.end(), [&](const Word& a, const Word& b) {
        const int order = view(a).compare(view(b));
        return order != 0 ? order < 0 : a.place < b.place;
    });
    std::string wordBytes;
    std::string fences;
    wordBytes.reserve(words.size() * kWordSize);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        Put32(wordBytes, word.offset);
        Put32(wordBytes, word.place);
        // Length in bits 0–15, flags 16–23, kind 24–31.
        Put32(wordBytes, word.length | (word.flags << 16) | (word.kind << 24));
        Put32(wordBytes, word.weight);
        PutPrefix(wordBytes, view(word));
        // Words 0, 64, 128, … each get a fence, so fence i stands for word i·64.
        if (i % kBlock != 0) continue;
        Put32(fences, word.offset);
        Put32(fences, word.length);
        PutPrefix(fences, view(word));
    }
    // The names a typo search compares, by length, with their texts side by side in the same
    // order: a search reads those of a few lengths, from one place in the file.
    std::vector<const Word*> names;
    for (const Word& word : words) {
        // Only flags exactly kNameStart: plain names' starts, no codes or later words.
        if (word.flags == PlaceIndexFile::kNameStart) names.push_back(&word);
    }
    // Stable, so texts stay in order within each length.
    std::stable_sort(names.begin(), names.end(),
                     [](const Word* a, const Word* b) { return a->length < b->length; });
    // Each length's first name and where its texts begin; a name's text is its length's
    // texts' start plus its place among them times the length.
    std::string nameBytes;
    std::string nameTexts;
    std::string nameStarts;
    for (std::uint32_t i = 0; i < names.size(); ++i) {
        const Word& name = *names[i];
        // One entry per length from 0 up to this one. A length with no names gets the next name's
        // position, so it has none. Names of lengths 3, 3, 5 give (0, 0) for lengths 0–3, (2, 6)
        // for 4 and 5, and the end entry (3, 11).
        while (nameStarts.size() / kLengthSize <= name.length) {
            Put32(nameStarts, i);
            Put32(nameStarts, static_cast<std::uint32_t>(nameTexts.size()));
        }
        Put32(nameBytes, name.place);
        nameTexts += view(name);
    }
    // The end entry, so the longest length also has an end.
    Put32(nameStarts, static_cast<std::uint32_t>(names.size()));
    Put32(nameStarts, static_cast<std::uint32_t>(nameTexts.size()));
    const std::uint32_t nameTextSize = static_cast<std::uint32_t>(nameTexts.size());
    // Counted unpadded but padded to a multiple of four, like the string section, so every
    // section's offset stays a multiple of four.
    nameTexts.append((4 - nameTexts.size() % 4) % 4, '\0');

    std::string out(kMagic, sizeof kMagic);
    Put32(out, kVersion);
    const std::string padded = text + std::string((4 - text.size() % 4) % 4, '\0');
    // Order must match Open's section list. Counts are entries, except bytes for strings and name
    // texts.
    const std::pair<const std::string*, std::uint32_t> sections[kSections] = {
        {&places, static_cast<std::uint32_t>(table.places.size())},
        {&wordBytes, static_cast<std::uint32_t>(words.size())},
        {&padded, static_cast<std::uint32_t>(text.size())},
        {&countries, static_cast<std::uint32_t>(table.countries.size())},
        {&zoneBytes, static_cast<std::uint32_t>(zones.size())},
        {&offsetZones, static_cast<std::uint32_t>(table.offsetZones.size())},
        {&fences, static_cast<std::uint32_t>(fences.size() / kFenceSize)},
        {&nameBytes, static_cast<std::uint32_t>(names.size())},
        {&nameTexts, nameTextSize},
        {&nameStarts, static_cast<std::uint32_t>(nameStarts.size() / kLengthSize)},
    };
    std::size_t size = kHeaderSize;
    for (const auto& section : sections) size += section.first->size();
    // Total size at byte 12; Open requires it to equal the file's size.
    Put32(out, static_cast<std::uint32_t>(size));
    std::size_t at = kHeaderSize;
    for (const auto& [bytes, count] : sections) {
        Put32(out, static_cast<std::uint32_t>(at));
        Put32(out, count);
        at += bytes->size();
    }
    for (const auto& section : sections) out += *section.first;
    return out;
}

// Checks the magic, version, total size, and that each section's count of entries fits in the
// file. Later readers check item numbers against those counts. owner keeps bytes alive as long as
// the file. error, when given, gets the reason.
std::shared_ptr<const PlaceIndexFile> PlaceIndexFile::Open(std::shared_ptr<const void> owner,
                                                           std::string_view bytes,
                                                           std::string* error) {
    const auto fail = [error](const char* why) {
        if (error) *error = why;
        return nullptr;
    };
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return fail("not a place index");
    if (Get32(bytes.data() + 8) != kVersion) return fail("an index of another version");
    if (Get32(bytes.data() + 12) != bytes.size()) return fail("truncated or padded");
    auto file = std::make_shared<PlaceIndexFile>();
    Section* const sections[kSections] = {
        &file->places_,          &file->words_,       &file->strings_, &file->countries_,
        &file->zonePopulations_, &file->offsetZones_, &file->fences_,  &file->names_,
        &file->nameTexts_,       &file->nameStarts_};
    // Entry sizes parallel to sections; strings and name texts count bytes.
    const std::uint32_t sizes[kSections] = {kPlaceSize, kWordSize,       1,          kCountrySize,
                                            kZoneSize,  kOffsetZoneSize, kFenceSize, kNameSize,
                                            1,          kLengthSize};
    for (std::uint32_t i = 0; i < kSections; ++i) {
        const char* entry = bytes.data() + 16 + 8 * i;
        Section& section = *sections[i];
        section = {Get32(entry), Get32(entry + 4)};
        // 64-bit, so a huge count cannot wrap below the file size.
        const std::uint64_t end =
            std::uint64_t{section.offset} + std::uint64_t{section.count} * sizes[i];
        if (section.offset < kHeaderSize || end > bytes.size())
            return fail("a section lies outside the file");
    }
    file->owner_ = std::move(owner);
    file->bytes_ = bytes;
    return file;
}

std::uint32_t PlaceIndexFile::U32(const Section& section, std::uint32_t item, std::uint32_t size,
                                  std::uint32_t field) const {
    // kNone past the section, which lookups then treat as no text or no country.
    if (item >= section.count) return kNone;
    return Get32(bytes_.data() + section.offset + std::size_t{item} * size + field);
}

// An offset past the string section, kNone included, reads as empty.
std::string_view PlaceIndexFile::Text(std::uint32_t offset) const {
    if (offset >= strings_.count) return {};
    // Up to its zero byte, or to the section's end in a damaged file.
    const char* at = bytes_.data() + strings_.offset + offset;
    const std::size_t most = strings_.count - offset;
    const void* end = std::memchr(at, '\0', most);
    return {at, end ? static_cast<std::size_t>(static_cast<const char*>(end) - at) : most};
}

PlaceIndexFile::Record PlaceIndexFile::At(std::uint32_t place) const {
    Record record;
    if (place >= places_.count) return record;
    const auto field = [&](std::uint32_t at) { return U32(places_, place, kPlaceSize, at); };
    record.kind = KindAt(place);
    record.population = field(4);
    record.name = Text(field(8));
    record.nameId = Text(field(12));
    record.region = Text(field(16));
    record.regionId = Text(field(20));
    record.country = Text(field(24));
    // kNone or an index past the country table leaves countryIndex unset.
    if (const std::uint32_t country = field(28); country < countries_.count)
        record.countryIndex = country;
    record.zoneId = Text(field(32));
    record.key = Text(field(36));
    return record;
}

PlaceKind PlaceIndexFile::KindAt(std::uint32_t place) const {
    const std::uint32_t kind = U32(places_, place, kPlaceSize, 0);
    // An unknown code, or a place past the end, reads as ZoneName.
    return kind <= KindCode(PlaceKind::Abbreviation) ? static_cast<PlaceKind>(kind)
                                                     : PlaceKind::ZoneName;
}

std::uint32_t PlaceIndexFile::PopulationAt(std::uint32_t place) const {
    return place < places_.count ? U32(places_, place, kPlaceSize, 4) : 0;
}

std::string_view PlaceIndexFile::KeyAt(std::uint32_t place) const {
    return Text(U32(places_, place, kPlaceSize, 36));
}

std::string_view PlaceIndexFile::ZoneAt(std::uint32_t place) const {
    return Text(U32(places_, place, kPlaceSize, 32));
}

PlaceIndexFile::Word PlaceIndexFile::WordAt(std::uint32_t word) const {
    const std::uint32_t packed = U32(words_, word, kWordSize, 8);
    const std::uint32_t kind = packed >> 24;
    // A word past the end unpacks to place kNone, which Ranked's place check drops.
    return {U32(words_, word, kWordSize, 4), packed & 0xFFFF,
            static_cast<std::uint8_t>(packed >> 16),
            kind <= KindCode(PlaceKind::Abbreviation) ? static_cast<PlaceKind>(kind)
                                                      : PlaceKind::ZoneName,
            word < words_.count ? U32(words_, word, kWordSize, 12) : 0};
}

std::string_view PlaceIndexFile::TextAt(std::uint32_t offset, std::uint32_t length) const {
    if (offset >= strings_.count) return {};
    // Clipped to the string section's end.
    return {bytes_.data() + strings_.offset + offset, std::min(length, strings_.count - offset)};
}

std::string_view PlaceIndexFile::WordText(std::uint32_t word) const {
    return TextAt(U32(words_, word, kWordSize, 0), U32(words_, word, kWordSize, 8) & 0xFFFF);
}

int PlaceIndexFile::CompareWord(std::uint32_t word, std::string_view query, bool asPrefix) const {
    // A word past the end sorts after everything, so searches stop before it.
    if (word >= words_.count) return 1;
    const char* entry = bytes_.data() + words_.offset + std::size_t{word} * kWordSize;
    // Bytes 16–23 of the entry hold the prefix; bytes 8–11 hold the packed length.
    return CompareText({entry + 16, kPrefix}, Get32(entry + 8) & 0xFFFF, query, asPrefix,
                       [&] { return WordText(word); });
}

int PlaceIndexFile::CompareFence(std::uint32_t fence, std::string_view query, bool asPrefix) const {
    if (fence >= fences_.count) return 1;
    const char* entry = bytes_.data() + fences_.offset + std::size_t{fence} * kFenceSize;
    // Fence layout: text offset at 0, length at 4, prefix at 8.
    const std::uint32_t length = Get32(entry + 4) & 0xFFFF;
    return CompareText({entry + 8, kPrefix}, length, query, asPrefix,
                       [&] { return TextAt(Get32(entry), length); });
}

std::pair<std::uint32_t, std::uint32_t> PlaceIndexFile::WordsStartingWith(
    std::string_view prefix) const {
    // The first word that is not before the prefix: found among the fences, then in the
    // block before the first fence that is not. A damaged file's fences may disagree with
    // its words; the search then ends somewhere in them, never outside.
    const auto first = [this](auto before) {
        std::uint32_t low = 0, high = fences_.count;
        while (low < high) {
            const std::uint32_t mid = low + (high - low) / 2;
            if (before(&PlaceIndexFile::CompareFence, mid))
                low = mid + 1;
            else
                high = mid;
        }
        // Fence 0 is word 0, which is not before the prefix.
        if (low == 0) return std::uint32_t{0};
        // The answer lies after fence low-1's word and at or before fence low's word. With fences
        // 0 and 1 before it, low is 2 and words 65 to 128 are searched.
        std::uint32_t from =
            std::min<std::uint64_t>(std::uint64_t{low - 1} * kBlock + 1, words_.count);
        std::uint32_t to = std::min<std::uint64_t>(std::uint64_t{low} * kBlock, words_.count);
        while (from < to) {
            const std::uint32_t mid = from + (to - from) / 2;
            if (before(&PlaceIndexFile::CompareWord, mid))
                from = mid + 1;
            else
                to = mid;
        }
        return from;
    };
    // begin is the first word not before the prefix. end is the first word whose first
    // prefix.size() bytes sort after it. For "san", that is past every word starting with "san".
    const std::uint32_t begin = first(
        [&](auto compare, std::uint32_t at) { return (this->*compare)(at, prefix, false) < 0; });
    const std::uint32_t end = first(
        [&](auto compare, std::uint32_t at) { return (this->*compare)(at, prefix, true) <= 0; });
    // max keeps a damaged file from giving an end before begin.
    return {begin, std::max(begin, end)};
}

PlaceIndexFile::Names PlaceIndexFile::NamesOfLength(std::uint32_t length) const {
    // A length needs the following entry as its end; otherwise there are no names.
    if (length + 1 >= nameStarts_.count) return {};
    Names names;
    names.length = length;
    names.first = std::min(U32(nameStarts_, length, kLengthSize, 0), names_.count);
    // Clamped so the range stays within the names and never runs backwards.
    names.last =
        std::clamp(U32(nameStarts_, length + 1, kLengthSize, 0), names.first, names_.count);
    names.texts = U32(nameStarts_, length, kLengthSize, 4);
    return names;
}

std::uint32_t PlaceIndexFile::NamePlace(std::uint32_t name) const {
    return U32(names_, name, kNameSize, 0);
}

std::string_view PlaceIndexFile::NameText(const Names& names, std::uint32_t name) const {
    // With texts 6, length 5 and the length's first name, the offset is 6; each later name adds 5.
    const std::uint64_t offset = names.texts + std::uint64_t{name - names.first} * names.length;
    if (name < names.first || offset + names.length > nameTexts_.count) return {};
    return {bytes_.data() + nameTexts_.offset + offset, names.length};
}

PlaceCountry PlaceIndexFile::CountryAt(std::uint32_t country) const {
    const auto text = [&](std::uint32_t at) {
        return std::string(Text(U32(countries_, country, kCountrySize, at)));
    };
    // Code, name, iso common name and iso name; a country past the table gives empty texts.
    return {text(0), text(4), text(8), text(12)};
}

std::uint32_t PlaceIndexFile::ZonePopulation(std::string_view zone) const {
    // Binary search over zone names sorted when written; 0 for a zone not listed.
    std::uint32_t low = 0, high = zonePopulations_.count;
    while (low < high) {
        const std::uint32_t mid = low + (high - low) / 2;
        const std::string_view here = Text(U32(zonePopulations_, mid, kZoneSize, 0));
        if (here == zone) return U32(zonePopulations_, mid, kZoneSize, 4);
        if (here < zone)
            low = mid + 1;
        else
            high = mid;
    }
    return 0;
}

std::string_view PlaceIndexFile::OffsetZoneAt(std::uint32_t at) const {
    return Text(U32(offsetZones_, at, kOffsetZoneSize, 0));
}
