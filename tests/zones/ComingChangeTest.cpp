// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/ComingChange.h"

#include <gtest/gtest.h>

#include "support/FakeZone.h"

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kNow = 1800000000;

// Counts the offsets read, which the tick should not pay for every minute.
class CountingZone final : public ZoneRules {
public:
    explicit CountingZone(const ZoneRules& zone) : zone_(zone) {}
    std::optional<std::int32_t> OffsetAt(std::int64_t instant) const override {
        ++reads;
        return zone_.OffsetAt(instant);
    }
    mutable int reads = 0;

private:
    const ZoneRules& zone_;
};

}  // namespace

// Told from a week ahead, told the same every minute without reading the rules again, gone
// once it has passed.
TEST(ComingChange, FoundOnceAndKeptUntilItPasses) {
    FakeZone fake(0);
    fake.ChangesAt(kNow + 8 * kDay - 60, 3600);
    CountingZone zone(fake);
    ComingChange coming;
    EXPECT_FALSE(coming.At(zone, kNow));  // eight days ahead: not yet
    EXPECT_GT(zone.reads, 0);
    zone.reads = 0;
    for (std::int64_t minute = 1; minute <= 2 * 24 * 60; ++minute) {
        const auto change = coming.At(zone, kNow + minute * 60);
        ASSERT_EQ(change.has_value(), minute >= 24 * 60 - 1) << minute;
        if (change) {
            EXPECT_EQ(change->at, kNow + 8 * kDay - 60);
        }
    }
    EXPECT_EQ(zone.reads, 0);

    const auto told = coming.At(zone, kNow + 8 * kDay - 61);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->before, 0);
    EXPECT_EQ(told->after, 3600);
    EXPECT_FALSE(coming.At(zone, kNow + 8 * kDay - 60));
    EXPECT_GT(zone.reads, 0);
}

// A zone without a change is looked at again once a day; a clock set back and Forget() look
// at once.
TEST(ComingChange, SearchedAgainDailyAfterAJumpBackAndWhenForgotten) {
    FakeZone fake(3600);
    CountingZone zone(fake);
    ComingChange coming;
    EXPECT_FALSE(coming.At(zone, kNow));
    const int search = zone.reads;
    EXPECT_FALSE(coming.At(zone, kNow + kDay - 1));
    EXPECT_EQ(zone.reads, search);
    EXPECT_FALSE(coming.At(zone, kNow + kDay));
    EXPECT_EQ(zone.reads, 2 * search);
    EXPECT_FALSE(coming.At(zone, kNow + kDay - 60));
    EXPECT_EQ(zone.reads, 3 * search);
    coming.Forget();
    EXPECT_FALSE(coming.At(zone, kNow + kDay - 60));
    EXPECT_EQ(zone.reads, 4 * search);

    // Rules read anew find what the kept answer did not have.
    fake.ChangesAt(kNow + 2 * kDay, 0);
    coming.Forget();
    const auto change = coming.At(zone, kNow + kDay);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->at, kNow + 2 * kDay);
}
