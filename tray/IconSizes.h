// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

#include "tray/IconMask.h"

// The sizes a tray icon is drawn at, as the tray learns them: first the small-icon size,
// the size the tray gives an icon (16 x 16 until a tray says otherwise), then further
// sizes of the same picture for a tray that picks the one it shows (none until one asks).
struct IconSizes {
    IconSizes() = default;
    IconSizes(IconSize smallSize, std::vector<IconSize> extraSizes = {})
        : small(smallSize), extra(std::move(extraSizes)) {}

    IconSize small{16, 16};
    std::vector<IconSize> extra;
    friend bool operator==(const IconSizes&, const IconSizes&) = default;
};
