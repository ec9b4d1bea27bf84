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
