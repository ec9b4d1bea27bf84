// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

#include "tray/TrayIcon.h"

// The tray as the program sees it: where its icons come from.
class NotificationArea {
public:
    virtual ~NotificationArea() = default;
    // A new icon showing content, after the icons already there in reading order; it
    // leaves the tray when deleted, which must happen before the area goes. name is its
    // object name, for tests and logs.
    virtual std::unique_ptr<TrayIcon> AddIcon(const QString& name,
                                              const TrayIconContent& content) = 0;
};
