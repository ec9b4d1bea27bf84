// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "tray/NotificationArea.h"

// A notification area that keeps every add, update and removal of its icons with what the
// icon showed, and hands tests the live icons to click (by emitting their signals).
class RecordingNotificationArea : public NotificationArea {
public:
    enum class Command { Add, Update, Delete };
    struct Call {
        Command command;
        // The icon's object name.
        std::string name;
        // What it showed after the call; empty for a removal.
        TrayIconContent content;

        std::string Tip() const { return content.tip.toStdString(); }
    };

    RecordingNotificationArea() = default;
    ~RecordingNotificationArea() override;
    RecordingNotificationArea(const RecordingNotificationArea&) = delete;
    RecordingNotificationArea& operator=(const RecordingNotificationArea&) = delete;

    std::unique_ptr<TrayIcon> AddIcon(const QString& name, const TrayIconContent& content) override;

    // The icon of that name in the tray now, or null.
    TrayIcon* Icon(const QString& name) const;
    std::size_t IconCount() const { return icons_.size(); }

    const std::vector<Call>& Calls() const { return calls_; }
    const Call& Last() const { return calls_.back(); }
    int CountOf(Command command) const;
    void Clear() { calls_.clear(); }

private:
    class RecordingIcon;
    friend class RecordingIcon;

    std::vector<RecordingIcon*> icons_;
    std::vector<Call> calls_;
};
