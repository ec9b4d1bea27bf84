// SPDX-License-Identifier: GPL-3.0-or-later
// The real program driven as a user drives it, on trayer under Xvfb with no window
// manager: the first start's window, OK and Esc with what they save, and the About box
// open while the clock moves on to the next minute.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "e2e/ClockIcons.h"

namespace {

using namespace std::chrono_literals;

// The settings window's template: its size and the About button's centre, in dialog units.
constexpr double kDialogWidth = 186, kDialogHeight = 182;
constexpr double kDifferenceX = 105 + 56 / 2.0, kDifferenceY = 10 + 12 / 2.0;
constexpr double kZoneX = 65 + 105 / 2.0, kZoneY = 30 + 6;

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
    EXPECT_EQ(Stored(), (std::map<std::string, std::string>{{"Difference", "-3"},
                                                            {"Shape", "0"},
                                                            {"ZoneId", ""},
                                                            {"ZoneIdFor", ""},
                                                            {"ZoneName", ""}}));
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
    // Into the window, then its About button by its mnemonic.
    ASSERT_TRUE(ClickInSettings(kDifferenceX, kDifferenceY));
    ASSERT_TRUE(desktop.Key("alt+a"));
    ASSERT_TRUE(desktop.WaitFor([&] { return Shown("About Velmora"); }))
        << "the About button did not open the box";

