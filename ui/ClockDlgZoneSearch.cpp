// SPDX-License-Identifier: GPL-3.0-or-later
// The zone box as a search over places: suggestions drop down as the user types, a chosen
// place's zone is followed, a typed name of a place follows it too, and any other text is
// a label over the whole-hour difference.
#include <QComboBox>
#include <QFutureWatcher>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QCoreApplication>
#include <QLineEdit>
#include <QPromise>
#include <QThreadPool>
#include <cstdio>
#include <map>

#include "clock/Clock.h"
#include "clock/DayDifference.h"
#include "res/Translations.h"
#include "ui/ClockDlg.h"
#include "ui/DifferenceField.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/SpinBox.h"
#include "ui/widgets/SuggestionPopup.h"
#include "ui_ClockDlg.h"
#include "zones/SecondZone.h"

namespace {
constexpr std::size_t kSuggestions = 10;

// "+7 h", "−3 h": the whole-hour difference as the window's line says it.
QString HoursText(int hours) {
    return QString::fromStdString(AheadShortText(hours * 3600));
}
}  // namespace

void CClockDlg::ConnectZoneSearch() {
    QLineEdit* field = m_cbZone->lineEdit();
    if (!field) return;
    m_pSuggestions = new SuggestionPopup(field, m_cbZone);
    m_pSuggestions->setParent(this);
    // Only the user's typing: the program's own setEditText sends no textEdited.
    connect(field, &QLineEdit::textEdited, this, &CClockDlg::OnZoneTextEdited);
    connect(m_pSuggestions, &SuggestionPopup::Chosen, this, &CClockDlg::OnSuggestionChosen);
}

void CClockDlg::OnZoneTextEdited(const QString& text) {
    m_suggestions = Places().Find(text.toStdString(), kSuggestions);
    m_bZoneTypedEarly = !m_pPlaces;
    m_pSuggestions->SetRows(SuggestionRows(m_suggestions));
    ApplyTypedZoneName(text);
}

const PlaceIndex& CClockDlg::Places() {
    if (m_pPlaces) return *m_pPlaces;
    StartLoadingPlaces();
    // Meanwhile the entries of the list, so that a name of one typed at once still follows it.
    if (!m_pListPlaces) m_pListPlaces = std::make_unique<PlaceIndex>(m_listPlaces, FoldForSearch);
    return *m_pListPlaces;
}

void CClockDlg::StartLoadingPlaces() {
    if (m_pPlaces || m_placesLoad.isValid()) return;
    // Shared: QThreadPool takes a copyable task, and a QPromise is move-only. The task has
    // its own copies of all it reads; nothing of the window's.
    auto promise = std::make_shared<QPromise<PlaceIndex>>();
    m_placesLoad = promise->future();
    if (!m_pPlacesWatcher) {
        // A child: its news of a load that ends after the window is gone goes nowhere.
        m_pPlacesWatcher = new QFutureWatcher<PlaceIndex>(this);
        connect(m_pPlacesWatcher, &QFutureWatcherBase::finished, this, &CClockDlg::OnPlacesLoaded);
    }
    m_pPlacesWatcher->setFuture(m_placesLoad);
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, load = m_services.loadPlaces, list = m_listPlaces]() mutable {
            try {
                promise->addResult(load(std::move(list)));
            } catch (const std::exception&) {
                // Out of memory: no suggestions, as before the load; the window goes on.
            }
            promise->finish();
        });
}

void CClockDlg::OnPlacesLoaded() {
    QFuture<PlaceIndex> load = std::exchange(m_placesLoad, {});
    if (load.resultCount() == 0) return;
    // Taken out of the future, which the watcher holds on to until the next load.
    m_pPlaces = std::make_unique<PlaceIndex>(load.takeResult());
    // Said once on standard error, and on the window's line where a text is not found;
    // the search goes on with what there is.
    if (!std::exchange(m_missingPlacesSaid, true)) {
        m_missingPlaces = m_services.missingPlaceData();
        for (const UserText& missing : m_missingPlaces) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         Translated(missing).toLocal8Bit().constData());
        }
    }
    // A window that hid while they were read does not keep them.
    if (!isVisible()) {
        ReleasePlaces();
        return;
    }
    if (std::exchange(m_bZoneTypedEarly, false)) OnZoneTextEdited(m_cbZone->currentText());
    if (std::exchange(m_bAddTypedEarly, false)) {
        OnAddZoneTextEdited(ui->addZoneField->text());
    }
}

void CClockDlg::ReleasePlaces() {
    m_bZoneTypedEarly = m_bAddTypedEarly = false;
    m_pListPlaces.reset();
    if (!m_pPlaces) return;
    m_pPlaces.reset();
    m_suggestions = {};
    if (m_pSuggestions) m_pSuggestions->Close();
#ifdef __GLIBC__
    // The index is tens of thousands of small blocks; without this the C library keeps
    // their pages for the process.
    malloc_trim(0);
#endif
}

