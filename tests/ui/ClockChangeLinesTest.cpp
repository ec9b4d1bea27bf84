// SPDX-License-Identifier: GPL-3.0-or-later
// The coming clock changes in the tooltip and the icons' menu, with the system's tzdata:
// London goes forward at 2027-03-28 01:00 UTC, Lord Howe back half an hour at 2027-04-03
// 15:00 UTC, Tokyo and New York not at all in between.
#include "ui/ClockChangeLines.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "support/FakeClockServices.h"
#include "support/RunModal.h"
#include "support/TzGuard.h"
#include "ui/ClockDlg.h"
#include "zones/LocalZone.h"
#include "zones/NamedTimeZone.h"
#include "zones/WallTime.h"

namespace {

std::int64_t Utc(int year, int month, int day, int hour, int minute = 0) {
    return DaysSinceEpoch(year, month, day) * 86400 + hour * 3600 + minute * 60;
}

std::string Text(const QStringList& lines) {
    return lines.join(u'\n').toStdString();
}

const char* const kHereForward =
    "Here: clocks go forward 1 h on Sunday, March 28, 2027; then 8 h behind Tokyo (Japan)";
const char* const kLordHoweBack =
    "Lord Howe (Australia): clocks go back 30 min on Sunday, April 04, 2027; then 9 h 30 min "
    "ahead of here";

class ClockChangeLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* zone : {"Europe/London", "Asia/Tokyo", "Australia/Lord_Howe"}) {
            if (!TzGuard::Installed(zone)) GTEST_SKIP() << zone << " is not installed";
        }
    }
    TzGuard london{"Europe/London"};
    FixedFormats formats{"%H:%M", "%A, %B %d, %Y"};
};

}  // namespace

TEST_F(ClockChangeLinesTest, EachZoneThatChangesWithinAWeekSaysHowItThenStands) {
    const LocalZoneRules local;
    const auto tokyo = FindNamedTimeZone("Asia/Tokyo");
    const auto lordHowe = FindNamedTimeZone("Australia/Lord_Howe");
    const auto newYork = FindNamedTimeZone("America/New_York");
    const auto alsoLondon = FindNamedTimeZone("Europe/London");
    ASSERT_TRUE(tokyo && lordHowe && newYork && alsoLondon);
    const ClockChangeLines::Zone here{{}, "Here", &local};
    const ClockChangeLines::Zone tray{"Asia/Tokyo", "Tokyo (Japan)", tokyo.get()};
    const std::vector<ClockChangeLines::Zone> further = {
        {"America/New_York", "New York (United States)", newYork.get()},
        {"Australia/Lord_Howe", "Lord Howe (Australia)", lordHowe.get()},
        // The local zone again changes with here: nothing to add.
        {"Europe/London", "London (United Kingdom)", alsoLondon.get()},
    };
    const struct {
        std::int64_t now;
        QStringList lines;
    } kCases[] = {
        // Lord Howe is more than a week away.
        {Utc(2027, 3, 21, 1), {kHereForward}},
        {Utc(2027, 3, 28, 0, 30), {kHereForward, kLordHoweBack}},
        {Utc(2027, 3, 28, 1), {kLordHoweBack}},
        {Utc(2027, 4, 3, 14, 59), {kLordHoweBack}},
        {Utc(2027, 4, 3, 15), {}},
    };
    ClockChangeLines lines;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(Text(lines.Lines(here, tray, further, c.now, formats)), Text(c.lines));
    }

    // Without a tray zone of its own here stands alone; going back, London is behind Tokyo
    // by one more hour.
    lines.Forget();
    EXPECT_EQ(Text(lines.Lines(here, std::nullopt, {}, Utc(2027, 10, 30, 12), formats)),
              "Here: clocks go back 1 h on Sunday, October 31, 2027");
    EXPECT_EQ(Text(lines.Lines(here, tray, {}, Utc(2027, 10, 30, 12), formats)),
              "Here: clocks go back 1 h on Sunday, October 31, 2027; then 9 h behind Tokyo "
              "(Japan)");
}

// The window's clock: the line follows the zones' lines in the tooltip and in the menu, and
// goes once the change has passed.
TEST_F(ClockChangeLinesTest, TheTooltipAndTheMenuTellTheComingChange) {
    FakeClockServices fakes;
    fakes.store.Set("Difference", "9");
    fakes.store.Set("ZoneName", "Tokyo (Japan)");
    fakes.store.Set("ZoneId", "Asia/Tokyo");
    fakes.store.Set("MoreZones", "Lord Howe (Australia);Australia/Lord_Howe");
    fakes.clock.Set(Utc(2027, 3, 28, 0, 30));
    const auto tip = [&] {
        for (auto call = fakes.tray.Calls().rbegin(); call != fakes.tray.Calls().rend(); ++call)
            if (!call->Tip().empty()) return call->Tip();
        return std::string();
    };
    const auto menu = [](const CClockDlg& dlg) {
        QStringList texts;
        for (const QAction* action : dlg.GetIconMenu()->actions()) texts << action->text();
        return texts.mid(0, 5).join(u'\n').toStdString();
    };
    CClockDlg dlg(fakes.Services());
    RunModal(dlg, [&] {
        dlg.OnTimer(ClockTimerId);
        EXPECT_EQ(tip(), std::string("Tokyo (Japan) - Sunday, March 28, 2027 09:30\n"
                                     "Lord Howe (Australia) 11:30\n") +
                             kHereForward + '\n' + kLordHoweBack);
        EXPECT_EQ(menu(dlg), Text(QStringList{"Tokyo (Japan) - Sunday, March 28, 2027 09:30",
                                              "Lord Howe (Australia) 11:30", kHereForward,
                                              kLordHoweBack, "Show in the &tray"}));
        EXPECT_FALSE(dlg.GetIconMenu()->actions()[2]->isEnabled());

        fakes.clock.Set(Utc(2027, 3, 28, 1));
        dlg.OnTimer(ClockTimerId);
        emit dlg.GetIconMenu()->aboutToShow();
        EXPECT_EQ(tip(), std::string("Tokyo (Japan) - Sunday, March 28, 2027 10:00\n"
                                     "Lord Howe (Australia) 12:00\n") +
                             kLordHoweBack);
        EXPECT_EQ(menu(dlg), Text(QStringList{"Tokyo (Japan) - Sunday, March 28, 2027 10:00",
                                              "Lord Howe (Australia) 12:00", kLordHoweBack,
                                              "Show in the &tray", ""}));

        // Lord Howe into the tray: the menu's zone lines are made again, and the change's
        // line stays under them.
        dlg.ShowInTrayMenu()->actions()[1]->trigger();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return dlg.MoreZones().front().zoneId == "Asia/Tokyo"; }));
        emit dlg.GetIconMenu()->aboutToShow();
        EXPECT_EQ(menu(dlg),
                  Text(QStringList{"Lord Howe (Australia) - Sunday, March 28, 2027 12:00",
                                   "Tokyo (Japan) 10:00", kLordHoweBack, "Show in the &tray", ""}));
        dlg.EndDialog(0);
    });
}
