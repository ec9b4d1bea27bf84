// SPDX-License-Identifier: GPL-3.0-or-later
// The clock inside the real settings window: what reaches the tray and the timer at the
// start, at each tick, on a change of the time format and at the end. The clock stands
// at Wednesday 2026-08-05 14:07:30 UTC.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Controls.h"
#include "support/FakeClockServices.h"
#include "support/TzGuard.h"
#include "tray/Renderers.h"
#include "ui/ClockDlg.h"

namespace {

using Timer = RecordingTimers::Call;
using Calls = std::vector<std::string>;

const char* const k24Hour = "%H:%M";
const char* const k12Hour = "%I:%M %p";
const std::string kDate = "Wednesday, August 05, 2026";

// The window with OnInitDialog in reach, so a test starts the clock without a modal run.
class TestDlg : public CClockDlg {
public:
    using CClockDlg::CClockDlg;
    using CClockDlg::CreateControls;
    using CClockDlg::OnInitDialog;
};

// Names the picture of a recorded icon: the renderer and the text that draw it.
std::string IconLabel(const RecordingNotificationArea::Call& call) {
    if (call.content.pictures.empty()) return "none";
    static const auto* const kCatalogue = [] {
        std::vector<std::string> texts{"  :", "  ", "am", "pm", "+1", "-1", "\u22121"};
        char text[8];
        for (int n = 0; n < 60; ++n) {
            std::snprintf(text, sizeof text, "%02d", n);
            texts.push_back(text);
            if (n < 24) texts.push_back(std::string(text) + ":");
        }
        auto* catalogue = new std::vector<std::pair<IconMask, std::string>>;
        for (const std::string& t : texts) {
            for (bool led : {false, true}) {
                const IconPictures icon = led ? RenderLedIcon(t) : RenderTextIcon(t);
                if (icon.empty()) continue;
                catalogue->emplace_back(icon.front(), (led ? "led'" : "text'") + t + "'");
            }
        }
        return catalogue;
    }();
    for (const auto& [mask, label] : *kCatalogue) {
        if (mask == call.content.pictures.front()) return label;
    }
    return "unknown";
}

// One tray call as a line: command, icon, picture and tooltip.
std::string Describe(const RecordingNotificationArea::Call& call) {
    using Command = RecordingNotificationArea::Command;
    static const char* const kCommands[] = {"add", "update", "delete"};
    std::string line = kCommands[static_cast<int>(call.command)] + std::string(" ") + call.name;
    if (call.command == Command::Delete) return line;
    return line + " " + IconLabel(call) + " '" + call.Tip() + "'";
}

// An update of an icon in the tray, which carries all it shows.
std::string Update(const std::string& icon, const std::string& picture, const std::string& tip) {
    return "update " + icon + " " + picture + " '" + tip + "'";
}

using Command = RecordingNotificationArea::Command;

class ClockDlgClockTest : public ::testing::Test {
protected:
    // A new window, started; one that was open is gone first, with its timer.
    void Open() {
        dlg.reset();
        fakes.tray.Clear();
        fakes.timers.calls.clear();
        dlg = std::make_unique<TestDlg>(fakes.Services());
        dlg->OnInitDialog();
    }
    Calls TrayCalls() const {
        Calls lines;
        for (const auto& call : fakes.tray.Calls()) lines.push_back(Describe(call));
        return lines;
    }
    // One tick as the timer delivers it; what the tray and the timers saw since the last.
    void Tick() {
        fakes.tray.Clear();
        fakes.timers.calls.clear();
        ASSERT_TRUE(fakes.timers.Fire(ClockTimerId)) << "the clock timer is not armed";
    }
    QLineEdit* Edit() const { return DifferenceField(*dlg); }
    void CheckShape(const char* id) const { Control<QRadioButton>(*dlg, id)->setChecked(true); }

