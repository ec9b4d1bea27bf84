// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ZoneSearchBox.h"

#include <QLineEdit>

#include "ui/PlaceLoader.h"
#include "ui/widgets/SuggestionPopup.h"

namespace {
constexpr std::size_t kSuggestions = 10;
}  // namespace

ZoneSearchBox::ZoneSearchBox(QWidget* parent) : ComboBox(parent) {}

void ZoneSearchBox::SetPlaces(PlaceLoader& places) {
    QLineEdit* field = lineEdit();
    if (!field || places_) return;
    places_ = &places;
    // The box takes the keys before its field.
    popup_ = new SuggestionPopup(field, this);
    popup_->setParent(this);
    popup_->setObjectName(QStringLiteral("zoneSuggestions"));
    // Only the user's typing: the program's own setEditText sends no textEdited.
    connect(field, &QLineEdit::textEdited, this, &ZoneSearchBox::OnTextEdited);
    connect(popup_, &SuggestionPopup::Chosen, this, &ZoneSearchBox::OnChosen);
    connect(places_, &PlaceLoader::loaded, this, [this] {
        if (std::exchange(typedEarly_, false)) OnTextEdited(currentText());
    });
    connect(places_, &PlaceLoader::released, this, [this] {
        typedEarly_ = false;
        CloseSuggestions();
    });
}

void ZoneSearchBox::SetZoneList(const ZoneList& list) {
    // Each entry keeps the tz name of its zone as its id; it goes in with the entry, as one
    // set afterwards would cost a search for the entry's row.
    std::vector<ComboBox::Item> items;
    items.reserve(list.entries.size());
    std::vector<Place> places;
    for (const ZoneEntry& entry : list.entries) {
        Place place;
        place.kind = PlaceKind::ListEntry;
        place.name = entry.name;
        place.zoneId = entry.zoneId;
        places.push_back(std::move(place));
        items.push_back({QString::fromStdString(entry.name), entry.itemData,
                         entry.zoneId.empty() ? QVariant() : QString::fromStdString(entry.zoneId)});
    }
    if (places_) places_->SetListPlaces(std::move(places));
    const std::vector<int> rows = AddStrings(std::move(items));
    // The box selected its first entry by itself; the saved zone is always among the entries.
    // setCurrentIndex is no choice of the user's, so the stored difference stays.
    setCurrentIndex(list.selected ? rows[*list.selected] : -1);
}

std::optional<Place> ZoneSearchBox::NamedPlace(const QString& text) const {
    if (!places_) return std::nullopt;
    return places_->Index().FindExact(text.toStdString());
}

void ZoneSearchBox::CloseSuggestions() {
    suggestions_ = {};
    if (popup_) popup_->Close();
}

void ZoneSearchBox::OnTextEdited(const QString& text) {
    suggestions_ = places_->Index().Find(text.toStdString(), kSuggestions);
    typedEarly_ = !places_->Loaded();
    popup_->SetRows(places_->Rows(suggestions_));
    emit zoneTyped(text);
}

void ZoneSearchBox::OnChosen(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= suggestions_.size()) return;
    const Place place = suggestions_[static_cast<std::size_t>(row)];
    setEditText(QString::fromStdString(place.BoxName()));
    emit placeChosen(place);
}
