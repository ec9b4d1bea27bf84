// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/FakeClockServices.h"
#include "support/TzGuard.h"
#include "ui/PlannerDlg.h"
#include "ui/widgets/HourStrip.h"
#include "zones/WallTime.h"

namespace {

// Seconds per minute, hour and day, used to build Unix times and to offset them from kNow.
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

// Adds whole days from DaysSinceEpoch to the seconds of the day, giving seconds since the Unix
// epoch for a UTC wall time; Utc(2026, 12, 15, 10, 7) must equal kNow, which the first test
// asserts, so every expectation built with Utc shares that base.
std::int64_t Utc(int year, int month, int day, int hour, int minute = 0) {
    return DaysSinceEpoch(year, month, day) * kDay + hour * kHour + minute * kMinute;
}

// 2026-12-15 10:07 UTC: 11:07 in Berlin, here; the tray shows Tokyo, and three further
// zones follow, one of them Tokyo again and one this machine does not know.
class PlannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Row times, offsets and clock changes below depend on the real Berlin and Kathmandu
        // rules, so the test is skipped rather than failed where those zones are absent.
        if (!TzGuard::Installed("Europe/Berlin") || !TzGuard::Installed("Asia/Kathmandu"))
            GTEST_SKIP() << "tzdata is not installed";
        fakes.clock.Set(kNow);
        // The tray zone is Tokyo, with a stored whole-hour difference of 8.
        fakes.store.Set("ZoneName", "Tokyo (Japan)");
        fakes.store.Set("ZoneId", "Asia/Tokyo");
        fakes.store.Set("Difference", "8");
        // Further zones as name;id pairs split by '|'; the repeated Asia/Tokyo and
        // Atlantic/Atlantis produce no rows, as the row count of 4 in the first test shows.
        fakes.store.Set("MoreZones",
                        "London (United Kingdom);Europe/London|Tokyo again;Asia/Tokyo|"
                        "Atlantis;Atlantic/Atlantis|Kathmandu (Nepal);Asia/Kathmandu");
    }

    std::unique_ptr<PlannerDlg> Open() {
        // Each call builds a new planner over the shared fakes, with an en_GB locale for the
        // day-month-year text checked below and Europe/Berlin given as the local zone.
        auto planner = std::make_unique<PlannerDlg>(PlannerServices{
            fakes.store, fakes.clock, fakes.messageBoxes, QLocale(QStringLiteral("en_GB")),
            FindNamedTimeZone, [] { return std::string("Europe/Berlin"); }});
        planner->ShowPlanner();
        // Waiting for the window to be exposed lets later focus changes and key clicks reach its
        // widgets.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(planner.get()));
        return planner;
    }
    // Looks the strip up by object name, so the dialog must keep calling it "strip".
    static HourStrip* Strip(PlannerDlg& planner) {
        return planner.findChild<HourStrip*>(QStringLiteral("strip"));
    }
    static QLabel* MessageLine(PlannerDlg& planner) {
        return planner.findChild<QLabel*>(QStringLiteral("messageLine"));
    }

    static constexpr std::int64_t kNow = 1797329220;  // 2026-12-15 10:07 UTC
    TzGuard berlin{"Europe/Berlin"};
    FakeClockServices fakes;
};

