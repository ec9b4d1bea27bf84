// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's arithmetic over this machine's tzdata, against values computed without it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/TzGuard.h"
#include "zones/LocalZone.h"
#include "zones/NamedTimeZone.h"
#include "zones/Plan.h"
#include "zones/ZoneTransitions.h"

namespace {

std::string Text(const WallClock& wall) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", wall.year, wall.month, wall.day,
                  wall.hour, wall.minute);
    return text;
}

}  // namespace

// Every row's wall time, and each zone's next change found from days before it to the second.
TEST(PlanTzdata, RowsAndChangesMatchGnuDateAcrossEveryTransition) {
    for (const ZoneTransition& row : kZoneTransitions) {
        SCOPED_TRACE(std::string(row.local) + " -> " + row.zone + " at " +
                     std::to_string(row.instant));
        const auto zone = NamedTimeZone::Find(row.zone);
        ASSERT_TRUE(zone);
        const auto wall = WallClockAt(*zone, row.instant);
        ASSERT_TRUE(wall);
        EXPECT_EQ(Text(*wall), row.wallTime);
        EXPECT_EQ(wall->offset, row.zoneOffsetMinutes * 60);
        {
            TzGuard tz(row.local);
            EXPECT_EQ(LocalZoneRules().OffsetAt(row.instant), row.localOffsetMinutes * 60);
        }
        const auto before = zone->OffsetAt(row.instant - 1);
        if (before == row.zoneOffsetMinutes * 60) continue;  // the other zone's change
        const auto change = NextOffsetChange(*zone, row.instant - 5 * 86400 - 1234);
        ASSERT_TRUE(change);
        EXPECT_EQ(change->at, row.instant);
        EXPECT_EQ(change->before, before);
        EXPECT_EQ(change->after, row.zoneOffsetMinutes * 60);
    }
}

// Zones a quarter or half hour off, more than a day apart and across the date line; the
// expected values are Python's zoneinfo's.
TEST(PlanTzdata, RowsMatchZoneinfoAcrossTheDateLine) {
    const struct {
        std::int64_t instant;
        const char* zone;
        const char* wallTime;
        int weekday;
        std::int32_t offset;
    } kRows[] = {
        {1797329220, "Pacific/Kiritimati", "2026-12-16 00:07", 3, 50400},
        {1797329220, "Pacific/Pago_Pago", "2026-12-14 23:07", 1, -39600},
        {1797329220, "Pacific/Chatham", "2026-12-15 23:52", 2, 49500},
        {1797329220, "Asia/Kathmandu", "2026-12-15 15:52", 2, 20700},
        {1797329220, "America/St_Johns", "2026-12-15 06:37", 2, -12600},
        {1798761540, "Pacific/Kiritimati", "2027-01-01 13:59", 5, 50400},
        {1798761540, "Pacific/Pago_Pago", "2026-12-31 12:59", 4, -39600},
        {1798761540, "Pacific/Chatham", "2027-01-01 13:44", 5, 49500},
        {1798761540, "America/St_Johns", "2026-12-31 20:29", 4, -12600},
        {1782860400, "Pacific/Kiritimati", "2026-07-01 13:00", 3, 50400},
        {1782860400, "Pacific/Pago_Pago", "2026-06-30 12:00", 2, -39600},
        {1782860400, "Pacific/Chatham", "2026-07-01 11:45", 3, 45900},
        {1782860400, "America/St_Johns", "2026-06-30 20:30", 2, -9000},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::string(row.zone) + " at " + std::to_string(row.instant));
        const auto zone = NamedTimeZone::Find(row.zone);
        ASSERT_TRUE(zone);
        const auto wall = WallClockAt(*zone, row.instant);
        ASSERT_TRUE(wall);
        EXPECT_EQ(Text(*wall), row.wallTime);
        EXPECT_EQ(wall->weekday, row.weekday);
        EXPECT_EQ(wall->offset, row.offset);
    }
    // Kiritimati and Pago Pago, 25 hours apart, work at once from 20:00 to 03:00 UTC, on
    // dates a day apart; Kiritimati's day begins where Pago Pago is still two days behind.
    const auto kiritimati = NamedTimeZone::Find("Pacific/Kiritimati");
    const auto pagoPago = NamedTimeZone::Find("Pacific/Pago_Pago");
    const std::vector<std::vector<PlanCell>> rows = {
        PlanCells(*kiritimati, 1797328800, 24, WorkHours{}),
        PlanCells(*pagoPago, 1797328800, 24, WorkHours{})};
    std::vector<int> both;
    const std::vector<bool> all = EveryoneAtWork(rows);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]) both.push_back(static_cast<int>(i));
    EXPECT_EQ(both, std::vector<int>({10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(rows[0][10].wall.day, 16);
    EXPECT_EQ(rows[1][10].wall.day, 15);
    EXPECT_EQ(rows[0][0].wall.day - rows[1][0].wall.day, 2);
}
