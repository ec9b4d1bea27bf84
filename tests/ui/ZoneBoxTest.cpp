// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>

#include "support/Controls.h"
#include "support/FakeClockServices.h"
#include "support/RunModal.h"
#include "support/TzGuard.h"
#include "support/ZoneFiles.h"
#include "ui/ClockDlg.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/SpinBox.h"

namespace {

// One zone box item, its text and integer data; the defaulted == lets whole lists be compared, and
// << lets gtest print them on failure.
struct Entry {
    QString text;
    int itemData;
    friend bool operator==(const Entry&, const Entry&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Entry& e) {
        return out << '"' << e.text.toStdString() << "\" " << e.itemData;
    }
};

// The settings window over a real zones.dat in a fresh working directory.
class ZoneBoxTest : public ::testing::Test {
protected:
    ZoneBoxTest() {
        // Every test reads zones.dat through the real reader, taking whatever dir.Write last put
        // in the working directory.
        fakes.readZoneFile = [] { return ReadZoneFile(); };
    }

    // Runs the window's own loop with script inside it, the window shown, then ends it.
    void Run(const std::function<void(CClockDlg&)>& script) {
        // The dialog is built from the fakes when Run is called, so store values must be set
        // before it.
        CClockDlg dlg(fakes.Services());
        RunModal(dlg, [&] {
            // The script runs inside the dialog's own loop once the window is shown, and
            // EndDialog(0) then ends that loop so Run can return.
            dlg.ShowWindow();
            script(dlg);
            dlg.EndDialog(0);
        });
    }

    static ComboBox* Zones(const CClockDlg& dlg) { return Control<ComboBox>(dlg, "zoneBox"); }
    static QLineEdit* Edit(const CClockDlg& dlg) { return DifferenceField(dlg); }
    static SpinBox* Spin(const CClockDlg& dlg) { return Control<SpinBox>(dlg, "differenceBox"); }
    static std::vector<Entry> Entries(const CClockDlg& dlg) {
        std::vector<Entry> entries;
        for (int i = 0; i < Zones(dlg)->count(); ++i)
            entries.push_back({Zones(dlg)->itemText(i), Zones(dlg)->itemData(i).toInt()});
        return entries;
    }
    // nullopt when the box has no current index, so a missing selection fails the comparison and
    // no row is read.
    static std::optional<Entry> Selected(const CClockDlg& dlg) {
        const int index = Zones(dlg)->currentIndex();
        if (index < 0) return std::nullopt;
        return Entry{Zones(dlg)->itemText(index), Zones(dlg)->itemData(index).toInt()};
    }
    // The user steps through the closed list with an arrow key, as in the field.
    static void Arrow(const CClockDlg& dlg, Qt::Key key) {
        // Keys go to the combo box's line edit, where the user's typing goes.
        QTest::keyClick(Zones(dlg)->lineEdit(), key);
    }

    TempWorkingDir dir;
    FakeClockServices fakes;
};

}  // namespace

TEST_F(ZoneBoxTest, ShowsTheLinesSortedEachWithItsOwnDataAndSelectsTheSavedZone) {
    // Lines are out of order and mix CRLF and LF endings; the item data matches the offset times
    // 100 plus 1200, so Auckland;12 gives 2400, berlin;1 1300 and New York;-5 700.
    dir.Write("Tokyo;9\r\nberlin;1\nUTC;0\nAuckland;12\nNew York;-5");
    fakes.store.Set("ZoneName", "Tokyo");
    fakes.store.Set("Difference", "-3");
    Run([&](CClockDlg& dlg) {
        // berlin sorts between Auckland and New York, so the order is not plain byte order.
        EXPECT_EQ(Entries(dlg), (std::vector<Entry>{{"Auckland", 2400},
                                                    {"berlin", 1300},
                                                    {"New York", 700},
                                                    {"Tokyo", 2100},
                                                    {"UTC", 1200}}));
        // Later lines sorted in before it, and it is still the one selected.
        EXPECT_EQ(Selected(dlg), (Entry{"Tokyo", 2100}));
        EXPECT_EQ(Zones(dlg)->currentText(), "Tokyo");
        // Selecting at start is no choice: the stored difference stays.
        EXPECT_EQ(Edit(dlg)->text(), "-3");
        EXPECT_TRUE(fakes.messageBoxes.shown.empty());
    });
}

