// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <chrono>
#include <csignal>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

// Brings POSIX signals into the event loop: the handler only writes the signal's number to
// a pipe that never blocks (all a signal handler may safely do), and received() reports it
// from the event loop. A signal is held by at most one SignalPipe in the process; the
// handlers before come back when it goes.
class SignalPipe : public QObject {
    Q_OBJECT
public:
    // Hooks signos (each below 256). Nothing is hooked when one of them is held by another
    // SignalPipe already, or when the pipe or a handler cannot be made: see Installed().
    explicit SignalPipe(std::initializer_list<int> signos, QObject* parent = nullptr);
    ~SignalPipe() override;
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    bool Installed() const { return notifier_ != nullptr; }

    // From now on a signal the event loop has not read within limit ends the process as
    // SIGALRM does: a loop stuck in a blocking call (the display server's) would otherwise
    // leave only SIGKILL. Uses the process's one alarm.
    void SetUnreadLimit(std::chrono::seconds limit);

signals:
    // The signals that came since the last report, in order, one entry for each arrival.
    void received(const QList<int>& signos);

private:
    void Drain();
    void Unhook(std::size_t count);

    std::vector<int> signos_;
    std::vector<struct sigaction> previous_;
    bool unreadLimit_ = false;
    int readFd_ = -1;
    int writeFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
