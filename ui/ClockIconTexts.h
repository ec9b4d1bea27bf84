// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

#include "clock/Tick.h"
#include "tray/IconRenderers.h"
#include "tray/TrayIcon.h"

// An icon's tooltip and the texts beside it (see TrayIconContent): what every icon shares
// is made once a tick (Make), then each icon adds its name, which says what it shows, and
// its spoken value, what it shows now; one more kind of icon adds a value here. Only the
// minutes' icon, whose picture changes every minute anyway, carries the time in the
// tooltip's parts; the others tell the zone and its date, which change rarely, so that a
// host hears of one tooltip a minute.
class ClockIconTexts {
public:
    enum class Shows { Hours, Minutes, AmPm, Day };
    // more: the lines after the main zone's, each after a line break.
    void Make(const TickResult& tick, const std::string& zoneName, const std::string& more);
    TrayIconContent Content(Shows shows, const QString& value, IconPictures pictures) const;
    // The day icon's text ("+1") as a screen reader should say it ("tomorrow").
    static QString DayInWords(const std::string& dayText);
    // The zone's name as the last tick's tooltip gave it; empty for a whole-hour difference.
    const QString& ZoneNameShown() const { return m_strTipZoneName; }

private:
    // The last tick's tooltip and the texts beside it that every icon shares, UTF-8.
    std::string m_strIconTip;
    struct IconTexts {
        std::string tipTitle;
        std::string tipText;
    };
    IconTexts m_iconTexts;
    IconTexts m_steadyIconTexts;
    QString m_strTipZoneName;
};
