// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's side of the tray: the icons' menu, the ink of the digits, and a
// window that stays while there is no tray.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "support/Controls.h"
#include "support/FakeClockServices.h"
#include "support/RunModal.h"
#include "ui/ClockDlg.h"
#include "ui/PlannerDlg.h"

namespace {

class ClockDlgTrayTest : public ::testing::Test {
protected:
    // A window that starts hidden has no controls to paint.
    static void FirstPaint(CClockDlg& dlg) {
        if (dlg.HasControls()) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        }
        // What the paint posted (the hide of a start with settings).
        QCoreApplication::sendPostedEvents();
    }
    static QAction* Item(const CClockDlg& dlg, const QString& text) {
        for (QAction* action : dlg.GetIconMenu()->actions()) {
            if (action->text() == text) return action;
        }
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }
    static QLabel* NoTrayLine(const CClockDlg& dlg) { return dlg.findChild<QLabel*>("noTrayLine"); }

    FakeClockServices fakes;
};

TEST_F(ClockDlgTrayTest, TheIconMenuOpensTheWindowAndTheAboutBoxAndExitSavesAndEnds) {
    fakes.store.Set("Difference", "4");
    CClockDlg dlg(fakes.Services());
    QStringList texts;
    // The zone's line comes with the first tick.
    for (QAction* action : dlg.GetIconMenu()->actions()) {
        if (action->isVisible()) texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{"Settings…", "Plan a time…", "About Velmora…", "", "Light digits",
                                  "Dark digits", "Automatic", "", "Show the &day when it differs",
                                  "Start with the desktop &session", "", "Exit Velmora"}));
    EXPECT_EQ(dlg.GetIconMenuExitAction(), dlg.GetIconMenu()->actions().back());

    EXPECT_EQ(RunModal(dlg,
                       [&] {
                           FirstPaint(dlg);
                           ASSERT_FALSE(dlg.isVisible());
                           // The show that only hides again reads no places; a real one does.
                           EXPECT_FALSE(dlg.LoadingPlaces() || dlg.HasPlaces());
                           Item(dlg, "Settings…")->trigger();
                           EXPECT_FALSE(dlg.isVisible()) << "opened inside the menu's delivery";
                           EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.isVisible(); }));
                           EXPECT_TRUE(dlg.LoadingPlaces() || dlg.HasPlaces());
                           dlg.hide();

                           // The About box opens over the hidden window and closes.
                           bool closed = false;
                           QTimer closer;
                           QObject::connect(&closer, &QTimer::timeout, [&] {
                               QWidget* box = QApplication::activeModalWidget();
                               if (box == nullptr) return;
                               closer.stop();
                               EXPECT_EQ(box->windowTitle(), "About Velmora");
                               QTest::keyClick(box, Qt::Key_Escape);
                               closed = true;
                           });
                           closer.start(10);
                           Item(dlg, "About Velmora…")->trigger();
                           EXPECT_TRUE(QTest::qWaitFor([&] {
                               return closed && QApplication::activeModalWidget() == nullptr;
                           }));

                           // One planner, made at its first use and brought forward after.
                           EXPECT_EQ(dlg.Planner(), nullptr);
                           Item(dlg, "Plan a time…")->trigger();
                           ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.Planner() != nullptr; }));
                           PlannerDlg* planner = dlg.Planner();
                           EXPECT_TRUE(planner->isVisible());
                           EXPECT_EQ(planner->windowTitle(), "Plan a Time");
                           planner->hide();
                           Item(dlg, "Plan a time…")->trigger();
                           EXPECT_TRUE(QTest::qWaitFor([&] { return planner->isVisible(); }));
                           EXPECT_EQ(dlg.Planner(), planner);
                           planner->hide();

                           fakes.store.log.clear();
                           dlg.GetIconMenuExitAction()->trigger();
                       }),
              0);
    EXPECT_EQ(fakes.store.log,
              (std::vector<std::string>{"write Difference", "write ZoneName", "write Shape",
                                        "write ZoneId", "write ZoneIdFor"}));
    EXPECT_EQ(fakes.store.Get("Difference"), "4");
}

// The ink is the one setting the menu changes: it is saved at once, under a key of its
// own that older files simply lack.
TEST_F(ClockDlgTrayTest, TheInkChoiceIsSavedAtOnceAndAnnounced) {
    fakes.store.Set("Ink", "7");
    CClockDlg dlg(fakes.Services());
    EXPECT_EQ(dlg.InkChoice(), 0) << "an unknown value reads as automatic";
    EXPECT_TRUE(Item(dlg, "Automatic")->isChecked());
    QSignalSpy announced(&dlg, &CClockDlg::inkChoiceChanged);

    Item(dlg, "Light digits")->trigger();
    EXPECT_EQ(fakes.store.Get("Ink"), "1");
    Item(dlg, "Dark digits")->trigger();
    EXPECT_EQ(fakes.store.Get("Ink"), "2");
    EXPECT_TRUE(Item(dlg, "Dark digits")->isChecked());
    EXPECT_FALSE(Item(dlg, "Light digits")->isChecked());
    ASSERT_EQ(announced.count(), 2);
    EXPECT_EQ(announced.at(1).at(0).toInt(), 2);

    fakes.store.failure = "No space left on device";
    Item(dlg, "Automatic")->trigger();
    ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u) << "a save that fails is reported";

    FakeClockServices again;
    again.store.Set("Ink", "2");
    CClockDlg reopened(again.Services());
    EXPECT_TRUE(Item(reopened, "Dark digits")->isChecked());
}

