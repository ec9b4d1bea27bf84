#include "ui/widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

void QtMessageBoxes::Show(QWidget* owner, MessageIcon icon, const QString& text) {
    const QMessageBox::Icon shown =
        icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Warning;
    QMessageBox box(shown, QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    box.exec();
}
