// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/IconMaskPrinter.h"
#include "tray/LedRaster.h"

namespace {

// A missing mask is reported as a failure, and a blank mask of the asked size is returned so the
// comparison that follows still runs.
IconMask Led(std::string_view text, int w = 16, int h = 16) {
    auto mask = RasterizeLed(text, {w, h});
    EXPECT_TRUE(mask.has_value()) << "no mask for \"" << text << "\" at " << w << "x" << h;
    return mask.value_or(IconMask(w, h));
}

// Every pixel of source repeated fx times across and fy times down.
IconMask Enlarge(const IconMask& source, int fx, int fy) {
    IconMask out(source.Width() * fx, source.Height() * fy);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            // Each output pixel reads the source pixel found by integer division, so with fx 2
            // output columns 4 and 5 both copy source column 2.
            if (source.IsInk(x / fx, y / fy)) out.SetInk(x, y);
        }
    }
    return out;
}

// The rasterisation written the way it reads with scale factors in double precision,
// to hold the integer arithmetic to it.
IconMask DoubleReference(std::string_view text, int w, int h) {
    // Bars are laid out on a 16-unit design square. Each box runs from x0,y0 up to but not
    // including x1,y1, and a cell is 6 units wide and 10 tall.
    struct Box {
        int x0, y0, x1, y1;
    };
    // In order: top, upper right, lower right, bottom, lower left, upper left, middle. The n-th
    // character of a kLit row lights bar n.
    static const Box kBars[7] = {{0, 0, 6, 2},  {4, 0, 6, 6}, {4, 4, 6, 10}, {0, 8, 6, 10},
                                 {0, 4, 2, 10}, {0, 0, 2, 6}, {0, 4, 6, 6}};
    // Rows 0 to 9 are the digits, 10 is 'a' and 11 is 'p'. The digit 1, "0110000", lights only the
    // two right-hand bars.
    static const char* const kLit[12] = {"1111110", "0110000", "1101101", "1111001",
                                         "0110011", "1011011", "1011111", "1110000",
                                         "1111111", "1111011", "1110111", "1100111"};
    // One design unit in pixels. Since 0.0625 is exactly 1/16, at 20 pixels sx is exactly 1.25.
    const double sx = w * 0.0625;
    const double sy = h * 0.0625;
    // The second cell starts 7 units in: pixel 7 at width 16, and int(8.75) = 8 at width 20.
    const int originX[2] = {0, static_cast<int>(7 * sx)};
    const int originY = static_cast<int>(4 * sy);
    IconMask mask(w, h);
    for (int cell = 0; cell < 2; ++cell) {
        const char c = text[cell];
        // Anything other than a digit, 'a' or 'p', a space or colon included, leaves its cell
        // empty.
        const int row = c >= '0' && c <= '9' ? c - '0' : c == 'a' ? 10 : c == 'p' ? 11 : -1;
        if (row < 0) continue;
        for (int s = 0; s < 7; ++s) {
            if (kLit[row][s] != '1') continue;
            const Box& b = kBars[s];
            // Each edge is truncated on its own after adding the origin. At 20 pixels the second
            // cell's top bar covers x 8 to int(8 + 7.5) = 15 and y 5 to int(5 + 2.5) = 7.
            mask.FillInk(
                static_cast<int>(originX[cell] + b.x0 * sx), static_cast<int>(originY + b.y0 * sy),
                static_cast<int>(originX[cell] + b.x1 * sx), static_cast<int>(originY + b.y1 * sy));
        }
    }
    // Only a colon in third place is drawn, as two dots in units 14 to 16 across. At 16 pixels
    // they fill rows 6-7 and 10-11 of columns 14-15.
    if (text.size() > 2 && text[2] == ':') {
        const int left = static_cast<int>(14 * sx);
        const int right = static_cast<int>(16 * sx);
        mask.FillInk(left, static_cast<int>(originY + 2 * sy), right,
                     static_cast<int>(originY + 4 * sy));
        mask.FillInk(left, static_cast<int>(originY + 6 * sy), right,
                     static_cast<int>(originY + 8 * sy));
    }
    return mask;
}

