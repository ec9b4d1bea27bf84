// SPDX-License-Identifier: GPL-3.0-or-later
// The zone list's part of the settings window: filling the zone box from zones.dat and
// following the user's choice of a zone.

#include "res/Translations.h"
#include "ui/ClockDlg.h"
#include "ui/ZoneSearchBox.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/MessageBoxes.h"
#include "ui/widgets/SpinBox.h"
#include "ui_ClockDlg.h"
#include "zones/TimeZoneInfo.h"
#include "zones/ZoneList.h"

void CClockDlg::CheckZoneFile() {
    m_zoneFile = m_services.readZoneFile();
    if (!m_zoneFile.message.empty()) {
        m_services.messageBoxes.Show(this, MessageIcon::Stop, Translated(m_zoneFile.message));
    }
}

void CClockDlg::FillZoneList() {
    ui->zoneBox->SetZoneList(BuildZoneList(m_zoneFile, m_strZoneName, m_nDifference, m_strZoneId));
    // The box has its own copy now.
    m_zoneFile = {};
}

void CClockDlg::OnSelChangeZone() {
    ComboBox* zones = m_cbZone;
    m_typedFrom.reset();
    const int index = zones->currentIndex();
    std::optional<std::int32_t> itemData;
    std::string name;
    if (index >= 0) {
        // A zone this machine knows is followed by its own rules, however far away it is.
        const std::string zoneId =
            zones->itemData(index, ComboBox::kIdRole).toString().toStdString();
        if (auto rules = zoneId.empty() ? nullptr : m_services.findZone(zoneId)) {
            FollowZone(zoneId, std::move(rules));
            return;
        }
        bool ok = false;
        const int data = zones->itemData(index).toInt(&ok);
        if (ok) itemData = data;
        name = zones->itemText(index).toStdString();
    }

    const ZoneChoice choice = ChooseZone(itemData, m_services.timeZone.StandardBiasMinutes(), name);
    switch (choice.kind) {
        case ZoneChoice::Kind::Set:
            ForgetZone();
            m_nDifference = choice.difference;
            ui->differenceBox->SetValue(choice.difference);
            break;
        case ZoneChoice::Kind::Refused:
            // The box goes back to the zone whose time is shown, so that the next save does
            // not store the refused zone's name with another zone's difference.
            zones->UndoChoice();
            m_services.messageBoxes.Show(this, MessageIcon::Warning, Translated(choice.message));
            break;
        case ZoneChoice::Kind::Unchanged:
            break;
    }
}
