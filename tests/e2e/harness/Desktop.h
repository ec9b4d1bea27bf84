// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/harness/Process.h"

namespace e2e {

using namespace std::chrono_literals;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int CentreX() const { return x + width / 2; }
    int CentreY() const { return y + height / 2; }
};

// trayer runs without a window manager; tint2 needs one and gets openbox. Those two are
// XEmbed trays. The Xfce panel (4.18), Plasma's shell (5.27) and the MATE panel (1.27), on
// Xvfb without a window manager, host StatusNotifierItems (so does LXQt's panel, 1.2), and
// so does GNOME Shell (43, its own window manager on Xvfb) with the AppIndicator extension,
// and waybar on sway (headless, Wayland); each of those gets a D-Bus session of its own.
enum class TrayHost { Trayer, Tint2, Xfce, Waybar, Plasma, Mate, Gnome, Lxqt };

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // rows top first
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A private desktop for one test: Xvfb on a free display (or headless sway), a tray host,
// and the program under test with its own working directory and XDG_CONFIG_HOME below a
// fresh temporary folder. Everything it started is stopped, by pid, when it goes away,
// also when the test failed; the children also die with the test program. On the XEmbed
// hosts the program has no D-Bus session bus, so Qt docks through XEmbed; on the others it
// shares the host's session bus, the one D-Bus tools reach through Busctl. sway will not
// run as root, so when the tests do, the whole sway session (bus, sway, waybar, the program
// and the tools) runs as nobody, on files it owns.
//
//   e2e::Desktop desktop;  // or Desktop({.host = e2e::TrayHost::Tint2, .tint2IconSize = 20})
//   if (auto missing = e2e::Desktop::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
//   ASSERT_TRUE(desktop.Start());  // Xvfb and the tray host
//   ASSERT_TRUE(desktop.StartProgram(path, {"--arg"}, {"LC_ALL=en_US.UTF-8"}));
//   ASSERT_TRUE(desktop.WaitFor([&] { return desktop.DockedIcons().size() == 3; }));
//   const e2e::Rect icon = desktop.DockedIcons()[0];
//   const e2e::Image shot = desktop.Grab(icon);  // shot.At(x, y) == e2e::Rgb{0, 0, 0}
//   desktop.DoubleClick(icon.CentreX(), icon.CentreY());
//   desktop.Key("Escape");
//   EXPECT_TRUE(desktop.WaitForOutput("..."));  // or read desktop.ConfigDir() files
//
//   e2e::Desktop xfce({.host = e2e::TrayHost::Xfce});  // or TrayHost::Waybar
//   ASSERT_TRUE(xfce.Start());  // returns once the StatusNotifierItem host is registered
//   ASSERT_TRUE(xfce.StartProgram(path));
//   const auto items = xfce.Items();  // then ItemPixmaps, Activate, ItemMenu, ClickMenu
//   const e2e::Image panel = xfce.Grab(xfce.Panel());
class Desktop {
public:
    struct Options {
        int screenWidth = 640;
        int screenHeight = 480;
        TrayHost host = TrayHost::Trayer;
        // trayer's panel height; its slots are 22 wide and height - 2 high.
        int trayHeight = 18;
        // tint2's systray_icon_size; it sorts icons left to right in the order added.
        int tint2IconSize = 20;
    };

    // Empty when the machine has what the harness runs; otherwise why a test must skip.
    static std::string MissingTools(TrayHost host = TrayHost::Trayer);
    // Whether the host shows StatusNotifierItems over D-Bus rather than XEmbed windows.
    static bool OverDBus(TrayHost host) {
        return host != TrayHost::Trayer && host != TrayHost::Tint2;
    }

    Desktop();
    explicit Desktop(Options options);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Starts the display and the tray host and waits until the host is ready: it owns the
    // tray selection, or it registered as the StatusNotifierItem host.
    bool Start();
    // The two halves of Start, for a tray host that comes after the program. StartDisplay
    // also starts the session bus (Xfce, waybar) and sway.
    bool StartDisplay();
    bool StartTray();
    // Stops the tray host (SIGTERM) and waits until it is gone.
    void StopTray();
    // Restarts the tray host as a user would: Plasma's shell alone (its watcher in kded5
    // stays), the MATE panel by a new one that replaces it, GNOME's AppIndicator extension
    // switched off and on, the others stopped and started.
    bool RestartTray();
    // Ends the X server under everything, as a logout or a crash of the display does; the
    // program is left running to notice it.
    void StopDisplay();
    bool TrayReady();
    TrayHost Host() const { return options_.host; }
    // The panel height the next StartTray uses.
    void SetTrayHeight(int height) { options_.trayHeight = height; }

    // Starts the program with DISPLAY (or WAYLAND_DISPLAY) set, the host's session bus or
    // none, XDG_CONFIG_HOME = ConfigDir(), a private XDG_RUNTIME_DIR and WorkDir() as
    // working directory.
    bool StartProgram(const std::filesystem::path& program, std::vector<std::string> args = {},
                      std::vector<std::string> env = {});
    // Runs the program once more, as StartProgram would, and returns its wait status once
    // it ended, or nullopt when it still runs after timeout (it is stopped then).
    std::optional<int> RunProgramAgain(std::vector<std::string> args = {},
                                       std::vector<std::string> env = {},
                                       std::chrono::milliseconds timeout = 10s);
    Process* Program() { return program_.get(); }
    void StopProgram();
    // What the program wrote to stdout and stderr so far.
    std::string ProgramOutput() const;
    bool WaitForOutput(const std::string& text, std::chrono::milliseconds timeout = 10s) const;

