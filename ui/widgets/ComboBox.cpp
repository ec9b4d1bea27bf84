// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ComboBox.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QLineEdit>
#include <QListView>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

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

// A key's part before its first byte 1 orders it as the whole key does against every key whose
// part differs, as keys hold no byte 0. glibc's keys hold their levels one after the other,
// each ended by a byte 1, so that part is the letters' level, a sixth of the key. Its first
// bytes are held in the record itself, so that the sort seldom reads elsewhere; the rest lies
// end to end in one buffer.
struct Head {
    static constexpr std::size_t kInline = 16;
    std::uint64_t inlined[2];  // the first bytes, big-endian, zeros after the end
    std::size_t rest;          // where the bytes after the first kInline are
    std::uint32_t length;
    std::uint32_t item;
};

Head MakeHead(std::string_view head, std::uint32_t item, std::string& rests) {
    Head made{{0, 0}, rests.size(), static_cast<std::uint32_t>(head.size()), item};
    for (std::size_t i = 0; i < Head::kInline; ++i) {
        const auto byte = i < head.size() ? static_cast<unsigned char>(head[i]) : 0u;
        made.inlined[i / 8] = made.inlined[i / 8] << 8 | byte;
    }
    if (head.size() > Head::kInline) rests.append(head.substr(Head::kInline));
    return made;
}

// Below, equal or above zero as a's head orders before, with or after b's.
int CompareHeads(const Head& a, const Head& b, const std::string& rests) {
    for (int i = 0; i < 2; ++i) {
        if (a.inlined[i] != b.inlined[i]) return a.inlined[i] < b.inlined[i] ? -1 : 1;
    }
    // Up to here a key that ended sorts as its zero bytes do: before any longer one.
    if (a.length <= Head::kInline || b.length <= Head::kInline)
        return static_cast<int>(a.length > b.length) - static_cast<int>(a.length < b.length);
    return std::string_view(rests.data() + a.rest, a.length - Head::kInline)
        .compare(std::string_view(rests.data() + b.rest, b.length - Head::kInline));
}

// The items' numbers in the box's order: by collation key, equal keys in the items' order.
// Runs of equal heads (the same letters) are ordered by their whole keys.
std::vector<std::uint32_t> CollatedOrder(const std::vector<ComboBox::Item>& items) {
    std::string rests;
    std::vector<Head> heads;
    heads.reserve(items.size());
    std::string key;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SortKey(items[i].text, key);
        const std::size_t length = std::min(key.find('\1'), key.size());
        heads.push_back(MakeHead(std::string_view(key).substr(0, length),
                                 static_cast<std::uint32_t>(i), rests));
    }
    // Equal heads in the items' order, so that the runs below need only keep theirs.
    std::sort(heads.begin(), heads.end(), [&rests](const Head& a, const Head& b) {
        const int order = CompareHeads(a, b, rests);
        return order != 0 ? order < 0 : a.item < b.item;
    });

    std::vector<std::string> wholeKeys;
    for (auto first = heads.begin(); first != heads.end();) {
        const auto last = std::find_if(first + 1, heads.end(), [&](const Head& head) {
            return CompareHeads(head, *first, rests) != 0;
        });
        if (last - first > 1) {
            wholeKeys.resize(static_cast<std::size_t>(last - first));
            for (auto head = first; head != last; ++head) {
                auto& whole = wholeKeys[static_cast<std::size_t>(head - first)];
                SortKey(items[head->item].text, whole);
                // The record's place in the run, to find its key while the run moves.
                head->rest = static_cast<std::size_t>(head - first);
            }
            std::stable_sort(first, last, [&wholeKeys](const Head& a, const Head& b) {
                return wholeKeys[a.rest] < wholeKeys[b.rest];
            });
        }
        first = last;
    }
    std::vector<std::uint32_t> order;
    order.reserve(items.size());
    for (const Head& head : heads) order.push_back(head.item);
    return order;
}

}  // namespace

