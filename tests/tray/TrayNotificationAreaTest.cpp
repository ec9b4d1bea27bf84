// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayNotificationArea.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMetaEnum>
#include <QPaintEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "tray/DBusMenu.h"
#include "tray/StatusNotifierItem.h"

namespace {

// A click as the program's icon received it: the icon and its reason, or "menu".
struct Received {
    unsigned id;
    std::string what;
    friend bool operator==(const Received&, const Received&) = default;
};

// The desktop as the test sets it.
class FakeWatch : public TrayHostWatch {
public:
    bool XTrayPresent() const override { return xTray; }
    bool SniWatcherPresent() const override { return watcher; }
    bool SniPending() const override { return pending; }
    bool SniHostPresent() const override { return host; }
    QString SniHostProcess() const override { return process; }
    unsigned SniGeneration() const override { return generation; }
    int ColorScheme() const override { return scheme; }
    void Changed() { emit changed(); }
    void FollowDockedIcon(quintptr window) override { followed.push_back(window); }
    void DockedIconMoved() { emit dockedIconMoved(); }

    bool xTray = false;
    bool watcher = false;
    bool pending = false;
    bool host = false;
    QString process;
    unsigned generation = 0;
    int scheme = 0;
    std::vector<quintptr> followed;
};

IconMask Corner() {
    return IconMask::FromAscii(
        "##..\n"
        "#...\n"
        "....\n");
}

constexpr unsigned kIds[] = {101, 102, 104};

class TrayNotificationAreaTest : public ::testing::Test {
protected:
    void TearDown() override {
        icons.clear();
        area.reset();
    }

    // An area on a desktop where fake is set up by the caller first.
    TrayNotificationArea& Start(FakeWatch* desktop) {
        area = std::make_unique<TrayNotificationArea>(std::unique_ptr<TrayHostWatch>(desktop));
        area->SetProtocolWait(30);
        area->SetItemsOnBus(false);
        return *area;
    }
    TrayNotificationArea& StartXEmbed() {
        auto* desktop = new FakeWatch;
        desktop->xTray = true;
        watch = desktop;
        return Start(desktop);
    }
    TrayNotificationArea& StartSni(const char* process) {
        auto* desktop = new FakeWatch;
        desktop->watcher = desktop->host = true;
        desktop->process = QString::fromLatin1(process);
        desktop->generation = 1;
        watch = desktop;
        return Start(desktop);
    }

    TrayIconContent Content(const char* tip = "", std::vector<IconMask> shown = {Corner()}) {
        TrayIconContent content;
        content.pictures = std::move(shown);
        content.tip = QString::fromUtf8(tip);
        return content;
    }
    // The program's icon id, after the others; what it receives goes to received.
    void Add(unsigned id, const TrayIconContent& content) {
        auto icon = area->AddIcon(QString::number(id), content);
        QObject::connect(icon.get(), &TrayIcon::activated, [this, id](TrayIcon::Reason reason) {
            received.push_back(
                {id, QMetaEnum::fromType<TrayIcon::Reason>().valueToKey(static_cast<int>(reason))});
        });
        QObject::connect(icon.get(), &TrayIcon::menuRequested, [this, id] {
            received.push_back({id, "menu"});
        });
        icons[id] = std::move(icon);
    }
    void Remove(unsigned id) { icons.erase(id); }
    void AddAll() {
        for (unsigned id : kIds) {
            const std::string tip = "tip " + std::to_string(id);
            Add(id, Content(tip.c_str()));
        }
        QGuiApplication::processEvents();
    }
    QSystemTrayIcon* Tray(unsigned id) {
        if (!icons.contains(id)) return nullptr;
        return const_cast<QSystemTrayIcon*>(area->TrayIconFor(*icons.at(id)));
    }
    StatusNotifierItem* Item(unsigned id) {
        return icons.contains(id) ? area->SniItemFor(*icons.at(id)) : nullptr;
    }
    // The Qt icons shown; dropped ones are hidden at once and deleted later.
    QList<QSystemTrayIcon*> AllTrays() {
        QList<QSystemTrayIcon*> shown = area->findChildren<QSystemTrayIcon*>();
        shown.removeIf([](QSystemTrayIcon* tray) { return !tray->isVisible(); });
        return shown;
    }
    // The icons shown on either protocol.
    std::size_t Shown() {
        std::size_t shown = 0;
        for (unsigned id : kIds) shown += Item(id) != nullptr ? 1 : 0;
        return shown + static_cast<std::size_t>(AllTrays().size());
    }

