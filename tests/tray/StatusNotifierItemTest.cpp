// SPDX-License-Identifier: GPL-3.0-or-later
// Our StatusNotifierItem and its dbusmenu, read back as a host reads them: over a bus of
// their own (a private dbus-daemon), where the D-Bus types must be exactly what hosts
// expect, and through the adaptor's calls.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "support/PrivateBus.h"
#include "tray/DBusMenu.h"
#include "tray/StatusNotifierItem.h"

namespace {

// The menu of the tray icons with every kind of item a menu of ours may hold.
struct MenuFixture {
    MenuFixture() {
        zone = menu.addAction("Lima - Wednesday, August 5, 2026 9:07 AM");
        zone->setEnabled(false);
        menu.addSeparator();
        for (const char* text : {"Light digits", "Dark digits", "Automatic"}) {
            QAction* ink = menu.addAction(text);
            ink->setCheckable(true);
            ink->setChecked(QLatin1String(text) == QLatin1String("Automatic"));
            inks.addAction(ink);
        }
        autostart = menu.addAction("Start with the desktop &session");
        autostart->setCheckable(true);
        autostart->setChecked(true);
        sub = menu.addMenu("Show in the &tray");
        sub->addAction("Tokyo_Japan");
        hidden = menu.addAction("Hidden");
        hidden->setVisible(false);
        settings = menu.addAction("Settings…");
        QObject::connect(settings, &QAction::triggered, [this] { ++settingsTriggered; });
    }

    QMenu menu;
    QActionGroup inks{&menu};
    QAction* zone;
    QAction* autostart;
    QMenu* sub;
    QAction* hidden;
    QAction* settings;
    int settingsTriggered = 0;
};

// A watcher that takes every registration in and answers at once.
class RecordingWatcher : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
public:
    explicit RecordingWatcher(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    QStringList registered;
public slots:
    void RegisterStatusNotifierItem(const QString& service) { registered << service; }
};

// The signals a host hears on the bus, as they arrive.
class BusSignals : public QObject {
    Q_OBJECT
public:
    QList<QDBusMessage> heard;
public slots:
    void Hear(const QDBusMessage& message) { heard << message; }
};

// An item's properties as the layout gives them, in a form that compares and prints.
std::string Describe(const QVariantMap& properties) {
    std::string text;
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (!text.empty()) text += " ";
        text += it.key().toStdString() + "=" + it.value().toString().toStdString();
    }
    return text;
}

TEST(DBusMenuLabel, MnemonicsBecomeUnderscoresAndUnderscoresAreDoubled) {
    const struct {
        const char* text;
        const char* label;
    } kCases[] = {
        {"&Settings…", "_Settings…"},
        {"Start with the desktop &session", "Start with the desktop _session"},
        {"Tokyo_Japan", "Tokyo__Japan"},
        {"Trinidad && Tobago", "Trinidad & Tobago"},
        {"_&x", "___x"},
        {"trailing &", "trailing "},
    };
    for (const auto& c : kCases) EXPECT_EQ(DBusMenuLabel(c.text), QString(c.label)) << c.text;
}

