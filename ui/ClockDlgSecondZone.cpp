// SPDX-License-Identifier: GPL-3.0-or-later
// The second zone as a zone with rules of its own: the settings window keeps the stored zone,
// follows it in the difference box and in one line of text, follows what the zone box's
// search names, and drops it for the whole-hour difference when the user edits the difference.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>

#include "clock/Clock.h"
#include "clock/DayDifference.h"
#include "res/Translations.h"
#include "ui/ClockDlg.h"
#include "ui/DifferenceField.h"
#include "ui/PlaceLoader.h"
#include "ui/ZoneSearchBox.h"
#include "ui/widgets/SpinBox.h"
#include "ui_ClockDlg.h"
#include "zones/SecondZone.h"

namespace {
// "+7 h", "−3 h": the whole-hour difference as the window's line says it.
QString HoursText(int hours) {
    return QString::fromStdString(AheadShortText(hours * 3600));
}
}  // namespace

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

void CClockDlg::ApplyTypedZoneName(const QString& text) {
    if (!m_typedFrom) m_typedFrom = BeforeTyping{m_nDifference, m_strZoneId};
    m_strLeftZone.clear();
    const std::optional<Place> named = ui->zoneBox->NamedPlace(text);
    if (named && FollowPlace(*named)) return;

    // A label over what was in force before.
    if (m_typedFrom->difference != m_nDifference) {
        m_nDifference = m_typedFrom->difference;
        ui->differenceBox->SetValue(m_nDifference);
    }
    if (!m_typedFrom->zoneId.empty()) {
        if (m_typedFrom->zoneId == m_strZoneId) return;
        if (auto rules = m_services.findZone(m_typedFrom->zoneId)) {
            FollowZone(m_typedFrom->zoneId, std::move(rules));
        } else {
            // A stored zone this machine does not know stays stored, as before the typing.
            m_pZone.reset();
            m_strZoneId = m_typedFrom->zoneId;
            SetZoneLine(Translated(UnknownZoneText(m_strZoneId)));
        }
        return;
    }
    ForgetZone();
    if (!text.trimmed().isEmpty() && !m_pPlaces->Missing().empty()) {
        SetZoneLine(Translated(m_pPlaces->Missing().front()));
        return;
    }
    //: The zone box holds a text that names no place: it only labels the icons, which
    //: keep the whole-hour difference %1 (+3 h) from the user's own time.
    SetZoneLine(text.trimmed().isEmpty() ? QString()
                                         : tr("Label only: the clock shows your difference of %1")
                                               .arg(HoursText(m_nDifference)));
}

void CClockDlg::OnPlaceChosen(const Place& place) {
    m_typedFrom.reset();
    m_strLeftZone.clear();
    if (!FollowPlace(place)) ApplyTypedZoneName(m_cbZone->currentText());
}

bool CClockDlg::FollowPlace(const Place& place) {
    if (!place.zoneId.empty()) {
        std::unique_ptr<ZoneRules> rules = m_services.findZone(place.zoneId);
        if (!rules) return false;
        FollowZone(place.zoneId, std::move(rules));
        return true;
    }
    if (place.kind != PlaceKind::ListEntry) return false;
    // A line of zones.dat without a zone of its own: its offset, as when chosen from the list.
    const int index = m_cbZone->findText(QString::fromStdString(place.name), Qt::MatchFixedString);
    if (index < 0) return false;
    const QString typed = m_cbZone->currentText();
    m_cbZone->setCurrentIndex(index);
    OnSelChangeZone();
    m_cbZone->setEditText(typed);
    return true;
}

void CClockDlg::ShowLeftZone() {
    if (m_strLeftZone.empty() || !HasControls()) return;
    const DifferenceEntry entry = CheckDifferenceText(ui->differenceBox->text().toStdString());
    if (!entry.value) return;
    const QString name = QString::fromStdString(m_strLeftZone);
    const std::optional<Difference> difference = Difference::FromHours(*entry.value);
    const std::optional<int> days =
        difference ? DayDifferenceAt(m_services.clock.Now(), *difference) : std::nullopt;
    SetZoneLine(WithDay(
        *entry.value == 0
            ? tr("No longer follows %1: the clock shows local time").arg(name)
            : tr("No longer follows %1: the clock shows local time %2")
                  .arg(name, (*entry.value < 0 ? QStringLiteral("\u2212 ") : QStringLiteral("+ ")) +
                                 //: A whole number of hours (h: hours).
                                 tr("%1 h").arg(locale().toString(std::abs(*entry.value)))),
        days));
}
