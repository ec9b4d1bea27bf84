// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>
#include <QTest>

#include <csignal>
#include <cstdlib>

#include "clock/SignalPipe.h"

namespace {

constexpr int kBoundMs = 5000;

sighandler_t HandlerOf(int signo) {
    struct sigaction action {};
    sigaction(signo, nullptr, &action);
    return action.sa_handler;
}

TEST(SignalPipe, ReportsEveryArrivalInOrderFromTheEventLoop) {
    const sighandler_t usr2Before = HandlerOf(SIGUSR2);
    const sighandler_t winchBefore = HandlerOf(SIGWINCH);
    {
        SignalPipe pipe({SIGUSR2, SIGWINCH});
        ASSERT_TRUE(pipe.Installed());
        EXPECT_FALSE(SignalPipe({SIGWINCH}).Installed());  // held already
        EXPECT_FALSE(SignalPipe({SIGUSR1, SIGUSR1}).Installed());
        EXPECT_EQ(HandlerOf(SIGUSR1), SIG_DFL);  // a refused pipe hooks nothing

        QList<int> seen;
        QObject::connect(&pipe, &SignalPipe::received,
                         [&](const QList<int>& signos) { seen += signos; });
        ASSERT_EQ(raise(SIGUSR2), 0);
        ASSERT_EQ(raise(SIGWINCH), 0);
        ASSERT_EQ(raise(SIGUSR2), 0);
        EXPECT_TRUE(seen.isEmpty());  // not from inside the handler
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 3; }, kBoundMs));
        EXPECT_EQ(seen, (QList<int>{SIGUSR2, SIGWINCH, SIGUSR2}));
    }
    EXPECT_EQ(HandlerOf(SIGUSR2), usr2Before);
    EXPECT_EQ(HandlerOf(SIGWINCH), winchBefore);
    // Let go, the signal can be held again.
    EXPECT_TRUE(SignalPipe({SIGWINCH}).Installed());
}

// Run in a child: a signal the event loop reads in time cancels the alarm; one it never
// reads ends the process with SIGALRM.
int RaiseAndWait(bool read) {
    SignalPipe pipe({SIGUSR2});
    pipe.SetUnreadLimit(std::chrono::seconds(1));
    raise(SIGUSR2);
    if (read) {
        bool seen = false;
        QObject::connect(&pipe, &SignalPipe::received, [&] { seen = true; });
        if (!QTest::qWaitFor([&] { return seen; }, kBoundMs)) return 1;
    }
    sleep(2);
    return 0;
}

TEST(SignalPipe, ASignalLeftUnreadPastTheLimitEndsTheProcess) {
    EXPECT_EXIT(std::_Exit(RaiseAndWait(true)), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::_Exit(RaiseAndWait(false)), ::testing::KilledBySignal(SIGALRM), "");
}

}  // namespace
