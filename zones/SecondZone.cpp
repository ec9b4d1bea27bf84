// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/SecondZone.h"

#include <algorithm>

#include "clock/Tick.h"

namespace {

constexpr std::int32_t kSecondsPerMinute = 60;
constexpr std::int32_t kSecondsPerHour = 3600;
constexpr const char* kContext = "SecondZone";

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

UserText FollowsZoneText(std::string_view zoneId, std::int32_t aheadSeconds) {
    // Whole sentences, so that each language can put the numbers where it needs them.
    static constexpr const char* kSentences[2][3] = {
        {
            //: The settings window's line under the buttons: %1 the tz name the clock
            //: follows (Asia/Tokyo), %2 hours and %3 minutes ahead of the user's own
            //: (local) time; h: hours.
            VELMORA_TEXT("SecondZone", "Follows %1 — now %2 h ahead"),
            VELMORA_TEXT("SecondZone", "Follows %1 — now %3 min ahead"),
            VELMORA_TEXT("SecondZone", "Follows %1 — now %2 h %3 min ahead"),
        },
        {
            //: As above, behind the user's own time.
            VELMORA_TEXT("SecondZone", "Follows %1 — now %2 h behind"),
            VELMORA_TEXT("SecondZone", "Follows %1 — now %3 min behind"),
            VELMORA_TEXT("SecondZone", "Follows %1 — now %2 h %3 min behind"),
        },
    };
    // Offsets of a few seconds (local mean times of the 1800s) are not worth a word.
    const std::int32_t minutes =
        (aheadSeconds < 0 ? -aheadSeconds : aheadSeconds) / kSecondsPerMinute;
    if (minutes == 0) {
        return {kContext,
                VELMORA_TEXT("SecondZone", "Follows %1 — now the same as local time"),
                {std::string(zoneId)}};
    }
    const int parts = (minutes >= 60 ? 1 : 0) + (minutes % 60 != 0 ? 2 : 0);
    return {kContext,
            kSentences[aheadSeconds < 0 ? 1 : 0][parts - 1],
            {std::string(zoneId), std::to_string(minutes / 60), std::to_string(minutes % 60)}};
}

UserText UnknownZoneText(std::string_view zoneId) {
    return {kContext,
            VELMORA_TEXT("SecondZone", "Time zone %1 is unknown here — whole hours are used"),
            {TipZoneName(zoneId)}};
}

UserText UnknownZoneReport(std::string_view zoneId, int difference) {
    return {kContext,
            VELMORA_TEXT("SecondZone",
                         "The saved time zone \"%1\" is not known on this computer; the hour "
                         "difference of %2 is used instead."),
            {TipZoneName(zoneId), std::to_string(difference)}};
}
