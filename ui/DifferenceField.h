// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "res/UserText.h"

// The difference box's text as a whole number: the first 31 characters, blanks and tabs
// around, one sign, decimal digits and nothing after. 0 counts only when the first
// non-blank character is the digit 0, so "", "-0" and "+0" are refused. Numbers beyond
// 32 bits saturate to the nearer limit. nullopt when the text is no integer.
std::optional<int> ParseIntegerField(std::string_view text);

UserText NotAnIntegerMessage();
// "Please enter an integer between %1 and %2." with the limits written in.
UserText RangeMessage(long low, long high);

// What the exchange takes from the difference box: the accepted difference, or the
// message that refuses the text.
struct DifferenceEntry {
    std::optional<int> value;
    UserText message;
};
DifferenceEntry CheckDifferenceText(std::string_view text);
