// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>
#include <vector>

// A store of number and text values, each known by a section and a name. What the
// program keeps between runs goes through this, so tests can hand in a store of their own.
class KeyedStore {
public:
    // The outcome of a write. A failed write says why in words meant for the user.
    struct WriteResult {
        bool ok = true;
        std::string reason;
        // Something the user should hear of once although the values were written, such as
        // an unreadable file that was kept aside; empty when there is nothing to tell.
        std::string notice = {};
    };

    KeyedStore() = default;
    KeyedStore(const KeyedStore&) = delete;
    KeyedStore& operator=(const KeyedStore&) = delete;
    virtual ~KeyedStore() = default;

    // The stored number, or fallback when the value is absent, not a number or does not
    // fit 32 bits.
    virtual int ReadNumber(const std::string& section, const std::string& name, int fallback) = 0;
    // The stored text (UTF-8), or fallback when the value is absent.
    virtual std::string ReadText(const std::string& section, const std::string& name,
                                 const std::string& fallback) = 0;
    // One value to write: a number or a text (UTF-8).
    struct Value {
        std::string section;
        std::string name;
        std::variant<int, std::string> value;
    };
    // Writes all values as one change, which reaches lasting storage before this returns:
    // afterwards either every one of them is stored or, when the result says why not, none
    // is. Values not named keep what they hold.
    virtual WriteResult Write(const std::vector<Value>& values) = 0;
    WriteResult WriteNumber(const std::string& section, const std::string& name, int value) {
        return Write({{section, name, value}});
    }
    WriteResult WriteText(const std::string& section, const std::string& name,
                          const std::string& value) {
        return Write({{section, name, value}});
    }
    // Something the user should hear of once about what was read, such as a line of the
    // file that could not be read; empty when there is nothing to tell.
    virtual std::string ReadNotice() { return {}; }
    // Where the values live, as the user would look for them (a file name).
    virtual std::string Location() const = 0;
};
