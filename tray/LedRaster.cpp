// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/LedRaster.h"

#include <algorithm>
#include <array>

namespace {

struct Point {
    int x;
    int y;
};

// Each segment is a closed rectangle outline in design units, relative to its cell:
// four corners and the first corner again.
struct Segment {
    std::array<Point, 5> vertices;
};

// Top, upper right, lower right, bottom, lower left, upper left, middle. The vertical
// bars are 6 units long, so they overlap the horizontal bars and each other.
constexpr std::array<Segment, 7> kSegments{{
    {{{{0, 0}, {6, 0}, {6, 2}, {0, 2}, {0, 0}}}},
    {{{{6, 0}, {6, 6}, {4, 6}, {4, 0}, {6, 0}}}},
    {{{{6, 4}, {6, 10}, {4, 10}, {4, 4}, {6, 4}}}},
    {{{{6, 10}, {0, 10}, {0, 8}, {6, 8}, {6, 10}}}},
    {{{{0, 10}, {0, 4}, {2, 4}, {2, 10}, {0, 10}}}},
    {{{{0, 6}, {0, 0}, {2, 0}, {2, 6}, {0, 6}}}},
    {{{{0, 4}, {6, 4}, {6, 6}, {0, 6}, {0, 4}}}},
}};

// The plus sign's upright: as wide as a bar, centred on the middle bar and reaching as far
// above and below it as the bar reaches left and right of the upright, so the arms match.
constexpr Segment kPlusStem{{{{2, 2}, {4, 2}, {4, 8}, {2, 8}, {2, 2}}}};

// Lit segments per glyph, in segment order: the digits 0 to 9, 'a', 'p', then the signs
// '-' and '+' (which adds kPlusStem).
constexpr std::array<std::array<bool, 7>, 14> kGlyphs{{
    {1, 1, 1, 1, 1, 1, 0},
    {0, 1, 1, 0, 0, 0, 0},
    {1, 1, 0, 1, 1, 0, 1},
    {1, 1, 1, 1, 0, 0, 1},
    {0, 1, 1, 0, 0, 1, 1},
    {1, 0, 1, 1, 0, 1, 1},
    {1, 0, 1, 1, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 0, 1, 1},
    {1, 1, 1, 0, 1, 1, 1},
    {1, 1, 0, 0, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 1},
    {0, 0, 0, 0, 0, 0, 1},
}};

constexpr int kPlusRow = 13;

std::optional<int> GlyphRow(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c == 'a') return 10;
    if (c == 'p') return 11;
    if (c == '-') return 12;
    if (c == '+') return kPlusRow;
    return std::nullopt;
}

// Design units to pixels, rounded down. Exact in integers for the sizes allowed, and
// equal to truncating units * (side * 0.0625) in double precision.
int Scale(int units, int side) {
    return units * side / 16;
}

}  // namespace

std::optional<IconMask> RasterizeLed(std::string_view text, IconSize size) {
    text = text.substr(0, text.find('\0'));
    if (text.size() < 2) return std::nullopt;
    const int w = size.width;
    const int h = size.height;
    if (w < 1 || h < 1 || w > kMaxIconSide || h > kMaxIconSide) return std::nullopt;

    IconMask mask(w, h);
    const int originY = Scale(4, h);
    const std::array<int, 2> originX{0, Scale(7, w)};

    for (std::size_t cell = 0; cell < originX.size(); ++cell) {
        const auto row = GlyphRow(text[cell]);
        if (!row) continue;
        // Every outline maps to an axis-aligned rectangle; the fill takes in its left and
        // top edges and leaves out the right and bottom ones.
        const auto fill = [&](const Segment& segment) {
            const auto& v = segment.vertices;
            const auto [minX, maxX] =
                std::minmax_element(v.begin(), v.end(), [](Point a, Point b) { return a.x < b.x; });
            const auto [minY, maxY] =
                std::minmax_element(v.begin(), v.end(), [](Point a, Point b) { return a.y < b.y; });
            mask.FillInk(originX[cell] + Scale(minX->x, w), originY + Scale(minY->y, h),
                         originX[cell] + Scale(maxX->x, w), originY + Scale(maxY->y, h));
        };
        for (std::size_t s = 0; s < kSegments.size(); ++s) {
            if (kGlyphs[*row][s]) fill(kSegments[s]);
        }
        if (*row == kPlusRow) fill(kPlusStem);
    }

    if (text.size() > 2 && text[2] == ':') {
        const int left = Scale(14, w);
        mask.FillInk(left, originY + Scale(2, h), w, originY + Scale(4, h));
        mask.FillInk(left, originY + Scale(6, h), w, originY + Scale(8, h));
    }
    return mask;
}
