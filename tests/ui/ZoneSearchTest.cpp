// SPDX-License-Identifier: GPL-3.0-or-later
// The zone box as a search, driven through its keys: suggestions as the user types, the
// highlighted row taken with Enter, Esc, exact names, labels, and leaving a followed zone.
// Local time is UTC; the clock stands at 2026-08-05 14:07:30 UTC.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <semaphore>

#include "support/Controls.h"
#include "support/FakeClockServices.h"
#include "support/RunModal.h"
#include "support/TzGuard.h"
#include "ui/ClockDlg.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/SuggestionPopup.h"

namespace {

Place City(const char* name, const char* region, const char* country, const char* zone,
           std::uint32_t population) {
    Place place;
    place.name = name;
    place.region = region;
    place.country = country;
    place.zoneId = zone;
    place.population = population;
    return place;
}

class ZoneSearchTest : public ::testing::Test {
protected:
    ZoneSearchTest() {
        fakes.readZoneFile = [] {
            return ZoneFileContents{
                {"Tokyo (Japan);9;Asia/Tokyo", "Home Town;3"}, ZoneFileStatus::Read, {}};
        };
        fakes.store.Set("Difference", "3");
        fakes.store.Set("ZoneName", "Home Town");
    }

    // Runs the shown window's own loop with script inside it, once the places are read
    // unless early.
    void Run(const std::function<void(CClockDlg&)>& script, bool early = false) {
        ClockDlgServices services = fakes.Services();
        services.loadPlaces = [this](std::vector<Place> places) {
            ++loads;
            // Held until the test lets it go (with a deadline, so a failure cannot hang).
            if (held) {
                EXPECT_TRUE(gate.try_acquire_for(std::chrono::seconds(10)));
            }
            places.push_back(City("Tokyo", "Tokyo", "Japan", "Asia/Tokyo", 8336599));
            places.push_back(
                City("Santiago", "Santiago Metropolitan", "Chile", "America/Santiago", 4837295));
            places.push_back(
                City("San Jose", "California", "United States", "America/Los_Angeles", 1026908));
            places.push_back(City("San Francisco", "California", "United States",
                                  "America/Los_Angeles", 864816));
            Place japan;
            japan.kind = PlaceKind::Country;
            japan.name = "Japan";
            japan.zoneId = "Asia/Tokyo";
            places.push_back(japan);
            // Each index holds a share of alive while it lives.
            return PlaceIndex(std::move(places), [share = alive](std::string_view text) {
                return FoldForSearch(text);
            });
        };
        CClockDlg dlg(services);
        RunModal(dlg, [&] {
            dlg.ShowWindow();
            if (!early) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.HasPlaces(); }));
            }
            script(dlg);
            dlg.EndDialog(0);
        });
    }

    static QLineEdit* Field(const CClockDlg& dlg) {
        return Control<ComboBox>(dlg, "zoneBox")->lineEdit();
    }
    // Where the keys go: the box, which hands its field those it does not take itself.
    static ComboBox* Box(const CClockDlg& dlg) { return Control<ComboBox>(dlg, "zoneBox"); }
    static QLineEdit* Difference(const CClockDlg& dlg) { return DifferenceField(dlg); }
    static QString Line(const CClockDlg& dlg) { return Control<QLabel>(dlg, "zoneLine")->text(); }
    static SuggestionPopup* Popup(const CClockDlg& dlg) {
        return dlg.findChild<SuggestionPopup*>("zoneSuggestions");
    }
    // The rows shown, each "place | time"; none when the list is closed.
    static QStringList Rows(const CClockDlg& dlg) {
        QStringList rows;
        if (!Popup(dlg) || !Popup(dlg)->IsOpen()) return rows;
        QTreeWidget* list = Popup(dlg)->List();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1);
        return rows;
    }
    static void Type(const CClockDlg& dlg, const char* text) {
        Field(dlg)->selectAll();
        QTest::keyClicks(Box(dlg), text);
    }

    TzGuard tz{"UTC"};
    FakeClockServices fakes;
    // Counted and held on the worker thread that reads the places.
    std::atomic<int> loads = 0;
    bool held = false;
    std::shared_ptr<int> alive = std::make_shared<int>();
    std::binary_semaphore gate{0};
};

