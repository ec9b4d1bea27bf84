// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "tray/IconMask.h"

// Largest icon side either renderer draws; nothing in a tray comes near it.
inline constexpr int kMaxIconSide = 256;

// Draws the first two characters of text as seven-segment glyphs in two cells, plus a
// colon at the right edge when the third character is a colon. Only the digits, 'a',
// 'p', '-' (the middle bar) and '+' (the middle bar crossed by an upright) have glyphs;
// every other byte leaves its cell empty. The design is laid out
// on a 16 x 16 grid scaled to size on each axis on its own.
//
// The text ends at its first zero byte. Returns nullopt for a text of fewer than two
// characters, and for a size outside 1..kMaxIconSide on either axis.
std::optional<IconMask> RasterizeLed(std::string_view text, IconSize size);