// The '1' in the first cell lights columns 4-5, the '2' in the second cell lights columns 7-12,
// and the colon lights columns 14-15.
const char kTwelveColon[] =
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "....##.######...\n"
    "....##.######...\n"
    "....##.....##.##\n"
    "....##.....##.##\n"
    "....##.######...\n"
    "....##.######...\n"
    "....##.##.....##\n"
    "....##.##.....##\n"
    "....##.######...\n"
    "....##.######...\n"
    "................\n"
    "................\n";

}  // namespace

TEST(LedRaster, TwelveColonAtSixteenPixels) {
    const IconMask mask = Led("12:");
    // Ink is a clear bit and each 16-pixel row is two bytes, so row 4, "....##.######...", reads
    // 1111 0010 0000 0111 = F2 07.
    const std::vector<std::uint8_t> expected{
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // rows 0-3
        0xF2, 0x07, 0xF2, 0x07, 0xF3, 0xE4, 0xF3, 0xE4,  // rows 4-7
        0xF2, 0x07, 0xF2, 0x07, 0xF2, 0x7C, 0xF2, 0x7C,  // rows 8-11
        0xF2, 0x07, 0xF2, 0x07, 0xFF, 0xFF, 0xFF, 0xFF,  // rows 12-15
    };
    EXPECT_EQ(mask.Bytes(), expected);
    EXPECT_EQ(mask.ToAscii(), kTwelveColon);
}

TEST(LedRaster, TwentyPixelsPlaceCellsBarsAndColon) {
    // "7" lights the top, upper-right and lower-right bars.
    IconMask seven(20, 20);
    // Top bar x 0 to int(7.5) = 7. Right bars x 5 to 7, the upper one at y 5 to int(5 + 7.5) = 12
    // and the lower one at y 10 to int(5 + 12.5) = 17.
    seven.FillInk(0, 5, 7, 7);
    seven.FillInk(5, 5, 7, 12);
    seven.FillInk(5, 10, 7, 17);
    IconMask withColon = seven;
    // Colon x int(17.5) = 17 to 20, with dots at y 7 to 10 and 12 to 15.
    withColon.FillInk(17, 7, 20, 10);
    withColon.FillInk(17, 12, 20, 15);
    EXPECT_EQ(Led("7 :", 20, 20).ToAscii(), withColon.ToAscii());

    IconMask secondCell(20, 20);
    secondCell.FillInk(8, 5, 15, 7);
    secondCell.FillInk(13, 5, 15, 12);
    secondCell.FillInk(13, 10, 15, 17);
    EXPECT_EQ(Led(" 7", 20, 20).ToAscii(), secondCell.ToAscii());
}

TEST(LedRaster, EachAxisScalesOnItsOwn) {
    for (const char* text : {"12:", "88:", "09:", "am", "pm", "  :", "47", "+1", "-1"}) {
        const IconMask base = Led(text);
        // Sides that are multiples of 16 give whole-pixel units, so every edge scales exactly and
        // the result is a plain enlargement along each axis on its own.
        EXPECT_EQ(Led(text, 32, 32), Enlarge(base, 2, 2)) << text;
        EXPECT_EQ(Led(text, 16, 32), Enlarge(base, 1, 2)) << text;
        EXPECT_EQ(Led(text, 48, 16), Enlarge(base, 3, 1)) << text;
    }
}

TEST(LedRaster, IntegerFormMatchesDoublePrecisionForEverySize) {
    // All 1600 sizes are tried against every glyph and the colon. ASSERT_EQ ends the test at the
    // first mismatch instead of reporting thousands.
    for (int w = 1; w <= 40; ++w) {
        for (int h = 1; h <= 40; ++h) {
            for (const char* text : {"01:", "23:", "45:", "67:", "89:", "ap:", "pa"}) {
                ASSERT_EQ(Led(text, w, h), DoubleReference(text, w, h))
                    << text << " at " << w << "x" << h;
            }
        }
    }
}

