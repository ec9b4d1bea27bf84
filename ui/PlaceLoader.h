// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "res/UserText.h"
#include "ui/ClockDlgServices.h"
#include "ui/widgets/SuggestionPopup.h"
#include "zones/PlaceIndex.h"

// The places that the settings window's search fields share: read on a worker thread while
// the window shows, let go when it hides. Until they come, the zone list's entries alone are
// searched.
class PlaceLoader : public QObject {
    Q_OBJECT
public:
    // Keeps the places only while window is visible.
    PlaceLoader(const ClockDlgServices& services, QWidget* window);
    // Waits for a load under way: its task runs the services' code.
    ~PlaceLoader() override;

    // The entries of the zone list, searched until the places come.
    void SetListPlaces(std::vector<Place> places);
    // What the fields search; the first call starts the load.
    const PlaceIndex& Index();
    // One load at a time, as libgeonames is not for two threads.
    void StartLoading();
    bool Loaded() const { return places_ != nullptr; }
    bool Loading() const { return load_.isValid(); }
    // Gives the places' memory back; the next show loads them again.
    void Release();
    // What the places lack (ClockDlgServices::missingPlaceData), known once they came.
    const std::vector<UserText>& Missing() const { return missing_; }
    // The suggestions' rows for places: each with its time now.
    std::vector<SuggestionPopup::Row> Rows(const std::vector<Place>& places) const;

signals:
    // The places came and are kept: what was typed before is worth searching again.
    void loaded();
    // They were let go: suggestions of them are gone with them.
    void released();

private:
    void OnLoaded();

    ClockDlgServices services_;
    QPointer<QWidget> window_;
    std::vector<Place> listPlaces_;
    std::unique_ptr<PlaceIndex> listIndex_;  // listPlaces_', made when first needed
    std::unique_ptr<PlaceIndex> places_;
    std::vector<UserText> missing_;
    bool missingSaid_ = false;
    QFuture<PlaceIndex> load_;
    QFutureWatcher<PlaceIndex>* watcher_ = nullptr;
};
