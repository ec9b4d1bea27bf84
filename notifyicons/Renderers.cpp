/*
 * Rasterizes text, as plain text or as LED digits, at the current small-icon size into a mask
 * icon, or null when rasterizing fails.
 */
#include "notifyicons/Renderers.h"

#include "notifyicons/LedRaster.h"
#include "platform/SystemMetrics.h"
#include "platform/TextRaster.h"

IconHandle RenderTextIcon(const std::string& text) {
    const auto mask = RasterizeText(text, SmallIconSize());
    return mask ? CreateMaskIcon(*mask) : nullptr;
}

IconHandle RenderLedIcon(const std::string& text) {
    const auto mask = RasterizeLed(text, SmallIconSize());
    return mask ? CreateMaskIcon(*mask) : nullptr;
}
