/*
 * Keeps an integer position inside the range the two limits span, in either order, and moves it by
 * steps from the arrow buttons or, optionally, from the buddy's Up and Down keys. Every step goes
 * through Step: it first rereads the buddy's number, then moves toward the upper limit, writes the
 * result back through SetPos, and emits Stepped after PositionChanged. SetBuddy links the buddy
 * and clears both of its pointers when it is destroyed.
 */
#include "ui/widgets/UpDownControl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    // Auto-repeat makes a held button keep stepping. NoFocus leaves the focus in the buddy, which
    // Step relies on when it selects the buddy's text.
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    //: What a screen reader says for the arrows beside the hour difference.
    up_->setAccessibleName(tr("Increase"));
    down_->setAccessibleName(tr("Decrease"));
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    setFocusPolicy(Qt::NoFocus);
}

void UpDownControl::SetBuddy(QLineEdit* buddy, bool setBuddyInt, bool arrowKeys) {
    // The old buddy's filter and destroyed-connection are dropped first, so the old buddy can no
    // longer step this control or clear the pointers to the new one.
    if (buddyObject_) {
        buddyObject_->removeEventFilter(this);
        disconnect(buddyGone_);
    }
    buddy_ = buddy;
    buddyObject_ = buddy;
    setBuddyInt_ = setBuddyInt;
    if (!buddy) return;
    buddyGone_ = connect(buddy, &QObject::destroyed, this, [this] {
        buddy_ = nullptr;
        buddyObject_ = nullptr;
    });
    if (arrowKeys) buddy->installEventFilter(this);
}

void UpDownControl::SetRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    // Only reclamps: the buddy's text is not rewritten and no signal is sent.
    position_ = Clamp(position_);
}

// Takes long long so that position plus a large step cannot overflow int before clamping. Limits
// (10, -5) clamp into [-5, 10], so 12 becomes 10.
int UpDownControl::Clamp(long long position) const {
    return static_cast<int>(
        std::clamp<long long>(position, std::min(lower_, upper_), std::max(lower_, upper_)));
}

void UpDownControl::SetPos(int position) {
    position_ = Clamp(position);
    if (buddy_ && setBuddyInt_) buddy_->setText(QString::number(position_));
    emit PositionChanged(position_);
}

void UpDownControl::Step(int notches) {
    if (buddy_ && setBuddyInt_) {
        bool ok = false;
        // Text like " 7 " parses to 7, and the step starts from there. Text that does not parse
        // leaves the stored position as it is.
        const int shown = buddy_->text().trimmed().toInt(&ok);
        if (ok) position_ = Clamp(shown);
    }
    // With the range (10, 0), one notch up gives -1, so position 5 becomes 4, moving toward the
    // upper limit 0.
    const long long direction = upper_ >= lower_ ? 1 : -1;
    SetPos(Clamp(position_ + direction * notches));
    // Selecting the text again lets the next digits the user types replace the stepped number.
    if (buddy_ && buddy_->hasFocus()) buddy_->selectAll();
    emit Stepped(position_);
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddyObject_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed, so the buddy never sees it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDownControl::resizeEvent(QResizeEvent* event) {
    // The buttons split the height, and the lower one takes any odd pixel: at height 21, up gets
    // 10 and down gets 11 from y = 10.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
    QWidget::resizeEvent(event);
}
