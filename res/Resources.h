#pragma once

#include <QIcon>

#include "res/ResourceIds.h"

// Icon resources, known by their ids. The images live in res/velmora.qrc under
// /icons/<id>/, one file per size.

// All images of the icon resource id; a null icon for an unknown id.
QIcon LoadIconResource(int id);
