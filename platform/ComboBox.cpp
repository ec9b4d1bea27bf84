#include "platform/ComboBox.h"

#include <QLineEdit>

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, &ComboBox::SelChange);
}

void ComboBox::SetDropDown(bool dropDown) {
    setEditable(dropDown);
    if (!dropDown) return;
    // Qt would choose an entry whose name matches the typed text, case ignored, when the field
    // loses the focus or Return is pressed, and report it as the user's choice; the completer
    // would do the same. Both would change the difference behind the user's back.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    setCompleter(nullptr);
}

int ComboBox::AddString(const QString& text, const QVariant& data) {
    int index = count();
    if (sorted_) {
        // Equal texts keep the order they came in.
        const QString key = text.toCaseFolded();
        index = 0;
        while (index < count() &&
               QString::localeAwareCompare(itemText(index).toCaseFolded(), key) <= 0) {
            ++index;
        }
    }
    insertItem(index, text, data);
    return index;
}

// The user's choices all start in one of these three.
void ComboBox::showPopup() {
    RememberBeforeChoice();
    QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    RememberBeforeChoice();
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    RememberBeforeChoice();
    QComboBox::wheelEvent(event);
}

void ComboBox::RememberBeforeChoice() {
    indexBefore_ = currentIndex();
    textBefore_ = currentText();
}

void ComboBox::UndoChoice() {
    setCurrentIndex(indexBefore_);
    if (isEditable()) setEditText(textBefore_);
}
