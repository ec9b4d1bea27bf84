/*
 * Draws text as seven-segment glyphs into an IconMask. Each character gets a cell of width
 * size.width / count, and a bit set per character picks which bars of that cell are filled. Bars
 * are t thick, about an eighth of the height, and run between row 1 and height - 1, with the
 * middle at height / 2.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "notifyicons/IconMask.h"

// Seven-segment pictures for the tray demo and the tests that check its pixels: each
// character gets an equal share of the width. Digits, ':', 'a', 'm' and 'p' are drawn,
// anything else stays blank.
inline IconMask DemoLedMask(std::string_view text, IconSize size) {
    IconMask mask(size.width, size.height);
    // Empty text gives a blank mask and also avoids the division by count below.
    if (text.empty()) return mask;
    // A is the top bar, B upper right, C lower right, D bottom, E lower left, F upper left and G
    // the middle, as the fills below place them. Stem is a bar from the centre down that gives 'm'
    // its third leg, and Colon is two dots.
    enum : unsigned { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64, Colon = 128, Stem = 256 };
    auto segmentsOf = [](char c) -> unsigned {
        switch (c) {
            case '0':
                return A | B | C | D | E | F;
            case '1':
                return B | C;
            case '2':
                return A | B | D | E | G;
            case '3':
                return A | B | C | D | G;
            case '4':
                return B | C | F | G;
            case '5':
                return A | C | D | F | G;
            case '6':
                return A | C | D | E | F | G;
            case '7':
                return A | B | C;
            case '8':
                return A | B | C | D | E | F | G;
            case '9':
                return A | B | C | D | F | G;
            case ':':
                return Colon;
            case 'a':
                return A | B | C | E | F | G;
            case 'p':
                return A | B | E | F | G;
            case 'm':
                return C | E | G | Stem;
            default:
                return 0;
        }
    };
    const int count = static_cast<int>(text.size());
    // Integer division: a width of 16 with "12:" gives cells of 5, and the last column stays
    // blank.
    const int cell = size.width / count;
    // A height of 16 gives t = 2; heights below 8 still get bars 1 thick.
    const int t = std::max(1, size.height / 8);
    const int top = 1, bottom = size.height - 1, mid = size.height / 2;
    for (int i = 0; i < count; ++i) {
        const unsigned s = segmentsOf(text[static_cast<std::size_t>(i)]);
        // One column is left free at each side of a cell: with cell 5, the first character spans
        // x0 = 1 to x1 = 4, with centre 2.
        const int x0 = i * cell + 1, x1 = (i + 1) * cell - 1, cx = (x0 + x1) / 2;
        if (s & A) mask.FillInk(x0, top, x1, top + t);
        if (s & B) mask.FillInk(x1 - t, top, x1, mid);
        if (s & C) mask.FillInk(x1 - t, mid, x1, bottom);
        if (s & D) mask.FillInk(x0, bottom - t, x1, bottom);
        if (s & E) mask.FillInk(x0, mid, x0 + t, bottom);
        if (s & F) mask.FillInk(x0, top, x0 + t, mid);
        if (s & G) mask.FillInk(x0, mid - t / 2, x1, mid - t / 2 + t);
        if (s & Stem) mask.FillInk(cx, mid, cx + t, bottom);
        if (s & Colon) {
            mask.FillInk(cx - t / 2, size.height / 3 - t / 2, cx - t / 2 + t,
                         size.height / 3 - t / 2 + t);
            mask.FillInk(cx - t / 2, 2 * size.height / 3 - t / 2, cx - t / 2 + t,
                         2 * size.height / 3 - t / 2 + t);
        }
    }
    return mask;
}