    // What a StatusNotifierItem host does as it takes an item in: it reads the picture.
    void HostReadsPictures() {
        for (unsigned id : kIds) {
            if (Item(id) != nullptr) Item(id)->Pixmaps();
        }
        QGuiApplication::processEvents();
    }

    QImage ShownImage(unsigned id) {
        const QIcon shown = Tray(id)->icon();
        return shown.pixmap(shown.availableSizes().value(0)).toImage();
    }

    FakeWatch* watch = nullptr;
    std::unique_ptr<TrayNotificationArea> area;
    std::map<unsigned, std::unique_ptr<TrayIcon>> icons;
    std::vector<Received> received;
};

TEST(TrayImageFromMask, InkTakesTheColourAndBackgroundIsTransparent) {
    const QImage image = TrayImageFromMask(Corner(), QColor(10, 200, 30));
    ASSERT_EQ(image.size(), QSize(4, 3));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            if (Corner().IsInk(x, y)) {
                EXPECT_EQ(image.pixel(x, y), qRgba(10, 200, 30, 255));
            } else {
                EXPECT_EQ(qAlpha(image.pixel(x, y)), 0);
            }
        }
    }
}

// The halo rings the light digits with dark on every side, corners included, so they
// stand out on a light panel as on a dark one; nothing else is drawn.
TEST(TrayImageFromMask, HaloRingsLightInkWithOnePixelOfDark) {
    const IconMask dot = IconMask::FromAscii(
        ".....\n"
        ".....\n"
        "..#..\n"
        ".....\n");
    const QImage image = TrayImageFromMask(dot, InkStyle::Halo);
    const char* const kWant[] = {
        "     ",
        " ooo ",
        " o#o ",
        " ooo ",
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const QRgb pixel = image.pixel(x, y);
            switch (kWant[y][x]) {
                case '#':
                    EXPECT_EQ(pixel, qRgba(255, 255, 255, 255));
                    break;
                case 'o':
                    EXPECT_EQ(pixel, qRgba(0, 0, 0, 255));
                    break;
                default:
                    EXPECT_EQ(qAlpha(pixel), 0);
            }
        }
    }
    EXPECT_EQ(TrayImageFromMask(dot, InkStyle::Dark).pixel(2, 2), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(TrayImageFromMask(dot, InkStyle::Light).pixel(1, 1)), 0);
}

TEST(InkStyleFor, TheUsersChoiceWinsThenTheDesktopsSchemeThenTheHalo) {
    const struct {
        InkChoice choice;
        int scheme;
        InkStyle want;
    } kCases[] = {
        {InkChoice::Light, 2, InkStyle::Light},     {InkChoice::Dark, 1, InkStyle::Dark},
        {InkChoice::Automatic, 1, InkStyle::Light}, {InkChoice::Automatic, 2, InkStyle::Dark},
        {InkChoice::Automatic, 0, InkStyle::Halo},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(InkStyleFor(c.choice, c.scheme), c.want)
            << static_cast<int>(c.choice) << " " << c.scheme;
    }
}

TEST_F(TrayNotificationAreaTest, EachIconHasATrayIconOfItsOwnUntilItGoes) {
    StartXEmbed();
    Add(101, Content());
    Add(102, Content());
    QGuiApplication::processEvents();
    ASSERT_NE(Tray(101), nullptr);
    EXPECT_NE(Tray(101), Tray(102));
    EXPECT_TRUE(Tray(101)->isVisible());
    EXPECT_EQ(icons.at(101)->objectName(), "101");

    QPointer<QSystemTrayIcon> first = Tray(101);
    Remove(101);
    EXPECT_FALSE(first->isVisible()) << "off the tray at once";
    EXPECT_NE(Tray(102), nullptr);
    EXPECT_EQ(AllTrays().size(), 1);
}

