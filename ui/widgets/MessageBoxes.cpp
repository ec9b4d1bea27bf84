#include "ui/widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

void QtMessageBoxes::Show(QWidget* owner, MessageIcon icon, const QString& text) {
    const QMessageBox::Icon shown =
        icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Warning;
    // The product's name, not the executable's: a renamed copy is still the same program.
    QMessageBox box(shown, QStringLiteral("Velmora"), text, QMessageBox::Ok, owner);
    box.exec();
}