// The layout a host reads over the bus: the exact signature, every kind of item with its
// properties, the submenu's children, then a click and a change as hosts see them.
TEST(DBusMenuAdaptor, ExportsAMenuAsHostsReadIt) {
    PrivateBus bus;
    if (bus.Address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    MenuFixture fixture;
    DBusMenuObject exported;
    auto* adaptor = new DBusMenuAdaptor(&exported, &fixture.menu);
    QDBusConnection ours = bus.Connect("menu-owner");
    ASSERT_TRUE(ours.registerObject("/MenuBar", &exported, QDBusConnection::ExportAdaptors));
    QDBusConnection host = bus.Connect("menu-host");

    const auto call = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(ours.baseService(), "/MenuBar",
                                                              "com.canonical.dbusmenu", method);
        message.setArguments(arguments);
        // The adaptor lives on this thread: the call must not block it.
        QDBusPendingCall pending = host.asyncCall(message);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }));
        return pending.reply();
    };

    const QDBusMessage reply = call("GetLayout", {0, -1, QStringList()});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(reply.signature(), "u(ia{sv}av)");
    const auto layout = qdbus_cast<DBusMenuLayoutItem>(reply.arguments().at(1));
    EXPECT_EQ(layout.id, 0);
    std::vector<std::string> items;
    for (const auto& child : layout.children) items.push_back(Describe(child.properties));
    const std::vector<std::string> kWant = {
        "enabled=false label=Lima - Wednesday, August 5, 2026 9:07 AM visible=true",
        "enabled=true type=separator visible=true",
        "enabled=true label=Light digits toggle-state=0 toggle-type=radio visible=true",
        "enabled=true label=Dark digits toggle-state=0 toggle-type=radio visible=true",
        "enabled=true label=Automatic toggle-state=1 toggle-type=radio visible=true",
        "enabled=true label=Start with the desktop _session toggle-state=1 "
        "toggle-type=checkmark visible=true",
        "children-display=submenu enabled=true label=Show in the _tray visible=true",
        // Qt disables what it hides.
        "enabled=false label=Hidden visible=false",
        "enabled=true label=Settings… visible=true",
    };
    EXPECT_EQ(items, kWant);
    ASSERT_EQ(layout.children.size(), 9);
    const DBusMenuLayoutItem& submenu = layout.children[6];
    ASSERT_EQ(submenu.children.size(), 1);
    EXPECT_EQ(submenu.children[0].properties.value("label").toString(), "Tokyo__Japan");
    // The types hosts check: booleans and an int32 state, not strings.
    EXPECT_EQ(layout.children[0].properties.value("enabled").metaType(),
              QMetaType::fromType<bool>());
    EXPECT_EQ(layout.children[4].properties.value("toggle-state").metaType(),
              QMetaType::fromType<int>());

    // Only the asked-for properties, and one level when asked so.
    const auto shallow = qdbus_cast<DBusMenuLayoutItem>(
        call("GetLayout", {0, 1, QStringList{"label"}}).arguments().at(1));
    ASSERT_EQ(shallow.children.size(), 9);
    EXPECT_TRUE(shallow.children[6].children.isEmpty());
    EXPECT_EQ(shallow.children[2].properties.keys(), QStringList{"label"});

    // A click triggers the item after the call has been answered; a disabled one stays.
    const int settingsId = layout.children[8].id, zoneId = layout.children[0].id;
    const QDBusMessage clicked =
        call("Event", {settingsId, QString("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    EXPECT_EQ(clicked.type(), QDBusMessage::ReplyMessage) << clicked.errorMessage().toStdString();
    call("Event", {zoneId, QString("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    QTest::qWait(20);
    EXPECT_EQ(fixture.settingsTriggered, 1);

    // A group of events, as some hosts send them.
    const QDBusMessage group = call(
        "EventGroup",
        {QVariant::fromValue(DBusMenuEventList{{settingsId, "clicked", QDBusVariant(0), 0u}})});
    EXPECT_EQ(group.type(), QDBusMessage::ReplyMessage) << group.errorMessage().toStdString();
    QTest::qWait(20);
    EXPECT_EQ(fixture.settingsTriggered, 2);

    // A changed item is announced with its properties, a new item as a new layout; the host
    // hears the change on the bus.
    BusSignals heard;
    ASSERT_TRUE(host.connect(ours.baseService(), "/MenuBar", "com.canonical.dbusmenu",
                             "ItemsPropertiesUpdated", &heard, SLOT(Hear(QDBusMessage))));
    QSignalSpy properties(adaptor, &DBusMenuAdaptor::ItemsPropertiesUpdated);
    QSignalSpy layouts(adaptor, &DBusMenuAdaptor::LayoutUpdated);
    fixture.zone->setText("Lima - Wednesday, August 5, 2026 9:08 AM");
    QTest::qWait(50);
    ASSERT_EQ(heard.heard.size(), 1) << "ItemsPropertiesUpdated never reached the bus";
    EXPECT_EQ(heard.heard[0].signature(), "a(ia{sv})a(ias)");
    ASSERT_EQ(properties.size(), 1);
    const auto updated = properties[0][0].value<DBusMenuItemList>();
    ASSERT_EQ(updated.size(), 1);
    EXPECT_EQ(updated[0].id, zoneId);
    EXPECT_EQ(updated[0].properties.value("label").toString(),
              "Lima - Wednesday, August 5, 2026 9:08 AM");
    EXPECT_TRUE(layouts.isEmpty());
    const uint before = adaptor->Revision();
    fixture.sub->addAction("Paris (France)");
    fixture.menu.addAction("Exit Velmora");
    QTest::qWait(20);
    ASSERT_EQ(layouts.size(), 1) << "one announcement for a burst";
    EXPECT_GT(layouts[0][0].toUInt(), before);
    const auto after =
        qdbus_cast<DBusMenuLayoutItem>(call("GetLayout", {0, -1, QStringList()}).arguments().at(1));
    ASSERT_EQ(after.children.size(), 10);
    EXPECT_EQ(after.children[6].children.size(), 2);
    EXPECT_EQ(after.children[0].id, zoneId) << "ids stay with their items";
}

// What a host reads of an item, over the bus: the types of the protocol, exactly.
// What a host may send: every call is answered (an error for what does not exist), and
// however many events one call holds, each item's is handled once.
TEST(DBusMenuAdaptor, AnswersEveryCallAndBoundsTheWorkOfOne) {
    PrivateBus bus;
    if (bus.Address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    MenuFixture fixture;
    DBusMenuObject exported;
    new DBusMenuAdaptor(&exported, &fixture.menu);
    QDBusConnection ours = bus.Connect("menu-owner");
    ASSERT_TRUE(ours.registerObject("/MenuBar", &exported, QDBusConnection::ExportAdaptors));
    QDBusConnection host = bus.Connect("menu-host");
    const auto call = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(ours.baseService(), "/MenuBar",
                                                              "com.canonical.dbusmenu", method);
        message.setArguments(arguments);
        QDBusPendingCall pending = host.asyncCall(message, 60'000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 60'000));
        return pending.reply();
    };
    const auto layout =
        qdbus_cast<DBusMenuLayoutItem>(call("GetLayout", {0, -1, QStringList()}).arguments().at(1));
    ASSERT_EQ(layout.children.size(), 9);
    const int settingsId = layout.children[8].id;

    const struct {
        int id;
        const char* property;
        const char* error;  // nothing: answered with the value
    } kProperties[] = {
        {settingsId, "label", nullptr},
        {settingsId, "no-such-property", "org.freedesktop.DBus.Error.InvalidArgs"},
        {987654, "label", "org.freedesktop.DBus.Error.InvalidArgs"},
        {-1, "", "org.freedesktop.DBus.Error.InvalidArgs"},
    };
    for (const auto& c : kProperties) {
        SCOPED_TRACE(c.property);
        const QDBusMessage reply = call("GetProperty", {c.id, QString(c.property)});
        if (c.error == nullptr) {
            ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
            EXPECT_EQ(qdbus_cast<QDBusVariant>(reply.arguments().at(0)).variant().toString(),
                      "Settings…");
        } else {
            EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
            EXPECT_EQ(reply.errorName(), c.error);
        }
    }

    QSignalSpy opened(&fixture.menu, &QMenu::aboutToShow);
    DBusMenuEventList flood;
    for (int i = 0; i < 50'000; ++i) {
        flood.append({settingsId, "clicked", QDBusVariant(0), 0u});
        flood.append({0, "opened", QDBusVariant(0), 0u});
    }
    flood.append({987654, "clicked", QDBusVariant(0), 0u});
    flood.append({987654, "clicked", QDBusVariant(0), 0u});
    const QDBusMessage group = call("EventGroup", {QVariant::fromValue(flood)});
    ASSERT_EQ(group.type(), QDBusMessage::ReplyMessage) << group.errorMessage().toStdString();
    EXPECT_EQ(qdbus_cast<QList<int>>(group.arguments().at(0)), QList<int>{987654});
    EXPECT_TRUE(QTest::qWaitFor([&] { return fixture.settingsTriggered == 1; }));
    QTest::qWait(50);
    EXPECT_EQ(fixture.settingsTriggered, 1);
    EXPECT_EQ(opened.size(), 1);
}

TEST(StatusNotifierItem, PropertiesHaveTheProtocolsTypes) {
    PrivateBus bus;
    if (bus.Address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    QMenu menu;
    menu.addAction("Settings…");
    StatusNotifierItem item("velmora", &menu);
    item.SetTitle("Velmora 1: Lima, hours");
    item.SetToolTip("Lima", "Wednesday, August 5, 2026 9:07 AM");
    item.SetAccessibleDescription("Lima: 9:07 AM, Wednesday, August 5, 2026");
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0xff));
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    item.SetImages({image});
    QDBusConnection ours = bus.Connect("item-owner");
    ASSERT_TRUE(ours.registerObject("/StatusNotifierItem", &item, QDBusConnection::ExportAdaptors));
    QDBusConnection host = bus.Connect("item-host");

    QDBusMessage getAll = QDBusMessage::createMethodCall(
        ours.baseService(), "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "GetAll");
    getAll.setArguments({QString("org.kde.StatusNotifierItem")});
    QDBusPendingCall pending = host.asyncCall(getAll);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }));
    const QDBusMessage reply = pending.reply();
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    const auto properties = qdbus_cast<QVariantMap>(reply.arguments().at(0));
    const auto signature = [&](const char* name) {
        const QVariant value = properties.value(name);
        if (value.canConvert<QDBusArgument>() &&
            value.metaType() == QMetaType::fromType<QDBusArgument>())
            return value.value<QDBusArgument>().currentSignature().toStdString();
        if (value.metaType() == QMetaType::fromType<QDBusObjectPath>()) return std::string("o");
        return std::string(QDBusMetaType::typeToSignature(value.metaType()));
    };
    const struct {
        const char* name;
        const char* signature;
    } kTypes[] = {
        {"Id", "s"},
        {"Category", "s"},
        {"Status", "s"},
        {"Title", "s"},
        {"WindowId", "i"},
        {"ItemIsMenu", "b"},
        {"Menu", "o"},
        {"IconName", "s"},
        {"IconThemePath", "s"},
        {"IconPixmap", "a(iiay)"},
        {"OverlayIconPixmap", "a(iiay)"},
        {"AttentionIconPixmap", "a(iiay)"},
        {"ToolTip", "(sa(iiay)ss)"},
        {"IconAccessibleDesc", "s"},
        {"AttentionAccessibleDesc", "s"},
    };
    for (const auto& t : kTypes) EXPECT_EQ(signature(t.name), t.signature) << t.name;
    EXPECT_EQ(properties.value("Category").toString(), "ApplicationStatus");
    EXPECT_EQ(properties.value("Status").toString(), "Active");
    EXPECT_EQ(properties.value("Title").toString(), "Velmora 1: Lima, hours");
    EXPECT_EQ(properties.value("IconAccessibleDesc").toString(),
              "Lima: 9:07 AM, Wednesday, August 5, 2026");
    EXPECT_EQ(properties.value("Menu").value<QDBusObjectPath>().path(), "/MenuBar");
    const auto tip = qdbus_cast<SniToolTip>(properties.value("ToolTip"));
    EXPECT_EQ(tip.title, "Lima");
    EXPECT_EQ(tip.text, "Wednesday, August 5, 2026 9:07 AM");
    const auto pixmaps = qdbus_cast<SniPixmaps>(properties.value("IconPixmap"));
    ASSERT_EQ(pixmaps.size(), 1);
    EXPECT_EQ(pixmaps[0].width, 2);
    EXPECT_EQ(pixmaps[0].bytes, QByteArray("\xff\x11\x22\x33\x00\x00\x00\x00", 8))
        << "ARGB, network byte order";
}

// Hosts read an item anew at each New* signal: one for every change, none for a setting
// that changes nothing (a tick sets everything again, most of it the same).
TEST(StatusNotifierItem, SignalsOnlyWhatChanged) {
    StatusNotifierItem item("velmora", nullptr);
    QSignalSpy title(&item, &StatusNotifierItem::NewTitle);
    QSignalSpy tip(&item, &StatusNotifierItem::NewToolTip);
    QSignalSpy icon(&item, &StatusNotifierItem::NewIcon);
    QImage a(2, 2, QImage::Format_ARGB32), b(2, 2, QImage::Format_ARGB32);
    a.fill(Qt::white);
    b.fill(Qt::white);
    b.setPixel(1, 1, qRgba(0, 0, 0, 255));
    const struct {
        const char* name;
        std::function<void()> change;
        int titles, tips, icons;
    } kSteps[] = {
        {"title", [&] { item.SetTitle("Velmora 1: hours"); }, 1, 0, 0},
        {"same title", [&] { item.SetTitle("Velmora 1: hours"); }, 0, 0, 0},
        {"tooltip", [&] { item.SetToolTip("Lima", "9:07"); }, 0, 1, 0},
        {"same tooltip", [&] { item.SetToolTip("Lima", "9:07"); }, 0, 0, 0},
        {"tooltip text", [&] { item.SetToolTip("Lima", "9:08"); }, 0, 1, 0},
        {"picture", [&] { item.SetImages({a}); }, 0, 0, 1},
        {"same picture", [&] { item.SetImages({a}); }, 0, 0, 0},
        {"one pixel", [&] { item.SetImages({b}); }, 0, 0, 1},
        {"one more size",
         [&] {
             item.SetImages({b, a});
         },
         0, 0, 1},
        // Read with the icon: hosts take it in when they read the icon again.
        {"spoken value", [&] { item.SetAccessibleDescription("Lima: 9:08"); }, 0, 0, 1},
        {"same spoken value", [&] { item.SetAccessibleDescription("Lima: 9:08"); }, 0, 0, 0},
        // A tick: one reading of each part that changed.
        {"tick",
         [&] {
             item.SetToolTip("Lima", "9:09");
             item.SetAccessibleDescription("Lima: 9:09");
             item.SetImages({a});
         },
         0, 1, 1},
        // GNOME's host shows no tooltip: a tick there is news of the picture alone.
        {"tick on a host without tooltips",
         [&] {
             item.SetAnnouncesToolTip(false);
             item.SetToolTip("Lima", "9:10");
             item.SetImages({b});
         },
         0, 0, 1},
    };
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.name);
        title.clear();
        tip.clear();
        icon.clear();
        step.change();
        QCoreApplication::processEvents();
        EXPECT_EQ(title.size(), step.titles);
        EXPECT_EQ(tip.size(), step.tips);
        EXPECT_EQ(icon.size(), step.icons);
    }
    EXPECT_EQ(item.ToolTip().text, "9:10") << "a host that asks reads the tooltip in force";
}