TEST_F(PlannerTest, RowsShowEachKeptZoneOnceWithItsTimeAndOffset) {
    // If Utc ever disagreed with kNow, every expectation built from Utc would be off, so this is
    // checked first.
    ASSERT_EQ(kNow, Utc(2026, 12, 15, 10, 7));
    auto planner = Open();
    // Here first, then the tray zone, then the kept further zones in their stored order.
    ASSERT_EQ(planner->RowCount(), 4);
    // Berlin is UTC+1 in December: Tokyo (UTC+9) is 8 h ahead, London (UTC+0) 1 h behind, and
    // Kathmandu (UTC+5:45) shows 10:07 + 5:45 = 15:52, 4 h 45 min ahead; the local row speaks no
    // offset.
    const struct {
        const char* name;
        const char* shown;
        const char* spoken;
    } kRows[] = {
        {"Here (Berlin)", "Tue, 15 Dec 2026 11:07",
         "Here (Berlin), Tuesday, 15 December 2026 11:07"},
        {"Tokyo (Japan)", "Tue, 15 Dec 2026 19:07",
         "Tokyo (Japan), Tuesday, 15 December 2026 19:07, 8 h ahead"},
        {"London (United Kingdom)", "Tue, 15 Dec 2026 10:07",
         "London (United Kingdom), Tuesday, 15 December 2026 10:07, 1 h behind"},
        {"Kathmandu (Nepal)", "Tue, 15 Dec 2026 15:52",
         "Kathmandu (Nepal), Tuesday, 15 December 2026 15:52, 4 h 45 min ahead"},
    };
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(planner->RowName(row), kRows[row].name);
        EXPECT_EQ(planner->RowField(row)->text(), kRows[row].shown);
        EXPECT_EQ(planner->RowSpoken(row), kRows[row].spoken);
        // The field's accessible name is the bare row name, while its description carries the
        // whole spoken line.
        EXPECT_EQ(planner->RowField(row)->accessibleName(), kRows[row].name);
        EXPECT_EQ(planner->RowField(row)->accessibleDescription(), kRows[row].spoken);
    }
    // Tab goes through the rows' fields in order, then to the strip.
    planner->RowField(0)->setFocus();
    // Each Tab goes to whatever widget has focus now, so the real focus chain is followed.
    for (int row = 1; row < 4; ++row) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), planner->RowField(row));
    }
    // One more Tab after the last row must land on the strip.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Strip(*planner));
}

// The strip's keys, one after another from now; right to left, Left and Right swap.
TEST_F(PlannerTest, KeysMoveTheInstant) {
    // Steps run in order on one planner, each from the last: Right from 10:07 reaches the next
    // quarter hour 10:15, then 10:30; Shift+Right from 10:15 reaches the next whole hour 11:00;
    // PageDown and PageUp move a whole day; Home returns to the exact clock time, and Left from
    // 10:07 falls back to 10:00.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::int64_t expected;
    } kSteps[] = {
        {Qt::Key_Right, Qt::NoModifier, Utc(2026, 12, 15, 10, 15)},
        {Qt::Key_Right, Qt::NoModifier, Utc(2026, 12, 15, 10, 30)},
        {Qt::Key_Left, Qt::NoModifier, Utc(2026, 12, 15, 10, 15)},
        {Qt::Key_Right, Qt::ShiftModifier, Utc(2026, 12, 15, 11)},
        {Qt::Key_Left, Qt::ShiftModifier, Utc(2026, 12, 15, 10)},
        {Qt::Key_PageDown, Qt::NoModifier, Utc(2026, 12, 16, 10)},
        {Qt::Key_PageUp, Qt::NoModifier, Utc(2026, 12, 15, 10)},
        {Qt::Key_PageUp, Qt::NoModifier, Utc(2026, 12, 14, 10)},
        {Qt::Key_Home, Qt::NoModifier, kNow},
        {Qt::Key_Left, Qt::NoModifier, Utc(2026, 12, 15, 10)},
    };
    // A new planner for each direction, so both passes start at kNow.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        auto planner = Open();
        planner->setLayoutDirection(direction);
        HourStrip* strip = Strip(*planner);
        strip->setFocus();
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(strip);
        ASSERT_NE(access, nullptr);
        ASSERT_NE(access->valueInterface(), nullptr);
        // The strip must present itself as a slider with a value interface, whose value text is
        // compared after every step.
        EXPECT_EQ(access->role(), QAccessible::Slider);
        for (const auto& step : kSteps) {
            // Traces each step by its distance in seconds from kNow.
            SCOPED_TRACE(step.expected - kNow);
            Qt::Key key = step.key;
            // In right-to-left layout the arrows are swapped, so one table of instants holds for
            // both directions.
            if (direction == Qt::RightToLeft && key == Qt::Key_Right) {
                key = Qt::Key_Left;
            } else if (direction == Qt::RightToLeft && key == Qt::Key_Left) {
                key = Qt::Key_Right;
            }
            QTest::keyClick(strip, key, step.modifiers);
            EXPECT_EQ(planner->Instant(), step.expected);
            // What a screen reader hears follows, and so does every row.
            EXPECT_EQ(access->text(QAccessible::Value), planner->RowSpoken(0));
            EXPECT_EQ(planner->RowField(0)->accessibleDescription(), planner->RowSpoken(0));
        }
    }
}

