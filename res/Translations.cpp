#include "res/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <utility>

// The direction Qt lays windows out in comes from the translation: "RTL" in Arabic.
[[maybe_unused]] static const char* const kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

namespace {
// The language installed, for Qt's own texts later; empty for English.
QString g_language;
}  // namespace

bool InstallTranslations(const QLocale& locale) {
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(locale, QStringLiteral("velmora"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    g_language = own->language();
    return true;
}

void InstallQtTranslations() {
    if (g_language.isEmpty()) return;
    const QString language = std::exchange(g_language, {});
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
}

QString Translated(const UserText& text) {
    if (text.empty()) return {};
    const QString pattern =
        QCoreApplication::translate(text.context, text.source, nullptr, text.count);
    return QString::fromStdString(FillPlaceMarkers(pattern.toStdString(), text.args));
}
