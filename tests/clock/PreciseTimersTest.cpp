// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <cstdint>
#include <vector>

#include "clock/PreciseTimers.h"

namespace {

// Expiries come from the event loop; waits end as soon as the expected expiry is seen and
// are bounded only so that a fault fails instead of hanging.
constexpr int kBoundMs = 5000;

class PreciseTimersTest : public ::testing::Test {
protected:
    PreciseTimersTest() {
        timers.SetHandler([this](unsigned id) { fired.push_back(id); });
    }
    PreciseTimers timers;
    std::vector<unsigned> fired;
};

TEST_F(PreciseTimersTest, ArmingReplacesThePreviousArming) {
    timers.SetTimer(103, 600000);
    timers.SetTimer(103, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fired.empty(); }, kBoundMs));
    EXPECT_EQ(fired, std::vector<unsigned>{103});
    EXPECT_FALSE(timers.IsArmed(103));  // the long arming is gone, not pending
}

TEST_F(PreciseTimersTest, KilledTimerDoesNotExpire) {
    timers.SetTimer(103, 0);
    timers.KillTimer(103);
    timers.KillTimer(55);  // never armed
    // A later timer's expiry shows the event loop ran past the killed one's due time.
    timers.SetTimer(7, 20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fired.empty(); }, kBoundMs));
    EXPECT_EQ(fired, std::vector<unsigned>{7});
}

TEST_F(PreciseTimersTest, HandlerMayArmTheSameIdAgain) {
    timers.SetHandler([this](unsigned id) {
        fired.push_back(id);
        if (fired.size() < 3) timers.SetTimer(id, -5);
    });
    timers.SetTimer(103, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired.size() == 3; }, kBoundMs));
    EXPECT_FALSE(timers.IsArmed(103));
}

// Qt's coarse timers snap long delays to whole seconds and may fire up to half a second
// early, which would tick before the minute changes. However late the machine lets it come,
// an expiry never comes early.
TEST_F(PreciseTimersTest, AnExpiryNeverComesBeforeItsTime) {
    for (const int ms : {0, 1, 250, 1100}) {
        SCOPED_TRACE(ms);
        fired.clear();
        QElapsedTimer elapsed;
        elapsed.start();
        timers.SetTimer(103, ms);
        if (ms >= 250) {
            EXPECT_TRUE(timers.IsArmed(103));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fired.empty(); }, kBoundMs + ms));
        EXPECT_FALSE(timers.IsArmed(103));
        EXPECT_GE(elapsed.nsecsElapsed(), std::int64_t{ms} * 1000000);
    }
}

}  // namespace