// Without a tray nothing else leads to the window: it shows once no tray has come in the
// time a desktop takes to offer one, OK does not hide it, and it says why; it goes by
// itself when a tray comes, unless the user opened it. A tray found in that time leaves
// the clock hidden, without a window ever made.
TEST_F(ClockDlgTrayTest, WithoutATrayTheWindowStaysAndSaysSo) {
    // The time a desktop takes to offer a tray, short for the test.
    constexpr int kTraySearchMs = 200;
    fakes.store.Set("Difference", "4");
    ClockDlgServices services = fakes.Services();
    services.traySearchMs = kTraySearchMs;
    CClockDlg dlg(services);
    dlg.SetTrayPresent(false);
    RunModal(dlg, [&] {
        FirstPaint(dlg);
        EXPECT_FALSE(dlg.isVisible()) << "shown before the tray had its time";
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.isVisible(); }));
        ASSERT_NE(NoTrayLine(dlg), nullptr);
        EXPECT_TRUE(NoTrayLine(dlg)->isVisible());
        EXPECT_EQ(NoTrayLine(dlg)->text(),
                  "No system tray was found; the icons appear when one starts.");
        EXPECT_GE(NoTrayLine(dlg)->height(),
                  NoTrayLine(dlg)->heightForWidth(NoTrayLine(dlg)->width()))
            << "every line of it shown";

        QTest::mouseClick(Control(dlg, "okButton"), Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible()) << "OK hid the only way in";
        EXPECT_EQ(fakes.store.Get("Difference"), "4") << "OK still saves";

        // A tray at last (the first login's panel after the clock): the line goes, and so
        // does the window that came only for want of a tray.
        dlg.SetTrayPresent(true);
        EXPECT_FALSE(NoTrayLine(dlg)->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.isVisible(); }));
        EXPECT_EQ(fakes.store.Get("Difference"), "4");

        // The tray goes and comes again with the window the user opened meanwhile: it stays.
        dlg.SetTrayPresent(false);
        Item(dlg, "Settings…")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.isVisible(); }));
        dlg.SetTrayPresent(true);
        QTest::qWait(100);
        EXPECT_TRUE(dlg.isVisible()) << "the window the user opened went";
        dlg.EndDialog(0);
    });

    FakeClockServices quick;
    quick.store.Set("Difference", "4");
    ClockDlgServices quickServices = quick.Services();
    quickServices.traySearchMs = kTraySearchMs;
    CClockDlg starting(quickServices);
    starting.SetTrayPresent(false);
    RunModal(starting, [&] {
        FirstPaint(starting);
        starting.SetTrayPresent(true);
        // Until well after the window would have shown without the tray.
        bool searched = false;
        QTimer::singleShot(2 * kTraySearchMs, Qt::PreciseTimer, [&] { searched = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return searched; }));
        EXPECT_FALSE(starting.isVisible()) << "a tray found at the start leaves it hidden";
        EXPECT_FALSE(starting.HasControls());
        starting.EndDialog(0);
    });
}

// A window the user asks for (a second launch while the clock still looks for a tray) is
// theirs, whenever the ask comes: before the window would have shown for want of a tray, or
// as the tray comes, before the window shown for want of it goes.
TEST_F(ClockDlgTrayTest, AWindowTheUserAskedForStaysWhenTheTrayComes) {
    constexpr int kTraySearchMs = 200;
    const struct {
        const char* when;
        bool askBeforeTheSearchEnds;
    } kCases[] = {{"asked before the search ended", true}, {"asked as the tray came", false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.when);
        FakeClockServices fakes;
        fakes.store.Set("Difference", "4");
        ClockDlgServices services = fakes.Services();
        services.traySearchMs = kTraySearchMs;
        CClockDlg dlg(services);
        dlg.SetTrayPresent(false);
        RunModal(dlg, [&] {
            FirstPaint(dlg);
            if (c.askBeforeTheSearchEnds) dlg.ShowWindow();
            // Until well after the window would have shown for want of a tray.
            bool searched = false;
            QTimer::singleShot(2 * kTraySearchMs, Qt::PreciseTimer, [&] { searched = true; });
            ASSERT_TRUE(QTest::qWaitFor([&] { return searched; }));
            ASSERT_TRUE(dlg.isVisible());
            dlg.SetTrayPresent(true);
            if (!c.askBeforeTheSearchEnds) dlg.ShowWindow();
            // What the tray's arrival posted.
            QCoreApplication::sendPostedEvents();
            EXPECT_TRUE(dlg.isVisible()) << "the window the user asked for went";
            dlg.EndDialog(0);
        });
    }
}

}  // namespace
