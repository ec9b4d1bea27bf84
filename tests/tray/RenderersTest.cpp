// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QFontInfo>
#include <QFontMetrics>

#include "support/IconMaskPrinter.h"
#include "tray/LedRaster.h"
#include "tray/Renderers.h"
#include "tray/TextRaster.h"

namespace {

// An empty fixture, given three names below so the tests group by renderer.
class RendererTest : public ::testing::Test {};

// The bounding box of a mask's ink; empty stays true when there is none.
struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
    bool empty = true;
};

InkBox InkBoxOf(const IconMask& mask) {
    InkBox box;
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (!mask.IsInk(x, y)) continue;
            // The first ink pixel seeds the box, so the min and max below never start from 0. A
            // lone pixel at 3,5 gives left 3, top 5, right 4, bottom 6.
            if (box.empty) box = {x, y, x + 1, y + 1, false};
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box;
}

IconMask Crop(const IconMask& mask, int w, int h) {
    IconMask out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Keeps the top-left w by h pixels; every caller passes sizes no larger than the mask.
            if (mask.IsInk(x, y)) out.SetInk(x, y);
        }
    }
    return out;
}

// Drawn with the font of an icon fontSide pixels high (h unless given).
IconMask Text(std::string_view text, int w, int h, int fontSide = 0) {
    // fontSide lets a larger canvas be drawn with the font of a smaller icon, so ink that a real
    // icon would clip stays visible.
    auto mask = RasterizeText(text, {w, h}, TextIconFont(fontSide > 0 ? fontSide : h));
    EXPECT_TRUE(mask.has_value()) << text;
    return mask.value_or(IconMask(w, h));
}

const int kIconSides[] = {16, 20, 22, 24, 32};

}  // namespace

using LedRenderer = RendererTest;

TEST_F(LedRenderer, DrawsTheRasterIntoANewIconOfTheSmallIconSize) {
    for (IconSize size : {IconSize{16, 16}, IconSize{20, 24}, IconSize{32, 32}}) {
        // The icon comes out at the size given, a non-square 20x24 included, and matches the
        // raster drawn directly at that size.
        const IconPictures icon(RenderLedIcon("12:", IconSizes(size)));
        ASSERT_FALSE(icon.empty());
        EXPECT_EQ(icon.front().Size(), size);
        EXPECT_EQ(icon.front(), *RasterizeLed("12:", size));
    }
}

TEST_F(LedRenderer, ShortTextsGiveNoIconButTwoBlanksDo) {
    EXPECT_TRUE(RenderLedIcon("").empty());
    EXPECT_TRUE(RenderLedIcon("1").empty());
    // Three bytes with a zero in the middle: the zero ends the text after one character.
    EXPECT_TRUE(RenderLedIcon(std::string("1\0"
                                          "2",
                                          3))
                    .empty());
    // Two blanks are long enough, so they give an icon with no ink rather than no icon.
    const IconPictures blanks(RenderLedIcon("  "));
    ASSERT_FALSE(blanks.empty());
    EXPECT_TRUE(blanks.front().IsBlank());
}

using BothRenderers = RendererTest;

TEST_F(BothRenderers, SizesBeyondTheLimitGiveNoIcon) {
    // Only the width is past kMaxIconSide, and that alone is enough for both renderers to decline.
    const IconSizes beyond({kMaxIconSide + 1, 16});
    EXPECT_TRUE(RenderLedIcon("12:", beyond).empty());
    EXPECT_TRUE(RenderTextIcon("12:", beyond).empty());
}

TEST_F(BothRenderers, SystemRenderersDrawWithTheStandAloneFunctions) {
    const SystemIconRenderers system;
    // Called through the base class so the overrides are exercised. The results are compared with
    // the free functions at the system's small size.
    const IconRenderers& renderers = system;
    const IconPictures led(renderers.RenderLed("47:"));
    const IconPictures text(renderers.RenderText("47:"));
    ASSERT_FALSE(led.empty());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(led.front(), *RasterizeLed("47:", system.Sizes().small));
    EXPECT_EQ(text.front(), *RasterizeText("47:", system.Sizes().small));
    EXPECT_TRUE(renderers.RenderLed("4").empty());
}

using TextRenderer = RendererTest;

