// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/IconMask.h"

#include <algorithm>

// width_ and height_ are declared before bytes_, so the buffer is sized from the clamped values.
// For example, width 0 becomes 1 with 2 bytes a row. 0xFF sets every bit, so all pixels start as
// background.
IconMask::IconMask(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      bytes_(static_cast<std::size_t>(RowBytesFor(width_)) * height_, 0xFF) {}

IconMask IconMask::FromBytes(int width, int height, const std::uint8_t* bytes, std::size_t count) {
    IconMask mask(width, height);
    // At most the buffer's size is copied; any bytes not covered stay 0xFF.
    std::copy_n(bytes, std::min(count, mask.bytes_.size()), mask.bytes_.begin());
    return mask;
}

IconMask IconMask::FromAscii(std::string_view rows) {
    std::vector<std::string_view> lines;
    while (!rows.empty()) {
        const auto end = rows.find('\n');
        auto line = rows.substr(0, end);
        // Empty lines add no row, so a leading or trailing newline changes nothing. With no lines
        // at all, the constructor raises height 0 to 1.
        if (!line.empty()) lines.push_back(line);
        rows = end == std::string_view::npos ? std::string_view{} : rows.substr(end + 1);
    }
    int width = 1;
    // Lines shorter than the longest are padded on the right with background.
    for (auto line : lines) width = std::max(width, static_cast<int>(line.size()));
    IconMask mask(width, static_cast<int>(lines.size()));
    for (int y = 0; y < static_cast<int>(lines.size()); ++y) {
        for (int x = 0; x < static_cast<int>(lines[y].size()); ++x) {
            if (lines[y][x] == '#') mask.SetInk(x, y);
        }
    }
    return mask;
}

bool IconMask::IsInk(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    // Each row starts at y * RowBytes, and 8 pixels share a byte. For example, x = 10 reads byte 1
    // with bit 0x20.
    const auto byte = bytes_[static_cast<std::size_t>(y) * RowBytes() + x / 8];
    return (byte & (0x80 >> (x % 8))) == 0;
}

void IconMask::SetInk(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Clearing the bit marks the pixel as ink; the bounds check keeps row padding bits untouched.
    bytes_[static_cast<std::size_t>(y) * RowBytes() + x / 8] &=
        static_cast<std::uint8_t>(~(0x80 >> (x % 8)));
}

// If x1 <= x0 or y1 <= y0 after clipping, the loops run zero times and nothing changes.
void IconMask::FillInk(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) SetInk(x, y);
    }
}

bool IconMask::IsBlank() const {
    return InkCount() == 0;
}

// Only pixels inside width_ are counted; padding bits at the end of a row are not.
int IconMask::InkCount() const {
    int count = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) count += IsInk(x, y) ? 1 : 0;
    }
    return count;
}

std::string IconMask::ToAscii() const {
    std::string out;
    // Each row takes width_ characters plus one newline.
    out.reserve(static_cast<std::size_t>(width_ + 1) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) out += IsInk(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}
