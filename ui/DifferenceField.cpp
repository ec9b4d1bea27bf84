// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DifferenceField.h"

#include <cstdint>
#include <limits>

#include "clock/Difference.h"

namespace {
// Only space and tab count as blanks; a newline or any other white space makes the text no
// integer.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
}  // namespace

std::optional<int> ParseIntegerField(std::string_view text) {
    // Bytes or characters come to the same here: a character beyond ASCII before the cut
    // refuses the text anyway.
    text = text.substr(0, 31);
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    // Read before the sign, so " 0" and "007" keep their zero, while "-0" and "+0" see a sign here
    // and fall to the check below.
    const bool leadingZero = i < text.size() && text[i] == '0';
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // One past INT_MAX, so INT_MIN's magnitude still fits before the clamp below turns larger
    // values into the nearer limit.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    const std::size_t firstDigit = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Once past 32 bits the value only saturates; stop growing so nothing overflows.
        if (magnitude <= kLimit) magnitude = magnitude * 10 + (text[i] - '0');
    }
    if (i == firstDigit) return std::nullopt;
    while (i < text.size() && IsBlank(text[i])) ++i;
    // Trailing blanks are allowed but nothing else, so "3h" or "3 4" is refused.
    if (i != text.size()) return std::nullopt;
    if (magnitude == 0 && !leadingZero) return std::nullopt;

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

UserText NotAnIntegerMessage() {
    return {"DifferenceField", VELMORA_TEXT("DifferenceField", "Please enter an integer.")};
}

UserText RangeMessage(long low, long high) {
    return {"DifferenceField",
            VELMORA_TEXT("DifferenceField", "Please enter an integer between %1 and %2."),
            {std::to_string(low), std::to_string(high)}};
}

DifferenceEntry CheckDifferenceText(std::string_view text) {
    const std::optional<int> number = ParseIntegerField(text);
    if (!number) return {std::nullopt, NotAnIntegerMessage()};
    // A number that parses but lies outside what Difference::FromHours accepts gets the range
    // message with Difference's limits instead.
    if (!Difference::FromHours(*number)) {
        return {std::nullopt, RangeMessage(Difference::kMin, Difference::kMax)};
    }
    return {*number, {}};
}
