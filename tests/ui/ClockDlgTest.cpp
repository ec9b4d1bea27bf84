// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "support/Controls.h"
#include "support/FakeClockServices.h"
#include "support/RunModal.h"
#include "ui/ClockDlg.h"

namespace {
// Warning text for a difference that is not read as an integer; the refused-entry table below
// pairs it with "7h", "-0" and the empty field.
const QString kNoInteger = "Please enter an integer.";
// Warning text for an integer outside -12..12; "13", the twenty-digit negative and a stored "40"
// all get this one rather than kNoInteger.
const QString kRange = "Please enter an integer between -12 and 12.";

// Each test gets a fresh `fakes`; tests that loop over cases build their own FakeClockServices on
// each pass, so the store, the message boxes and the tray start empty for every case.
class ClockDlgTest : public ::testing::Test {
protected:
    // Lets the window be shown and painted the first time, and what that paint posts run.
    // A window that starts hidden has no controls to paint.
    static void FirstPaint(CClockDlg& dlg) {
        if (dlg.HasControls()) {
            // A failing ASSERT in this void helper returns only from the helper, so the calling
            // test goes on and reports its own checks too.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        }
        // What the paint posted (the hide of a start with settings).
        QCoreApplication::sendPostedEvents();
    }

    static QLineEdit* Edit(const CClockDlg& dlg) { return DifferenceField(dlg); }
    static QRadioButton* Radio(const CClockDlg& dlg, const char* id) {
        return Control<QRadioButton>(dlg, id);
    }
    // QTest sends a real left-button press and release, so the button reacts as it would to a
    // user, through its clicked signal.
    static void Click(const CClockDlg& dlg, const char* id) {
        QTest::mouseClick(Control(dlg, id), Qt::LeftButton);
    }
    // As the tray delivers a click on the icon of that name.
    static void ClickIcon(FakeClockServices& services, const char* name, TrayIcon::Reason reason) {
        // The fake tray hands out icons by name; the ASSERT ends the helper with the missing name
        // printed, so a click on an icon the clock never made shows up as a failure.
        TrayIcon* icon = services.tray.Icon(QString::fromLatin1(name));
        ASSERT_NE(icon, nullptr) << name;
        // Emitting activated by hand stands in for the tray, so no real tray or platform is
        // needed.
        emit icon->activated(reason);
    }
    static void DoubleClickIcon(FakeClockServices& services, const char* name) {
        ClickIcon(services, name, TrayIcon::Reason::DoubleClick);
    }

    FakeClockServices fakes;
};
}  // namespace

TEST_F(ClockDlgTest, FirstStartKeepsTheWindowOpenWithTheDefaults) {
    CClockDlg dlg(fakes.Services());
    // RunModal runs the dialog's modal loop, calls the lambda inside it and returns the code the
    // run ended with; Exit ends it with 0.
    EXPECT_EQ(RunModal(dlg,
                       [&] {
                           FirstPaint(dlg);
                           EXPECT_TRUE(dlg.isVisible());
                           EXPECT_EQ(dlg.windowTitle(), "Velmora");
                           EXPECT_EQ(Edit(dlg)->text(), "0");
                           EXPECT_TRUE(Radio(dlg, "shapeStandard")->isChecked());
                           EXPECT_EQ(Control<QComboBox>(dlg, "zoneBox")->currentText(), "");
                           // The focus starts on the difference box itself, not only on its inner
                           // line edit.
                           EXPECT_EQ(dlg.focusWidget(), DifferenceBox(dlg));
                           Click(dlg, "exitButton");
                       }),
              0);
    // Exit wrote the defaults it showed: Shape "0" is the standard button checked above.
    EXPECT_EQ(fakes.store.Get("Difference"), "0");
    EXPECT_EQ(fakes.store.Get("Shape"), "0");
    EXPECT_EQ(fakes.store.Get("ZoneName"), "");
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
}

TEST_F(ClockDlgTest, AStoredDifferenceStartsHiddenUntilTheHourOrMinuteIconIsOpened) {
    fakes.store.Set("Difference", "-5");
    // The pattern has %p, and with it the tray has an am/pm icon; ClickIcon would fail if it had
    // none.
    fakes.formats.SetTimePattern("%I:%M %p");
    CClockDlg dlg(fakes.Services());
    RunModal(dlg, [&] {
        FirstPaint(dlg);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_FALSE(dlg.HasControls()) << "a clock that starts hidden makes no window";
        // Nothing but a double-click (XEmbed) or the host's activation (StatusNotifierItem)
        // on the hour or the minute icon opens the window.
        DoubleClickIcon(fakes, CClockDlg::kAmPmIcon);
        // A single click and a secondary click on the minute icon, and the hour icon's menu
        // request, must all leave the window hidden.
        ClickIcon(fakes, CClockDlg::kMinuteIcon, TrayIcon::Reason::Click);
        ClickIcon(fakes, CClockDlg::kMinuteIcon, TrayIcon::Reason::Secondary);
        emit fakes.tray.Icon(CClockDlg::kHourIcon)->menuRequested();
        // Runs any show these events might have posted before visibility is checked.
        QCoreApplication::processEvents();
        EXPECT_FALSE(dlg.isVisible());
        DoubleClickIcon(fakes, CClockDlg::kMinuteIcon);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Edit(dlg)->text(), "-5");
        // Later paints never hide it again.
        dlg.repaint();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(dlg.isVisible());
        dlg.hide();
        DoubleClickIcon(fakes, CClockDlg::kHourIcon);
        EXPECT_TRUE(dlg.isVisible());
        dlg.hide();
        // Activate on the hour icon opens the window as a double-click does.
        ClickIcon(fakes, CClockDlg::kHourIcon, TrayIcon::Reason::Activate);
        EXPECT_TRUE(dlg.isVisible());
        // Escape ends the run, and the stored -5 is written back unchanged.
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(fakes.store.Get("Difference"), "-5");
}

TEST_F(ClockDlgTest, OkAndEnterHideTheWindowThenSaveAndTheProgramRunsOn) {
    // Both ways of confirming run against their own services and dialog, so neither one's writes
    // or log can leak into the other.
    const std::function<void(CClockDlg&)> kWays[] = {
        [](CClockDlg& dlg) { Click(dlg, "okButton"); },
        [](CClockDlg& dlg) { QTest::keyClick(Edit(dlg), Qt::Key_Return); },
    };
    for (const auto& confirm : kWays) {
        FakeClockServices services;
        CClockDlg dlg(services.Services());
        RunModal(dlg, [&] {
            FirstPaint(dlg);
            // The spaces around 3 are accepted: the store gets "3", as checked below.
            Edit(dlg)->setText(" 3 ");
            Click(dlg, "shapeLed");
            QTest::keyClicks(Control<QComboBox>(dlg, "zoneBox")->lineEdit(), "Far Away");
            // Any message box opening while confirming fails the test.
            services.messageBoxes.whileOpen = [] { ADD_FAILURE() << "no message expected"; };
            // The log is cleared so that only the confirm's writes are compared, in this order:
            // Difference, ZoneName, Shape, ZoneId, ZoneIdFor.
            services.store.log.clear();
            confirm(dlg);
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_EQ(services.store.log,
                      (std::vector<std::string>{"write Difference", "write ZoneName", "write Shape",
                                                "write ZoneId", "write ZoneIdFor"}));
            EXPECT_EQ(services.store.Get("Difference"), "3");
            EXPECT_EQ(services.store.Get("ZoneName"), "Far Away");
            // "1" is the LED shape clicked above.
            EXPECT_EQ(services.store.Get("Shape"), "1");
            // Still running: the window comes back and Exit ends the run.
            DoubleClickIcon(services, CClockDlg::kMinuteIcon);
            EXPECT_TRUE(dlg.isVisible());
            Click(dlg, "exitButton");
        });
    }
}

TEST_F(ClockDlgTest, ExitEscAndTheCloseBoxSaveAndEndTheRun) {
    const std::function<void(CClockDlg&)> kWays[] = {
        [](CClockDlg& dlg) { Click(dlg, "exitButton"); },
        [](CClockDlg& dlg) { QTest::keyClick(Edit(dlg), Qt::Key_Escape); },
        [](CClockDlg& dlg) { dlg.close(); },
    };
    for (const auto& leave : kWays) {
        FakeClockServices services;
        // The LED shape is stored first, so the saved "0" can only come from the click on
        // shapeStandard.
        services.store.Set("Shape", "1");
        CClockDlg dlg(services.Services());
        EXPECT_EQ(RunModal(dlg,
                           [&] {
                               FirstPaint(dlg);
                               Edit(dlg)->setText("-7");
                               Click(dlg, "shapeStandard");
                               // Escape goes to the line edit, not to the dialog, as a user typing
                               // in the box would send it.
                               leave(dlg);
                           }),
                  0);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(services.store.Get("Difference"), "-7");
        EXPECT_EQ(services.store.Get("Shape"), "0");
    }
}

TEST_F(ClockDlgTest, ARefusedEntryIsReportedAndTheLastAcceptedValuesAreKept) {
    // message refers to the file-level constants, which outlive the table.
    const struct {
        const char* text;
        const QString& message;
    } kCases[] = {
        {"7h", kNoInteger},
        {"-0", kNoInteger},
        {"", kNoInteger},
        {"13", kRange},
        {"-99999999999999999999", kRange},
    };
    // SCOPED_TRACE tags each failure with the row's text.
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.text);
        FakeClockServices services;
        // A stored difference starts the clock hidden; the double-click below opens the window.
        services.store.Set("Difference", "4");
        CClockDlg dlg(services.Services());
        RunModal(dlg, [&] {
            FirstPaint(dlg);
            DoubleClickIcon(services, CClockDlg::kHourIcon);
            Edit(dlg)->setText(row.text);
            // The LED choice is made before the refused OK, so it must survive it and still be
            // saved by the later Exit.
            Click(dlg, "shapeLed");
            Click(dlg, "okButton");
            // There is exactly one warning per refused entry; "-0" is refused although it equals
            // zero.
            ASSERT_EQ(services.messageBoxes.shown.size(), 1u);
            EXPECT_EQ(services.messageBoxes.shown[0].icon, MessageIcon::Warning);
            EXPECT_EQ(services.messageBoxes.shown[0].text, row.message);
            // OK checked first: the window stays open beside its message, the user is back
            // in the box with the text selected, and nothing was saved.
            EXPECT_TRUE(services.messageBoxes.shown[0].ownerVisible);
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(dlg.focusWidget(), DifferenceBox(dlg));
            EXPECT_EQ(Edit(dlg)->selectedText(), QString(row.text));
            // The writes counter shows that not even the valid shape was stored by the refused OK.
            EXPECT_EQ(services.store.writes, 0);
            Edit(dlg)->setText("-2");
            Click(dlg, "exitButton");
        });
        // Exit with the valid "-2" added no second message.
        EXPECT_EQ(services.messageBoxes.shown.size(), 1u);
        EXPECT_EQ(services.store.Get("Difference"), "-2");
        EXPECT_EQ(services.store.Get("Shape"), "1");
    }
}

