// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/MoreZones.h"
#include "zones/PlaceIndex.h"

class MessageBoxes;
class PlaceLoader;
class SuggestionPopup;
class ZoneRules;

namespace Ui {
class MoreZonesEditor;
}

// The settings window's list of further zones: places are added by a search of their own,
// removed and put in order. What it holds is the window's to take (OK) or to fill again.
// Its controls take their place in the window's Tab order from where the window's form
// makes it: a part that takes no focus itself cannot be named among the window's tab stops,
// so these end before it and the controls after it follow in the form's order.
class MoreZonesEditor : public QWidget {
    Q_OBJECT
public:
    explicit MoreZonesEditor(QWidget* parent = nullptr);
    ~MoreZonesEditor() override;

    // What the field searches, how a zone is known and where a refusal is said.
    void SetServices(PlaceLoader& places, MessageBoxes& messageBoxes,
                     std::function<std::unique_ptr<ZoneRules>(const std::string&)> findZone);

    struct Entry {
        FurtherZone zone;
        bool known = true;  // this machine has its rules
    };
    void SetZones(const std::vector<Entry>& zones);
    // The list as the user left it.
    std::vector<FurtherZone> Zones() const;

protected:
    // Enter in "Add a place" adds the place typed, or says that none matched.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnTextEdited(const QString& text);
    void AddFromSuggestion(int row);
    void OnAddButton();
    void OnRemove();
    void Move(int step);
    void EnableButtons();
    void Refuse(const QString& message);

    std::unique_ptr<Ui::MoreZonesEditor> ui;
    PlaceLoader* places_ = nullptr;
    MessageBoxes* messageBoxes_ = nullptr;
    std::function<std::unique_ptr<ZoneRules>(const std::string&)> findZone_;
    SuggestionPopup* popup_ = nullptr;
    std::vector<Place> suggestions_;
    // Typed into before the places came: searched again when they come.
    bool typedEarly_ = false;
};
