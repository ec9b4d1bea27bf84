#pragma once

#include <QIcon>

#include "res/ResourceIds.h"

// Icon resources, known by their ids. The images live in res/velmora.qrc under
// /icons/<id>/, one file per size, named <size>.png.

// The one size of the application icon that the windows carry; window managers scale it
// for their task lists.
inline constexpr int kWindowIconSize = 32;

// The images of the icon resource id: every size, or only the given one. A null icon for
// an unknown id or size. Each is decoded once a process; later calls share the images.
QIcon LoadIconResource(int id, int size = 0);
