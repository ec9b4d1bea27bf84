// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Size of an icon in pixels.
struct IconSize {
    int width = 16;
    int height = 16;
    friend bool operator==(const IconSize&, const IconSize&) = default;
};

// A monochrome picture in the form of icon masks: rows top first, each row a whole
// number of 16-bit words, the most significant bit of a row's first byte is the
// left-most pixel. A set bit is background, a clear bit is ink.
class IconMask {
public:
    // All background. Sizes below 1 are taken as 1.
    IconMask(int width, int height);
    // From raw mask bytes; missing bytes read as background, extra bytes are ignored.
    static IconMask FromBytes(int width, int height, const std::uint8_t* bytes, std::size_t count);
    // From rows of '#' (ink) and any other character (background), for test fixtures.
    static IconMask FromAscii(std::string_view rows);

    static int RowBytesFor(int width) { return (width + 15) / 16 * 2; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    IconSize Size() const { return {width_, height_}; }
    int RowBytes() const { return RowBytesFor(width_); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    // Pixels outside the picture read as background and ignore writes.
    bool IsInk(int x, int y) const;
    void SetInk(int x, int y);
    // Ink on every pixel with x0 <= x < x1 and y0 <= y < y1, clipped to the picture.
    void FillInk(int x0, int y0, int x1, int y1);

    bool IsBlank() const;
    int InkCount() const;
    // One text line a row, '#' for ink and '.' for background.
    std::string ToAscii() const;

    friend bool operator==(const IconMask&, const IconMask&) = default;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};
