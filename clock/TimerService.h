// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Window timers: each id is armed for one expiry at a time. The handler is called with the
// id on the owner's thread, from its event loop, after the timer has been disarmed, so it
// may arm the same id again.
class TimerService {
public:
    using Handler = std::function<void(unsigned id)>;

    TimerService() = default;
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;
    virtual ~TimerService() = default;

    virtual void SetHandler(Handler handler) = 0;
    // Arms id to expire once after ms milliseconds (negative counts as 0), replacing any
    // arming of id that has not expired yet.
    virtual void SetTimer(unsigned id, int ms) = 0;
    // No expiry of id until it is armed again; nothing happens when it is not armed.
    virtual void KillTimer(unsigned id) = 0;
};
