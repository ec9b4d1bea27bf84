#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <clocale>
#include <string>

#include "res/Dialog102.h"
#include "res/ResourceIds.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/DialogBuilder.h"
#include "ui/widgets/UpDownControl.h"

TEST(UpDownControl, StepsFromTheBuddysNumberAndStopsAtTheLimits) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* upDown = new UpDownControl(&window);
    upDown->SetBuddy(edit, true, true);
    upDown->SetRange(-12, 12);

    edit->setText(" 5 ");
    QTest::mouseClick(upDown->UpButton(), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "6");
    for (int i = 0; i < 30; ++i) QTest::mouseClick(upDown->UpButton(), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "12");
    for (int i = 0; i < 30; ++i) QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), "-12");
    EXPECT_EQ(upDown->GetPos(), -12);

    // Text that is no number leaves the last position to step from.
    edit->setText("abc");
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), "-11");
    // A number beyond the range is first brought into it.
    edit->setText("40");
    QTest::mouseClick(upDown->DownButton(), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "11");
    upDown->SetPos(-99);
    EXPECT_EQ(edit->text(), "-12");
}

TEST(UpDownControl, AReversedRangeTurnsTheArrowsRound) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* upDown = new UpDownControl(&window);
    upDown->SetBuddy(edit, true, false);
    upDown->SetRange(100, 0);
    upDown->SetPos(50);
    QTest::mouseClick(upDown->UpButton(), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "49");
    // Without arrow keys the buddy keeps its own Up key.
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), "49");
}

TEST(ComboBox, ASortedListPutsEachEntryInItsPlaceWithItsData) {
    ComboBox combo;
    combo.SetSorted(true);
    EXPECT_EQ(combo.AddString("Paris", 100), 0);
    EXPECT_EQ(combo.AddString("berlin", 200), 0);
    EXPECT_EQ(combo.AddString("Zagreb", 300), 2);
    EXPECT_EQ(combo.AddString("Athens", 400), 0);
    const QStringList expected{"Athens", "berlin", "Paris", "Zagreb"};
    for (int i = 0; i < combo.count(); ++i) EXPECT_EQ(combo.itemText(i), expected[i]);
    EXPECT_EQ(combo.itemData(2).toInt(), 100);

    ComboBox unsorted;
    unsorted.AddString("b");
    EXPECT_EQ(unsorted.AddString("a"), 1);
}

TEST(ComboBox, AddingAllAtOnceSortsAsOneByOneAndKeepsDataAndIds) {
    // Equal names but for case keep the order they came in.
    const std::vector<ComboBox::Item> items{{"Paris", 1, "Europe/Paris"},
                                            {"berlin", 2, {}},
                                            {"Zagreb", 3, "Europe/Zagreb"},
                                            {"Berlin", 4, "Europe/Berlin"},
                                            {"athens", 5, "Europe/Athens"}};
    ComboBox oneByOne;
    oneByOne.SetSorted(true);
    for (const auto& item : items) oneByOne.AddString(item.text, item.data);

    ComboBox atOnce;
    atOnce.SetSorted(true);
    int insertions = 0;
    QObject::connect(atOnce.model(), &QAbstractItemModel::rowsInserted,
                     [&insertions] { ++insertions; });
    const std::vector<int> rows = atOnce.AddStrings(items);
    EXPECT_EQ(insertions, 1) << "inserted one by one, a long list costs n squared";
    ASSERT_EQ(atOnce.count(), oneByOne.count());
    for (int i = 0; i < atOnce.count(); ++i) {
        EXPECT_EQ(atOnce.itemText(i), oneByOne.itemText(i));
        EXPECT_EQ(atOnce.itemData(i), oneByOne.itemData(i));
    }
    EXPECT_EQ(atOnce.itemText(1), "berlin");
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(atOnce.itemText(rows[i]), items[i].text);
        EXPECT_EQ(atOnce.itemData(rows[i], ComboBox::kIdRole), items[i].id);
    }

    // Into a box that has entries already they go one by one, ids and all.
    const std::vector<int> more = atOnce.AddStrings({{"Bern", 6, "Europe/Zurich"}});
    EXPECT_EQ(atOnce.itemText(more[0]), "Bern");
    EXPECT_EQ(atOnce.itemData(more[0], ComboBox::kIdRole).toString(), "Europe/Zurich");
}

