#pragma once

#include "notifyicons/IconMask.h"

// The small-icon size the renderers draw for: the size the tray gives an icon, 16 x 16
// until a tray says otherwise.
IconSize SmallIconSize();
void SetSmallIconSize(IconSize size);
