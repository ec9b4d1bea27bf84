// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on each kind of tray a Linux desktop offers: trayer (XEmbed, light),
// the Xfce 4.18 panel (StatusNotifierItem on X11, dark), Plasma 5.27 and MATE 1.27
// (StatusNotifierItem on X11, light), GNOME Shell 43 with the AppIndicator extension (X11,
// dark) and waybar on sway (StatusNotifierItem on Wayland). On each: the panel's pixels read
// the second zone's time from left to right, in ink that stands out from what surrounds it,
// the icons come back in order after the host restarts, activation opens the window, the
// menu's Exit saves what is in force and ends; with no tray the window waits, and goes when a
// tray comes with the icons; a second launch shows the first one's window and ends; the day
// icon reads last, on from the start or switched on later.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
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
    // How long the panel may take to show a change: GNOME Shell draws with the CPU, and on
    // a loaded machine its top bar takes its time.
    std::chrono::milliseconds Patience() const { return GetParam() == TrayHost::Gnome ? 45s : 15s; }
    // The icon size of the StatusNotifierItem hosts: waybar's default, 22 for the others.
    int ShownSide() const { return GetParam() == TrayHost::Waybar ? 16 : 22; }

    // The program in UTC with a 12-hour locale, so it shows three icons.
    void StartClock() { ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, kEnv)); }

    // Waits until the panel reads the time in order, or says what it read.
    void ExpectTimeInOrder(std::chrono::milliseconds timeout = 15s) {
        timeout = std::max(timeout, Patience());
        std::string why;
        EXPECT_TRUE(desktop.WaitFor([&] { return e2e::PanelShowsTime(desktop, kDifference, why); },
                                    timeout))
            << why << "\n"
            << desktop.ProgramOutput();
    }

    // The digits on the panel against the pixels around them: readable ink (4.5:1), and
    // where the desktop tells its panel's look, no halo: dark on Plasma's light panel, light
    // on the Xfce panel in dark mode (with no settings daemon, its theme is Adwaita's).
    void ExpectReadableInk() {
        const auto minutes = e2e::TextsAt(std::time(nullptr), kDifference)[1];
        const e2e::InkReading ink = e2e::ReadInk(desktop.Grab(desktop.Panel()), minutes);
        EXPECT_GE(ink.contrast, 4.5) << ink.Describe();
        if (GetParam() == TrayHost::Plasma) {
            EXPECT_TRUE(ink.darkOnLight && !ink.halo) << ink.Describe();
        }
        if (GetParam() == TrayHost::Xfce) {
            EXPECT_TRUE(!ink.darkOnLight && !ink.halo) << ink.Describe();
        }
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
    ExpectReadableInk();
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
            // Each host's own size is there, so it need not scale our pixels.
            EXPECT_EQ(largest, ShownSide()) << item << " offers" << sides;
        }
    }

    // GNOME's extension finds items on the bus by itself as it comes back, in no order:
    // twice, so a second restart does not start from a lucky first.
    for (int restart = 0; restart < (GetParam() == TrayHost::Gnome ? 2 : 1); ++restart) {
        ASSERT_TRUE(desktop.RestartTray()) << "the tray host did not start again";
        // Plasma's shell takes its time to lay out its panel again on a loaded machine.
        ExpectTimeInOrder(30s);
        if (OverDBus()) {
            EXPECT_TRUE(desktop.WaitFor([&] { return desktop.Items().size() == 3; }));
        }
    }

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

