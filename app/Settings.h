#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/KeyedStore.h"

// The three settings the clock keeps between runs, all in one section of the store.
namespace settings {
inline constexpr const char* kSection = "Defaults";
inline constexpr const char* kDifference = "Difference";
inline constexpr const char* kShape = "Shape";
inline constexpr const char* kZoneName = "ZoneName";
// The icons' digits: 0 follow the desktop (the default), 1 light, 2 dark.
inline constexpr const char* kInk = "Ink";
}  // namespace settings

struct ClockSettings {
    int difference = 0;  // taken as stored, range unchecked
    int shape = 0;
    std::string zoneName;
    friend bool operator==(const ClockSettings&, const ClockSettings&) = default;
};

// Reads Difference, Shape and ZoneName, in this order; absent values give the defaults.
ClockSettings ReadClockSettings(KeyedStore& store);

// Writes Difference, ZoneName and Shape, in this order. Every write is tried; the first
// failure is returned, so one report covers the whole save.
KeyedStore::WriteResult WriteClockSettings(KeyedStore& store, const ClockSettings& values);

// The ink choice, written when the user picks one; anything but 1 or 2 reads as 0.
int ReadInkSetting(KeyedStore& store);
KeyedStore::WriteResult WriteInkSetting(KeyedStore& store, int ink);

// The user's report of a save that could not be written.
std::string SaveFailureMessage(const std::string& location, const std::string& reason);

// A number as a settings file holds it: an optional sign and decimal digits, nothing
// else, within 32 bits. Anything else is nullopt, so the caller falls back to the default.
std::optional<int> ParseStoredNumber(std::string_view text);
