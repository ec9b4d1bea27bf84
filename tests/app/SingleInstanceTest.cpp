#include "app/SingleInstance.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <thread>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const char* suffix) const { return dir.path() + "/velmora-_1" + suffix; }
};

TEST_F(SingleInstanceTest, ASecondLaunchAsksTheFirstToShowAndEnds) {
    SingleInstance first(dir.path(), "velmora-_1");
    ASSERT_EQ(first.Acquire(), SingleInstance::Role::First);
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    SingleInstance second(dir.path(), "velmora-_1");
    EXPECT_EQ(second.Acquire(), SingleInstance::Role::Second);
    // The first answers from its event loop; the second waits on another thread.
    bool answered = false;
    std::thread asking([&] { answered = second.AskRunningToShow(2000); });
    EXPECT_TRUE(shown.wait(2000));
    asking.join();
    EXPECT_TRUE(answered);

    // Another display is another instance.
    SingleInstance elsewhere(dir.path(), "velmora-_2");
    EXPECT_EQ(elsewhere.Acquire(), SingleInstance::Role::First);
}

// A killed program leaves its lock and socket behind; the next start takes them over.
TEST_F(SingleInstanceTest, ALockLeftByADeadProcessDoesNotBlockTheStart) {
    QProcess gone;
    gone.start("true");
    ASSERT_TRUE(gone.waitForFinished());
    const qint64 deadPid = gone.processId() != 0 ? gone.processId() : 999999;
    QFile lock(Path(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + '\n' + QCoreApplication::applicationName().toUtf8() +
               '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();
    QFile(Path(".socket")).open(QIODevice::WriteOnly);

    SingleInstance next(dir.path(), "velmora-_1");
    ASSERT_EQ(next.Acquire(), SingleInstance::Role::First);
    QSignalSpy shown(&next, &SingleInstance::showRequested);
    SingleInstance asking(dir.path(), "velmora-_1");
    EXPECT_EQ(asking.Acquire(), SingleInstance::Role::Second);
    std::thread ask([&] { asking.AskRunningToShow(2000); });
    EXPECT_TRUE(shown.wait(2000)) << "listens on the socket path the dead one left";
    ask.join();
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