TEST_P(DesktopTest, WithNoTrayTheWindowWaitsThenGoesWhenATrayStartsAndShowsTheIcons) {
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
    // The first login's window came only for want of a tray: it goes by itself.
    EXPECT_TRUE(desktop.WaitFor([&] { return !WindowShown(); }))
        << "the window shown for want of a tray stays";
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

// Whether every pixmap of every item holds ink of this one colour and nothing else: no halo.
bool ItemsInkedIn(e2e::Desktop& desktop, std::uint32_t argb) {
    const auto items = desktop.Items();
    if (items.size() != 3) return false;
    for (const auto& item : items) {
        const auto pixmaps = desktop.ItemPixmaps(item);
        if (pixmaps.empty()) return false;
        for (const auto& pixmap : pixmaps) {
            bool inked = false;
            for (std::uint32_t pixel : pixmap.argb) {
                if (pixel >> 24 == 0) continue;
                if (pixel != argb) return false;
                inked = true;
            }
            if (!inked) return false;
        }
    }
    return true;
}

// Plasma tells its colour scheme in kdeglobals (Breeze, light, when the file names none):
// the digits are dark on its light panel, with no halo, and turn light when the scheme
// turns dark.
TEST(PlasmaColours, DarkDigitsOnTheLightPanelLightOnesWhenTheSchemeTurnsDark) {
    if (auto missing = e2e::Desktop::MissingTools(TrayHost::Plasma); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    e2e::Desktop desktop({.host = TrayHost::Plasma});
    e2e::StoreSettings(desktop, "Difference=" + std::to_string(kDifference) + "\nShape=1\n");
    ASSERT_TRUE(desktop.Start()) << "the display or Plasma's shell did not start";
    ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, {"TZ=UTC", "LC_ALL=en_US.UTF-8"}));

    EXPECT_TRUE(desktop.WaitFor([&] { return ItemsInkedIn(desktop, 0xff000000); }))
        << desktop.ProgramOutput();
    e2e::InkReading ink;
    EXPECT_TRUE(desktop.WaitFor(
        [&] {
            const auto minutes = e2e::TextsAt(std::time(nullptr), kDifference)[1];
            ink = e2e::ReadInk(desktop.Grab(desktop.Panel()), minutes);
            return ink.contrast >= 4.5 && ink.darkOnLight && !ink.halo;
        },
        20s))
        << ink.Describe();

    // KConfig replaces the file as a whole.
    const auto file = desktop.ConfigDir() / "kdeglobals";
    std::ofstream(desktop.ConfigDir() / "kdeglobals.new")
        << "[Colors:Window]\nBackgroundNormal=49,54,59\n";
    std::filesystem::rename(desktop.ConfigDir() / "kdeglobals.new", file);
    EXPECT_TRUE(desktop.WaitFor([&] { return ItemsInkedIn(desktop, 0xffffffff); }, 5s));
}

// Xfce (the panel's dark mode, the XSETTINGS theme from xfsettingsd) and MATE (the theme
// mate-settings-daemon publishes) tell their panels' look: the digits themselves stand out
// from the panel, with no halo, in each desktop's default look and the other one, and
// follow a change while they run.
struct PanelLook {
    const char* what;
    std::vector<std::string> change;  // run in the session; empty for the look at the start
    bool darkPanel;
};

class PanelInkTest : public ::testing::TestWithParam<TrayHost> {
protected:
    PanelInkTest() : desktop({.host = GetParam()}) {}

