#pragma once

#include <QLineEdit>
#include <QWidget>

class QToolButton;

// A pair of arrow buttons that steps a position within a range and, when asked, writes
// the position into its buddy edit box as an integer. Each step starts from the number
// the buddy shows, so text typed into the buddy counts. The position never passes the
// range's ends; the up arrow moves toward the upper limit.
class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);

    // setBuddyInt: positions are written into the buddy. arrowKeys: the buddy's Up and
    // Down keys step the control.
    void SetBuddy(QLineEdit* buddy, bool setBuddyInt, bool arrowKeys);
    QLineEdit* Buddy() const { return buddy_; }

    // The limits may come in either order; a lower limit above the upper one turns the
    // arrows round.
    void SetRange(int lower, int upper);

    // Clamped into the range and written into the buddy.
    void SetPos(int position);
    int GetPos() const { return position_; }

    // One step per notch: positive toward the upper limit (the up arrow).
    void Step(int notches);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    void PositionChanged(int position);
    // A step of the user's (arrows, arrow keys), after PositionChanged; SetPos sends none.
    void Stepped(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Clamp(long long position) const;

    QToolButton* up_;
    QToolButton* down_;
    // Null once the buddy is gone. The filter compares events' targets with buddyObject_,
    // so a buddy in the middle of its destruction is never cast.
    QLineEdit* buddy_ = nullptr;
    QObject* buddyObject_ = nullptr;
    QMetaObject::Connection buddyGone_;
    bool setBuddyInt_ = false;
    int lower_ = 0;
    int upper_ = 100;
    int position_ = 0;
};
