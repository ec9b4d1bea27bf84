#pragma once

#include <vector>

#include "tray/IconMask.h"

// The small-icon size the renderers draw for: the size the tray gives an icon, 16 x 16
// until a tray says otherwise.
IconSize SmallIconSize();
void SetSmallIconSize(IconSize size);

// Further sizes the renderers draw the same text at, for a tray that picks the size it
// shows from several (none until a tray asks).
std::vector<IconSize> ExtraIconSizes();
void SetExtraIconSizes(std::vector<IconSize> sizes);
