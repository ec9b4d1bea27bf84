// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "res/Translations.h"

void QtMessageBoxes::Show(QWidget* owner, MessageIcon icon, const QString& text) {
    const QMessageBox::Icon shown =
        icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Warning;
    InstallQtTranslations();
    // The product's name, not the executable's: a renamed copy is still the same program.
    QMessageBox box(shown, QStringLiteral("Velmora"), text, QMessageBox::Ok, owner);
    box.exec();
}
