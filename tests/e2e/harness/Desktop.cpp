// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/harness/Desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace e2e {

// Runs a throwaway desktop for end-to-end tests inside a temporary folder that holds work, config
// and runtime folders, logs and sockets. StartDisplay brings up Xvfb, or sway for Waybar, plus the
// D-Bus buses some hosts need. StartTray then launches the chosen tray host and waits until it
// owns the tray selection or TrayReady holds, and StartProgram runs the program under test with an
// environment suited to that host. The nested X struct keeps one Xlib connection and its interned
// atoms, and answers questions about windows: docked XEmbed icons, top-level windows, tooltips and
// pixels. Input goes through xdotool, and the destructor tears everything down in reverse order.
struct Desktop::X {
    // Null until Open succeeds; the destructor closes it, and StopDisplay replaces the whole
    // struct to drop the connection before Xvfb goes.
    Display* display = nullptr;
    Window root = 0;
    // The window that owns this selection is the XEmbed tray host for screen 0; TrayOwned polls
    // for it.
    Atom traySelection = 0;
    // FindDocked treats a window below the root that carries this property as a docked icon.
    Atom xembedInfo = 0;
    // Ties windows to the program's process id in OwnedBy.
    Atom wmPid = 0;
    Atom windowType = 0;
    Atom tooltipType = 0;
    Atom wmCheck = 0;
    Atom wmName = 0;
    Atom utf8 = 0;

    // Closing the display also frees the server-side resources of this connection.
    ~X() {
        if (display != nullptr) XCloseDisplay(display);
    }

    // Windows come and go while the tree is read; such errors are expected, not fatal.
    static int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

    bool Open(const std::string& name) {
        // Installed before the connection opens, so a BadWindow from a window that vanished
        // mid-walk is ignored instead of ending the test process through Xlib's default handler.
        XSetErrorHandler(&X::IgnoreErrors);
        display = XOpenDisplay(name.c_str());
        if (display == nullptr) return false;
        root = DefaultRootWindow(display);
        // Interned with only_if_exists False, so each atom exists even before any client has used
        // it and later comparisons need no null check.
        traySelection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
        xembedInfo = XInternAtom(display, "_XEMBED_INFO", False);
        wmPid = XInternAtom(display, "_NET_WM_PID", False);
        windowType = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
        tooltipType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
        wmCheck = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        wmName = XInternAtom(display, "_NET_WM_NAME", False);
        utf8 = XInternAtom(display, "UTF8_STRING", False);
        return true;
    }

    // Reads up to 64 items of the asked type. Format-32 data comes back as an array of longs and
    // is copied whole. Data of another format yields a single 0, so callers can test presence
    // through emptiness; failure or absence gives an empty vector.
    std::vector<unsigned long> Property(Window window, Atom property, Atom type) {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(display, window, property, 0, 64, False, type, &actualType, &format,
                               &count, &after, &data) == Success &&
            data != nullptr) {
            if (format == 32) {
                auto* longs = reinterpret_cast<unsigned long*>(data);
                values.assign(longs, longs + count);
            } else if (actualType != None) {
                values.push_back(0);
            }
            XFree(data);
        }
        return values;
    }

    // Reads up to 256 longs of _NET_WM_NAME as UTF8_STRING and keeps it only when it is 8-bit
    // data; anything else gives an empty title.
    std::string Title(Window window) {
        std::string title;
        unsigned char* data = nullptr;
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        if (XGetWindowProperty(display, window, wmName, 0, 256, False, utf8, &actualType, &format,
                               &count, &after, &data) == Success &&
            data != nullptr) {
            if (format == 8) title.assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
        }
        return title;
    }

    // A pid of 0 means no program is running, and then every window counts. Otherwise the first
    // _NET_WM_PID value must equal pid, so windows without that property never match.
    bool OwnedBy(Window window, pid_t pid) {
        if (pid == 0) return true;
        const auto values = Property(window, wmPid, XA_CARDINAL);
        return !values.empty() && static_cast<pid_t>(values[0]) == pid;
    }

    // Empty when XQueryTree fails, for example on a window that has just been destroyed.
    std::vector<Window> Children(Window window) {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        std::vector<Window> result;
        if (XQueryTree(display, window, &rootReturn, &parent, &children, &count) != 0) {
            result.assign(children, children + count);
            if (children != nullptr) XFree(children);
        }
        return result;
    }

    // IsViewable needs the window and all its ancestors mapped, so windows of a hidden panel drop
    // out too.
    bool Viewable(Window window, XWindowAttributes* attributes) {
        return XGetWindowAttributes(display, window, attributes) != 0 &&
               attributes->map_state == IsViewable;
    }

    // Translates the window's origin to root coordinates; the size comes from the attributes read
    // earlier.
    Rect OnScreen(Window window, const XWindowAttributes& attributes) {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
        return {x, y, attributes.width, attributes.height};
    }

    // Walks the tree depth first and skips any unviewable subtree. Direct children of the root are
    // never taken as icons, so an icon window that has not been reparented into a tray does not
    // count. A match is recorded and its own children are not searched.
    void FindDocked(Window window, bool belowRoot, pid_t pid,
                    std::vector<std::pair<Rect, Window>>& found) {
        for (Window child : Children(window)) {
            XWindowAttributes attributes;
            if (!Viewable(child, &attributes)) continue;
            if (belowRoot && !Property(child, xembedInfo, AnyPropertyType).empty() &&
                OwnedBy(child, pid)) {
                found.emplace_back(OnScreen(child, attributes), child);
                continue;
            }
            FindDocked(child, true, pid, found);
        }
    }

    // Left to right.
    std::vector<std::pair<Rect, Window>> Docked(pid_t pid) {
        // Starts from the root with belowRoot false, so the first level down is searched but not
        // matched.
        std::vector<std::pair<Rect, Window>> found;
        FindDocked(root, false, pid, found);
        // The sort compares x only and is not stable, so icons sharing an x, as in a vertical
        // tray, come out in no set order.
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
        return found;
    }
};