TEST_F(TrayNotificationAreaTest, AnUpdateCarriesTheWholeContent) {
    StartXEmbed();
    Add(101, Content("Z\xC3\xBCrich 12:00"));
    QGuiApplication::processEvents();
    QSystemTrayIcon* tray = Tray(101);
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->toolTip(), QString::fromUtf8("Zürich 12:00"));
    const QImage image = ShownImage(101);
    ASSERT_EQ(image.size(), QSize(4, 3)) << "shown at the mask's own size, not scaled";
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 255, 255, 255)) << "light ink";
    EXPECT_EQ(image.pixel(2, 0), qRgba(0, 0, 0, 255)) << "dark halo";
    EXPECT_EQ(qAlpha(image.pixel(3, 2)), 0);

    // What an update leaves out is gone: the picture and the tip.
    icons.at(101)->Update(TrayIconContent{});
    EXPECT_EQ(tray->toolTip(), QString());
    const QImage empty = ShownImage(101);
    ASSERT_FALSE(empty.isNull());
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x) ASSERT_EQ(qAlpha(empty.pixel(x, y)), 0);
    }
}

// The tray gets only what changed: the same picture is not set again, a new tooltip does
// not resend the picture, and a new picture, ink or slot size does.
TEST_F(TrayNotificationAreaTest, OnlyChangedImagesAndTooltipsGoToTheTray) {
    StartXEmbed();
    Add(101, Content("a"));
    QGuiApplication::processEvents();
    QSystemTrayIcon* tray = Tray(101);
    qint64 key = tray->icon().cacheKey();
    const auto imageSent = [&] {
        const bool sent = tray->icon().cacheKey() != key;
        key = tray->icon().cacheKey();
        return sent;
    };

    icons.at(101)->Update(Content("a"));
    EXPECT_FALSE(imageSent()) << "same picture";
    icons.at(101)->Update(Content("b"));
    EXPECT_FALSE(imageSent()) << "only the tooltip changed";
    EXPECT_EQ(tray->toolTip(), "b");

    icons.at(101)->Update(Content("b", {IconMask::FromAscii("#.\n.#\n")}));
    EXPECT_TRUE(imageSent()) << "new picture";

    area->SetInkChoice(InkChoice::Dark);
    EXPECT_TRUE(imageSent()) << "new ink";
    area->SetInkChoice(InkChoice::Dark);
    EXPECT_FALSE(imageSent());

    // A new icon starts with nothing known.
    Remove(101);
    Add(101, Content("b"));
    QGuiApplication::processEvents();
    ASSERT_NE(Tray(101), nullptr);
    EXPECT_FALSE(Tray(101)->icon().isNull());
    EXPECT_EQ(Tray(101)->toolTip(), "b");
}

TEST_F(TrayNotificationAreaTest, ClicksReachTheProgramsIconByName) {
    const struct {
        const char* name;
        bool sni;
        QSystemTrayIcon::ActivationReason reason;  // XEmbed
        StatusNotifierItem::Click click;           // StatusNotifierItem
        const char* want;
    } kCases[] = {
        {"double-click", false, QSystemTrayIcon::DoubleClick, {}, "DoubleClick"},
        {"left click", false, QSystemTrayIcon::Trigger, {}, "Click"},
        {"right button", false, QSystemTrayIcon::Context, {}, "menu"},
        {"middle button", false, QSystemTrayIcon::MiddleClick, {}, "Secondary"},
        // The protocol's only click, told apart from a double-click.
        {"StatusNotifierItem activation",
         true,
         {},
         StatusNotifierItem::Click::Activate,
         "Activate"},
        {"StatusNotifierItem middle", true, {}, StatusNotifierItem::Click::Secondary, "Secondary"},
        {"StatusNotifierItem menu", true, {}, StatusNotifierItem::Click::Context, "menu"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.sni) {
            StartSni("lxqt-panel");
        } else {
            StartXEmbed();
        }
        Add(102, Content());
        QGuiApplication::processEvents();
        received.clear();
        if (c.sni) {
            ASSERT_NE(Item(102), nullptr);
            Item(102)->Clicked(c.click, 0, 0);
        } else {
            ASSERT_NE(Tray(102), nullptr);
            emit Tray(102)->activated(c.reason);
        }
        EXPECT_TRUE(received.empty()) << "delivered inside the handler";
        QGuiApplication::processEvents();
        EXPECT_EQ(received, (std::vector<Received>{{102, c.want}}));
        icons.clear();
        area.reset();
    }
}

