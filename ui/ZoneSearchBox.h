// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "ui/widgets/ComboBox.h"
#include "zones/PlaceIndex.h"
#include "zones/ZoneList.h"

class PlaceLoader;
class SuggestionPopup;

// The zone box as a search over places: suggestions drop down under its field as the user
// types, and the box tells what the user took or typed; which zone the clock then follows
// is the window's to decide.
class ZoneSearchBox : public ComboBox {
    Q_OBJECT
public:
    explicit ZoneSearchBox(QWidget* parent = nullptr);

    // Starts the search over places, once the box is editable.
    void SetPlaces(PlaceLoader& places);
    // The zone list's entries, searched too; selects the one the list names. After SetPlaces.
    void SetZoneList(const ZoneList& list);
    // The place whose name text is, if any.
    std::optional<Place> NamedPlace(const QString& text) const;
    void CloseSuggestions();

signals:
    // The user typed text into the field.
    void zoneTyped(const QString& text);
    // The user took a suggestion; the field holds its name already.
    void placeChosen(const Place& place);

private:
    void OnTextEdited(const QString& text);
    void OnChosen(int row);

    PlaceLoader* places_ = nullptr;
    SuggestionPopup* popup_ = nullptr;
    std::vector<Place> suggestions_;
    // Typed into before the places came: searched again when they come.
    bool typedEarly_ = false;
};
