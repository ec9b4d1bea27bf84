// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string_view>

// velmora --find-zone TEXT: writes the best matches of the zone search to out, one a line:
// the name as the zone box shows it, the tz name, and the time there with its difference
// from local time, separated by tabs. Returns the exit status: 0 with matches, 1 without.
// Needs no display.
int RunFindZone(std::string_view query, std::FILE* out);
