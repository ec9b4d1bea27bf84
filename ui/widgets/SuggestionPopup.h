// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QLineEdit;
class QTreeWidget;

// A list of suggestions that drops down under a text field while the user types in it. The
// field keeps the focus and every key but these: Up and Down move through the rows, Enter
// takes the highlighted row (the first, until the user moves), Esc closes the list. With
// the list closed, every key goes to the field as before.
class SuggestionPopup : public QObject {
    Q_OBJECT
public:
    struct Row {
        QString text;    // the place
        QString detail;  // beside it, right-aligned: its time
    };

    // Watches field and keys, the widget that takes the keys for it (an editable combo box
    // takes them before its field); their window must outlive this object or own it.
    explicit SuggestionPopup(QLineEdit* field, QWidget* keys = nullptr);
    ~SuggestionPopup() override;

    // Shows rows under the field, the first highlighted; no rows close the list.
    void SetRows(const std::vector<Row>& rows);
    void Close();
    bool IsOpen() const;
    int HighlightedRow() const;
    // The list itself, for its rows' texts.
    QTreeWidget* List() const { return list_; }

signals:
    // The user took row: Enter, or a click.
    void Chosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void Move(int step);

    // Widgets, not their own classes: they may be told of events while being destroyed.
    QPointer<QWidget> field_;
    QPointer<QWidget> keys_;
    QTreeWidget* list_;
};
