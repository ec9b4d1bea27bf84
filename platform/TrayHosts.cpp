#include "platform/TrayHosts.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

TrayHostTraits TrayHostFromProcess(std::string_view process) {
    // Xfce's systray plugin runs as "panel-<n>-systray" (its wrapper) or inside the panel.
    if ((StartsWith(process, "panel-") && EndsWith(process, "-systray")) ||
        process == "xfce4-panel" || StartsWith(process, "wrapper-2.0")) {
        // Newest first; the largest pixmap is scaled to the icon size, 22 by default.
        return {"xfce", false, {16, 22}};
    }
    if (process == "gnome-shell") {
        // The AppIndicator extension puts new items first and takes the smallest
        // pixmap of at least 16 px.
        return {"gnome", false, {16, 22}};
    }
    if (process == "kded5" || process == "kded6" || process == "plasmashell") {
        // By category, then title; ours are all alike, so registration order decides.
        return {"plasma", true, {16, 22}};
    }
    if (process == "lxqt-panel") return {"lxqt", true, {16, 22}};
    if (process == "waybar") {
        // The largest pixmap is scaled to icon-size, 16 by default: hand it only that.
        return {"waybar", true, {16}};
    }
    return {"unknown", true, {16, 22}};
}

bool ActivationDebounce::Accept(std::int64_t nowMs) {
    if (any_ && nowMs - lastMs_ >= 0 && nowMs - lastMs_ < intervalMs_) return false;
    any_ = true;
    lastMs_ = nowMs;
    return true;
}