// A registration names the item by its connection's unique name (GNOME's extension loses
// items named by a well-known one) while the item owns a name of the protocol's form, and
// waits on nobody. A host that never reads the item is given it again, a bounded number
// of times; one that reads it at once is given it once. So is a new picture announced.
TEST(StatusNotifierItem, RegistersByItsUniqueNameAgainUntilAHostReadsIt) {
    PrivateBus bus;
    if (bus.Address().isEmpty()) GTEST_SKIP() << "no dbus-daemon";
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().toUtf8());
    QDBusConnection watcherBus = bus.Connect("watcher");
    QObject watcher;
    auto* recorder = new RecordingWatcher(&watcher);
    ASSERT_TRUE(watcherBus.registerObject("/StatusNotifierWatcher", &watcher,
                                          QDBusConnection::ExportAdaptors));
    ASSERT_TRUE(watcherBus.registerService("org.kde.StatusNotifierWatcher"));

    auto item = std::make_unique<StatusNotifierItem>("velmora", nullptr);
    item->SetReadWait(100);
    QSignalSpy done(item.get(), &StatusNotifierItem::registered);
    item->Register();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !done.isEmpty(); }, 5000));
    EXPECT_TRUE(done[0][0].toBool());
    ASSERT_FALSE(recorder->registered.isEmpty());
    const QString service = recorder->registered[0];
    EXPECT_TRUE(service.startsWith(':')) << service.toStdString();
    EXPECT_EQ(item->Service(), service);
    const QString wellKnown =
        QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid());
    QString owned;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QString& name : watcherBus.interface()->registeredServiceNames().value()) {
                if (name.startsWith(wellKnown)) owned = name;
            }
            return !owned.isEmpty();
        },
        5000));
    EXPECT_EQ(watcherBus.interface()->serviceOwner(owned).value(), service);

    // Nobody reads it: given again three times, then left alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->registered.size() == 4; }, 5000))
        << recorder->registered.size();
    QTest::qWait(500);
    EXPECT_EQ(recorder->registered.size(), 4);
    EXPECT_EQ(recorder->registered.count(service), 4);

    // A host that reads the picture when given the item: once is enough.
    // This one (as on GNOME) takes no name of the protocol's form.
    auto read = std::make_unique<StatusNotifierItem>("velmora", nullptr);
    read->SetReadWait(100);
    read->SetOwnsProtocolName(false);
    recorder->registered.clear();
    read->Register();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder->registered.isEmpty(); }, 5000));
    int protocolNames = 0;
    for (const QString& name : watcherBus.interface()->registeredServiceNames().value())
        protocolNames += name.startsWith(wellKnown) ? 1 : 0;
    EXPECT_EQ(protocolNames, 1);
    QDBusMessage get = QDBusMessage::createMethodCall(read->Service(), "/StatusNotifierItem",
                                                      "org.freedesktop.DBus.Properties", "Get");
    get.setArguments({QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("IconPixmap")});
    watcherBus.asyncCall(get);
    QTest::qWait(600);
    EXPECT_EQ(recorder->registered.size(), 1);

    // A new picture no host reads is announced again, twice at most; a read ends it.
    QSignalSpy icons(read.get(), &StatusNotifierItem::NewIcon);
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    read->SetImages({picture});
    ASSERT_TRUE(QTest::qWaitFor([&] { return icons.size() == 3; }, 5000)) << icons.size();
    QTest::qWait(500);
    EXPECT_EQ(icons.size(), 3);
    picture.fill(Qt::white);
    read->SetImages({picture});
    ASSERT_TRUE(QTest::qWaitFor([&] { return icons.size() == 4; }, 5000));
    read->Pixmaps();
    QTest::qWait(500);
    EXPECT_EQ(icons.size(), 4);

    // Gone with the item: the host sees its names leave.
    item.reset();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !watcherBus.interface()->isServiceRegistered(service).value() &&
                   !watcherBus.interface()->isServiceRegistered(owned).value();
        },
        5000));
}

}  // namespace

#include "StatusNotifierItemTest.moc"
