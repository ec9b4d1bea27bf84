// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/PreciseTimers.h"

#include <sys/timerfd.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

PreciseTimers::PreciseTimers(QObject* parent) : QObject(parent) {}

// Each notifier is deleted before its descriptor is closed, so it never watches a closed
// descriptor; the fallback QTimers are children of this object and go with it.
PreciseTimers::~PreciseTimers() {
    for (auto& [id, timer] : timers_) {
        delete timer.expiries;
        if (timer.fd >= 0) ::close(timer.fd);
    }
}

void PreciseTimers::SetHandler(Handler handler) {
    handler_ = std::move(handler);
}

// Returns the timer for id and creates it on first use, so later SetTimer calls reuse one
// descriptor. Where timerfd_create fails, the id gets a single-shot precise QTimer instead, and
// that choice holds for as long as this object lives.
PreciseTimers::Timer& PreciseTimers::Made(unsigned id) {
    const auto found = timers_.find(id);
    if (found != timers_.end()) return found->second;
    Timer& timer = timers_[id];
    timer.fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timer.fd >= 0) {
        timer.expiries = new QSocketNotifier(timer.fd, QSocketNotifier::Read, this);
        // The lambda captures id so that Expired knows which timer became readable.
        connect(timer.expiries, &QSocketNotifier::activated, this, [this, id] { Expired(id); });
    } else {
        std::fprintf(stderr, "No timer descriptor (%s): the clock may change late.\n",
                     std::strerror(errno));
        timer.fallback = new QTimer(this);
        timer.fallback->setSingleShot(true);
        timer.fallback->setTimerType(Qt::PreciseTimer);
        connect(timer.fallback, &QTimer::timeout, this, [this, id] {
            // A QTimer has no expiry count to read, so its timeout goes straight to the handler.
            if (handler_) handler_(id);
        });
    }
    return timer;
}

void PreciseTimers::SetTimer(unsigned id, int ms) {
    Timer& timer = Made(id);
    // Negative delays count as 0. For example, 1500 ms arms tv_sec 1 and tv_nsec 500000000.
    const int due = std::max(ms, 0);
    if (timer.fallback != nullptr) {
        timer.fallback->start(due);
        return;
    }
    // it_interval stays zero, so the descriptor expires once, like the single-shot fallback.
    itimerspec arming{};
    arming.it_value.tv_sec = due / 1000;
    // A zero would disarm it: the soonest expiry is a nanosecond away.
    arming.it_value.tv_nsec = (due % 1000) * 1000000L + (due == 0 ? 1 : 0);
    // Arming anew also forgets an expiry not yet delivered.
    ::timerfd_settime(timer.fd, 0, &arming, nullptr);
}

// An unknown id is ignored rather than created. The descriptor and notifier are kept so the id can
// be armed again.
void PreciseTimers::KillTimer(unsigned id) {
    const auto found = timers_.find(id);
    if (found == timers_.end()) return;
    Timer& timer = found->second;
    if (timer.fallback != nullptr) {
        timer.fallback->stop();
        return;
    }
    const itimerspec disarmed{};
    ::timerfd_settime(timer.fd, 0, &disarmed, nullptr);
}

// For a descriptor, the time left is read from the kernel; it reads zero once the timer has
// expired or been disarmed.
bool PreciseTimers::IsArmed(unsigned id) const {
    const auto found = timers_.find(id);
    if (found == timers_.end()) return false;
    const Timer& timer = found->second;
    if (timer.fallback != nullptr) return timer.fallback->isActive();
    itimerspec left{};
    ::timerfd_gettime(timer.fd, &left);
    return left.it_value.tv_sec != 0 || left.it_value.tv_nsec != 0;
}

// The read empties the descriptor's expiry count, so the notifier stops reporting it. One delivery
// calls the handler once, however many expiries the count holds.
void PreciseTimers::Expired(unsigned id) {
    std::uint64_t expiries = 0;
    // Nothing to read: killed or armed anew after it expired, before this delivery.
    if (::read(timers_.at(id).fd, &expiries, sizeof expiries) != sizeof expiries) return;
    if (handler_) handler_(id);
}
