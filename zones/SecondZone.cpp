#include "zones/SecondZone.h"

#include <algorithm>

#include "clock/Tick.h"

namespace {

constexpr std::int32_t kSecondsPerMinute = 60;
constexpr std::int32_t kSecondsPerHour = 3600;

// Floor division, so negative values round toward minus infinity.
std::int32_t FloorDiv(std::int32_t value, std::int32_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace

std::optional<std::int32_t> ZoneAheadOfLocal(const ZoneRules& zone, std::int64_t instant) {
    const std::optional<std::int32_t> zoneOffset = zone.OffsetAt(instant);
    const std::optional<std::int32_t> localOffset = LocalOffsetAt(instant);
    if (!zoneOffset || !localOffset) return std::nullopt;
    return *zoneOffset - *localOffset;
}

Difference WholeHourDifference(std::int32_t aheadSeconds) {
    const std::int32_t hours =
        std::clamp(FloorDiv(aheadSeconds, kSecondsPerHour), Difference::kMin, Difference::kMax);
    return *Difference::FromHours(hours);
}

std::string FollowsZoneText(std::string_view zoneId, std::int32_t aheadSeconds) {
    std::string text = "Follows " + std::string(zoneId) + " \u2014 now ";
    // Offsets of a few seconds (local mean times of the 1800s) are not worth a word.
    const std::int32_t minutes =
        (aheadSeconds < 0 ? -aheadSeconds : aheadSeconds) / kSecondsPerMinute;
    if (minutes == 0) return text + "the same as local time";
    if (minutes >= 60) text += std::to_string(minutes / 60) + " h";
    if (minutes >= 60 && minutes % 60 != 0) text += ' ';
    if (minutes % 60 != 0) text += std::to_string(minutes % 60) + " min";
    return text + (aheadSeconds < 0 ? " behind" : " ahead");
}

std::string UnknownZoneText(std::string_view zoneId) {
    return "Time zone " + std::string(zoneId) + " is unknown here \u2014 whole hours are used";
}

std::string UnknownZoneReport(std::string_view zoneId, int difference) {
    return "The saved time zone \"" + std::string(zoneId) +
           "\" is not known on this computer; the hour difference of " +
           std::to_string(difference) + " is used instead.";
}
