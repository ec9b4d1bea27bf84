#include "tray/TrayImages.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

namespace {

const QColor kLightInk(Qt::white);
const QColor kDarkInk(Qt::black);

// A StatusNotifierItem icon: the pictures at their own sizes, and word when the host
// reads one, which is how we learn that it has taken the item in (Qt tells nothing).
class HostReadIconEngine final : public QIconEngine {
public:
    HostReadIconEngine(std::vector<QPixmap> pixmaps, std::function<void()> onRead)
        : pixmaps_(std::move(pixmaps)), onRead_(std::move(onRead)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, Best(rect.size()));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (onRead_) onRead_();
        return Best(size);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return Best(size).size();
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const QPixmap& pixmap : pixmaps_) sizes.append(pixmap.size());
        return sizes;
    }
    QIconEngine* clone() const override { return new HostReadIconEngine(*this); }
    QString key() const override { return QStringLiteral("HostReadIconEngine"); }

private:
    // The largest that fits, else the smallest: never scaled up.
    QPixmap Best(QSize size) const {
        const QPixmap* best = nullptr;
        for (const QPixmap& pixmap : pixmaps_) {
            const bool fits = pixmap.width() <= size.width() && pixmap.height() <= size.height();
            if (best == nullptr) {
                best = &pixmap;
            } else if (fits && (best->width() > size.width() || pixmap.width() > best->width())) {
                best = &pixmap;
            } else if (!fits && best->width() > size.width() && pixmap.width() < best->width()) {
                best = &pixmap;
            }
        }
        return best != nullptr ? *best : QPixmap();
    }

    std::vector<QPixmap> pixmaps_;
    std::function<void()> onRead_;
};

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

QIcon TrayIconImage(const ImageKey& key, bool slotKnown, std::function<void()> onHostRead) {
    QIcon icon;
    if (key.pictures.empty()) {
        QImage empty(key.slot.width, key.slot.height, QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        icon.addPixmap(QPixmap::fromImage(empty));
    } else if (key.protocol == TrayProtocol::StatusNotifierItem) {
        std::vector<QPixmap> pixmaps;
        for (const IconMask& picture : key.pictures)
            pixmaps.push_back(QPixmap::fromImage(TrayImageFromMask(picture, key.ink)));
        icon = QIcon(new HostReadIconEngine(std::move(pixmaps), std::move(onHostRead)));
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
