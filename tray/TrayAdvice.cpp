// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayAdvice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

TrayAdvice TrayAdviceFor(std::string_view currentDesktop) {
    // The first name the list holds that we know decides: "ubuntu:GNOME" is GNOME.
    while (!currentDesktop.empty()) {
        const std::size_t end = std::min(currentDesktop.find(':'), currentDesktop.size());
        const std::string_view name = currentDesktop.substr(0, end);
        currentDesktop.remove_prefix(std::min(end + 1, currentDesktop.size()));
        // GNOME Flashback's panel has a tray of its own.
        if (SameWord(name, "GNOME-Flashback")) return TrayAdvice::General;
        if (SameWord(name, "GNOME") || SameWord(name, "GNOME-Classic"))
            return TrayAdvice::GnomeExtension;
        for (const char* wlroots : {"sway", "Hyprland", "river", "Wayfire", "labwc", "niri"})
            if (SameWord(name, wlroots)) return TrayAdvice::WlrootsBar;
        if (SameWord(name, "i3")) return TrayAdvice::I3Bar;
    }
    return TrayAdvice::General;
}
