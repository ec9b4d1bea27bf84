#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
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

// trayer runs without a window manager; tint2 needs one and gets openbox.
enum class TrayHost { Trayer, Tint2 };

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

// A private X desktop for one test: Xvfb on a free display, an XEmbed tray host, and
// the program under test with its own working directory and XDG_CONFIG_HOME below a
// fresh temporary folder. Everything it started is stopped, by pid, when it goes away,
// also when the test failed; the children also die with the test program. Without a
// D-Bus session bus, Qt in the program docks through XEmbed.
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

    Desktop();
    explicit Desktop(Options options);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Starts Xvfb and the tray host and waits until the host owns the tray selection.
    bool Start();
    // The two halves of Start, for a tray host that comes after the program.
    bool StartDisplay();
    bool StartTray();
    // Stops the tray host (SIGTERM) and waits until its selection is gone.
    void StopTray();
    // Ends the X server under everything, as a logout or a crash of the display does; the
    // program is left running to notice it.
    void StopDisplay();
    // The panel height the next StartTray uses.
    void SetTrayHeight(int height) { options_.trayHeight = height; }

    // Starts the program with DISPLAY set, no D-Bus session bus (so Qt docks through
    // XEmbed), XDG_CONFIG_HOME = ConfigDir() and WorkDir() as working directory.
    bool StartProgram(const std::filesystem::path& program, std::vector<std::string> args = {},
                      std::vector<std::string> env = {});
    Process* Program() { return program_.get(); }
    void StopProgram();
    // What the program wrote to stdout and stderr so far.
    std::string ProgramOutput() const;
    bool WaitForOutput(const std::string& text, std::chrono::milliseconds timeout = 10s) const;

    const std::string& DisplayName() const { return display_; }
    const std::filesystem::path& WorkDir() const { return workDir_; }
    const std::filesystem::path& ConfigDir() const { return configDir_; }

    // The icon windows docked in the tray (viewable, reparented away from the root, owned
    // by the program when one runs), in screen coordinates, left to right.
    std::vector<Rect> DockedIcons();
    // Mapped tooltip windows of the program, in screen coordinates.
    std::vector<Rect> ToolTips();
    // The program's other mapped top-level windows (its dialogs), in screen coordinates.
    // Only without a window manager (trayer), which would reparent them into frames.
    std::vector<Rect> Windows();
    // The program's mapped top-level window with exactly this caption, if there is one.
    std::optional<Rect> WindowTitled(const std::string& title);
    // The screen's pixels in area; an empty image where the area is not on the screen.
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
    struct X;
    std::unique_ptr<X> x_;
};

}  // namespace e2e
