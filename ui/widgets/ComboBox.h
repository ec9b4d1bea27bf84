// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <vector>

// A combo box whose list may keep itself sorted: entries added with AddString go to their
// place in the alphabetical order (case ignored, the C library's collation of the user's
// LC_COLLATE deciding), and an entry's data stays with it when later entries are sorted in
// before it. An entry keeps its text, its data (Qt::UserRole) and its id (kIdRole), nothing else.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    void SetSorted(bool sorted) { sorted_ = sorted; }
    bool IsSorted() const { return sorted_; }

    // true: an editable field over the list. What is typed there stays as typed: it never
    // chooses an entry, not even one of the same name, and nothing completes it.
    void SetDropDown(bool dropDown);

    // The index the entry went to.
    int AddString(const QString& text, const QVariant& data = {});

    // Where an entry keeps its id, beside its data (Qt::UserRole).
    static constexpr int kIdRole = Qt::UserRole + 1;
    struct Item {
        QString text;
        QVariant data;
        QVariant id;  // none when null
    };
    // Adds all items as AddString would, one after the other, and returns the index each one
    // went to. Into an empty box they are sorted once and moved in at once, so a long list
    // costs n log n rather than n squared.
    std::vector<int> AddStrings(std::vector<Item> items);

    // Puts back the selection and the field's text as they were before the user's last
    // choice, without a SelChange.
    void UndoChoice();

    void showPopup() override;

signals:
    // The user chose an entry from the list, with the mouse, the arrow keys or the wheel.
    // The program's own selections send none.
    void SelChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class Model;

    void RememberBeforeChoice();

    Model* model_;
    bool sorted_ = false;
    int indexBefore_ = -1;
    QString textBefore_;
};