// waybar sends up to three activations for one click, GNOME one per double-click: the
// window opens once per double-click interval, whichever icon they come from.
TEST_F(TrayNotificationAreaTest, StatusNotifierActivationsWithinTheDoubleClickIntervalCountOnce) {
    StartSni("waybar");
    std::int64_t now = 1000;
    area->SetMonotonicClock([&now] { return now; });
    AddAll();
    for (int i = 0; i < 3; ++i) HostReadsPictures();
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const struct {
        std::int64_t at;
        unsigned id;
        bool counts;
    } kClicks[] = {
        {0, 101, true},
        {10, 101, false},
        {20, 101, false},
        {interval - 1, 102, false},
        {interval, 102, true},
        {interval + 5, 101, false},
        {3 * interval, 101, true},
    };
    for (const auto& click : kClicks) {
        SCOPED_TRACE(click.at);
        received.clear();
        now = 1000 + click.at;
        ASSERT_NE(Item(click.id), nullptr);
        Item(click.id)->Clicked(StatusNotifierItem::Click::Activate, 0, 0);
        QGuiApplication::processEvents();
        EXPECT_EQ(received.size(), click.counts ? 1u : 0u);
    }
}

TEST_F(TrayNotificationAreaTest, NoClickReachesAnIconThatWent) {
    StartXEmbed();
    Add(101, Content());
    QGuiApplication::processEvents();
    emit Tray(101)->activated(QSystemTrayIcon::DoubleClick);
    Remove(101);
    QGuiApplication::processEvents();
    EXPECT_TRUE(received.empty()) << "delivered for a deleted icon";
}

// No Qt tray icon may exist before a tray does: Qt would fix its protocol there and then.
TEST_F(TrayNotificationAreaTest, TheProtocolIsChosenOnlyOnceATrayExists) {
    const struct {
        const char* name;
        bool xAtStart;
        bool watcherAtStart;
        // What then happens: an X tray appears, a host registers, or the wait runs out.
        bool xLater;
        bool hostLater;
        TrayNotificationArea::Protocol want;
    } kCases[] = {
        {"X tray before us, no watcher: at once", true, false, false, false,
         TrayNotificationArea::Protocol::XEmbed},
        {"X tray appears, nothing else", false, false, true, false,
         TrayNotificationArea::Protocol::XEmbed},
        {"X tray appears, then its panel's host", false, false, true, true,
         TrayNotificationArea::Protocol::StatusNotifierItem},
        {"X tray before us, watcher still without host", true, true, false, true,
         TrayNotificationArea::Protocol::StatusNotifierItem},
        {"no tray ever", false, false, false, false, TrayNotificationArea::Protocol::None},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto* desktop = new FakeWatch;
        desktop->xTray = c.xAtStart;
        desktop->watcher = c.watcherAtStart;
        watch = desktop;
        Start(desktop);
        QSignalSpy presence(area.get(), &TrayNotificationArea::trayPresenceChanged);
        AddAll();
        if (c.xLater) {
            desktop->xTray = true;
            desktop->Changed();
        }
        if (c.xAtStart && !c.watcherAtStart) {
            EXPECT_EQ(area->CurrentProtocol(), c.want);
        } else {
            EXPECT_EQ(area->CurrentProtocol(), TrayNotificationArea::Protocol::None)
                << "chosen without waiting for the second protocol";
            EXPECT_EQ(Shown(), 0u);
            EXPECT_FALSE(area->TrayPresent());
        }
        if (c.hostLater) {
            desktop->watcher = desktop->host = true;
            desktop->generation = 1;
            desktop->Changed();
        }
        const bool any = c.want != TrayNotificationArea::Protocol::None;
        if (any) {
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return area->CurrentProtocol() == c.want && Shown() != 0;
            })) << static_cast<int>(area->CurrentProtocol());
        } else {
            QTest::qWait(60);
            EXPECT_EQ(area->CurrentProtocol(), c.want);
        }
        EXPECT_EQ(area->TrayPresent(), any);
        const bool atOnce = c.xAtStart && !c.watcherAtStart;
        EXPECT_EQ(presence.count(), any && !atOnce ? 1 : 0);
        EXPECT_EQ(Shown() == 0, !any);
        area.reset();
    }
}

