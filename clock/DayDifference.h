// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "clock/Difference.h"
#include "clock/ZoneRules.h"

// How many calendar days the second zone's date lies ahead of the local date: +1 when it
// is already tomorrow there, -1 when it is still yesterday, 0 on the same date. Zones more
// than 24 h apart (Pacific/Kiritimati at +14 against Etc/GMT+12) are two dates apart for
// two hours a day, so the result can be -2 or +2 too.
//
//   DayDifferenceAt(now, *zone)  // +1: Tokyo's Tuesday against a Monday evening in Berlin
//
// The local date is the C library's local time, as last loaded by tzset().

// The days from local's date to zone's date; only tm_year, tm_mon and tm_mday are read.
int DaysBetween(const std::tm& local, const std::tm& zone);

// At instant, for a zone with its own rules. Nothing when either time cannot be converted.
std::optional<int> DayDifferenceAt(std::int64_t instant, const ZoneRules& zone);

// At instant, for the plain difference: the local time of instant + difference hours.
std::optional<int> DayDifferenceAt(std::int64_t instant, Difference difference);

// The day icon's text: "+1", "-1" (ASCII signs, as the raster draws them); empty for 0.
std::string DayMark(int days);
