/*
 * Keeps one single-shot precise QTimer per id, created on first arming and reused afterwards;
 * every timeout calls the shared handler with its id, when a handler is set.
 */
#include "platform/PreciseTimers.h"

#include <algorithm>

PreciseTimers::PreciseTimers(QObject* parent) : QObject(parent) {}

void PreciseTimers::SetHandler(Handler handler) {
    handler_ = std::move(handler);
}

void PreciseTimers::SetTimer(unsigned id, int ms) {
    QTimer*& timer = timers_[id];
    if (timer == nullptr) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, id] {
            if (handler_) handler_(id);
        });
    }
    // Starting a running QTimer restarts it, so re-arming replaces the pending expiry.
    timer->start(std::max(ms, 0));
}

void PreciseTimers::KillTimer(unsigned id) {
    const auto it = timers_.find(id);
    if (it != timers_.end()) it->second->stop();
}

bool PreciseTimers::IsArmed(unsigned id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second->isActive();
}
