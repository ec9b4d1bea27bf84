// SPDX-License-Identifier: GPL-3.0-or-later
// The second zone as a zone with rules of its own: the settings window keeps the stored zone,
// follows it in the difference box and in one line of text, and drops it for the whole-hour
// difference when the user edits the difference.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>

#include "clock/Clock.h"
#include "clock/DayDifference.h"
#include "res/Translations.h"
#include "ui/ClockDlg.h"
#include "ui/widgets/SpinBox.h"
#include "ui_ClockDlg.h"
#include "zones/SecondZone.h"

void CClockDlg::ApplyStoredZone() {
    if (m_strZoneId.empty()) return;
    std::unique_ptr<ZoneRules> rules = m_services.findZone(m_strZoneId);
    if (!rules) {
        // The id stays and is saved back: the zone may be known again after a tzdata update.
        SetZoneLine(Translated(UnknownZoneText(m_strZoneId)));
        // stdio, not iostream: iostream's start-up alone adds 300 kB to the idle program.
        const QString report = QCoreApplication::applicationName() + QStringLiteral(": ") +
                               Translated(UnknownZoneReport(m_strZoneId, m_nDifference)) +
                               QStringLiteral("\n");
        std::fputs(report.toLocal8Bit().constData(), stderr);
        return;
    }
    m_pZone = std::move(rules);
    // The stored whole hours may be out of date (daylight saving since) or out of range.
    m_storedOutOfRange.reset();
    ShowZone(m_services.clock.Now());
}

void CClockDlg::ConnectZoneEdits() {
    // Only the user's edits: the program's own SetText and SetValue send neither signal.
    connect(ui->differenceBox, &SpinBox::textEdited, this, &CClockDlg::OnDifferenceEdited);
    connect(ui->differenceBox, &SpinBox::stepped, this, &CClockDlg::OnDifferenceEdited);
}

void CClockDlg::OnDifferenceEdited() {
    m_typedFrom.reset();
    if (m_pZone) m_strLeftZone = m_cbZone->currentText().toStdString();
    ForgetZone();
    ShowLeftZone();
}

void CClockDlg::FollowZone(std::string zoneId, std::unique_ptr<ZoneRules> rules) {
    m_strZoneId = std::move(zoneId);
    m_pZone = std::move(rules);
    m_strLeftZone.clear();
    ShowZone(m_services.clock.Now());
}

void CClockDlg::ForgetZone() {
    if (m_strZoneId.empty() && !m_pZone) return;
    m_strZoneId.clear();
    m_pZone.reset();
    SetZoneLine({});
}

void CClockDlg::ShowZone(std::int64_t now) {
    if (!m_pZone) return;
    const std::optional<std::int32_t> ahead = ZoneAheadOfLocal(*m_pZone, now);
    if (!ahead) return;
    const int hours = WholeHourDifference(*ahead).Hours();
    if (hours != m_nDifference) {
        m_nDifference = hours;
        // Before OnInitDialog the box is filled from m_nDifference anyway.
        if (HasControls()) ui->differenceBox->SetValue(hours);
    }
    SetZoneLine(
        WithDay(Translated(FollowsZoneText(m_strZoneId, *ahead)), DayDifferenceAt(now, *m_pZone)));
}

QString CClockDlg::WithDay(const QString& line, std::optional<int> days) const {
    if (!days || *days == 0) return line;
    // Whole phrases, so that each language says the day its own way; zones 25 h apart
    // can be two dates apart.
    switch (*days) {
        case 1:
            //: %1 says which zone the clock follows; its date there is tomorrow (the
            //: user's today is today).
            return tr("%1, tomorrow").arg(line);
        case -1:
            return tr("%1, yesterday").arg(line);
        case 2:
            return tr("%1, the day after tomorrow").arg(line);
        case -2:
            return tr("%1, the day before yesterday").arg(line);
        default:
            return line;
    }
}

void CClockDlg::SetZoneLine(const QString& text) {
    // Every tick comes here; the line changes only with an offset.
    if (text == m_strZoneLine) return;
    m_strZoneLine = text;
    if (!HasControls()) return;
    // The line wraps where it runs wider than the window.
    ui->zoneLine->setText(text);
}
