// The desktop's watch against a StatusNotifierItem watcher of the test's own, on a private
// bus: what the program learns of the host when the watcher is slow to answer.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>

#include "support/PrivateBus.h"
#include "tray/TrayHostWatch.h"

namespace {

// A watcher with a host registered that leaves its first questions unanswered, as kded5
// does on a loaded machine while it takes the watcher's module in.
class SlowWatcher : public QDBusVirtualObject {
public:
    explicit SlowWatcher(int unanswered) : unanswered_(unanswered) {}
    int asked = 0;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("Get")) return false;
        if (++asked <= unanswered_) return true;
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(true))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    int unanswered_;
};

// The first silence counts as no host, so an X tray need not wait; the watcher is asked
// again until it answers, and never announces the host it took in meanwhile.
TEST(DesktopTrayHostWatch, AsksASilentWatcherAgainUntilItTellsOfItsHost) {
    PrivateBus bus;
    if (bus.Address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().toUtf8());
    QDBusConnection watcherBus = bus.Connect("watcher");
    SlowWatcher watcher(1);
    ASSERT_TRUE(watcherBus.registerVirtualObject("/StatusNotifierWatcher", &watcher));
    ASSERT_TRUE(watcherBus.registerService("org.kde.StatusNotifierWatcher"));

    const auto watch = CreateDesktopTrayHostWatch();
    QSignalSpy changed(watch.get(), &TrayHostWatch::changed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch->SniWatcherPresent(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watch->SniPending(); }, 5000));
    EXPECT_FALSE(watch->SniHostPresent());
    // A silence of 3 s, then a second's pause.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch->SniHostPresent(); }, 15000))
        << "asked " << watcher.asked << " times";
    EXPECT_EQ(watcher.asked, 2);
    EXPECT_FALSE(watch->SniPending());
    EXPECT_FALSE(changed.isEmpty());
}

}  // namespace