TEST_F(ZoneSearchTest, TypeDownEnterFollowsTheCityAndASecondEnterIsOk) {
    Run([&](CClockDlg& dlg) {
        Type(dlg, "san");
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(Rows(dlg), (QStringList{
                                 "Santiago, Santiago Metropolitan, Chile | 10:07 (\u22124 h)",
                                 "San Jose, California, United States | 07:07 (\u22127 h)",
                                 "San Francisco, California, United States | 07:07 (\u22127 h)",
                             }));
        EXPECT_EQ(Popup(dlg)->HighlightedRow(), 0);

        QTest::keyClick(Box(dlg), Qt::Key_Down);
        QTest::keyClick(Box(dlg), Qt::Key_Down);
        QTest::keyClick(Box(dlg), Qt::Key_Down);  // stays on the last row
        EXPECT_EQ(Popup(dlg)->HighlightedRow(), 2);
        QTest::keyClick(Box(dlg), Qt::Key_Return);
        EXPECT_TRUE(Rows(dlg).isEmpty());
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Field(dlg)->text(), "San Francisco (United States)");
        EXPECT_EQ(Line(dlg), "Follows America/Los_Angeles \u2014 now 7 h behind");
        EXPECT_EQ(Difference(dlg)->text(), "-7");

        fakes.tray.Clear();
        QTest::keyClick(Box(dlg), Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
        // The icons took the new zone as the window hid.
        ASSERT_FALSE(fakes.tray.Calls().empty());
        EXPECT_TRUE(fakes.tray.Last().Tip().starts_with("San Francisco (United States) - "))
            << fakes.tray.Last().Tip();
    });
    EXPECT_EQ(fakes.store.Get("ZoneName"), "San Francisco (United States)");
    EXPECT_EQ(fakes.store.Get("ZoneId"), "America/Los_Angeles");
    EXPECT_EQ(fakes.store.Get("Difference"), "-7");
}

// A typo finds the place, marked; the places are let go when the window hides and read
// again at the next keystroke.
TEST_F(ZoneSearchTest, ANearMatchIsMarkedAndAHiddenWindowLetsThePlacesGo) {
    Run([&](CClockDlg& dlg) {
        Type(dlg, "Sanfrancisco");
        EXPECT_EQ(Rows(dlg),
                  (QStringList{"San Francisco, California, United States (near match) | 07:07 "
                               "(\u22127 h)"}));
        dlg.hide();
        EXPECT_TRUE(Rows(dlg).isEmpty());
        dlg.ShowWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.HasPlaces(); }));
        Type(dlg, "tokyo");
        EXPECT_EQ(loads, 2);
        EXPECT_EQ(Rows(dlg), QStringList{"Tokyo, Tokyo, Japan | 23:07 (+9 h)"});
    });
}

// The places are read in the background from the show: what is typed before they come is
// searched in the zone list, then again when they come; a window that hides meanwhile lets
// them go.
TEST_F(ZoneSearchTest, TypingBeforeThePlacesComeIsSearchedWhenTheyDo) {
    held = true;
    Run(
        [&](CClockDlg& dlg) {
            EXPECT_TRUE(dlg.LoadingPlaces());
            // Meanwhile the zone list's entries are searched.
            Type(dlg, "tokyo");
            EXPECT_EQ(Rows(dlg), QStringList{"Tokyo (Japan) | 23:07 (+9 h)"});
            gate.release();
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return Rows(dlg) == QStringList{"Tokyo, Tokyo, Japan | 23:07 (+9 h)"};
            })) << Rows(dlg).join('\n').toStdString();
            EXPECT_EQ(Line(dlg), "Follows Asia/Tokyo \u2014 now 9 h ahead");
            EXPECT_EQ(loads, 1);

            dlg.hide();
            dlg.ShowWindow();
            dlg.hide();
            gate.release();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.LoadingPlaces(); }));
            EXPECT_FALSE(dlg.HasPlaces());
            // Nothing of it kept, not even in the finished load.
            EXPECT_EQ(alive.use_count(), 1);

            // Hidden and shown again while they are read: the same load serves.
            dlg.ShowWindow();
            dlg.hide();
            dlg.ShowWindow();
            gate.release();
            ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.HasPlaces(); }));
            EXPECT_EQ(loads, 3);

            // A window ended while they are read waits for the reading, which uses its
            // services.
            dlg.hide();
            dlg.ShowWindow();
            gate.release();
        },
        true);
    EXPECT_EQ(loads, 4);
}

TEST_F(ZoneSearchTest, EscClosesOnlyTheSuggestions) {
    Run([&](CClockDlg& dlg) {
        Type(dlg, "tok");
        EXPECT_EQ(Rows(dlg), QStringList{"Tokyo, Tokyo, Japan | 23:07 (+9 h)"});
        QTest::keyClick(Box(dlg), Qt::Key_Escape);
        EXPECT_TRUE(Rows(dlg).isEmpty());
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Field(dlg)->text(), "tok");
        // Nothing matches: no list.
        Type(dlg, "qqq");
        EXPECT_TRUE(Rows(dlg).isEmpty());
    });
}