namespace {

// nobody, on every Linux system.
constexpr uid_t kSessionUser = 65534;
constexpr gid_t kSessionGroup = 65534;

// The extension that gsettings enables before the shell starts and that gnome-extensions toggles
// in RestartTray.
constexpr const char* kGnomeExtension = "ubuntu-appindicators@ubuntu.com";
// Only checked for existence by MissingTools; its absence is reported as the package name.
constexpr const char* kGnomeExtensionDir =
    "/usr/share/gnome-shell/extensions/ubuntu-appindicators@ubuntu.com";

}  // namespace

// Builds the list of programs the host needs and reports those HaveTool cannot find, plus files
// that are not programs. The result is empty when everything is present, and otherwise a message
// naming what is absent.
std::string Desktop::MissingTools(TrayHost host) {
    std::vector<std::string> tools;
    // Every X-based host needs Xvfb and xdotool; Waybar runs on sway and grabs with grim instead.
    if (host != TrayHost::Waybar) tools = {"Xvfb", "xdotool"};
    if (host == TrayHost::Trayer) tools.push_back("trayer");
    if (host == TrayHost::Tint2) tools.insert(tools.end(), {"tint2", "openbox"});
    // Hosts reached over D-Bus need a session bus daemon and busctl to probe it.
    if (OverDBus(host)) tools.insert(tools.end(), {"dbus-daemon", "busctl"});
    if (host == TrayHost::Xfce) tools.push_back("xfce4-panel");
    if (host == TrayHost::Plasma) {
        tools.insert(tools.end(), {"plasmashell", "kded5", "dbus-update-activation-environment"});
    }
    if (host == TrayHost::Mate) {
        tools.insert(tools.end(), {"mate-panel", "dbus-update-activation-environment"});
    }
    if (host == TrayHost::Gnome) {
        tools.insert(tools.end(), {"gnome-shell", "gnome-extensions", "gsettings"});
    }
    if (host == TrayHost::Lxqt) tools.push_back("lxqt-panel");
    if (host == TrayHost::Waybar) {
        tools.insert(tools.end(), {"sway", "swaymsg", "waybar", "grim"});
        // setpriv is only needed when running as root, because then the sway session runs as the
        // unprivileged user.
        if (geteuid() == 0) tools.push_back("setpriv");
    }
    std::string missing;
    for (const auto& tool : tools) {
        // Joined with commas in list order: with xdotool and trayer absent the message names
        // "xdotool, trayer".
        if (!HaveTool(tool)) missing += (missing.empty() ? "" : ", ") + tool;
    }
    // The notification area is an applet of its own, which D-Bus starts for the panel.
    if (host == TrayHost::Mate &&
        !std::filesystem::exists("/usr/lib/mate-panel/notification-area-applet")) {
        missing += (missing.empty() ? "" : ", ") + std::string("notification-area-applet");
    }
    if (host == TrayHost::Gnome && !std::filesystem::exists(kGnomeExtensionDir)) {
        missing +=
            (missing.empty() ? "" : ", ") + std::string("gnome-shell-extension-appindicator");
    }
    if (missing.empty()) return {};
    return "the machine lacks " + missing + " (scripts/install-deps.sh installs them)";
}

// Uses the defaults of Options.
Desktop::Desktop() : Desktop(Options{}) {}