TEST_F(ZoneBoxTest, SelectsTheLastLineOfExactlyTheSavedNameOrAddsTheName) {
    // The item data expected when the saved name is added to the box, built by SavedZoneItemData
    // from the difference of 4 stored below.
    const int kSavedEntry = SavedZoneItemData(4);
    // When the saved name occurs in the file, its last line is selected (Zone A;-3.5 gives 850);
    // matching is exact, so "zone a", "Far Away" and an empty name with no empty-named line are
    // added as one extra item, "Zone H " matches only the line with the trailing blank (1300), and
    // ";0" is matched by an empty saved name (1200).
    const struct {
        const char* file;
        const char* saved;
        Entry selected;
        int count;
    } kCases[] = {
        {"Zone A;5\nZone B;1\nZone A;-3.5\n", "Zone A", {"Zone A", 850}, 3},
        // Case counts, and so does a trailing blank.
        {"Zone A;5\n", "zone a", {"zone a", kSavedEntry}, 2},
        {"Zone H ;1\nZone H;2\n", "Zone H", {"Zone H", 1400}, 2},
        {"Zone H ;1\nZone H;2\n", "Zone H ", {"Zone H ", 1300}, 2},
        {"Zone A;5\n", "Far Away", {"Far Away", kSavedEntry}, 2},
        {"Zone A;5\n", "", {"", kSavedEntry}, 2},
        {"Zone A;5\n;0\n", "", {"", 1200}, 2},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(std::string(row.file) + " saved \"" + row.saved + "\"");
        // New fakes for each case keep one case's store out of the next, while the shared reader
        // picks up the file just written.
        FakeClockServices services;
        services.readZoneFile = fakes.readZoneFile;
        services.store.Set("ZoneName", row.saved);
        services.store.Set("Difference", "4");
        dir.Write(row.file);
        CClockDlg dlg(services.Services());
        // Queued with zero delay, the checks run only once DoModal's loop has started, and
        // EndDialog then ends that loop.
        QTimer::singleShot(0, &dlg, [&] {
            dlg.ShowWindow();
            EXPECT_EQ(Selected(dlg), row.selected);
            EXPECT_EQ(Zones(dlg)->count(), row.count);
            EXPECT_EQ(Zones(dlg)->currentText(), row.selected.text);
            dlg.EndDialog(0);
        });
        dlg.DoModal();
    }
}

TEST_F(ZoneBoxTest, ChoosingAnEntrySetsTheDifferenceBoxAndStoresNothing) {
    dir.Write("Zone A;5\nZone B;-3.5\nZone C;5.75\n");
    fakes.store.Set("ZoneName", "Zone A");
    // With local time at UTC+1 the expected differences agree with rounding offset minus 1 down:
    // Zone B's -3.5 gives -4.5, shown as -5, and Zone C's 5.75 gives 4.75, shown as 4.
    fakes.timeZone.biasMinutes = -60;  // UTC+1
    Run([&](CClockDlg& dlg) {
        // Only changes after this point count toward the check that nothing was stored.
        fakes.store.log.clear();
        // Zone A is selected at start, so Down moves to Zone B, the next entry in sorted order.
        Arrow(dlg, Qt::Key_Down);  // Zone B, UTC-3.5
        EXPECT_EQ(Zones(dlg)->currentText(), "Zone B");
        EXPECT_EQ(Edit(dlg)->text(), "-5");
        EXPECT_EQ(Spin(dlg)->Value(), -5);

        // The same through the dropped-down list, with the mouse's Return equivalent.
        Zones(dlg)->showPopup();
        // In the dropped-down list, Return on row 2 chooses Zone C as a click would.
        QAbstractItemView* list = Zones(dlg)->view();
        list->setCurrentIndex(list->model()->index(2, 0));  // Zone C, UTC+5.75
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(Zones(dlg)->currentText(), "Zone C");
        EXPECT_EQ(Edit(dlg)->text(), "4");
        EXPECT_EQ(Spin(dlg)->Value(), 4);

        // The difference box then steps on from there.
        QTest::keyClick(Edit(dlg), Qt::Key_Up);
        // Up in the difference field steps the spin box on from the chosen 4.
        EXPECT_EQ(Edit(dlg)->text(), "5");
        // Choosing entries and stepping changed only the controls: nothing was written to the
        // store and no message was shown.
        EXPECT_TRUE(fakes.store.log.empty());
        EXPECT_TRUE(fakes.messageBoxes.shown.empty());
    });
}