TEST_F(ClockDlgTest, AStoredShapeOtherThan0Or1ChecksNeitherButtonAndSavesMinusOne) {
    fakes.store.Set("Shape", "7");
    CClockDlg dlg(fakes.Services());
    RunModal(dlg, [&] {
        FirstPaint(dlg);
        EXPECT_FALSE(Radio(dlg, "shapeStandard")->isChecked());
        EXPECT_FALSE(Radio(dlg, "shapeLed")->isChecked());
        // OK saves the unchecked state as "-1" before Exit ends the run.
        Click(dlg, "okButton");
        EXPECT_EQ(fakes.store.Get("Shape"), "-1");
        Click(dlg, "exitButton");
    });
}

TEST_F(ClockDlgTest, TheArrowsAndArrowKeysStepTheDifferenceFromMinus12To12) {
    CClockDlg dlg(fakes.Services());
    RunModal(dlg, [&] {
        FirstPaint(dlg);
        // Fifteen steps up from 0 stop at 12: the box clamps and does not wrap.
        for (int i = 0; i < 15; ++i) ClickArrow(*DifferenceBox(dlg), true);
        EXPECT_EQ(Edit(dlg)->text(), "12");
        // The line edit must have the focus so that the arrow keys reach the box.
        Edit(dlg)->setFocus();
        // Thirty steps down from 12 stop at -12.
        for (int i = 0; i < 30; ++i) QTest::keyClick(Edit(dlg), Qt::Key_Down);
        EXPECT_EQ(Edit(dlg)->text(), "-12");
        // One step up from -12 gives -11, which Exit saves.
        QTest::keyClick(Edit(dlg), Qt::Key_Up);
        Click(dlg, "exitButton");
    });
    EXPECT_EQ(fakes.store.Get("Difference"), "-11");
}

