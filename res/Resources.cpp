// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/Resources.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <map>

// The resources sit in a static library, where nothing else would pull their
// registration into the program.
static void InitResources() {
    Q_INIT_RESOURCE(velmora);
}

namespace {

// With the built-in reader only: a reader left to guess loads every image-format plugin
// and asks it first.
void AddPng(QIcon& icon, const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
}

QIcon ReadApplicationIcon(int size) {
    QIcon icon;
    const QDir images(QStringLiteral(":/icons/app"));
    if (size > 0) {
        const QString name = QStringLiteral("%1.png").arg(size);
        if (images.exists(name)) AddPng(icon, images.filePath(name));
        return icon;
    }
    for (const QString& name : images.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        AddPng(icon, images.filePath(name));
    }
    return icon;
}

}  // namespace

QIcon ApplicationIcon(int size) {
    static const bool initialised = (InitResources(), true);
    (void)initialised;
    // Never destroyed: a pixmap must not be released after the application object.
    static auto* const loaded = new std::map<int, QIcon>;
    auto it = loaded->find(size);
    if (it == loaded->end()) it = loaded->emplace(size, ReadApplicationIcon(size)).first;
    return it->second;
}
