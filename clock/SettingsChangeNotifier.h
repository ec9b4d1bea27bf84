// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>

class QSocketNotifier;
class SignalPipe;

// Tells the program that a system setting its display depends on has changed: the wall
// clock jumped (suspend and resume, a clock set by hand or by time sync) or the local time
// zone changed. The local zone is loaded afresh (tzset) before changed() is emitted. Nothing
// is polled: the clock is watched with a timerfd that the kernel cancels when the real-time
// clock is set, the zone files with inotify.
class SettingsChangeNotifier : public QObject {
    Q_OBJECT
public:
    // zoneFiles are the files that name the local zone; tests pass their own.
    explicit SettingsChangeNotifier(const QStringList& zoneFiles = DefaultZoneFiles(),
                                    QObject* parent = nullptr);
    ~SettingsChangeNotifier() override;

    static QStringList DefaultZoneFiles() { return {"/etc/localtime", "/etc/timezone"}; }

    // False where the kernel offers no cancelable real-time timerfd; zone changes are still
    // reported then.
    bool WatchesClock() const { return clockFd_ >= 0; }

    // Loads the local zone afresh and emits changed().
    void Notify();

    // Makes the signal signo (e.g. SIGUSR1) call Notify() from the event loop, so a test can
    // announce a clock it moved by other means. One notifier in the process can hold the
    // hook; false when another holds it or the handler cannot be installed.
    bool NotifyOnSignal(int signo);

signals:
    void changed();

private:
    bool ArmClockWatch();
    void OnClockEvent();
    void OnZoneEvent();
    void WatchZoneFiles();
    QByteArray ZoneFingerprint() const;
    void ReleaseSignalHook();

    QStringList zoneFiles_;
    QFileSystemWatcher zoneWatcher_;
    QByteArray zoneFingerprint_;
    int clockFd_ = -1;
    QSocketNotifier* clockNotifier_ = nullptr;
    SignalPipe* signalPipe_ = nullptr;
};
