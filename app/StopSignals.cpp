#include "app/StopSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace {

constexpr std::array kStopSignals{SIGTERM, SIGINT, SIGHUP};
int g_writeFd = -1;
std::array<struct sigaction, kStopSignals.size()> g_previous{};

// A stop the event loop has not read by then ends the process as SIGALRM does: a loop
// stuck in a call to the display server would otherwise leave only SIGKILL.
constexpr unsigned kUnreadStopSeconds = 5;

// Only what is safe in a signal handler: one write to a pipe that never blocks, and an alarm.
extern "C" void WriteStopByte(int signo) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] const auto ignored = ::write(g_writeFd, &byte, 1);
    ::alarm(kUnreadStopSeconds);
    errno = saved;
}

}  // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
    if (g_writeFd >= 0) return;
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
    readFd_ = fds[0];
    g_writeFd = fds[1];
    struct sigaction action {};
    action.sa_handler = WriteStopByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        sigaction(kStopSignals[i], &action, &g_previous[i]);
    notifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::Drain);
}

StopSignals::~StopSignals() {
    if (notifier_ == nullptr) return;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        sigaction(kStopSignals[i], &g_previous[i], nullptr);
    ::close(g_writeFd);
    g_writeFd = -1;
    ::close(readFd_);
}

void StopSignals::Drain() {
    ::alarm(0);
    unsigned char bytes[16];
    ssize_t count = 0;
    while ((count = ::read(readFd_, bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i) emit stopRequested(bytes[i]);
    }
}
