// The real program driven as a user drives it, on trayer under Xvfb with no window
// manager: the first start's window, OK and Esc with what they save, and the About box
// open while the clock moves on to the next minute.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e/ClockIcons.h"

namespace {

using namespace std::chrono_literals;

// The settings window's template: its size and the About button's centre, in dialog units.
constexpr double kDialogWidth = 186, kDialogHeight = 95;
constexpr double kAboutX = 70 + 50 / 2.0, kAboutY = 70 + 14 / 2.0;
constexpr double kDifferenceX = 105 + 56 / 2.0, kDifferenceY = 10 + 12 / 2.0;

class ProgramE2eTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto missing = e2e::Desktop::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
        ASSERT_TRUE(desktop.Start()) << "Xvfb or the tray host did not start";
        std::filesystem::copy_file(VELMORA_ZONES_DAT, desktop.WorkDir() / "zones.dat");
    }

    // The program in UTC with a 12-hour locale, so it shows three icons.
    void StartVelmora(std::vector<std::string> env = {}) {
        env.insert(env.end(), {"TZ=UTC", "LC_ALL=en_US.UTF-8"});
        ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, env));
        ASSERT_TRUE(desktop.WaitFor([&] { return desktop.DockedIcons().size() == 3; }));
    }

    // A point of the settings window given in its template's dialog units.
    bool ClickInSettings(double x, double y) {
        const auto window = desktop.WindowTitled("Velmora");
        if (!window) return false;
        return desktop.Click(window->x + static_cast<int>(x * window->width / kDialogWidth),
                             window->y + static_cast<int>(y * window->height / kDialogHeight));
    }

    // The values of the settings file; empty while there is none.
    std::map<std::string, std::string> Stored() const {
        std::map<std::string, std::string> values;
        std::ifstream in(desktop.ConfigDir() / "Korvanel" / "velmora.conf");
        for (std::string line; std::getline(in, line);) {
            if (const auto equals = line.find('='); equals != std::string::npos) {
                values[line.substr(0, equals)] = line.substr(equals + 1);
            }
        }
        return values;
    }

    bool Shown(const std::string& title) { return desktop.WindowTitled(title).has_value(); }

    e2e::Desktop desktop;
};

TEST_F(ProgramE2eTest, OkSavesAndHidesTheFirstStartsWindowAndEscSavesAndEnds) {
    StartVelmora();
    // No settings yet: difference 0, so the window stays open next to the icons.
    ASSERT_TRUE(desktop.WaitFor([&] { return Shown("Velmora"); }));

    ASSERT_TRUE(ClickInSettings(kDifferenceX, kDifferenceY));
    ASSERT_TRUE(desktop.Key("ctrl+a"));
    ASSERT_TRUE(desktop.Type("-4"));
    ASSERT_TRUE(desktop.Key("Return"));
    EXPECT_TRUE(desktop.WaitFor([&] { return !Shown("Velmora"); })) << "OK did not hide it";
    EXPECT_TRUE(desktop.WaitFor([&] { return Stored()["Difference"] == "-4"; }))
        << desktop.ProgramOutput();
    EXPECT_TRUE(desktop.Program()->Running());

    // Hours, minutes, am/pm from left to right.
    const e2e::Rect minutes = desktop.DockedIcons().at(1);
    ASSERT_TRUE(desktop.DoubleClick(minutes.CentreX(), minutes.CentreY()));
    ASSERT_TRUE(desktop.WaitFor([&] { return Shown("Velmora"); }));
    // The difference box has the focus back, so the arrow key steps it.
    ASSERT_TRUE(desktop.Key("Up"));
    ASSERT_TRUE(desktop.Key("Escape"));
    ASSERT_TRUE(desktop.WaitFor([&] { return !desktop.Program()->Running(); }))
        << "Esc did not end the program";
    EXPECT_TRUE(WIFEXITED(desktop.Program()->Status())) << "status " << desktop.Program()->Status();
    EXPECT_EQ(Stored(), (std::map<std::string, std::string>{
                            {"Difference", "-3"}, {"Shape", "0"}, {"ZoneName", ""}}));
    EXPECT_TRUE(desktop.WaitFor([&] { return desktop.DockedIcons().empty(); }));
}

TEST_F(ProgramE2eTest, TheIconsMoveOnToTheNextMinuteWhileTheAboutBoxIsOpen) {
    if (!e2e::FakeWallClock::Available()) GTEST_SKIP() << "libfaketime is not installed";
    // Difference 0 keeps the window open; the LED shape makes the icons' pixels exact.
    e2e::StoreSettings(desktop, "Difference=0\nShape=1\nZoneName=\nInk=2\n");
    e2e::FakeWallClock wallClock(desktop.WorkDir());
    StartVelmora(wallClock.Env());
    std::string why;
    ASSERT_TRUE(desktop.WaitFor([&] { return e2e::IconsShowTime(desktop, 0, why); })) << why;

    ASSERT_TRUE(desktop.WaitFor([&] { return Shown("Velmora"); }));
    ASSERT_TRUE(ClickInSettings(kAboutX, kAboutY));
    ASSERT_TRUE(desktop.WaitFor([&] { return Shown("About Velmora"); }))
        << "the About button did not open the box";

    // An hour on, five seconds before a full minute: the notice redraws that minute, and
    // the regular tick moves the icons on to the next one, all while the box is open.
    const std::time_t now = std::time(nullptr);
    const std::time_t offset = 3600 + (55 - now % 60 + 60) % 60;
    wallClock.Set("+" + std::to_string(offset));
    const std::time_t minuteEnds = now + offset + 5;
    ASSERT_EQ(kill(desktop.Program()->Pid(), SIGUSR1), 0);
    EXPECT_TRUE(desktop.WaitFor(
        [&] { return (why = e2e::IconsDiffer(desktop, e2e::TextsAt(minuteEnds - 1, 0))).empty(); },
        4s))
        << "expected " << e2e::Joined(e2e::TextsAt(minuteEnds - 1, 0)) << ", saw\n"
        << why;
    EXPECT_TRUE(desktop.WaitFor(
        [&] { return (why = e2e::IconsDiffer(desktop, e2e::TextsAt(minuteEnds, 0))).empty(); },
        15s))
        << "expected " << e2e::Joined(e2e::TextsAt(minuteEnds, 0)) << ", saw\n"
        << why;
    EXPECT_TRUE(Shown("About Velmora"));

    ASSERT_TRUE(desktop.Key("Escape"));
    EXPECT_TRUE(desktop.WaitFor([&] { return !Shown("About Velmora"); }))
        << "Esc did not close the box";
    EXPECT_TRUE(Shown("Velmora"));
    EXPECT_TRUE(desktop.Program()->Running());
}

}  // namespace
