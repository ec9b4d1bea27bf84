// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniText.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Splits at each '\n' into views of file, so the lines live only as long as file does. A final
// '\n' adds no empty last line: "a\nb\n" gives "a" and "b", while "a\n\nb" gives "a", "", "b". An
// empty file gives no lines. A '\r' stays on each line for ScanLine to drop.
std::vector<std::string_view> SplitLines(std::string_view file) {
    if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        lines.push_back(file.substr(0, end));
        // A last line without '\n' ends the loop here.
        if (end == std::string_view::npos) break;
        file.remove_prefix(end + 1);
    }
    return lines;
}

// What one physical line is, scanned as QSettings scans a line, but never beyond it.
struct Line {
    // Blank also covers comment lines that start with ';'. A line can be Unreadable and still
    // carry a name and a value, which ReadIniSection then reads from that line alone.
    enum Kind { Blank, Section, Key, Unreadable } kind = Blank;
    std::string name;             // the section's or the key's
    std::string_view value;       // a key's, up to a comment
    std::string_view wholeValue;  // a key's, to the end of the line
    bool runsOn = false;          // QSettings would read on into the next line
};

// Scans one line. For example, in `a = "x;y" ; note` the first '=' is at 2 and the ';' outside
// quotes is at 10, so name is "a", value is ` "x;y" ` (untrimmed) and wholeValue is `"x;y" ;
// note`.
Line ScanLine(std::string_view text) {
    Line line;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty() || trimmed.front() == ';') return line;
    // A line starting with '[' is a header whose name runs up to the first ']'. Anything after
    // that ']' is ignored, so "[Defaults] x" names "Defaults".
    if (trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        line.kind = close == std::string_view::npos ? Line::Unreadable : Line::Section;
        // Without ']' the count is npos, so the name runs to the line's end. "[]" gives an empty
        // name.
        line.name =
            std::string(trimmed.substr(1, close == std::string_view::npos ? close : close - 1));
        return line;
    }
    // equals is the first '=' outside quotes, and end is the first ';' outside quotes, where a
    // comment starts.
    std::size_t equals = std::string_view::npos;
    std::size_t end = trimmed.size();
    bool inQuotes = false;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (c == '=' && !inQuotes && equals == std::string_view::npos) {
            equals = i;
        } else if (c == '\\') {
            // A backslash skips the next character, so "\=" does not split the line and "\"" does
            // not toggle quotes. A backslash as the last character would join the next line, so
            // runsOn is set.
            if (++i == trimmed.size()) line.runsOn = true;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';' && !inQuotes) {
            end = i;
            break;
        }
    }
    // A quote left open also makes the line run on.
    line.runsOn = line.runsOn || inQuotes;
    const std::string_view key = equals == std::string_view::npos
                                     ? std::string_view()
                                     : Trimmed(trimmed.substr(0, std::min(equals, end)));
    // A line without '=' or with an empty key, such as "=x", is Unreadable and has no name.
    if (equals == std::string_view::npos || equals > end || key.empty()) {
        line.kind = Line::Unreadable;
        return line;
    }
    // A line that runs on keeps its name and value but is marked Unreadable, so a reader takes its
    // value from this line alone.
    line.kind = line.runsOn ? Line::Unreadable : Line::Key;
    line.name = std::string(key);
    // value excludes the comment and is not trimmed. Unescape skips its leading spaces and chops
    // its trailing ones.
    line.value = trimmed.substr(equals + 1, end - equals - 1);
    // wholeValue keeps the ';' part for verbatim keys, whose text may hold ';' outside quotes.
    line.wholeValue = Trimmed(trimmed.substr(equals + 1));
    return line;
}

