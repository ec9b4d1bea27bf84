// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "tray/IconMask.h"

// GoogleTest shows a mask that differs as a picture instead of as raw bytes.
inline void PrintTo(const IconMask& mask, std::ostream* os) {
    *os << mask.Width() << "x" << mask.Height() << "\n" << mask.ToAscii();
}
