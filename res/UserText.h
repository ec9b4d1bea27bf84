// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A text for the user from code without Qt: its English source, marked for the translation
// tools, and the values of its place markers. The Qt layer translates it (res/Translations.h);
// English() gives it as it stands, for standard error and for tests.

// Mark a literal for lupdate, as QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP do; lupdate runs
// with these names as aliases of those two.
#define VELMORA_TEXT(context, text) text
#define VELMORA_TEXT_N(context, text) text

struct UserText {
    UserText() = default;
    UserText(const char* context, const char* source, std::vector<std::string> args = {},
             int count = -1)
        : context(context), source(source), args(std::move(args)), count(count) {}

    const char* context = nullptr;
    const char* source = nullptr;  // null: no text at all
    // The values of %1, %2, … in UTF-8.
    std::vector<std::string> args;
    // Texts with plural forms: the number of %n, which also picks the form; -1 for none.
    int count = -1;

    bool empty() const { return source == nullptr; }
    std::string English() const;
};

// pattern with %1…%9 replaced by args in one pass (a value holding "%2" stays as it is) and,
// when count is not -1, %n by count. Markers without a value stay.
std::string FillPlaceMarkers(std::string_view pattern, std::span<const std::string> args,
                             int count = -1);
