// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The application icon. Its images live in res/velmora.qrc under /icons/app/, one file per
// size, named <size>.png.

// The one size of the application icon that the windows carry; window managers scale it
// for their task lists.
inline constexpr int kWindowIconSize = 32;

// Every size, or only the given one; a null icon for a size it lacks. Each is decoded once a
// process; later calls share the images.
QIcon ApplicationIcon(int size = 0);