// The X struct starts unconnected; StartDisplay opens it.
Desktop::Desktop(Options options) : options_(options), x_(std::make_unique<X>()) {
    // The shell's top bar lays its parts out for a screen of a usual size.
    if (options_.host == TrayHost::Gnome && options_.screenWidth == Options{}.screenWidth) {
        options_.screenWidth = 1280;
        options_.screenHeight = 800;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-e2e-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place; on failure root_ stays empty, and StartDisplay then
    // refuses to start.
    if (mkdtemp(pattern.data()) != nullptr) {
        root_ = pattern;
        workDir_ = root_ / "work";
        configDir_ = root_ / "config";
        runtimeDir_ = root_ / "runtime";
        std::filesystem::create_directories(workDir_);
        std::filesystem::create_directories(configDir_);
        std::filesystem::create_directories(runtimeDir_);
        // Owner-only access, as the XDG base directory rules require of a runtime folder.
        std::filesystem::permissions(runtimeDir_, std::filesystem::perms::owner_all);
    }
}

// The program goes first while its tray and display still exist, then the tray, daemons, window
// manager and sway. Session services are found through the bus address and the bus pid before the
// bus is dropped. The X connection closes before Xvfb stops, and finally the folder is removed
// with errors ignored.
Desktop::~Desktop() {
    program_.reset();
    tray_.reset();
    daemons_.clear();
    windowManager_.reset();
    sway_.reset();
    StopSessionServices();
    session_.reset();
    systemBus_.reset();
    x_.reset();
    xvfb_.reset();
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
}

// The tray starts only if the display came up.
bool Desktop::Start() {
    return StartDisplay() && StartTray();
}

// Only the Waybar session drops root, running as the user in kSessionUser.
bool Desktop::RunsAsNobody() const {
    return options_.host == TrayHost::Waybar && geteuid() == 0;
}

// lchown changes links themselves and not their targets. Directories are handed over recursively,
// skipping folders root cannot enter, and the walk stops at the first error; outside RunsAsNobody
// this does nothing.
void Desktop::GiveToSessionUser(const std::filesystem::path& path) const {
    if (!RunsAsNobody()) return;
    std::error_code error;
    [[maybe_unused]] int ignored = lchown(path.c_str(), kSessionUser, kSessionGroup);
    if (!std::filesystem::is_directory(path, error)) return;
    // The session's document portal mounts a folder even root may not enter.
    std::filesystem::recursive_directory_iterator entry(
        path, std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error)) {
        ignored = lchown(entry->path().c_str(), kSessionUser, kSessionGroup);
    }
}

// setpriv switches uid and gid, drops supplementary groups and sets SIGKILL as the command's
// parent-death signal, so the command dies with the test process.
std::vector<std::string> Desktop::AsSessionUser(std::vector<std::string> argv) const {
    if (!RunsAsNobody()) return argv;
    std::vector<std::string> wrapped{"setpriv",
                                     "--reuid=" + std::to_string(kSessionUser),
                                     "--regid=" + std::to_string(kSessionGroup),
                                     "--clear-groups",
                                     "--pdeathsig=SIGKILL",
                                     "--"};
    wrapped.insert(wrapped.end(), argv.begin(), argv.end());
    return wrapped;
}

