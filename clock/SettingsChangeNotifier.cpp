// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/SettingsChangeNotifier.h"

#include <fcntl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <ctime>

#include "clock/SignalPipe.h"

namespace {

// The clock watch waits for an instant that never comes (2200-01-01 UTC); what it is there
// for is the cancellation when the clock is set.
constexpr std::time_t kFarFuture = 7258118400;

// One notifier in the process may hold the signal hook.
bool g_signalHookHeld = false;

}  // namespace

SettingsChangeNotifier::SettingsChangeNotifier(const QStringList& zoneFiles, QObject* parent)
    : QObject(parent), zoneFiles_(zoneFiles) {
    clockFd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (clockFd_ >= 0 && !ArmClockWatch()) {
        close(clockFd_);
        clockFd_ = -1;
    }
    if (clockFd_ >= 0) {
        clockNotifier_ = new QSocketNotifier(clockFd_, QSocketNotifier::Read, this);
        connect(clockNotifier_, &QSocketNotifier::activated, this,
                &SettingsChangeNotifier::OnClockEvent);
    }

    // inotify follows a symlink to its target, so replacing the link /etc/localtime is seen
    // only in its folder. Folder events for other files are filtered by the fingerprint.
    for (const QString& file : zoneFiles_) {
        const QString folder = QFileInfo(file).absolutePath();
        if (QFileInfo(folder).isDir() && !zoneWatcher_.directories().contains(folder)) {
            zoneWatcher_.addPath(folder);
        }
    }
    WatchZoneFiles();
    zoneFingerprint_ = ZoneFingerprint();
    connect(&zoneWatcher_, &QFileSystemWatcher::fileChanged, this,
            &SettingsChangeNotifier::OnZoneEvent);
    connect(&zoneWatcher_, &QFileSystemWatcher::directoryChanged, this,
            &SettingsChangeNotifier::OnZoneEvent);
}

SettingsChangeNotifier::~SettingsChangeNotifier() {
    ReleaseSignalHook();
    delete clockNotifier_;
    if (clockFd_ >= 0) close(clockFd_);
}

void SettingsChangeNotifier::Notify() {
    tzset();
    emit changed();
}

bool SettingsChangeNotifier::ArmClockWatch() {
    itimerspec expiry{};
    expiry.it_value.tv_sec = kFarFuture;
    return timerfd_settime(clockFd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry,
                           nullptr) == 0;
}

void SettingsChangeNotifier::OnClockEvent() {
    std::uint64_t expirations = 0;
    const ssize_t result = read(clockFd_, &expirations, sizeof expirations);
    if (result < 0 && errno == EAGAIN) return;
    // ECANCELED: the clock was set. The watch is spent either way and must be armed again;
    // one that cannot be stays readable, so stop listening rather than spin.
    if (!ArmClockWatch()) clockNotifier_->setEnabled(false);
    Notify();
}

void SettingsChangeNotifier::WatchZoneFiles() {
    // A file replaced by rename drops out of the watch with its old inode; watch the new one.
    const QStringList watched = zoneWatcher_.files();
    for (const QString& file : zoneFiles_) {
        if (!watched.contains(file) && QFileInfo::exists(file)) zoneWatcher_.addPath(file);
    }
}

QByteArray SettingsChangeNotifier::ZoneFingerprint() const {
    QByteArray fingerprint;
    for (const QString& file : zoneFiles_) {
        const QFileInfo info(file);
        fingerprint += info.symLinkTarget().toUtf8();
        fingerprint += '\0';
        QFile content(file);
        // Zone files are a few kilobytes; the cap keeps a strange one from costing much.
        if (content.open(QIODevice::ReadOnly)) fingerprint += content.read(1 << 20);
        fingerprint += '\0';
    }
    return fingerprint;
}

void SettingsChangeNotifier::OnZoneEvent() {
    WatchZoneFiles();
    QByteArray fingerprint = ZoneFingerprint();
    if (fingerprint == zoneFingerprint_) return;
    zoneFingerprint_ = std::move(fingerprint);
    Notify();
}

bool SettingsChangeNotifier::NotifyOnSignal(int signo) {
    if (g_signalHookHeld) return false;
    auto* pipe = new SignalPipe({signo}, this);
    if (!pipe->Installed()) {
        delete pipe;
        return false;
    }
    g_signalHookHeld = true;
    signalPipe_ = pipe;
    connect(signalPipe_, &SignalPipe::received, this, &SettingsChangeNotifier::Notify);
    return true;
}

void SettingsChangeNotifier::ReleaseSignalHook() {
    if (signalPipe_ == nullptr) return;
    delete signalPipe_;
    signalPipe_ = nullptr;
    g_signalHookHeld = false;
}
