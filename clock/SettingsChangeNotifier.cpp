#include "clock/SettingsChangeNotifier.h"

#include <fcntl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>

namespace {

// The clock watch waits for an instant that never comes (2200-01-01 UTC); what it is there
// for is the cancellation when the clock is set.
constexpr std::time_t kFarFuture = 7258118400;

// Written by the signal handler; the notifier reads the other end from its event loop.
volatile std::sig_atomic_t g_signalWriteFd = -1;
struct sigaction g_previousAction {};

extern "C" void WriteSignalByte(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_signalWriteFd, &byte, 1);
    errno = savedErrno;
}

void Drain(int fd) {
    char buffer[64];
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
}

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
    if (g_signalWriteFd != -1) return false;
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    g_signalWriteFd = fds[1];
    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (sigaction(signo, &action, &g_previousAction) != 0) {
        g_signalWriteFd = -1;
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    signo_ = signo;
    signalReadFd_ = fds[0];
    signalNotifier_ = new QSocketNotifier(signalReadFd_, QSocketNotifier::Read, this);
    connect(signalNotifier_, &QSocketNotifier::activated, this, [this] {
        Drain(signalReadFd_);
        Notify();
    });
    return true;
}

void SettingsChangeNotifier::ReleaseSignalHook() {
    if (signalReadFd_ < 0) return;
    sigaction(signo_, &g_previousAction, nullptr);
    delete signalNotifier_;
    signalNotifier_ = nullptr;
    close(g_signalWriteFd);
    g_signalWriteFd = -1;
    close(signalReadFd_);
    signalReadFd_ = -1;
}