TEST(LedRaster, NoMaskBelowTwoCharactersOrOutsideTheSizeRange) {
    using namespace std::string_view_literals;
    // The literal is split so \0 is not read as the octal escape \02. The view holds four bytes,
    // but the zero ends the text after one character.
    for (auto text : {""sv, "1"sv, ":"sv,
                      "1\0"
                      "2:"sv}) {
        EXPECT_FALSE(RasterizeLed(text, {16, 16})) << text.size() << " bytes";
    }
    // Each side must lie in 1 to 256, and the two checks after the loop show that both ends are
    // accepted.
    for (IconSize size : {IconSize{0, 16}, IconSize{16, 0}, IconSize{-1, -1}, IconSize{257, 16},
                          IconSize{16, 257}}) {
        EXPECT_FALSE(RasterizeLed("12:", size)) << size.width << "x" << size.height;
    }
    EXPECT_EQ(Led("88:", 1, 1).Size(), (IconSize{1, 1}));
    EXPECT_EQ(Led("88:", 256, 256).Size(), (IconSize{256, 256}));
}

TEST(LedRaster, OnlyDigitsAndLowerCaseAAndPHaveGlyphs) {
    // 'a' lights every bar but the bottom; 'p' also leaves out the lower right.
    EXPECT_EQ(Led("am").ToAscii(),
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "######..........\n"
              "######..........\n"
              "##..##..........\n"
              "##..##..........\n"
              "######..........\n"
              "######..........\n"
              "##..##..........\n"
              "##..##..........\n"
              "##..##..........\n"
              "##..##..........\n"
              "................\n"
              "................\n");
    EXPECT_EQ(Led("pm").ToAscii(),
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "######..........\n"
              "######..........\n"
              "##..##..........\n"
              "##..##..........\n"
              "######..........\n"
              "######..........\n"
              "##..............\n"
              "##..............\n"
              "##..............\n"
              "##..............\n"
              "................\n"
              "................\n");
    // Two blank cells still give a mask, with only the colon's dots inked.
    EXPECT_EQ(Led("  :").ToAscii(),
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "..............##\n"
              "..............##\n"
              "................\n"
              "................\n"
              "..............##\n"
              "..............##\n"
              "................\n"
              "................\n"
              "................\n"
              "................\n");
}

// The day icon's signs sit in the first cell, centred on the digit's height, with the
// plus's arms as long as its upright's.
TEST(LedRaster, SignsOfTheDayIcon) {
    // The plus is the middle bar, rows 8-9 across columns 0-5, crossed by an upright of the same
    // six pixels at columns 2-3. The minus below is the middle bar alone.
    EXPECT_EQ(Led("+1").ToAscii(),
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "...........##...\n"
              "...........##...\n"
              "..##.......##...\n"
              "..##.......##...\n"
              "######.....##...\n"
              "######.....##...\n"
              "..##.......##...\n"
              "..##.......##...\n"
              "...........##...\n"
              "...........##...\n"
              "................\n"
              "................\n");
    EXPECT_EQ(Led("-1").ToAscii(),
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "...........##...\n"
              "...........##...\n"
              "...........##...\n"
              "...........##...\n"
              "######.....##...\n"
              "######.....##...\n"
              "...........##...\n"
              "...........##...\n"
              "...........##...\n"
              "...........##...\n"
              "................\n"
              "................\n");
}

TEST(LedRaster, TextsThatDrawTheSameAsAnother) {
    const struct {
        std::string text;
        std::string same;
    } kCases[] = {
        {"  ", ""},  // nothing at all
        {"AM", ""},        {"PM", ""},
        {"\xB2\xB3", ""},  {"a ", "am"},
        {"1:", "1 "},                             // a colon in second place is a blank cell
        {":12", " 1"},                            // in first place too, and no colon drawn
        {"1:2", "1 "},     {"12:34", "12:"},      // characters after the third are ignored
        {"12x:", "12"},    {"\xFF\x80:", "  :"},  // bytes above 127 leave their cell empty
        {"9\xE9:", "9 :"}, {std::string("12\0:", 4), "12"},  // a zero byte ends the text
    };
    for (const auto& c : kCases) {
        // An empty same means a 16x16 mask with no ink, which the text must still produce rather
        // than no mask.
        const IconMask expected = c.same.empty() ? IconMask(16, 16) : Led(c.same);
        EXPECT_EQ(Led(c.text), expected) << "\"" << c.text << "\"";
    }
}
