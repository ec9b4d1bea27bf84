// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cctype>
#include <utility>
#include <vector>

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

namespace {

// A whole number, written with the locale's digits and minus sign (Arabic-Indic in
// Arabic) as the times beside it are; any other value as it stands.
std::string LocaleNumber(const std::string& value) {
    const bool plus = value.starts_with('+');
    const std::string digits = plus ? value.substr(1) : value;
    if (digits.empty() ||
        (!std::isdigit(static_cast<unsigned char>(digits[0])) && digits[0] != '-'))
        return value;
    bool whole = false;
    const qlonglong number = QString::fromStdString(digits).toLongLong(&whole);
    if (!whole) return value;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return ((plus ? locale.positiveSign() : QString()) + locale.toString(number)).toStdString();
}

}  // namespace

QString Translated(const UserText& text) {
    if (text.empty()) return {};
    const QString pattern =
        QCoreApplication::translate(text.context, text.source, nullptr, text.count);
    std::vector<std::string> args;
    args.reserve(text.args.size());
    for (const std::string& arg : text.args) args.push_back(LocaleNumber(arg));
    return QString::fromStdString(FillPlaceMarkers(pattern.toStdString(), args));
}
