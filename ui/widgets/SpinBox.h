// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

// A spin box for whole numbers that keeps what is typed as it stands: its owner checks the
// text and says what is wrong with it ("Please enter an integer."), where QSpinBox would
// refuse the keystrokes or quietly put back the last number. The arrows and the arrow keys
// step from the number shown and never past the range's ends; text that is no number
// steps from the last number set or stepped to.
class SpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinBox(QWidget* parent = nullptr);

    void SetRange(int minimum, int maximum);
    // Clamped into the range and shown.
    void SetValue(int value);
    int Value() const { return value_; }
    void SetText(const QString& text);

    void stepBy(int steps) override;

signals:
    // The user's typing, as QLineEdit::textEdited.
    void textEdited(const QString& text);
    // A step of the user's (arrows, arrow keys, wheel); SetValue sends none.
    void stepped(int value);

protected:
    StepEnabled stepEnabled() const override;

private:
    int Shown() const;

    int minimum_ = 0;
    int maximum_ = 99;
    int value_ = 0;
};
