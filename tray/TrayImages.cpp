// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayImages.h"

#include <QPixmap>
#include <algorithm>
#include <utility>

namespace {

const QColor kLightInk(Qt::white);
const QColor kDarkInk(Qt::black);

}  // namespace

QImage TrayImageFromMask(const IconMask& mask, QColor ink) {
    QImage image(mask.Width(), mask.Height(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb inkPixel = ink.rgba();
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (mask.IsInk(x, y)) image.setPixel(x, y, inkPixel);
        }
    }
    return image;
}

QImage TrayImageFromMask(const IconMask& mask, InkStyle style) {
    if (style == InkStyle::Dark) return TrayImageFromMask(mask, kDarkInk);
    QImage image = TrayImageFromMask(mask, kLightInk);
    if (style == InkStyle::Light) return image;
    const QRgb halo = kDarkInk.rgba();
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (mask.IsInk(x, y)) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) touches = mask.IsInk(x + dx, y + dy);
            }
            if (touches) image.setPixel(x, y, halo);
        }
    }
    return image;
}

InkStyle InkStyleFor(InkChoice choice, int colorScheme) {
    switch (choice) {
        case InkChoice::Light:
            return InkStyle::Light;
        case InkChoice::Dark:
            return InkStyle::Dark;
        case InkChoice::Automatic:
            break;
    }
    // A dark scheme has dark panels and a light one light panels, as far as it goes;
    // without a word from the desktop only the halo is safe on both.
    if (colorScheme == 1) return InkStyle::Light;
    if (colorScheme == 2) return InkStyle::Dark;
    return InkStyle::Halo;
}

QIcon TrayIconImage(const ImageKey& key, bool slotKnown) {
    QIcon icon;
    if (key.pictures.empty()) {
        QImage empty(key.slot.width, key.slot.height, QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        icon.addPixmap(QPixmap::fromImage(empty));
    } else {
        QImage image = TrayImageFromMask(key.pictures.front(), key.ink);
        // Qt would scale a larger picture down with smoothing and turn it grey; until
        // the program redraws for the new size, a cut is the better picture.
        if (slotKnown && (image.width() > key.slot.width || image.height() > key.slot.height)) {
            image = image.copy(0, 0, std::min(image.width(), key.slot.width),
                               std::min(image.height(), key.slot.height));
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        // Drawn for device pixels: Qt must not scale it up.
        pixmap.setDevicePixelRatio(key.scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}
