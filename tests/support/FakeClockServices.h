// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "support/FixedClock.h"
#include "support/FixedFormats.h"
#include "support/MemoryStore.h"
#include "support/RecordingNotificationArea.h"
#include "support/RecordingTimers.h"
#include "tray/Renderers.h"
#include "ui/ClockDlgServices.h"
#include "ui/widgets/MessageBoxes.h"
#include "zones/TimeZoneInfo.h"

// Message boxes that only record what they would show and return at once. whileOpen
// runs where the user would be looking at the box.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        MessageIcon icon;
        QString text;
        bool ownerVisible;
    };
    void Show(QWidget* owner, MessageIcon icon, const QString& text) override {
        shown.push_back({icon, text, owner && owner->isVisible()});
        if (whileOpen) whileOpen();
    }
    std::vector<Shown> shown;
    std::function<void()> whileOpen;
};

// A local zone of a fixed standard bias.
class FixedTimeZone final : public TimeZoneInfo {
public:
    std::int32_t StandardBiasMinutes() const override { return biasMinutes; }
    std::int32_t biasMinutes = 0;
};

// Every service of the settings window as a fake, in one place. The icons are drawn by the
// real renderers; the clock stands at 2026-08-05 14:07:30 UTC with 24-hour formats.
struct FakeClockServices {
    MemoryStore store;
    RecordingMessageBoxes messageBoxes;
    FixedTimeZone timeZone;
    // An empty zones.dat unless a test reads a real one.
    std::function<ZoneFileContents()> readZoneFile = [] { return ZoneFileContents{}; };
    RecordingNotificationArea tray;
    SystemIconRenderers renderers;
    RecordingTimers timers;
    FixedClock clock{1785938850};
    FixedFormats formats{"%H:%M", "%A, %B %d, %Y"};
    // inUse stands in for the fixed formats, e.g. a real locale's.
    ClockDlgServices Services(const LocaleFormatter* inUse = nullptr) {
        ClockDlgServices services{
            store,    messageBoxes, tray, renderers, timers, clock, inUse ? *inUse : formats,
            timeZone, readZoneFile};
        // The window reads its places from each show on; a test that searches hands in its own.
        services.loadPlaces = [](std::vector<Place> list) {
            return PlaceIndex(std::move(list), FoldForSearch);
        };
        // Nothing lacks in the places handed in; the machine's place data is not asked.
        services.missingPlaceData = [] { return std::vector<UserText>{}; };
        return services;
    }
};
