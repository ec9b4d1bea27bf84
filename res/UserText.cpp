// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/UserText.h"

// Walks the pattern once. It replaces %1 to %9 when args holds that many values, and %n when count
// is set; for example, "%1 of %n" with {"5"} and count 7 gives "5 of 7".
std::string FillPlaceMarkers(std::string_view pattern, std::span<const std::string> args,
                             int count) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            // Digit markers count from one, so with two args %3 and %0 are copied unchanged.
            if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
                filled += args[static_cast<std::size_t>(next - '1')];
                ++i;
                continue;
            }
            if (next == 'n' && count != -1) {
                filled += std::to_string(count);
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}

// A null source gives an empty string without filling any pattern.
std::string UserText::English() const {
    return source ? FillPlaceMarkers(source, args, count) : std::string();
}
