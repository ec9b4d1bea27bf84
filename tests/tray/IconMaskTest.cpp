// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tray/IconMask.h"

TEST(IconMask, RowsAreWholeWordsWithTheLeftmostPixelInTheTopBit) {
    IconMask mask(17, 2);
    // Seventeen pixels need three bytes, rounded up to two 16-bit words. Ink clears a bit, so
    // pixel 0 makes byte 0 read 0x7F and pixel 16 makes byte 6 read 0x7F.
    EXPECT_EQ(mask.RowBytes(), 4);
    mask.SetInk(0, 0);
    mask.SetInk(16, 1);
    EXPECT_EQ(mask.Bytes(),
              (std::vector<std::uint8_t>{0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}));
    EXPECT_EQ(mask.ToAscii(), "#................\n................#\n");
}

TEST(IconMask, FillIsClippedToThePicture) {
    IconMask mask(4, 3);
    // Only row 2 lies inside the picture, and a coordinate left of it reads as no ink.
    mask.FillInk(-5, 2, 99, 99);
    EXPECT_EQ(mask, IconMask::FromAscii("....\n....\n####\n"));
    EXPECT_FALSE(mask.IsInk(-1, 2));
}