TEST_F(ZoneBoxTest, TypingANameKeepsTheTextAndFollowsOnlyAnEntryOfThatName) {
    dir.Write("Zone A;5\nZone B;-3.5\n");
    // Following ignores case: "zone b" takes Zone B's difference of -4 yet keeps its own spelling,
    // while "Zone" matches only as a prefix and so leaves the saved 2 in place.
    const struct {
        const char* typed;
        const char* difference;
    } kCases[] = {
        {"zone b", "-4"},  // Zone B's offset, as if chosen; the text stays as typed
        {"Zone B", "-4"},
        {"Zone", "2"},  // a label over the saved difference
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        FakeClockServices services;
        services.readZoneFile = fakes.readZoneFile;
        services.store.Set("ZoneName", "Zone A");
        services.store.Set("Difference", "2");
        CClockDlg dlg(services.Services());
        QTimer::singleShot(0, &dlg, [&] {
            dlg.ShowWindow();
            // With the focus in the field, as when the user types.
            dlg.activateWindow();
            // Typed keys and Esc/Return only reach the field once the window is active, so the
            // test waits for that.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
            QLineEdit* field = Zones(dlg)->lineEdit();
            field->setFocus();
            field->clear();
            QTest::keyClicks(field, c.typed);
            // Esc closes the suggestions; Enter then presses OK, which saves.
            QTest::keyClick(field, Qt::Key_Escape);
            // The dialog is still open, so Esc closed only the suggestions.
            EXPECT_TRUE(dlg.isVisible());
            QTest::keyClick(field, Qt::Key_Return);
            // Return then pressed OK, which hid the dialog and saved the typed name with the
            // difference.
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_EQ(field->text().toStdString(), c.typed);
            EXPECT_EQ(Edit(dlg)->text().toStdString(), c.difference);
            EXPECT_EQ(services.store.Get("ZoneName"), c.typed);
            EXPECT_EQ(services.store.Get("Difference"), c.difference);
            dlg.EndDialog(0);
        });
        dlg.DoModal();
    }
}

TEST_F(ZoneBoxTest, AZoneTooFarAwayIsRefusedAndTheBoxGoesBack) {
    // With local time at UTC-5, Up from London moves to Auckland, first in sorted order, whose +12
    // is 17 hours ahead of local standard time and over the 12-hour limit.
    dir.Write("Auckland;12\nLondon;0\n");
    fakes.store.Set("ZoneName", "London");
    fakes.store.Set("Difference", "5");
    fakes.timeZone.biasMinutes = 300;  // UTC-5
    Run([&](CClockDlg& dlg) {
        Arrow(dlg, Qt::Key_Up);
        // One warning is shown and the choice is undone: the difference is still 5 and London
        // still selected.
        ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
        EXPECT_EQ(fakes.messageBoxes.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(fakes.messageBoxes.shown[0].text,
                  "Auckland is 17 hours ahead of local standard time, but the second zone can "
                  "be at most 12 hours ahead or behind.");
        EXPECT_EQ(Edit(dlg)->text(), "5");
        EXPECT_EQ(Selected(dlg), (Entry{"London", 1200}));
        EXPECT_EQ(Zones(dlg)->currentText(), "London");
    });
}

TEST_F(ZoneBoxTest, AFileThatCannotBeOpenedIsReportedAndTheSavedZoneSurvivesASave) {
    const struct {
        // Two ways zones.dat can fail to open, absent or a folder of that name, each with its own
        // Stop message.
        std::function<void(const TempWorkingDir&)> make;
        const char* message;
    } kCases[] = {
        {[](const TempWorkingDir&) {}, "zones.dat was not found."},
        {[](const TempWorkingDir& d) { std::filesystem::create_directory(d.Path() / "zones.dat"); },
         "zones.dat is a folder, not a file."},
    };
    TzGuard tz("Europe/Berlin");
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.message);
        // Each case gets its own new working directory, so the folder made in one case cannot
        // reach the next.
        TempWorkingDir empty;
        row.make(empty);
        FakeClockServices services;
        services.readZoneFile = fakes.readZoneFile;
        services.store.Set("ZoneName", "Tokyo");
        services.store.Set("ZoneId", "Asia/Tokyo");
        services.store.Set("Difference", "7");
        CClockDlg dlg(services.Services());
        QTimer::singleShot(0, &dlg, [&] {
            dlg.ShowWindow();
            ASSERT_EQ(services.messageBoxes.shown.size(), 1u);
            EXPECT_EQ(services.messageBoxes.shown[0].icon, MessageIcon::Stop);
            EXPECT_EQ(services.messageBoxes.shown[0].text, row.message);
            // The saved zone is the box's only entry, selected.
            EXPECT_EQ(Entries(dlg), (std::vector<Entry>{{"Tokyo", SavedZoneItemData(7)}}));
            EXPECT_EQ(Zones(dlg)->currentText(), "Tokyo");
            EXPECT_EQ(Edit(dlg)->text(), "7");
            // OnExit saves; the checks after DoModal show that the name, zone id and difference
            // are written back unchanged although the file could not be read.
            dlg.OnExit();
        });
        dlg.DoModal();
        EXPECT_EQ(services.store.Get("ZoneName"), "Tokyo");
        EXPECT_EQ(services.store.Get("ZoneId"), "Asia/Tokyo");
        EXPECT_EQ(services.store.Get("Difference"), "7");
    }
}

