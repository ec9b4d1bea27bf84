// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/FurtherZoneLine.h"

#include <string>

#include "clock/DayDifference.h"
#include "clock/Tick.h"

namespace {
constexpr const char* kContext = "FurtherZones";
}  // namespace

UserText FurtherZoneLine(std::string_view name, std::string_view zoneId, const ZoneRules* rules,
                         std::int64_t instant, const LocaleFormatter& formats) {
    std::string shown = TipZoneName(name.empty() ? zoneId : name);
    if (rules == nullptr) {
        return {kContext,
                VELMORA_TEXT("FurtherZones", "%1: time zone %2 is not known here"),
                {std::move(shown), TipZoneName(zoneId)}};
    }
    const std::optional<std::tm> there = ZoneTimeAt(*rules, instant);
    // Nothing to translate: the name alone.
    if (!there) return {kContext, "%1", {std::move(shown)}};
    std::string time = formats.FormatTime(ToSystemTime(*there));
    // Zones lie at most 26 hours apart, so two days either way is as far as it goes.
    static constexpr const char* kLines[] = {
        //: A further zone's line in the tooltip: %1 its name, %2 the time there; the
        //: day words say its date seen from the user's today.
        VELMORA_TEXT("FurtherZones", "%1 %2, the day before yesterday"),
        VELMORA_TEXT("FurtherZones", "%1 %2, yesterday"),
        VELMORA_TEXT("FurtherZones", "%1 %2"),
        VELMORA_TEXT("FurtherZones", "%1 %2, tomorrow"),
        VELMORA_TEXT("FurtherZones", "%1 %2, the day after tomorrow"),
    };
    const int days = DayDifferenceAt(instant, *rules).value_or(0);
    const int line = days < -2 ? 0 : days > 2 ? 4 : days + 2;
    return {kContext, kLines[line], {std::move(shown), std::move(time)}};
}

UserText MoreFurtherZonesLine(std::size_t notShown) {
    return {kContext, VELMORA_TEXT("FurtherZones", "… and %1 more"), {std::to_string(notShown)}};
}