// Writes a value below 0x10000 as UTF-8 in one to three bytes; callers pass 16-bit units, so the
// four-byte form is never reached. For example, 0xE9 gives 0xC3 (0xC0 | 3) and then 0xA9 (0x80 |
// 0x29).
void AppendCodePoint(std::string& out, std::uint32_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // a lone half of a pair, as Qt has it
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Returns the digit's value 0 to 15, or -1. Callers also use it as an "is a hex digit" test.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Drops trailing spaces and tabs, but never below limit. So in "a\t  ", where the tab came from an
// escape and limit is 2, the result is "a" followed by a tab.
void ChopTrailingSpaces(std::string& text, std::size_t limit) {
    while (text.size() > limit && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
}

// A value as QSettings unescapes it: quotes, backslash escapes, and an unquoted "," that
// makes a list. keepUnknown keeps a backslash before a character with no escape meaning,
// which QSettings drops with the character.
IniValue Unescape(std::string_view in, bool keepUnknown) {
    IniValue value;
    std::vector<std::string> items;
    std::string current;
    bool inQuotes = false;
    // quoted records that the current item had a quote anywhere; its trailing spaces are then its
    // own and are not chopped.
    bool quoted = false;
    std::size_t i = 0;
    // chopLimit is the length of current below which trailing-space chopping must not go. It is
    // reset after each escape and at each skipSpaces.
    std::size_t chopLimit = 0;
    // skipSpaces drops the spaces before an item's text (at the start, after a ',' and after a
    // closing quote, so `"a"  b` reads "ab") and fixes the chop limit at the current length.
    const auto skipSpaces = [&] {
        while (i < in.size() && (in[i] == ' ' || in[i] == '\t')) ++i;
        chopLimit = current.size();
    };
    skipSpaces();
    while (i < in.size()) {
        const char c = in[i];
        if (c == '\\') {
            // A backslash as the last character is dropped.
            if (++i == in.size()) break;
            const char e = in[i++];
            static constexpr std::string_view kFrom = "abfnrtv\"?'\\";
            static constexpr std::string_view kTo = "\a\b\f\n\r\t\v\"?'\\";
            // The single-character escapes map by position between the two tables: "\n" gives a
            // newline, "\?" gives "?".
            if (const std::size_t k = kFrom.find(e); k != std::string_view::npos) {
                current += kTo[k];
            } else if (e == 'x' || (e >= '0' && e <= '7')) {
                const bool hex = e == 'x';
                // "\x" with no hex digit after it yields nothing.
                if (hex && (i == in.size() || HexDigit(in[i]) < 0)) {
                    chopLimit = current.size();
                    continue;
                }
                // An octal value starts from the digit already taken as e; a hex value starts from
                // 0.
                std::uint16_t unit = hex ? 0 : static_cast<std::uint16_t>(e - '0');
                while (i < in.size() && (hex ? HexDigit(in[i]) >= 0 : in[i] >= '0' && in[i] <= '7'))
                    unit = static_cast<std::uint16_t>(hex ? (unit << 4) + HexDigit(in[i++])
                                                          : (unit << 3) + (in[i++] - '0'));
                AppendCodePoint(current, unit);
            } else if (keepUnknown) {
                current += '\\';
                current += e;
            }
            // Text that came from an escape is never chopped as a trailing space.
            chopLimit = current.size();
        } else if (c == '"') {
            // The quote itself is never kept; it only toggles whether ',' and spaces count as
            // text.
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipSpaces();
        } else if (c == ',' && !inQuotes) {
            if (!quoted) ChopTrailingSpaces(current, chopLimit);
            value.isList = true;
            items.push_back(std::move(current));
            current.clear();
            quoted = false;
            ++i;
            skipSpaces();
        } else {
            current += c;
            ++i;
        }
    }
    if (!quoted) ChopTrailingSpaces(current, chopLimit);
    // QSettings doubles a leading "@" of a text, as "@" starts its typed values, and writes
    // a text that holds a NUL as @String(…).
    const auto undouble = [](std::string& text) {
        if (text.starts_with("@@")) {
            text.erase(0, 1);
        } else if (text.starts_with("@String(") && text.ends_with(')')) {
            // The substring drops the eight characters of "@String(" and the final ')'.
            text = text.substr(8, text.size() - 9);
        }
    };
    if (!value.isList) {
        undouble(current);
        value.text = std::move(current);
        return value;
    }
    // The last item is still in current.
    items.push_back(std::move(current));
    // A list joined with ", " reads the same as a single text "a, b"; only isList tells them
    // apart.
    for (std::size_t k = 0; k < items.size(); ++k) {
        undouble(items[k]);
        if (k > 0) value.text += ", ";
        value.text += items[k];
    }
    return value;
}

// Whether a value is one quoted text and nothing around it.
bool IsOneQuotedText(std::string_view value) {
    // Needs a quote at both ends: `"a"` passes, while a wholeValue with a comment after the quote,
    // such as `"a" ; c`, does not.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
    // Walks the inside. A backslash skips the next character, so an escaped quote inside is
    // allowed.
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == '\\') {
            ++i;
            if (i + 1 == value.size()) return false;  // the closing quote is escaped
        } else if (value[i] == '"') {
            // A bare quote inside means more than one quoted piece, as in `"a","b"`.
            return false;
        }
    }
    return true;
}

}  // namespace