TEST_F(ZoneSearchTest, AnExactNameFollowsItsZoneAndAnyOtherTextIsALabel) {
    Run([&](CClockDlg& dlg) {
        Type(dlg, "JAPAN");
        EXPECT_EQ(Line(dlg), "Follows Asia/Tokyo \u2014 now 9 h ahead");
        EXPECT_EQ(Difference(dlg)->text(), "9");

        // Past the name: a label over the difference in force before the typing.
        QTest::keyClicks(Box(dlg), "ese garden");
        EXPECT_EQ(Line(dlg), "Label only: the clock shows your difference of +3 h");
        EXPECT_EQ(Difference(dlg)->text(), "3");

        Type(dlg, "tokyo (japan)");
        EXPECT_EQ(Line(dlg), "Follows Asia/Tokyo \u2014 now 9 h ahead");
        QTest::keyClick(Box(dlg), Qt::Key_Escape);
        Control<QPushButton>(dlg, "okButton")->click();
    });
    EXPECT_EQ(fakes.store.Get("ZoneName"), "tokyo (japan)");
    EXPECT_EQ(fakes.store.Get("ZoneId"), "Asia/Tokyo");
}

TEST_F(ZoneSearchTest, ALabelTypedOverAChosenZoneKeepsTheZone) {
    Run([&](CClockDlg& dlg) {
        Type(dlg, "tokyo");
        QTest::keyClick(Box(dlg), Qt::Key_Return);
        Type(dlg, "Office");
        EXPECT_EQ(Line(dlg), "Follows Asia/Tokyo \u2014 now 9 h ahead");
        fakes.tray.Clear();
        Control<QPushButton>(dlg, "okButton")->click();
        // OK showed it at once.
        ASSERT_FALSE(fakes.tray.Calls().empty());
        EXPECT_EQ(fakes.tray.Last().Tip(), "Office - Wednesday, August 05, 2026 23:07");
    });
    EXPECT_EQ(fakes.store.Get("ZoneName"), "Office");
    EXPECT_EQ(fakes.store.Get("ZoneId"), "Asia/Tokyo");
}

// A name typed whole follows its place; after OK, a label typed over it keeps that zone
// and never brings back the one of the window's earlier visit.
TEST_F(ZoneSearchTest, ALabelTypedAfterOkIsOverTheZoneOkTook) {
    Run([&](CClockDlg& dlg) {
        Type(dlg, "tokyo (japan)");
        EXPECT_EQ(Line(dlg), "Follows Asia/Tokyo \u2014 now 9 h ahead");
        QTest::keyClick(Box(dlg), Qt::Key_Escape);
        Control<QPushButton>(dlg, "okButton")->click();
        EXPECT_EQ(fakes.store.Get("ZoneId"), "Asia/Tokyo");

        dlg.ShowWindow();
        Type(dlg, "Tokyo office");
        EXPECT_EQ(Line(dlg), "Follows Asia/Tokyo \u2014 now 9 h ahead");
        EXPECT_EQ(Difference(dlg)->text(), "9");
        QTest::keyClick(Box(dlg), Qt::Key_Escape);
        Control<QPushButton>(dlg, "okButton")->click();
    });
    EXPECT_EQ(fakes.store.Get("ZoneName"), "Tokyo office");
    EXPECT_EQ(fakes.store.Get("ZoneId"), "Asia/Tokyo");
    EXPECT_EQ(fakes.store.Get("Difference"), "9");
}

TEST_F(ZoneSearchTest, SteppingAfterAZoneSaysTheZoneIsLeft) {
    Run([&](CClockDlg& dlg) {
        Type(dlg, "tokyo");
        QTest::keyClick(Box(dlg), Qt::Key_Return);
        EXPECT_EQ(Field(dlg)->text(), "Tokyo (Japan)");
        ClickArrow(*DifferenceBox(dlg), false);
        EXPECT_EQ(Line(dlg), "No longer follows Tokyo (Japan): the clock shows local time + 8 h");
        Difference(dlg)->selectAll();
        QTest::keyClicks(Difference(dlg), "-2");
        EXPECT_EQ(Line(dlg),
                  "No longer follows Tokyo (Japan): the clock shows local time \u2212 2 h");
        Control<QPushButton>(dlg, "okButton")->click();
    });
    EXPECT_EQ(fakes.store.Get("ZoneId"), "");
    EXPECT_EQ(fakes.store.Get("Difference"), "-2");
}

TEST_F(ZoneSearchTest, AltZMovesToTheZoneBox) {
    Run([&](CClockDlg& dlg) {
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        Difference(dlg)->setFocus();
        QTest::keyClick(&dlg, Qt::Key_Z, Qt::AltModifier);
        EXPECT_TRUE(Field(dlg)->hasFocus());
    });
}

TEST_F(ZoneSearchTest, TheWindowIsBuiltWithoutQtWarnings) {
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // The offscreen platform's own complaints about raising a window and about the
            // fixed size hints a form's layout sets are no fault.
            if (type != QtDebugMsg && type != QtInfoMsg && !text.contains("support raise") &&
                !text.contains("propagateSizeHints"))
                warnings << text;
        });
    Run([&](CClockDlg&) {});
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

}  // namespace
