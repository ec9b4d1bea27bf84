// SPDX-License-Identifier: GPL-3.0-or-later
// The further zones: their lines in the tooltip and the icons' menu, swapping one into the
// icons, and the settings window's list. Local time is UTC; the clock stands at
// 2026-08-05 14:07:30 UTC.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <map>

#include "support/Controls.h"
#include "support/FakeClockServices.h"
#include "support/FakeZone.h"
#include "support/RunModal.h"
#include "support/TzGuard.h"
#include "ui/ClockDlg.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/SuggestionPopup.h"
#include "zones/PlaceData.h"

namespace {

constexpr const char *kList = "moreZoneList", *kRemove = "removeZoneButton", *kUp = "zoneUpButton",
                     *kDown = "zoneDownButton", *kAddEdit = "addZoneField", *kAdd = "addZoneButton",
                     *kOk = "okButton", *kExit = "exitButton";

class MoreZonesTest : public ::testing::Test {
protected:
    MoreZonesTest() {
        fakes.store.Set("Difference", "9");
        fakes.store.Set("ZoneName", "Tokyo (Japan)");
        fakes.store.Set("ZoneId", "Asia/Tokyo");
    }

    ClockDlgServices Services() {
        ClockDlgServices services = fakes.Services();
        services.findZone = [this](const std::string& id) -> std::unique_ptr<ZoneRules> {
            static const std::map<std::string, std::int32_t> kOffsets{
                {"Asia/Tokyo", 9 * 3600},
                {"Europe/London", 3600},
                {"Asia/Kolkata", 5 * 3600 + 1800},
                {"Pacific/Kiritimati", 14 * 3600}};
            ++found[id];
            const auto offset = kOffsets.find(id);
            if (offset == kOffsets.end()) return nullptr;
            return std::make_unique<FakeZone>(offset->second);
        };
        services.loadPlaces = [](std::vector<Place> places) {
            const auto city = [](const char* name, const char* country, const char* zone) {
                Place place;
                place.name = name;
                place.country = country;
                place.zoneId = zone;
                return place;
            };
            places.push_back(city("London", "United Kingdom", "Europe/London"));
            places.push_back(city("Kolkata", "India", "Asia/Kolkata"));
            places.push_back(city("Lonely Town", "Nowhere", ""));
            return PlaceIndex(std::move(places), FoldForSearch);
        };
        return services;
    }

    static QStringList Texts(const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions()) texts << action->text();
        return texts;
    }
    static QAction* Item(const QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) return action;
        }
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }
    std::string Tip() const {
        for (auto call = fakes.tray.Calls().rbegin(); call != fakes.tray.Calls().rend(); ++call) {
            if (!call->Tip().empty()) return call->Tip();
        }
        return {};
    }
    static QStringList ListTexts(const CClockDlg& dlg) {
        QStringList texts;
        const auto* list = Control<QListWidget>(dlg, kList);
        for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
        return texts;
    }

    TzGuard tz{"UTC"};
    FakeClockServices fakes;
    std::map<std::string, int> found;  // the rules asked for, by zone
};

