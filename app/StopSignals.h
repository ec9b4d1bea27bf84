// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class SignalPipe;

// The signals that ask a program to stop (SIGTERM at logout or from kill, SIGINT from
// Ctrl-C, SIGHUP when the terminal or session goes), delivered from the event loop as
// stopRequested instead of ending the process at once. One instance in the process; the
// handlers before it come back when it goes.
class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject* parent = nullptr);
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // False when the handlers could not be installed; the signals then act as before.
    bool Installed() const;

signals:
    void stopRequested(int signo);

private:
    SignalPipe* pipe_ = nullptr;
};
