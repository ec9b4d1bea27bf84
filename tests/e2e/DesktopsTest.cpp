// The real program on each kind of tray a Linux desktop offers: trayer (XEmbed, light),
// the Xfce 4.18 panel (StatusNotifierItem on X11, dark) and waybar on sway (StatusNotifierItem
// on Wayland). On each: the panel's pixels read the second zone's time from left to right,
// the icons come back in order after the host restarts, activation opens the window, the
// menu's Exit saves what is in force and ends; with no tray the window stays and the icons
// come when a tray does; a second launch shows the first one's window and ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "e2e/ClockIcons.h"

namespace {

using namespace std::chrono_literals;
using e2e::TrayHost;

constexpr int kDifference = -7;

// Whether an item's pixmap is the LED picture of text drawn for its own size: every ink
// pixel in one opaque colour that no other pixel has.
bool PixmapShows(const e2e::Desktop::Pixmap& pixmap, const std::string& text) {
    const auto mask = RasterizeLed(text, {pixmap.width, pixmap.height});
    if (!mask || pixmap.argb.size() != static_cast<std::size_t>(pixmap.width) * pixmap.height) {
        return false;
    }
    std::optional<std::uint32_t> ink;
    for (int y = 0; y < pixmap.height; ++y) {
        for (int x = 0; x < pixmap.width; ++x) {
            const std::uint32_t pixel = pixmap.argb[static_cast<std::size_t>(y) * pixmap.width + x];
            if (mask->IsInk(x, y)) {
                if (!ink) ink = pixel;
                if (pixel != *ink || pixel >> 24 != 0xff) return false;
            } else if (ink && pixel == *ink) {
                return false;
            }
        }
    }
    return ink.has_value();
}

class DesktopTest : public ::testing::TestWithParam<TrayHost> {
protected:
    DesktopTest() : desktop({.host = GetParam()}) {}

    void SetUp() override {
        if (auto missing = e2e::Desktop::MissingTools(GetParam()); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        // A stored difference and the LED shape, whose pixels are known exactly.
        e2e::StoreSettings(desktop, "Difference=" + std::to_string(kDifference) +
                                        "\nShape=1\nZoneName=Far Away\n");
        std::filesystem::copy_file(VELMORA_ZONES_DAT, desktop.WorkDir() / "zones.dat");
    }

    bool OverDBus() const { return e2e::Desktop::OverDBus(GetParam()); }
    // The icon size of the StatusNotifierItem hosts: the Xfce panel's as configured,
    // waybar's default.
    int ShownSide() const { return GetParam() == TrayHost::Xfce ? 22 : 16; }

    // The program in UTC with a 12-hour locale, so it shows three icons.
    void StartClock() { ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, kEnv)); }

    // Waits until the panel reads the time in order, or says what it read.
    void ExpectTimeInOrder(std::chrono::milliseconds timeout = 15s) {
        std::string why;
        EXPECT_TRUE(desktop.WaitFor([&] { return e2e::PanelShowsTime(desktop, kDifference, why); },
                                    timeout))
            << why << "\n"
            << desktop.ProgramOutput();
    }

    bool WindowShown() { return desktop.WindowTitled("Velmora").has_value(); }

    std::map<std::string, std::string> Stored() const {
        std::map<std::string, std::string> values;
        std::ifstream in(SettingsFile());
        for (std::string line; std::getline(in, line);) {
            if (const auto equals = line.find('='); equals != std::string::npos) {
                values[line.substr(0, equals)] = line.substr(equals + 1);
            }
        }
        return values;
    }
    std::filesystem::path SettingsFile() const {
        return desktop.ConfigDir() / "Korvanel" / "velmora.conf";
    }

    // The StatusNotifierItem whose pixmaps show text.
    std::optional<std::string> ItemShowing(const std::string& text) {
        for (const auto& item : desktop.Items()) {
            const auto pixmaps = desktop.ItemPixmaps(item);
            if (!pixmaps.empty() && PixmapShows(pixmaps.front(), text)) return item;
        }
        return std::nullopt;
    }

