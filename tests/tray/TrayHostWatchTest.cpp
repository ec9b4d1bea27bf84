// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's watch against services of the test's own on a private bus: what the program
// learns of the host when the watcher is slow to answer, and of the panels' colours from the
// portal and from Xfce's settings, at the start and as they change.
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

// Answers one method with one value, as the portal's Read or xfconf's GetProperty would.
class OneSetting : public QDBusVirtualObject {
public:
    OneSetting(const char* method, QVariant value) : method_(method), value_(std::move(value)) {}
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String(method_)) return false;
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value_))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    const char* method_;
    QVariant value_;
};

// The preference read at the start, then followed through the service's change signal:
// the portal's colour-scheme where the desktop has nothing of its own, the Xfce panel's
// dark mode on Xfce.
TEST(DesktopTrayHostWatch, FollowsThePortalsPreferenceAndTheXfcePanelsDarkMode) {
    const struct {
        const char* desktop;
        const char* service;
        const char* path;
        const char* interface;
        const char* method;
        const char* signal;
        QVariantList before;  // the signal's arguments but its value
        QVariant dark, light;
        int afterChange;
    } kCases[] = {
        {"",
         "org.freedesktop.portal.Desktop",
         "/org/freedesktop/portal/desktop",
         "org.freedesktop.portal.Settings",
         "Read",
         "SettingChanged",
         {"org.freedesktop.appearance", "color-scheme"},
         QVariant(1u),
         QVariant(2u),
         2},
        // Dark mode off leaves the panel to the theme, which nobody tells here.
        {"XFCE",
         "org.xfce.Xfconf",
         "/org/xfce/Xfconf",
         "org.xfce.Xfconf",
         "GetProperty",
         "PropertyChanged",
         {"xfce4-panel", "/panels/dark-mode"},
         QVariant(true),
         QVariant(false),
         0},
    };
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    // Qt keeps its first session bus: one for all.
    PrivateBus bus;
    if (bus.Address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().toUtf8());
    QDBusConnection serviceBus = bus.Connect("service");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.service);
        qputenv("XDG_CURRENT_DESKTOP", c.desktop);
        OneSetting setting(c.method, c.dark);
        ASSERT_TRUE(serviceBus.registerVirtualObject(c.path, &setting));
        ASSERT_TRUE(serviceBus.registerService(c.service));

        const auto watch = CreateDesktopTrayHostWatch();
        EXPECT_TRUE(QTest::qWaitFor([&] { return watch->ColorScheme() == 1; }, 5000));
        QDBusMessage changed = QDBusMessage::createSignal(c.path, c.interface, c.signal);
        changed.setArguments(c.before + QVariantList{QVariant::fromValue(QDBusVariant(c.light))});
        ASSERT_TRUE(serviceBus.send(changed));
        EXPECT_TRUE(QTest::qWaitFor([&] { return watch->ColorScheme() == c.afterChange; }, 5000))
            << watch->ColorScheme();
        serviceBus.unregisterService(c.service);
        serviceBus.unregisterObject(c.path);
    }
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    if (!display.isNull()) qputenv("DISPLAY", display);
}

}  // namespace