    void SetUp() override {
        if (auto missing = e2e::Desktop::MissingTools(GetParam()); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        e2e::StoreSettings(desktop, "Difference=" + std::to_string(kDifference) + "\nShape=1\n");
    }

    // Waits until the items' pictures are in one ink with no halo, and the digits on the
    // panel stand out from the panel by their own colour; says how they read. The pixels
    // right around them are not asked: MATE's notification area without a compositor paints
    // a new picture over the old one, so the old halo may linger there until it repaints.
    void ExpectInkFor(const PanelLook& look) {
        e2e::InkReading ink;
        double contrast = 0;
        EXPECT_TRUE(desktop.WaitFor(
            [&] {
                if (!ItemsInkedIn(desktop, look.darkPanel ? 0xffffffff : 0xff000000)) return false;
                const auto minutes = e2e::TextsAt(std::time(nullptr), kDifference)[1];
                ink = e2e::ReadInk(desktop.Grab(desktop.Panel()), minutes);
                const double li = e2e::Luminance(ink.ink), lp = e2e::Luminance(ink.panel);
                contrast = (std::max(li, lp) + 0.05) / (std::min(li, lp) + 0.05);
                return contrast >= 4.5 && (li < lp) != look.darkPanel &&
                       (lp < 0.18) == look.darkPanel;
            },
            20s))
            << look.what << ": " << ink.Describe() << "\n"
            << desktop.ProgramOutput();
        std::cout << "[ ink ] " << look.what << ": digits " << contrast << ":1 on the panel; "
                  << ink.Describe() << "\n";
    }

    e2e::Desktop desktop;
};

TEST_P(PanelInkTest, DigitsStandOutByThemselvesInTheDesktopsLightAndDarkLooks) {
    std::vector<PanelLook> looks;
    std::vector<std::string> daemon;
    if (GetParam() == TrayHost::Xfce) {
        daemon = {"xfsettingsd", "-D"};
        auto theme = [](const char* name) -> std::vector<std::string> {
            return {"xfconf-query", "-c", "xsettings", "-p", "/Net/ThemeName", "-s", name};
        };
        looks = {
            // Debian's default: dark mode, the theme "Xfce", which GTK 3 does not have; it
            // draws Adwaita without a variant.
            {"Xfce, Debian's default", {}, false},
            {"Xfce, Adwaita in dark mode", theme("Adwaita"), true},
            {"Xfce, Adwaita",
             {"xfconf-query", "-c", "xfce4-panel", "-p", "/panels/dark-mode", "-s", "false"},
             false},
            {"Xfce, HighContrastInverse", theme("HighContrastInverse"), true},
        };
    } else if (GetParam() == TrayHost::Lxqt) {
        // As lxqt-config-appearance saves: a new file put in place of the old.
        auto theme = [](const std::string& name) -> std::vector<std::string> {
            return {"sh", "-c",
                    "mkdir -p \"$XDG_CONFIG_HOME/lxqt\" && cd \"$XDG_CONFIG_HOME/lxqt\" && "
                    "printf '[General]\\ntheme=" +
                        name + "\\n' > lxqt.conf.new && mv lxqt.conf.new lxqt.conf"};
        };
        looks = {
            {"LXQt, Clearlooks (its default)", {}, false},
            {"LXQt, dark", theme("dark"), true},
            {"LXQt, light", theme("light"), false},
        };
    } else {
        daemon = {"mate-settings-daemon"};
        auto theme = [](const char* name) -> std::vector<std::string> {
            return {"gsettings", "set", "org.mate.interface", "gtk-theme", name};
        };
        looks = {
            {"MATE, Menta (its default)", {}, false},
            {"MATE, BlackMATE", theme("BlackMATE"), true},
            {"MATE, Menta again", theme("Menta"), false},
        };
    }
    if (!daemon.empty() && !e2e::HaveTool(daemon.front())) {
        GTEST_SKIP() << daemon.front() << " is missing";
    }
    ASSERT_TRUE(desktop.StartDisplay());
    // The settings daemon first, its settings published, as a session starts it: a panel
    // that sees them come later reloads its theme and loses its dark mode, and MATE's
    // notification area keeps the pixels of a picture drawn before them under the next.
    if (!daemon.empty()) {
        ASSERT_TRUE(desktop.StartInSession(daemon));
        ASSERT_TRUE(desktop.WaitFor(
            [&] { return desktop.SelectionOwned("_XSETTINGS_S0", "_XSETTINGS_SETTINGS"); }));
    }
    ASSERT_TRUE(desktop.StartTray());
    ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, {"TZ=UTC", "LC_ALL=en_US.UTF-8"}));
    for (const PanelLook& look : looks) {
        if (!look.change.empty()) {
            ASSERT_TRUE(desktop.RunInSession(look.change)) << look.what;
        }
        ExpectInkFor(look);
    }
}

