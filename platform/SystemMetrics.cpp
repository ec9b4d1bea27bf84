/*
 * Holds the process-wide small-icon size; a size with a non-positive side is ignored.
 */
#include "platform/SystemMetrics.h"

namespace {
IconSize g_smallIcon{16, 16};
}

IconSize SmallIconSize() {
    return g_smallIcon;
}

void SetSmallIconSize(IconSize size) {
    if (size.width > 0 && size.height > 0) g_smallIcon = size;
}