// On StatusNotifierItem the host's order is registration order, or its reverse: the
// icons register one at a time, each after the watcher took the one before, in the
// order that reads hours, minutes, am/pm on that host - and again when it restarts.
// Xfce adds an item once it has read its properties, so the watcher's word that it
// registered one is not enough: the next waits until the host read the picture.
TEST_F(TrayNotificationAreaTest, StatusNotifierItemsRegisterOneAtATimeInTheHostsReadingOrder) {
    const struct {
        const char* process;
        std::vector<unsigned> order;
    } kHosts[] = {
        {"panel-6-systray", {104, 102, 101}}, {"gnome-shell", {104, 102, 101}},
        {"waybar", {101, 102, 104}},          {"lxqt-panel", {101, 102, 104}},
        {"some-new-host", {101, 102, 104}},
    };
    for (const auto& host : kHosts) {
        SCOPED_TRACE(host.process);
        StartSni(host.process);
        AddAll();
        for (int restart = 0; restart < 2; ++restart) {
            std::vector<unsigned> shown;
            for (std::size_t step = 0; step < 3; ++step) {
                QGuiApplication::processEvents();
                ASSERT_EQ(Shown(), step + 1) << "the next item waits for the host";
                for (unsigned id : kIds) {
                    if (Item(id) != nullptr &&
                        std::find(shown.begin(), shown.end(), id) == shown.end())
                        shown.push_back(id);
                }
                HostReadsPictures();
            }
            EXPECT_EQ(shown, host.order);
            // The host goes and comes back: a new watcher knows none of our items.
            watch->host = false;
            watch->Changed();
            QGuiApplication::processEvents();
            EXPECT_FALSE(area->TrayPresent());
            watch->host = true;
            ++watch->generation;
            watch->Changed();
            QGuiApplication::processEvents();
        }
        area.reset();
    }
}

// An icon added while the others are on a host (the day icon, a further zone) reads last:
// where the host puts new items first, all come again in order; where it appends them,
// only the new one registers. A removed icon leaves the others where they are.
TEST_F(TrayNotificationAreaTest, IconsAddedOrRemovedLaterKeepTheReadingOrder) {
    const struct {
        const char* process;
        bool again;
        std::vector<unsigned> order;
    } kHosts[] = {
        {"panel-6-systray", true, {105, 104, 102, 101}},
        {"gnome-shell", true, {105, 104, 102, 101}},
        {"notification-ar", true, {105, 104, 102, 101}},
        {"waybar", false, {101, 102, 104, 105}},
        {"kded5", false, {101, 102, 104, 105}},
    };
    for (const auto& host : kHosts) {
        SCOPED_TRACE(host.process);
        StartSni(host.process);
        AddAll();
        for (int step = 0; step < 3; ++step) HostReadsPictures();
        ASSERT_EQ(Shown(), 3u);
        std::vector<QPointer<StatusNotifierItem>> before;
        for (unsigned id : kIds) before.emplace_back(Item(id));

        Add(105, Content());
        std::vector<unsigned> registered;
        for (int step = 0; step < 5; ++step) {
            QGuiApplication::processEvents();
            for (unsigned id : {101u, 102u, 104u, 105u}) {
                if (Item(id) != nullptr &&
                    std::find(registered.begin(), registered.end(), id) == registered.end())
                    registered.push_back(id);
            }
            for (unsigned id : {101u, 102u, 104u, 105u}) {
                if (auto* item = Item(id)) item->Pixmaps();
            }
        }
        QGuiApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool kept = std::all_of(before.begin(), before.end(),
                                      [](const auto& item) { return !item.isNull(); });
        EXPECT_EQ(kept, !host.again);
        if (host.again) {
            EXPECT_EQ(registered, host.order);
        } else {
            EXPECT_EQ(registered, (std::vector<unsigned>{101, 102, 104, 105}));
        }

        // Removing the middle one moves nothing else.
        QPointer<StatusNotifierItem> first = Item(101);
        Remove(102);
        QGuiApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(first.isNull());
        EXPECT_EQ(Item(102), nullptr);
        area.reset();
    }
}

