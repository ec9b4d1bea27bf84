/*
 * Keeps the icon sizes in process-wide state: the small size starts at 16 x 16, the extra sizes
 * start empty, and these functions read and replace them.
 */
#include "tray/SystemMetrics.h"

namespace {
IconSize g_smallIcon{16, 16};
std::vector<IconSize> g_extraSizes;
}  // namespace

IconSize SmallIconSize() {
    return g_smallIcon;
}

void SetSmallIconSize(IconSize size) {
    // A size with a zero or negative side is ignored, and the previous size stays.
    if (size.width > 0 && size.height > 0) g_smallIcon = size;
}

std::vector<IconSize> ExtraIconSizes() {
    return g_extraSizes;
}

void SetExtraIconSizes(std::vector<IconSize> sizes) {
    g_extraSizes = std::move(sizes);
}