TEST_F(MoreZonesTest, TheTooltipAndTheMenuListEachFurtherZoneWithItsTimeAndDay) {
    fakes.store.Set("MoreZones",
                    "London (United Kingdom);Europe/London|Kiri & Co;Pacific/Kiritimati|"
                    "Atlantis;Atlantic/Atlantis");
    CClockDlg dlg(Services());
    RunModal(dlg, [&] {
        dlg.OnTimer(ClockTimerId);
        EXPECT_EQ(Tip(),
                  "Tokyo (Japan) - Wednesday, August 05, 2026 23:07\n"
                  "London (United Kingdom) 15:07\n"
                  "Kiri & Co 04:07, tomorrow\n"
                  "Atlantis: time zone Atlantic/Atlantis is not known here");
        const QStringList menu = Texts(dlg.GetIconMenu());
        // After the main zone's line, above the separator under them.
        EXPECT_EQ(menu.mid(0, 7),
                  (QStringList{"Tokyo (Japan) - Wednesday, August 05, 2026 23:07",
                               "London (United Kingdom) 15:07", "Kiri && Co 04:07, tomorrow",
                               "Atlantis: time zone Atlantic/Atlantis is not known here",
                               "Show in the &tray", "", "Settings…"}));
        for (int line = 1; line < 4; ++line)
            EXPECT_FALSE(dlg.GetIconMenu()->actions()[line]->isEnabled()) << line;

        // Only a zone this machine knows can be shown in the tray.
        const QMenu* choice = dlg.ShowInTrayMenu();
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(Texts(choice), (QStringList{"Tokyo (Japan)", "London (United Kingdom)",
                                              "Kiri && Co", "Atlantis"}));
        EXPECT_TRUE(choice->actions()[0]->isChecked());
        EXPECT_TRUE(choice->actions()[2]->isEnabled());
        EXPECT_FALSE(choice->actions()[3]->isEnabled());

        // Each zone follows its own rules at every tick, read once.
        fakes.clock.Advance(60);
        dlg.OnTimer(ClockTimerId);
        // The zone lines are made as the menu is about to show, not pushed every minute.
        emit dlg.GetIconMenu()->aboutToShow();
        EXPECT_EQ(dlg.GetIconMenu()->actions()[1]->text(), "London (United Kingdom) 15:08");
        EXPECT_EQ(found, (std::map<std::string, int>{{"Asia/Tokyo", 1},
                                                     {"Europe/London", 1},
                                                     {"Pacific/Kiritimati", 1},
                                                     {"Atlantic/Atlantis", 1}}));
        dlg.EndDialog(0);
    });
    // Kept as it was, the unknown zone too.
    EXPECT_EQ(fakes.store.Get("MoreZones"),
              "London (United Kingdom);Europe/London|Kiri & Co;Pacific/Kiritimati|"
              "Atlantis;Atlantic/Atlantis");

    // A file without further zones keeps the menu as it was.
    FakeClockServices plain;
    CClockDlg without(plain.Services());
    EXPECT_EQ(without.ShowInTrayMenu(), nullptr);
    for (const QAction* action : without.GetIconMenu()->actions())
        EXPECT_EQ(action->menu(), nullptr) << action->text().toStdString();
}