// On XEmbed the host packs the icons its own way (trayer right to left); the texts go by
// the icons' places, left to right, or top to bottom on an upright panel, and follow
// when the host packs them anew.
TEST_F(TrayNotificationAreaTest, XEmbedIconsShowTheTextsByTheirPlaces) {
    StartXEmbed();
    std::map<const QSystemTrayIcon*, QRect> places;
    int readings = 0;
    area->SetGeometrySource([&places, &readings](const QSystemTrayIcon& tray) {
        ++readings;
        return places[&tray];
    });
    AddAll();
    const QList<QSystemTrayIcon*> made = AllTrays();
    ASSERT_EQ(made.size(), 3);
    const auto textAt = [&](int index) { return made[index]->toolTip().toStdString(); };

    const struct {
        const char* name;
        QRect places[3];  // of the icons in the order they were made
        const char* want[3];
    } kLayouts[] = {
        {"right to left",
         {{60, 0, 22, 16}, {38, 0, 22, 16}, {16, 0, 22, 16}},
         {"tip 104", "tip 102", "tip 101"}},
        {"left to right",
         {{16, 0, 22, 16}, {38, 0, 22, 16}, {60, 0, 22, 16}},
         {"tip 101", "tip 102", "tip 104"}},
        {"upright",
         {{0, 40, 22, 22}, {0, 18, 22, 22}, {0, 62, 22, 22}},
         {"tip 102", "tip 101", "tip 104"}},
    };
    for (const auto& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        for (int i = 0; i < 3; ++i) places[made[i]] = layout.places[i];
        // The host packs its icons anew, moving the windows it holds them in: the area
        // looks again.
        watch->DockedIconMoved();
        QGuiApplication::processEvents();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(textAt(i), layout.want[i]) << i;
        // Or it moves a docked icon itself.
        readings = 0;
        QWidget docked;
        docked.setObjectName("QSystemTrayIconSys");
        QMoveEvent moved(QPoint(1, 0), QPoint(0, 0));
        QCoreApplication::sendEvent(&docked, &moved);
        QGuiApplication::processEvents();
        EXPECT_EQ(readings, 3);
        // A tick changes pictures and tips, never places: no reading, which costs a round
        // trip to the X server for each icon.
        readings = 0;
        icons.at(101)->Update(Content("tip 101"));
        QGuiApplication::processEvents();
        EXPECT_EQ(readings, 0);
        // A click reaches the icon the text belongs to.
        received.clear();
        emit made[0]->activated(QSystemTrayIcon::DoubleClick);
        QGuiApplication::processEvents();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ("tip " + std::to_string(received[0].id), layout.want[0]);
    }
}

// Each time the tray host comes back, Qt docks the icons in windows of its own making,
// new ones; those of the hosts before must not pile up in the area, and the area makes
// no tray icons or menus anew: Qt docks the ones it has.
TEST_F(TrayNotificationAreaTest, TrayRestartsLeaveNoDockedIconsBehind) {
    StartXEmbed();
    QMenu menu;
    menu.addAction("Settings…");
    area->SetContextMenu(&menu);
    AddAll();
    const QList<QSystemTrayIcon*> trays = area->findChildren<QSystemTrayIcon*>();
    ASSERT_EQ(trays.size(), 3);
    const auto menus = [] {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        return std::count_if(widgets.begin(), widgets.end(),
                             [](const QWidget* w) { return qobject_cast<const QMenu*>(w); });
    };
    const auto menusBefore = menus();
    for (int restart = 0; restart < 20; ++restart) {
        watch->xTray = false;
        watch->Changed();
        watch->xTray = true;
        watch->Changed();
        std::vector<std::unique_ptr<QWidget>> docked;
        for (int i = 0; i < 3; ++i) {
            auto widget = std::make_unique<QWidget>();
            widget->setObjectName("QSystemTrayIconSys");
            widget->resize(22, 22);
            widget->winId();
            QPaintEvent paint(widget->rect());
            QCoreApplication::sendEvent(widget.get(), &paint);
            docked.push_back(std::move(widget));
        }
        QGuiApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(area->DockedIconsKnown(), 3u) << "restart " << restart;
        ASSERT_EQ(area->findChildren<QSystemTrayIcon*>(), trays) << "restart " << restart;
        ASSERT_EQ(menus(), menusBefore) << "restart " << restart;
        // Each new docked icon's holders are watched, once.
        ASSERT_EQ(watch->followed.size(), 3u * (restart + 1u)) << "restart " << restart;
        const std::vector<quintptr> followedNow(watch->followed.end() - 3, watch->followed.end());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(followedNow[i], docked[i]->internalWinId());
    }
}

