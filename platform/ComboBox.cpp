#include "platform/ComboBox.h"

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
