// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "tray/IconMask.h"

// Everything one tray icon shows, handed over whole.
struct TrayIconContent {
    // The drawing at each size the tray asks (the small-icon size first, then the extra
    // sizes); none keeps the icon's place with an empty picture.
    std::vector<IconMask> pictures;
    // The whole tooltip, for hosts that show one text, and the same in two parts, heading
    // (the zone's name) and body (its date and time), for hosts that set the heading
    // apart; with both parts empty the whole one is the heading.
    QString tip;
    QString tipTitle;
    QString tipText;
    // What the icon shows, in words ("Tokyo (Japan), hours"): its name for screen readers
    // and for hosts that sort by name.
    QString title;
    // Its value as a screen reader says it ("Tokyo (Japan), hours: 10").
    QString description;
    friend bool operator==(const TrayIconContent&, const TrayIconContent&) = default;
};

// One icon in the tray, whatever the protocol behind it.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    // Click and DoubleClick: the left button on an XEmbed icon. Activate: a
    // StatusNotifierItem host's activation, its only click. Secondary: the middle button,
    // or the host's secondary activation.
    enum class Reason { Click, DoubleClick, Activate, Secondary };
    Q_ENUM(Reason)

    using QObject::QObject;

    // The whole content at once: a tick is one update.
    virtual void Update(const TrayIconContent& content) = 0;

signals:
    void activated(TrayIcon::Reason reason);
    // The right button, or the host's request for the menu; the menu shows by itself.
    void menuRequested();
};
