// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

// velmora --at WHEN [--in PLACE]: the instant WHEN names, in PLACE's zone (the local zone
// without --in), as the clock of every zone the user keeps: the place asked, here, the
// tray's zone and the further zones, each once. One line a zone, tab-separated: the name,
// the tz name, "YYYY-MM-DD HH:MM" there and the offset from UTC ("+05:30"). Needs no display.
struct AtRequest {
    std::string when;
    std::optional<std::string> place;  // --in; nothing: the local zone
};

// Nothing when --at is not given; given without a text, when is empty (and unreadable).
std::optional<AtRequest> AtRequestOf(std::span<const char* const> args);

// Returns the exit status: 0 printed, 1 the place was not found, 2 WHEN cannot be read.
// settingsLocation names the settings file the tray's and further zones come from; now is
// the instant "now" and today's date stand for.
int RunAt(const AtRequest& request, const std::string& settingsLocation, std::int64_t now,
          std::FILE* out, std::FILE* err, const char* programName);
