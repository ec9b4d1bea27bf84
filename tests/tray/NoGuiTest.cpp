// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tray/Renderers.h"

// Fonts need a QGuiApplication; without one the text renderer declines instead of
// aborting the process, and the LED renderer, which needs no fonts, still draws.
TEST(RenderersWithoutGui, TextGivesNoIconLedStillDraws) {
    EXPECT_TRUE(RenderTextIcon("12:").empty());
    const IconPictures led = RenderLedIcon("12:");
    ASSERT_FALSE(led.empty());
    EXPECT_FALSE(led.front().IsBlank());
}
