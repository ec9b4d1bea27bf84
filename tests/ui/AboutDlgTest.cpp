// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "res/Resources.h"
#include "support/Controls.h"
#include "support/FakeClockServices.h"
#include "support/RunModal.h"
#include "ui/AboutDlg.h"
#include "ui/ClockDlg.h"

namespace {
using Action = std::function<void()>;
using BoxAction = std::function<void(QDialog&)>;

// Calls open, which is to show a modal box and return when it has closed; meanwhile
// whileOpen gets the box and is to close it. A box still open after 10 s is closed, and
// the test fails.
void WithBoxOpen(const Action& open, const BoxAction& whileOpen) {
    bool seen = false;
    // The zero-delay timer runs only once the event loop turns, which first happens inside the
    // modal loop that open() starts, so activeModalWidget is the box by then; a failed ASSERT here
    // leaves only this lambda, and seen stays false.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no modal box came up";
        seen = true;
        whileOpen(*box);
    });
    // The watchdog is local, so it dies when this function returns and cannot fire into a later
    // test.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the box did not close";
        // Hiding the box ends its modal loop, so open() returns and the test goes on instead of
        // hanging.
        if (QWidget* box = QApplication::activeModalWidget()) box->hide();
    });
    watchdog.start(10000);
    open();
    // The callback must have run while the box was open, and no modal box may be left once open()
    // has returned.
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

QPushButton* OkOf(QDialog& box) {
    return Control<QPushButton>(box, "okButton");
}

// Each row is one way to close the box, with the result DoModal must give: OK and Enter give
// kIdOk, while Esc and the close box give kIdCancel. The tests loop over all four rows.
const struct {
    const char* name;
    BoxAction close;
    int result;
} kClosers[] = {
    {"OK", [](QDialog& box) { QTest::mouseClick(OkOf(box), Qt::LeftButton); }, CAboutDlg::kIdOk},
    {"Enter", [](QDialog& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); },
     CAboutDlg::kIdOk},
    {"Esc", [](QDialog& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Escape); },
     CAboutDlg::kIdCancel},
    {"close box", [](QDialog& box) { box.close(); }, CAboutDlg::kIdCancel},
};

// A click as the window system delivers it, so that a modal box can block it.
void ClickThroughWindow(QWidget& window, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    // pos is in the window's own coordinates, because the event goes to its QWindow.
    QTest::mouseClick(window.windowHandle(), button, {}, pos);
}
void ClickThroughWindow(QWidget& window, const char* id) {
    // geometry() is relative to the control's parent, so this centre lands on the control when its
    // parent is the window itself.
    ClickThroughWindow(window, Control(window, id)->geometry().center());
}

// fromEnd counts back from the last action: 0 gives the last and 1 the one before it, so with five
// actions fromEnd 1 gives index 3. A menu with no more than fromEnd actions gives null.
QAction* LastAction(const CClockDlg& dlg, int fromEnd = 0) {
    const QList<QAction*> actions = dlg.WindowMenu()->actions();
    return actions.size() > fromEnd ? actions[actions.size() - 1 - fromEnd] : nullptr;
}
}  // namespace

TEST(AboutDlgTest, ShowsTheLargeIconTheNameTheLicenceAndADefaultOkThatHasTheFocus) {
    // A fresh box is built for each closer, so no state from an earlier close carries over.
    for (const auto& closer : kClosers) {
        SCOPED_TRACE(closer.name);
        CAboutDlg box;
        EXPECT_EQ(box.windowTitle(), "About Velmora");
        // The size is compared device-independently, so a pixmap made for a high-DPI screen still
        // matches the style's large-icon metric.
        const int large = box.style()->pixelMetric(QStyle::PM_LargeIconSize);
        EXPECT_EQ(Control<QLabel>(box, "iconLabel")->pixmap().deviceIndependentSize().toSize(),
                  QSize(large, large));
        EXPECT_EQ(Control<QLabel>(box, "versionLabel")->text(), "Velmora Version 1.1");
        EXPECT_EQ(Control<QLabel>(box, "placeNamesLabel")->text(),
                  "Place names: GeoNames (CC BY 4.0)");
        EXPECT_EQ(Control<QLabel>(box, "licenseLabel")->text(),
                  "Free software under the GNU GPL, version 3 or later");
        // OkOf is used unchecked below, so a missing button stops the test here.
        ASSERT_NE(OkOf(box), nullptr);
        EXPECT_TRUE(OkOf(box)->isDefault());
        int result = 0;
        WithBoxOpen([&] { result = box.DoModal(); },
                    [&](QDialog& shown) {
                        EXPECT_EQ(&shown, &box);
                        EXPECT_EQ(shown.focusWidget(), OkOf(box));
                        closer.close(shown);
                    });
        // The result is read only after DoModal has returned, within the closer's own trace.
        EXPECT_EQ(result, closer.result);
        EXPECT_FALSE(box.isVisible());
    }
}

