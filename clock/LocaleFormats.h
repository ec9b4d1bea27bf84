#pragma once

#include <QLocale>
#include <QString>

#include "clock/LocaleFormatter.h"

// The user's time and long date formats from a Qt locale; by default the system locale,
// which follows LC_ALL, then LC_TIME, then LANG. The formats are read once: a running
// process on Linux cannot learn of a new locale anyway.
class LocaleFormats : public LocaleFormatter {
public:
    explicit LocaleFormats(const QLocale& locale = QLocale::system());

    std::string FormatTime(const SystemTime& time) const override;
    std::string FormatLongDate(const SystemTime& time) const override;

    const QString& TimeFormat() const { return timeFormat_; }
    const QString& DateFormat() const { return dateFormat_; }

    // A Qt time format with its seconds (and fractions of them) taken out together with
    // the separator that led to them, or with the unit text after them when no plain
    // separator led there. Quoted text is kept as it stands.
    static QString WithoutSeconds(const QString& timeFormat);
    // Qt 6.4's data holds CLDR's day-period letter "B" ("Bh:mm" for zh_TW), which its
    // formatter knows no more than any other letter it has no field for, and writes as it
    // stands. It becomes the AM/PM marker, the nearest field Qt has.
    static QString WithAmPmForDayPeriod(const QString& timeFormat);

private:
    QLocale locale_;
    QString timeFormat_;
    QString dateFormat_;
};
