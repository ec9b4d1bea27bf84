#pragma once

#include <QObject>

class QSocketNotifier;

// The signals that ask a program to stop (SIGTERM at logout or from kill, SIGINT from
// Ctrl-C, SIGHUP when the terminal or session goes), delivered from the event loop as
// stopRequested instead of ending the process at once. One instance in the process; the
// handlers before it come back when it goes.
class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // False when the handlers could not be installed; the signals then act as before.
    bool Installed() const { return notifier_ != nullptr; }

signals:
    void stopRequested(int signo);

private:
    void Drain();

    int readFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
