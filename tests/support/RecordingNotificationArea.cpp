// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingNotificationArea.h"

#include <algorithm>

bool RecordingNotificationArea::NotifyIcon(NotifyCommand command, const NotifyIconData& data) {
    std::optional<IconMask> image;
    if (data.hIcon != nullptr) image = data.hIcon->AndMask();
    calls_.push_back({command, data, std::move(image), LiveIconCount()});
    return result_;
}

int RecordingNotificationArea::CountOf(NotifyCommand command) const {
    return static_cast<int>(std::count_if(
        calls_.begin(), calls_.end(), [&](const Call& call) { return call.command == command; }));
}
