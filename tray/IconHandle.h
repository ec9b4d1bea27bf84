// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tray/IconMask.h"

// A monochrome icon made from an AND mask (the drawing) and an XOR mask of the same
// size. Whoever holds a handle owns it and releases it exactly once.
class Icon {
public:
    Icon(IconMask andMask, IconMask xorMask) : and_(std::move(andMask)), xor_(std::move(xorMask)) {}
    const IconMask& AndMask() const { return and_; }
    const IconMask& XorMask() const { return xor_; }
    IconSize Size() const { return and_.Size(); }
    // The same drawing at other sizes, for trays that pick the size they show.
    const std::vector<IconMask>& OtherSizes() const { return others_; }
    void AddSize(IconMask drawing) { others_.push_back(std::move(drawing)); }

private:
    IconMask and_;
    IconMask xor_;
    std::vector<IconMask> others_;
};

using IconHandle = Icon*;

// A new icon of width x height from two mask buffers of IconMask::RowBytesFor(width) * height
// bytes each. Null when a size is not positive or a buffer is missing.
IconHandle CreateIcon(int width, int height, const std::uint8_t* andBits,
                      const std::uint8_t* xorBits);
// The usual case: the drawing as AND mask over an all-zero XOR mask.
IconHandle CreateMaskIcon(const IconMask& andMask);
// Releases a handle. False, and nothing happens, for null or for a handle that is not
// live (never made, or already released).
bool DestroyIcon(IconHandle icon);
// Handles made and not yet released, so tests can prove that nothing leaks.
int LiveIconCount();
