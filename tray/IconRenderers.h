// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "tray/IconHandle.h"

// The two ways of drawing a short text into a new icon that the caller owns: with a
// font ("Standard") or as seven-segment glyphs ("LED shaped"). Either may return null.
class IconRenderers {
public:
    virtual ~IconRenderers() = default;
    virtual IconHandle RenderText(const std::string& text) const = 0;
    virtual IconHandle RenderLed(const std::string& text) const = 0;
};
