#include "res/Resources.h"

#include <QDir>

// The resources sit in a static library, where nothing else would pull their
// registration into the program.
static void InitResources() {
    Q_INIT_RESOURCE(velmora);
}

QIcon LoadIconResource(int id) {
    static const bool initialised = (InitResources(), true);
    (void)initialised;
    QIcon icon;
    const QDir images(QStringLiteral(":/icons/%1").arg(id));
    for (const QString& name : images.entryList(QDir::Files)) {
        icon.addFile(images.filePath(name));
    }
    return icon;
}
