// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

// Sets TZ for one scope and loads it; puts back the old value (or its absence) and
// loads that again on leaving.
class TzGuard {
public:
    explicit TzGuard(const std::string& zone) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~TzGuard() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TzGuard(const TzGuard&) = delete;
    TzGuard& operator=(const TzGuard&) = delete;

    // Whether the host has the zone's data; an unknown zone would silently read as UTC.
    static bool Installed(const std::string& zone) {
        const char* dir = std::getenv("TZDIR");
        return std::filesystem::exists(std::filesystem::path(dir ? dir : "/usr/share/zoneinfo") /
                                       zone);
    }

private:
    std::optional<std::string> saved_;
};
