// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/LocalZone.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "clock/Tick.h"

std::optional<std::int32_t> LocalZoneRules::OffsetAt(std::int64_t instant) const {
    return LocalOffsetAt(instant);
}

std::optional<std::int32_t> ShiftedLocalRules::OffsetAt(std::int64_t instant) const {
    // Nothing when the local offset is unknown. Otherwise the fixed shift is added: local +3600
    // with hours -2 gives -3600.
    const auto local = LocalOffsetAt(instant);
    if (!local) return std::nullopt;
    return *local + seconds_;
}

std::string LocalZoneId() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        std::string_view id(tz);
        // A leading ':' is dropped, so ":Europe/Paris" gives "Europe/Paris".
        if (id.front() == ':') id.remove_prefix(1);
        return std::string(id);
    }
    std::error_code error;
    // For a link to "/usr/share/zoneinfo/Europe/Berlin", the 9 characters of "zoneinfo/" are
    // skipped, leaving "Europe/Berlin". A file that is not a link sets error and falls through.
    const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
    if (const auto at = target.find("zoneinfo/"); !error && at != std::string::npos)
        return target.substr(at + 9);
    std::ifstream file("/etc/timezone");
    std::string line;
    if (file && std::getline(file, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        return line.substr(0, 256);
    }
    return {};
}

std::string CityOfZoneId(const std::string& zoneId) {
    // With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    std::string city = zoneId.substr(zoneId.rfind('/') + 1);
    for (char& c : city)
        if (c == '_') c = ' ';
    return city;
}
