// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window with a second zone that follows its own rules: what it shows, what it
// saves, and which edits put the whole-hour difference back in force. Local time is Berlin;
// the clock stands at Wednesday 2026-08-05 14:07:30 UTC, 16:07 in Berlin (summer time).
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "support/Controls.h"
#include "support/FakeClockServices.h"
#include "support/TzGuard.h"
#include "ui/ClockDlg.h"
#include "ui/widgets/ComboBox.h"

namespace {

const std::string kDate = "Wednesday, August 05, 2026";
constexpr std::int64_t kBerlinWinterTime = 1792890000;  // 2026-10-25 01:00:00 UTC

class TestDlg : public CClockDlg {
public:
    using CClockDlg::CClockDlg;
    using CClockDlg::CreateControls;
    using CClockDlg::OnInitDialog;
};

class SecondZoneTest : public ::testing::Test {
protected:
    // The window started as at start and its controls made, without its modal run.
    std::unique_ptr<TestDlg> Start() {
        auto dlg = std::make_unique<TestDlg>(fakes.Services());
        dlg->OnInitDialog();
        dlg->CreateControls();
        return dlg;
    }
    // One tick; the tooltip it gave the icons.
    std::string Tick(TestDlg& dlg) {
        fakes.tray.Clear();
        dlg.OnTimer(ClockTimerId);
        return fakes.tray.Calls().empty() ? "<no tick>" : fakes.tray.Last().Tip();
    }
    static std::string Line(const CClockDlg& dlg) {
        return Control<QLabel>(dlg, "zoneLine")->text().toStdString();
    }
    static QLineEdit* Edit(const CClockDlg& dlg) { return DifferenceField(dlg); }
    static ComboBox* Zones(const CClockDlg& dlg) { return Control<ComboBox>(dlg, "zoneBox"); }
    // The user picks the entry of that name from the zone box.
    static void Choose(CClockDlg& dlg, const char* name) {
        const int index = Zones(dlg)->findText(name);
        ASSERT_GE(index, 0) << name;
        Zones(dlg)->setCurrentIndex(index);
        dlg.OnSelChangeZone();
    }

