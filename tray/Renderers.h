#pragma once

#include <string>

#include "tray/IconHandle.h"
#include "tray/IconRenderers.h"

// Both draw text into a new icon of the small-icon size, which the caller owns and
// must release. Neither keeps anything between calls.

// With a font. Every text gives an icon, the empty one included; null only when the
// icon can't be drawn (no QGuiApplication, or a small-icon size beyond kMaxIconSide).
IconHandle RenderTextIcon(const std::string& text);

// As seven-segment glyphs. Null for a text of fewer than two characters, and for a
// small-icon size beyond kMaxIconSide.
IconHandle RenderLedIcon(const std::string& text);

// The renderers the icon entries draw through in the running program.
class SystemIconRenderers final : public IconRenderers {
public:
    IconHandle RenderText(const std::string& text) const override { return RenderTextIcon(text); }
    IconHandle RenderLed(const std::string& text) const override { return RenderLedIcon(text); }
};
