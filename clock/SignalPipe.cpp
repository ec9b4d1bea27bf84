// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/SignalPipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>

namespace {

// The write end of the pipe that holds each signal, -1 for none; the handler reads it.
std::array<volatile std::sig_atomic_t, NSIG> g_writeFds = [] {
    // Descriptor 0 is a real descriptor, so every slot starts at -1 rather than at the zero of
    // value-initialisation.
    std::array<volatile std::sig_atomic_t, NSIG> fds{};
    for (auto& fd : fds) fd = -1;
    return fds;
}();

// Seconds a signal may wait unread before the alarm ends the process; 0 for no limit.
std::array<volatile std::sig_atomic_t, NSIG> g_unreadSeconds{};

// Numbers outside 1 to NSIG-1 count as held, so the constructor refuses them and no index leaves
// the arrays.
bool Held(int signo) {
    return signo <= 0 || signo >= NSIG || g_writeFds[signo] != -1;
}

// errno is saved and restored because write may change it under the interrupted code. With a full
// non-blocking pipe, the byte is dropped rather than blocking. Each arrival sets the alarm again,
// so the limit runs from the latest signal.
extern "C" void WriteSignalByte(int signo) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] const auto ignored = ::write(g_writeFds[signo], &byte, 1);
    if (g_unreadSeconds[signo] > 0) ::alarm(static_cast<unsigned>(g_unreadSeconds[signo]));
    errno = saved;
}

}  // namespace

SignalPipe::SignalPipe(std::initializer_list<int> signos, QObject* parent)
    : QObject(parent), signos_(signos) {
    for (const int signo : signos_) {
        // Each signal travels as one byte, hence the limit of 255. A refusal here comes before the
        // pipe is made, so there is nothing to undo.
        if (signo > 0xFF || Held(signo)) return;
    }
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
    readFd_ = fds[0];
    writeFd_ = fds[1];

    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    // previous_[i] receives signal i's old handler; Unhook(i) restores only the first i that were
    // hooked.
    previous_.resize(signos_.size());
    for (std::size_t i = 0; i < signos_.size(); ++i) {
        // Held again: the same signal twice in signos.
        if (Held(signos_[i])) {
            Unhook(i);
            return;
        }
        // The descriptor is published before the handler is installed, so a signal that arrives at
        // once finds a pipe to write to.
        g_writeFds[signos_[i]] = writeFd_;
        if (sigaction(signos_[i], &action, &previous_[i]) != 0) {
            g_writeFds[signos_[i]] = -1;
            Unhook(i);
            return;
        }
    }
    // The notifier is made only when every signal is hooked, so Installed() is true exactly then.
    notifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalPipe::Drain);
}

SignalPipe::~SignalPipe() {
    // A failed constructor has already closed its pipe or never made one, so only an installed
    // pipe is unhooked here.
    if (notifier_ != nullptr) Unhook(signos_.size());
}

void SignalPipe::SetUnreadLimit(std::chrono::seconds limit) {
    if (notifier_ == nullptr) return;
    // A limit of zero or less turns the alarm off for these signals.
    unreadLimit_ = limit.count() > 0;
    for (const int signo : signos_) g_unreadSeconds[signo] = static_cast<int>(limit.count());
}

// Each old handler comes back before its slot is cleared, so this handler never writes to -1; the
// pipe closes only after all the signals are unhooked.
void SignalPipe::Unhook(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        sigaction(signos_[i], &previous_[i], nullptr);
        g_writeFds[signos_[i]] = -1;
        g_unreadSeconds[signos_[i]] = 0;
    }
    ::close(writeFd_);
    ::close(readFd_);
    writeFd_ = readFd_ = -1;
}

void SignalPipe::Drain() {
    // The waiting signal is being read now, so its pending alarm is cancelled; without a limit,
    // the process's alarm is left alone.
    if (unreadLimit_) ::alarm(0);
    QList<int> signos;
    unsigned char bytes[64];
    ssize_t count = 0;
    // The loop reads 64 bytes at a time until the non-blocking read finds the pipe empty; each
    // byte is one arrival.
    while ((count = ::read(readFd_, bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i) signos.append(bytes[i]);
    }
    if (!signos.isEmpty()) emit received(signos);
}
