// The windows in every shipped language: translated, every text whole, nothing on top of
// anything else, and mirrored where the language reads from the right.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>

#include "res/Dialog100.h"
#include "res/Dialog102.h"
#include "res/Translations.h"
#include "support/FakeClockServices.h"
#include "ui/PlannerDlg.h"
#include "ui/widgets/DialogBuilder.h"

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

void ExpectEverythingFits(const QDialog& dialog) {
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        const QRect place = control->geometry();
        const QString name = control->objectName();
        EXPECT_TRUE(dialog.rect().contains(place)) << name.toStdString() << " leaves the window";
        if (const auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
            // A wrapped text fits by its height at the width it was given.
            EXPECT_GE(place.height(), label->heightForWidth(place.width())) << name.toStdString();
        } else if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
            const QSize hint = control->sizeHint();
            EXPECT_GE(place.width(), hint.width())
                << name.toStdString()
                << " cut: " << control->property("text").toString().toStdString();
            EXPECT_GE(place.height(), hint.height()) << name.toStdString();
        }
        for (QWidget* other : controls) {
            if (other == control || !other->isVisibleTo(&dialog) || !control->isVisibleTo(&dialog))
                continue;
            EXPECT_FALSE(place.intersects(other->geometry()))
                << control->property("text").toString().toStdString() << " overlaps "
                << other->property("text").toString().toStdString();
        }
    }
}

TEST_P(Languages, TheSettingsWindowIsTranslatedAndEveryTextFits) {
    const QString language = QString::fromLatin1(GetParam());
    LanguageGuard guard(language);
    ASSERT_TRUE(guard.Loaded()) << "no translation compiled in for " << GetParam();
    QDialog english;
    BuildDialog(english, Dialog102());
    const bool rightToLeft = Translated({"QGuiApplication", "QT_LAYOUT_DIRECTION"}) == "RTL";
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    QDialog dialog;
    BuildDialog(dialog, Dialog102());
    EXPECT_NE(DialogItemAs<QAbstractButton>(dialog, dialog102::kExit)->text(), "E&xit Velmora");
    ExpectEverythingFits(dialog);
    // Reading order: the label, then its field.
    const QLineEdit* edit = DialogItemAs<QLineEdit>(dialog, dialog102::kDifferenceEdit);
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy() != edit) continue;
        if (rightToLeft) {
            EXPECT_GT(label->x(), edit->x());
        } else {
            EXPECT_LT(label->x(), edit->x());
        }
    }
}

TEST_P(Languages, TheAboutBoxIsTranslatedAndEveryTextFits) {
    LanguageGuard guard(QString::fromLatin1(GetParam()));
    QDialog dialog;
    BuildDialog(dialog, Dialog100());
    EXPECT_NE(dialog.windowTitle(), "About Velmora");
    ExpectEverythingFits(dialog);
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
