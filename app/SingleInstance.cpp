// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace {

constexpr char kAnswer[] = "ok\n";
// How long a caller may take to say what it asks for; one that says nothing by then is a
// launch of an earlier build, which only ever asked for the settings.
constexpr int kRequestWaitMs = 500;

bool SocketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(bytes.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

}  // namespace

SingleInstance::SingleInstance(QString directory, QString name, QObject* parent)
    : QObject(parent), directory_(std::move(directory)), name_(std::move(name)) {}

struct SingleInstance::Pending {
    QByteArray request;
    // Gone with deleteLater: either may be the one whose signal is being delivered.
    QSocketNotifier* notifier = nullptr;
    QTimer* deadline = nullptr;
};

SingleInstance::~SingleInstance() {
    for (auto& [client, pending] : pending_) ::close(client);
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(QFile::encodeName(Path(".socket")));
    }
    if (lock_) lock_->unlock();
}

QString SingleInstance::DefaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString SingleInstance::NameFor(const QString& application) {
    const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
    QString display = qEnvironmentVariable(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
    for (QChar& c : display) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    }
    return application + QLatin1Char('-') + display;
}

QString SingleInstance::Path(const char* suffix) const {
    return directory_ + QLatin1Char('/') + name_ + QLatin1String(suffix);
}

bool SingleInstance::LockNamesHolder() const {
    if (!lock_) return false;
    qint64 pid = 0;
    QString host;
    QString application;
    return lock_->getLockInfo(&pid, &host, &application);
}

SingleInstance::Role SingleInstance::Acquire(int timeoutMs) {
    QDir().mkpath(directory_);
    const QString lockPath = Path(".lock");
    struct stat info {};
    if (::lstat(QFile::encodeName(lockPath).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        // A folder, a pipe or a link where the lock goes: no lock can be made there, and
        // QLockFile would block reading a pipe. Only the socket tells whether a clock runs.
        if (AskRunningToShow(timeoutMs)) return Role::Second;
        Listen();
        return Role::Alone;
    }
    lock_ = std::make_unique<QLockFile>(lockPath);
    // Held for the whole run, however long: only a dead holder makes a lock stale.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        Listen();
        return Role::First;
    }
    if (lock_->error() != QLockFile::LockFailedError) return Role::Alone;
    if (AskRunningToShow(timeoutMs)) return Role::Second;
    lock_->removeStaleLockFile();
    if (lock_->tryLock(0)) {
        Listen();
        return Role::First;
    }
    // Another launch took it over at the same moment.
    return AskRunningToShow(timeoutMs) ? Role::Second : Role::Alone;
}

bool SingleInstance::Listen() {
    sockaddr_un address;
    if (!SocketAddress(Path(".socket"), address)) return false;
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return false;
    // Nobody answered on it, so a socket file still there was left by a dead holder.
    ::unlink(address.sun_path);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 4) != 0) {
        ::close(listener_);
        listener_ = -1;
        return false;
    }
    notifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::AcceptAll);
    return true;
}

void SingleInstance::AcceptAll() {
    for (;;) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) return;
        auto pending = std::make_unique<Pending>();
        pending->notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        connect(pending->notifier, &QSocketNotifier::activated, this,
                [this, client] { ReadRequest(client); });
        pending->deadline = new QTimer(this);
        pending->deadline->setSingleShot(true);
        connect(pending->deadline, &QTimer::timeout, this, [this, client] {
            const QByteArray request = pending_.at(client)->request;
            Answer(client, request);
        });
        pending->deadline->start(kRequestWaitMs);
        pending_[client] = std::move(pending);
        ReadRequest(client);
    }
}

void SingleInstance::ReadRequest(int client) {
    const auto found = pending_.find(client);
    if (found == pending_.end()) return;
    QByteArray& request = found->second->request;
    char bytes[64];
    for (;;) {
        const ssize_t got = ::recv(client, bytes, sizeof bytes, 0);
        if (got > 0) {
            request.append(bytes, got);
            if (request.contains('\n') || request.size() > 256) break;
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // more to come
        break;  // the caller is done, or gone
    }
    Answer(client, request);
}

void SingleInstance::Answer(int client, const QByteArray& request) {
    const bool planner = request.trimmed() == "plan";
    if (const auto found = pending_.find(client); found != pending_.end()) {
        // Its notifier stops before its socket is closed.
        found->second->notifier->setEnabled(false);
        found->second->notifier->deleteLater();
        found->second->deadline->stop();
        found->second->deadline->deleteLater();
        pending_.erase(found);
    }
    // A caller gone already must not end this process with SIGPIPE.
    (void)!::send(client, kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL);
    ::close(client);
    if (planner) {
        emit planRequested();
    } else {
        emit showRequested();
    }
}

bool SingleInstance::AskRunningToShow(int timeoutMs) {
    sockaddr_un address;
    if (!SocketAddress(Path(".socket"), address)) return false;
    QDeadlineTimer deadline(timeoutMs);
    // The running one may be starting still: its lock comes a moment before its socket. A
    // lock without a holder's record was never written by a running clock.
    while (true) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            const char* request = request_ == Request::Planner ? "plan\n" : "show\n";
            (void)!::send(fd, request, std::strlen(request), MSG_NOSIGNAL);
            pollfd wait{fd, POLLIN, 0};
            char reply[8] = {};
            const int remaining = static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
            const bool answered =
                ::poll(&wait, 1, remaining) > 0 && ::read(fd, reply, sizeof reply) > 0;
            ::close(fd);
            return answered;
        }
        const int error = errno;
        ::close(fd);
        if ((error != ENOENT && error != ECONNREFUSED) || deadline.hasExpired() ||
            !LockNamesHolder())
            return false;
        QThread::msleep(50);
    }
}
