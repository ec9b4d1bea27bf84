// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes: the first two pick the icon's width and height (1..256), the rest is the
// text. The rasteriser must stay inside its mask and keep its promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tray/LedRaster.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const IconSize iconSize{1 + data[0], 1 + data[1]};
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto mask = RasterizeLed(text, iconSize);

    const std::string_view shown = text.substr(0, text.find('\0'));
    if (mask.has_value() != (shown.size() >= 2)) std::abort();
    if (!mask) return 0;
    if (mask->Size() != iconSize) std::abort();
    if (mask->Bytes().size() != static_cast<std::size_t>(mask->RowBytes()) * iconSize.height) {
        std::abort();
    }
    // Only the first three characters count.
    if (shown.size() > 3 && RasterizeLed(shown.substr(0, 3), iconSize) != mask) std::abort();
    return 0;
}
