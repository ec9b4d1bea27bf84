#pragma once

#include <QFont>
#include <QRect>

#include "res/DialogTemplate.h"

class QDialog;
class QWidget;

// The dialog font's base units in pixels: the average width of its letters and its height.
struct DialogBaseUnits {
    int cx = 0;
    int cy = 0;
};

// The font the templates are laid out in. The templates name "MS Sans Serif" 8 pt, which
// Linux lacks; the system's user-interface font stands in, at the size the user chose for
// it, and the dialog units follow its metrics so the layout scales with it.
QFont DialogFont(const DialogTemplate& dialog);

DialogBaseUnits BaseUnitsOf(const QFont& font);
QRect ToPixels(const DialogRect& rect, DialogBaseUnits units);

// Gives dialog the template's caption, frame, font and fixed client size and creates its
// controls, their texts translated in the template's context. A control's objectName is its
// id in decimal ("1002"); controls without an id have none. Radio buttons from a group start
// up to the next group start form one exclusive run; a run with a tab stop is one stop, the
// checked button's. Tab order follows the template; controls without a tab stop take focus
// only by click. A label with a mnemonic is the buddy of the next control with a tab stop,
// which thus takes its name; an up-down control takes the name of its buddy's label.
// Controls are QLineEdit, UpDownControl, QRadioButton, QPushButton, QLabel (labels and
// static icons), ComboBox and QListWidget (list boxes). A static icon shows the large image of its
// icon resource and takes that image's size. Texts wider or taller than their boxes widen them,
// move what follows on the row along and what lies below down, and the window grows to match; in a
// right-to-left language the controls are mirrored.
void BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);

// The control with that id, or null.
QWidget* DialogItem(const QWidget& dialog, int id);
template <class T>
T* DialogItemAs(const QWidget& dialog, int id) {
    return qobject_cast<T*>(DialogItem(dialog, id));
}

// The first control of the template that has a tab stop, or null.
QWidget* FirstTabStop(const QWidget& dialog, const DialogTemplate& dialogTemplate);

// The radio run that starts at firstId: the index of its checked button, -1 for none.
int CheckedRadioIndex(const QWidget& dialog, int firstId);
// Checks the button at index; any other index (-1) leaves every button unchecked.
void CheckRadioIndex(const QWidget& dialog, int firstId, int index);
