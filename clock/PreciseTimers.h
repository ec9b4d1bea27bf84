// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <map>

#include "clock/TimerService.h"

class QSocketNotifier;
class QTimer;

// Window timers over Linux timer descriptors. Qt's timers, precise ones too, end in a poll()
// whose timeout the kernel lets run late by a thousandth of it (up to 100 ms): the minute's
// tick came 60 ms late. A timer descriptor expires within the thread's timer slack (50 µs
// by default), and waiting for it costs no more wake-ups than a Qt timer.
class PreciseTimers : public QObject, public TimerService {
    Q_OBJECT
public:
    explicit PreciseTimers(QObject* parent = nullptr);
    ~PreciseTimers() override;

    void SetHandler(Handler handler) override;
    void SetTimer(unsigned id, int ms) override;
    void KillTimer(unsigned id) override;

    bool IsArmed(unsigned id) const;

private:
    struct Timer {
        int fd = -1;  // the timer descriptor, -1 where none could be made
        QSocketNotifier* expiries = nullptr;
        // Where no descriptor could be made, a precise Qt timer, late but never lost.
        QTimer* fallback = nullptr;
    };
    Timer& Made(unsigned id);
    void Expired(unsigned id);

    Handler handler_;
    std::map<unsigned, Timer> timers_;  // notifiers and Qt timers are children of this object
};
