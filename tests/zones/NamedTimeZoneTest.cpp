#include <gtest/gtest.h>

#include "clock/Tick.h"
#include "support/FixedFormats.h"
#include "support/TzGuard.h"
#include "zones/NamedTimeZone.h"
#include "zones/SecondZone.h"

namespace {

struct Transition {
    const char* local;
    const char* zone;
    std::int64_t instant;
    const char* wallTime;  // the second zone's, "YYYY-MM-DD HH:MM"
    int zoneOffsetMinutes;
    int localOffsetMinutes;
};

// One second before and at every transition of either zone, 2026-2030.
constexpr Transition kTransitions[] = {
#include "zones/ZoneTransitions.inc"
};

TEST(NamedTimeZone, ShowsTheZonesOwnTimeAcrossEveryTransitionOf2026To2030) {
    const FixedFormats formats("%H:%M", "%Y-%m-%d");
    for (const Transition& row : kTransitions) {
        SCOPED_TRACE(std::string(row.local) + " -> " + row.zone + " at " +
                     std::to_string(row.instant));
        TzGuard tz(row.local);
        const auto zone = NamedTimeZone::Find(row.zone);
        ASSERT_TRUE(zone);
        EXPECT_EQ(zone->OffsetAt(row.instant), row.zoneOffsetMinutes * 60);

        TickInput input;
        input.now = row.instant;
        input.zone = zone.get();
        const std::optional<TickResult> tick = ComputeTick(input, formats);
        ASSERT_TRUE(tick);
        const std::string wall = row.wallTime;
        EXPECT_EQ(tick->dateText + " " + tick->timeText, wall);
        EXPECT_EQ(tick->hourText, wall.substr(11, 2) + ":");
        EXPECT_EQ(tick->minuteText, wall.substr(14, 2));

        const int ahead = (row.zoneOffsetMinutes - row.localOffsetMinutes) * 60;
        EXPECT_EQ(ZoneAheadOfLocal(*zone, row.instant), ahead);
    }
}

TEST(NamedTimeZone, FindsOnlyZonesOfTheTzDatabase) {
    // Etc/ zones are real although Qt's list of zone ids leaves them out.
    for (const char* id : {"Asia/Tokyo", "Etc/UTC", "Etc/GMT+12", "America/Argentina/Salta"}) {
        EXPECT_TRUE(NamedTimeZone::Find(id)) << id;
    }
    EXPECT_EQ(NamedTimeZone::Find("Etc/GMT+12")->OffsetAt(0), -12 * 3600);
    // QTimeZone calls each of the first three valid, as a POSIX rule meaning UTC.
    for (const char* id : {"extra", "Asia", "", "Foo/Bar", "Asia/Kolkata ", "asia/kolkata",
                           "zone.tab", "../zoneinfo/Asia/Tokyo", "Asia/../Asia/Tokyo",
                           "/usr/share/zoneinfo/Asia/Tokyo", "UTC+05:30"}) {
        EXPECT_FALSE(NamedTimeZone::Find(id)) << '"' << id << '"';
    }
}

TEST(NamedTimeZone, InstantsFarBeyondTheCalendarHaveNoOffset) {
    const auto zone = NamedTimeZone::Find("Asia/Kolkata");
    ASSERT_TRUE(zone);
    EXPECT_FALSE(zone->OffsetAt(std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(zone->OffsetAt(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(zone->OffsetAt(0), 5 * 3600 + 30 * 60);
}

}  // namespace
