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

// Sets key to text's collation key: the C library's key of the case-folded text, so that keys
// compared byte by byte order texts as strcoll does, case ignored. The C library's collation
// follows LC_COLLATE as Qt's does the locale, but keeps ICU (2 MB) out of memory.
void SortKey(const QString& text, std::string& key) {
    const QByteArray folded = text.toCaseFolded().toUtf8();
    // Keys run to about seven bytes a letter; a longer one costs a second call.
    std::size_t room = 8 * static_cast<std::size_t>(folded.size()) + 16;
    for (;;) {
        key.resize(room);
        const std::size_t length = std::strxfrm(key.data(), folded.constData(), room);
        if (length < room) {
            key.resize(length);
            return;
        }
        room = length + 1;
    }
}

// The items' numbers in the box's order: by collation key, equal keys in the items' order.
std::vector<std::size_t> CollatedOrder(const std::vector<ComboBox::Item>& items) {
    // A key's part before its first byte 1 orders it as the whole key does against every key
    // whose part differs, as keys hold no byte 0. glibc's keys hold their levels one after the
    // other, each ended by a byte 1, so that part is the letters' level, a sixth of the key.
    // The sort reads only these parts, end to end in one buffer small enough for the cache;
    // runs of equal parts (the same letters) are then ordered by their whole keys.
    std::string heads;
    struct Keyed {
        std::size_t offset;
        std::uint32_t length;
        std::uint32_t item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    std::string key;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SortKey(items[i].text, key);
        const std::size_t length = std::min(key.find('\1'), key.size());
        keyed.push_back(
            {heads.size(), static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(i)});
        heads.append(key, 0, length);
    }
    const auto head = [&heads](const Keyed& entry) {
        return std::string_view(heads.data() + entry.offset, entry.length);
    };
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&head](const Keyed& a, const Keyed& b) { return head(a) < head(b); });

    std::vector<std::string> wholeKeys;
    for (auto first = keyed.begin(); first != keyed.end();) {
        const auto last = std::find_if(first + 1, keyed.end(), [&](const Keyed& entry) {
            return head(entry) != head(*first);
        });
        if (last - first > 1) {
            wholeKeys.resize(static_cast<std::size_t>(last - first));
            for (auto entry = first; entry != last; ++entry) {
                auto& whole = wholeKeys[static_cast<std::size_t>(entry - first)];
                SortKey(items[entry->item].text, whole);
                // The record's place in the run, to find its key while the run moves.
                entry->offset = static_cast<std::size_t>(entry - first);
            }
            std::stable_sort(first, last, [&wholeKeys](const Keyed& a, const Keyed& b) {
                return wholeKeys[a.offset] < wholeKeys[b.offset];
            });
        }
        first = last;
    }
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
        std::string key;
        SortKey(text, key);
        std::string other;
        int low = 0;
        int high = count();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            SortKey(itemText(middle), other);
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
