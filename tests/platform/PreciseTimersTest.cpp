#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <vector>

#include "platform/PreciseTimers.h"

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

TEST_F(PreciseTimersTest, TimersArePrecise) {
    timers.SetTimer(103, 60000);
    timers.SetTimer(104, 1000);
    const QList<QTimer*> children = timers.findChildren<QTimer*>();
    ASSERT_EQ(children.size(), 2);
    for (const QTimer* timer : children) {
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
        EXPECT_TRUE(timer->isSingleShot());
    }
}

}  // namespace