TEST(ComboBox, KeepsEachEntrysTextDataAndIdThroughQComboBoxsOwnEditing) {
    ComboBox combo;
    combo.SetSorted(true);
    // Checks the model's answers and signals after each change, and aborts on a fault.
    const QAbstractItemModelTester tester(combo.model(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<ComboBox::Item> items;
    for (const char* name : {"F", "B", "H", "D", "A", "G", "C", "E"})
        items.push_back({name, static_cast<int>(name[0]), QString("Zone/") + name});
    combo.AddStrings(std::move(items));
    ASSERT_EQ(combo.count(), 8);
    EXPECT_EQ(combo.currentText(), "A");
    EXPECT_EQ(combo.findData("Zone/E", ComboBox::kIdRole), 4);

    // More than half of them gone: the rest keep their order and all they hold.
    combo.setCurrentIndex(6);
    for (int row : {5, 3, 2, 0, 0}) combo.removeItem(row);
    const QStringList left{"E", "G", "H"};
    ASSERT_EQ(combo.count(), left.size());
    for (int i = 0; i < combo.count(); ++i) {
        EXPECT_EQ(combo.itemText(i), left[i]);
        EXPECT_EQ(combo.itemData(i).toInt(), left[i][0].unicode());
        EXPECT_EQ(combo.itemData(i, ComboBox::kIdRole).toString(), "Zone/" + left[i]);
    }
    EXPECT_EQ(combo.currentText(), "G");

    EXPECT_EQ(combo.AddString("F", 70), 1);
    combo.setItemText(2, "Gee");
    EXPECT_EQ(combo.currentText(), "Gee");
    // An icon comes before the text among the roles; the text must not be lost with it.
    combo.insertItem(0, QApplication::style()->standardIcon(QStyle::SP_FileIcon), "Icon", 1);
    EXPECT_EQ(combo.itemText(0), "Icon");
    EXPECT_EQ(combo.itemData(0).toInt(), 1);

    combo.clear();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
    const std::vector<int> rows = combo.AddStrings({{"b", 2, {}}, {"a", 1, "Zone/a"}});
    EXPECT_EQ(rows, (std::vector<int>{1, 0}));
    EXPECT_EQ(combo.currentText(), "a");
    EXPECT_FALSE(combo.itemData(1, ComboBox::kIdRole).isValid());

    // In an editable field the entries' texts are the same.
    combo.SetDropDown(true);
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.currentText(), "b");
}

// LC_COLLATE set for one scope, then put back.
class CollateGuard {
public:
    explicit CollateGuard(const char* name)
        : saved_(std::setlocale(LC_COLLATE, nullptr)),
          set_(std::setlocale(LC_COLLATE, name) != nullptr) {}
    ~CollateGuard() { std::setlocale(LC_COLLATE, saved_.c_str()); }
    bool IsSet() const { return set_; }

private:
    std::string saved_;
    bool set_;
};

TEST(ComboBox, SortsAsTheUsersLocaleCollatesWithCaseIgnored) {
    const QStringList cities{"Zürich", "Zagreb", "Ålesund", "Zurich", "Aachen", "Óbidos", "Oslo"};
    const QStringList besideTheirBaseLetter{"Aachen", "Ålesund", "Óbidos", "Oslo",
                                            "Zagreb", "Zurich",  "Zürich"};
    const struct {
        const char* locale;
        QStringList added;
        QStringList sorted;
    } kCases[] = {
        {"en_US.UTF-8", cities, besideTheirBaseLetter},
        {"de_DE.UTF-8", cities, besideTheirBaseLetter},
        // Spaces and brackets count only between names of the same letters.
        {"en_US.UTF-8",
         {"Lima", "La Paz (Bolivia)", "Lagos (Nigeria)", "La Paz", "LaPaz"},
         {"Lagos (Nigeria)", "La Paz", "LaPaz", "La Paz (Bolivia)", "Lima"}},
        // Names equal but for case keep the order they came in.
        {"de_DE.UTF-8",
         {"ZÜRICH", "zürich", "Zürich", "zurich"},
         {"zurich", "ZÜRICH", "zürich", "Zürich"}},
        // Without a language the code points decide.
        {"C.UTF-8",
         {"Zürich", "Ålesund", "zagreb", "Aachen"},
         {"Aachen", "zagreb", "Zürich", "Ålesund"}},
    };
    QStringList missing;
    for (const auto& c : kCases) {
        const CollateGuard guard(c.locale);
        if (!guard.IsSet()) {
            missing.push_back(c.locale);
            continue;
        }
        ComboBox oneByOne;
        oneByOne.SetSorted(true);
        std::vector<ComboBox::Item> items;
        for (const QString& text : c.added) {
            oneByOne.AddString(text);
            items.push_back({text, {}, {}});
        }
        ComboBox atOnce;
        atOnce.SetSorted(true);
        atOnce.AddStrings(items);
        QStringList inOneByOne;
        QStringList inAtOnce;
        for (int i = 0; i < atOnce.count(); ++i) {
            inOneByOne.push_back(oneByOne.itemText(i));
            inAtOnce.push_back(atOnce.itemText(i));
        }
        EXPECT_EQ(inAtOnce, c.sorted) << c.locale;
        EXPECT_EQ(inOneByOne, c.sorted) << c.locale;
    }
    if (!missing.isEmpty())
        GTEST_SKIP() << "locales not installed: " << missing.join(", ").toStdString();
}

TEST(DialogBuilder, DialogUnitsFollowTheFontsAverageLetterWidthAndHeight) {
    EXPECT_EQ(ToPixels({4, 8, 186, 95}, {6, 13}), QRect(6, 13, 279, 154));
    EXPECT_EQ(ToPixels({105, 10, 56, 12}, {7, 16}), QRect(184, 20, 98, 24));
    const DialogBaseUnits units = BaseUnitsOf(DialogFont(Dialog102()));
    EXPECT_GT(units.cx, 2);
    EXPECT_GT(units.cy, units.cx);
}

TEST(DialogBuilder, BuildsTheSettingsWindowFromItsTemplate) {
    QDialog dialog;
    BuildDialog(dialog, Dialog102());
    const DialogBaseUnits units = BaseUnitsOf(dialog.font());
    EXPECT_EQ(dialog.windowTitle(), "Velmora");
    // Larger only where a text needs it.
    const QSize templateSize = ToPixels({0, 0, 186, 100}, units).size();
    EXPECT_GE(dialog.width(), templateSize.width());
    EXPECT_GE(dialog.height(), templateSize.height());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    for (const ControlTemplate& control : Dialog102().controls) {
        if (control.id == kNoControlId) continue;
        QWidget* item = DialogItem(dialog, control.id);
        ASSERT_NE(item, nullptr) << control.id;
        // At most moved along or down by the texts before or above it; the up-down pair is
        // placed by rules of its own, below.
        if (control.id != 1001 && control.id != 1002) {
            EXPECT_GE(item->y(), ToPixels(control.rect, units).y());
            EXPECT_GE(item->x(), ToPixels(control.rect, units).x());
        }
    }
    EXPECT_EQ(DialogItemAs<QRadioButton>(dialog, 1014)->text(), "&LED shaped");
    EXPECT_TRUE(DialogItemAs<QPushButton>(dialog, 1000)->isDefault());
    EXPECT_TRUE(DialogItemAs<ComboBox>(dialog, 1007)->isEditable());
    EXPECT_TRUE(DialogItemAs<ComboBox>(dialog, 1007)->IsSorted());

    // No text is cut, however wide the font runs.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }

    // The arrows sit at the box's left edge and the box gives up that strip.
    const QRect box = ToPixels({105, 10, 56, 12}, units);
    auto* upDown = DialogItemAs<UpDownControl>(dialog, 1001);
    const int along = upDown->geometry().left() - box.left();
    EXPECT_GE(along, 0);
    EXPECT_EQ(upDown->Buddy(), DialogItem(dialog, 1002));
    EXPECT_EQ(upDown->geometry().height(), box.height());
    EXPECT_EQ(DialogItem(dialog, 1002)->geometry().left(), upDown->geometry().right() + 1);
    EXPECT_EQ(DialogItem(dialog, 1002)->geometry().right(), box.right() + along);

    // Each label with a mnemonic names the field after it, the arrows included.
    QLabel* difference = nullptr;
    QLabel* zone = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == "&Time Difference (hours):") difference = label;
        if (label->text() == "&Zone Name:") zone = label;
    }
    ASSERT_TRUE(difference && zone);
    EXPECT_EQ(difference->buddy(), DialogItem(dialog, 1002));
    EXPECT_EQ(zone->buddy(), DialogItem(dialog, 1007));
    EXPECT_EQ(upDown->accessibleName(), "Time Difference (hours):");
}

