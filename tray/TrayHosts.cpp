// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayHosts.h"

#include <algorithm>

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// "panel-<n>-systray", as far as the kernel keeps of it (15 characters).
bool IsXfceSystray(std::string_view process) {
    if (!StartsWith(process, "panel-")) return false;
    process.remove_prefix(6);
    std::size_t digits = 0;
    while (digits < process.size() && process[digits] >= '0' && process[digits] <= '9') ++digits;
    const std::string_view rest = process.substr(digits);
    return digits > 0 && rest.size() >= 4 && StartsWith("-systray", rest);
}

}  // namespace

TrayHostTraits TrayHostFromProcess(std::string_view process) {
    // Xfce's systray plugin runs as "panel-<n>-systray" (its wrapper) or inside the panel.
    if (IsXfceSystray(process) || process == "xfce4-panel" || StartsWith(process, "wrapper-2.0")) {
        // Newest first; the largest pixmap is scaled to the icon size, 22 by default.
        return {"xfce", false, {16, 22}};
    }
    if (process == "gnome-shell") {
        // The AppIndicator extension puts new items first, takes the smallest pixmap of
        // at least 16 px and shows no tooltip.
        return {"gnome", false, {16, 22}, false, false};
    }
    if (process == "kded5" || process == "kded6" || process == "plasmashell") {
        // By category, then title; ours are all alike, so registration order decides.
        return {"plasma", true, {16, 22}};
    }
    if (process == "notification-area-applet" || process == "notification-ar") {
        // MATE's notification area (the kernel keeps 15 characters of its name) shows
        // the newest item first.
        return {"mate", false, {16, 22}};
    }
    if (process == "lxqt-panel") return {"lxqt", true, {16, 22}};
    if (process == "waybar") {
        // The largest pixmap is scaled to icon-size, 16 by default: hand it only that.
        return {"waybar", true, {16}};
    }
    return {"unknown", true, {16, 22}};
}

IconSizes IconSizesFor(const TrayHostTraits& host, int scale) {
    std::vector<int> sides = host.pixmapSides;
    std::sort(sides.begin(), sides.end(), std::greater<>());
    IconSizes sizes;
    if (sides.empty()) return sizes;
    sizes.small = {sides.front() * scale, sides.front() * scale};
    for (auto side = sides.begin() + 1; side != sides.end(); ++side)
        sizes.extra.push_back({*side * scale, *side * scale});
    return sizes;
}

bool ActivationDebounce::Accept(std::int64_t nowMs) {
    if (any_ && nowMs - lastMs_ >= 0 && nowMs - lastMs_ < intervalMs_) return false;
    any_ = true;
    lastMs_ = nowMs;
    return true;
}
