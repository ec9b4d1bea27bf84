// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/SpinBox.h"

#include <QLineEdit>
#include <algorithm>

SpinBox::SpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
    // Raw typing is passed on through the spin box's own signal, so the owner sees every edit.
    connect(lineEdit(), &QLineEdit::textEdited, this, &SpinBox::textEdited);
    SetValue(0);
}

void SpinBox::SetRange(int minimum, int maximum) {
    // Bounds given in either order are accepted; the value is clamped, but the text is left as it
    // is.
    minimum_ = std::min(minimum, maximum);
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
}

void SpinBox::SetValue(int value) {
    value_ = std::clamp(value, minimum_, maximum_);
    lineEdit()->setText(QString::number(value_));
}

void SpinBox::SetText(const QString& text) {
    lineEdit()->setText(text);
}

int SpinBox::Shown() const {
    bool ok = false;
    // Parsed as long long, so a huge typed number clamps instead of overflowing int: " 150 " in a
    // range of 0 to 99 gives 99. Text that is not a number falls back to value_.
    const long long shown = text().trimmed().toLongLong(&ok);
    return ok ? static_cast<int>(std::clamp<long long>(shown, minimum_, maximum_)) : value_;
}

void SpinBox::stepBy(int steps) {
    SetValue(static_cast<int>(
        std::clamp<long long>(static_cast<long long>(Shown()) + steps, minimum_, maximum_)));
    // Selecting all lets the next keystroke replace the stepped number.
    if (hasFocus()) selectAll();
    emit stepped(value_);
}

QAbstractSpinBox::StepEnabled SpinBox::stepEnabled() const {
    const int shown = Shown();
    StepEnabled enabled = StepNone;
    if (shown < maximum_) enabled |= StepUpEnabled;
    if (shown > minimum_) enabled |= StepDownEnabled;
    return enabled;
}
