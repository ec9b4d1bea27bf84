#include "app/StopSignals.h"

#include <csignal>

#include "clock/SignalPipe.h"

StopSignals::StopSignals(QObject* parent)
    : QObject(parent), pipe_(new SignalPipe({SIGTERM, SIGINT, SIGHUP}, this)) {
    connect(pipe_, &SignalPipe::received, this, [this](const QList<int>& signos) {
        for (const int signo : signos) emit stopRequested(signo);
    });
}

bool StopSignals::Installed() const {
    return pipe_->Installed();
}
