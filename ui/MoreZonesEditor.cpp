// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MoreZonesEditor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "clock/Tick.h"
#include "clock/ZoneRules.h"
#include "ui/PlaceLoader.h"
#include "ui/widgets/MessageBoxes.h"
#include "ui/widgets/SuggestionPopup.h"
#include "ui_MoreZonesEditor.h"

namespace {
// Find is asked for ten rows; fewer may reach the popup once places without a zone of their own
// are dropped.
constexpr std::size_t kSuggestions = 10;
// The stored name and zone id live in these roles, apart from the shortened text shown, and
// Zones() reads only them.
constexpr int kNameRole = Qt::UserRole;
constexpr int kZoneIdRole = Qt::UserRole + 1;

// A label's text as a screen reader should say it: without the mnemonic's mark.
QString LabelName(const QLabel& label) {
    QString text = label.text();
    // "&&" is a literal ampersand: it is parked as \x01 while single marks are removed, then
    // restored, so "More &zones && times" becomes "More zones & times".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(u'&')
        .replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

// A name or zone id as the tooltip shows it; what is stored stays as it is.
QString Shown(const std::string& text) {
    return QString::fromStdString(TipZoneName(text));
}
}  // namespace

MoreZonesEditor::MoreZonesEditor(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MoreZonesEditor>()) {
    ui->setupUi(this);
    // Room for four zones at the user's font size; more scroll.
    QListWidget* list = ui->moreZoneList;
    // Four text lines plus the frame at top and bottom.
    list->setFixedHeight(list->fontMetrics().height() * 4 + 2 * list->frameWidth());
    // Qt names a field after its label, but not a list.
    list->setAccessibleName(LabelName(*ui->moreZonesLabel));
    connect(list, &QListWidget::currentRowChanged, this, &MoreZonesEditor::EnableButtons);
    connect(ui->removeZoneButton, &QPushButton::clicked, this, &MoreZonesEditor::OnRemove);
    connect(ui->zoneUpButton, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(ui->zoneDownButton, &QPushButton::clicked, this, [this] { Move(1); });
    connect(ui->addZoneButton, &QPushButton::clicked, this, &MoreZonesEditor::OnAddButton);
    // Enter in the field is the Add button's, not OK's.
    ui->addZoneField->installEventFilter(this);
    EnableButtons();
}

MoreZonesEditor::~MoreZonesEditor() = default;

void MoreZonesEditor::SetServices(
    PlaceLoader& places, MessageBoxes& messageBoxes,
    std::function<std::unique_ptr<ZoneRules>(const std::string&)> findZone) {
    // Only the first call takes effect; until then places_ and popup_ are null, so OnAddButton and
    // the key filter do nothing.
    if (places_) return;
    places_ = &places;
    messageBoxes_ = &messageBoxes;
    findZone_ = std::move(findZone);
    QLineEdit* field = ui->addZoneField;
    popup_ = new SuggestionPopup(field);
    popup_->setParent(this);
    popup_->setObjectName(QStringLiteral("addZoneSuggestions"));
    connect(field, &QLineEdit::textEdited, this, &MoreZonesEditor::OnTextEdited);
    connect(popup_, &SuggestionPopup::Chosen, this, &MoreZonesEditor::AddFromSuggestion);
    // Text typed before the places were read is searched again once they are, so the popup opens
    // without another keystroke.
    connect(places_, &PlaceLoader::loaded, this, [this] {
        if (std::exchange(typedEarly_, false)) OnTextEdited(ui->addZoneField->text());
    });
    connect(places_, &PlaceLoader::released, this, [this] { typedEarly_ = false; });
}

void MoreZonesEditor::SetZones(const std::vector<Entry>& zones) {
    QListWidget* list = ui->moreZoneList;
    list->clear();
    for (const Entry& entry : zones) {
        // Shown as the tooltip shows them: a name of megabytes would hold up every repaint.
        const QString shownName = Shown(entry.zone.name), shownId = Shown(entry.zone.zoneId);
        auto* item = new QListWidgetItem(
            //: A line of the further zones' list: %1 the place's name, %2 its tz name
            //: (Asia/Tokyo).
            entry.known ? tr("%1 — %2").arg(shownName, shownId)
                        : tr("%1 — %2, not known on this computer").arg(shownName, shownId),
            list);
        item->setData(kNameRole, QString::fromStdString(entry.zone.name));
        item->setData(kZoneIdRole, QString::fromStdString(entry.zone.zoneId));
    }
    // A current row makes Remove and the move buttons usable at once.
    if (list->count() > 0) list->setCurrentRow(0);
    EnableButtons();
}

std::vector<FurtherZone> MoreZonesEditor::Zones() const {
    std::vector<FurtherZone> zones;
    // The saved order is the list's row order, which Move changes.
    for (int row = 0; row < ui->moreZoneList->count(); ++row) {
        const QListWidgetItem* item = ui->moreZoneList->item(row);
        zones.push_back({item->data(kNameRole).toString().toStdString(),
                         item->data(kZoneIdRole).toString().toStdString()});
    }
    return zones;
}

bool MoreZonesEditor::eventFilter(QObject* watched, QEvent* event) {
    // Enter is taken over only while the popup is closed and the field has text; otherwise the key
    // goes on to the usual handling.
    if (watched == ui->addZoneField && event->type() == QEvent::KeyPress && popup_ &&
        !popup_->IsOpen() && !ui->addZoneField->text().trimmed().isEmpty()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnAddButton();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MoreZonesEditor::OnTextEdited(const QString& text) {
    // Only places with a time zone of their own can be followed beside the main zone.
    suggestions_ = places_->Index().Find(text.toStdString(), kSuggestions);
    // Remembered so that the loaded signal repeats this search with the field's text.
    typedEarly_ = !places_->Loaded();
    // Dropped here, before the popup gets its rows, so that a chosen row number indexes
    // suggestions_ directly.
    std::erase_if(suggestions_, [](const Place& place) { return place.zoneId.empty(); });
    popup_->SetRows(places_->Rows(suggestions_));
}

void MoreZonesEditor::AddFromSuggestion(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= suggestions_.size()) return;
    const Place place = suggestions_[static_cast<std::size_t>(row)];
    // The rules are only checked for existence and then discarded; the list keeps just the name
    // and id.
    if (!findZone_(place.zoneId)) {
        Refuse(tr("The time zone %1 is not known on this computer.")
                   .arg(QString::fromStdString(place.zoneId)));
        return;
    }
    const QString name = QString::fromStdString(place.BoxName());
    const QString zoneId = QString::fromStdString(place.zoneId);
    // No "not known" suffix: the zone was just found on this computer.
    auto* item = new QListWidgetItem(tr("%1 — %2").arg(name, zoneId), ui->moreZoneList);
    item->setData(kNameRole, name);
    item->setData(kZoneIdRole, zoneId);
    ui->moreZoneList->setCurrentItem(item);
    popup_->Close();
    suggestions_.clear();
    ui->addZoneField->clear();
}

void MoreZonesEditor::OnAddButton() {
    if (!places_) return;
    if (popup_->IsOpen()) {
        // An out-of-range highlighted row is ignored by AddFromSuggestion's own bounds check.
        AddFromSuggestion(popup_->HighlightedRow());
        return;
    }
    const QString text = ui->addZoneField->text().trimmed();
    const std::optional<Place> place =
        text.isEmpty() ? std::nullopt : places_->Index().FindExact(text.toStdString());
    // The places are still being read and may hold it: the suggestions open when they come.
    if (!place && !text.isEmpty() && !places_->Loaded()) return;
    if (!place || place->zoneId.empty()) {
        Refuse(text.isEmpty()
                   ? tr("Type a city, a country or a time zone, then choose it.")
                   : tr("No place with a time zone of its own is called \"%1\".").arg(text));
        ui->addZoneField->setFocus();
        return;
    }
    // A single exact match is made row 0 of the suggestions so that it is added along the same
    // path as a chosen one.
    suggestions_ = {*place};
    AddFromSuggestion(0);
}

void MoreZonesEditor::Refuse(const QString& message) {
    // The top-level window, not this editor, is the message's parent.
    messageBoxes_->Show(window(), MessageIcon::Warning, message);
}

void MoreZonesEditor::OnRemove() {
    QListWidget* list = ui->moreZoneList;
    const int row = list->currentRow();
    if (row < 0) return;
    // takeItem hands the item over, so it must be deleted here.
    delete list->takeItem(row);
    // The row that moved up into the gap becomes current, or the new last row when the last was
    // removed; an empty list gives -1, no current row.
    list->setCurrentRow(std::min(row, list->count() - 1));
    EnableButtons();
}

void MoreZonesEditor::Move(int step) {
    QListWidget* list = ui->moreZoneList;
    const int row = list->currentRow();
    const int to = row + step;
    // Nothing happens without a current row or when the step would leave the list, e.g. moving the
    // first row up.
    if (row < 0 || to < 0 || to >= list->count()) return;
    QListWidgetItem* item = list->takeItem(row);
    list->insertItem(to, item);
    list->setCurrentRow(to);
}

void MoreZonesEditor::EnableButtons() {
    const int row = ui->moreZoneList->currentRow();
    const int count = ui->moreZoneList->count();
    ui->removeZoneButton->setEnabled(row >= 0);
    ui->zoneUpButton->setEnabled(row > 0);
    // Down only when a row exists below the current one.
    ui->zoneDownButton->setEnabled(row >= 0 && row + 1 < count);
}
