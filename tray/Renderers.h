// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "tray/IconRenderers.h"
#include "tray/IconSizes.h"

// Both draw text at sizes.small, then at each of sizes.extra.

// With a font. Every text gives pictures, the empty one included; none only when they
// can't be drawn (no QGuiApplication, or a small-icon size beyond kMaxIconSide).
IconPictures RenderTextIcon(const std::string& text, const IconSizes& sizes = {});

// As seven-segment glyphs. None for a text of fewer than two characters, and for a
// small-icon size beyond kMaxIconSide.
IconPictures RenderLedIcon(const std::string& text, const IconSizes& sizes = {});

// The renderers the clock draws its icons through in the running program, at the sizes
// the tray last announced.
class SystemIconRenderers final : public IconRenderers {
public:
    void SetSizes(IconSizes sizes) { sizes_ = std::move(sizes); }
    const IconSizes& Sizes() const { return sizes_; }

    IconPictures RenderText(const std::string& text) const override;
    IconPictures RenderLed(const std::string& text) const override;

private:
    IconSizes sizes_;
};
