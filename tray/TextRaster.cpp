// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TextRaster.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include "tray/LedRaster.h"

int TextFontPixelSize(int iconHeight) {
    return 3 * iconHeight / 4;
}

QFont TextIconFont(int iconHeight) {
    QFont font;
    // A narrow face, because fontconfig's usual sans-serif (DejaVu Sans) draws "12:"
    // 19 pixels wide at 12 pixels and the colon falls off a 16-pixel icon.
    font.setFamilies(
        {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")});
    font.setStyleHint(QFont::SansSerif,
                      QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferOutline));
    // A pixel size is the em height, which is the character height without internal
    // leading: at 12 pixels Liberation Sans Narrow has ascent 11 + descent 3 = 14.
    font.setPixelSize(std::max(TextFontPixelSize(iconHeight), 1));
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // Without an explicit preference the xcb platform drops hinting under a non-96 DPI
    // setting, and the glyphs would change with the screen.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

namespace {

bool HaveFonts() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

QImage DrawTextImage(std::string_view text, IconSize size, const QFont& font) {
    if (!HaveFonts()) return {};
    if (size.width < 1 || size.height < 1 || size.width > kMaxIconSide ||
        size.height > kMaxIconSide) {
        return {};
    }
    QImage image(size.width, size.height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.fill(Qt::white);

    text = text.substr(0, text.find('\0'));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Top-left alignment puts the top of the character cell on row 0; one line, with
    // any line break drawn as a space, and what reaches past the edges is cut off.
    painter.drawText(QRect(0, 0, size.width, size.height),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter.end();
    return image;
}

std::optional<IconMask> RasterizeText(std::string_view text, IconSize size, const QFont& font) {
    const QImage image = DrawTextImage(text, size, font);
    if (image.isNull()) return std::nullopt;
    IconMask mask(size.width, size.height);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 128) mask.SetInk(x, y);
        }
    }
    return mask;
}

std::optional<IconMask> RasterizeText(std::string_view text, IconSize size) {
    // Even a QFont can't be made without a QGuiApplication.
    if (!HaveFonts()) return std::nullopt;
    return RasterizeText(text, size, TextIconFont(size.height));
}