TEST_F(TextRenderer, FontAsksForThreeQuartersOfTheIconAsCharacterHeight) {
    const struct {
        int iconHeight;
        int pixelSize;
    } kCases[] = {{16, 12}, {20, 15}, {22, 16}, {24, 18}, {32, 24}, {1, 0}};
    for (const auto& c : kCases) {
        EXPECT_EQ(TextFontPixelSize(c.iconHeight), c.pixelSize) << c.iconHeight;
        if (c.pixelSize == 0) continue;
        const QFont font = TextIconFont(c.iconHeight);
        EXPECT_EQ(QFontInfo(font).pixelSize(), c.pixelSize) << c.iconHeight;
        // The size is the em height: the cell, ascent plus descent, has internal leading on top.
        const QFontMetrics metrics(font);
        EXPECT_GE(metrics.ascent() + metrics.descent(), c.pixelSize) << c.iconHeight;
        EXPECT_EQ(font.weight(), QFont::Normal);
        EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
        EXPECT_EQ(font.hintingPreference(), QFont::PreferFullHinting);
    }
}

TEST_F(TextRenderer, UsesANarrowFace) {
    const QString family = QFontInfo(TextIconFont(16)).family();
    // Either face is accepted, whichever the system's font matching chose.
    EXPECT_TRUE(family.startsWith("Liberation Sans Narrow") ||
                family.startsWith("Nimbus Sans Narrow"))
        << family.toStdString() << " (install fonts-liberation)";
}

TEST_F(TextRenderer, EveryClockTextFitsWhole) {
    std::vector<std::string> texts{"am", "pm"};
    // Room for two digits and the terminating zero.
    char buffer[4];
    for (int i = 0; i < 60; ++i) {
        std::snprintf(buffer, sizeof buffer, "%02d", i);
        texts.emplace_back(buffer);
        // Every minute 00-59, the hours 00-23 also with a colon, and am and pm.
        if (i < 24) texts.push_back(texts.back() + ":");
    }
    for (int side : {16, 22, 24}) {
        for (const auto& text : texts) {
            // Drawn with room to spare, the ink stays inside the icon's square.
            const InkBox box = InkBoxOf(Text(text, 4 * side, 2 * side, side));
            EXPECT_FALSE(box.empty) << text;
            // right and bottom are exclusive, so a value equal to side means the ink reaches the
            // last column or row.
            EXPECT_LE(box.right, side) << '"' << text << "\" at " << side;
            EXPECT_LE(box.bottom, side) << '"' << text << "\" at " << side;
        }
    }
}

TEST_F(TextRenderer, BlankTextsGiveAnAllBackgroundIcon) {
    for (int side : kIconSides) {
        for (const char* text : {"", "  "}) {
            // Unlike the LED renderer, the text renderer gives a blank icon even for an empty
            // text.
            const IconPictures icon(RenderTextIcon(text, IconSizes({side, side})));
            ASSERT_FALSE(icon.empty()) << side;
            EXPECT_EQ(icon.front().Size(), (IconSize{side, side}));
            EXPECT_TRUE(icon.front().IsBlank()) << '"' << text << "\" at " << side;
        }
    }
}

TEST_F(TextRenderer, ColonAfterTwoBlanksSitsRightOfThemInTheTopPart) {
    for (int side : kIconSides) {
        const IconPictures icon(RenderTextIcon("  :", IconSizes({side, side})));
        ASSERT_FALSE(icon.empty());
        const QFontMetrics metrics(TextIconFont(side));
        const InkBox box = InkBoxOf(icon.front());
        ASSERT_FALSE(box.empty) << side;
        // The colon starts at or right of the advance of the two spaces before it.
        EXPECT_GE(box.left, metrics.horizontalAdvance("  ")) << side;
        // Its ink ends at or above the ascent line, in the top part of the cell.
        EXPECT_LE(box.bottom, metrics.ascent()) << side;
        // It must be more than a quarter of the side tall, over 4 rows at 16, so both dots are
        // present.
        EXPECT_GT(box.bottom - box.top, side / 4) << "both dots at " << side;
    }
}

TEST_F(TextRenderer, LongTextIsCutAtTheRightNeitherShrunkNorWrapped) {
    const std::string text = "12:34:56 789";
    for (int side : kIconSides) {
        const IconMask wide = Text(text, 8 * side, side);
        // Eight icons wide, the text visibly goes beyond one icon's width.
        EXPECT_GT(InkBoxOf(wide).right, side) << "the text reaches past the icon at " << side;
        const IconPictures icon(RenderTextIcon(text, IconSizes({side, side})));
        ASSERT_FALSE(icon.empty());
        // The icon is the wide drawing cut at side, so the text is neither shrunk to fit nor
        // moved.
        EXPECT_EQ(icon.front(), Crop(wide, side, side)) << side;
        // A line break is drawn as a space, on the same line.
        EXPECT_EQ(Text("12:34:56\n789", side, side), icon.front()) << side;
    }
}

