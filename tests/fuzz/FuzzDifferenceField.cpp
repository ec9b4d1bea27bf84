// SPDX-License-Identifier: GPL-3.0-or-later
// The difference box's parser on any text: an accepted difference is always within
// -12..12, and a refusal always says why.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/DifferenceField.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DifferenceEntry entry = CheckDifferenceText(text);
    if (entry.value.has_value() == !entry.message.empty()) std::abort();
    if (entry.value && (*entry.value < -12 || *entry.value > 12)) std::abort();
    // Only the first 31 characters count.
    if (size > 31 && ParseIntegerField(text) != ParseIntegerField(text.substr(0, 31))) std::abort();
    return 0;
}
