// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ui/DifferenceField.h"

namespace {
// Shown when a text reads as an integer but falls outside -12 to 12, including numbers too large
// for 32 bits.
const std::string kRange = "Please enter an integer between -12 and 12.";
const std::string kNoInteger = "Please enter an integer.";
}  // namespace

TEST(DifferenceField, TextsAndWhatTheExchangeMakesOfThem) {
    // Each row pairs a text with the value expected from CheckDifferenceText and the English
    // message; an accepted text expects an empty message.
    const struct {
        const char* text;
        std::optional<int> value;
        std::string message;
    } kCases[] = {
        {" 7 ", 7, ""},
        {"\t-12\t", -12, ""},
        {"+12", 12, ""},
        {"0", 0, ""},
        {"  00", 0, ""},
        {"07", 7, ""},
        {"7h", std::nullopt, kNoInteger},
        {"-0", std::nullopt, kNoInteger},  // 0 counts only from a leading digit 0
        {"+0", std::nullopt, kNoInteger},
        {"", std::nullopt, kNoInteger},
        {"   ", std::nullopt, kNoInteger},
        {"-", std::nullopt, kNoInteger},
        {"- 5", std::nullopt, kNoInteger},
        {"5 5", std::nullopt, kNoInteger},
        {"++5", std::nullopt, kNoInteger},
        {"\n5", std::nullopt, kNoInteger},  // only blanks and tabs are skipped
        {"５", std::nullopt, kNoInteger},   // a full-width digit is no digit
        {"13", std::nullopt, kRange},
        {"-13", std::nullopt, kRange},
        {"-99999999999999999999999", std::nullopt, kRange},  // saturates, then out of range
        {"99999999999", std::nullopt, kRange},
    };
    for (const auto& row : kCases) {
        const DifferenceEntry entry = CheckDifferenceText(row.text);
        // The text is printed inside quotes so that leading or trailing blanks and tabs show in a
        // failure.
        EXPECT_EQ(entry.value, row.value) << '"' << row.text << '"';
        EXPECT_EQ(entry.message.English(), row.message) << '"' << row.text << '"';
    }
}

TEST(DifferenceField, NumbersBeyond32BitsSaturate) {
    EXPECT_EQ(ParseIntegerField("2147483647"), 2147483647);
    EXPECT_EQ(ParseIntegerField("2147483648"), 2147483647);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    EXPECT_EQ(ParseIntegerField("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ParseIntegerField("-99999999999999999999999999"), -2147483647 - 1);
}

// "5", 29 blanks and "x" make 31 characters, so the x is read and rejects the text; with 30 blanks
// the x is 32nd, ignored, leaving 5.
TEST(DifferenceField, OnlyTheFirst31CharactersAreRead) {
    EXPECT_EQ(ParseIntegerField("5" + std::string(29, ' ') + "x"), std::nullopt);
    EXPECT_EQ(ParseIntegerField("5" + std::string(30, ' ') + "x"), 5);
}