// The size a docked icon is given goes, as a value, to whoever draws the pictures: once
// per change, after the event that told it.
TEST_F(TrayNotificationAreaTest, TheSlotSizeTravelsWithTheAnnouncement) {
    StartXEmbed();
    std::vector<IconSizes> announced;
    QObject::connect(area.get(), &TrayNotificationArea::iconSizesChanged,
                     [&announced](const IconSizes& sizes) { announced.push_back(sizes); });
    AddAll();
    const int scale = static_cast<int>(std::ceil(qApp->devicePixelRatio()));
    std::vector<std::unique_ptr<QWidget>> docked;
    const auto dock = [&docked](int width, int height) {
        auto widget = std::make_unique<QWidget>();
        widget->setObjectName("QSystemTrayIconSys");
        widget->resize(width, height);
        widget->winId();
        QPaintEvent paint(widget->rect());
        QCoreApplication::sendEvent(widget.get(), &paint);
        docked.push_back(std::move(widget));
    };
    dock(20, 26);
    EXPECT_TRUE(announced.empty()) << "not inside the event";
    QGuiApplication::processEvents();
    ASSERT_EQ(announced, std::vector<IconSizes>{IconSizes({20 * scale, 20 * scale})});
    EXPECT_EQ(area->Sizes(), announced.back());
    dock(20, 20);
    QGuiApplication::processEvents();
    EXPECT_EQ(announced.size(), 1u) << "the same size again";
    dock(24, 24);
    QGuiApplication::processEvents();
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced.back(), IconSizes({24 * scale, 24 * scale}));
}

// Plasma sorts items by title, locale-aware: the titles, in any language, sort as the
// icons read, and say what each shows. (The translation of the title is the part that
// could break this; a fourth icon, such as a day, must fit in too.)
TEST_F(TrayNotificationAreaTest, ItemTitlesSortInReadingOrderInEveryLanguage) {
    const struct {
        const char* language;
        std::vector<const char*> shows;
    } kLanguages[] = {
        {"de", {"Tokio (Japan), Stunden", "Tokio (Japan), Minuten", "Tokio (Japan), AM/PM"}},
        {"de", {"Zürich, Stunden", "Zürich, Minuten", "Zürich, AM/PM", "Zürich, Tag"}},
        {"ja", {"東京（日本）、時", "東京（日本）、分", "東京（日本）、午前/午後"}},
        {"ja",
         {"東京（日本）、時", "東京（日本）、分", "東京（日本）、午前/午後", "東京（日本）、日"}},
        {"ar", {"طوكيو (اليابان)، الساعات", "طوكيو (اليابان)، الدقائق", "طوكيو (اليابان)، ص/م"}},
        {"ar", {"القاهرة، الساعات", "القاهرة، الدقائق", "القاهرة، ص/م", "القاهرة، اليوم"}},
        {"zh_CN", {"东京（日本），小时", "东京（日本），分钟", "东京（日本），上午/下午"}},
        {"zh_CN", {"上海，小时", "上海，分钟", "上海，上午/下午", "上海，日"}},
    };
    const unsigned kFour[] = {101, 102, 104, 108};
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/velmora_") + language.language));
        QCoreApplication::installTranslator(&translator);
        StartSni("kded5");
        // Added in reading order, registered in any: the title alone must order them.
        for (std::size_t i = 0; i < language.shows.size(); ++i) {
            TrayIconContent content = Content();
            content.title = QString::fromUtf8(language.shows[i]);
            Add(kFour[i], content);
        }
        for (int i = 0; i < 4; ++i) HostReadsPictures();
        QStringList titles;
        for (std::size_t i = 0; i < language.shows.size(); ++i) {
            ASSERT_NE(Item(kFour[i]), nullptr);
            titles << Item(kFour[i])->Title();
            EXPECT_TRUE(titles.back().contains(QString::fromUtf8(language.shows[i])))
                << titles.back().toStdString();
        }
        QStringList sorted = titles;
        QCollator collator{QLocale(QString::fromLatin1(language.language))};
        std::sort(sorted.begin(), sorted.end(),
                  [&collator](const QString& a, const QString& b) { return collator(a, b); });
        EXPECT_EQ(sorted, titles);
        QCoreApplication::removeTranslator(&translator);
        area.reset();
    }
}

