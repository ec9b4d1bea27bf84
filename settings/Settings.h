// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "res/UserText.h"
#include "settings/KeyedStore.h"
#include "settings/MoreZones.h"
#include "zones/Plan.h"

// The settings the clock keeps between runs, all in one section of the store.
namespace settings {
inline constexpr const char* kSection = "Defaults";
inline constexpr const char* kDifference = "Difference";
inline constexpr const char* kShape = "Shape";
inline constexpr const char* kZoneName = "ZoneName";
// The tz name of the second zone ("Asia/Kolkata"); empty: the whole-hour Difference rules.
inline constexpr const char* kZoneId = "ZoneId";
// The ZoneName that ZoneId was saved with. Builds that know no ZoneId rewrite ZoneName and
// Difference but leave ZoneId alone; this tells such a stale ZoneId from a current one.
inline constexpr const char* kZoneIdFor = "ZoneIdFor";
// The icons' digits: 0 follow the desktop (the default), 1 light, 2 dark.
inline constexpr const char* kInk = "Ink";
// 1: a further icon shows "+1" or "-1" while the second zone's date differs from the local
// date. Off when absent, as in files of earlier builds.
inline constexpr const char* kShowDay = "ShowDay";
// The further zones of the tooltip and the menu (settings/MoreZones.h); absent: none.
inline constexpr const char* kMoreZones = "MoreZones";
// The planner's working day, "9-17"; absent or unreadable: 9-17.
inline constexpr const char* kWorkHours = "WorkHours";
}  // namespace settings

struct ClockSettings {
    int difference = 0;  // taken as stored, range unchecked
    int shape = 0;
    std::string zoneName;
    // Empty when none is stored, or when it was stored with another ZoneName than the one
    // stored now. Whether this machine knows the zone is not checked here.
    std::string zoneId;
    // Nothing when none are stored (absent or empty), and then none are written either, so
    // a file without them stays without them.
    std::optional<std::vector<FurtherZone>> moreZones = std::nullopt;
    // Stored further zones beyond FurtherZonesWithinLimits: moreZones is then nothing, so a
    // save leaves them stored as they are.
    bool moreZonesRefused = false;
    friend bool operator==(const ClockSettings&, const ClockSettings&) = default;
};

// Reads Difference, Shape, ZoneName, ZoneId, ZoneIdFor and MoreZones, in this order; absent values
// give the defaults. A ZoneIdFor that names another zone than ZoneName drops ZoneId; without
// ZoneIdFor (a file written by hand or by an earlier build) ZoneId is trusted.
ClockSettings ReadClockSettings(KeyedStore& store);

// Writes Difference, ZoneName, Shape, ZoneId, ZoneIdFor (ZoneName when ZoneId is set, else
// empty) and, when there are any, MoreZones, in this order, as one change of the store: a save that
// fails or is cut short leaves them all as they were.
KeyedStore::WriteResult WriteClockSettings(KeyedStore& store, const ClockSettings& values);

// The ink choice, written when the user picks one; anything but 1 or 2 reads as 0.
int ReadInkSetting(KeyedStore& store);
KeyedStore::WriteResult WriteInkSetting(KeyedStore& store, int ink);

// The day icon's switch, written when the user flips it; anything but 1 reads as off.
bool ReadShowDaySetting(KeyedStore& store);
KeyedStore::WriteResult WriteShowDaySetting(KeyedStore& store, bool showDay);

// The planner's working day, written when the user changes it in the planner.
WorkHours ReadWorkHoursSetting(KeyedStore& store);
KeyedStore::WriteResult WriteWorkHoursSetting(KeyedStore& store, WorkHours hours);

// The user's report of stored further zones that are not used (moreZonesRefused).
UserText FurtherZonesRefusedMessage();

// The user's report of a save that could not be written.
UserText SaveFailureMessage(const std::string& location, const std::string& reason);

// A number as a settings file holds it: an optional sign and decimal digits, nothing
// else, within 32 bits. Anything else is nullopt, so the caller falls back to the default.
std::optional<int> ParseStoredNumber(std::string_view text);
