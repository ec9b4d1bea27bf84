// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

#include "clock/Tick.h"

// What the icons and the tooltip show, for a window that stands in for them while there is
// no tray.
struct ClockFaceContent {
    Renderer renderer = Renderer::Text;
    std::string hourText;    // "10:"
    std::string minuteText;  // "27"
    std::string amPmText;    // "am", "pm"; empty on the 24-hour clock
    std::string dayText;     // "+1", "-1"; empty on the same date
    QString timeText;        // the user's time format: "10:27 AM"
    QString zoneName;        // "Tokyo (Japan)"; may be empty
    QString dateText;        // the long date there
    QStringList furtherLines;
    friend bool operator==(const ClockFaceContent&, const ClockFaceContent&) = default;
};

// The second zone's time drawn large in the icons' shape (seven-segment digits scaled to
// the window, or the font), with the zone's name, its long date and the further zones'
// lines under it. A screen reader reads the time with the zone's name.
class ClockFace final : public QWidget {
    Q_OBJECT

public:
    explicit ClockFace(QWidget* parent = nullptr);

    void SetContent(const ClockFaceContent& content);
    // The spoken form: "Tokyo (Japan): 10:27 AM, Tuesday, December 15, 2026".
    QString SpokenText() const;

private:
    class Digits;
    ClockFaceContent content_;
    Digits* digits_;
    QLabel* zoneLine_;
    QLabel* dateLine_;
    QLabel* furtherLines_;
};
