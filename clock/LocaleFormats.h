// SPDX-License-Identifier: GPL-3.0-or-later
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
    // From the short time format: 12-hour when it holds a day-period field ("AP", "ap",
    // "A", "a" or CLDR's "B") outside quoted text, whatever script the marker is written
    // in: Arabic's "ص"/"م" and Korean's "오전"/"오후" count as AM/PM do.
    std::optional<bool> TwelveHourFormat() const override { return twelveHour_; }
    // The name, then the date and time in the order of the locale's long date-and-time
    // format, joined as the program's translation says ("%1 - %2" in English).
    std::string TipText(const std::string& name, const std::string& date,
                        const std::string& time) const override;

    static bool HasDayPeriod(const QString& timeFormat);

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
    bool twelveHour_ = false;
    bool timeFirst_ = false;
};
