// The settings window's side of the tray: the icons' menu, the ink of the digits, and a
// window that stays while there is no tray.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "support/FakeClockServices.h"
#include "support/RunModal.h"
#include "ui/ClockDlg.h"
#include "ui/widgets/DialogBuilder.h"

namespace {

class ClockDlgTrayTest : public ::testing::Test {
protected:
    // A window that starts hidden has no controls to paint.
    static void FirstPaint(CClockDlg& dlg) {
        if (dlg.HasControls()) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        }
        QTest::qWait(50);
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
    EXPECT_EQ(texts, (QStringList{"Settings…", "About Velmora…", "", "Light digits", "Dark digits",
                                  "Automatic", "", "Show the &day when it differs",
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
                           QTimer::singleShot(100, [] {
                               QWidget* box = QApplication::activeModalWidget();
                               ASSERT_NE(box, nullptr);
                               EXPECT_EQ(box->windowTitle(), "About Velmora");
                               QTest::keyClick(box, Qt::Key_Escape);
                           });
                           Item(dlg, "About Velmora…")->trigger();
                           QTest::qWait(300);
                           EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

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
// time a desktop takes to offer one, OK does not hide it, and it says why. A tray found in
// that time leaves the clock hidden, without a window ever made.
TEST_F(ClockDlgTrayTest, WithoutATrayTheWindowStaysAndSaysSo) {
    fakes.store.Set("Difference", "4");
    CClockDlg dlg(fakes.Services());
    dlg.SetTrayPresent(false);
    RunModal(dlg, [&] {
        FirstPaint(dlg);
        EXPECT_FALSE(dlg.isVisible()) << "shown before the tray had its time";
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.isVisible(); }, 5000));
        ASSERT_NE(NoTrayLine(dlg), nullptr);
        EXPECT_TRUE(NoTrayLine(dlg)->isVisible());
        EXPECT_EQ(NoTrayLine(dlg)->text(),
                  "No system tray was found; the icons appear when one starts.");
        EXPECT_GE(dlg.width(), NoTrayLine(dlg)->sizeHint().width()) << "one whole line";

        QTest::mouseClick(DialogItem(dlg, 1000), Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible()) << "OK hid the only way in";
        EXPECT_EQ(fakes.store.Get("Difference"), "4") << "OK still saves";

        // A tray at last: the line goes.
        dlg.SetTrayPresent(true);
        EXPECT_FALSE(NoTrayLine(dlg)->isVisible());
        dlg.EndDialog(0);
    });

    FakeClockServices quick;
    quick.store.Set("Difference", "4");
    CClockDlg starting(quick.Services());
    starting.SetTrayPresent(false);
    RunModal(starting, [&] {
        FirstPaint(starting);
        starting.SetTrayPresent(true);
        QTest::qWait(3500);
        EXPECT_FALSE(starting.isVisible()) << "a tray found at the start leaves it hidden";
        EXPECT_FALSE(starting.HasControls());
        starting.EndDialog(0);
    });
}

}  // namespace