// Thousands of zones, a name of 60 kB, a NUL or an override in a name: the tooltip and
// the menu list the first zones and say how many more, each name shown as the tooltip
// shortens it, with what acts shown or left out; the stored value stays as it was.
TEST_F(MoreZonesTest, WhatIsShownStaysShortAndVisibleWhateverIsStored) {
    using namespace std::string_literals;
    std::string stored = "Lon\0don;Europe/London|"s + std::string(60'000, 'n') +
                         ";Asia/Kolkata|a\u202Eb\x1b[2J;Pacific/Kiritimati";
    for (int i = 0; i < 9997; ++i) stored += "|London;Europe/London";
    fakes.store.Set("MoreZones", stored);
    fakes.store.Set("ZoneName", "Tok\0yo"s);
    CClockDlg dlg(Services());
    RunModal(dlg, [&] {
        dlg.OnTimer(ClockTimerId);
        const QStringList tip = QString::fromStdString(Tip()).split('\n');
        ASSERT_EQ(tip.size(), 12);
        EXPECT_EQ(tip[0], "Tok\u2400yo - Wednesday, August 05, 2026 23:07");
        EXPECT_EQ(tip[1], "Lon\u2400don 15:07");
        EXPECT_EQ(tip[2], QString(99, 'n') + "\u2026 19:37");
        EXPECT_EQ(tip[3], "ab\u241b[2J 04:07, tomorrow");
        EXPECT_EQ(tip[11], "… and 9990 more");
        const QStringList menu = Texts(dlg.GetIconMenu());
        EXPECT_EQ(menu.mid(10, 3),
                  (QStringList{"London 15:07", "… and 9990 more", "Show in the &tray"}));
        const QStringList choice = Texts(dlg.ShowInTrayMenu());
        ASSERT_EQ(choice.size(), 12);
        EXPECT_EQ(choice[0], "Tok\u2400yo");
        EXPECT_EQ(choice[2], QString(99, 'n') + "\u2026");
        EXPECT_EQ(choice[11], "… and 9990 more");
        // The settings window's list shows the names short too; they are kept whole.
        dlg.ShowWindow();
        EXPECT_EQ(ListTexts(dlg)[1], QString(99, 'n') + "\u2026 — Asia/Kolkata");
        dlg.EndDialog(0);
    });
    EXPECT_EQ(fakes.store.Get("MoreZones"), stored);
}

TEST_F(MoreZonesTest, ChoosingAZoneForTheTraySwapsItWithTheMainOneAndSavesAtOnce) {
    fakes.store.Set("MoreZones",
                    "London (United Kingdom);Europe/London|Kiritimati;Pacific/Kiritimati");
    CClockDlg dlg(Services());
    RunModal(dlg, [&] {
        dlg.ShowWindow();
        Item(dlg.ShowInTrayMenu(), "Kiritimati")->trigger();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return fakes.store.Get("ZoneId") == "Pacific/Kiritimati"; }));
        EXPECT_EQ(fakes.store.Get("ZoneName"), "Kiritimati");
        EXPECT_EQ(fakes.store.Get("MoreZones"),
                  "London (United Kingdom);Europe/London|Tokyo (Japan);Asia/Tokyo");
        EXPECT_EQ(fakes.store.Get("Difference"), "12") << "the difference follows the zone";
        EXPECT_EQ(Control<ComboBox>(dlg, "zoneBox")->currentText(), "Kiritimati");
        EXPECT_EQ(ListTexts(dlg), (QStringList{"London (United Kingdom) — Europe/London",
                                               "Tokyo (Japan) — Asia/Tokyo"}));
        EXPECT_EQ(Tip(),
                  "Kiritimati - Thursday, August 06, 2026 04:07\n"
                  "London (United Kingdom) 15:07\n"
                  "Tokyo (Japan) 23:07")
            << "the day is told against the local date, not the main zone's";
        EXPECT_EQ(Texts(dlg.ShowInTrayMenu()),
                  (QStringList{"Kiritimati", "London (United Kingdom)", "Tokyo (Japan)"}));
        EXPECT_TRUE(dlg.ShowInTrayMenu()->actions()[0]->isChecked());

        // A save that fails says so; the swap stands for this run.
        fakes.store.failure = "No space left on device";
        Item(dlg.ShowInTrayMenu(), "Tokyo (Japan)")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fakes.messageBoxes.shown.empty(); }));
        EXPECT_TRUE(fakes.messageBoxes.shown[0].text.contains("No space left on device"));
        EXPECT_EQ(Control<ComboBox>(dlg, "zoneBox")->currentText(), "Tokyo (Japan)");
        fakes.store.failure.clear();
        dlg.EndDialog(0);
    });

    // A main zone kept as whole hours cannot join the list, so it cannot be swapped out.
    FakeClockServices hours;
    hours.store.Set("Difference", "3");
    hours.store.Set("ZoneName", "Home");
    hours.store.Set("MoreZones", "London;Europe/London");
    CClockDlg whole(hours.Services());
    ASSERT_NE(whole.ShowInTrayMenu(), nullptr);
    EXPECT_EQ(Texts(whole.ShowInTrayMenu()), (QStringList{"Home", "London"}));
    EXPECT_FALSE(whole.ShowInTrayMenu()->actions()[1]->isEnabled());
}

// Enter in "Add a place" belongs to the field while it holds text: text that names no place
// with a zone is reported there and then, and the window stays open with the text; only an
// empty field hands Enter on to OK.
TEST_F(MoreZonesTest, EnterOnTextThatIsNoPlaceSaysSoAndKeepsTheWindowOpen) {
    CClockDlg dlg(Services());
    RunModal(dlg, [&] {
        dlg.ShowWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        // Whether a text names a place is known once the places are read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.HasPlaces(); }));
        auto* field = Control<QLineEdit>(dlg, kAddEdit);
        for (const char* typed : {"Lonely Town", "xyzzy"}) {
            SCOPED_TRACE(typed);
            fakes.messageBoxes.shown.clear();
            field->clear();
            field->setFocus();
            QTest::keyClicks(field, typed);
            // Neither is a place with a zone: no suggestion drops down.
            for (const SuggestionPopup* popup : dlg.findChildren<SuggestionPopup*>())
                ASSERT_FALSE(popup->IsOpen());
            QTest::keyClick(field, Qt::Key_Return);
            ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
            EXPECT_EQ(fakes.messageBoxes.shown[0].text,
                      QString("No place with a time zone of its own is called \"%1\".").arg(typed));
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(field->text(), typed);
            EXPECT_EQ(Control<QListWidget>(dlg, kList)->count(), 0);
        }
        EXPECT_EQ(fakes.store.writes, 0);
        field->clear();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible()) << "Enter in an empty field is OK";
        dlg.EndDialog(0);
    });
}

