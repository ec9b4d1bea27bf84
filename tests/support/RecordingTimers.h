// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "clock/TimerService.h"

// Window timers that only remember: every call in order, and which ids are armed with
// which delay. Fire() delivers an expiry as the event loop would.
class RecordingTimers : public TimerService {
public:
    struct Call {
        enum Kind { Set, Kill } kind;
        unsigned id;
        int ms;  // 0 for Kill
        friend bool operator==(const Call&, const Call&) = default;
    };

    void SetHandler(Handler handler) override { handler_ = std::move(handler); }
    void SetTimer(unsigned id, int ms) override {
        calls.push_back({Call::Set, id, ms});
        armed[id] = ms < 0 ? 0 : ms;
    }
    void KillTimer(unsigned id) override {
        calls.push_back({Call::Kill, id, 0});
        armed.erase(id);
    }

    // Expires id if it is armed: disarms it and calls the handler. False when not armed.
    bool Fire(unsigned id) {
        if (armed.erase(id) == 0) return false;
        if (handler_) handler_(id);
        return true;
    }

    std::vector<Call> calls;
    std::map<unsigned, int> armed;

private:
    Handler handler_;
};
