// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayHosts.h"

#include <gtest/gtest.h>

namespace {

// The hosts we cannot run here are known from their sources (see DESKTOPS.md): which
// order they show items in and which pixmap they take.
TEST(TrayHostFromProcess, KnowsEachHostsOrderAndSizes) {
    const struct {
        const char* process;
        const char* name;
        bool registrationOrder;
        std::vector<int> sides;
    } kHosts[] = {
        {"panel-6-systray", "xfce", false, {16, 22}},
        {"panel-12-systra", "xfce", false, {16, 22}},  // comm is cut at 15 characters
        {"xfce4-panel", "xfce", false, {16, 22}},
        {"gnome-shell", "gnome", false, {16, 22}},
        {"kded5", "plasma", true, {16, 22}},
        {"kded6", "plasma", true, {16, 22}},
        {"plasmashell", "plasma", true, {16, 22}},
        {"lxqt-panel", "lxqt", true, {16, 22}},
        {"notification-ar", "mate", false, {16, 22}},
        {"notification-area-applet", "mate", false, {16, 22}},
        {"waybar", "waybar", true, {16}},
        {"", "unknown", true, {16, 22}},
        {"snixembed", "unknown", true, {16, 22}},
        {"waybar-extra", "unknown", true, {16, 22}},
    };
    for (const auto& host : kHosts) {
        SCOPED_TRACE(host.process);
        const TrayHostTraits traits = TrayHostFromProcess(host.process);
        EXPECT_EQ(traits.name, host.name);
        EXPECT_EQ(traits.registrationOrder, host.registrationOrder);
        EXPECT_EQ(traits.pixmapSides, host.sides);
    }
}

TEST(ActivationDebounce, RepeatsWithinTheIntervalCountOnce) {
    ActivationDebounce debounce(400);
    const struct {
        std::int64_t at;
        bool counts;
    } kActivations[] = {
        {1000, true},
        {1000, false},
        {1150, false},
        {1399, false},
        {1400, true},
        {1401, false},
        {5000, true},
        // A clock that went back (never for a monotonic one) does not block for good.
        {100, true},
    };
    for (const auto& a : kActivations) EXPECT_EQ(debounce.Accept(a.at), a.counts) << a.at;
}

}  // namespace