// Rebuilt on each call, so display_, busAddress_, waylandDisplay_ and swaySocket_ appear only once
// the steps that set them have run.
std::vector<std::string> Desktop::SessionEnv() const {
    // One config folder for the session: xfconfd, which D-Bus starts, reads the panel's
    // configuration from it, and the program its settings. No accessibility bus.
    std::vector<std::string> env{"XDG_CONFIG_HOME=" + configDir_.string(),
                                 "XDG_RUNTIME_DIR=" + runtimeDir_.string(),
                                 "HOME=" + root_.string(), "NO_AT_BRIDGE=1"};
    // Empty for Waybar, which runs without X.
    if (!display_.empty()) env.push_back("DISPLAY=" + display_);
    // What a session of that desktop tells its programs.
    if (options_.host == TrayHost::Plasma) {
        env.insert(env.end(), {"XDG_CURRENT_DESKTOP=KDE", "KDE_FULL_SESSION=true",
                               "KDE_SESSION_VERSION=5", "LIBGL_ALWAYS_SOFTWARE=1"});
    }
    if (options_.host == TrayHost::Mate) env.push_back("XDG_CURRENT_DESKTOP=MATE");
    if (options_.host == TrayHost::Gnome) {
        env.insert(env.end(),
                   {"XDG_CURRENT_DESKTOP=GNOME", "XDG_SESSION_TYPE=x11", "LIBGL_ALWAYS_SOFTWARE=1",
                    "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + (root_ / "system-bus").string()});
    }
    if (options_.host == TrayHost::Xfce) env.push_back("XDG_CURRENT_DESKTOP=XFCE");
    // startlxqt adds LXQt's own defaults (panel.conf, lxqt.conf) to the config folders.
    if (options_.host == TrayHost::Lxqt) {
        env.insert(env.end(), {"XDG_CURRENT_DESKTOP=LXQt", "XDG_CONFIG_DIRS=/etc/xdg:/usr/share"});
    }
    // Set by StartSession, so callers before it get no bus address.
    if (!busAddress_.empty()) env.push_back("DBUS_SESSION_BUS_ADDRESS=" + busAddress_);
    if (options_.host == TrayHost::Waybar) {
        env.insert(env.end(),
                   {"WLR_BACKENDS=headless", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1"});
        if (!waylandDisplay_.empty()) env.push_back("WAYLAND_DISPLAY=" + waylandDisplay_);
        if (!swaySocket_.empty()) env.push_back("SWAYSOCK=" + swaySocket_);
    }
    return env;
}

// Unset in every child so none of them reaches the bus, display or compositor of the session the
// tests themselves run in.
const std::vector<std::string> Desktop::kOtherSessions{
    "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "XDG_RUNTIME_DIR"};

// The bus listens on a socket in the temporary folder and runs under AsSessionUser, so it belongs
// to the same user as the Waybar session.
bool Desktop::StartSession() {
    // The daemon dbus-run-session would start, but as our own child: it dies with the test
    // program even when that crashes, and what it started (xfconfd) ends with its bus.
    const auto socket = root_ / "bus";
    session_ = Process::Start(
        {.argv = AsSessionUser({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                "--address=unix:path=" + socket.string()}),
         .env = SessionEnv(),
         .unset = kOtherSessions,
         .output = root_ / "session.log"});
    // Without a daemon busAddress_ stays empty, and SessionEnv gives no bus address.
    if (!session_) return false;
    // Set before the readiness check, which needs the socket file and a successful busctl list.
    busAddress_ = "unix:path=" + socket.string();
    return WaitFor([&] { return std::filesystem::exists(socket) && Busctl({"list"}); });
}

// Writes sway's and waybar's configuration files, starts the session bus, then sway; xwayland is
// disabled so the session has no X server.
bool Desktop::StartSway() {
    const auto config = root_ / "sway.conf";
    std::ofstream(config) << "xwayland disable\n";
    // waybar's default style on a bar of its own height, the tray alone at its left.
    std::ofstream(root_ / "waybar.json")
        << R"({"layer": "top", "position": "top", "height": 26, "modules-left": ["tray"],)"
        << R"( "tray": {"spacing": 4}})";
    // Hands the folder to the session user before anything starts as that user.
    GiveToSessionUser(root_);
    if (!StartSession()) return false;
    sway_ = Process::Start({.argv = AsSessionUser({"sway", "-c", config.string()}),
                            .env = SessionEnv(),
                            .unset = kOtherSessions,
                            .output = root_ / "sway.log"});
    // Ready once both its Wayland socket and its IPC socket are there.
    return sway_ && WaitFor([&] {
               // Polls the runtime folder, taking the wayland-N socket but not its .lock file, and
               // sway's IPC socket by its prefix.
               std::error_code error;
               for (const auto& entry : std::filesystem::directory_iterator(runtimeDir_, error)) {
                   const std::string name = entry.path().filename().string();
                   if (name.starts_with("wayland-") && !name.ends_with(".lock")) {
                       waylandDisplay_ = name;
                   }
                   if (name.starts_with("sway-ipc.")) swaySocket_ = entry.path().string();
               }
               return !waylandDisplay_.empty() && !swaySocket_.empty();
           });
}

bool Desktop::StartDisplay() {
    // Without the temporary folder there is nowhere for sockets, logs or configuration.
    if (root_.empty()) return false;
    if (options_.host == TrayHost::Waybar) return StartSway();
    int fds[2];
    // fds[0] is the read end, fds[1] the write end that Xvfb inherits.
    if (pipe(fds) != 0) return false;
    // Xvfb picks a free display itself and writes its number to the pipe when ready.
    xvfb_ = Process::Start({.argv = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     std::to_string(options_.screenWidth) + "x" +
                                         std::to_string(options_.screenHeight) + "x24",
                                     "-nolisten", "tcp", "-noreset"},
                            .output = root_ / "xvfb.log",
                            .keepFd = fds[1]});
    // Closing the parent's copy of the write end lets read return 0 once Xvfb exits, instead of
    // waiting out the poll.
    close(fds[1]);
    std::string number;
    pollfd poller{fds[0], POLLIN, 0};
    // Reads until a newline arrives, each poll waiting up to 10 seconds; an error, end of file or
    // timeout ends the loop.
    while (xvfb_ && number.find('\n') == std::string::npos && poll(&poller, 1, 10000) > 0) {
        char buffer[16];
        const auto n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) return false;
    // "1\n" from Xvfb becomes display ":1".
    display_ = ":" + number.substr(0, number.find('\n'));
    if (!x_->Open(display_)) return false;
    // The panel configuration must be in the config folder before the bus starts xfconfd, which
    // reads it from there.
    if (options_.host == TrayHost::Xfce) {
        return RunTool({VELMORA_SOURCE_DIR "/scripts/xfce-panel-config.sh", configDir_.string()},
                       {}) &&
               StartSession();
    }
    if (options_.host == TrayHost::Gnome) {
        // The extension is switched on in the session's own settings (dconf below
        // XDG_CONFIG_HOME) before the shell reads them.
        return StartSystemBus() && StartSession() &&
               RunTool({"gsettings", "set", "org.gnome.shell", "enabled-extensions",
                        std::string("['") + kGnomeExtension + "']"},
                       SessionEnv());
    }
    // lxqt-panel needs a session bus for its Status Notifier plugin.
    if (options_.host == TrayHost::Lxqt) return StartSession();
    // trayer and tint2 need only the X server.
    if (options_.host != TrayHost::Plasma && options_.host != TrayHost::Mate) return true;
    // The services D-Bus starts for the panel (kded5, the MATE applets) need the display.
    return StartSession() &&
           RunTool({"dbus-update-activation-environment", "DISPLAY", "XDG_RUNTIME_DIR", "HOME",
                    "XDG_CONFIG_HOME", "XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION",
                    "KDE_SESSION_VERSION", "LIBGL_ALWAYS_SOFTWARE"},
                   SessionEnv());
}

// Each wait allows 30 seconds: first for the watcher module to load, then for TrayReady.
bool Desktop::StartPlasma() {
    tray_ = Process::Start({.argv = {"plasmashell", "--no-respawn"},
                            .env = SessionEnv(),
                            .unset = kOtherSessions,
                            .output = root_ / "tray.log"});
    if (!tray_) return false;
    // kded5 does not load the watcher by itself outside a full session; asked too early
    // (before the shell started kded5) the call fails.
    const bool loaded = WaitFor(
        [this] {
            const auto answer = Busctl({"call", "org.kde.kded5", "/kded", "org.kde.kded5",
                                        "loadModule", "s", "statusnotifierwatcher"});
            // busctl prints a boolean reply as "b true".
            return answer && answer->starts_with("b true");
        },
        30s);
    return loaded && WaitFor([this] { return TrayReady(); }, 30s);
}

// A second daemon with the session configuration stands in for the system bus at the socket that
// SessionEnv gives GNOME as DBUS_SYSTEM_BUS_ADDRESS; it runs without the session environment.
bool Desktop::StartSystemBus() {
    const auto socket = root_ / "system-bus";
    systemBus_ = Process::Start({.argv = {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                          "--address=unix:path=" + socket.string()},
                                 .unset = kOtherSessions,
                                 .output = root_ / "system-bus.log"});
    return systemBus_ && WaitFor([&] { return std::filesystem::exists(socket); });
}

// The shell is slow to come up under software rendering, hence the 60 second wait.
bool Desktop::StartGnome() {
    // Its own window manager and compositor on the X server, as a GNOME on Xorg session.
    tray_ = Process::Start({.argv = {"gnome-shell", "--x11", "--replace"},
                            .env = SessionEnv(),
                            .unset = kOtherSessions,
                            .output = root_ / "tray.log"});
    return tray_ && WaitFor([this] { return TrayReady(); }, 60s);
}

// Finds every process whose environment holds exactly this bus address, except the test process
// and the bus daemon. It sends SIGTERM, waits up to 3 seconds for them to exit or become zombies,
// then sends SIGKILL to all of them.
void Desktop::StopSessionServices() {
    if (busAddress_.empty()) return;
    // They are the bus's children only until they detach; what they share is the bus.
    const std::string mark = "DBUS_SESSION_BUS_ADDRESS=" + busAddress_;
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // Only all-digit names in /proc are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = std::stoi(name);
        if (pid == getpid() || (session_ && pid == session_->Pid())) continue;
        // An environ file the test cannot read yields no variables, so that process is not
        // matched.
        std::ifstream in(entry.path() / "environ", std::ios::binary);
        for (std::string variable; std::getline(in, variable, '\0');) {
            if (variable == mark) {
                found.push_back(pid);
                break;
            }
        }
    }
    for (pid_t pid : found) kill(pid, SIGTERM);
    WaitFor(
        [&] {
            return std::all_of(found.begin(), found.end(), [](pid_t pid) {
                std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
                std::string line;
                std::getline(stat, line);
                // Gone, or a zombie its parent has still to reap.
                const auto close = line.rfind(')');
                // The command name in parentheses may itself contain ')', so the last one is used;
                // the state letter follows it after a space, as in "42 (xfconfd) Z ...".
                return line.empty() || (close != std::string::npos && line.size() > close + 2 &&
                                        line[close + 2] == 'Z');
            });
        },
        3s);
    for (pid_t pid : found) kill(pid, SIGKILL);
}

bool Desktop::TrayOwned() {
    // The selection has an owner only while a tray host holds it.
    return x_->display != nullptr && XGetSelectionOwner(x_->display, x_->traySelection) != None;
}

// With an empty property, ownership alone answers; otherwise the owner window must carry the
// property.
bool Desktop::SelectionOwned(const std::string& selection, const std::string& property) {
    if (x_->display == nullptr) return false;
    const Window owner =
        XGetSelectionOwner(x_->display, XInternAtom(x_->display, selection.c_str(), False));
    if (owner == None || property.empty()) return owner != None;
    return !x_->Property(owner, XInternAtom(x_->display, property.c_str(), False), AnyPropertyType)
                .empty();
}

// Starts openbox only once per display; it is ready when the root window carries
// _NET_SUPPORTING_WM_CHECK.
bool Desktop::StartWindowManager() {
    if (windowManager_) return true;
    windowManager_ = Process::Start({.argv = {"openbox", "--sm-disable"},
                                     .env = {"DISPLAY=" + display_},
                                     .output = root_ / "wm.log"});
    return windowManager_ &&
           WaitFor([this] { return !x_->Property(x_->root, x_->wmCheck, XA_WINDOW).empty(); });
}

// Hosts over D-Bus and GNOME are ready when TrayReady holds. trayer and tint2 are ready once
// something owns the tray selection, which needs the X connection that StartDisplay opened.
bool Desktop::StartTray() {
    if (options_.host == TrayHost::Plasma) return StartPlasma();
    if (options_.host == TrayHost::Gnome) return StartGnome();
    if (options_.host == TrayHost::Mate) {
        tray_ = Process::Start({.argv = {"mate-panel"},
                                .env = SessionEnv(),
                                .unset = kOtherSessions,
                                .output = root_ / "tray.log"});
        return tray_ && WaitFor([this] { return TrayReady(); }, 30s);
    }
    if (options_.host == TrayHost::Xfce) {
        tray_ = Process::Start({.argv = {"xfce4-panel", "--disable-wm-check"},
                                .env = SessionEnv(),
                                .unset = kOtherSessions,
                                .output = root_ / "tray.log"});
        return tray_ && WaitFor([this] { return TrayReady(); });
    }
    if (options_.host == TrayHost::Lxqt) {
        // LXQt's default panel (its own watcher in the Status Notifier plugin), at the bottom.
        tray_ = Process::Start({.argv = {"lxqt-panel"},
                                .env = SessionEnv(),
                                .unset = kOtherSessions,
                                .output = root_ / "tray.log"});
        return tray_ && WaitFor([this] { return TrayReady(); }, 30s);
    }
    if (options_.host == TrayHost::Waybar) {
        tray_ = Process::Start(
            {.argv = AsSessionUser({"waybar", "-c", (root_ / "waybar.json").string()}),
             .env = SessionEnv(),
             .unset = kOtherSessions,
             .output = root_ / "tray.log"});
        return tray_ && WaitFor([this] { return TrayReady(); });
    }
    if (x_->display == nullptr) return false;
    if (options_.host == TrayHost::Tint2) {
        // tint2 runs here under openbox, started first.
        if (!StartWindowManager()) return false;
        const auto config = root_ / "tint2rc";
        // An opaque panel: without a compositor, transparent would read as black.
        std::ofstream(config) << "rounded = 0\n"
                                 "border_width = 0\n"
                                 "background_color = #c0c0c0 100\n"
                                 "border_color = #000000 0\n"
                                 "panel_items = S\n"
                                 "panel_size = 100% 24\n"
                                 "panel_position = top center horizontal\n"
                                 "panel_background_id = 1\n"
                                 "systray_padding = 0 0 0\n"
                                 "systray_background_id = 0\n"
                                 "systray_sort = left2right\n"
                                 "systray_icon_size = "
                              << options_.tint2IconSize << "\n";
        tray_ = Process::Start({.argv = {"tint2", "-c", config.string()},
                                .env = {"DISPLAY=" + display_},
                                .output = root_ / "tray.log"});
    } else {
        // trayer sits at the top right, sized by its icons, trayHeight high, without dock type,
        // strut, transparency or expansion.
        tray_ = Process::Start(
            {.argv = {"trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                      "--height", std::to_string(options_.trayHeight), "--SetDockType", "false",
                      "--SetPartialStrut", "false", "--transparent", "false", "--expand", "false"},
             .env = {"DISPLAY=" + display_},
             .output = root_ / "tray.log"});
    }
    // Ready once the tray selection has an owner, not once icons have docked.
    return tray_ && WaitFor([this] { return TrayOwned(); });
}

// Waits for TrayReady to turn false, but ignores the result, so a host that is slow to go does not
// fail the call.
void Desktop::StopTray() {
    if (tray_) tray_->Stop();
    tray_.reset();
    WaitFor([this] { return !TrayReady(); });
}

// GNOME restarts by toggling the extension, and MATE by a panel that replaces the running one. The
// other hosts stop and start. A restart succeeds only once a watcher owner differing from the one
// before is ready.
bool Desktop::RestartTray() {
    if (options_.host == TrayHost::Gnome) {
        // The extension is the host: off, its watcher goes; on, a new one comes.
        const auto before = WatcherOwner();
        return RunTool({"gnome-extensions", "disable", kGnomeExtension}, SessionEnv()) &&
               WaitFor([&] { return WatcherOwner() != before; }) &&
               RunTool({"gnome-extensions", "enable", kGnomeExtension}, SessionEnv()) &&
               WaitFor([&] { return TrayReady(); }, 30s);
    }
    if (options_.host != TrayHost::Mate) {
        StopTray();
        return StartTray();
    }
    // The new panel takes over and starts its applets afresh, the watcher among them.
    const auto before = WatcherOwner();
    // The old panel is kept until it has handed over and exited; it is released when the function
    // returns.
    auto old = std::move(tray_);
    tray_ = Process::Start({.argv = {"mate-panel", "--replace"},
                            .env = SessionEnv(),
                            .unset = kOtherSessions,
                            .output = root_ / "tray-again.log"});
    return tray_ && WaitFor([&] { return !old->Running(); }) &&
           WaitFor(
               [&] {
                   const auto now = WatcherOwner();
                   return now && now != before && TrayReady();
               },
               30s);
}

// Outside RunsAsNobody the program runs from where it is; the session user still gets the folder.
std::vector<std::string> Desktop::ProgramArgv(const std::filesystem::path& program,
                                              const std::vector<std::string>& args) {
    std::filesystem::path path = program;
    if (RunsAsNobody()) {
        // The build tree may lie where nobody cannot reach it; a copy in the session's
        // folder can (the program links its own code statically).
        path = root_ / "bin" / program.filename();
        std::filesystem::create_directories(path.parent_path());
        // Copied only once, so a later start with a changed binary at the same name reuses the
        // first copy.
        if (!std::filesystem::exists(path)) std::filesystem::copy_file(program, path);
    }
    GiveToSessionUser(root_);
    std::vector<std::string> argv{path.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return AsSessionUser(argv);
}

// Hosts over D-Bus get the whole session environment and the Qt platform for their display server:
// wayland for Waybar, xcb for the rest.
std::vector<std::string> Desktop::ProgramEnv(std::vector<std::string> env) const {
    if (OverDBus(options_.host)) {
        const auto session = SessionEnv();
        env.insert(env.end(), session.begin(), session.end());
        env.push_back(options_.host == TrayHost::Waybar ? "QT_QPA_PLATFORM=wayland"
                                                        : "QT_QPA_PLATFORM=xcb");
        return env;
    }
    // A runtime folder of its own, so programs of tests that run side by side do not
    // take each other for a running instance.
    env.push_back("DISPLAY=" + display_);
    env.push_back("XDG_CONFIG_HOME=" + configDir_.string());
    env.push_back("XDG_RUNTIME_DIR=" + runtimeDir_.string());
    env.push_back("QT_QPA_PLATFORM=xcb");
    // No session bus on these desktops unless the test brings one: D-Bus would autolaunch
    // one for the display that outlives the test, unless the address is one that cannot
    // connect.
    const bool ownBus = std::any_of(env.begin(), env.end(), [](const std::string& entry) {
        return entry.starts_with("DBUS_SESSION_BUS_ADDRESS=");
    });
    if (!ownBus) env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus");
    return env;
}

// The tray and window manager go first; the X connection is closed by replacing the struct before
// Xvfb stops. The program keeps running.
void Desktop::StopDisplay() {
    tray_.reset();
    windowManager_.reset();
    x_ = std::make_unique<X>();
    xvfb_.reset();
}

// Output goes to program.out in the temporary folder, where ProgramOutput and WaitForOutput read
// it.
bool Desktop::StartProgram(const std::filesystem::path& program, std::vector<std::string> args,
                           std::vector<std::string> env) {
    programPath_ = program;
    program_ = Process::Start({.argv = ProgramArgv(program, args),
                               .env = ProgramEnv(std::move(env)),
                               .unset = kOtherSessions,
                               .workDir = workDir_,
                               .output = root_ / "program.out"});
    return program_ != nullptr;
}

void Desktop::StopProgram() {
    program_.reset();
}

// Rereads the whole file on each call; it is empty until the program writes anything or if the
// file is missing.
std::string Desktop::ProgramOutput() const {
    std::ifstream in(root_ / "program.out");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polls the whole output until the text appears anywhere in it or the timeout passes.
bool Desktop::WaitForOutput(const std::string& text, std::chrono::milliseconds timeout) const {
    return WaitUntil([&] { return ProgramOutput().find(text) != std::string::npos; }, timeout);
}

// With no program the pid is 0, so any docked XEmbed window counts; the order is left to right.
std::vector<Rect> Desktop::DockedIcons() {
    std::vector<Rect> found;
    if (x_->display == nullptr) return found;
    for (const auto& [place, window] : x_->Docked(program_ ? program_->Pid() : 0))
        found.push_back(place);
    return found;
}

// Titles in the same left-to-right order as DockedIcons; an icon without a UTF-8 name gives an
// empty string.
std::vector<std::string> Desktop::DockedIconNames() {
    std::vector<std::string> names;
    if (x_->display == nullptr) return names;
    for (const auto& [place, window] : x_->Docked(program_ ? program_->Pid() : 0))
        names.push_back(x_->Title(window));
    return names;
}

bool Desktop::RunInSession(std::vector<std::string> argv) {
    return RunTool(AsSessionUser(std::move(argv)), SessionEnv());
}

// The log is named after the command, so "/usr/bin/foo" logs to foo.log; the process stays in
// daemons_ until the destructor.
bool Desktop::StartInSession(std::vector<std::string> argv) {
    const auto log = root_ / (std::filesystem::path(argv.front()).filename().string() + ".log");
    auto daemon = Process::Start({.argv = AsSessionUser(std::move(argv)),
                                  .env = SessionEnv(),
                                  .unset = kOtherSessions,
                                  .output = log});
    if (!daemon) return false;
    daemons_.push_back(std::move(daemon));
    return true;
}

// Fixed places for each host's panel, matching the heights and edges configured or used above; a
// screen 800 high puts Plasma's 44-pixel panel at y 756.
Rect Desktop::Panel() const {
    switch (options_.host) {
        case TrayHost::Trayer:
            return {0, 0, options_.screenWidth, options_.trayHeight};
        case TrayHost::Tint2:
            return {0, 0, options_.screenWidth, 24};
        case TrayHost::Xfce:
            return {0, 0, options_.screenWidth, 28};
        case TrayHost::Waybar:
            return {0, 0, options_.screenWidth, 26};
        case TrayHost::Plasma:
            return {0, options_.screenHeight - 44, options_.screenWidth, 44};
        case TrayHost::Mate:
            return {0, 0, options_.screenWidth, 25};
        case TrayHost::Gnome:
            return {0, 0, options_.screenWidth, 32};
        case TrayHost::Lxqt:
            return {0, options_.screenHeight - 32, options_.screenWidth, 32};
    }
    return {};
}

std::vector<Rect> Desktop::ToolTips() {
    return TopLevelWindows(true);
}

std::vector<Rect> Desktop::Windows() {
    return TopLevelWindows(false);
}

std::optional<Rect> Desktop::WindowTitled(const std::string& title) {
    if (options_.host == TrayHost::Waybar) return SwayWindowTitled(title);
    const auto found = TopLevelWindows(false, &title);
    if (found.empty()) return std::nullopt;
    return found.front();
}

// Looks only at the root's children, and for GNOME also at one level inside each frame. It keeps
// viewable windows of the program, and of a title if one is given, and splits them by whether
// their window type list includes the tooltip type.
std::vector<Rect> Desktop::TopLevelWindows(bool tooltips, const std::string* title) {
    std::vector<Rect> found;
    if (x_->display == nullptr) return found;
    std::vector<Window> windows = x_->Children(x_->root);
    if (options_.host == TrayHost::Gnome) {
        // The shell holds each window in a frame of its own.
        for (Window frame : x_->Children(x_->root)) {
            const auto inner = x_->Children(frame);
            windows.insert(windows.end(), inner.begin(), inner.end());
        }
    }
    for (Window window : windows) {
        XWindowAttributes attributes;
        if (!x_->Viewable(window, &attributes) ||
            !x_->OwnedBy(window, program_ ? program_->Pid() : 0) ||
            (title != nullptr && x_->Title(window) != *title)) {
            continue;
        }
        const auto types = x_->Property(window, x_->windowType, XA_ATOM);
        // A window counts as a tooltip when its _NET_WM_WINDOW_TYPE list contains the tooltip
        // atom; comparing with the flag picks tooltips or all other windows.
        if ((std::find(types.begin(), types.end(), x_->tooltipType) != types.end()) == tooltips) {
            found.push_back(x_->OnScreen(window, attributes));
        }
    }
    return found;
}

// Reads the area from the root window, so it sees what is on screen, including whatever covers the
// icon; a failed grab gives an image with no size.
Image Desktop::Grab(const Rect& area) {
    if (options_.host == TrayHost::Waybar) return GrabWayland(area);
    Image image;
    if (x_->display == nullptr) return image;
    XImage* shot =
        XGetImage(x_->display, x_->root, area.x, area.y, static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (shot == nullptr) return image;
    // Shifts the masked bits down to the mask's lowest set bit: mask 0xff0000 on pixel 0x12ab34
    // gives 0x12. The cast to 8 bits fits the 24-bit screen set up for Xvfb.
    auto channel = [](unsigned long pixel, unsigned long mask) {
        if (mask == 0) return std::uint8_t{0};
        int shift = 0;
        while (((mask >> shift) & 1) == 0) ++shift;
        return static_cast<std::uint8_t>((pixel & mask) >> shift);
    };
    image.width = area.width;
    image.height = area.height;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.pixels.push_back({channel(pixel, shot->red_mask),
                                    channel(pixel, shot->green_mask),
                                    channel(pixel, shot->blue_mask)});
        }
    }
    XDestroyImage(shot);
    return image;
}

// xdotool runs against this display only, with no other environment.
bool Desktop::Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return RunTool(args, {"DISPLAY=" + display_});
}

// Returns at once when the pointer already sits at the target; otherwise xdotool moves it and
// waits for the move.
bool Desktop::MoveMouse(int x, int y) {
    // xdotool's --sync waits for a move, which never comes when the pointer is there already.
    Window rootReturn = 0, child = 0;
    int rootX = -1, rootY = -1, winX = 0, winY = 0;
    unsigned int buttons = 0;
    if (x_->display != nullptr &&
        XQueryPointer(x_->display, x_->root, &rootReturn, &child, &rootX, &rootY, &winX, &winY,
                      &buttons) &&
        rootX == x && rootY == y) {
        return true;
    }
    return Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
}

// Moves first so the click lands at the given point.
bool Desktop::Click(int x, int y, int button) {
    return MoveMouse(x, y) && Xdotool({"click", std::to_string(button)});
}

bool Desktop::DoubleClick(int x, int y) {
    // Two clicks of button 1, 80 ms apart.
    return MoveMouse(x, y) && Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

bool Desktop::Key(const std::string& keys) {
    return Xdotool({"key", keys});
}

// "--" keeps text that starts with '-' from being read as an option.
bool Desktop::Type(const std::string& text) {
    return Xdotool({"type", "--", text});
}

}  // namespace e2e