std::vector<SuggestionPopup::Row> CClockDlg::SuggestionRows(const std::vector<Place>& places) {
    // Each zone's rules once a keystroke, however many places share it.
    std::map<std::string, std::unique_ptr<ZoneRules>> zones;
    const std::int64_t now = m_services.clock.Now();
    std::vector<SuggestionPopup::Row> rows;
    for (const Place& place : places) {
        SuggestionPopup::Row row{
            QString::fromStdString(place.nearMatch ? NearMatchText(place.RowText())
                                                   : place.RowText()),
            {}};
        if (!place.zoneId.empty()) {
            auto& zone = zones[place.zoneId];
            if (!zone) zone = m_services.findZone(place.zoneId);
            if (zone)
                row.detail = QString::fromStdString(PlaceTimeText(*zone, now, m_services.formats));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void CClockDlg::ApplyTypedZoneName(const QString& text) {
    if (!m_typedFrom) m_typedFrom = BeforeTyping{m_nDifference, m_strZoneId};
    m_strLeftZone.clear();
    const std::optional<Place> named = Places().FindExact(text.toStdString());
    if (named && FollowPlace(*named)) return;

    // A label over what was in force before.
    if (m_typedFrom->difference != m_nDifference) {
        m_nDifference = m_typedFrom->difference;
        ui->differenceBox->SetValue(m_nDifference);
    }
    if (!m_typedFrom->zoneId.empty()) {
        if (m_typedFrom->zoneId == m_strZoneId) return;
        if (auto rules = m_services.findZone(m_typedFrom->zoneId)) {
            FollowZone(m_typedFrom->zoneId, std::move(rules));
        } else {
            // A stored zone this machine does not know stays stored, as before the typing.
            m_pZone.reset();
            m_strZoneId = m_typedFrom->zoneId;
            SetZoneLine(Translated(UnknownZoneText(m_strZoneId)));
        }
        return;
    }
    ForgetZone();
    if (!text.trimmed().isEmpty() && !m_missingPlaces.empty()) {
        SetZoneLine(Translated(m_missingPlaces.front()));
        return;
    }
    //: The zone box holds a text that names no place: it only labels the icons, which
    //: keep the whole-hour difference %1 (+3 h) from the user's own time.
    SetZoneLine(text.trimmed().isEmpty() ? QString()
                                         : tr("Label only: the clock shows your difference of %1")
                                               .arg(HoursText(m_nDifference)));
}

void CClockDlg::OnSuggestionChosen(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_suggestions.size()) return;
    const Place place = m_suggestions[static_cast<std::size_t>(row)];
    m_cbZone->setEditText(QString::fromStdString(place.BoxName()));
    m_typedFrom.reset();
    m_strLeftZone.clear();
    if (!FollowPlace(place)) ApplyTypedZoneName(m_cbZone->currentText());
}

bool CClockDlg::FollowPlace(const Place& place) {
    if (!place.zoneId.empty()) {
        std::unique_ptr<ZoneRules> rules = m_services.findZone(place.zoneId);
        if (!rules) return false;
        FollowZone(place.zoneId, std::move(rules));
        return true;
    }
    if (place.kind != PlaceKind::ListEntry) return false;
    // A line of zones.dat without a zone of its own: its offset, as when chosen from the list.
    const int index = m_cbZone->findText(QString::fromStdString(place.name), Qt::MatchFixedString);
    if (index < 0) return false;
    const QString typed = m_cbZone->currentText();
    m_cbZone->setCurrentIndex(index);
    OnSelChangeZone();
    m_cbZone->setEditText(typed);
    return true;
}

void CClockDlg::ShowLeftZone() {
    if (m_strLeftZone.empty() || !HasControls()) return;
    const DifferenceEntry entry = CheckDifferenceText(ui->differenceBox->text().toStdString());
    if (!entry.value) return;
    const QString name = QString::fromStdString(m_strLeftZone);
    const std::optional<Difference> difference = Difference::FromHours(*entry.value);
    const std::optional<int> days =
        difference ? DayDifferenceAt(m_services.clock.Now(), *difference) : std::nullopt;
    SetZoneLine(WithDay(
        *entry.value == 0
            ? tr("No longer follows %1: the clock shows local time").arg(name)
            : tr("No longer follows %1: the clock shows local time %2")
                  .arg(name, (*entry.value < 0 ? QStringLiteral("\u2212 ") : QStringLiteral("+ ")) +
                                 //: A whole number of hours (h: hours).
                                 tr("%1 h").arg(locale().toString(std::abs(*entry.value)))),
        days));
}
