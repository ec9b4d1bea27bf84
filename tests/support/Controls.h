// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWidget>

// A window's controls by the names its form gives them (ui/*.ui).
template <class T = QWidget>
T* Control(const QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

// The settings window's difference box, and the entry field inside it.
inline QAbstractSpinBox* DifferenceBox(const QWidget& window) {
    return Control<QAbstractSpinBox>(window, "differenceBox");
}
inline QLineEdit* DifferenceField(const QWidget& window) {
    return DifferenceBox(window)->findChild<QLineEdit*>();
}

// A click on a spin box's up or down arrow, where the style draws it.
inline void ClickArrow(QAbstractSpinBox& box, bool up) {
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                         QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = box.buttonSymbols();
    option.frame = box.hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect arrow = box.style()->subControlRect(
        QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &box);
    QTest::mouseClick(&box, Qt::LeftButton, {}, arrow.center());
}
