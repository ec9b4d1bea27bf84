#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "platform/MessageBoxes.h"
#include "platform/TimeZoneInfo.h"
#include "support/MemoryStore.h"
#include "ui/ClockDlgServices.h"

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

// Every service of the settings window as a fake, in one place.
struct FakeClockServices {
    MemoryStore store;
    RecordingMessageBoxes messageBoxes;
    FixedTimeZone timeZone;
    // An empty zones.dat unless a test reads a real one.
    std::function<ZoneFileContents()> readZoneFile = [] { return ZoneFileContents{}; };
    ClockDlgServices Services() { return {store, messageBoxes, timeZone, readZoneFile}; }
};
