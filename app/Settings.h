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
}  // namespace settings

struct ClockSettings {
    int difference = 0;  // taken as stored, range unchecked
    int shape = 0;
    std::string zoneName;
    friend bool operator==(const ClockSettings&, const ClockSettings&) = default;
};

// Reads Difference, Shape and ZoneName, in this order; absent values give the defaults.
ClockSettings ReadClockSettings(KeyedStore& store);

// Writes Difference, ZoneName and Shape, in this order, as one change of the store: a save
// that fails or is cut short leaves all three as they were.
KeyedStore::WriteResult WriteClockSettings(KeyedStore& store, const ClockSettings& values);

// The user's report of a save that could not be written.
std::string SaveFailureMessage(const std::string& location, const std::string& reason);

// A number as a settings file holds it: an optional sign and decimal digits, nothing
// else, within 32 bits. Anything else is nullopt, so the caller falls back to the default.
std::optional<int> ParseStoredNumber(std::string_view text);