// The tooltip, read where a host reads it, lists each further zone with its time there by its
// own rules (London on summer time, Kolkata half an hour off), and its day when that is not
// the local one; a moved wall clock shows in them at once, as in the icons.
TEST_P(DesktopTest, TheToolTipListsTheFurtherZonesWithTheirTimes) {
    if (GetParam() != TrayHost::Xfce) GTEST_SKIP() << "read over D-Bus on the Xfce panel";
    if (!e2e::FakeWallClock::Available()) GTEST_SKIP() << "libfaketime is not installed";
    e2e::StoreSettings(desktop,
                       "Difference=-7\nShape=1\nZoneName=Far Away\nMoreZones=\""
                       "London (United Kingdom);Europe/London|Kolkata (India);"
                       "Asia/Kolkata|Kiritimati;Pacific/Kiritimati\"\n");
    constexpr std::time_t kFirstOfJuly = 1782900000;  // 2026-07-01 10:00:00 UTC
    e2e::FakeWallClock wallClock(desktop.WorkDir());
    std::time_t offset = kFirstOfJuly - std::time(nullptr);
    wallClock.Set((offset < 0 ? "" : "+") + std::to_string(offset));
    std::vector<std::string> env = wallClock.Env();
    env.insert(env.end(), kEnv.begin(), kEnv.end());
    ASSERT_TRUE(desktop.Start()) << "the display or the tray host did not start";
    ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, env));
    ASSERT_TRUE(desktop.WaitFor([&] { return desktop.Items().size() == 3; }));

    // The lines as they must read now (the program's clock), in en_US's short time format.
    const auto expected = [&] {
        const std::time_t now = std::time(nullptr) + offset;
        std::tm local{};
        gmtime_r(&now, &local);
        std::string lines;
        for (const auto& [name, seconds] :
             std::vector<std::pair<std::string, std::time_t>>{{"London (United Kingdom)", 3600},
                                                              {"Kolkata (India)", 5 * 3600 + 1800},
                                                              {"Kiritimati", 14 * 3600}}) {
            const std::time_t there = now + seconds;
            std::tm zone{};
            gmtime_r(&there, &zone);
            char time[32];
            std::strftime(time, sizeof time, "%l:%M %p", &zone);
            lines += "\n" + name + " " + std::string(time + (time[0] == ' ' ? 1 : 0));
            if (zone.tm_yday != local.tm_yday) lines += ", tomorrow";
        }
        return lines;
    };
    // The minutes' icon carries the time and the further zones; the others only the date.
    std::string tip;
    const auto shows = [&] {
        for (const auto& item : desktop.Items()) {
            if (!desktop.ItemText(item, "Title").ends_with(", minutes")) continue;
            const auto [title, text] = desktop.ItemToolTip(item);
            tip = title + '\n' + text;
            return tip.ends_with(expected());
        }
        tip = "no item shows the minutes";
        return false;
    };
    EXPECT_TRUE(desktop.WaitFor(shows)) << tip << "\nexpected the end:" << expected();

    // Fourteen hours on: July 2nd in UTC, Kiritimati's date too.
    ASSERT_TRUE(desktop.WaitFor(
        [] {
            const long second = std::time(nullptr) % 60;
            return second >= 2 && second <= 50;
        },
        60s));
    offset += 14 * 3600;
    wallClock.Set((offset < 0 ? "" : "+") + std::to_string(offset));
    ASSERT_EQ(kill(desktop.Program()->Pid(), SIGUSR1), 0);
    EXPECT_TRUE(desktop.WaitFor(shows, 1500ms)) << tip << "\nexpected the end:" << expected();
}

// The zone's icons with its day as they must read: Etc/GMT-14 is 26 h ahead of Etc/GMT+12, so
// its date is always one or two days on, "+1" or "+2", whatever the hour of the test.
std::vector<std::string> LineIslandsTexts(std::time_t now) {
    auto texts = e2e::TextsAt(now, 14);
    constexpr std::time_t kDay = 24 * 3600;
    texts.push_back("+" + std::to_string((now + 14 * 3600) / kDay - (now - 12 * 3600) / kDay));
    return texts;
}