    const std::vector<std::string> kEnv{"TZ=UTC", "LC_ALL=en_US.UTF-8"};
    e2e::Desktop desktop;
};

TEST_P(DesktopTest, ReadsInOrderAgainAfterTheHostRestartsOpensOnActivationAndExitSaves) {
    ASSERT_TRUE(desktop.Start()) << "the display or the tray host did not start";
    StartClock();
    ExpectTimeInOrder();
    // The stored difference is not 0: the window waits hidden.
    EXPECT_FALSE(WindowShown());

    if (OverDBus()) {
        // Drawn for the size the host shows, so it does not scale our pixels.
        const auto items = desktop.Items();
        ASSERT_EQ(items.size(), 3u);
        for (const auto& item : items) {
            // Any text of the time now or a moment ago, should a minute change between.
            auto texts = e2e::TextsAt(std::time(nullptr) - 2, kDifference);
            const auto now = e2e::TextsAt(std::time(nullptr), kDifference);
            texts.insert(texts.end(), now.begin(), now.end());
            std::string sides;
            int largest = 0;
            for (const auto& pixmap : desktop.ItemPixmaps(item)) {
                sides += " " + std::to_string(pixmap.width);
                largest = std::max(largest, pixmap.width);
                EXPECT_TRUE(
                    std::any_of(texts.begin(), texts.end(),
                                [&](const auto& text) { return PixmapShows(pixmap, text); }))
                    << item << " at " << pixmap.width
                    << " px is not an LED picture drawn for that size";
            }
            // Both hosts take the largest pixmap and scale it to their icon size.
            EXPECT_EQ(largest, ShownSide()) << item << " offers" << sides;
        }
    }

    desktop.StopTray();
    ASSERT_TRUE(desktop.StartTray()) << "the tray host did not start again";
    ExpectTimeInOrder();

    // A click on XEmbed, the host's Activate call on StatusNotifierItem.
    if (OverDBus()) {
        const auto hours = ItemShowing(e2e::TextsAt(std::time(nullptr), kDifference)[0]);
        ASSERT_TRUE(hours) << "no item shows the hours";
        ASSERT_TRUE(desktop.Activate(*hours));
    } else {
        const e2e::Rect hours = desktop.DockedIcons().at(0);
        ASSERT_TRUE(desktop.DoubleClick(hours.CentreX(), hours.CentreY()));
    }
    ASSERT_TRUE(desktop.WaitFor([&] { return WindowShown(); })) << "activation opened no window";

    // Exit writes the settings in force, even where the file went missing meanwhile.
    std::filesystem::remove(SettingsFile());
    if (OverDBus()) {
        const auto item = desktop.Items().at(0);
        const auto menu = desktop.ItemMenu(item);
        const auto exit = std::find_if(menu.begin(), menu.end(), [](const auto& entry) {
            return entry.second.find("Exit") != std::string::npos;
        });
        ASSERT_NE(exit, menu.end()) << item << " has no menu with an Exit entry";
        ASSERT_TRUE(desktop.ClickMenu(item, exit->first));
    } else {
        const e2e::Rect icon = desktop.DockedIcons().at(0);
        ASSERT_TRUE(desktop.Click(icon.CentreX(), icon.CentreY(), 3));
        ASSERT_TRUE(desktop.WaitFor([&] { return desktop.Windows().size() == 2; }))
            << "no context menu; " << desktop.Windows().size() << " windows";
        // Exit is the menu's last entry.
        ASSERT_TRUE(desktop.Key("Up"));
        ASSERT_TRUE(desktop.Key("Return"));
    }
    ASSERT_TRUE(desktop.WaitFor([&] { return !desktop.Program()->Running(); }))
        << "Exit did not end the program";
    EXPECT_TRUE(WIFEXITED(desktop.Program()->Status()) &&
                WEXITSTATUS(desktop.Program()->Status()) == 0)
        << "status " << desktop.Program()->Status();
    auto stored = Stored();
    EXPECT_EQ(stored["Difference"], std::to_string(kDifference));
    EXPECT_EQ(stored["Shape"], "1");
    EXPECT_EQ(stored["ZoneName"], "Far Away");
}

