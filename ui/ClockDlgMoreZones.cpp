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
    std::vector<FurtherZone> zones;
    for (const ZoneInForce& entry : m_moreZones) zones.push_back(entry.zone);
    return zones;
}

void CClockDlg::SetMoreZones(std::vector<FurtherZone> zones) {
    std::vector<ZoneInForce> next;
    for (FurtherZone& zone : zones) {
        std::unique_ptr<ZoneRules> rules;
        // Rules already read are kept, so a zone's file is read once, not at every change.
        for (ZoneInForce& old : m_moreZones) {
            if (old.rules && old.zone.zoneId == zone.zoneId) {
                rules = std::move(old.rules);
                break;
            }
        }
        if (!rules && !zone.zoneId.empty()) rules = m_services.findZone(zone.zoneId);
        next.push_back({std::move(zone), std::move(rules)});
    }
    m_moreZones = std::move(next);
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
    QStringList lines;
    const std::size_t shown = std::min(m_moreZones.size(), kShownFurtherZones);
    for (std::size_t i = 0; i < shown; ++i) {
        const ZoneInForce& entry = m_moreZones[i];
        lines << Translated(FurtherZoneLine(entry.zone.name, entry.zone.zoneId, entry.rules.get(),
                                            now, m_services.formats));
    }
    if (shown < m_moreZones.size())
        lines << Translated(MoreFurtherZonesLine(m_moreZones.size() - shown));
    return lines;
}

void CClockDlg::RebuildZoneMenu() {
    for (QAction* item : m_zoneLineItems) delete item;
    m_zoneLineItems.clear();
    delete m_pShowInTrayMenu;
    m_pShowInTrayMenu = nullptr;
    if (m_moreZones.empty()) return;

    for (const QString& line : MoreZoneLines(m_services.clock.Now())) {
        auto* item = new QAction(MenuText(line), m_pIconMenu);
        // Read, not chosen: a line of the menu as the tooltip has it.
        item->setEnabled(false);
        m_pIconMenu->insertAction(m_pZoneLinesEnd, item);
        m_zoneLineItems.push_back(item);
    }

    //: A submenu of the tray icons' menu listing every zone: the one checked is the one
    //: the icons show.
    m_pShowInTrayMenu = new QMenu(tr("Show in the &tray"), m_pIconMenu);
    m_pShowInTrayMenu->setObjectName(QStringLiteral("showInTrayMenu"));
    auto* group = new QActionGroup(m_pShowInTrayMenu);
    QAction* main = m_pShowInTrayMenu->addAction(QString());
    main->setCheckable(true);
    main->setChecked(true);
    group->addAction(main);
    const std::size_t shown = std::min(m_moreZones.size(), kShownFurtherZones);
    for (std::size_t i = 0; i < shown; ++i) {
        const FurtherZone& zone = m_moreZones[i].zone;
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
    if (shown < m_moreZones.size()) {
        m_pShowInTrayMenu
            ->addAction(MenuText(Translated(MoreFurtherZonesLine(m_moreZones.size() - shown))))
            ->setEnabled(false);
    }
    // After the main zone's line and the further ones, above the separator under them.
    m_pIconMenu->insertMenu(m_pZoneLinesEnd, m_pShowInTrayMenu);
    ShowMoreZoneLines(MoreZoneLines(m_services.clock.Now()));
}

void CClockDlg::ShowMoreZoneLines(const QStringList& lines) {
    if (static_cast<std::size_t>(lines.size()) != m_zoneLineItems.size()) return;
    for (std::size_t i = 0; i < m_zoneLineItems.size(); ++i)
        m_zoneLineItems[i]->setText(MenuText(lines[static_cast<qsizetype>(i)]));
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
    for (std::size_t i = 0; i < std::min(m_moreZones.size(), kShownFurtherZones); ++i) {
        items[static_cast<qsizetype>(i + 1)]->setEnabled(m_moreZones[i].rules != nullptr &&
                                                         !m_strZoneId.empty());
    }
}

void CClockDlg::SwapInZone(std::size_t index) {
    if (index >= m_moreZones.size() || !m_moreZones[index].rules || m_strZoneId.empty()) return;
    if (HasControls()) m_strZoneName = m_cbZone->currentText().toStdString();
    ZoneInForce chosen = std::move(m_moreZones[index]);
    m_moreZones[index] = ZoneInForce{{m_strZoneName, m_strZoneId}, std::move(m_pZone)};
    m_strZoneName = chosen.zone.name;
    if (HasControls()) {
        m_cbZone->setEditText(QString::fromStdString(m_strZoneName));
        m_typedFrom.reset();
        ui->zoneBox->CloseSuggestions();
    }
    FollowZone(chosen.zone.zoneId, std::move(chosen.rules));
    m_bMoreZonesStored = true;
    RebuildZoneMenu();
    if (HasControls()) FillMoreZoneList();
    const QString report = WriteSettingsInForce();
    if (!report.isEmpty()) m_services.messageBoxes.Show(this, MessageIcon::Warning, report);
    // The icons show the zone now, not at the next minute.
    OnTimer(ClockTimerId);
}

void CClockDlg::FillMoreZoneList() {
    std::vector<MoreZonesEditor::Entry> entries;
    for (const ZoneInForce& entry : m_moreZones)
        entries.push_back({entry.zone, entry.rules != nullptr});
    ui->moreZonesEditor->SetZones(entries);
}

void CClockDlg::TakeMoreZoneList() {
    std::vector<FurtherZone> zones = ui->moreZonesEditor->Zones();
    if (zones == MoreZones()) return;
    SetMoreZones(std::move(zones));
    m_bMoreZonesStored = true;
}