    TzGuard tz{"Europe/Berlin"};
    FakeClockServices fakes;
};

TEST_F(SecondZoneTest, AStoredZoneShowsItsOwnTimeAndFollowsADaylightSavingChange) {
    fakes.store.Set("Difference", "0");  // as an older build may have left it
    fakes.store.Set("ZoneName", "Pune");
    fakes.store.Set("ZoneId", "Asia/Kolkata");
    auto dlg = Start();
    EXPECT_EQ(Edit(*dlg)->text(), "3");
    EXPECT_EQ(Line(*dlg), "Follows Asia/Kolkata — now 3 h 30 min ahead");
    // Kolkata's minutes are not Berlin's.
    EXPECT_EQ(Tick(*dlg), "Pune - " + kDate + " 19:37");

    // Berlin leaves summer time while the window is open: the box and the line follow, and
    // the zone, set by the program, stays in force. The tooltip tells the change until it
    // comes.
    fakes.clock.Set(kBerlinWinterTime - 30);
    EXPECT_EQ(Tick(*dlg),
              "Pune - Sunday, October 25, 2026 06:29\n"
              "Here: clocks go back 1 h on Sunday, October 25, 2026; then 4 h 30 min behind Pune");
    EXPECT_EQ(Edit(*dlg)->text(), "3");
    fakes.clock.Set(kBerlinWinterTime);
    EXPECT_EQ(Tick(*dlg), "Pune - Sunday, October 25, 2026 06:30");
    EXPECT_EQ(Edit(*dlg)->text(), "4");
    EXPECT_EQ(Line(*dlg), "Follows Asia/Kolkata — now 4 h 30 min ahead");

    dlg->OnExit();
    EXPECT_EQ(fakes.store.Get("ZoneId"), "Asia/Kolkata");
    EXPECT_EQ(fakes.store.Get("ZoneIdFor"), "Pune");
    EXPECT_EQ(fakes.store.Get("ZoneName"), "Pune");
    EXPECT_EQ(fakes.store.Get("Difference"), "4");
}

TEST_F(SecondZoneTest, AFileOfAnEarlierBuildBehavesAsBefore) {
    fakes.store.Set("Difference", "-5");
    fakes.store.Set("ZoneName", "New York");
    auto dlg = Start();
    EXPECT_EQ(Tick(*dlg), "New York - " + kDate + " 11:07");
    EXPECT_EQ(Line(*dlg), "");
    dlg->OnExit();
    EXPECT_EQ(fakes.store.Get("Difference"), "-5");
    EXPECT_EQ(fakes.store.Get("ZoneName"), "New York");
    EXPECT_EQ(fakes.store.Get("ZoneId"), "");
    EXPECT_EQ(fakes.store.Get("ZoneIdFor"), "");
}

TEST_F(SecondZoneTest, AZoneIdLeftBehindByAnEarlierBuildIsNotFollowed) {
    // That build saved London over the zone Pune was saved with.
    fakes.store.Set("Difference", "-1");
    fakes.store.Set("ZoneName", "London");
    fakes.store.Set("ZoneId", "Asia/Kolkata");
    fakes.store.Set("ZoneIdFor", "Pune");
    auto dlg = Start();
    EXPECT_EQ(Tick(*dlg), "London - " + kDate + " 15:07");
    EXPECT_EQ(Line(*dlg), "");
    dlg->OnExit();
    EXPECT_EQ(fakes.store.Get("ZoneId"), "");
}

TEST_F(SecondZoneTest, AnUnknownZoneFallsBackToTheDifferenceSaysSoOnceAndIsKept) {
    fakes.store.Set("Difference", "2");
    fakes.store.Set("ZoneName", "Base");
    fakes.store.Set("ZoneId", "Mars/Olympus_Mons");
    testing::internal::CaptureStderr();
    auto dlg = Start();
    const std::string tip = Tick(*dlg);
    Tick(*dlg);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"Mars/Olympus_Mons\" is not known on this computer; the hour difference "
                       "of 2 is used instead."),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("Mars", err.find("Mars") + 4 + 20), std::string::npos) << "said twice";
    EXPECT_EQ(Line(*dlg), "Time zone Mars/Olympus_Mons is unknown here — whole hours are used");
    // The tooltip keeps its room for the date and time.
    EXPECT_EQ(tip, "Base - " + kDate + " 18:07");

    dlg->OnExit();
    EXPECT_EQ(fakes.store.Get("ZoneId"), "Mars/Olympus_Mons");
    EXPECT_EQ(fakes.store.Get("ZoneIdFor"), "Base");
    EXPECT_EQ(fakes.store.Get("Difference"), "2");
}