TEST_P(DesktopTest, WithNoTrayTheWindowStaysAndTheIconsComeWhenATrayStarts) {
    ASSERT_TRUE(desktop.StartDisplay());
    StartClock();
    // Hiding it now would leave no way back to it.
    ASSERT_TRUE(desktop.WaitFor([&] { return WindowShown(); })) << desktop.ProgramOutput();
    std::this_thread::sleep_for(5s);
    EXPECT_TRUE(WindowShown());

    ASSERT_TRUE(desktop.StartTray());
    ExpectTimeInOrder();
    // The Xfce panel also takes XEmbed icons, and claims that first; its
    // StatusNotifierItem host is the better one.
    if (OverDBus()) {
        EXPECT_EQ(desktop.Items().size(), 3u);
    }
    EXPECT_TRUE(WindowShown());
}

TEST_P(DesktopTest, ASecondLaunchShowsTheFirstOnesWindowAndEnds) {
    ASSERT_TRUE(desktop.Start()) << "the display or the tray host did not start";
    StartClock();
    ExpectTimeInOrder();
    ASSERT_FALSE(WindowShown());

    const auto status = desktop.RunProgramAgain({}, kEnv, 5s);
    ASSERT_TRUE(status) << "the second launch still runs";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_TRUE(desktop.WaitFor([&] { return WindowShown(); }))
        << "the first instance's window did not show";
    EXPECT_TRUE(desktop.Program()->Running());
    if (OverDBus()) {
        EXPECT_EQ(desktop.Items().size(), 3u);
    }
}

// What GNOME users and screen readers learn from the items: a title that says what each
// shows and sorts in reading order, the tooltip in two parts, the value as it is spoken,
// and a first, disabled line in the menu with the zone, its date and time.
TEST_P(DesktopTest, ItemsSayWhatTheyShowAndTheirMenuTellsTheZone) {
    if (!OverDBus()) GTEST_SKIP() << "XEmbed icons have no D-Bus properties";
    ASSERT_TRUE(desktop.Start()) << "the display or the tray host did not start";
    StartClock();
    ExpectTimeInOrder();
    ASSERT_EQ(desktop.Items().size(), 3u);
    const char* const kShows[] = {"hours", "minutes", "am/pm"};
    std::string tipText;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kShows[i]);
        // Should a minute change between, the texts of the new one.
        auto item = ItemShowing(e2e::TextsAt(std::time(nullptr), kDifference)[i]);
        if (!item) item = ItemShowing(e2e::TextsAt(std::time(nullptr), kDifference)[i]);
        ASSERT_TRUE(item) << "no item shows the " << kShows[i];
        EXPECT_EQ(desktop.ItemText(*item, "Title"),
                  "Velmora " + std::to_string(i + 1) + ": Far Away, " + kShows[i]);
        const auto [title, text] = desktop.ItemToolTip(*item);
        EXPECT_EQ(title, "Far Away");
        // "Tuesday, December 15, 2026 3:04 AM"
        EXPECT_NE(text.find(", 20"), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with(" AM") || text.ends_with(" PM")) << text;
        const std::string spoken = desktop.ItemText(*item, "IconAccessibleDesc");
        EXPECT_TRUE(spoken.starts_with("Far Away: ")) << spoken;
        EXPECT_NE(spoken.find("M, "), std::string::npos) << "time, then date: " << spoken;
        tipText = text;
    }

    const auto item = desktop.Items().at(0);
    const auto menu = desktop.ItemMenuEntries(item);
    ASSERT_FALSE(menu.empty());
    EXPECT_FALSE(menu[0].enabled);
    EXPECT_TRUE(menu[0].label.starts_with("Far Away - ")) << menu[0].label;
    EXPECT_NE(menu[0].label.find(tipText.substr(0, tipText.find(','))), std::string::npos)
        << menu[0].label << " lacks the day of " << tipText;
    const auto settings = std::find_if(
        menu.begin(), menu.end(), [](const auto& entry) { return entry.label == "Settings…"; });
    ASSERT_NE(settings, menu.end());
    ASSERT_TRUE(desktop.ClickMenu(item, settings->id));
    EXPECT_TRUE(desktop.WaitFor([&] { return WindowShown(); })) << "Settings… opened no window";
}

