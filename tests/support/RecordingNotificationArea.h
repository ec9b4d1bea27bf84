// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tray/IconMask.h"
#include "tray/NotificationArea.h"

// A notification area that keeps every call with a copy of its record and answers with
// a result the test chooses. The icon's image is copied too, since the caller may
// release the handle right after the call.
class RecordingNotificationArea : public NotificationArea {
public:
    struct Call {
        NotifyCommand command;
        NotifyIconData data;
        // The AND mask of data.hIcon at the time of the call; empty without an icon.
        std::optional<IconMask> image;
        // Icon handles alive during the call, to tell when a replaced one was released.
        int liveIcons;

        std::string Tip() const { return data.szTip; }
        bool Has(std::uint32_t flag) const { return (data.uFlags & flag) != 0; }
    };

    bool NotifyIcon(NotifyCommand command, const NotifyIconData& data) override;

    // What the next calls answer; true until set.
    void SetResult(bool result) { result_ = result; }

    const std::vector<Call>& Calls() const { return calls_; }
    const Call& Last() const { return calls_.back(); }
    int CountOf(NotifyCommand command) const;
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    bool result_ = true;
};
