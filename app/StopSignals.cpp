// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StopSignals.h"

#include <csignal>

#include "clock/SignalPipe.h"

StopSignals::StopSignals(QObject* parent)
    : QObject(parent), pipe_(new SignalPipe({SIGTERM, SIGINT, SIGHUP}, this)) {
    // A stop that no event loop reads (one stuck waiting on the display server) still ends
    // the program, if without a save.
    pipe_->SetUnreadLimit(std::chrono::seconds(5));
    connect(pipe_, &SignalPipe::received, this, [this](const QList<int>& signos) {
        for (const int signo : signos) emit stopRequested(signo);
    });
}

bool StopSignals::Installed() const {
    return pipe_->Installed();
}