TEST_F(ZoneBoxTest, AReadErrorKeepsTheEntriesReadAndSelectsTheSavedZone) {
    fakes.readZoneFile = [] {
        // The reader gets this text from a scripted source together with EIO; the expected entries
        // keep the two complete lines, sorted, with Zone A;5 as 1700, and leave out the unfinished
        // "Zone C;".
        ScriptedSource source(0, "Zone B;1\nZone A;5\nZone C;", EIO);
        return ReadZoneFile(source, "zones.dat");
    };
    fakes.store.Set("ZoneName", "Zone A");
    Run([&](CClockDlg& dlg) {
        ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
        EXPECT_EQ(fakes.messageBoxes.shown[0].icon, MessageIcon::Stop);
        // A read that fails with EIO is reported with the general message, which names the file's
        // full path.
        EXPECT_EQ(fakes.messageBoxes.shown[0].text,
                  "An unknown error occurred while accessing /home/user/clock/zones.dat.");
        EXPECT_EQ(Entries(dlg), (std::vector<Entry>{{"Zone A", 1700}, {"Zone B", 1300}}));
        EXPECT_EQ(Selected(dlg), (Entry{"Zone A", 1700}));
        EXPECT_EQ(Zones(dlg)->currentText(), "Zone A");
    });
}

TEST_F(ZoneBoxTest, A200000LineListGoesInAtOnceSortedAndStable) {
    // Names in reverse order, each twice with different offsets; "Zone 50000" once more later.
    constexpr int kNames = 100000;
    std::string file;
    // Names go from Zone 99999 down to Zone 0, each as ;1 then ;2; the extra Zone 50000;3 is added
    // when i reaches 500, after both Zone 50000 lines, which makes 200001 lines.
    for (int i = kNames - 1; i >= 0; --i) {
        const std::string name = "Zone " + std::to_string(i);
        file += name + ";1\n" + name + ";2\n";
        if (i == 500) file += "Zone 50000;3\n";
    }
    dir.Write(file);
    fakes.store.Set("ZoneName", "Zone 50000");

    CClockDlg dlg(fakes.Services());
    RunModal(dlg, [&] {
        const ComboBox& zones = *Zones(dlg);
        ASSERT_EQ(zones.count(), 2 * kNames + 1);
        // Every 997th neighbouring pair is compared by the current C locale's collation of the
        // case-folded text, so a sample spread over the whole list is checked without testing all
        // 200000 pairs.
        for (int i = 0; i + 1 < zones.count(); i += 997) {
            EXPECT_LE(std::strcoll(zones.itemText(i).toCaseFolded().toUtf8().constData(),
                                   zones.itemText(i + 1).toCaseFolded().toUtf8().constData()),
                      0)
                << i;
        }
        // Equal names keep their file order, and the saved zone is its last line.
        const int first = zones.findText("Zone 50000");
        ASSERT_GE(first, 0);
        // The three Zone 50000 items keep their file order, offsets 1, 2 and 3 giving 1300, 1400
        // and 1500, so the sort is stable.
        EXPECT_EQ(zones.itemData(first).toInt(), 1300);
        EXPECT_EQ(zones.itemData(first + 1).toInt(), 1400);
        EXPECT_EQ(zones.itemData(first + 2).toInt(), 1500);
        // The saved name selects its last line in the file, which is the third item of the run.
        EXPECT_EQ(zones.currentIndex(), first + 2);
        dlg.EndDialog(0);
    });
}
