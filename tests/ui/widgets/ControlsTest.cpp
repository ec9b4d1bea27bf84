// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <clocale>
#include <string>

#include "support/Controls.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/SpinBox.h"

TEST(SpinBox, StepsFromTheNumberShownAndStopsAtTheLimits) {
    QWidget window;
    auto* box = new SpinBox(&window);
    box->SetRange(-12, 12);
    QSignalSpy stepped(box, &SpinBox::stepped);

    box->SetText(" 5 ");
    ClickArrow(*box, true);
    EXPECT_EQ(box->text(), "6");
    for (int i = 0; i < 30; ++i) ClickArrow(*box, true);
    EXPECT_EQ(box->text(), "12");
    for (int i = 0; i < 30; ++i) QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), "-12");
    EXPECT_EQ(box->Value(), -12);
    EXPECT_EQ(stepped.count(), 31) << "steps at a limit are none";

    // Text that is no number leaves the last number to step from.
    box->SetText("abc");
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->text(), "-11");
    // A number beyond the range is first brought into it.
    box->SetText("40");
    ClickArrow(*box, false);
    EXPECT_EQ(box->text(), "11");
    box->SetValue(-99);
    EXPECT_EQ(box->text(), "-12");
    EXPECT_EQ(stepped.count(), 33) << "SetValue is no step of the user's";
}

// What is typed stays as typed, numbers out of range and garbage included, through Enter
// and the loss of the focus: its owner says what is wrong with it.
TEST(SpinBox, KeepsWhatIsTypedForItsOwnerToCheck) {
    QWidget window;
    auto* box = new SpinBox(&window);
    auto* other = new QLineEdit(&window);
    box->SetRange(-12, 12);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy edited(box, &SpinBox::textEdited);
    for (const char* typed : {"abc", "40", "-", " 3 "}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        other->setFocus();
        EXPECT_EQ(box->text(), typed);
        ASSERT_FALSE(edited.isEmpty());
        EXPECT_EQ(edited.last().at(0).toString(), typed);
    }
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
