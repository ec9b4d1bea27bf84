// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>

#include "clock/SettingsChangeNotifier.h"

namespace {

// Upper bound on each wait below; every wait ends as soon as the signal count it expects is
// reached, so only a fault makes a test take this long.
constexpr int kBoundMs = 5000;

// Truncates any earlier content. An ASSERT here returns only from this helper, so the calling test
// goes on after a failed open, already marked as failed.
void Write(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Replaces path at once, as tools that set the zone do: a new entry renamed over it.
void ReplaceWithLink(const QString& path, const QString& target) {
    // The new entry sits beside path in the same folder, so the rename can replace path in one
    // step.
    const QString fresh = path + ".new";
    ASSERT_TRUE(QFile::link(target, fresh));
    ASSERT_EQ(std::rename(fresh.toLocal8Bit().constData(), path.toLocal8Bit().constData()), 0);
}

void ReplaceWithFile(const QString& path, const QByteArray& content) {
    const QString fresh = path + ".new";
    // The content is complete before the rename, so path never holds a partly written file; what
    // changes is the entry behind the name.
    Write(fresh, content);
    ASSERT_EQ(std::rename(fresh.toLocal8Bit().constData(), path.toLocal8Bit().constData()), 0);
}

// A folder standing in for /etc: localtime a link to a zone file, timezone a plain file.
class ZoneFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Write(dir.filePath("Berlin"), "TZif Berlin");
        Write(dir.filePath("Tokyo"), "TZif Tokyo");
        ASSERT_TRUE(QFile::link(dir.filePath("Berlin"), localtime));
        Write(timezone, "Europe/Berlin\n");
    }

    // Declared before localtime and timezone so that it is built first and filePath already has a
    // folder to join to.
    QTemporaryDir dir;
    const QString localtime = dir.filePath("localtime");
    const QString timezone = dir.filePath("timezone");
};

TEST_F(ZoneFilesTest, ReplacedZoneLinkIsSeenEveryTime) {
    SettingsChangeNotifier notifier({localtime, timezone});
    // The spy is connected after the notifier is built, so only changes made from here on are
    // counted.
    QSignalSpy spy(&notifier, &SettingsChangeNotifier::changed);
    ReplaceWithLink(localtime, dir.filePath("Tokyo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 1; }, kBoundMs));
    // Replacing it a second time checks that the watch followed the first rename rather than
    // staying on the entry that was replaced.
    ReplaceWithLink(localtime, dir.filePath("Berlin"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 2; }, kBoundMs));
}

TEST_F(ZoneFilesTest, ZoneFileReplacedByRenameIsStillWatched) {
    SettingsChangeNotifier notifier({localtime, timezone});
    QSignalSpy spy(&notifier, &SettingsChangeNotifier::changed);
    ReplaceWithFile(timezone, "Asia/Tokyo\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 1; }, kBoundMs));
    // One rename may give more than one emission, so the next wait compares against the count seen
    // so far, not against 1.
    const int seen = spy.count();
    // Written in place: only a watch on the new file can see this.
    Write(timezone, "Europe/Paris\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() > seen; }, kBoundMs));
}

TEST_F(ZoneFilesTest, ZoneFileThatAppearsLaterIsSeen) {
    QFile::remove(timezone);
    SettingsChangeNotifier notifier({localtime, timezone});
    QSignalSpy spy(&notifier, &SettingsChangeNotifier::changed);
    Write(timezone, "Asia/Tokyo\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 1; }, kBoundMs));
}

TEST_F(ZoneFilesTest, OtherFilesInTheFolderAreIgnored) {
    SettingsChangeNotifier notifier({localtime, timezone});
    QSignalSpy spy(&notifier, &SettingsChangeNotifier::changed);
    // One file written in place and one replaced by rename cover both kinds of change in the
    // watched folder.
    Write(dir.filePath("resolv.conf"), "nameserver 127.0.0.1\n");
    ReplaceWithFile(dir.filePath("hostname"), "box\n");
    // Correct code can only pass this; a fault shows as soon as the events arrive.
    QTest::qWait(200);
    EXPECT_EQ(spy.count(), 0);
}

TEST(SettingsChangeNotifier, WatchesTheWallClock) {
    SettingsChangeNotifier notifier(QStringList{});
    EXPECT_TRUE(notifier.WatchesClock());
}

TEST(SettingsChangeNotifier, SignalHookNotifiesFromTheEventLoop) {
    struct sigaction before {};
    sigaction(SIGUSR1, nullptr, &before);
    {
        SettingsChangeNotifier notifier(QStringList{});
        SettingsChangeNotifier other(QStringList{});
        ASSERT_TRUE(notifier.NotifyOnSignal(SIGUSR1));
        // A different signal is refused too, so the limit is one hook in all, not one per signal.
        EXPECT_FALSE(other.NotifyOnSignal(SIGUSR2));  // one hook per process
        QSignalSpy spy(&notifier, &SettingsChangeNotifier::changed);
        ASSERT_EQ(raise(SIGUSR1), 0);
        // raise returns only after the handler has run, so a count of zero here shows that the
        // emission waits for the event loop.
        EXPECT_EQ(spy.count(), 0);  // not from inside the signal handler
        ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, kBoundMs));
    }
    // Both notifiers are destroyed by now; SIGUSR1 must have its earlier disposition back.
    struct sigaction after {};
    sigaction(SIGUSR1, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
