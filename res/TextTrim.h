// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The text without the spaces, tabs and CRs at either end: the blanks that zones.dat and
// desktop entries allow around their fields.
inline std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}
