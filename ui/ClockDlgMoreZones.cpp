// SPDX-License-Identifier: GPL-3.0-or-later
// The further zones: their lines in the tooltip and in the icons' menu, the menu's choice of
// the zone the icons show, and what the settings window's list of them (MoreZonesEditor) holds.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <algorithm>

#include "clock/Clock.h"
#include "clock/FurtherZoneLine.h"
#include "clock/Tick.h"
#include "res/Translations.h"
#include "settings/Settings.h"
#include "ui/ClockDlg.h"
#include "ui/MoreZonesEditor.h"
#include "ui/ZoneSearchBox.h"
#include "ui/widgets/MessageBoxes.h"
#include "ui_ClockDlg.h"

namespace {
// A menu reads "&" as the mark of a mnemonic; a zone's name means it as it stands.
QString MenuText(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A name or zone id as the tooltip shows it; what is stored stays as it is.
QString Shown(const std::string& text) {
    return QString::fromStdString(TipZoneName(text));
}
}  // namespace

std::vector<FurtherZone> CClockDlg::MoreZones() const {
    return m_moreZones.Zones();
}

void CClockDlg::SetMoreZones(std::vector<FurtherZone> zones) {
    m_moreZones.Set(std::move(zones));
    RebuildZoneMenu();
}

std::string CClockDlg::MoreZoneTip() const {
    std::string tip;
    for (const QString& line : m_moreZoneLines) {
        tip += '\n';
        tip += line.toStdString();
    }
    return tip;
}

QStringList CClockDlg::MoreZoneLines(std::int64_t now) const {
    return m_moreZones.Lines(now, m_services.formats);
}

void CClockDlg::RebuildZoneMenu() {
    delete m_pShowInTrayMenu;
    m_pShowInTrayMenu = nullptr;
    const std::vector<MoreZonesInForce::Entry>& zones = m_moreZones.Entries();
    m_clock.SetFurtherZoneLines(zones.empty() ? QStringList()
                                              : MoreZoneLines(m_services.clock.Now()));
    if (zones.empty()) return;

    //: A submenu of the tray icons' menu listing every zone: the one checked is the one
    //: the icons show.
    m_pShowInTrayMenu = new QMenu(tr("Show in the &tray"), m_clock.IconMenu());
    m_pShowInTrayMenu->setObjectName(QStringLiteral("showInTrayMenu"));
    auto* group = new QActionGroup(m_pShowInTrayMenu);
    QAction* main = m_pShowInTrayMenu->addAction(QString());
    main->setCheckable(true);
    main->setChecked(true);
    group->addAction(main);
    const std::size_t shown = std::min(zones.size(), kShownFurtherZones);
    for (std::size_t i = 0; i < shown; ++i) {
        const FurtherZone& zone = zones[i].zone;
        QAction* item = m_pShowInTrayMenu->addAction(
            MenuText(Shown(zone.name.empty() ? zone.zoneId : zone.name)));
        item->setCheckable(true);
        group->addAction(item);
        // Queued, as the menu's other items: the choice may arrive from the host over D-Bus.
        connect(item, &QAction::triggered, this, [this, i] {
            QMetaObject::invokeMethod(
                this, [this, i] { SwapInZone(i); }, Qt::QueuedConnection);
        });
    }
    if (shown < zones.size()) {
        m_pShowInTrayMenu
            ->addAction(MenuText(Translated(MoreFurtherZonesLine(zones.size() - shown))))
            ->setEnabled(false);
    }
    // After the main zone's line and the further ones, above the separator under them.
    m_clock.IconMenu()->insertMenu(m_clock.ZoneLinesEnd(), m_pShowInTrayMenu);
    ShowMoreZoneLines(MoreZoneLines(m_services.clock.Now()));
}

void CClockDlg::ShowMoreZoneLines(const QStringList& lines) {
    if (!m_clock.ShowFurtherZoneLines(lines)) return;
    if (!m_pShowInTrayMenu) return;
    // The main zone as it stands now: the window may have renamed it or left its zone.
    const QList<QAction*> items = m_pShowInTrayMenu->actions();
    const std::string name = HasControls() ? m_cbZone->currentText().toStdString() : m_strZoneName;
    QString mainText = MenuText(Shown(name.empty() ? m_strZoneId : name).trimmed());
    if (mainText.isEmpty()) mainText = tr("Local time");
    // Set once: every change of an item is news to the hosts that show the menu.
    items.front()->setText(mainText);
    // A main zone kept as a whole-hour difference has no place among the further zones,
    // which all follow a time zone: swapping it out would lose it.
    const std::vector<MoreZonesInForce::Entry>& zones = m_moreZones.Entries();
    for (std::size_t i = 0; i < std::min(zones.size(), kShownFurtherZones); ++i) {
        items[static_cast<qsizetype>(i + 1)]->setEnabled(zones[i].rules != nullptr &&
                                                         !m_strZoneId.empty());
    }
}

void CClockDlg::SwapInZone(std::size_t index) {
    const std::vector<MoreZonesInForce::Entry>& zones = m_moreZones.Entries();
    if (index >= zones.size() || !zones[index].rules || m_strZoneId.empty()) return;
    if (HasControls()) m_strZoneName = m_cbZone->currentText().toStdString();
    MoreZonesInForce::Entry chosen =
        m_moreZones.SwapIn(index, {{m_strZoneName, m_strZoneId}, std::move(m_pZone)});
    m_strZoneName = chosen.zone.name;
    if (HasControls()) {
        m_cbZone->setEditText(QString::fromStdString(m_strZoneName));
        m_typedFrom.reset();
        ui->zoneBox->CloseSuggestions();
    }
    FollowZone(chosen.zone.zoneId, std::move(chosen.rules));
    RebuildZoneMenu();
    if (HasControls()) FillMoreZoneList();
    const QString report = WriteSettingsInForce();
    if (!report.isEmpty()) m_services.messageBoxes.Show(this, MessageIcon::Warning, report);
    // The icons show the zone now, not at the next minute.
    OnTimer(ClockTimerId);
}

void CClockDlg::FillMoreZoneList() {
    std::vector<MoreZonesEditor::Entry> entries;
    for (const MoreZonesInForce::Entry& entry : m_moreZones.Entries())
        entries.push_back({entry.zone, entry.rules != nullptr});
    ui->moreZonesEditor->SetZones(entries);
}

void CClockDlg::TakeMoreZoneList() {
    std::vector<FurtherZone> zones = ui->moreZonesEditor->Zones();
    if (zones == MoreZones()) return;
    SetMoreZones(std::move(zones));
}