IniSection ReadIniSection(std::string_view file, std::string_view section,
                          const std::set<std::string>& verbatimKeys) {
    // A repeated key keeps its last line's value, since each assignment overwrites the earlier
    // one.
    IniSection result;
    const std::vector<std::string_view> lines = SplitLines(file);
    bool inSection = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line line = ScanLine(lines[n]);
        if (line.kind == Line::Section) {
            // A later header of the same section turns reading back on, so keys spread over
            // several blocks are all read.
            inSection = line.name == section;
            continue;
        }
        if (!inSection || line.kind == Line::Blank) continue;
        // Lines are counted from 1. SplitLines has already removed a leading byte-order mark, so
        // the mark does not shift the count.
        if (line.kind == Line::Unreadable) result.unreadable.push_back(n + 1);
        // A line with no '=' or with an empty key has no name and gives no value.
        if (line.name.empty()) continue;
        if (!verbatimKeys.contains(line.name)) {
            // An ordinary key is read from value, which stops at the comment ';'.
            result.values[line.name] = Unescape(line.value, false);
            continue;
        }
        const std::string_view whole = line.wholeValue;
        // One quoted text is unescaped keeping unknown escapes: `"a\db"` gives a backslash, then
        // "db", where the ordinary path would give "ab".
        if (IsOneQuotedText(whole)) {
            IniValue value = Unescape(whole, true);
            value.isList = false;
            result.values[line.name] = std::move(value);
            continue;
        }
        // Typed by hand without quotes (or with quotes out of place): the line as it is,
        // a stray quote at either end left out.
        std::string_view text = whole;
        if (text.find('"') != std::string_view::npos) {
            // A stray quote marks the line once; the check avoids a second entry when ScanLine has
            // already made the line Unreadable, for example through a quote left open.
            if (result.unreadable.empty() || result.unreadable.back() != n + 1)
                result.unreadable.push_back(n + 1);
            if (text.starts_with('"')) text.remove_prefix(1);
            if (text.ends_with('"')) text.remove_suffix(1);
        }
        // The text is taken byte for byte, backslashes and any ';' part included.
        result.values[line.name] = IniValue{std::string(text), false};
    }
    return result;
}

std::string EncodeIniText(std::string_view text) {
    std::string out;
    // needsQuotes is set for ';', ',' and '=', which the reader gives meaning to outside quotes.
    bool needsQuotes = false;
    // After a numeric escape, a following hex digit would be read as part of it, so it gets its
    // own \x escape. For example, byte 0x01 followed by '5' is written as "\x1\x35".
    bool escapeNextIfDigit = false;
    // Writes "\x" and one or two lowercase digits with no leading zero: 0x1B gives "\x1b", 0x05
    // gives "\x5".
    const auto hex = [&out](unsigned char c) {
        static constexpr char kDigits[] = "0123456789abcdef";
        out += "\\x";
        if (c >= 16) out += kDigits[c >> 4];
        out += kDigits[c & 15];
    };
    std::string typed;
    // A text holding NUL is wrapped as @String(…) and then escaped whole; the reader's undouble
    // strips the wrapper after unescaping.
    if (text.find('\0') != std::string_view::npos) {
        typed = "@String(" + std::string(text) + ')';
        text = typed;
    } else if (text.starts_with('@')) {
        out += '@';
    }
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        if (escapeNextIfDigit && HexDigit(c) >= 0) {
            hex(u);
            // continue leaves escapeNextIfDigit set, so a run of digits after a numeric escape is
            // escaped digit by digit.
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
            case '\0':
                out += "\\0";
                escapeNextIfDigit = true;
                break;
            case '\a':
                out += "\\a";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\v':
                out += "\\v";
                break;
            case '"':
            case '\\':
                out += '\\';
                out += c;
                break;
            default:
                // The other control characters become \x escapes under the same digit rule. Bytes
                // from 0x80 up pass as they are, so UTF-8 stays UTF-8.
                if (u <= 0x1F) {
                    hex(u);
                    escapeNextIfDigit = true;
                } else {
                    out += c;
                }
        }
    }
    // Quotes also keep a leading or trailing space that the reader would otherwise skip or chop: "
    // a" is written `" a"`.
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}

