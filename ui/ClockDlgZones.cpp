// The zone list's part of the settings window: filling the zone box from zones.dat and
// following the user's choice of a zone.

#include <QPersistentModelIndex>

#include "platform/ComboBox.h"
#include "platform/DialogBuilder.h"
#include "platform/MessageBoxes.h"
#include "platform/TimeZoneInfo.h"
#include "platform/UpDownControl.h"
#include "res/Dialog102.h"
#include "ui/ClockDlg.h"
#include "ui/ZoneList.h"

namespace {
// Where an entry of the zone box keeps the tz name of its zone, beside its item data.
constexpr int kZoneIdRole = Qt::UserRole + 1;
}  // namespace

void CClockDlg::FillZoneList() {
    auto* zones = DialogItemAs<ComboBox>(*this, dialog102::kZone);
    const ZoneFileContents file = m_services.readZoneFile();
    const ZoneList list = BuildZoneList(file, m_strZoneName, m_nDifference, m_strZoneId);

    // Entries sorted in later move the saved zone's entry down; the model keeps track.
    QPersistentModelIndex selected;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const ZoneEntry& entry = list.entries[i];
        const int row = zones->AddString(QString::fromStdString(entry.name), entry.itemData);
        if (!entry.zoneId.empty())
            zones->setItemData(row, QString::fromStdString(entry.zoneId), kZoneIdRole);
        if (list.selected == i) selected = QPersistentModelIndex(zones->model()->index(row, 0));
    }
    // The box selected its first entry by itself; the saved zone is always among the entries.
    // setCurrentIndex is no choice of the user's, so the stored difference stays.
    zones->setCurrentIndex(selected.isValid() ? selected.row() : -1);

    if (!file.message.empty()) {
        m_services.messageBoxes.Show(this, MessageIcon::Stop, QString::fromStdString(file.message));
    }
}

void CClockDlg::OnSelChangeZone() {
    auto* zones = DialogItemAs<ComboBox>(*this, dialog102::kZone);
    const int index = zones->currentIndex();
    std::optional<std::int32_t> itemData;
    std::string name;
    if (index >= 0) {
        // A zone this machine knows is followed by its own rules, however far away it is.
        const std::string zoneId = zones->itemData(index, kZoneIdRole).toString().toStdString();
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
            m_spinDifference->SetPos(choice.difference);
            break;
        case ZoneChoice::Kind::Refused:
            // The box goes back to the zone whose time is shown, so that the next save does
            // not store the refused zone's name with another zone's difference.
            zones->UndoChoice();
            m_services.messageBoxes.Show(this, MessageIcon::Warning,
                                         QString::fromStdString(choice.message));
            break;
        case ZoneChoice::Kind::Unchanged:
            break;
    }
}
