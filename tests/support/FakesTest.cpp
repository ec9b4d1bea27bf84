// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/FixedClock.h"
#include "support/RecordingTimers.h"
#include "support/TzGuard.h"

namespace {

// The fakes the dialog's tests drive keep the contract of the real services.
TEST(RecordingTimers, KeepsTheWindowTimerContract) {
    // The handler captures timers by reference so it can look at the armed map while Fire runs;
    // Fire erases the id before it calls the handler.
    RecordingTimers timers;
    std::vector<unsigned> fired;
    timers.SetHandler([&](unsigned id) {
        fired.push_back(id);
        EXPECT_FALSE(timers.armed.contains(id));  // disarmed before the handler runs
    });
    timers.SetTimer(103, 1000);
    // Arming an id that is already armed replaces its delay in armed, and both calls stay in
    // calls.
    timers.SetTimer(103, 100);
    EXPECT_EQ(timers.armed.at(103), 100);
    timers.KillTimer(103);
    // KillTimer erased the id, so Fire finds nothing, returns false and does not run the handler.
    EXPECT_FALSE(timers.Fire(103));
    timers.SetTimer(103, 60000);
    EXPECT_TRUE(timers.Fire(103));
    EXPECT_FALSE(timers.Fire(103));  // one expiry per arming
    EXPECT_EQ(fired, std::vector<unsigned>{103});
    using Call = RecordingTimers::Call;
    EXPECT_EQ(timers.calls, (std::vector<Call>{{Call::Set, 103, 1000},
                                               {Call::Set, 103, 100},
                                               {Call::Kill, 103, 0},
                                               {Call::Set, 103, 60000}}));
}

TEST(FixedClock, ShowsItsInstantInTheLocalZone) {
    // Without the zone's data TZ would read as UTC and the local fields below would be off by five
    // and a half hours, so the test skips instead.
    if (!TzGuard::Installed("Asia/Kolkata")) GTEST_SKIP() << "no zone data for Asia/Kolkata";
    TzGuard tz("Asia/Kolkata");
    FixedClock clock(1782830730);  // 2026-06-30 20:15:30 IST
    EXPECT_EQ(clock.LocalNow(), (SystemTime{.year = 2026,
                                            .month = 6,
                                            .dayOfWeek = 2,
                                            .day = 30,
                                            .hour = 20,
                                            .minute = 15,
                                            .second = 30}));
    // Thirty seconds on from 20:15:30 is 20:16:00, so Now moves by exactly 30 and the local minute
    // turns to 16.
    clock.Advance(30);
    EXPECT_EQ(clock.Now(), 1782830760);
    EXPECT_EQ(clock.LocalNow().minute, 16);
}

}  // namespace
