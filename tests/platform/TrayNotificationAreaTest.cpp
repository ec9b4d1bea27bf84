/*
 * Tests TrayNotificationArea, which turns NotifyIcon records (add, modify and delete, keyed by
 * window and id) into QSystemTrayIcon objects. It also turns their activations back into callback
 * messages to the owning MessageWindow. The fixture builds records aimed at a RecordingWindow that
 * logs each message, with an icon made from a small mask. The tests check one tray icon per window
 * and id, a tip and picture taken only from flagged fields, and a mouse message for each
 * activation reason that is delivered only once events are processed. They also check that no
 * message arrives without NIF_MESSAGE or after the icon is deleted.
 */
#include "platform/TrayNotificationArea.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QSystemTrayIcon>

#include <cstring>
#include <vector>

namespace {

// One HandleMessage call as received. The defaulted == lets whole lists of calls be compared at
// once.
struct Message {
    unsigned message;
    std::uintptr_t id;
    std::intptr_t mouse;
    friend bool operator==(const Message&, const Message&) = default;
};

// Records messages instead of acting on them, so tests can compare the exact sequence delivered.
class RecordingWindow : public MessageWindow {
public:
    void HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
        received.push_back({message, wParam, lParam});
    }
    std::vector<Message> received;
};

// A 4 by 3 mask whose three ink pixels sit in the top left corner, so pixel (0,0) is ink and (3,2)
// is background.
IconMask Corner() {
    return IconMask::FromAscii(
        "##..\n"
        "#...\n"
        "....\n");
}

class TrayNotificationAreaTest : public ::testing::Test {
protected:
    // The icon is destroyed only if CreateMaskIcon gave one.
    void TearDown() override {
        if (icon != nullptr) DestroyIcon(icon);
    }

    // Every record points at the fixture's window with kUser as its callback and carries the
    // fixture's icon. The flags decide which of these fields the area takes. The tip is cut to fit
    // the field, less one byte.
    NotifyIconData Record(unsigned id, std::uint32_t flags, const char* tip = "") {
        NotifyIconData data;
        data.hWnd = &window;
        data.uID = id;
        data.uFlags = flags;
        data.uCallbackMessage = msg::kUser;
        data.hIcon = icon;
        std::strncpy(data.szTip, tip, sizeof data.szTip - 1);
        return data;
    }

    // Renders the icon at its first available size, so the image keeps the size the icon was given
    // rather than a requested one.
    QImage ShownImage(unsigned id) {
        const QIcon shown = area.TrayIconFor(&window, id)->icon();
        return shown.pixmap(shown.availableSizes().value(0)).toImage();
    }