TEST_F(ClockDlgTest, AStoredDifferenceOutOfRangeIsShownReportedAndZeroIsUsed) {
    fakes.store.Set("Difference", "40");
    CClockDlg dlg(fakes.Services());
    RunModal(dlg, [&] {
        FirstPaint(dlg);
        // 0 is in force, so the window stays open showing what was stored.
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Edit(dlg)->text(), "40");
        Click(dlg, "exitButton");
    });
    ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(fakes.messageBoxes.shown[0].text, kRange);
    EXPECT_EQ(fakes.store.Get("Difference"), "0");
}

TEST_F(ClockDlgTest, ASaveThatCannotBeWrittenIsReportedAndThePogramGoesOn) {
    // From here every store write fails with this text; the message joins the file name and the
    // failure text.
    fakes.store.failure = "Permission denied";
    CClockDlg dlg(fakes.Services());
    EXPECT_EQ(RunModal(dlg,
                       [&] {
                           FirstPaint(dlg);
                           // The failing save is reported, yet the run goes on, and the hour icon
                           // opens the window again.
                           Click(dlg, "okButton");
                           ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
                           EXPECT_EQ(fakes.messageBoxes.shown[0].text,
                                     "The settings could not be saved to memory.conf:\n"
                                     "Permission denied");
                           DoubleClickIcon(fakes, CClockDlg::kHourIcon);
                           EXPECT_TRUE(dlg.isVisible());
                           Click(dlg, "exitButton");
                       }),
              0);
    // The Exit save fails too and gives the second message, while the run still ends with 0.
    EXPECT_EQ(fakes.messageBoxes.shown.size(), 2u);
}

