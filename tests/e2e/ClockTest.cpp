// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real XEmbed tray (trayer under Xvfb): its LED icons decode to the
// second zone's time, it starts hidden with a stored difference, a double-click on the
// hour icon opens the window, and a moved wall clock shows within about a second.
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/ClockIcons.h"

namespace {

using namespace std::chrono_literals;

constexpr int kDifference = -7;

class ClockE2eTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto missing = e2e::Desktop::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
        ASSERT_TRUE(desktop.Start()) << "Xvfb or the tray host did not start";
        // A stored difference and the LED shape, whose pixels are known exactly.
        e2e::StoreSettings(desktop, "Difference=" + std::to_string(kDifference) +
                                        "\nShape=1\nZoneName=Far Away\nInk=2\n");
        // Started where the shipped zone list lies, as the launcher starts it.
        std::filesystem::copy_file(VELMORA_ZONES_DAT, desktop.WorkDir() / "zones.dat");
    }

    // The program in UTC with a 12-hour locale, so it shows three icons.
    void StartClock(std::vector<std::string> env = {}) {
        env.insert(env.end(), {"TZ=UTC", "LC_ALL=en_US.UTF-8"});
        ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, env));
    }

    bool IconsShowTime(int hours, std::string& why) {
        return e2e::IconsShowTime(desktop, hours, why);
    }

    e2e::Desktop desktop;
};

TEST_F(ClockE2eTest, TheIconsShowTheSecondZonesTimeAndTheHiddenWindowOpensOnADoubleClick) {
    StartClock();
    std::string why;
    ASSERT_TRUE(desktop.WaitFor([&] { return IconsShowTime(kDifference, why); })) << why;
    // The stored difference is not 0, so the first paint hid the window.
    EXPECT_TRUE(desktop.Windows().empty());

    const e2e::Rect hours = desktop.DockedIcons().front();
    ASSERT_TRUE(desktop.DoubleClick(hours.CentreX(), hours.CentreY()));
    EXPECT_TRUE(desktop.WaitFor([&] { return desktop.Windows().size() == 1; }));
}

TEST_F(ClockE2eTest, AMovedWallClockShowsWithinASecondOfTheNotice) {
    if (!e2e::FakeWallClock::Available()) GTEST_SKIP() << "libfaketime is not installed";
    e2e::FakeWallClock wallClock(desktop.WorkDir());
    StartClock(wallClock.Env());
    std::string why;
    ASSERT_TRUE(desktop.WaitFor([&] { return IconsShowTime(kDifference, why); })) << why;

    // Far enough from a minute change that the regular tick cannot be what redraws.
    ASSERT_TRUE(desktop.WaitFor(
        [] {
            const long second = std::time(nullptr) % 60;
            return second >= 2 && second <= 50;
        },
        60s));
    wallClock.Set("+5h");
    ASSERT_EQ(kill(desktop.Program()->Pid(), SIGUSR1), 0);
    EXPECT_TRUE(desktop.WaitFor([&] { return IconsShowTime(kDifference + 5, why); }, 1500ms))
        << why;
}

TEST_F(ClockE2eTest, AStoredZoneShowsItsOwnHalfHourTime) {
    if (!e2e::FakeWallClock::Available()) GTEST_SKIP() << "libfaketime is not installed";
    // Berlin on summer time, Kolkata at UTC+5:30: 3 h 30 min apart, so both the hours and
    // the minutes differ from what any whole-hour difference could show.
    e2e::StoreSettings(desktop, "Difference=3\nShape=1\nZoneName=Pune\nZoneId=Asia/Kolkata\n");
    constexpr std::time_t kFirstOfJuly = 1782900000;  // 2026-07-01 10:00:00 UTC
    e2e::FakeWallClock wallClock(desktop.WorkDir());
    const std::time_t offset = kFirstOfJuly - std::time(nullptr);
    wallClock.Set((offset < 0 ? "" : "+") + std::to_string(offset));
    std::vector<std::string> env = wallClock.Env();
    env.insert(env.end(), {"TZ=Europe/Berlin", "LC_ALL=en_US.UTF-8"});
    ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, env));

    constexpr std::time_t kKolkata = 5 * 3600 + 30 * 60;
    std::string why;
    EXPECT_TRUE(desktop.WaitFor([&] {
        return e2e::IconsShowTime(desktop, 0, why, offset + kKolkata);
    })) << why;
}

}  // namespace
