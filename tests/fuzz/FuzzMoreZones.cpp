// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as a person may have typed it, MoreZones and all: whatever it holds,
// the values read from it are written so that they read back the same (further zones' names
// with separators and backslashes included), and a save keeps every line it does not write.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "settings/IniText.h"
#include "settings/MoreZones.h"
#include "settings/Settings.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

std::vector<std::string> Lines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

void CheckZonesRoundTrip(std::string_view text) {
    std::vector<FurtherZone> zones = ParseMoreZones(text);
    std::erase_if(zones,
                  [](const FurtherZone& zone) { return zone.name.empty() && zone.zoneId.empty(); });
    if (ParseMoreZones(FormatMoreZones(zones)) != zones) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    CheckZonesRoundTrip(file);

    const std::set<std::string> verbatim{settings::kMoreZones};
    const IniSection read = ReadIniSection(file, settings::kSection, verbatim);
    const auto text = [&read](const char* name) {
        const auto found = read.values.find(name);
        return found == read.values.end() ? std::string() : found->second.text;
    };
    CheckZonesRoundTrip(text(settings::kMoreZones));

    // A save as the program makes one: texts as read, the zones as parsed, a number.
    const std::vector<std::pair<std::string, std::string>> written{
        {settings::kZoneName, text(settings::kZoneName)},
        {settings::kZoneId, text(settings::kZoneId)},
        {settings::kMoreZones, FormatMoreZones(ParseMoreZones(text(settings::kMoreZones)))},
        {settings::kDifference, std::to_string(static_cast<int>(size) - 128)},
    };
    std::vector<std::pair<std::string, std::string>> encoded;
    for (const auto& [name, value] : written) encoded.emplace_back(name, EncodeIniText(value));
    const std::string saved = WriteIniValues(file, settings::kSection, encoded);

    const IniSection back = ReadIniSection(saved, settings::kSection, verbatim);
    for (const auto& [name, value] : written) {
        const auto found = back.values.find(name);
        if (found == back.values.end() || found->second.text != value) std::abort();
    }
    // Every line the save did not write is still there. A byte-order mark opens the file; it
    // belongs to no line.
    const auto body = [](std::string_view text) {
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        return text;
    };
    std::vector<std::string> after = Lines(body(saved));
    std::sort(after.begin(), after.end());
    for (std::string line : Lines(body(file))) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view start = Trimmed(line);
        if (std::any_of(written.begin(), written.end(),
                        [&start](const auto& value) { return start.starts_with(value.first); }))
            continue;
        const auto found = std::lower_bound(after.begin(), after.end(), line);
        const bool kept = (found != after.end() && *found == line) ||
                          std::binary_search(after.begin(), after.end(), line + '\r');
        if (!kept) std::abort();
    }
    return 0;
}
