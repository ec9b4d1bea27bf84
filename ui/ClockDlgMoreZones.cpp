// SPDX-License-Identifier: GPL-3.0-or-later
// The further zones: their lines in the tooltip and in the icons' menu, the menu's choice of
// the zone the icons show, and the settings window's list of them.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "clock/Clock.h"
#include "clock/FurtherZoneLine.h"
#include "clock/Tick.h"
#include "res/Translations.h"
#include "settings/Settings.h"
#include "ui/ClockDlg.h"
#include "ui/PlaceLoader.h"
#include "ui/ZoneSearchBox.h"
#include "ui/widgets/MessageBoxes.h"
#include "ui_ClockDlg.h"

namespace {
constexpr std::size_t kSuggestions = 10;
constexpr int kNameRole = Qt::UserRole;
constexpr int kZoneIdRole = Qt::UserRole + 1;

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

void CClockDlg::ConnectMoreZoneControls() {
    m_pMoreZoneList = ui->moreZoneList;
    connect(m_pMoreZoneList, &QListWidget::currentRowChanged, this,
            &CClockDlg::EnableMoreZoneButtons);
    connect(ui->removeZoneButton, &QPushButton::clicked, this, &CClockDlg::OnRemoveZone);
    connect(ui->zoneUpButton, &QPushButton::clicked, this, [this] { MoveZone(-1); });
    connect(ui->zoneDownButton, &QPushButton::clicked, this, [this] { MoveZone(1); });
    QLineEdit* field = ui->addZoneField;
    m_pAddSuggestions = new SuggestionPopup(field);
    m_pAddSuggestions->setParent(this);
    connect(field, &QLineEdit::textEdited, this, &CClockDlg::OnAddZoneTextEdited);
    connect(m_pAddSuggestions, &SuggestionPopup::Chosen, this, &CClockDlg::AddZoneFromSuggestion);
    connect(ui->addZoneButton, &QPushButton::clicked, this, &CClockDlg::OnAddZoneButton);
    connect(m_pPlaces.get(), &PlaceLoader::loaded, this, [this] {
        if (std::exchange(m_bAddTypedEarly, false)) OnAddZoneTextEdited(ui->addZoneField->text());
    });
    connect(m_pPlaces.get(), &PlaceLoader::released, this, [this] { m_bAddTypedEarly = false; });
    FillMoreZoneList();
}

void CClockDlg::FillMoreZoneList() {
    m_pMoreZoneList->clear();
    for (const ZoneInForce& entry : m_moreZones) {
        const QString name = QString::fromStdString(entry.zone.name);
        const QString zoneId = QString::fromStdString(entry.zone.zoneId);
        // Shown as the tooltip shows them: a name of megabytes would hold up every repaint.
        const QString shownName = Shown(entry.zone.name), shownId = Shown(entry.zone.zoneId);
        auto* item = new QListWidgetItem(
            //: A line of the further zones' list: %1 the place's name, %2 its tz name
            //: (Asia/Tokyo).
            entry.rules ? tr("%1 — %2").arg(shownName, shownId)
                        : tr("%1 — %2, not known on this computer").arg(shownName, shownId),
            m_pMoreZoneList);
        item->setData(kNameRole, name);
        item->setData(kZoneIdRole, zoneId);
    }
    if (m_pMoreZoneList->count() > 0) m_pMoreZoneList->setCurrentRow(0);
    EnableMoreZoneButtons();
}

void CClockDlg::TakeMoreZoneList() {
    std::vector<FurtherZone> zones;
    for (int row = 0; row < m_pMoreZoneList->count(); ++row) {
        const QListWidgetItem* item = m_pMoreZoneList->item(row);
        zones.push_back({item->data(kNameRole).toString().toStdString(),
                         item->data(kZoneIdRole).toString().toStdString()});
    }
    if (zones == MoreZones()) return;
    SetMoreZones(std::move(zones));
    m_bMoreZonesStored = true;
}

void CClockDlg::OnAddZoneTextEdited(const QString& text) {
    // Only places with a time zone of their own can be followed beside the main zone.
    m_addSuggestions = m_pPlaces->Index().Find(text.toStdString(), kSuggestions);
    m_bAddTypedEarly = !m_pPlaces->Loaded();
    std::erase_if(m_addSuggestions, [](const Place& place) { return place.zoneId.empty(); });
    m_pAddSuggestions->SetRows(m_pPlaces->Rows(m_addSuggestions));
}

void CClockDlg::AddZoneFromSuggestion(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_addSuggestions.size()) return;
    const Place place = m_addSuggestions[static_cast<std::size_t>(row)];
    if (!m_services.findZone(place.zoneId)) {
        m_services.messageBoxes.Show(this, MessageIcon::Warning,
                                     tr("The time zone %1 is not known on this computer.")
                                         .arg(QString::fromStdString(place.zoneId)));
        return;
    }
    const QString name = QString::fromStdString(place.BoxName());
    const QString zoneId = QString::fromStdString(place.zoneId);
    auto* item = new QListWidgetItem(tr("%1 — %2").arg(name, zoneId), m_pMoreZoneList);
    item->setData(kNameRole, name);
    item->setData(kZoneIdRole, zoneId);
    m_pMoreZoneList->setCurrentItem(item);
    m_pAddSuggestions->Close();
    m_addSuggestions.clear();
    ui->addZoneField->clear();
}

void CClockDlg::OnAddZoneButton() {
    QLineEdit* field = ui->addZoneField;
    if (m_pAddSuggestions->IsOpen()) {
        AddZoneFromSuggestion(m_pAddSuggestions->HighlightedRow());
        return;
    }
    const QString text = field->text().trimmed();
    const std::optional<Place> place =
        text.isEmpty() ? std::nullopt : m_pPlaces->Index().FindExact(text.toStdString());
    // The places are still being read and may hold it: the suggestions open when they come.
    if (!place && !text.isEmpty() && !m_pPlaces->Loaded()) return;
    if (!place || place->zoneId.empty()) {
        m_services.messageBoxes.Show(
            this, MessageIcon::Warning,
            text.isEmpty()
                ? tr("Type a city, a country or a time zone, then choose it.")
                : tr("No place with a time zone of its own is called \"%1\".").arg(text));
        field->setFocus();
        return;
    }
    m_addSuggestions = {*place};
    AddZoneFromSuggestion(0);
}

void CClockDlg::OnRemoveZone() {
    const int row = m_pMoreZoneList->currentRow();
    if (row < 0) return;
    delete m_pMoreZoneList->takeItem(row);
    m_pMoreZoneList->setCurrentRow(std::min(row, m_pMoreZoneList->count() - 1));
    EnableMoreZoneButtons();
}

void CClockDlg::MoveZone(int step) {
    const int row = m_pMoreZoneList->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_pMoreZoneList->count()) return;
    QListWidgetItem* item = m_pMoreZoneList->takeItem(row);
    m_pMoreZoneList->insertItem(to, item);
    m_pMoreZoneList->setCurrentRow(to);
}

void CClockDlg::EnableMoreZoneButtons() {
    const int row = m_pMoreZoneList->currentRow();
    const int count = m_pMoreZoneList->count();
    ui->removeZoneButton->setEnabled(row >= 0);
    ui->zoneUpButton->setEnabled(row > 0);
    ui->zoneDownButton->setEnabled(row >= 0 && row + 1 < count);
}