// Tab goes through the window in reading order; the shape buttons are one stop, the checked
// one, and the arrow keys move within them.
TEST(DialogBuilder, TabReachesEveryControlInOrderAndTheShapeButtonsAreOneStop) {
    QDialog dialog;
    BuildDialog(dialog, Dialog102());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const auto tabOrder = [&] {
        std::vector<QString> order;
        QWidget* widget = FirstTabStop(dialog, Dialog102());
        widget->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 14 && QApplication::focusWidget(); ++i) {
            order.push_back(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return order;
    };
    using Order = std::vector<QString>;
    EXPECT_EQ(tabOrder(), (Order{"1002", "1007", "1013", "1016", "1017", "1018", "1019", "1020",
                                 "1021", "1000", "1008", "2", "1002", "1007"}));
    CheckRadioIndex(dialog, 1013, 1);
    EXPECT_EQ(tabOrder(), (Order{"1002", "1007", "1014", "1016", "1017", "1018", "1019", "1020",
                                 "1021", "1000", "1008", "2", "1002", "1007"}));

    DialogItem(dialog, 1014)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(DialogItem(dialog, 1014), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), DialogItem(dialog, 1013));
    EXPECT_EQ(CheckedRadioIndex(dialog, 1013), 0);
    QTest::keyClick(DialogItem(dialog, 1013), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), DialogItem(dialog, 1007));
    EXPECT_EQ(FirstTabStop(dialog, Dialog102()), DialogItem(dialog, 1002));
}

