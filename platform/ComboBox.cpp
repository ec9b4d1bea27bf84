#include "platform/ComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>

namespace {

// Appends text's collation key to keys: the C library's key of the case-folded text, so that
// keys compared byte by byte order texts as strcoll does, case ignored. The C library's
// collation follows LC_COLLATE as Qt's does the locale, but keeps ICU (2 MB) out of memory.
void AppendSortKey(const QString& text, std::string& keys) {
    const QByteArray folded = text.toCaseFolded().toUtf8();
    const std::size_t at = keys.size();
    // Keys run to about seven bytes a letter; a longer one costs a second call.
    std::size_t room = 8 * static_cast<std::size_t>(folded.size()) + 16;
    for (;;) {
        keys.resize(at + room);
        const std::size_t length = std::strxfrm(keys.data() + at, folded.constData(), room);
        if (length < room) {
            keys.resize(at + length);
            return;
        }
        room = length + 1;
    }
}

// The items' numbers in the box's order: by collation key, equal keys in the items' order.
std::vector<std::size_t> CollatedOrder(const std::vector<ComboBox::Item>& items) {
    // The keys lie end to end in one buffer; each record carries where its key is, so that a
    // comparison reads the two keys and nothing else.
    std::string keys;
    struct Keyed {
        std::size_t offset;
        std::uint32_t length;
        std::uint32_t item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t offset = keys.size();
        AppendSortKey(items[i].text, keys);
        keyed.push_back({offset, static_cast<std::uint32_t>(keys.size() - offset),
                         static_cast<std::uint32_t>(i)});
    }
    const char* base = keys.data();
    std::stable_sort(keyed.begin(), keyed.end(), [base](const Keyed& a, const Keyed& b) {
        return std::string_view(base + a.offset, a.length) <
               std::string_view(base + b.offset, b.length);
    });
    std::vector<std::size_t> order;
    order.reserve(items.size());
    for (const Keyed& entry : keyed) order.push_back(entry.item);
    return order;
}

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, &ComboBox::SelChange);
    // Every entry is one line of the same font; the list need not measure each one.
    if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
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
        // Equal texts keep the order they came in: the new entry goes after them. The keys are
        // AddStrings' own, so that both put entries in the same order.
        std::string keys;
        AppendSortKey(text, keys);
        const std::size_t keyLength = keys.size();
        int low = 0;
        int high = count();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            keys.resize(keyLength);
            AppendSortKey(itemText(middle), keys);
            const std::string_view key(keys.data(), keyLength);
            const std::string_view other(keys.data() + keyLength, keys.size() - keyLength);
            if (other <= key)
                low = middle + 1;
            else
                high = middle;
        }
        index = low;
    }
    insertItem(index, text, data);
    return index;
}

std::vector<int> ComboBox::AddStrings(const std::vector<Item>& items) {
    std::vector<int> indices;
    indices.reserve(items.size());
    auto* model = qobject_cast<QStandardItemModel*>(this->model());
    if (count() > 0 || model == nullptr) {
        for (const Item& item : items) {
            const int index = AddString(item.text, item.data);
            if (!item.id.isNull()) setItemData(index, item.id, kIdRole);
            // An entry sorted in before earlier ones moves them down.
            for (int& earlier : indices) {
                if (earlier >= index) ++earlier;
            }
            indices.push_back(index);
        }
        return indices;
    }

    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (sorted_) order = CollatedOrder(items);
    QList<QStandardItem*> rows;
    rows.reserve(static_cast<qsizetype>(items.size()));
    indices.resize(items.size());
    for (std::size_t row = 0; row < order.size(); ++row) {
        const Item& item = items[order[row]];
        auto* entry = new QStandardItem(item.text);
        entry->setData(item.data, Qt::UserRole);
        if (!item.id.isNull()) entry->setData(item.id, kIdRole);
        rows.push_back(entry);
        indices[order[row]] = static_cast<int>(row);
    }
    model->invisibleRootItem()->insertRows(0, rows);
    return indices;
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
