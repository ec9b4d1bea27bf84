// SPDX-License-Identifier: GPL-3.0-or-later
// Stored number text: whatever parses reads back the same once written again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<int> number = ParseStoredNumber(text)) {
        if (ParseStoredNumber(std::to_string(*number)) != number) std::abort();
    }
    return 0;
}