TEST(AboutDlgTest, TheApplicationIconHoldsTheSmallAndTheLargeImage) {
    const QList<QSize> sizes = ApplicationIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

TEST(AboutDlgTest, TheWindowIconIsOneImageReadWithoutImagePlugins) {
    const QIcon icon = ApplicationIcon(kWindowIconSize);
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(kWindowIconSize, kWindowIconSize)});
    // Decoded once: every window shares the images.
    EXPECT_EQ(ApplicationIcon(kWindowIconSize).cacheKey(), icon.cacheKey());
    // A size other than kWindowIconSize, such as 20, gives a null icon.
    EXPECT_TRUE(ApplicationIcon(20).isNull());
    // Qt's plugins for other formats (gif, ico, jpeg) are never loaded to read a PNG.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    // /proc/self/maps lists every file mapped into this process, so a loaded image-format plugin
    // would show up there by its directory.
    EXPECT_FALSE(maps.readAll().contains("/imageformats/"));
}

// Two openers times four closers make eight rounds, all within one modal run of the settings
// window.
TEST(AboutDlgTest, OpensFromTheButtonAndTheMenuOverTheBlockedWindowAndClosesWithoutEffect) {
    FakeClockServices fakes;
    CClockDlg dlg(fakes.Services());
    const struct {
        const char* name;
        Action open;
    } kOpeners[] = {
        {"button", [&] { QTest::mouseClick(Control(dlg, "aboutButton"), Qt::LeftButton); }},
        {"menu item", [&] { LastAction(dlg)->trigger(); }},
    };
    RunModal(dlg, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_FALSE(dlg.windowIcon().isNull());
        for (const auto& opener : kOpeners) {
            for (const auto& closer : kClosers) {
                SCOPED_TRACE(std::string(opener.name) + ", closed by " + closer.name);
                // The store's log is cleared, so each round can check that the box left no setting
                // written.
                fakes.store.log.clear();
                bool ticked = false;
                // A 1 ms timer owned by dlg; ticked going true proves that the window's timers
                // still fire while the box blocks it.
                QTimer::singleShot(1, &dlg, [&] { ticked = true; });
                WithBoxOpen(opener.open, [&](QDialog& box) {
                    EXPECT_EQ(box.windowTitle(), "About Velmora");
                    EXPECT_EQ(box.parentWidget(), &dlg);
                    // The box must be centred over the window, with a tolerance of 2 pixels.
                    EXPECT_LE((box.geometry().center() - dlg.geometry().center()).manhattanLength(),
                              2);
                    // The settings window takes no input, its timers still run.
                    ClickThroughWindow(dlg, "okButton");
                    EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }));
                    // The click on the window's OK was blocked, so the window is still shown.
                    EXPECT_TRUE(dlg.isVisible());
                    closer.close(box);
                });
                EXPECT_TRUE(dlg.isVisible());
                EXPECT_TRUE(fakes.store.log.empty());
            }
        }
        // The same click reaches the window once the box has gone: OK hides and saves.
        ClickThroughWindow(dlg, "okButton");
        // With no box left, the same click reaches the window's OK, which hides it and writes the
        // store.
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_FALSE(fakes.store.log.empty());
        // EndDialog ends the loop that RunModal started, so the test returns.
        dlg.EndDialog(0);
    });
    // Errors would surface as message boxes through the fake services; none may have come.
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
}

