// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlaceLoader.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QCoreApplication>
#include <QPromise>
#include <QThreadPool>
#include <QWidget>
#include <cstdio>
#include <map>

#include "clock/Clock.h"
#include "res/Translations.h"
#include "zones/PlaceData.h"

PlaceLoader::PlaceLoader(const ClockDlgServices& services, QWidget* window)
    : services_(services), window_(window) {}

PlaceLoader::~PlaceLoader() {
    if (load_.isValid()) load_.waitForFinished();
}

void PlaceLoader::SetListPlaces(std::vector<Place> places) {
    listPlaces_ = std::move(places);
    listIndex_.reset();
}

const PlaceIndex& PlaceLoader::Index() {
    if (places_) return *places_;
    StartLoading();
    // Meanwhile the entries of the list, so that a name of one typed at once still follows it.
    if (!listIndex_) listIndex_ = std::make_unique<PlaceIndex>(listPlaces_, FoldForSearch);
    return *listIndex_;
}

void PlaceLoader::StartLoading() {
    if (places_ || load_.isValid()) return;
    // Shared: QThreadPool takes a copyable task, and a QPromise is move-only. The task has
    // its own copies of all it reads; nothing of the window's.
    auto promise = std::make_shared<QPromise<PlaceIndex>>();
    load_ = promise->future();
    if (!watcher_) {
        // A child: its news of a load that ends after the window is gone goes nowhere.
        watcher_ = new QFutureWatcher<PlaceIndex>(this);
        connect(watcher_, &QFutureWatcherBase::finished, this, &PlaceLoader::OnLoaded);
    }
    watcher_->setFuture(load_);
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, load = services_.loadPlaces, list = listPlaces_]() mutable {
            try {
                promise->addResult(load(std::move(list)));
            } catch (const std::exception&) {
                // Out of memory: no suggestions, as before the load; the window goes on.
            }
            promise->finish();
        });
}

void PlaceLoader::OnLoaded() {
    QFuture<PlaceIndex> load = std::exchange(load_, {});
    if (load.resultCount() == 0) return;
    // Taken out of the future, which the watcher holds on to until the next load.
    places_ = std::make_unique<PlaceIndex>(load.takeResult());
    // Said once on standard error, and on the window's line where a text is not found;
    // the search goes on with what there is.
    if (!std::exchange(missingSaid_, true)) {
        missing_ = services_.missingPlaceData();
        for (const UserText& missing : missing_) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         Translated(missing).toLocal8Bit().constData());
        }
    }
    // A window that hid while they were read does not keep them.
    if (!window_ || !window_->isVisible()) {
        Release();
        return;
    }
    emit loaded();
}

void PlaceLoader::Release() {
    listIndex_.reset();
    const bool held = places_ != nullptr;
    places_.reset();
    emit released();
    if (!held) return;
#ifdef __GLIBC__
    // The index is tens of thousands of small blocks; without this the C library keeps
    // their pages for the process.
    malloc_trim(0);
#endif
}

std::vector<SuggestionPopup::Row> PlaceLoader::Rows(const std::vector<Place>& places) const {
    // Each zone's rules once a keystroke, however many places share it.
    std::map<std::string, std::unique_ptr<ZoneRules>> zones;
    const std::int64_t now = services_.clock.Now();
    std::vector<SuggestionPopup::Row> rows;
    for (const Place& place : places) {
        SuggestionPopup::Row row{
            QString::fromStdString(place.nearMatch ? NearMatchText(place.RowText())
                                                   : place.RowText()),
            {}};
        if (!place.zoneId.empty()) {
            auto& zone = zones[place.zoneId];
            if (!zone) zone = services_.findZone(place.zoneId);
            if (zone)
                row.detail = QString::fromStdString(PlaceTimeText(*zone, now, services_.formats));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