std::string WriteIniValues(std::string_view file, std::string_view section,
                           std::vector<std::pair<std::string, std::string>> values) {
    std::vector<std::string> lines;
    // Copies the lines as strings so they can be replaced and inserted. The byte-order mark has
    // already left the first line.
    for (const std::string_view line : SplitLines(file)) lines.emplace_back(line);
    // Sorting fixes the order in which new keys are inserted. With duplicate names, the pair that
    // sorts last wins, since it replaces the line the earlier one wrote.
    std::sort(values.begin(), values.end());
    // The whole file is rescanned for each value, because each insertion shifts the line indices.
    for (const auto& value : values) {
        const std::string& name = value.first;
        const std::string written = name + '=' + value.second;
        // The section's last block, its key lines, and the key's last line anywhere in it.
        std::size_t header = lines.size();
        std::vector<std::pair<std::size_t, std::string>> keys;
        std::size_t own = lines.size();
        bool inSection = false;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const Line line = ScanLine(lines[n]);
            if (line.kind == Line::Section) {
                inSection = line.name == section;
                if (inSection) {
                    header = n;
                    // The key list is cleared at each header of the section, so keys holds only
                    // its last block, and new keys go there.
                    keys.clear();
                }
            } else if (inSection && !line.name.empty()) {
                keys.emplace_back(n, line.name);
                if (line.name == name) own = n;
            }
        }
        if (own < lines.size()) {
            // The whole line is replaced, including any comment on it.
            lines[own] = written;
            continue;
        }
        if (header == lines.size()) {
            // A new section goes at the end, after a blank line unless the file is empty or
            // already ends in one.
            if (!lines.empty() && !Trimmed(lines.back()).empty()) lines.emplace_back();
            lines.push_back('[' + std::string(section) + ']');
            lines.push_back(written);
            continue;
        }
        const bool sorted =
            std::is_sorted(keys.begin(), keys.end(),
                           [](const auto& a, const auto& b) { return a.second < b.second; });
        // By default the key goes after the block's last key, or right under the header when the
        // block has none.
        std::size_t at = keys.empty() ? header + 1 : keys.back().first + 1;
        if (sorted) {
            // In a sorted block the new key goes before the first greater name: with keys "a" and
            // "c", a new "b" lands just above "c".
            const auto after = std::find_if(keys.begin(), keys.end(),
                                            [&name](const auto& key) { return key.second > name; });
            if (after != keys.end()) at = after->first;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), written);
    }
    // The mark an editor put there stays: what follows it would otherwise read as one.
    std::string out(file.starts_with(kByteOrderMark) ? kByteOrderMark : std::string_view());
    // Every line gets a '\n', so the output ends in a newline even when the input did not.
    for (const std::string& line : lines) out += line + '\n';
    return out;
}

bool IsIniText(std::string_view file) {
    if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());
    for (std::size_t i = 0; i < file.size();) {
        const auto c = static_cast<unsigned char>(file[i]);
        if (c < 0x80) {
            // Control bytes below 0x20 other than tab, CR and LF are refused; DEL is let through.
            if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return false;
            ++i;
            continue;
        }
        // The lead byte gives the sequence length; bytes 0x80 to 0xC1 get 0 and are refused.
        const int length = c >= 0xF0 && c <= 0xF4  ? 4
                           : c >= 0xE0             ? 3
                           : c >= 0xC2 && c < 0xE0 ? 2
                                                   : 0;
        if (length == 0 || i + length > file.size()) return false;
        for (int k = 1; k < length; ++k) {
            // Each following byte must have the form 10xxxxxx.
            if ((static_cast<unsigned char>(file[i + k]) & 0xC0) != 0x80) return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}
