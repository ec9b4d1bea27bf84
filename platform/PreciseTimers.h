#pragma once

#include <QObject>
#include <QTimer>
#include <map>

#include "platform/TimerService.h"

// Window timers over Qt's precise timers: coarse ones snap delays of 20 s and more to whole
// seconds and fire up to half a second early, which would tick before the minute changes.
class PreciseTimers : public QObject, public TimerService {
    Q_OBJECT
public:
    explicit PreciseTimers(QObject* parent = nullptr);

    void SetHandler(Handler handler) override;
    void SetTimer(unsigned id, int ms) override;
    void KillTimer(unsigned id) override;

    bool IsArmed(unsigned id) const;

private:
    Handler handler_;
    std::map<unsigned, QTimer*> timers_;  // children of this object
};
