// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A small zone file of version 2 (or 1) in memory: transitions as (instant, type index),
// one type per offset, and the rule after them.
//
//   const std::string bytes = TzifBytes({{0, 1}}, {3600, 7200}, "<+01>-1");
inline std::string TzifBytes(const std::vector<std::pair<std::int64_t, int>>& transitions,
                             const std::vector<std::int32_t>& offsets, const std::string& footer,
                             char version = '2') {
    const auto number = [](std::string& out, std::uint64_t value, int width) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            out += static_cast<char>((value >> shift) & 0xff);
    };
    const auto block = [&](int timeSize) {
        std::string out = "TZif";
        out += version;
        out += std::string(15, '\0');
        for (const std::size_t count : {offsets.size(), offsets.size(), std::size_t{0},
                                        transitions.size(), offsets.size(), std::size_t{4}})
            number(out, count, 4);
        for (const auto& [at, type] : transitions)
            number(out, static_cast<std::uint64_t>(at), timeSize);
        for (const auto& [at, type] : transitions) out += static_cast<char>(type);
        for (const std::int32_t offset : offsets) {
            number(out, static_cast<std::uint32_t>(offset), 4);
            out += '\0';  // no daylight saving
            out += '\0';  // abbreviation at 0
        }
        out += std::string("ZZZ", 4);
        out += std::string(offsets.size() * 2, '\0');  // standard and UT indicators
        return out;
    };
    if (version == '\0') return block(4);
    return block(4) + block(8) + '\n' + footer + '\n';
}
