// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "tray/IconMask.h"

// A text drawn at each size a tray asks, the small-icon size first; empty where it could
// not be drawn.
using IconPictures = std::vector<IconMask>;

// The two ways of drawing a short text for a tray icon: with a font ("Standard") or as
// seven-segment glyphs ("LED shaped").
class IconRenderers {
public:
    virtual ~IconRenderers() = default;
    virtual IconPictures RenderText(const std::string& text) const = 0;
    virtual IconPictures RenderLed(const std::string& text) const = 0;
};
