// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ClockIconTexts.h"

#include <QCoreApplication>

// The icons' texts keep the settings window's context, where their translations are.

void ClockIconTexts::Make(const TickResult& tick, const std::string& zoneName,
                          const std::string& more) {
    m_strIconTip = tick.tooltip + more;
    m_strTipZoneName = QString::fromStdString(TipZoneName(zoneName));
    const QString& name = m_strTipZoneName;
    const QString date = QString::fromStdString(tick.dateText);
    const QString time = QString::fromStdString(tick.timeText);
    IconTexts& texts = m_iconTexts;
    texts = {};
    if (name.isEmpty()) {
        texts.tipTitle = (date + u' ' + time).toStdString();
        if (!more.empty()) texts.tipText = more.substr(1);
    } else {
        texts.tipTitle = name.toStdString();
        texts.tipText = (date + u' ' + time).toStdString() + more;
    }
    IconTexts& steady = m_steadyIconTexts;
    steady = {};
    if (name.isEmpty()) {
        steady.tipTitle = date.toStdString();
    } else {
        steady.tipTitle = name.toStdString();
        steady.tipText = date.toStdString();
    }
}

QString ClockIconTexts::DayInWords(const std::string& dayText) {
    // "+1", "-2", or with the font's minus sign: the sign first, the days last.
    const int days = dayText.empty() ? 0 : (dayText.back() - '0') * (dayText[0] == '+' ? 1 : -1);
    switch (days) {
        case 1:
            //: The day icon's value for screen readers: the zone's date is the local one's next.
            return QCoreApplication::translate("CClockDlg", "tomorrow");
        case -1:
            //: The day icon's value for screen readers: the zone's date is the local one's last.
            return QCoreApplication::translate("CClockDlg", "yesterday");
        case 2:
            return QCoreApplication::translate("CClockDlg", "the day after tomorrow");
        case -2:
            return QCoreApplication::translate("CClockDlg", "the day before yesterday");
        default:
            return QString::fromStdString(dayText);
    }
}

TrayIconContent ClockIconTexts::Content(Shows shows, const QString& value,
                                        IconPictures pictures) const {
    QString what;
    switch (shows) {
        case Shows::Hours:
            //: What a tray icon shows: the hour digits.
            what = QCoreApplication::translate("CClockDlg", "hours");
            break;
        case Shows::Minutes:
            //: What a tray icon shows: the minute digits.
            what = QCoreApplication::translate("CClockDlg", "minutes");
            break;
        case Shows::AmPm:
            //: What a tray icon shows: "am" or "pm".
            what = QCoreApplication::translate("CClockDlg", "am/pm");
            break;
        case Shows::Day:
            //: What a tray icon shows: "+1" or "-1", the zone's date against the local one.
            what = QCoreApplication::translate("CClockDlg", "day");
            break;
    }
    const QString& name = m_strTipZoneName;
    TrayIconContent content;
    content.pictures = std::move(pictures);
    // The tooltip ends at an embedded zero, as a C string would.
    content.tip = QString::fromStdString(m_strIconTip.substr(0, m_strIconTip.find('\0')));
    const IconTexts& texts = shows == Shows::Minutes ? m_iconTexts : m_steadyIconTexts;
    content.tipTitle = QString::fromStdString(texts.tipTitle);
    content.tipText = QString::fromStdString(texts.tipText);
    //: A tray icon's name: %1 the zone's name, %2 what the icon shows.
    const QString title =
        name.isEmpty()
            ? what
            : QCoreApplication::translate("CClockDlg", "%1, %2", "zone, icon").arg(name, what);
    content.title = title;
    //: What a screen reader says for a tray icon: %1 its name ("Tokyo (Japan), hours"),
    //: %2 what it shows ("10").
    content.description =
        QCoreApplication::translate("CClockDlg", "%1: %2", "icon, value").arg(title, value);
    return content;
}
