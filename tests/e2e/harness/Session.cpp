// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the desktop reached through D-Bus and sway's tools rather than Xlib, whose
// macros (Bool, Status) clash with Qt's names.
#include <sys/wait.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <fstream>

#include "e2e/harness/Desktop.h"

namespace e2e {
namespace {

// The watcher's bus name, object path and interface, in the order busctl takes them.
const char* const kWatcher[] = {"org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                "org.kde.StatusNotifierWatcher"};

// Missing text (busctl failed) or text that is not a JSON object or array gives an undefined
// value. Indexing and converting that value yields empty arrays and strings, so callers need no
// separate failure checks.
QJsonValue ParseJson(const std::optional<std::string>& text) {
    if (!text) return {};
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(*text));
    if (document.isObject()) return document.object();
    if (document.isArray()) return document.array();
    return {};
}

// The watcher lists an item as "service/path", as Qt registers it, "service@path" (GNOME's
// extension) or as a bare service.
std::pair<std::string, std::string> SplitItem(const std::string& item) {
    // Splits at the first '/', keeping the slash in the path. ":1.5/StatusNotifierItem" gives
    // ":1.5" and "/StatusNotifierItem", ":1.5@/org/x" drops the '@' to give ":1.5" and "/org/x",
    // and ":1.5" alone gets the default path.
    const auto slash = item.find('/');
    if (slash == std::string::npos) return {item, "/StatusNotifierItem"};
    const auto end = slash > 0 && item[slash - 1] == '@' ? slash - 1 : slash;
    return {item.substr(0, end), item.substr(slash)};
}

// A visible node of swaymsg's tree owned by pid with this name.
std::optional<Rect> FindSwayWindow(const QJsonObject& node, qint64 pid, const QString& name) {
    // Searches depth first, tiled children before floating ones, and the first match wins. Nodes
    // without a pid read as -1.
    if (node["pid"].toInteger(-1) == pid && node["name"].toString() == name &&
        node["visible"].toBool()) {
        const auto rect = node["rect"].toObject();
        return Rect{rect["x"].toInt(), rect["y"].toInt(), rect["width"].toInt(),
                    rect["height"].toInt()};
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const auto& child : node[children].toArray()) {
            if (auto found = FindSwayWindow(child.toObject(), pid, name)) return found;
        }
    }
    return std::nullopt;
}

}  // namespace

bool Desktop::TrayReady() {
    // Without D-Bus the answer comes from TrayOwned. Over D-Bus, busctl prints a boolean property
    // as "b true", and a failed call counts as not ready.
    if (!OverDBus(options_.host)) return TrayOwned();
    const auto answer = Busctl(
        {"get-property", kWatcher[0], kWatcher[1], kWatcher[2], "IsStatusNotifierHostRegistered"});
    return answer && answer->starts_with("b true");
}

std::optional<int> Desktop::RunProgramAgain(std::vector<std::string> args,
                                            std::vector<std::string> env,
                                            std::chrono::milliseconds timeout) {
    // Output is appended to program-again.out across calls. The result is the raw waitpid status,
    // not the exit code. It is nullopt when the start failed or the run outlasted timeout, and in
    // that case the process is stopped when again goes out of scope.
    auto again = Process::Start({.argv = ProgramArgv(programPath_, args),
                                 .env = ProgramEnv(std::move(env)),
                                 .unset = kOtherSessions,
                                 .workDir = workDir_,
                                 .output = root_ / "program-again.out"});
    if (!again || !WaitUntil([&] { return !again->Running(); }, timeout)) return std::nullopt;
    return again->Status();
}

std::optional<std::string> Desktop::Busctl(std::vector<std::string> args) {
    if (busAddress_.empty()) return std::nullopt;
    args.insert(args.begin(), {"busctl", "--user"});
    // "busctl --user" goes first. ToolOutput gives nullopt on a nonzero exit or after 5 seconds.
    return ToolOutput(AsSessionUser(args), SessionEnv(), 5s);
}