// With ShowDay a fourth icon marks the zone's other date, and reads last on every host:
// when it is on from the start and when it is switched on while the clock runs (it comes
// after the others are on the panel, and newest-first hosts would put it first).
TEST_P(DesktopTest, TheDayIconReadsLastOnFromTheStartOrSwitchedOnLater) {
    e2e::StoreSettings(desktop,
                       "Difference=12\nShape=1\nZoneName=Line Islands\nZoneId=Etc/GMT-14\n"
                       "ShowDay=" +
                           std::string(OverDBus() ? "0" : "1") + "\n");
    ASSERT_TRUE(desktop.Start()) << "the display or the tray host did not start";
    const std::vector<std::string> env{"TZ=Etc/GMT+12", "LC_ALL=en_US.UTF-8"};
    ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, env));
    std::string why;
    const auto reads = [&](bool withDay) {
        return [&, withDay] {
            const e2e::Image panel = desktop.Grab(desktop.Panel());
            for (const std::time_t now : {std::time(nullptr) - 2, std::time(nullptr)}) {
                auto texts = LineIslandsTexts(now);
                if (!withDay) texts.pop_back();
                why = e2e::Joined(texts) + ": " + e2e::PanelDiffers(panel, texts);
                if (e2e::PanelDiffers(panel, texts).empty()) return true;
            }
            return false;
        };
    };
    if (OverDBus()) {
        ASSERT_TRUE(desktop.WaitFor(reads(false), Patience())) << why << "\n"
                                                               << desktop.ProgramOutput();
        ASSERT_TRUE(desktop.WaitFor([&] { return desktop.Items().size() == 3; }));
        const auto item = desktop.Items().front();
        const auto menu = desktop.ItemMenu(item);
        const auto showDay = std::find_if(menu.begin(), menu.end(), [](const auto& entry) {
            return entry.second.find("day when it differs") != std::string::npos;
        });
        ASSERT_NE(showDay, menu.end()) << "no entry switches the day icon on";
        ASSERT_TRUE(desktop.ClickMenu(item, showDay->first));
        EXPECT_TRUE(desktop.WaitFor(reads(true), Patience())) << "switched on: " << why;
        EXPECT_TRUE(desktop.WaitFor([&] { return desktop.Items().size() == 4; }))
            << desktop.Items().size() << " items";
        // The choice was stored: the next start has the day icon from the beginning.
        desktop.StopProgram();
        ASSERT_TRUE(desktop.WaitFor([&] { return desktop.Items().empty(); }));
        ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, env));
    }
    EXPECT_TRUE(desktop.WaitFor(reads(true), Patience())) << "on from the start: " << why << "\n"
                                                          << desktop.ProgramOutput();
    if (OverDBus()) {
        EXPECT_TRUE(desktop.WaitFor([&] { return desktop.Items().size() == 4; }))
            << desktop.Items().size() << " items";
    }
}

// What GNOME users and screen readers learn from the items: a title that says what each
// shows and sorts in reading order, the tooltip in two parts (the time only in the minutes'
// one, which changes every minute anyway; the others' tell the zone's date), what each shows
// as it is spoken, and a first, disabled line in the menu with the zone, its date and time.
TEST_P(DesktopTest, ItemsSayWhatTheyShowAndTheirMenuTellsTheZone) {
    if (!OverDBus()) GTEST_SKIP() << "XEmbed icons have no D-Bus properties";
    ASSERT_TRUE(desktop.Start()) << "the display or the tray host did not start";
    StartClock();
    ExpectTimeInOrder();
    ASSERT_EQ(desktop.Items().size(), 3u);
    const char* const kShows[] = {"hours", "minutes", "am/pm"};
    std::string tipText;
    std::vector<std::string> dates;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kShows[i]);
        // Should a minute change between, the texts of the new one.
        std::string shown = e2e::TextsAt(std::time(nullptr), kDifference)[i];
        auto item = ItemShowing(shown);
        if (!item) item = ItemShowing(shown = e2e::TextsAt(std::time(nullptr), kDifference)[i]);
        ASSERT_TRUE(item) << "no item shows the " << kShows[i];
        EXPECT_EQ(desktop.ItemText(*item, "Title"),
                  "Velmora " + std::to_string(i + 1) + ": Far Away, " + kShows[i]);
        const auto [title, text] = desktop.ItemToolTip(*item);
        EXPECT_EQ(title, "Far Away");
        // "Tuesday, December 15, 2026 3:04 AM"; "Tuesday, December 15, 2026"
        EXPECT_NE(text.find(", 20"), std::string::npos) << text;
        const bool hasTime = text.ends_with(" AM") || text.ends_with(" PM");
        EXPECT_EQ(hasTime, i == 1) << text;
        if (i == 1) {
            tipText = text;
        } else {
            dates.push_back(text);
        }
        // What this icon shows, as it is said: "Far Away, hours: 08", "… am/pm: PM".
        std::string value = shown;
        if (value.ends_with(':')) value.pop_back();
        if (value == "am" || value == "pm") value = value == "am" ? "AM" : "PM";
        EXPECT_EQ(desktop.ItemText(*item, "IconAccessibleDesc"),
                  "Far Away, " + std::string(kShows[i]) + ": " + value);
    }
    for (const auto& date : dates) EXPECT_TRUE(tipText.starts_with(date + ' ')) << date;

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

