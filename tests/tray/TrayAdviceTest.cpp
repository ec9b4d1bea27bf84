// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayAdvice.h"

#include <gtest/gtest.h>

// Desktop names in the colon-separated list are matched whole and regardless of case: "gnome"
// counts as GNOME but "GNOMEX" does not, and a list naming GNOME-Flashback gives General even with
// GNOME after it.
TEST(TrayAdvice, NamesWhatEachDesktopNeeds) {
    const struct {
        const char* currentDesktop;
        TrayAdvice advice;
    } kCases[] = {
        {"GNOME", TrayAdvice::GnomeExtension},
        {"ubuntu:GNOME", TrayAdvice::GnomeExtension},
        {"gnome", TrayAdvice::GnomeExtension},
        {"GNOME-Classic:GNOME", TrayAdvice::GnomeExtension},
        {"GNOME-Flashback:GNOME", TrayAdvice::General},  // its panel has a tray
        {"sway", TrayAdvice::WlrootsBar},
        {"Hyprland", TrayAdvice::WlrootsBar},
        {"i3", TrayAdvice::I3Bar},
        {"KDE", TrayAdvice::General},
        {"XFCE", TrayAdvice::General},
        {"", TrayAdvice::General},
        {"::", TrayAdvice::General},
        {"GNOMEX", TrayAdvice::General},
    };
    // An empty string, or one of separators alone, falls back to General; each failure prints the
    // string it was given.
    for (const auto& c : kCases)
        EXPECT_EQ(TrayAdviceFor(c.currentDesktop), c.advice) << c.currentDesktop;
}