// The focus events a widget got, last one last.
class FocusEvents : public QObject {
public:
    // The object has no parent, so it lives on the test's stack; Qt drops the filter when the
    // object is destroyed.
    explicit FocusEvents(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            last = event->type();
        }
        // Returning false passes every event on to the widget; the filter only watches.
        return false;
    }
    // It stays None until the first focus event arrives.
    QEvent::Type last = QEvent::None;
};

// A focused box blinks its caret, a wake-up twice a second; a hidden window must not,
// also where no window manager deactivates it. Hidden, the window holds no focus and the
// difference box got the focus-out that ends its caret; shown again, the box has the focus
// back with its text selected.
TEST_F(ClockDlgTest, AHiddenWindowHoldsNoFocusAndGetsItBackWhenShown) {
    // The stored difference makes the clock start hidden.
    fakes.store.Set("Difference", "-5");
    CClockDlg dlg(fakes.Services());
    RunModal(dlg, [&] {
        FirstPaint(dlg);
        ASSERT_FALSE(dlg.isVisible());
        DoubleClickIcon(fakes, CClockDlg::kMinuteIcon);
        // The filter is installed only after the window is open, so `last` records what happens
        // from there.
        FocusEvents editFocus(DifferenceBox(dlg));
        const auto expectNoFocus = [&] {
            EXPECT_EQ(dlg.focusWidget(), nullptr);
            EXPECT_FALSE(DifferenceBox(dlg)->hasFocus());
            EXPECT_EQ(editFocus.last, QEvent::FocusOut);
        };
        const auto expectFocusBackWith = [&](const QString& text) {
            EXPECT_EQ(dlg.focusWidget(), DifferenceBox(dlg));
            EXPECT_EQ(Edit(dlg)->selectedText(), text);
        };
        expectFocusBackWith("-5");

        Edit(dlg)->setText("3");
        // Return confirms the entry and hides the window, which must send the box a FocusOut.
        QTest::keyClick(Edit(dlg), Qt::Key_Return);
        expectNoFocus();
        DoubleClickIcon(fakes, CClockDlg::kHourIcon);
        expectFocusBackWith("3");

        // A refused entry found by the tick while the window is hidden puts the user back
        // into the box, but only once it is shown.
        QTest::keyClick(Edit(dlg), Qt::Key_Return);
        Edit(dlg)->setText("7h");
        // The fake timers fire the clock's tick by its id; the ASSERT stops the test if Fire
        // reports false.
        ASSERT_TRUE(fakes.timers.Fire(ClockTimerId));
        ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
        expectNoFocus();
        DoubleClickIcon(fakes, CClockDlg::kHourIcon);
        // Reopened, the refused "7h" is selected, ready to be typed over.
        expectFocusBackWith("7h");
        Edit(dlg)->setText("2");
        Click(dlg, "exitButton");
    });
    EXPECT_EQ(fakes.store.Get("Difference"), "2");
}

// Tab goes through the controls in the window's reading order, the shape buttons one stop,
// and comes round again.
TEST_F(ClockDlgTest, TabVisitsTheControlsInReadingOrder) {
    // Two further zones, name and id joined by ';' and zones by '|', fill the list so that it and
    // its buttons become Tab stops.
    fakes.store.Set("MoreZones", "London;Europe/London|Tokyo;Asia/Tokyo");
    CClockDlg dlg(fakes.Services());
    RunModal(dlg, [&] {
        // The window is shown and made active directly; Tab only moves the focus in an active
        // window.
        dlg.ShowWindow();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        DifferenceBox(dlg)->setFocus();
        QStringList stops;
        // Thirteen stops: twelve controls, then differenceBox again, which proves the order comes
        // round.
        for (int i = 0; i < 13; ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            // The zone box's own entry field takes the focus for the box.
            while (focus->objectName().isEmpty() && focus->parentWidget())
                focus = focus->parentWidget();
            stops << focus->objectName();
            // Tab goes to the widget that really has the focus, not to the named ancestor
            // recorded.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // With the first further zone chosen, it cannot move up.
        EXPECT_EQ(stops.join(' ').toStdString(),
                  "differenceBox zoneBox shapeStandard moreZoneList removeZoneButton "
                  "zoneDownButton addZoneField addZoneButton okButton planButton aboutButton "
                  "exitButton differenceBox");
        // EndDialog(0) ends the modal run with code 0.
        dlg.EndDialog(0);
    });
}