    // Members are built in this order and destroyed in reverse, so the area goes before the window
    // its records point at.
    IconHandle icon = CreateMaskIcon(Corner());
    RecordingWindow window;
    TrayNotificationArea area;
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

// Modify and Delete of an id never added both fail, and so does a second Add of an id already
// present.
TEST_F(TrayNotificationAreaTest, OneTrayIconPerWindowAndId) {
    EXPECT_FALSE(area.NotifyIcon(NotifyCommand::Modify, Record(101, NIF_TIP)));
    EXPECT_FALSE(area.NotifyIcon(NotifyCommand::Delete, Record(101, NIF_TIP)));

    area.NotifyIcon(NotifyCommand::Add, Record(101, NIF_TIP));
    area.NotifyIcon(NotifyCommand::Add, Record(102, NIF_TIP));
    ASSERT_NE(area.TrayIconFor(&window, 101), nullptr);
    EXPECT_NE(area.TrayIconFor(&window, 101), area.TrayIconFor(&window, 102));
    EXPECT_TRUE(area.TrayIconFor(&window, 101)->isVisible());
    EXPECT_FALSE(area.NotifyIcon(NotifyCommand::Add, Record(101, NIF_TIP))) << "added twice";

    EXPECT_TRUE(area.NotifyIcon(NotifyCommand::Delete, Record(101, NIF_TIP)));
    EXPECT_EQ(area.TrayIconFor(&window, 101), nullptr);
    EXPECT_NE(area.TrayIconFor(&window, 102), nullptr);
}

TEST_F(TrayNotificationAreaTest, RecordCarriesTheWholeState) {
    // The tip is given as UTF-8 bytes and must reach Qt decoded as "Zürich 12:00".
    area.NotifyIcon(NotifyCommand::Add, Record(101, NIF_ICON | NIF_TIP, "Z\xC3\xBCrich 12:00"));
    const QSystemTrayIcon* tray = area.TrayIconFor(&window, 101);
    EXPECT_EQ(tray->toolTip(), QString::fromUtf8("Zürich 12:00"));
    const QImage image = ShownImage(101);
    ASSERT_EQ(image.size(), QSize(4, 3)) << "shown at the mask's own size, not scaled";
    // The ink pixel takes the palette's window text colour, and the background pixel stays
    // transparent.
    EXPECT_EQ(image.pixelColor(0, 0), QGuiApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(qAlpha(image.pixel(3, 2)), 0);

    // Without the flags the modification takes the picture and the tip away.
    area.NotifyIcon(NotifyCommand::Modify, Record(101, 0, "ignored"));
    EXPECT_EQ(tray->toolTip(), QString());
    const QImage empty = ShownImage(101);
    // The picture is not removed but replaced by one of the same kind with every pixel
    // transparent.
    ASSERT_FALSE(empty.isNull());
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x) ASSERT_EQ(qAlpha(empty.pixel(x, y)), 0);
    }
}

TEST_F(TrayNotificationAreaTest, MouseEventsReachTheWindowAsItsCallback) {
    const struct {
        const char* name;
        QSystemTrayIcon::ActivationReason reason;
        unsigned mouse;
    } kCases[] = {
        {"double-click", QSystemTrayIcon::DoubleClick, msg::kLButtonDblClk},
        {"right button", QSystemTrayIcon::Context, msg::kRButtonDown},
        {"middle button", QSystemTrayIcon::MiddleClick, msg::kMButtonDown},
        // Offscreen, like a StatusNotifierItem, the icon has no geometry: an activation
        // is all the host offers for opening the window.
        {"activation without geometry", QSystemTrayIcon::Trigger, msg::kLButtonDblClk},
    };
    area.NotifyIcon(NotifyCommand::Add, Record(102, NIF_MESSAGE | NIF_TIP));
    // TrayIconFor gives a const pointer; the cast is needed to emit the signal from the test.
    auto* tray = const_cast<QSystemTrayIcon*>(area.TrayIconFor(&window, 102));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        window.received.clear();
        emit tray->activated(c.reason);
        EXPECT_TRUE(window.received.empty()) << "delivered inside Qt's handler";
        QGuiApplication::processEvents();
        // Each reason arrives as kUser with the icon's id as wParam and the mapped mouse message
        // as lParam.
        EXPECT_EQ(window.received, (std::vector<Message>{{msg::kUser, 102, c.mouse}}));
    }
}

TEST_F(TrayNotificationAreaTest, NoCallbackWithoutMessageFlagOrAfterDelete) {
    area.NotifyIcon(NotifyCommand::Add, Record(101, NIF_TIP));
    emit const_cast<QSystemTrayIcon*>(area.TrayIconFor(&window, 101))
        ->activated(QSystemTrayIcon::DoubleClick);
    QGuiApplication::processEvents();
    EXPECT_TRUE(window.received.empty()) << "no NIF_MESSAGE";

    area.NotifyIcon(NotifyCommand::Modify, Record(101, NIF_MESSAGE | NIF_TIP));
    // The activation is queued and the icon is then deleted before events run, so the pending
    // message must be dropped.
    emit const_cast<QSystemTrayIcon*>(area.TrayIconFor(&window, 101))
        ->activated(QSystemTrayIcon::DoubleClick);
    area.NotifyIcon(NotifyCommand::Delete, Record(101, NIF_TIP));
    QGuiApplication::processEvents();
    EXPECT_TRUE(window.received.empty()) << "delivered for a deleted icon";
}

}  // namespace