// The entries in one array, in the order they came in, and the box's order as their numbers.
// QStandardItemModel makes an object per entry and sets its roles one by one; here a long list
// is moved in whole. Entries stay where they came in, so that neither filling nor tearing down
// touches their texts in the sorted order: spread over the heap, they would miss the cache.
class ComboBox::Model final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // QComboBox asks for the text of "no entry" when an empty box is made editable.
        if (!index.isValid()) return {};
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const Item& entry = entries_[rows_[static_cast<std::size_t>(index.row())]];
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return entry.text;
            case Qt::UserRole:
                return entry.data;
            case kIdRole:
                return entry.id;
            default:
                return {};
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!Set(index, value, role)) return false;
        emit dataChanged(index, index, {role});
        return true;
    }

    // QAbstractItemModel's would stop at the first role it cannot keep (an icon comes before
    // the text) and tell of each role apart.
    bool setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) override {
        bool all = true;
        QList<int> changed;
        for (auto role = roles.begin(); role != roles.end(); ++role) {
            if (Set(index, role.value(), role.key()))
                changed.push_back(role.key());
            else
                all = false;
        }
        if (!changed.isEmpty()) emit dataChanged(index, index, changed);
        return all;
    }

    QMap<int, QVariant> itemData(const QModelIndex& index) const override {
        QMap<int, QVariant> roles;
        for (int role : {int{Qt::DisplayRole}, int{Qt::UserRole}, kIdRole}) {
            QVariant value = data(index, role);
            if (value.isValid()) roles.insert(role, std::move(value));
        }
        return roles;
    }

    bool insertRows(int row, int count, const QModelIndex& parent = {}) override {
        if (parent.isValid() || row < 0 || row > rowCount() || count <= 0) return false;
        beginInsertRows(parent, row, row + count - 1);
        const auto first = static_cast<std::uint32_t>(entries_.size());
        entries_.resize(entries_.size() + static_cast<std::size_t>(count));
        const auto at = rows_.insert(rows_.begin() + row, static_cast<std::size_t>(count), 0);
        std::iota(at, at + count, first);
        endInsertRows();
        return true;
    }

    bool removeRows(int row, int count, const QModelIndex& parent = {}) override {
        if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
        beginRemoveRows(parent, row, row + count - 1);
        const auto first = rows_.begin() + row;
        for (auto entry = first; entry != first + count; ++entry) entries_[*entry] = {};
        rows_.erase(first, first + count);
        // The removed entries' places are reused only when the rest moves together.
        if (2 * rows_.size() < entries_.size()) Compact();
        endRemoveRows();
        return true;
    }

    // Into an empty model: entries[order[row]] goes to row.
    void Fill(std::vector<Item> entries, std::vector<std::uint32_t> order) {
        if (entries.empty()) return;
        beginInsertRows({}, 0, static_cast<int>(entries.size()) - 1);
        entries_ = std::move(entries);
        rows_ = std::move(order);
        endInsertRows();
    }

private:
    bool Set(const QModelIndex& index, const QVariant& value, int role) {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return false;
        Item& entry = entries_[rows_[static_cast<std::size_t>(index.row())]];
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                entry.text = value.toString();
                return true;
            case Qt::UserRole:
                entry.data = value;
                return true;
            case kIdRole:
                entry.id = value;
                return true;
            default:
                return false;
        }
    }

    void Compact() {
        std::vector<Item> kept;
        kept.reserve(rows_.size());
        for (std::uint32_t& entry : rows_) {
            kept.push_back(std::move(entries_[entry]));
            entry = static_cast<std::uint32_t>(kept.size() - 1);
        }
        entries_ = std::move(kept);
    }

    std::vector<Item> entries_;
    std::vector<std::uint32_t> rows_;  // the number in entries_ of each row's entry
};

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), model_(new Model(this)) {
    // Replaces (and deletes) the QStandardItemModel QComboBox made for itself.
    setModel(model_);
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

std::vector<int> ComboBox::AddStrings(std::vector<Item> items) {
    std::vector<int> indices;
    indices.reserve(items.size());
    if (count() > 0) {
        for (Item& item : items) {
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

    std::vector<std::uint32_t> order;
    if (sorted_) {
        order = CollatedOrder(items);
    } else {
        order.resize(items.size());
        std::iota(order.begin(), order.end(), std::uint32_t{0});
    }
    indices.resize(items.size());
    for (std::size_t row = 0; row < order.size(); ++row)
        indices[order[row]] = static_cast<int>(row);
    model_->Fill(std::move(items), std::move(order));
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