    // An hour on, five seconds before a full minute: the notice redraws that minute, and
    // the regular tick moves the icons on to the next one, all while the box is open.
    const std::time_t now = std::time(nullptr);
    const std::time_t offset = 3600 + (55 - now % 60 + 60) % 60;
    // Built by appending: GCC 12 at -O3 sees a false -Wrestrict in "literal" + string.
    std::string shift = "+";
    shift += std::to_string(offset);
    wallClock.Set(shift);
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

namespace {

// Logout, kill and Ctrl-C end the clock as Exit does, without a word on the screen: the
// settings in force are saved (keys of other versions kept), the icons leave the tray and
// the status is 0, also while a message box is open.
TEST_F(ProgramE2eTest, StopSignalsEndTheClockAsExitDoes) {
    e2e::StoreSettings(desktop, "Difference=0\nShape=0\nZoneName=\nColour=green\n");
    const auto typeDifference = [&](const std::string& text) {
        ASSERT_TRUE(desktop.WaitFor([&] { return Shown("Velmora"); }));
        // The pointer may still be where the last run's click left it, and a move to where
        // it already is never completes.
        ASSERT_TRUE(desktop.MoveMouse(1, 1));
        ASSERT_TRUE(ClickInSettings(kDifferenceX, kDifferenceY));
        ASSERT_TRUE(desktop.Key("ctrl+a"));
        ASSERT_TRUE(desktop.Type(text));
    };
    const auto expectEndedBy = [&](int signo) {
        ASSERT_EQ(kill(desktop.Program()->Pid(), signo), 0);
        ASSERT_TRUE(desktop.WaitFor([&] { return !desktop.Program()->Running(); }))
            << "signal " << signo << " did not end the program";
        const int status = desktop.Program()->Status();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_TRUE(desktop.WaitFor([&] { return desktop.DockedIcons().empty(); }));
    };

    // A difference typed but not confirmed is in force at the next tick: it is saved.
    StartVelmora();
    typeDifference("5");
    expectEndedBy(SIGTERM);
    EXPECT_EQ(Stored(), (std::map<std::string, std::string>{{"Colour", "green"},
                                                            {"Difference", "5"},
                                                            {"Shape", "0"},
                                                            {"ZoneId", ""},
                                                            {"ZoneIdFor", ""},
                                                            {"ZoneName", ""}}));

    // A refused entry's message box is open: it goes, and the last accepted value stays.
    e2e::StoreSettings(desktop, "Difference=0\nShape=1\nZoneName=\n");
    StartVelmora();
    typeDifference("13");
    ASSERT_TRUE(desktop.Key("Return"));
    ASSERT_TRUE(desktop.WaitFor([&] { return desktop.Windows().size() == 2; }))
        << "no message box beside the window";
    expectEndedBy(SIGHUP);
    EXPECT_EQ(Stored()["Difference"], "0");
    EXPECT_EQ(Stored()["Shape"], "1");

    StartVelmora();
    typeDifference("-8");
    expectEndedBy(SIGINT);
    EXPECT_EQ(Stored()["Difference"], "-8");
}

// What a crash, a full disk or a hand left where the lock or the settings go never keeps
// the clock from starting, and a later launch is still handed over to it.
TEST_F(ProgramE2eTest, StartsWhateverLiesWhereTheLockOrTheSettingsGo) {
    std::string display = desktop.DisplayName();
    std::replace(display.begin(), display.end(), ':', '_');
    const auto lock = desktop.RuntimeDir() / ("velmora-" + display + ".lock");
    const auto settings = desktop.ConfigDir() / "Korvanel" / "velmora.conf";
    const struct {
        const char* name;
        std::function<void()> leave;
        bool windowHidden;  // stored settings were read, so the window waits to be asked for
    } kCases[] = {
        {"an empty lock", [&] { std::ofstream{lock}; }, true},
        {"a lock of text", [&] { std::ofstream{lock} << "hello world\n"; }, true},
        {"a folder as the lock", [&] { std::filesystem::create_directory(lock); }, true},
        {"a pipe as the settings file",
         [&] {
             std::filesystem::remove(settings);
             ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0);
         },
         false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        e2e::StoreSettings(desktop, "Difference=3\nShape=0\nZoneName=\n");
        c.leave();
        StartVelmora();
        if (c.windowHidden) {
            ASSERT_FALSE(Shown("Velmora"));
        }

        const auto status = desktop.RunProgramAgain({}, {}, 10s);
        ASSERT_TRUE(status) << "the later launch still runs";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
        EXPECT_TRUE(desktop.WaitFor([&] { return Shown("Velmora"); }))
            << "the running one's window did not show";
        EXPECT_TRUE(desktop.Program()->Running());
        desktop.StopProgram();
        std::filesystem::remove_all(lock);
        std::filesystem::remove(settings);
    }
}

// Limits too low for the clock end its start with one line and status 1, never a hang nor
// an abort; at the lowest limits it accepts, it runs, and a stop saves.
TEST_F(ProgramE2eTest, LowLimitsEndTheStartClearlyOrTheClockRunsAndSaves) {
    if (!e2e::HaveTool("prlimit")) GTEST_SKIP() << "prlimit is not installed";
    e2e::StoreSettings(desktop, "Difference=3\nShape=0\nZoneName=\nColour=green\n");
    for (const char* limit : {"--nofile=8", "--nofile=16", "--as=100000000"}) {
        SCOPED_TRACE(limit);
        const std::size_t before = desktop.ProgramOutput().size();
        ASSERT_TRUE(desktop.StartProgram("/usr/bin/prlimit", {limit, VELMORA_PATH}));
        ASSERT_TRUE(desktop.WaitFor([&] { return !desktop.Program()->Running(); }))
            << "still running: " << desktop.ProgramOutput();
        const int status = desktop.Program()->Status();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        const std::string output = desktop.ProgramOutput().substr(before);
        EXPECT_TRUE(output.starts_with("velmora: ") &&
                    output.find("(ulimit -") != std::string::npos)
            << output;
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    }

    ASSERT_TRUE(desktop.StartProgram(
        "/usr/bin/prlimit", {"--nofile=64", "--as=" + std::to_string(256 << 20), VELMORA_PATH},
        {"TZ=UTC", "LC_ALL=en_US.UTF-8"}));
    ASSERT_TRUE(desktop.WaitFor([&] { return desktop.DockedIcons().size() == 3; }))
        << desktop.ProgramOutput();
    ASSERT_EQ(kill(desktop.Program()->Pid(), SIGTERM), 0);
    ASSERT_TRUE(desktop.WaitFor([&] { return !desktop.Program()->Running(); }));
    const int status = desktop.Program()->Status();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(Stored(), (std::map<std::string, std::string>{{"Colour", "green"},
                                                            {"Difference", "3"},
                                                            {"Shape", "0"},
                                                            {"ZoneId", ""},
                                                            {"ZoneIdFor", ""},
                                                            {"ZoneName", ""}}));
}

TEST_F(ProgramE2eTest, TheSettingsInForceAreSavedWhenTheDisplayGoesFirst) {
    e2e::StoreSettings(desktop, "Difference=0\nShape=0\nZoneName=\n");
    StartVelmora();
    ASSERT_TRUE(desktop.WaitFor([&] { return Shown("Velmora"); }));
    ASSERT_TRUE(ClickInSettings(kDifferenceX, kDifferenceY));
    ASSERT_TRUE(desktop.Key("ctrl+a"));
    ASSERT_TRUE(desktop.Type("-6"));
    ASSERT_TRUE(desktop.WaitFor([&] { return Stored()["Difference"] == "0"; }));
    desktop.StopDisplay();
    ASSERT_TRUE(desktop.WaitFor([&] { return !desktop.Program()->Running(); }))
        << "the program outlived its display";
    EXPECT_EQ(Stored()["Difference"], "-6") << desktop.ProgramOutput();
}

}  // namespace

TEST_F(ProgramE2eTest, ACityTypedIntoTheZoneBoxIsFollowedAndShownAtOnce) {
    e2e::StoreSettings(desktop, "Difference=0\nShape=1\n");
    StartVelmora();
    ASSERT_TRUE(desktop.WaitFor([&] { return Shown("Velmora"); }));

    ASSERT_TRUE(ClickInSettings(kZoneX, kZoneY));
    ASSERT_TRUE(desktop.Key("ctrl+a"));
    ASSERT_TRUE(desktop.Type("tokyo"));
    // The first suggestion, then OK.
    ASSERT_TRUE(desktop.Key("Return"));
    ASSERT_TRUE(desktop.Key("Return"));
    EXPECT_TRUE(desktop.WaitFor([&] { return !Shown("Velmora"); })) << "OK did not hide it";
    EXPECT_TRUE(desktop.WaitFor([&] { return Stored()["ZoneId"] == "Asia/Tokyo"; }))
        << desktop.ProgramOutput();
    EXPECT_EQ(Stored()["ZoneName"], "Tokyo (Japan)");
    // Local time is UTC; Tokyo keeps no daylight saving. Not at the next minute: at once.
    std::string why;
    EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::IconsShowTime(desktop, 9, why); }, 3s)) << why;
}