// A StatusNotifierWatcher that owns its name and never answers, beside an X tray, on a
// session bus of its own; the clock in UTC with a 12-hour locale, three icons.
class HungWatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto missing = e2e::Desktop::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
        if (!e2e::RunTool({"dbus-daemon", "--version"}, {}) ||
            !e2e::RunTool({"/usr/bin/python3", "-c", "import dbus"}, {}))
            GTEST_SKIP() << "dbus-daemon or python3-dbus is missing";
        e2e::StoreSettings(desktop, "Difference=" + std::to_string(kDifference) +
                                        "\nShape=1\nZoneName=Far Away\n");
        std::filesystem::copy_file(VELMORA_ZONES_DAT, desktop.WorkDir() / "zones.dat");
        ASSERT_TRUE(desktop.Start()) << "the display or the tray host did not start";
        const std::string socket = (desktop.WorkDir() / "bus").string();
        env = {"TZ=UTC", "LC_ALL=en_US.UTF-8", "DBUS_SESSION_BUS_ADDRESS=unix:path=" + socket};
        daemon = e2e::Process::Start(
            {.argv = {"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + socket}});
        ASSERT_TRUE(daemon);
        ASSERT_TRUE(desktop.WaitFor([&] { return std::filesystem::exists(socket); }));
        // Takes the name, then never reads its messages again.
        watcher = e2e::Process::Start(
            {.argv = {"/usr/bin/python3", "-c",
                      "import dbus, time\n"
                      "dbus.SessionBus().request_name('org.kde.StatusNotifierWatcher')\n"
                      "time.sleep(3600)\n"},
             .env = {env.back()}});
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
    }

    e2e::Desktop desktop;
    std::vector<std::string> env;
    std::unique_ptr<e2e::Process> daemon;
    std::unique_ptr<e2e::Process> watcher;
};

// The icons dock on the X tray within seconds, and the clock answers a second launch at
// once meanwhile (its main thread waits on nobody).
TEST_F(HungWatcherTest, IconsDockOnTheXTrayAndASecondLaunchIsAnsweredAtOnce) {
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

// A second launch while the clock still starts, before the tray is chosen: the window it
// asked for stays once the icons dock after the watcher's silence, and each docked icon's
// window is named for what it shows, in reading order, for screen readers and the tray;
// again in the windows Qt makes anew when the tray restarts.
TEST_F(HungWatcherTest, AnEarlySecondLaunchKeepsItsWindowAndEveryDockedIconIsNamed) {
    ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, env));
    // The clock listens for later launches before it reads its settings.
    ASSERT_TRUE(desktop.WaitFor([&] {
        for (const auto& file : std::filesystem::directory_iterator(desktop.RuntimeDir())) {
            if (file.path().extension() == ".socket") return true;
        }
        return false;
    }));
    const auto status = desktop.RunProgramAgain({}, env, 10s);
    ASSERT_TRUE(status) << "the second launch still runs";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_TRUE(desktop.WaitFor([&] { return desktop.WindowTitled("Velmora").has_value(); }))
        << "the second launch showed no window";

    const std::vector<std::string> kNames{
        "Velmora 1: Far Away, hours", "Velmora 2: Far Away, minutes", "Velmora 3: Far Away, am/pm"};
    const auto expectNamed = [&](const char* when) {
        std::vector<std::string> names;
        EXPECT_TRUE(desktop.WaitFor(
            [&] {
                names = desktop.DockedIconNames();
                return names == kNames;
            },
            15s))
            << when << ", the docked icons are named: " << ::testing::PrintToString(names) << "\n"
            << desktop.ProgramOutput();
    };
    expectNamed("after the watcher's silence");
    // Named after they docked: a hide for want of a tray would have come before.
    EXPECT_TRUE(desktop.WindowTitled("Velmora").has_value())
        << "the window the second launch asked for went when the icons docked";

    ASSERT_TRUE(desktop.RestartTray());
    expectNamed("after the tray restarted");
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
        case TrayHost::Plasma:
            return "Plasma";
        case TrayHost::Mate:
            return "MatePanel";
        case TrayHost::Gnome:
            return "GnomeShell";
        case TrayHost::Lxqt:
            return "LxqtPanel";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Hosts, DesktopTest,
                         ::testing::Values(TrayHost::Trayer, TrayHost::Xfce, TrayHost::Waybar,
                                           TrayHost::Plasma, TrayHost::Mate, TrayHost::Gnome),
                         HostName);

INSTANTIATE_TEST_SUITE_P(Hosts, PanelInkTest,
                         ::testing::Values(TrayHost::Xfce, TrayHost::Mate, TrayHost::Lxqt),
                         HostName);

}  // namespace
