// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tray/IconSizes.h"

// What a StatusNotifierItem host does with our items, known from the name of the process
// that owns org.kde.StatusNotifierWatcher (/proc/<pid>/comm, at most 15 characters).
struct TrayHostTraits {
    // A short name for logs and tests.
    std::string_view name;
    // Items read left to right in the order they registered; false: newest first.
    bool registrationOrder = true;
    // The pixmap sides, at scale 1, to hand the host so it need not scale our pixels:
    // the exact sizes a host picks from, or only its icon size where it scales the
    // largest pixmap down to it.
    std::vector<int> pixmapSides{16, 22};
    // Whether an item also owns a name of the protocol's form. GNOME's extension, come
    // back, takes in by such a name an item it finds on the bus before the item registers,
    // and then holds it twice, once by a name it loses track of.
    bool protocolName = true;
    // Whether it shows an item's tooltip; one that does not need not hear of new ones.
    bool showsToolTip = true;
};

// The traits of the host behind the watcher's owner. A host we do not know gets the
// protocol's plain reading (registration order, 16 and 22 px), which Plasma, LXQt and
// waybar follow.
TrayHostTraits TrayHostFromProcess(std::string_view processName);

// The sizes to draw for a host at a device scale (device pixels per logical pixel): its
// largest pixmap side as the small-icon size, the others as extra sizes, largest first.
IconSizes IconSizesFor(const TrayHostTraits& host, int scale);

// Hosts that turn one click into several activations (waybar sends up to three, GNOME
// one per double-click) must open the window once: an activation within the interval
// after the last accepted one is a repeat.
class ActivationDebounce {
public:
    explicit ActivationDebounce(std::int64_t intervalMs) : intervalMs_(intervalMs) {}
    // Whether an activation at nowMs (a monotonic clock) counts.
    bool Accept(std::int64_t nowMs);

private:
    std::int64_t intervalMs_;
    bool any_ = false;
    std::int64_t lastMs_ = 0;
};