TEST_F(SecondZoneTest, ChoosingAZoneFollowsItAndOnlyTheUsersOwnEditsLeaveIt) {
    fakes.readZoneFile = [] {
        return ZoneFileContents{
            {"Kathmandu (Nepal);5.75;Asia/Kathmandu", "Mumbai;5.5", "Guam;10;extra"},
            ZoneFileStatus::Read,
            {}};
    };
    fakes.timeZone.biasMinutes = -60;  // Berlin's standard time
    auto dlg = Start();
    const auto following = [&] { return Line(*dlg).rfind("Follows Asia/Kathmandu", 0) == 0; };

    Choose(*dlg, "Kathmandu (Nepal)");
    EXPECT_EQ(Edit(*dlg)->text(), "3");
    EXPECT_EQ(Line(*dlg), "Follows Asia/Kathmandu — now 3 h 45 min ahead");
    EXPECT_EQ(Tick(*dlg), kDate + " 19:52");

    // Typing a difference: whole hours again, and the line says the zone was left.
    Edit(*dlg)->selectAll();
    QTest::keyClicks(Edit(*dlg), "5");
    EXPECT_EQ(Line(*dlg), "No longer follows Kathmandu (Nepal): the clock shows local time + 5 h");
    EXPECT_EQ(Tick(*dlg), kDate + " 21:07");

    // Stepping with the arrows, from the zone's 3.
    Choose(*dlg, "Kathmandu (Nepal)");
    EXPECT_TRUE(following());
    ClickArrow(*DifferenceBox(*dlg), true);
    EXPECT_EQ(Edit(*dlg)->text(), "4");
    EXPECT_EQ(Line(*dlg), "No longer follows Kathmandu (Nepal): the clock shows local time + 4 h");
    EXPECT_EQ(Tick(*dlg), kDate + " 20:07");

    // Entries without a zone this machine knows give whole hours from their offset.
    for (const auto& [name, box] : {std::pair{"Mumbai", "4"}, std::pair{"Guam", "9"}}) {
        Choose(*dlg, "Kathmandu (Nepal)");
        Choose(*dlg, name);
        EXPECT_EQ(Edit(*dlg)->text(), box) << name;
        EXPECT_EQ(Line(*dlg), "") << name;
    }

    // Typing a name keeps the zone; the save stores the name with it.
    Choose(*dlg, "Kathmandu (Nepal)");
    Zones(*dlg)->lineEdit()->setText("Pokhara");
    EXPECT_TRUE(following());
    dlg->OnExit();
    EXPECT_EQ(fakes.store.Get("ZoneName"), "Pokhara");
    EXPECT_EQ(fakes.store.Get("ZoneId"), "Asia/Kathmandu");
    EXPECT_EQ(fakes.store.Get("ZoneIdFor"), "Pokhara");
    EXPECT_EQ(fakes.store.Get("Difference"), "3");
}

// The line names the zone's day when it is not Berlin's, from the tick on which it changes;
// so does the line of a zone left for a difference of the user's own.
TEST_F(SecondZoneTest, TheLineSaysTomorrowOrYesterday) {
    fakes.readZoneFile = [] {
        return ZoneFileContents{
            {"Tokyo (Japan);9;Asia/Tokyo", "Los Angeles;-8;America/Los_Angeles"},
            ZoneFileStatus::Read,
            {}};
    };
    auto dlg = Start();
    Choose(*dlg, "Tokyo (Japan)");
    EXPECT_EQ(Line(*dlg), "Follows Asia/Tokyo — now 7 h ahead");  // 23:07 there
    fakes.clock.Set(1785942000);                                  // 15:00 UTC, midnight there
    Tick(*dlg);
    EXPECT_EQ(Line(*dlg), "Follows Asia/Tokyo — now 7 h ahead, tomorrow");

    // 22:30 UTC: half past midnight in Berlin, Wednesday afternoon in Los Angeles.
    fakes.clock.Set(1785969000);
    Choose(*dlg, "Los Angeles");
    EXPECT_EQ(Line(*dlg), "Follows America/Los_Angeles — now 9 h behind, yesterday");
    Edit(*dlg)->selectAll();
    QTest::keyClicks(Edit(*dlg), "-3");
    EXPECT_EQ(Line(*dlg),
              "No longer follows Los Angeles: the clock shows local time \u2212 3 h, yesterday");
    // 2026-08-06 01:00 UTC: 00:00 of the same Thursday, three hours back from Berlin.
    fakes.clock.Set(1785978000);
    Tick(*dlg);
    EXPECT_EQ(Line(*dlg), "No longer follows Los Angeles: the clock shows local time \u2212 3 h");
}

TEST_F(SecondZoneTest, AZoneMoreThanTwelveHoursAwayIsShownWithItsOwnTime) {
    TzGuard honolulu("Pacific/Honolulu");
    fakes.readZoneFile = [] {
        return ZoneFileContents{{"Kiritimati;14;Pacific/Kiritimati"}, ZoneFileStatus::Read, {}};
    };
    auto dlg = Start();
    Choose(*dlg, "Kiritimati");
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
    // A whole day ahead: the box holds what it can, the line tells the truth.
    EXPECT_EQ(Edit(*dlg)->text(), "12");
    EXPECT_EQ(Line(*dlg), "Follows Pacific/Kiritimati — now 24 h ahead, tomorrow");
    EXPECT_EQ(Tick(*dlg), "Thursday, August 06, 2026 04:07");
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
}

}  // namespace
