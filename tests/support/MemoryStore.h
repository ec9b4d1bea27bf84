// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "settings/KeyedStore.h"

// A settings store in memory that records every operation, for tests. Values are kept
// as text, as a settings file keeps them; SetFailure makes every write fail.
class MemoryStore final : public KeyedStore {
public:
    int ReadNumber(const std::string& section, const std::string& name, int fallback) override {
        log.push_back("read " + name);
        auto found = values.find({section, name});
        if (found == values.end()) return fallback;
        try {
            std::size_t used = 0;
            const long long number = std::stoll(found->second, &used);
            if (used != found->second.size() || number != static_cast<int>(number)) return fallback;
            return static_cast<int>(number);
        } catch (const std::exception&) {
            return fallback;
        }
    }
    std::string ReadText(const std::string& section, const std::string& name,
                         const std::string& fallback) override {
        log.push_back("read " + name);
        auto found = values.find({section, name});
        return found == values.end() ? fallback : found->second;
    }
    // All values or none: a failure stores nothing.
    WriteResult Write(const std::vector<Value>& batch) override {
        if (writes == killedAfterWrites) throw Killed{};
        for (const Value& value : batch) log.push_back("write " + value.name);
        ++writes;
        if (!failure.empty()) return {false, failure};
        for (const Value& value : batch) {
            values[{value.section, value.name}] = std::holds_alternative<int>(value.value)
                                                      ? std::to_string(std::get<int>(value.value))
                                                      : std::get<std::string>(value.value);
        }
        return {true, {}, notice};
    }
    std::string Location() const override { return "memory.conf"; }

    void Set(const std::string& name, const std::string& value) {
        values[{"Defaults", name}] = value;
    }
    std::string Get(const std::string& name) const {
        auto found = values.find({"Defaults", name});
        return found == values.end() ? "<absent>" : found->second;
    }

    std::map<std::pair<std::string, std::string>, std::string> values;
    std::vector<std::string> log;
    std::string failure;
    std::string notice;  // handed back with every successful write
    int writes = 0;      // calls of Write
    // The process "dies" (Write throws Killed) at the write after this many; -1: never.
    int killedAfterWrites = -1;
    struct Killed {};
};