TEST(AboutDlgTest, TheWindowMenuEndsWithASeparatorAndTheAboutItem) {
    FakeClockServices fakes;
    CClockDlg dlg(fakes.Services());
    RunModal(dlg, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        ASSERT_NE(LastAction(dlg, 1), nullptr);
        EXPECT_TRUE(LastAction(dlg, 1)->isSeparator());
        EXPECT_EQ(LastAction(dlg)->text(), "&About Velmora…");
        // A right-click on the window's background brings the menu up.
        ClickThroughWindow(dlg, QPoint(dlg.width() - 3, dlg.height() - 3), Qt::RightButton);
        // The menu pops up through the event loop, so the test waits for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.WindowMenu()->isVisible(); }));
        // The menu is hidden again, so that triggering Close below runs with no popup open.
        dlg.WindowMenu()->hide();
        // Close keeps its usual effect: it is Exit.
        ASSERT_EQ(dlg.WindowMenu()->actions().front()->text(), "&Close");
        // Triggering Close ends the modal run; the stored Difference of "0" afterwards shows that
        // the settings were saved.
        dlg.WindowMenu()->actions().front()->trigger();
    });
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(fakes.store.Get("Difference"), "0");
}

// The licence shown is the first file that can be read; without any, the box says where
// to read it.
TEST(AboutDlgTest, TheLicenseButtonShowsTheInstalledTextReadOnly) {
    QTemporaryDir dir;
    QFile license(dir.filePath("LICENSE"));
    ASSERT_TRUE(license.open(QIODevice::WriteOnly));
    license.write("GNU GENERAL PUBLIC LICENSE\n   Version 3\n");
    license.close();
    // The paths are tried in order: the missing one is passed over and the temporary LICENSE is
    // shown.
    CAboutDlg box(nullptr, {dir.filePath("missing"), license.fileName()});
    WithBoxOpen([&] { QTest::mouseClick(Control(box, "licenseButton"), Qt::LeftButton); },
                [](QDialog& shown) {
                    EXPECT_EQ(shown.objectName(), "licenseBox");
                    auto* text = shown.findChild<QPlainTextEdit*>();
                    ASSERT_NE(text, nullptr);
                    EXPECT_TRUE(text->isReadOnly());
                    EXPECT_TRUE(text->toPlainText().startsWith("GNU GENERAL PUBLIC LICENSE\n"));
                    EXPECT_FALSE(text->accessibleName().isEmpty());
                    // Escape closes the licence box and ends WithBoxOpen's wait.
                    QTest::keyClick(&shown, Qt::Key_Escape);
                });

    QMessageBox* message = nullptr;
    // With no readable file, ShowLicense falls back to a message box that gives the web address.
    CAboutDlg without(nullptr, {dir.filePath("missing")});
    WithBoxOpen(
        [&] { without.ShowLicense(); },
        [&](QDialog& shown) {
            message = qobject_cast<QMessageBox*>(&shown);
            ASSERT_NE(message, nullptr);
            EXPECT_TRUE(message->text().contains("https://www.gnu.org/licenses/gpl-3.0.html"));
            shown.close();
        });
}

// The test points XDG_CONFIG_HOME at a temporary directory, so the autostart entry is written
// there; the old value is put back at the end.
TEST(AboutDlgTest, TheWindowMenuSwitchesStartingWithTheSession) {
    QTemporaryDir config;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // The entry is named after the running test binary's file name.
    const QString entry = config.filePath(
        "autostart/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".desktop");
    FakeClockServices fakes;
    CClockDlg dlg(fakes.Services());
    RunModal(dlg, [&] {
        auto* item = dlg.WindowMenu()->findChild<QAction*>("autostartItem");
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isCheckable());
        // aboutToShow is emitted as if the menu were opening; the empty directory then reads as
        // unchecked.
        emit dlg.WindowMenu()->aboutToShow();
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        EXPECT_TRUE(QFile::exists(entry));
        item->trigger();
        EXPECT_FALSE(item->isChecked());
        EXPECT_FALSE(QFile::exists(entry));
        // Toggling autostart creates and then removes the entry without closing the window.
        EXPECT_TRUE(dlg.isVisible()) << "the item is no window command";
        dlg.EndDialog(0);
    });
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
    // isNull tells an unset variable from one set to empty, so each case is restored exactly.
    if (oldConfig.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
}