// A StatusNotifierWatcher that owns its name and never answers, beside an X tray: the
// icons dock on the X tray within seconds, and the clock answers a second launch at once
// meanwhile (its main thread waits on nobody).
TEST(HungWatcherTest, IconsDockOnTheXTrayAndASecondLaunchIsAnsweredAtOnce) {
    if (auto missing = e2e::Desktop::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
    if (!e2e::RunTool({"dbus-daemon", "--version"}, {}) ||
        !e2e::RunTool({"/usr/bin/python3", "-c", "import dbus"}, {}))
        GTEST_SKIP() << "dbus-daemon or python3-dbus is missing";
    e2e::Desktop desktop;
    e2e::StoreSettings(
        desktop, "Difference=" + std::to_string(kDifference) + "\nShape=1\nZoneName=Far Away\n");
    ASSERT_TRUE(desktop.Start()) << "the display or the tray host did not start";
    const std::string socket = (desktop.WorkDir() / "bus").string();
    const std::string address = "DBUS_SESSION_BUS_ADDRESS=unix:path=" + socket;
    const auto daemon = e2e::Process::Start(
        {.argv = {"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + socket}});
    ASSERT_TRUE(daemon);
    ASSERT_TRUE(desktop.WaitFor([&] { return std::filesystem::exists(socket); }));
    // Takes the name, then never reads its messages again.
    const auto watcher = e2e::Process::Start(
        {.argv = {"/usr/bin/python3", "-c",
                  "import dbus, time\n"
                  "dbus.SessionBus().request_name('org.kde.StatusNotifierWatcher')\n"
                  "time.sleep(3600)\n"},
         .env = {address}});
    ASSERT_TRUE(watcher);
    const std::vector<std::string> hasOwner{"dbus-send",
                                            "--bus=unix:path=" + socket,
                                            "--print-reply",
                                            "--dest=org.freedesktop.DBus",
                                            "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus.NameHasOwner",
                                            "string:org.kde.StatusNotifierWatcher"};
    ASSERT_TRUE(desktop.WaitFor([&] {
        const auto answer = e2e::ToolOutput(hasOwner, {});
        return answer && answer->find("true") != std::string::npos;
    })) << "the hung watcher did not take its name";

    const std::vector<std::string> env{"TZ=UTC", "LC_ALL=en_US.UTF-8", address};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, env));
    std::this_thread::sleep_for(1500ms);
    const auto asked = std::chrono::steady_clock::now();
    const auto status = desktop.RunProgramAgain({}, env, 10s);
    const auto answered = std::chrono::steady_clock::now() - asked;
    ASSERT_TRUE(status) << "the second launch still runs";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_LT(answered, 3s) << "the running clock answered late";
    EXPECT_TRUE(desktop.WaitFor([&] { return desktop.DockedIcons().size() == 3; }, 8s))
        << desktop.ProgramOutput();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s) << "docked too late";
    std::string why;
    EXPECT_TRUE(desktop.WaitFor([&] { return e2e::IconsShowTime(desktop, kDifference, why); }, 10s))
        << why;
}

std::string HostName(const ::testing::TestParamInfo<TrayHost>& info) {
    switch (info.param) {
        case TrayHost::Trayer:
            return "Trayer";
        case TrayHost::Tint2:
            return "Tint2";
        case TrayHost::Xfce:
            return "XfcePanel";
        case TrayHost::Waybar:
            return "WaybarOnSway";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Hosts, DesktopTest,
                         ::testing::Values(TrayHost::Trayer, TrayHost::Xfce, TrayHost::Waybar),
                         HostName);

}  // namespace
