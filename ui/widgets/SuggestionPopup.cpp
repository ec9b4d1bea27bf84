// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/SuggestionPopup.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>

namespace {
// Rows shown before the list scrolls, and also the distance Page Up and Page Down move.
constexpr int kVisibleRows = 10;
}  // namespace

// Without a keys widget, the field itself takes the keys.
SuggestionPopup::SuggestionPopup(QLineEdit* field, QWidget* keys)
    : field_(field), keys_(keys ? keys : field), list_(new QTreeWidget) {
    // A tool tip's window takes no focus and no keys, so typing goes on in the field; the
    // field hands the list the keys that belong to it.
    list_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    // Shown without taking activation from the dialog, so the field keeps focus.
    list_->setAttribute(Qt::WA_ShowWithoutActivating);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setObjectName(QStringLiteral("suggestions"));
    //: What a screen reader says for the list of places dropped down under the zone box.
    list_->setAccessibleName(tr("Suggestions"));
    list_->setColumnCount(2);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->header()->setStretchLastSection(false);
    // The place name stretches and the right-aligned detail column takes just its contents.
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    connect(list_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The row is read before Close and emitted after it, so handlers see the popup already
        // shut.
        const int row = list_->indexOfTopLevelItem(item);
        Close();
        emit Chosen(row);
    });
    // Both the field and the keys widget are watched, to take the list's keys and close it on
    // focus loss or hide.
    field->installEventFilter(this);
    if (keys_ != field_) keys_->installEventFilter(this);
}

SuggestionPopup::~SuggestionPopup() {
    // The list is a top-level window with no parent, so it is deleted here.
    delete list_;
}

void SuggestionPopup::SetRows(const std::vector<Row>& rows) {
    list_->clear();
    // No popup is shown with no rows or with no visible field to hang under.
    if (rows.empty() || !field_ || !field_->isVisible()) {
        Close();
        return;
    }
    QList<QTreeWidgetItem*> items;
    for (const Row& row : rows) {
        auto* item = new QTreeWidgetItem({row.text, row.detail});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        items.push_back(item);
    }
    list_->addTopLevelItems(items);
    // The first row starts highlighted, so Return picks it without any arrow key.
    list_->setCurrentItem(items.front());
    Place();
    list_->show();
}

void SuggestionPopup::Place() {
    // Uniform row heights make the first row's height hold for all; the minimum of 1 guards an
    // empty measure.
    const int rowHeight = std::max(list_->sizeHintForRow(0), 1);
    const int rows = std::min(list_->topLevelItemCount(), kVisibleRows);
    const int frame = 2 * list_->frameWidth();
    // Wide enough for the longest row, at least to the window's right edge.
    const QFontMetrics metrics(list_->font());
    int widest = 0;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list_->topLevelItem(i);
        widest = std::max(widest, metrics.horizontalAdvance(item->text(0)) +
                                      metrics.horizontalAdvance(item->text(1)));
    }
    // At least from the field's left edge to its window's right edge, and otherwise the two texts
    // plus six average characters of slack plus the frame.
    const int width =
        std::max(field_->window()->width() - field_->mapTo(field_->window(), QPoint()).x(),
                 widest + 6 * metrics.averageCharWidth() + frame);
    QPoint at = field_->mapToGlobal(QPoint(0, field_->height()));
    const int height = rows * rowHeight + frame;
    // Above the field where the screen ends below it.
    if (const QScreen* screen = field_->screen()) {
        const QRect area = screen->availableGeometry();
        // Flips above the field when the list would pass the bottom of the screen.
        if (at.y() + height > area.bottom()) at.setY(field_->mapToGlobal(QPoint()).y() - height);
        // Keeps the right edge on screen but never pushes the list left of the screen's left edge.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width)));
    }
    list_->setGeometry(QRect(at, QSize(width, height)));
}

void SuggestionPopup::Close() {
    list_->hide();
}

bool SuggestionPopup::IsOpen() const {
    return list_->isVisible();
}

int SuggestionPopup::HighlightedRow() const {
    // -1 when closed, so Return does nothing then.
    return IsOpen() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
}

void SuggestionPopup::Move(int step) {
    const int count = list_->topLevelItemCount();
    if (count == 0) return;
    // Clamped, so Page moves stop at the ends; from -1 (nothing highlighted) Down goes to row 0.
    const int row = std::clamp(HighlightedRow() + step, 0, count - 1);
    list_->setCurrentItem(list_->topLevelItem(row));
}

bool SuggestionPopup::eventFilter(QObject* watched, QEvent* event) {
    // While closed, all events pass straight through.
    if ((watched != field_ && watched != keys_) || !IsOpen())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The dialog's Esc and default button ask first: the list answers them.
            const bool ours = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                              key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown ||
                              key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                              key->key() == Qt::Key_Escape;
            if (!ours) break;
            // Accepting ShortcutOverride makes Qt deliver the key to the field as a KeyPress
            // instead of firing the dialog's shortcut.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            switch (key->key()) {
                case Qt::Key_Up:
                    Move(-1);
                    break;
                case Qt::Key_Down:
                    Move(1);
                    break;
                case Qt::Key_PageUp:
                    Move(-kVisibleRows);
                    break;
                case Qt::Key_PageDown:
                    Move(kVisibleRows);
                    break;
                case Qt::Key_Escape:
                    Close();
                    break;
                default: {
                    // Return and Enter pick the highlighted row: the list closes first, then
                    // Chosen is emitted.
                    const int row = HighlightedRow();
                    Close();
                    if (row >= 0) emit Chosen(row);
                    break;
                }
            }
            // Keys the list handles are consumed and never reach the field.
            return true;
        }
        case QEvent::FocusOut:
        case QEvent::Hide:
            // The field losing focus or being hidden takes the list down with it.
            Close();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