    const std::string& DisplayName() const { return display_; }
    const std::filesystem::path& WorkDir() const { return workDir_; }
    const std::filesystem::path& ConfigDir() const { return configDir_; }
    // The program's XDG_RUNTIME_DIR on the XEmbed hosts, where its lock and socket go.
    const std::filesystem::path& RuntimeDir() const { return runtimeDir_; }

    // The icon windows docked in the tray (viewable, reparented away from the root, owned
    // by the program when one runs), in screen coordinates, left to right.
    std::vector<Rect> DockedIcons();
    // Their windows' names (_NET_WM_NAME), left to right.
    std::vector<std::string> DockedIconNames();
    // The strip of the screen the tray host's panel takes.
    Rect Panel() const;
    // The program's StatusNotifierItems as the watcher lists them ("service/path").
    std::vector<std::string> Items();
    struct Pixmap {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> argb;  // rows top first
    };
    // An item's IconPixmap, every size it offers.
    std::vector<Pixmap> ItemPixmaps(const std::string& item);
    // Calls the item's Activate, as a host does on a click.
    bool Activate(const std::string& item);
    // The labels of the item's menu (its dbusmenu's top level) by id.
    std::vector<std::pair<int, std::string>> ItemMenu(const std::string& item);
    struct MenuEntry {
        int id = 0;
        std::string label;
        bool enabled = true;
    };
    std::vector<MenuEntry> ItemMenuEntries(const std::string& item);
    // A string property of the item (Title, IconAccessibleDesc...); empty when unreadable.
    std::string ItemText(const std::string& item, const std::string& property);
    // The item's ToolTip: its title and its text.
    std::pair<std::string, std::string> ItemToolTip(const std::string& item);
    // Sends the menu entry's "clicked" event, as a host does when the entry is chosen.
    bool ClickMenu(const std::string& item, int id);
    // busctl --user with these arguments on the session bus; its stdout, or nullopt.
    std::optional<std::string> Busctl(std::vector<std::string> args);
    // Runs a tool of the desktop's (xfconf-query, gsettings) in its session; true on exit 0.
    bool RunInSession(std::vector<std::string> argv);
    // Starts a daemon of the desktop's (xfsettingsd, mate-settings-daemon) in its session,
    // stopped with the desktop.
    bool StartInSession(std::vector<std::string> argv);
    // Whether the X selection of this name has an owner, and that owner's window this
    // property when one is named.
    bool SelectionOwned(const std::string& selection, const std::string& property = {});

    // Mapped tooltip windows of the program, in screen coordinates.
    std::vector<Rect> ToolTips();
    // The program's other mapped top-level windows (its dialogs), in screen coordinates.
    // Only without a window manager (trayer), which would reparent them into frames.
    std::vector<Rect> Windows();
    // The program's mapped top-level window with exactly this caption, if there is one; on
    // sway, its visible window from swaymsg's tree.
    std::optional<Rect> WindowTitled(const std::string& title);
    // The screen's pixels in area (grim's screenshot on sway); an empty image where the
    // area is not on the screen.
    Image Grab(const Rect& area);

    // Mouse and keyboard through xdotool. Buttons: 1 left, 2 middle, 3 right.
    bool MoveMouse(int x, int y);
    bool Click(int x, int y, int button = 1);
    bool DoubleClick(int x, int y);
    // xdotool key names, e.g. "Return", "Escape", "ctrl+a".
    bool Key(const std::string& keys);
    bool Type(const std::string& text);

    // WaitUntil with a default the tests share.
    static bool WaitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds timeout = 10s) {
        return WaitUntil(condition, timeout);
    }

private:
    bool TrayOwned();
    bool StartWindowManager();
    bool StartSession();
    bool StartSway();
    bool StartPlasma();
    bool StartGnome();
    bool StartSystemBus();
    // What the session's D-Bus started (kded5, the MATE applets, ...) is stopped with it.
    void StopSessionServices();
    std::optional<std::string> WatcherOwner();
    // What every process of the session gets: its bus, config, runtime folder, display.
    std::vector<std::string> SessionEnv() const;
    // The command line that runs argv as the session's user.
    std::vector<std::string> AsSessionUser(std::vector<std::string> argv) const;
    bool RunsAsNobody() const;
    void GiveToSessionUser(const std::filesystem::path& path) const;
    std::vector<std::string> ProgramArgv(const std::filesystem::path& program,
                                         const std::vector<std::string>& args);
    std::vector<std::string> ProgramEnv(std::vector<std::string> env) const;
    Image GrabWayland(const Rect& area);
    // Not in SessionEnv: what the test program's own environment may hold of another session.
    static const std::vector<std::string> kOtherSessions;
    std::optional<Rect> SwayWindowTitled(const std::string& title);
    std::vector<Rect> TopLevelWindows(bool tooltips, const std::string* title = nullptr);
    bool Xdotool(std::vector<std::string> args);

    Options options_;
    std::filesystem::path root_;
    std::filesystem::path workDir_;
    std::filesystem::path configDir_;
    std::string display_;
    std::unique_ptr<Process> xvfb_;
    std::unique_ptr<Process> windowManager_;
    std::unique_ptr<Process> tray_;
    std::unique_ptr<Process> program_;
    std::unique_ptr<Process> session_;  // the session's dbus-daemon
    // GNOME Shell aborts without a system bus where systemd's seats exist: a private one.
    std::unique_ptr<Process> systemBus_;
    std::unique_ptr<Process> sway_;
    std::vector<std::unique_ptr<Process>> daemons_;
    std::string busAddress_;
    std::filesystem::path runtimeDir_;
    std::string waylandDisplay_;
    std::string swaySocket_;
    std::filesystem::path programPath_;
    struct X;
    std::unique_ptr<X> x_;
};

}  // namespace e2e