// StatusNotifierItem hosts pick a pixmap from those they are handed: every size the
// host may use is drawn natively, at device pixels, and none is larger than waybar scales to.
TEST_F(TrayNotificationAreaTest, StatusNotifierHostsGetTheirSizesDrawnNatively) {
    const struct {
        const char* process;
        IconSize small;
        std::vector<IconSize> extra;
    } kHosts[] = {
        {"panel-6-systray", {22, 22}, {{16, 16}}},
        {"waybar", {16, 16}, {}},
        {"kded5", {22, 22}, {{16, 16}}},
    };
    const int scale = static_cast<int>(std::ceil(qApp->devicePixelRatio()));
    for (const auto& host : kHosts) {
        SCOPED_TRACE(host.process);
        StartSni(host.process);
        EXPECT_EQ(area->Sizes().small,
                  (IconSize{host.small.width * scale, host.small.height * scale}));
        ASSERT_EQ(area->Sizes().extra.size(), host.extra.size());
        area.reset();
    }

    StartSni("panel-6-systray");
    Add(101, Content("", {IconMask(22, 22), IconMask(16, 16)}));
    QGuiApplication::processEvents();
    ASSERT_NE(Item(101), nullptr);
    QList<QSize> sizes;
    for (const SniPixmap& pixmap : Item(101)->Pixmaps())
        sizes.append({pixmap.width, pixmap.height});
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {22, 22}}));
}

// Every icon offers the program's menu, and follows it when items are added later: on
// XEmbed through a Qt menu of its own, on StatusNotifierItem through the item's export.
TEST_F(TrayNotificationAreaTest, EveryIconCarriesTheMenu) {
    for (const bool sni : {false, true}) {
        SCOPED_TRACE(sni ? "StatusNotifierItem" : "XEmbed");
        if (sni) {
            StartSni("kded5");
        } else {
            StartXEmbed();
        }
        QMenu menu;
        QAction* first = menu.addAction("Settings…");
        area->SetContextMenu(&menu);
        AddAll();
        for (int i = 0; i < 3; ++i) HostReadsPictures();
        QAction* later = menu.addAction("Start with the desktop session");
        QGuiApplication::processEvents();
        QSet<QMenu*> menus;
        for (unsigned id : kIds) {
            if (sni) {
                ASSERT_NE(Item(id), nullptr);
                EXPECT_EQ(Item(id)->Menu(), &menu);
                auto* exported = Item(id)->findChild<DBusMenuAdaptor*>();
                ASSERT_NE(exported, nullptr);
                DBusMenuLayoutItem layout;
                exported->GetLayout(0, -1, {}, layout);
                QStringList labels;
                for (const auto& item : layout.children)
                    labels << item.properties.value("label").toString();
                EXPECT_EQ(labels, (QStringList{"Settings…", "Start with the desktop session"}));
                continue;
            }
            ASSERT_NE(Tray(id), nullptr);
            QMenu* own = Tray(id)->contextMenu();
            ASSERT_NE(own, nullptr) << id;
            EXPECT_EQ(own->actions(), (QList<QAction*>{first, later})) << id;
            menus.insert(own);
        }
        if (!sni) {
            EXPECT_EQ(menus.size(), 3) << "one Qt menu per icon";
        }
        area.reset();
    }
}

}  // namespace