namespace {

// --find-zone answers without a display, from the shipped list and the place data.
TEST(FindZoneWithoutDisplay, PrintsTheBestMatchesOrEndsWith1) {
    const auto root =
        std::filesystem::temp_directory_path() / ("velmora-findzone-" + std::to_string(getpid()));
    std::filesystem::create_directories(root);
    std::filesystem::copy_file(VELMORA_ZONES_DAT, root / "zones.dat",
                               std::filesystem::copy_options::overwrite_existing);
    const auto output = root / "out.txt";
    const auto run = [&](const std::string& text, std::string locale = "C.UTF-8") {
        std::filesystem::remove(output);
        auto program =
            e2e::Process::Start({.argv = {VELMORA_PATH, "--find-zone", text},
                                 .env = {"TZ=UTC", "LC_ALL=" + locale},
                                 .unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                 .workDir = root,
                                 .output = output});
        EXPECT_TRUE(program);
        EXPECT_TRUE(e2e::WaitUntil([&] { return !program->Running(); }, 20s));
        std::ifstream in(output);
        return std::pair{program->Status(), std::string(std::istreambuf_iterator<char>(in), {})};
    };

    const auto [status, text] = run("sao paulo");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // The name as the box shows it, the zone, the time there with its difference.
    EXPECT_TRUE(text.starts_with("S\u00e3o Paulo (Brazil)\tAmerica/Sao_Paulo\t")) << text;
    EXPECT_NE(text.find(" (\u22123 h)\n"), std::string::npos) << text;
    const auto lines = std::count(text.begin(), text.end(), '\n');
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, 10);

    // In the user's language, whatever language the text is in.
    const auto [germanStatus, german] = run("Москва", "de_DE.UTF-8");
    EXPECT_TRUE(german.starts_with("Moskau (Russland)\tEurope/Moscow\t")) << german;

    const auto [noneStatus, noneText] = run("qqqzzzxq");
    EXPECT_TRUE(WIFEXITED(noneStatus) && WEXITSTATUS(noneStatus) == 1) << "status " << noneStatus;
    EXPECT_EQ(noneText, "");