TEST(DialogBuilder, ARadioRunCanHaveNoButtonChecked) {
    QDialog dialog;
    BuildDialog(dialog, Dialog102());
    EXPECT_EQ(CheckedRadioIndex(dialog, 1013), -1);
    CheckRadioIndex(dialog, 1013, 1);
    EXPECT_TRUE(DialogItemAs<QRadioButton>(dialog, 1014)->isChecked());
    EXPECT_EQ(CheckedRadioIndex(dialog, 1013), 1);
    CheckRadioIndex(dialog, 1013, 7);
    EXPECT_EQ(CheckedRadioIndex(dialog, 1013), -1);
    QTest::mouseClick(DialogItem(dialog, 1013), Qt::LeftButton);
    QTest::mouseClick(DialogItem(dialog, 1014), Qt::LeftButton);
    EXPECT_EQ(CheckedRadioIndex(dialog, 1013), 1);
    EXPECT_FALSE(DialogItemAs<QRadioButton>(dialog, 1013)->isChecked());
}

TEST(DialogBuilder, LabelsWithoutAFieldDropMnemonicMarksAndStaticIconsTakeTheIconsSize) {
    static constexpr ControlTemplate kControls[] = {
        {10, ControlKind::Label, "&Tom && &Jerry&", {0, 0, 80, 8}, 0},
        {11, ControlKind::Label, "&Tom && &Jerry&", {0, 10, 80, 8}, style::kNoPrefix},
        {12, ControlKind::StaticIcon, "", {4, 20, 18, 20}, 0, kIdrMainFrame},
        {13, ControlKind::StaticIcon, "", {4, 40, 18, 20}, 0, 9999},  // no such icon
    };
    constexpr DialogTemplate kDialog{1, "t", {0, 0, 100, 80}, "MS Sans Serif", 8, 0, kControls};
    QDialog dialog;
    BuildDialog(dialog, kDialog);
    EXPECT_EQ(DialogItemAs<QLabel>(dialog, 10)->text(), "Tom & Jerry");
    EXPECT_EQ(DialogItemAs<QLabel>(dialog, 11)->text(), "&Tom && &Jerry&");
    const DialogBaseUnits units = BaseUnitsOf(dialog.font());
    const int large = dialog.style()->pixelMetric(QStyle::PM_LargeIconSize);
    EXPECT_EQ(DialogItem(dialog, 12)->geometry(),
              QRect(ToPixels({4, 20, 0, 0}, units).topLeft(), QSize(large, large)));
    EXPECT_EQ(DialogItem(dialog, 13)->geometry(), ToPixels({4, 40, 18, 20}, units));
}
