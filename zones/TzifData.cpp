// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/TzifData.h"

#include <algorithm>
#include <functional>

namespace {

// Reads big-endian numbers off the front of a byte range; a read past its end fails
// every later check.
class Reader {
public:
    // The reader only views bytes, so they must outlive it.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // count is compared with what is left rather than added to at_, so a huge count cannot wrap
    // around; once ok_ is false every check fails.
    bool Has(std::size_t count) const { return ok_ && count <= bytes_.size() - at_; }
    std::string_view Take(std::size_t count) {
        if (!Has(count)) {
            ok_ = false;
            return {};
        }
        const std::string_view taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }
    // After a failed Take the range is empty, so a failed Number gives 0; the caller learns of it
    // from Ok().
    std::uint64_t Number(std::size_t width) {
        std::uint64_t value = 0;
        for (const char c : Take(width)) value = (value << 8) | static_cast<unsigned char>(c);
        return value;
    }
    std::string_view Rest() const { return ok_ ? bytes_.substr(at_) : std::string_view(); }
    bool Ok() const { return ok_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

struct Counts {
    std::uint64_t isut = 0, isstd = 0, leap = 0, time = 0, type = 0, chars = 0;
    char version = 0;
};

// The header is the magic, a version byte, 15 reserved bytes and six 4-byte counts in the order
// read below. A type count of 1 to 256 is required because each transition names its type in one
// byte.
std::optional<Counts> ReadHeader(Reader& in) {
    if (in.Take(4) != "TZif") return std::nullopt;
    Counts counts;
    const std::string_view version = in.Take(1);
    counts.version = version.empty() ? '\0' : version[0];
    in.Take(15);
    counts.isut = in.Number(4);
    counts.isstd = in.Number(4);
    counts.leap = in.Number(4);
    counts.time = in.Number(4);
    counts.type = in.Number(4);
    counts.chars = in.Number(4);
    if (!in.Ok() || counts.type == 0 || counts.type > 256) return std::nullopt;
    // Each indicator count must be 0 or match the type count.
    if ((counts.isut != 0 && counts.isut != counts.type) ||
        (counts.isstd != 0 && counts.isstd != counts.type))
        return std::nullopt;
    return counts;
}

// Bytes of the block after a header: per transition a time and a type byte, 6 bytes per type, the
// abbreviation characters, timeSize + 4 per leap record, and one byte per indicator. With 2
// transitions, 3 types, 8 characters and nothing else, version 1 gives 8 + 2 + 18 + 8 = 36. Counts
// are at most 32 bits each, so the sum fits in 64 bits.
std::uint64_t BlockSize(const Counts& c, std::uint64_t timeSize) {
    return c.time * timeSize + c.time + c.type * 6 + c.chars + c.leap * (timeSize + 4) + c.isstd +
           c.isut;
}

}  // namespace

std::optional<TzifData> TzifData::Parse(std::string_view bytes) {
    Reader in(bytes);
    auto counts = ReadHeader(in);
    if (!counts) return std::nullopt;
    std::uint64_t timeSize = 4;
    // A zero version byte marks a version 1 file, which has only 32-bit data.
    if (counts->version != '\0') {
        if (counts->version < '2' || counts->version > '4') return std::nullopt;
        // The 64-bit data follows the 32-bit data, which readers of version 1 use.
        if (!in.Has(BlockSize(*counts, 4))) return std::nullopt;
        in.Take(BlockSize(*counts, 4));
        counts = ReadHeader(in);
        if (!counts) return std::nullopt;
        timeSize = 8;
    }
    // The whole block is checked before the vectors are sized, so a large count in a short file is
    // refused before any memory is taken for it.
    if (!in.Has(BlockSize(*counts, timeSize))) return std::nullopt;

    std::vector<std::int64_t> times(counts->time);
    for (auto& time : times) {
        const std::uint64_t raw = in.Number(timeSize);
        // 32-bit times are signed: 0xFFFFFFFF becomes -1 before widening.
        time = timeSize == 8 ? static_cast<std::int64_t>(raw)
                             : static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    }
    // greater_equal finds the first pair not in order, so two equal times are refused as well.
    if (std::adjacent_find(times.begin(), times.end(), std::greater_equal<>()) != times.end())
        return std::nullopt;  // not strictly ascending
    std::vector<std::uint8_t> typeOf(counts->time);
    for (auto& type : typeOf) {
        type = static_cast<std::uint8_t>(in.Number(1));
        // A type index must name one of the types read below.
        if (type >= counts->type) return std::nullopt;
    }
    std::vector<std::int32_t> offsets(counts->type);
    for (auto& offset : offsets) {
        offset = static_cast<std::int32_t>(static_cast<std::uint32_t>(in.Number(4)));
        in.Take(2);  // daylight-saving flag and abbreviation: only offsets matter here
        if (offset < -kMaxOffset || offset > kMaxOffset) return std::nullopt;
    }
    // Skips the abbreviation characters, leap records and indicators, which leaves the reader at
    // the footer.
    in.Take(BlockSize(*counts, timeSize) - counts->time * (timeSize + 1) - counts->type * 6);

    TzifData data;
    // Type 0 governs the time before the first transition; the header's check of a nonzero type
    // count keeps this index in range.
    data.initialOffset = offsets[0];
    data.transitions.reserve(times.size());
    for (std::size_t i = 0; i < times.size(); ++i)
        data.transitions.push_back({times[i], offsets[typeOf[i]]});
    if (timeSize == 8) {
        // "\n<rule>\n", the rule possibly empty.
        const std::string_view rest = in.Rest();
        // The shortest footer is "\n\n", an empty rule; bytes after the closing newline are not
        // looked at.
        if (rest.size() < 2 || rest[0] != '\n') return std::nullopt;
        const std::size_t end = rest.find('\n', 1);
        if (end == std::string_view::npos) return std::nullopt;
        data.footer = std::string(rest.substr(1, end - 1));
    }
    return data;
}

std::optional<std::int32_t> TzifData::OffsetAt(std::int64_t instant) const {
    // At the last transition's own instant the search below still answers; only later instants go
    // to the footer. A file with an empty footer keeps its last offset, or initialOffset when it
    // has no transitions.
    if (transitions.empty() || instant > transitions.back().at) {
        if (!footer.empty()) return std::nullopt;
        return transitions.empty() ? initialOffset : transitions.back().offset;
    }
    // upper_bound finds the first transition strictly after instant, so a transition is in force
    // from its own second: with transitions at 100 and 200, instant 150 gets 100's offset, instant
    // 200 gets 200's, and 50 gets initialOffset.
    const auto after = std::upper_bound(
        transitions.begin(), transitions.end(), instant,
        [](std::int64_t at, const Transition& transition) { return at < transition.at; });
    return after == transitions.begin() ? initialOffset : std::prev(after)->offset;
}
