// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/DesktopColours.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>

namespace {

// These match the scale the header gives: 1 is dark and 2 is light. Every function below returns 0
// when it knows nothing.
constexpr int kDark = 1;
constexpr int kLight = 2;

// Relative luminance runs from 0 for black to 1 for white. Each sRGB channel is turned into linear
// light by the piecewise curve, then the channels are weighted. For example, a grey with every
// channel at 0.5 gives about 0.214.
double Luminance(const QColor& colour) {
    auto linear = [](double s) {
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // Converts to RGB first, so that a colour held as HSV or CMYK still yields its RGB channels.
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// KConfig writes a colour as "r,g,b" (QSettings reads the commas as a list), some files
// hold "r,g,b,a" or a colour name.
QColor ColourFromValue(const QVariant& value) {
    // A comma-separated value arrives as several parts. A lone string arrives as a single part.
    const QStringList parts = value.toStringList();
    // A single part is read as a colour name or "#rrggbb". An unknown name gives an invalid
    // colour, which SchemeOfBackground answers with 0.
    if (parts.size() == 1) return QColor::fromString(parts.front().trimmed());
    if (parts.size() != 3 && parts.size() != 4) return {};
    // Three parts leave alpha at 255, which is opaque.
    int channels[4] = {0, 0, 0, 255};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        channels[i] = parts[i].trimmed().toInt(&ok);
        // Any part that is not a whole number from 0 to 255 makes the whole value no colour.
        if (!ok || channels[i] < 0 || channels[i] > 255) return {};
    }
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

int SchemeOfBackground(const QColor& background) {
    if (!background.isValid()) return 0;
    // The squared form holds when l is above about 0.179 (√0.0525 − 0.05). So the 0.5 grey, at
    // 0.214, counts as light, while a 0.4 grey, at about 0.133, counts as dark.
    const double l = Luminance(background);
    // Contrast with black (l + 0.05) / 0.05 against with white 1.05 / (l + 0.05).
    return (l + 0.05) * (l + 0.05) > 0.05 * 1.05 ? kLight : kDark;
}

// Files are tried in order, and missing ones are skipped. The first file that holds the key
// decides, even when its value is no colour.
int SchemeFromKdeGlobals(const QStringList& files) {
    const QString key = QStringLiteral("Colors:Window/BackgroundNormal");
    for (const QString& file : files) {
        if (!QFileInfo(file).isFile()) continue;
        const QSettings settings(file, QSettings::IniFormat);
        if (settings.contains(key)) return SchemeOfBackground(ColourFromValue(settings.value(key)));
    }
    // When no file names the colour, Breeze's light default applies.
    return kLight;
}

QStringList PlasmaColourFiles() {
    QStringList files;
    QString theme = QStringLiteral("default");
    // locateAll lists the user's plasmarc first. The first one with a usable name wins, and
    // otherwise "default" stays.
    for (const QString& plasmarc :
         QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, "plasmarc")) {
        const QSettings settings(plasmarc, QSettings::IniFormat);
        const QString name = settings.value(QStringLiteral("Theme/name")).toString();
        // A name is a folder's, never a path.
        if (!name.isEmpty() && !name.contains('/') && !name.startsWith('.')) {
            theme = name;
            break;
        }
    }
    // Only the first theme colours file found in the data folders is taken.
    const QString colours =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("plasma/desktoptheme/%1/colors").arg(theme));
    if (!colours.isEmpty()) files.append(colours);
    // Each kdeglobals path is added whether or not it exists, with the user's folder first.
    // SchemeFromKdeGlobals skips the missing ones.
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        files.append(folder + QStringLiteral("/kdeglobals"));
    }
    return files;
}
