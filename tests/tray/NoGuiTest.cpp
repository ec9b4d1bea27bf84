// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tray/IconHandle.h"
#include "tray/Renderers.h"

// Fonts need a QGuiApplication; without one the text renderer declines instead of
// aborting the process, and the LED renderer, which needs no fonts, still draws.
TEST(RenderersWithoutGui, TextGivesNoIconLedStillDraws) {
    const int before = LiveIconCount();
    EXPECT_EQ(RenderTextIcon("12:"), nullptr);
    IconHandle led = RenderLedIcon("12:");
    ASSERT_NE(led, nullptr);
    EXPECT_FALSE(led->AndMask().IsBlank());
    EXPECT_TRUE(DestroyIcon(led));
    EXPECT_EQ(LiveIconCount(), before);
}
