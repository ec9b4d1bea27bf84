// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/Renderers.h"

#include "tray/LedRaster.h"
#include "tray/TextRaster.h"

namespace {

// The small-icon size first, then every extra size, each drawn natively.
template <typename Rasterize>
IconPictures RenderAtEverySize(const IconSizes& sizes, Rasterize rasterize) {
    // The small-icon picture decides the outcome: if it can't be drawn, the result is empty even
    // when some extra sizes could be drawn.
    auto mask = rasterize(sizes.small);
    if (!mask) return {};
    IconPictures pictures{std::move(*mask)};
    for (const IconSize size : sizes.extra) {
        // An extra size that fails is skipped, so the result may hold fewer pictures than
        // sizes.extra plus one, and the order of the rest is kept.
        if (auto other = rasterize(size)) pictures.push_back(std::move(*other));
    }
    return pictures;
}

}  // namespace

IconPictures RenderTextIcon(const std::string& text, const IconSizes& sizes) {
    return RenderAtEverySize(sizes, [&text](IconSize size) { return RasterizeText(text, size); });
}

IconPictures RenderLedIcon(const std::string& text, const IconSizes& sizes) {
    return RenderAtEverySize(sizes, [&text](IconSize size) { return RasterizeLed(text, size); });
}

// Draws at whatever sizes were last passed to SetSizes, or at a default-constructed IconSizes
// before any call.
IconPictures SystemIconRenderers::RenderText(const std::string& text) const {
    return RenderTextIcon(text, sizes_);
}

IconPictures SystemIconRenderers::RenderLed(const std::string& text) const {
    return RenderLedIcon(text, sizes_);
}