std::optional<std::string> Desktop::WatcherOwner() {
    // Returns busctl's reply as printed, type letter included, not the bare owner name. It is
    // nullopt when the name has no owner, because the call then fails.
    return Busctl({"call", "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                   "GetNameOwner", "s", kWatcher[0]});
}

std::vector<std::string> Desktop::Items() {
    std::vector<std::string> items;
    // With --json=short busctl prints an object with "type" and "data"; the item names are the
    // array under data.
    const auto answer = ParseJson(Busctl({"--json=short", "get-property", kWatcher[0], kWatcher[1],
                                          kWatcher[2], "RegisteredStatusNotifierItems"}));
    for (const auto& item : answer["data"].toArray()) {
        items.push_back(item.toString().toStdString());
    }
    return items;
}

std::vector<Desktop::Pixmap> Desktop::ItemPixmaps(const std::string& item) {
    const auto [service, path] = SplitItem(item);
    std::vector<Pixmap> pixmaps;
    const auto answer = ParseJson(Busctl({"--json=short", "get-property", service, path,
                                          "org.kde.StatusNotifierItem", "IconPixmap"}));
    // IconPixmap is an array of (width, height, bytes), and entries of any other shape are
    // skipped.
    for (const auto& entry : answer["data"].toArray()) {
        const auto fields = entry.toArray();
        if (fields.size() != 3) continue;
        Pixmap pixmap{fields[0].toInt(), fields[1].toInt(), {}};
        const auto bytes = fields[2].toArray();
        // Each pixel is A, R, G, B: network byte order.
        for (qsizetype i = 0; i + 3 < bytes.size(); i += 4) {
            // Four bytes make one pixel, and a trailing partial group is dropped: 255, 16, 32, 48
            // becomes 0xFF102030.
            pixmap.argb.push_back(static_cast<std::uint32_t>(bytes[i].toInt()) << 24 |
                                  static_cast<std::uint32_t>(bytes[i + 1].toInt()) << 16 |
                                  static_cast<std::uint32_t>(bytes[i + 2].toInt()) << 8 |
                                  static_cast<std::uint32_t>(bytes[i + 3].toInt()));
        }
        pixmaps.push_back(std::move(pixmap));
    }
    return pixmaps;
}

bool Desktop::Activate(const std::string& item) {
    const auto [service, path] = SplitItem(item);
    // Calls Activate at (0, 0); success means only that busctl exited 0.
    return Busctl({"call", service, path, "org.kde.StatusNotifierItem", "Activate", "ii", "0", "0"})
        .has_value();
}

std::vector<std::pair<int, std::string>> Desktop::ItemMenu(const std::string& item) {
    std::vector<std::pair<int, std::string>> entries;
    // Keeps each entry's id and label and drops the enabled flag.
    for (const auto& entry : ItemMenuEntries(item)) entries.emplace_back(entry.id, entry.label);
    return entries;
}

std::vector<Desktop::MenuEntry> Desktop::ItemMenuEntries(const std::string& item) {
    const auto [service, path] = SplitItem(item);
    std::vector<MenuEntry> entries;
    const auto menu = ParseJson(Busctl(
        {"--json=short", "get-property", service, path, "org.kde.StatusNotifierItem", "Menu"}));
    // Menu is an object path. An empty path (property missing or call failed) or /NO_DBUSMENU
    // means there is no menu.
    const std::string menuPath = menu["data"].toString().toStdString();
    if (menuPath.empty() || menuPath == "/NO_DBUSMENU") return entries;
    // As hosts do before they show a menu: its items may be made then.
    Busctl({"call", service, menuPath, "com.canonical.dbusmenu", "AboutToShow", "i", "0"});
    // GetLayout(parent 0, depth -1, all properties) answers (revision, (id, props, children)).
    const auto layout =
        ParseJson(Busctl({"--json=short", "call", service, menuPath, "com.canonical.dbusmenu",
                          "GetLayout", "iias", "--", "0", "-1", "0"}));
    // The reply's data is [revision, [id, props, children]], and any other shape leaves the list
    // empty. Only the root's direct children are read, not submenus.
    const auto answer = layout["data"].toArray();
    const auto root = answer.size() == 2 ? answer[1].toArray() : QJsonArray{};
    if (root.size() != 3) return entries;
    for (const auto& child : root[2].toArray()) {
        // Each child is a variant, so busctl wraps it as {type, data}. Property values are wrapped
        // the same way, hence ["label"]["data"].
        const auto fields = child.toObject()["data"].toArray();
        if (fields.size() != 3) continue;
        // An item with no enabled property counts as enabled, matching dbusmenu's default.
        const auto enabled = fields[1]["enabled"]["data"];
        entries.push_back({fields[0].toInt(), fields[1]["label"]["data"].toString().toStdString(),
                           enabled.isBool() ? enabled.toBool() : true});
    }
    return entries;
}

std::string Desktop::ItemText(const std::string& item, const std::string& property) {
    const auto [service, path] = SplitItem(item);
    const auto answer = ParseJson(Busctl(
        {"--json=short", "get-property", service, path, "org.kde.StatusNotifierItem", property}));
    // Any failure or a property that is not a string gives an empty string.
    return answer["data"].toString().toStdString();
}

std::pair<std::string, std::string> Desktop::ItemToolTip(const std::string& item) {
    const auto [service, path] = SplitItem(item);
    const auto answer = ParseJson(Busctl(
        {"--json=short", "get-property", service, path, "org.kde.StatusNotifierItem", "ToolTip"}));
    // ToolTip is (icon name, pixmaps, title, text). The pair returned is title and text, or two
    // empty strings for any other shape.
    const auto fields = answer["data"].toArray();
    if (fields.size() != 4) return {};
    return {fields[2].toString().toStdString(), fields[3].toString().toStdString()};
}

bool Desktop::ClickMenu(const std::string& item, int id) {
    const auto [service, path] = SplitItem(item);
    const auto menu = ParseJson(Busctl(
        {"--json=short", "get-property", service, path, "org.kde.StatusNotifierItem", "Menu"}));
    const std::string menuPath = menu["data"].toString().toStdString();
    // Sends Event(id, "clicked", string variant "", timestamp 0); the "--" stops busctl from
    // reading arguments that start with '-' as options. Returns true when busctl exited 0.
    return !menuPath.empty() &&
           Busctl({"call", service, menuPath, "com.canonical.dbusmenu", "Event", "isvu", "--",
                   std::to_string(id), "clicked", "s", "", "0"})
               .has_value();
}

std::optional<Rect> Desktop::SwayWindowTitled(const std::string& title) {
    // Without a started program there is no pid to match.
    if (!program_) return std::nullopt;
    const auto tree =
        ParseJson(ToolOutput(AsSessionUser({"swaymsg", "-t", "get_tree", "--raw"}), SessionEnv()));
    return FindSwayWindow(tree.toObject(), program_->Pid(), QString::fromStdString(title));
}

Image Desktop::GrabWayland(const Rect& area) {
    Image image;
    const auto file = root_ / "grab.ppm";
    // The old file is removed first so that a leftover from an earlier grab is never read as this
    // one.
    std::filesystem::remove(file);
    // Builds grim's geometry as "x,y WxH": an area at 10,20 of size 30x40 gives "10,20 30x40".
    const std::string geometry = std::to_string(area.x) + "," + std::to_string(area.y) + " " +
                                 std::to_string(area.width) + "x" + std::to_string(area.height);
    if (!RunTool(AsSessionUser({"grim", "-t", "ppm", "-g", geometry, file.string()}),
                 SessionEnv())) {
        return image;
    }
    // A binary PPM: "P6", width, height, the largest value (255), one white space, RGB.
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    // Consumes the single white space after the maximum, so the read starts at the first pixel
    // byte.
    in.get();
    // Any other header, or a size other than the area asked for, returns the image untouched.
    if (magic != "P6" || maximum != 255 || width != area.width || height != area.height) {
        return image;
    }
    std::vector<char> bytes(static_cast<std::size_t>(width) * height * 3);
    // A short file also returns the image untouched; width and height are set only once every byte
    // has been read.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return image;
    image.width = width;
    image.height = height;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        image.pixels.push_back({static_cast<std::uint8_t>(bytes[i]),
                                static_cast<std::uint8_t>(bytes[i + 1]),
                                static_cast<std::uint8_t>(bytes[i + 2])});
    }
    return image;
}

}  // namespace e2e