    TzGuard tz{"UTC"};
    FakeClockServices fakes;
    std::unique_ptr<TestDlg> dlg;
};

TEST_F(ClockDlgClockTest, TheStartAddsThePlaceholdersAndArmsTheFirstTickInASecond) {
    // The placeholders take the renderer of the stored shape. (A blank LED icon equals
    // the blank text icon, so the minutes' placeholder reads as text either way.)
    const struct {
        const char* timeFormat;
        const char* shape;
        Calls tray;
    } kCases[] = {
        {k24Hour, "0", {"add hourIcon text'  :' ''", "add minuteIcon text'  ' ''"}},
        {k24Hour, "1", {"add hourIcon led'  :' ''", "add minuteIcon text'  ' ''"}},
        {k12Hour,
         "7",
         {"add hourIcon text'  :' ''", "add minuteIcon text'  ' ''", "add amPmIcon text'am' ''"}},
        {k12Hour,
         "1",
         {"add hourIcon led'  :' ''", "add minuteIcon text'  ' ''", "add amPmIcon led'am' ''"}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(testing::Message() << row.timeFormat << " shape " << row.shape);
        fakes.formats.SetTimePattern(row.timeFormat);
        fakes.store.Set("Shape", row.shape);
        Open();
        EXPECT_EQ(TrayCalls(), row.tray);
        EXPECT_EQ(fakes.timers.calls, (std::vector<Timer>{{Timer::Set, ClockTimerId, 1000}}));
    }
}

TEST_F(ClockDlgClockTest, ATickUpdatesEachIconOnceAndArmsTheNextMinute) {
    const struct {
        const char* name;
        const char* timeFormat;
        const char* difference;
        const char* shape;
        const char* zoneName;
        Calls tray;
    } kCases[] = {
        {"24-hour, standard, no zone name",
         k24Hour,
         "0",
         "0",
         "",
         {Update("hourIcon", "text'14:'", kDate + " 14:07"),
          Update("minuteIcon", "text'07'", kDate + " 14:07")}},
        {"12-hour, LED, zone name",
         k12Hour,
         "-5",
         "1",
         "Lima",
         {Update("hourIcon", "led'09:'", "Lima - " + kDate + " 09:07 AM"),
          Update("minuteIcon", "led'07'", "Lima - " + kDate + " 09:07 AM"),
          Update("amPmIcon", "led'am'", "Lima - " + kDate + " 09:07 AM")}},
        // Neither shape button checked reads as -1, which draws with the font.
        {"12-hour, no shape, afternoon",
         k12Hour,
         "3",
         "7",
         "",
         {Update("hourIcon", "text'05:'", kDate + " 05:07 PM"),
          Update("minuteIcon", "text'07'", kDate + " 05:07 PM"),
          Update("amPmIcon", "text'pm'", kDate + " 05:07 PM")}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        fakes.formats.SetTimePattern(row.timeFormat);
        fakes.store.Set("Difference", row.difference);
        fakes.store.Set("Shape", row.shape);
        fakes.store.Set("ZoneName", row.zoneName);
        Open();
        Tick();
        EXPECT_EQ(TrayCalls(), row.tray);
        // Second 30: the next tick falls just after the full minute.
        EXPECT_EQ(fakes.timers.calls, (std::vector<Timer>{{Timer::Kill, ClockTimerId, 0},
                                                          {Timer::Set, ClockTimerId, 30000}}));
        EXPECT_TRUE(fakes.messageBoxes.shown.empty());
    }
}

// Hosts that show no tooltip (GNOME) and screen readers learn the zone from the icons'
// names and the menu's first line, which every tick fills: the name with what each icon
// shows, the tooltip in two parts, the value as it is spoken, and a disabled first line.
// Only the minutes' icon has the time in its tooltip: the others' change no more than the date.
TEST_F(ClockDlgClockTest, ATickNamesTheIconsAndHeadsTheirMenuWithTheZone) {
    const struct {
        const char* name;
        const char* timeFormat;
        const char* difference;
        const char* zoneName;
        std::vector<std::string> titles;  // hours, minutes, am/pm
        std::string tipTitle;
        std::string tipText;
        // The tooltip of the icons other than the minutes'.
        std::string steadyTipTitle;
        std::string steadyTipText;
        std::vector<std::string> descriptions;  // of the icons in the order of titles
        QString menuLine;
    } kCases[] = {
        {"zone name, 12-hour",
         k12Hour,
         "-5",
         "Lima",
         {"Lima, hours", "Lima, minutes", "Lima, am/pm"},
         "Lima",
         kDate + " 09:07 AM",
         "Lima",
         kDate,
         {"Lima, hours: 09", "Lima, minutes: 07", "Lima, am/pm: AM"},
         QString::fromStdString("Lima - " + kDate + " 09:07 AM")},
        {"no zone name, 24-hour",
         k24Hour,
         "0",
         "",
         {"hours", "minutes"},
         kDate + " 14:07",
         "",
         kDate,
         "",
         {"hours: 14", "minutes: 07"},
         QString::fromStdString(kDate + " 14:07")},
        // An ampersand of the name is no mnemonic in the menu.
        {"ampersand",
         k24Hour,
         "0",
         "Trinidad & Tobago",
         {"Trinidad & Tobago, hours", "Trinidad & Tobago, minutes"},
         "Trinidad & Tobago",
         kDate + " 14:07",
         "Trinidad & Tobago",
         kDate,
         {"Trinidad & Tobago, hours: 14", "Trinidad & Tobago, minutes: 07"},
         QString::fromStdString("Trinidad && Tobago - " + kDate + " 14:07")},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        fakes.formats.SetTimePattern(row.timeFormat);
        fakes.store.Set("Difference", row.difference);
        fakes.store.Set("ZoneName", row.zoneName);
        Open();
        const QAction* first = dlg->GetIconMenu()->actions().front();
        EXPECT_FALSE(first->isVisible()) << "nothing to say before the first tick";
        Tick();
        std::vector<std::string> titles, descriptions;
        for (const auto& call : fakes.tray.Calls()) {
            const std::string title = call.content.title.toStdString();
            if (title.empty()) continue;
            if (std::find(titles.begin(), titles.end(), title) == titles.end()) {
                titles.push_back(title);
                descriptions.push_back(call.content.description.toStdString());
            }
            const bool minutes = title.ends_with("minutes");
            EXPECT_EQ(call.content.tipTitle.toStdString(),
                      minutes ? row.tipTitle : row.steadyTipTitle)
                << title;
            EXPECT_EQ(call.content.tipText.toStdString(), minutes ? row.tipText : row.steadyTipText)
                << title;
        }
        EXPECT_EQ(titles, row.titles);
        EXPECT_EQ(descriptions, row.descriptions);
        EXPECT_TRUE(first->isVisible());
        EXPECT_FALSE(first->isEnabled());
        EXPECT_EQ(first->text(), row.menuLine);

        // Two minutes on: the menu's line is made again only when the menu is to show.
        fakes.clock.Advance(120);
        Tick();
        EXPECT_EQ(first->text(), row.menuLine) << "pushed with the tick";
        emit dlg->GetIconMenu()->aboutToShow();
        EXPECT_NE(first->text().indexOf(":09"), -1) << first->text().toStdString();
        fakes.clock.Advance(-120);
    }
}

TEST_F(ClockDlgClockTest, TheNextTickIsArmedFromTheMillisecondOfTheReading) {
    Open();
    // 14:07:30.750: a delay counted from whole seconds would end at 14:08:00.750.
    fakes.clock.Set(1785938850, 750);
    Tick();
    EXPECT_EQ(fakes.timers.calls, (std::vector<Timer>{{Timer::Kill, ClockTimerId, 0},
                                                      {Timer::Set, ClockTimerId, 29250}}));
    // A tick that came a little early shows the old minute and comes again at the change.
    fakes.clock.Set(1785938879, 990);
    Tick();
    EXPECT_EQ(TrayCalls()[1], Update("minuteIcon", "text'07'", kDate + " 14:07"));
    EXPECT_EQ(fakes.timers.armed[ClockTimerId], 10);
}

TEST_F(ClockDlgClockTest, AChangeOfTheTimeFormatRebuildsTheIconSetAtTheNextTick) {
    const struct {
        const char* from;
        const char* to;
        Calls rebuild;
    } kCases[] = {
        {k24Hour,
         k12Hour,
         {"delete hourIcon", "delete minuteIcon", "add hourIcon text'  :' ''",
          "add minuteIcon text'  ' ''", "add amPmIcon text'am' ''"}},
        {k12Hour,
         k24Hour,
         {"delete hourIcon", "delete minuteIcon", "delete amPmIcon", "add hourIcon text'  :' ''",
          "add minuteIcon text'  ' ''"}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.to);
        fakes.formats.SetTimePattern(row.from);
        Open();
        Tick();
        fakes.formats.SetTimePattern(row.to);
        dlg->OnWinIniChange();
        Tick();
        const Calls calls = TrayCalls();
        ASSERT_GE(calls.size(), row.rebuild.size());
        EXPECT_EQ(Calls(calls.begin(), calls.begin() + row.rebuild.size()), row.rebuild);
        // The rest is an ordinary tick on the new set.
        const std::string hour = row.to == k12Hour ? "text'02:'" : "text'14:'";
        EXPECT_TRUE(calls[row.rebuild.size()].starts_with("update hourIcon " + hour))
            << calls[row.rebuild.size()];
        EXPECT_EQ(calls.size(), row.rebuild.size() + (row.to == k12Hour ? 3u : 2u));
        // No rebuild while the decision stands.
        Tick();
        EXPECT_EQ(fakes.tray.CountOf(Command::Add), 0);
        EXPECT_EQ(fakes.tray.CountOf(Command::Delete), 0);
    }
}

// The day icon comes and goes with the menus' switch and with the date, always after the
// others. At 14:07:30 UTC a difference of 12 h is already Thursday.
TEST_F(ClockDlgClockTest, TheDaySwitchAddsTheDayIconLastWhileTheDatesDiffer) {
    const struct {
        const char* shape;
        const char* difference;
        std::int64_t now;
        const char* icon;
    } kCases[] = {
        {"0", "12", 1785938850, "text'+1'"},
        {"1", "12", 1785938850, "led'+1'"},
        // 2026-08-05 05:00 UTC, 12 h back: still Tuesday
        {"0", "-12", 1785906000, "text'\u22121'"},
        {"1", "-12", 1785906000, "led'-1'"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << ", " << c.difference << " h");
        fakes.store.Set("Shape", c.shape);
        fakes.store.Set("Difference", c.difference);
        fakes.store.Set("ShowDay", "");  // as a file of an earlier build: off
        fakes.clock.Set(c.now);
        Open();
        Tick();
        EXPECT_EQ(fakes.tray.CountOf(Command::Add), 0);

        QAction* item = dlg->GetIconMenu()->findChild<QAction*>("showDayItem");
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_EQ(fakes.store.Get("ShowDay"), "1");
        EXPECT_EQ(fakes.timers.armed[ClockTimerId], kSettingsChangeDelayMs);
        Tick();
        const Calls calls = TrayCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_TRUE(calls.back().starts_with(std::string("add dayIcon ") + c.icon + " '"))
            << calls.back();
        EXPECT_EQ(fakes.tray.CountOf(Command::Add), 1);
        // Named for screen readers and for hosts that sort by name.
        EXPECT_EQ(fakes.tray.Last().content.title, "day");
    }

    // The dates agree again, at 12:00 UTC: the icon goes at that tick, and only once.
    fakes.clock.Set(1785931200);
    dlg->OnWinIniChange();
    Tick();
    EXPECT_EQ(TrayCalls().back(), "delete dayIcon");
    EXPECT_EQ(fakes.tray.CountOf(Command::Delete), 1);
    dlg->OnWinIniChange();
    Tick();
    EXPECT_EQ(fakes.tray.CountOf(Command::Delete), 0) << "removed once";
}

TEST_F(ClockDlgClockTest, TheDayIconStaysLastThroughARebuildAndFollowsTheWindowMenu) {
    fakes.store.Set("Difference", "12");
    fakes.store.Set("ShowDay", "1");
    Open();
    Tick();
    ASSERT_TRUE(TrayCalls().back().starts_with("add dayIcon text'+1'")) << TrayCalls().back();

    // The 12-hour set takes the icons out and puts them back: the day's still last.
    fakes.formats.SetTimePattern(k12Hour);
    dlg->OnWinIniChange();
    Tick();
    std::vector<std::string> adds;
    for (const auto& call : fakes.tray.Calls()) {
        if (call.command == Command::Add) adds.push_back(call.name);
    }
    EXPECT_EQ(adds, (std::vector<std::string>{"hourIcon", "minuteIcon", "amPmIcon", "dayIcon"}));

    // The window's menu holds the same switch, in step with the icons'.
    dlg->CreateControls();
    QAction* windowItem = dlg->WindowMenu()->findChild<QAction*>("showDayItem");
    QAction* iconItem = dlg->GetIconMenu()->findChild<QAction*>("showDayItem");
    ASSERT_NE(windowItem, nullptr);
    EXPECT_TRUE(windowItem->isChecked());
    windowItem->trigger();
    EXPECT_FALSE(iconItem->isChecked());
    EXPECT_EQ(fakes.store.Get("ShowDay"), "0");
    Tick();
    EXPECT_EQ(TrayCalls().back(), "delete dayIcon");

    // A save that fails says so; the choice stays in force for this run.
    fakes.store.failure = "Read-only file system";
    iconItem->trigger();
    ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(fakes.messageBoxes.shown[0].text.contains("Read-only file system"));
    EXPECT_TRUE(windowItem->isChecked());
    Tick();
    EXPECT_EQ(fakes.tray.CountOf(Command::Add), 1);
}

TEST_F(ClockDlgClockTest, EntriesInTheWindowShowAtTheNextTickAndTheZoneNameAfterASave) {
    fakes.store.Set("ZoneName", "Home");
    Open();
    Control<QComboBox>(*dlg, "zoneBox")->setEditText("Far Away");
    // Each step types into the window and lets one tick run, without OK.
    const struct {
        const char* typed;
        const char* shapeButton;
        const char* hour;  // as the tick draws it
        const char* message;
    } kSteps[] = {
        {"3", "shapeLed", "led'17:'", nullptr},
        // Refused: the exchange stops at the difference, so the shape is not taken either.
        {"13", "shapeStandard", "led'17:'", "Please enter an integer between -12 and 12."},
        {"x", "shapeStandard", "led'17:'", "Please enter an integer."},
        {" -12 ", "shapeStandard", "text'02:'", nullptr},
    };
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.typed);
        fakes.messageBoxes.shown.clear();
        Edit()->setText(step.typed);
        CheckShape(step.shapeButton);
        Tick();
        const Calls calls = TrayCalls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_TRUE(calls[0].starts_with("update hourIcon " + std::string(step.hour))) << calls[0];
        EXPECT_EQ(fakes.tray.Calls()[0].Tip().substr(0, 7), "Home - ");
        ASSERT_EQ(fakes.messageBoxes.shown.size(), step.message ? 1u : 0u);
        if (step.message) {
            EXPECT_EQ(fakes.messageBoxes.shown[0].text, step.message);
        }
        // A refused entry does not stop the clock.
        EXPECT_EQ(fakes.timers.armed[ClockTimerId], 30000);
    }

    dlg->OnOkButton();
    Tick();
    EXPECT_EQ(fakes.tray.Last().Tip(), "Far Away - " + kDate + " 02:07");
}

TEST_F(ClockDlgClockTest, ASettingsChangeBringsTheNextTickForwardTo100Ms) {
    Open();
    Tick();
    fakes.timers.calls.clear();
    dlg->OnWinIniChange();
    EXPECT_EQ(fakes.timers.calls, (std::vector<Timer>{{Timer::Kill, ClockTimerId, 0},
                                                      {Timer::Set, ClockTimerId, 100}}));
    // The clock jumped by five hours meanwhile: the tick 100 ms later shows it.
    fakes.clock.Advance(5 * 3600);
    Tick();
    EXPECT_EQ(TrayCalls()[0], Update("hourIcon", "text'19:'", kDate + " 19:07"));
}

TEST_F(ClockDlgClockTest, ATimeThatCannotBeConvertedLeavesTheIconsAndTriesAgainInAMinute) {
    Open();
    fakes.clock.Set(std::numeric_limits<std::int64_t>::max());
    Tick();
    EXPECT_TRUE(fakes.tray.Calls().empty());
    EXPECT_EQ(fakes.timers.calls, (std::vector<Timer>{{Timer::Kill, ClockTimerId, 0},
                                                      {Timer::Set, ClockTimerId, 60000}}));
}

TEST_F(ClockDlgClockTest, TheEndTakesTheShownIconsOut) {
    const struct {
        const char* timeFormat;
        Calls tray;
    } kCases[] = {
        {k24Hour, {"delete hourIcon", "delete minuteIcon"}},
        {k12Hour, {"delete hourIcon", "delete minuteIcon", "delete amPmIcon"}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.timeFormat);
        fakes.formats.SetTimePattern(row.timeFormat);
        Open();
        Tick();
        fakes.tray.Clear();
        dlg.reset();
        EXPECT_EQ(TrayCalls(), row.tray);
        EXPECT_EQ(fakes.tray.IconCount(), 0u);
        // The timer went with the window.
        EXPECT_FALSE(fakes.timers.Fire(ClockTimerId));
    }
}

}  // namespace