TEST_F(TextRenderer, TextStartsAtTheTopLeft) {
    // Against a taller icon nothing moves down or to the side.
    for (int side : kIconSides) {
        // Drawing on a canvas twice as tall with the same font changes nothing in the top square.
        EXPECT_EQ(Crop(Text("12:", side, 2 * side, side), side, side), Text("12:", side, side))
            << side;
        const InkBox box = InkBoxOf(Text("12:", side, side));
        EXPECT_LE(box.left, 2) << side;
        // The ink may start at most two columns in, and its top is no lower than the ascent less
        // half the font's pixel size, row ascent - 6 at side 16.
        EXPECT_LE(box.top, QFontMetrics(TextIconFont(side)).ascent() - TextFontPixelSize(side) / 2);
    }
}

TEST_F(TextRenderer, DrawingIsStrictlyTwoColoured) {
    for (int side : kIconSides) {
        for (const char* text : {"12:", "59", "am", "pm", "\xC3\xA9\xE2\x82\xAC", "\xFF\xFE"}) {
            const QImage image = DrawTextImage(text, {side, side}, TextIconFont(side));
            ASSERT_FALSE(image.isNull());
            int ink = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // Alpha is forced to opaque so only the colour is compared.
                    const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
                    ASSERT_TRUE(pixel == 0xFFFFFFFFu || pixel == 0xFF000000u)
                        << std::hex << pixel << " at " << x << "," << y << " of \"" << text
                        << "\" at " << std::dec << side;
                    ink += pixel == 0xFF000000u;
                }
            }
            EXPECT_GT(ink, 0) << text;
            // The mask's ink count must equal the black pixel count of the same drawing.
            EXPECT_EQ(Text(text, side, side).InkCount(), ink) << text;
        }
    }
}

// The day icon's "+1" and "-1" (a minus sign when drawn with the font) read at a glance:
// inside the icon, the sign apart from the digit, the minus a flat bar and the plus
// reaching above and below it.
TEST_F(BothRenderers, DayMarksReadApartInsideTheIcon) {
    const auto signAndDigit = [](const IconMask& mask) {
        // Split at the first blank column after the sign's ink.
        int gap = -1;
        bool inked = false;
        for (int x = 0; x < mask.Width() && gap < 0; ++x) {
            bool column = false;
            for (int y = 0; y < mask.Height(); ++y) column = column || mask.IsInk(x, y);
            if (column) inked = true;
            if (inked && !column) gap = x;
        }
        IconMask sign(mask.Width(), mask.Height());
        IconMask digit(mask.Width(), mask.Height());
        for (int y = 0; y < mask.Height(); ++y) {
            for (int x = 0; x < mask.Width(); ++x) {
                if (mask.IsInk(x, y)) (gap < 0 || x < gap ? sign : digit).SetInk(x, y);
            }
        }
        return std::pair{InkBoxOf(sign), InkBoxOf(digit)};
    };
    for (const bool led : {false, true}) {
        for (const int side : {16, 22, 24}) {
            SCOPED_TRACE(testing::Message() << (led ? "LED " : "text ") << side);
            // Text is drawn with room to spare, to see whether anything would be cut off.
            const auto draw = [&](const char* text) {
                return led ? *RasterizeLed(text, {side, side})
                           : Text(text, 4 * side, 2 * side, side);
            };
            const IconMask plusMask = draw("+1");
            // For text the minus is U+2212 followed by '1'; the LED uses an ASCII hyphen.
            const IconMask minusMask = draw(led ? "-1" : "\u22121");
            for (const IconMask* mask : {&plusMask, &minusMask}) {
                const InkBox all = InkBoxOf(*mask);
                EXPECT_LE(all.right, side) << "\n" << mask->ToAscii();
                EXPECT_LE(all.bottom, side) << "\n" << mask->ToAscii();
            }
            const auto [plus, plusDigit] = signAndDigit(plusMask);
            const auto [minus, minusDigit] = signAndDigit(minusMask);
            ASSERT_FALSE(plusDigit.empty) << "sign and digit touch\n" << plusMask.ToAscii();
            ASSERT_FALSE(minusDigit.empty) << "sign and digit touch\n" << minusMask.ToAscii();
            // The minus must be a flat bar at least 3 wide and wider than it is tall.
            EXPECT_GE(minus.right - minus.left, 3) << minusMask.ToAscii();
            EXPECT_LT(minus.bottom - minus.top, minus.right - minus.left) << minusMask.ToAscii();
            EXPECT_LT(plus.top, minus.top) << plusMask.ToAscii() << minusMask.ToAscii();
            EXPECT_GT(plus.bottom, minus.bottom) << plusMask.ToAscii() << minusMask.ToAscii();
            // Level with the digit, not raised or lowered like an index.
            const int middle = (plus.top + plus.bottom) / 2;
            EXPECT_GT(middle, plusDigit.top) << plusMask.ToAscii();
            EXPECT_LT(middle, plusDigit.bottom) << plusMask.ToAscii();
        }
    }
}
