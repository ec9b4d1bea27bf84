// SPDX-License-Identifier: GPL-3.0-or-later
// Zone files as any bytes: the reader must not crash, and what it accepts must hold
// offsets a zone can have, in transitions that only ever go forward.
#include <cstdint>
#include <string_view>

#include "zones/TzifData.h"

namespace {
void Check(bool condition) {
    if (!condition) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed =
        TzifData::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const auto inRange = [](std::int32_t offset) {
        return offset >= -TzifData::kMaxOffset && offset <= TzifData::kMaxOffset;
    };
    Check(inRange(parsed->initialOffset));
    for (std::size_t i = 0; i < parsed->transitions.size(); ++i) {
        const auto& transition = parsed->transitions[i];
        Check(inRange(transition.offset));
        if (i > 0) Check(parsed->transitions[i - 1].at < transition.at);
        Check(parsed->OffsetAt(transition.at) == transition.offset);
    }
    for (const std::int64_t instant : {INT64_MIN, std::int64_t{0}, INT64_MAX}) {
        if (const auto offset = parsed->OffsetAt(instant)) Check(inRange(*offset));
    }
    return 0;
}
