// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in every shipped language: translated, every text whole, nothing on top of
// anything else, and mirrored where the language reads from the right.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <cstdlib>
#include <iostream>

#include "res/Translations.h"
#include "support/Controls.h"
#include "support/FakeClockServices.h"
#include "support/RunModal.h"
#include "ui/AboutDlg.h"
#include "ui/ClockDlg.h"
#include "ui/MoreZonesEditor.h"
#include "ui/PlannerDlg.h"

namespace {

constexpr const char* kLanguages[] = {"de", "fr", "es", "pt_BR", "it", "ru", "ja", "zh_CN", "ar"};

// Installs the language's translation for one test and takes it away after.
class LanguageGuard {
public:
    explicit LanguageGuard(const QString& language) {
        loaded_ = translator_.load(QStringLiteral(":/i18n/velmora_") + language);
        QCoreApplication::installTranslator(&translator_);
    }
    ~LanguageGuard() {
        QCoreApplication::removeTranslator(&translator_);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

class Languages : public ::testing::TestWithParam<const char*> {};

// Every control inside the window, whole, and clear of the others; the controls of a part of
// the window with a form of its own (the further zones) inside that part.
void ExpectEverythingFits(const QWidget& dialog) {
    QList<QWidget*> controls;
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(&dialog) && !control->isWindow()) controls << control;
    }
    ASSERT_GT(controls.size(), 2);
    for (QWidget* control : controls) {
        const QRect place = control->geometry();
        const std::string name = control->objectName().toStdString();
        EXPECT_TRUE(dialog.rect().contains(place)) << name << " leaves the window";
        if (const auto* part = qobject_cast<MoreZonesEditor*>(control)) {
            SCOPED_TRACE(name);
            ExpectEverythingFits(*part);
        }
        const auto* label = qobject_cast<QLabel*>(control);
        if (label && label->wordWrap()) {
            // A line that wraps needs the height of all its lines at the width it has.
            EXPECT_GE(place.height(), label->heightForWidth(place.width())) << name;
        } else if (label || qobject_cast<QAbstractButton*>(control)) {
            const QSize hint = control->sizeHint();
            EXPECT_GE(place.width(), hint.width())
                << name << " cut: " << control->property("text").toString().toStdString();
            EXPECT_GE(place.height(), hint.height()) << name;
        }
        for (QWidget* other : controls) {
            if (other == control) continue;
            EXPECT_FALSE(place.intersects(other->geometry()))
                << name << " overlaps " << other->objectName().toStdString();
        }
    }
}

bool RightToLeft() {
    return Translated({"QGuiApplication", "QT_LAYOUT_DIRECTION"}) == "RTL";
}

TEST_P(Languages, TheSettingsWindowIsTranslatedAndEveryTextFits) {
    const QString language = QString::fromLatin1(GetParam());
    LanguageGuard guard(language);
    ASSERT_TRUE(guard.Loaded()) << "no translation compiled in for " << GetParam();
    const bool rightToLeft = RightToLeft();
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    FakeClockServices fakes;
    // A zone line longer than any window is wide: it wraps.
    fakes.store.Set("ZoneId", "Antarctica/A_Research_Station_With_A_Very_Long_Name/Far_Away");
    fakes.store.Set("ZoneName", "Far Away");
    CClockDlg dlg(fakes.Services());
    RunModal(dlg, [&] {
        dlg.ShowWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_NE(Control<QAbstractButton>(dlg, "exitButton")->text(), "E&xit Velmora");
        for (bool trayPresent : {true, false}) {
            dlg.SetTrayPresent(trayPresent);
            dlg.layout()->activate();
            SCOPED_TRACE(trayPresent ? "with a tray" : "without a tray");
            ExpectEverythingFits(dlg);
            // As wide as its widest row needs, and no wider.
            EXPECT_EQ(dlg.width(), dlg.layout()->sizeHint().width());
        }
        const auto* zoneLine = Control<QLabel>(dlg, "zoneLine");
        EXPECT_FALSE(zoneLine->text().isEmpty());
        // Reading order: the label, then its field.
        const QWidget* field = DifferenceBox(dlg);
        const QWidget* label = Control(dlg, "differenceLabel");
        if (rightToLeft) {
            EXPECT_GT(label->x(), field->x());
        } else {
            EXPECT_LT(label->x(), field->x());
        }
        dlg.EndDialog(0);
    });
}

TEST_P(Languages, TheAboutBoxIsTranslatedAndEveryTextFits) {
    LanguageGuard guard(QString::fromLatin1(GetParam()));
    QApplication::setLayoutDirection(RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    CAboutDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_NE(dialog.windowTitle(), "About Velmora");
    EXPECT_NE(Control<QAbstractButton>(dialog, "licenseButton")->text(), "&License…");
    EXPECT_TRUE(Control<QLabel>(dialog, "versionLabel")->text().contains("1.1"));
    ExpectEverythingFits(dialog);
}

// Qt's own buttons speak the language as well: the package depends on Qt's translations,
// and the program loads them with its own once a window is made. In a child, since
// translations installed this way stay for the process.
TEST_P(Languages, QtsOwnButtonsAreTranslatedToo) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    EXPECT_EXIT(
        {
            const bool own = InstallTranslations(locale);
            InstallQtTranslations();
            QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
            const QString cancel = box.button(QDialogButtonBox::Cancel)->text();
            const QString close = box.button(QDialogButtonBox::Close)->text();
            std::cerr << cancel.toStdString() << ' ' << close.toStdString() << '\n';
            const bool translated = QString(cancel).remove(u'&') != u"Cancel" &&
                                    QString(close).remove(u'&') != u"Close";
            std::_Exit(own && translated ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_P(Languages, ThePlannerIsTranslatedEveryTextFitsAndReadsInTheLanguagesDirection) {
    LanguageGuard guard(QString::fromLatin1(GetParam()));
    const bool rightToLeft = Translated({"QGuiApplication", "QT_LAYOUT_DIRECTION"}) == "RTL";
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    FakeClockServices fakes;
    fakes.store.Set("ZoneName", "Tokyo (Japan)");
    fakes.store.Set("ZoneId", "Asia/Tokyo");
    PlannerDlg planner(PlannerServices{fakes.store, fakes.clock, fakes.messageBoxes,
                                       QLocale(QString::fromLatin1(GetParam()))});
    planner.ShowPlanner();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&planner));
    EXPECT_NE(planner.windowTitle(), "Plan a Time");
    EXPECT_NE(planner.RowName(0).left(4), "Here");
    ExpectEverythingFits(planner);
    // Reading order: a row's name, then its field.
    const QWidget* field = planner.RowField(1);
    for (const QLabel* label : planner.findChildren<QLabel*>()) {
        if (label->buddy() != field) continue;
        if (rightToLeft) {
            EXPECT_GT(label->x(), field->x());
        } else {
            EXPECT_LT(label->x(), field->x());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Languages, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

// English needs no translation and gets none, whatever the locale names.
TEST(Translations, EnglishAndUnknownLanguagesInstallNothing) {
    EXPECT_FALSE(InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_FALSE(InstallTranslations(QLocale(QLocale::Swahili)));
    EXPECT_EQ(Translated({"SettingsWindow", "E&xit Velmora"}), "E&xit Velmora");
}

}  // namespace
