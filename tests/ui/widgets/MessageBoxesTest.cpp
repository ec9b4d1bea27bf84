// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "ui/widgets/MessageBoxes.h"

// Titled with the product's name, whatever the executable is called.
TEST(QtMessageBoxes, CarryTheProductNameAndTheProgramsText) {
    // The name in force before is put back after the loop, so later tests see it unchanged.
    const QString previousName = QApplication::applicationName();
    QApplication::setApplicationName("velmora");
    const struct {
        MessageIcon icon;
        QMessageBox::Icon shown;
    } kCases[] = {{MessageIcon::Stop, QMessageBox::Critical},
                  {MessageIcon::Warning, QMessageBox::Warning}};
    for (const auto& row : kCases) {
        bool seen = false;
        // A zero-delay timer runs inside the box's own modal loop once Show has opened it, checks
        // the box and accepts it so Show returns; if no box is found, the failed assert leaves
        // only the lambda, seen stays false and the check after Show fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), "Velmora");
            EXPECT_EQ(box->text(), "zones.dat was not found.");
            EXPECT_EQ(box->icon(), row.shown);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            box->accept();
        });
        QtMessageBoxes().Show(nullptr, row.icon, "zones.dat was not found.");
        EXPECT_TRUE(seen);
    }
    QApplication::setApplicationName(previousName);
}
