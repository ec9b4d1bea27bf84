// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "tray/IconHandle.h"
#include "tray/IconRenderers.h"
#include "tray/IconSizes.h"

// Both draw text into a new icon of sizes.small, with the same text at each of
// sizes.extra as its other sizes; the caller owns the icon and must release it.

// With a font. Every text gives an icon, the empty one included; null only when the
// icon can't be drawn (no QGuiApplication, or a small-icon size beyond kMaxIconSide).
IconHandle RenderTextIcon(const std::string& text, const IconSizes& sizes = {});

// As seven-segment glyphs. Null for a text of fewer than two characters, and for a
// small-icon size beyond kMaxIconSide.
IconHandle RenderLedIcon(const std::string& text, const IconSizes& sizes = {});

// The renderers the icon entries draw through in the running program, at the sizes the
// tray last announced.
class SystemIconRenderers final : public IconRenderers {
public:
    void SetSizes(IconSizes sizes) { sizes_ = std::move(sizes); }
    const IconSizes& Sizes() const { return sizes_; }

    IconHandle RenderText(const std::string& text) const override;
    IconHandle RenderLed(const std::string& text) const override;

private:
    IconSizes sizes_;
};