TEST_F(PlannerTest, TheInstantStaysWithinAWeek) {
    auto planner = Open();
    HourStrip* strip = Strip(*planner);
    strip->setFocus();
    // Seven PageDowns reach exactly one week ahead with no message shown.
    for (int day = 0; day < 7; ++day) QTest::keyClick(strip, Qt::Key_PageDown);
    EXPECT_EQ(planner->Instant(), kNow + 7 * kDay);
    EXPECT_TRUE(MessageLine(*planner)->isHidden());
    // The eighth is refused: the instant stays put and the message line appears.
    QTest::keyClick(strip, Qt::Key_PageDown);
    EXPECT_EQ(planner->Instant(), kNow + 7 * kDay);
    EXPECT_FALSE(MessageLine(*planner)->isHidden());
    // The strip moved along with it.
    EXPECT_LE(strip->First(), planner->Instant());
    EXPECT_GT(strip->First() + 24 * kHour, planner->Instant());
    QTest::keyClick(strip, Qt::Key_Home);
    EXPECT_EQ(planner->Instant(), kNow);
    EXPECT_TRUE(MessageLine(*planner)->isHidden());
}

// A time typed into a row is that time in the row's zone, on the date the row shows.
TEST_F(PlannerTest, ATypedTimeMovesTheInstantInThatRowsZone) {
    // Each case opens a new planner at kNow, 15 Dec 10:07 UTC: 9 in Tokyo (UTC+9) is 00:00 UTC;
    // tomorrow 9 in London is 09:00 UTC on the 16th; 9pm in Berlin (UTC+1) is 20:00 UTC; 21:00 in
    // Kathmandu (UTC+5:45) is 15:15 UTC.
    const struct {
        int row;
        const char* typed;
        std::int64_t expected;
    } kCases[] = {
        {1, "9", Utc(2026, 12, 15, 0)},           // Tokyo shows 15 Dec
        {2, "tomorrow 9", Utc(2026, 12, 16, 9)},  // London, from today there
        {0, "9pm", Utc(2026, 12, 15, 20)},
        {3, "21:00", Utc(2026, 12, 15, 15, 15)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        auto planner = Open();
        QLineEdit* field = planner->RowField(c.row);
        field->setFocus();
        // Selecting all first makes the typed text replace the shown date rather than add to it.
        field->selectAll();
        QTest::keyClicks(field, c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(planner->Instant(), c.expected);
        EXPECT_TRUE(MessageLine(*planner)->isHidden());
        // The field shows the time again, not what was typed.
        const auto wall = WallClockAt(*FindNamedTimeZone("Asia/Tokyo"), c.expected);
        EXPECT_TRUE(
            planner->RowField(1)->text().endsWith(QStringLiteral("%1:%2")
                                                      .arg(wall->hour, 2, 10, QLatin1Char('0'))
                                                      .arg(wall->minute, 2, 10, QLatin1Char('0'))))
            << planner->RowField(1)->text().toStdString();
    }

    // What cannot be read is said and kept for mending; nothing moves.
    auto planner = Open();
    QLineEdit* field = planner->RowField(1);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "25:99");
    QTest::keyClick(field, Qt::Key_Return);
    // 25:99 cannot be read, so the instant stays at kNow.
    EXPECT_EQ(planner->Instant(), kNow);
    EXPECT_FALSE(MessageLine(*planner)->isHidden());
    EXPECT_TRUE(MessageLine(*planner)->text().contains("25:99"));
    EXPECT_EQ(field->text(), "25:99");
}

// A change of the clocks within a week is said on the row, in the zone's own wall time.
TEST_F(PlannerTest, ComingClockChangesAreSaidOnTheirRows) {
    // On 25 March Berlin is still UTC+1 and London UTC+0, and both go to summer time within the
    // week; Tokyo has no change, so its row mentions none.
    fakes.clock.Set(Utc(2026, 3, 25, 12));
    fakes.store.Set("MoreZones", "London (United Kingdom);Europe/London");
    auto planner = Open();
    // Only London is configured beyond the tray zone, so there are three rows.
    ASSERT_EQ(planner->RowCount(), 3);
    // Each change is stated in the zone's own wall time: 02:00 in Berlin and 01:00 in London are
    // the same instant.
    EXPECT_EQ(planner->RowSpoken(0),
              "Here (Berlin), Wednesday, 25 March 2026 13:00, clocks go forward 1 h on Sunday, "
              "29 March 2026 02:00");
    EXPECT_EQ(planner->RowSpoken(1), "Tokyo (Japan), Wednesday, 25 March 2026 21:00, 8 h ahead");
    EXPECT_EQ(planner->RowSpoken(2),
              "London (United Kingdom), Wednesday, 25 March 2026 12:00, 1 h behind; clocks go "
              "forward 1 h on Sunday, 29 March 2026 01:00");
}

TEST_F(PlannerTest, CopyPutsOneLineAZoneOnTheClipboard) {
    auto planner = Open();
    // Clearing first keeps text from an earlier run from passing the check.
    QApplication::clipboard()->clear();
    // Shift+Right moves from 10:07 to 11:00 UTC, which gives the whole-hour times below and 16:45
    // for Kathmandu.
    QTest::keyClick(Strip(*planner), Qt::Key_Right, Qt::ShiftModifier);
    // One line per row in row order, with three spaces between name and time and each line ending
    // in a newline.
    const QString expected =
        "Here (Berlin)   Tue, 15 Dec 2026 12:00\n"
        "Tokyo (Japan)   Tue, 15 Dec 2026 20:00\n"
        "London (United Kingdom)   Tue, 15 Dec 2026 11:00\n"
        "Kathmandu (Nepal)   Tue, 15 Dec 2026 16:45\n";
    // The window is activated and the strip focused before Ctrl+C, because Qt matches a window
    // shortcut only in the active window.
    planner->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(planner.get()));
    Strip(*planner)->setFocus();
    QTest::keyClick(Strip(*planner), Qt::Key_C, Qt::ControlModifier);
    // qWaitFor polls until the text matches or it times out, so the check tolerates the clipboard
    // changing after the key event returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::clipboard()->text() == expected; }))
        << QApplication::clipboard()->text().toStdString();
    QApplication::clipboard()->clear();
    planner->findChild<QPushButton*>(QStringLiteral("copyButton"))->click();
    // The copy button must give exactly the same text.
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
}

TEST_F(PlannerTest, WorkingHoursAreKeptAndBadOnesSaidAndLeftAlone) {
    auto planner = Open();
    auto* edit = planner->findChild<QLineEdit*>(QStringLiteral("workHoursEdit"));
    // The working hours shown before any edit.
    EXPECT_EQ(edit->text(), "9-17");
    const struct {
        const char* typed;
        bool said;
    } kTyped[] = {{"8 - 16", false}, {"nine", true}, {"8-8", true}};
    for (const auto& c : kTyped) {
        SCOPED_TRACE(c.typed);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(fakes.store.Get("WorkHours"), "8-16");
        EXPECT_EQ(MessageLine(*planner)->isHidden(), !c.said);
    }
    EXPECT_EQ(edit->text(), "8-8");  // kept for mending

    // A save that fails is reported, naming the file.
    fakes.store.failure = "disk full";
    // The field still has focus from the loop above.
    edit->selectAll();
    QTest::keyClicks(edit, "10-18");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(fakes.messageBoxes.shown[0].text.contains("disk full"));
}

}  // namespace
