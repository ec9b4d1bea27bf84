// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/Renderers.h"

#include "tray/LedRaster.h"
#include "tray/TextRaster.h"

namespace {

// The small-icon size first, then every extra size, each drawn natively.
template <typename Rasterize>
IconHandle RenderAtEverySize(const IconSizes& sizes, Rasterize rasterize) {
    const auto mask = rasterize(sizes.small);
    if (!mask) return nullptr;
    IconHandle icon = CreateMaskIcon(*mask);
    for (const IconSize size : sizes.extra) {
        if (auto other = rasterize(size)) icon->AddSize(std::move(*other));
    }
    return icon;
}

}  // namespace

IconHandle RenderTextIcon(const std::string& text, const IconSizes& sizes) {
    return RenderAtEverySize(sizes, [&text](IconSize size) { return RasterizeText(text, size); });
}

IconHandle RenderLedIcon(const std::string& text, const IconSizes& sizes) {
    return RenderAtEverySize(sizes, [&text](IconSize size) { return RasterizeLed(text, size); });
}

IconHandle SystemIconRenderers::RenderText(const std::string& text) const {
    return RenderTextIcon(text, sizes_);
}

IconHandle SystemIconRenderers::RenderLed(const std::string& text) const {
    return RenderLedIcon(text, sizes_);
}
