// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The settings file's text as QSettings writes it on Linux ("[Section]" lines, "key=value"
// lines, values quoted and escaped by Qt's rules), read and written one line at a time.
// QSettings itself lets an open quote or a trailing backslash run on into the lines after it,
// so one slip typed by hand swallows other keys, and its save drops every line it cannot read.
// Here a line never reaches into the next, and a save rewrites only the lines of the keys it
// writes. Files that QSettings wrote read exactly as QSettings reads them.

struct IniValue {
    std::string text;  // UTF-8; the items of a list (an unquoted ",") joined by ", "
    bool isList = false;
};

struct IniSection {
    std::map<std::string, IniValue> values;
    // The lines of the section that could not be read as a whole (1 is the file's first
    // line): a quote left open, a line that ends in a backslash, a line without "=". A value
    // on such a line is read from that line alone.
    std::vector<std::size_t> unreadable;
};

// The values of section in file. The keys of verbatimKeys hold text with backslash escapes of
// its own: written without quotes they are read as the line has them, and in quotes a
// backslash before a character that the file's escapes give no meaning is kept.
IniSection ReadIniSection(std::string_view file, std::string_view section,
                          const std::set<std::string>& verbatimKeys = {});

// A text as QSettings writes it after "key=".
std::string EncodeIniText(std::string_view text);

// file with each key of values (a name and its encoded value) set in section: its line
// replaced where it has one, else a line added among the section's keys, in sorted place
// when they are sorted (as QSettings leaves them), else after them; the section added at the
// end where there is none. Every other line stays as it was. A byte-order mark is left out.
std::string WriteIniValues(std::string_view file, std::string_view section,
                           std::vector<std::pair<std::string, std::string>> values);

// Whether file is text that a person could have typed: UTF-8 without control characters
// other than tab, carriage return and line feed (a byte-order mark allowed).
bool IsIniText(std::string_view file);
