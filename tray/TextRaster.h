// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include <QFont>
#include <QImage>

#include "tray/IconMask.h"

// Character height, in pixels and not counting internal leading, of the font that
// draws into an icon iconHeight pixels high: three quarters of it, rounded down.
int TextFontPixelSize(int iconHeight);

// The font for an icon iconHeight pixels high: a narrow proportional sans-serif face
// of normal weight, drawn without anti-aliasing. Liberation Sans Narrow is asked for
// first, then Nimbus Sans Narrow, then whatever sans-serif face fontconfig offers.
// Needs a QGuiApplication.
QFont TextIconFont(int iconHeight);

// Draws text (UTF-8, ending at its first zero byte) black on white with the given font
// into an image of the given size: one line from the top-left corner, the top of the
// character cell at row 0, cut off at the right and bottom edges. A null image when
// there is no QGuiApplication, the size is outside 1..kMaxIconSide, or the image can't
// be made.
QImage DrawTextImage(std::string_view text, IconSize size, const QFont& font);

// The drawing as an icon mask, every dark pixel ink and every other background. Without
// a font, the one for the icon's height. Nullopt where DrawTextImage gives a null image.
std::optional<IconMask> RasterizeText(std::string_view text, IconSize size, const QFont& font);
std::optional<IconMask> RasterizeText(std::string_view text, IconSize size);
