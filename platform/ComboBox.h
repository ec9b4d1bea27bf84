#pragma once

#include <QComboBox>

// A combo box whose list may keep itself sorted: entries added with AddString go to their
// place in the alphabetical order (case ignored, the user's locale deciding), and an
// entry's data stays with it when later entries are sorted in before it.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    void SetSorted(bool sorted) { sorted_ = sorted; }
    bool IsSorted() const { return sorted_; }

    // The index the entry went to.
    int AddString(const QString& text, const QVariant& data = {});

private:
    bool sorted_ = false;
};
