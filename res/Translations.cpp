#include "res/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// The direction Qt lays windows out in comes from the translation: "RTL" in Arabic.
[[maybe_unused]] static const char* const kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

bool InstallTranslations(const QLocale& locale) {
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(locale, QStringLiteral("velmora"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // Qt's standard buttons and the edit box's menu; the program's texts do without them.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return true;
}

QString Translated(const UserText& text) {
    if (text.empty()) return {};
    const QString pattern =
        QCoreApplication::translate(text.context, text.source, nullptr, text.count);
    return QString::fromStdString(FillPlaceMarkers(pattern.toStdString(), text.args));
}
