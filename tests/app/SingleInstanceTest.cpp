// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cstring>
#include <thread>

namespace {

constexpr char kName[] = "velmora-_1";

class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const char* suffix) const { return dir.path() + "/velmora-_1" + suffix; }

    // A later launch, asking from another thread while this one's event loop answers for
    // the running instance. Its role, and whether the running one was asked to show.
    std::pair<SingleInstance::Role, bool> LaterLaunch(SingleInstance& running) {
        QSignalSpy shown(&running, &SingleInstance::showRequested);
        SingleInstance later(dir.path(), kName);
        auto role = SingleInstance::Role::First;
        std::thread asking([&] { role = later.Acquire(2000); });
        const bool asked = shown.wait(3000);
        asking.join();
        return {role, asked};
    }

    void WriteLock(const QByteArray& content) {
        QFile lock(Path(".lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(content);
    }
};

TEST_F(SingleInstanceTest, ASecondLaunchAsksTheFirstToShowAndEnds) {
    SingleInstance first(dir.path(), kName);
    ASSERT_EQ(first.Acquire(), SingleInstance::Role::First);
    EXPECT_EQ(LaterLaunch(first), std::make_pair(SingleInstance::Role::Second, true));

    // Another display is another instance.
    SingleInstance elsewhere(dir.path(), "velmora-_2");
    EXPECT_EQ(elsewhere.Acquire(), SingleInstance::Role::First);
}

// The later launch says which window it wants; one of an earlier build says nothing and
// gets the settings, as it always did.
TEST_F(SingleInstanceTest, ALaterLaunchAsksForThePlannerOrTheSettings) {
    SingleInstance first(dir.path(), kName);
    ASSERT_EQ(first.Acquire(), SingleInstance::Role::First);
    for (const bool planner : {true, false}) {
        SCOPED_TRACE(planner);
        QSignalSpy shown(&first, &SingleInstance::showRequested);
        QSignalSpy planned(&first, &SingleInstance::planRequested);
        SingleInstance later(dir.path(), kName);
        if (planner) later.SetRequest(SingleInstance::Request::Planner);
        auto role = SingleInstance::Role::First;
        std::thread asking([&] { role = later.Acquire(2000); });
        EXPECT_TRUE((planner ? planned : shown).wait(3000));
        asking.join();
        EXPECT_EQ(role, SingleInstance::Role::Second);
        EXPECT_EQ(shown.count(), planner ? 0 : 1);
        EXPECT_EQ(planned.count(), planner ? 1 : 0);
    }

    QSignalSpy shown(&first, &SingleInstance::showRequested);
    bool answered = false;
    std::thread silent([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(Path(".socket"));
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        char reply[8] = {};
        answered = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                   ::read(fd, reply, sizeof reply) > 0;
        ::close(fd);
    });
    EXPECT_TRUE(shown.wait(3000));
    silent.join();
    EXPECT_TRUE(answered);
}

// Whatever lies where the lock goes, a launch runs the clock, and the next one is handed
// over to it: only an answer on the socket means a clock runs.
TEST_F(SingleInstanceTest, ALockWithoutAnAnsweringHolderDoesNotBlockTheStart) {
    QProcess gone;
    gone.start("true");
    ASSERT_TRUE(gone.waitForFinished());
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray self = QCoreApplication::applicationName().toUtf8();
    const auto record = [&](qint64 pid) {
        return QByteArray::number(pid) + '\n' + self + '\n' + host + '\n';
    };
    const struct {
        const char* name;
        std::function<void()> leave;
        SingleInstance::Role role;
    } kCases[] = {
        {"empty (never written)", [&] { WriteLock(""); }, SingleInstance::Role::First},
        {"text", [&] { WriteLock("hello world\n"); }, SingleInstance::Role::First},
        {"a dead holder", [&] { WriteLock(record(gone.processId())); },
         SingleInstance::Role::First},
        // A process id reused by a program of the same name, which does not answer.
        {"a live holder that does not answer", [&] { WriteLock(record(getpid())); },
         SingleInstance::Role::First},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(Path(".lock"))); },
         SingleInstance::Role::Alone},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(qPrintable(Path(".lock")), 0600), 0); },
         SingleInstance::Role::Alone},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        c.leave();
        // A socket file is left behind too, as a killed clock leaves it.
        QFile(Path(".socket")).open(QIODevice::WriteOnly);
        {
            SingleInstance next(dir.path(), kName);
            ASSERT_EQ(next.Acquire(200), c.role);
            EXPECT_EQ(LaterLaunch(next), std::make_pair(SingleInstance::Role::Second, true))
                << "listens on the socket path left behind";
        }
        QFile::remove(Path(".lock"));
        QDir().rmdir(Path(".lock"));
    }
}

TEST_F(SingleInstanceTest, NoAnswerWithinTheTimeIsReportedNotWaitedForEver) {
    SingleInstance second(dir.path(), "velmora-_9");
    EXPECT_FALSE(second.AskRunningToShow(100));
}

TEST(SingleInstanceName, NamesTheDisplay) {
    qputenv("DISPLAY", ":7.0");
    EXPECT_EQ(SingleInstance::NameFor("velmora"), "velmora-_7.0");
}

}  // namespace