TEST_F(MoreZonesTest, TheWindowsListAddsRemovesAndReordersAndOnlyOkTakesIt) {
    fakes.store.Set("MoreZones", "Kiritimati;Pacific/Kiritimati");
    const auto add = [](CClockDlg& dlg, const char* typed) {
        auto* field = Control<QLineEdit>(dlg, kAddEdit);
        field->setFocus();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);  // the first suggestion
    };
    {
        CClockDlg dlg(Services());
        RunModal(dlg, [&] {
            dlg.ShowWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.HasPlaces(); }));
            add(dlg, "lond");
            EXPECT_EQ(ListTexts(dlg), (QStringList{"Kiritimati — Pacific/Kiritimati",
                                                   "London (United Kingdom) — Europe/London"}));
            EXPECT_TRUE(Control<QLineEdit>(dlg, kAddEdit)->text().isEmpty());
            // Exit is the window's cancel: the list was never taken.
            QTest::mouseClick(Control(dlg, kExit), Qt::LeftButton);
        });
        EXPECT_EQ(fakes.store.Get("MoreZones"), "Kiritimati;Pacific/Kiritimati");
    }

    CClockDlg dlg(Services());
    RunModal(dlg, [&] {
        dlg.ShowWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.HasPlaces(); }));
        auto* list = Control<QListWidget>(dlg, kList);
        // Named for screen readers and reached with the keys.
        for (const char* id : {kList, kRemove, kUp, kDown, kAddEdit, kAdd})
            EXPECT_NE(Control(dlg, id)->focusPolicy() & Qt::TabFocus, 0) << id;
        for (const QLabel* label : dlg.findChildren<QLabel*>()) {
            if (label->text() == "&Further zones:") {
                EXPECT_EQ(label->buddy(), list);
            }
            if (label->text() == "Add a &place:") {
                EXPECT_EQ(label->buddy(), Control(dlg, kAddEdit));
            }
        }

        add(dlg, "kolk");
        // The Add button takes a place typed whole; a place without a zone is refused.
        QTest::keyClicks(Control(dlg, kAddEdit), "London");
        Control<QPushButton>(dlg, kAdd)->click();
        QTest::keyClicks(Control(dlg, kAddEdit), "Lonely Town");
        Control<QPushButton>(dlg, kAdd)->click();
        ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
        EXPECT_TRUE(fakes.messageBoxes.shown[0].text.contains("Lonely Town"));
        EXPECT_EQ(list->count(), 3);

        // London, the last, up to the top; then Kolkata, now last, down: nowhere to go.
        EXPECT_FALSE(Control(dlg, kDown)->isEnabled());
        Control<QPushButton>(dlg, kUp)->click();
        Control<QPushButton>(dlg, kUp)->click();
        EXPECT_FALSE(Control(dlg, kUp)->isEnabled());
        EXPECT_EQ(ListTexts(dlg), (QStringList{"London (United Kingdom) — Europe/London",
                                               "Kiritimati — Pacific/Kiritimati",
                                               "Kolkata (India) — Asia/Kolkata"}));
        list->setCurrentRow(1);
        Control<QPushButton>(dlg, kRemove)->click();
        EXPECT_EQ(list->currentRow(), 1) << "the next one is selected";
        Control<QPushButton>(dlg, kRemove)->click();
        EXPECT_EQ(list->currentRow(), 0);
        Control<QLineEdit>(dlg, kAddEdit)->clear();
        add(dlg, "kolk");
        Control<QPushButton>(dlg, kUp)->click();

        QTest::mouseClick(Control(dlg, kOk), Qt::LeftButton);
        EXPECT_EQ(fakes.store.Get("MoreZones"),
                  "Kolkata (India);Asia/Kolkata|London (United Kingdom);Europe/London");
        EXPECT_EQ(Tip(),
                  "Tokyo (Japan) - Wednesday, August 05, 2026 23:07\n"
                  "Kolkata (India) 19:37\nLondon (United Kingdom) 15:07")
            << "shown at once";

        // Left without OK, the window's changes are gone when it opens again.
        Control<QPushButton>(dlg, kRemove)->click();
        dlg.hide();
        dlg.ShowWindow();
        EXPECT_EQ(list->count(), 2);

        // Everything removed is saved as none.
        list->clear();
        QTest::mouseClick(Control(dlg, kOk), Qt::LeftButton);
        EXPECT_EQ(fakes.store.Get("MoreZones"), "");
        EXPECT_EQ(dlg.ShowInTrayMenu(), nullptr);
        dlg.EndDialog(0);
    });
}

}  // namespace
