#pragma once

#include <string>

// A store of number and text values, each known by a section and a name. What the
// program keeps between runs goes through this, so tests can hand in a store of their own.
class KeyedStore {
public:
    // The outcome of a write. A failed write says why in words meant for the user.
    struct WriteResult {
        bool ok = true;
        std::string reason;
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
    // Each write reaches lasting storage before it returns, or reports why it did not.
    virtual WriteResult WriteNumber(const std::string& section, const std::string& name,
                                    int value) = 0;
    virtual WriteResult WriteText(const std::string& section, const std::string& name,
                                  const std::string& value) = 0;
    // Where the values live, as the user would look for them (a file name).
    virtual std::string Location() const = 0;
};