    // What the place data lacks is said once, and the search goes on with what there is. The
    // index is looked for beside the program: a copy of it with a damaged one beside.
    const auto copy = root / "velmora";
    std::filesystem::copy_file(VELMORA_PATH, copy,
                               std::filesystem::copy_options::overwrite_existing);
    std::string index;
    {
        std::ifstream in(VELMORA_PLACE_INDEX, std::ios::binary);
        index.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(index.size(), 4096u);
    const std::string damaged = "velmora: Place data is missing: the place index " +
                                (root / "places.idx").string() +
                                " is missing or damaged. Only the zones of the list and the time "
                                "zone names can be found.\n";
    const struct {
        std::string index;  // beside the copy
        std::vector<std::string> env;
        const char* text;
        std::string says;
        const char* finds;  // a line that starts so, or nothing
    } kMissing[] = {
        {index.substr(0, 4096), {}, "san francisco", damaged, nullptr},
        {index.substr(0, 4096), {}, "tokyo", damaged, "Tokyo (Japan)\tAsia/Tokyo\t"},
        {"not an index at all", {}, "asia/tok", damaged, "Asia/Tokyo\tAsia/Tokyo\t"},
        {index,
         {"TZDIR=/nonexistent"},
         "tokyo",
         "velmora: Place data is missing: the time zone folder /nonexistent could not be read, "
         "so no times can be shown.\n",
         "Tokyo (Japan)\tAsia/Tokyo\t\n"},
        // The countries are the index's, found all the same.
        {index,
         {"TZDIR=/nonexistent"},
         "japan",
         "velmora: Place data is missing: the time zone folder /nonexistent could not be read, "
         "so no times can be shown.\n",
         "Japan\tAsia/Tokyo\t\n"},
    };
    for (const auto& c : kMissing) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove(output);
        std::ofstream(root / "places.idx", std::ios::binary | std::ios::trunc) << c.index;
        std::vector<std::string> env{"TZ=UTC", "LC_ALL=C.UTF-8"};
        env.insert(env.end(), c.env.begin(), c.env.end());
        auto program =
            e2e::Process::Start({.argv = {copy.string(), "--find-zone", c.text},
                                 .env = env,
                                 .unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                 .workDir = root,
                                 .output = output});
        ASSERT_TRUE(program);
        EXPECT_TRUE(e2e::WaitUntil([&] { return !program->Running(); }, 20s));
        std::ifstream in(output);
        const std::string said(std::istreambuf_iterator<char>(in), {});
        EXPECT_TRUE(said.starts_with(c.says)) << said;
        EXPECT_EQ(said.find(c.says, 1), std::string::npos) << "said once: " << said;
        if (c.finds != nullptr) {
            EXPECT_NE(said.find(c.finds), std::string::npos) << said;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

}  // namespace

namespace {

// Without a display the clock says so in one line and ends with 1; a platform asked for
// by name (the tests' offscreen one) still runs.
TEST(ProgramWithoutDisplay, SaysSoInOneLineAndEndsWith1) {
    const auto root =
        std::filesystem::temp_directory_path() / ("velmora-nodisplay-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "config");
    const auto output = root / "out.txt";
    const auto run = [&](std::vector<std::string> env) {
        std::filesystem::remove(output);
        env.push_back("XDG_CONFIG_HOME=" + (root / "config").string());
        return e2e::Process::Start({.argv = {VELMORA_PATH},
                                    .env = env,
                                    .unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                    .workDir = root,
                                    .output = output});
    };
    const auto outputText = [&] {
        std::ifstream in(output);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const struct {
        const char* name;
        std::vector<std::string> env;
        const char* says;
    } kCases[] = {
        {"none set", {}, "(DISPLAY is not set, WAYLAND_DISPLAY is not set)"},
        {"one that does not answer", {"DISPLAY=:64999"}, "(DISPLAY=\":64999\","},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto program = run(c.env);
        ASSERT_TRUE(program);
        ASSERT_TRUE(e2e::WaitUntil([&] { return !program->Running(); }, 10s));
        EXPECT_TRUE(WIFEXITED(program->Status()) && WEXITSTATUS(program->Status()) == 1)
            << "status " << program->Status();
        const std::string text = outputText();
        EXPECT_TRUE(text.starts_with("velmora: no display could be opened ")) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }

    // Without zones.dat: the stop comes while the start-up's message box is open.
    const auto offscreen = run({"QT_QPA_PLATFORM=offscreen"});
    ASSERT_TRUE(offscreen);
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(offscreen->Running()) << outputText();
    ASSERT_EQ(kill(offscreen->Pid(), SIGTERM), 0);
    ASSERT_TRUE(e2e::WaitUntil([&] { return !offscreen->Running(); }, 10s));
    EXPECT_TRUE(WIFEXITED(offscreen->Status()) && WEXITSTATUS(offscreen->Status()) == 0);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

}  // namespace
