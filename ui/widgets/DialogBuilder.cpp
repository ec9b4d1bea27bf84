/*
 * Turns a dialog template into a live QDialog. Positions in dialog units are converted to pixels
 * from the dialog font's average letter width and line height, and Builder makes one widget per
 * control in template order, tracking the current radio group, the label waiting for a mnemonic
 * target, the previous control for up-down buddies and the tab chain. Once every control exists,
 * BuildDialog chains the tab order, finishes labels, grows text controls to their texts, fixes the
 * window's size and mirrors for right-to-left layouts, in that order, as each step needs the one
 * before. Controls and radio groups are named from their ids, which is how the lookup functions
 * find them later.
 */
#include "ui/widgets/DialogBuilder.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "res/Resources.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/UpDownControl.h"

namespace {
// DialogItem looks controls up by this decimal name.
QString IdName(int id) {
    return QString::number(id);
}
// A radio group is named after its first button's id; CheckedRadioIndex and CheckRadioIndex find
// it by that name.
QString GroupName(int firstId) {
    return QStringLiteral("radiogroup") + IdName(firstId);
}

bool Has(std::uint32_t styles, std::uint32_t flag) {
    return (styles & flag) != 0;
}

// A label without a buddy to send a mnemonic to drops its marking "&"; "&&" is "&".
QString WithoutPrefixes(const QString& text) {
    // "Save && &Exit" becomes "Save & Exit": after an "&" the next character is kept as it is, and
    // a lone "&" at the end is dropped.
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size()) break;
        shown += text[i];
    }
    return shown;
}

// a * b / c rounded to the nearest integer.
int MulDivRound(int a, int b, int c) {
    // The product is taken in 64 bits so that a*b cannot overflow, and rounding goes half away
    // from zero: (7, 6, 4) gives (42 + 2) / 4 = 11 and (-7, 6, 4) gives -11.
    const long long product = static_cast<long long>(a) * b;
    return static_cast<int>((product >= 0 ? product + c / 2 : product - c / 2) / c);
}

Qt::WindowFlags FrameFlags(std::uint32_t styles) {
    // CustomizeWindowHint turns off Qt's default decorations, so only the hints the styles ask for
    // below appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (Has(styles, window_style::kCaption)) flags |= Qt::WindowTitleHint;
    if (Has(styles, window_style::kSysMenu)) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (Has(styles, window_style::kMinimizeBox)) flags |= Qt::WindowMinimizeButtonHint;
    if (Has(styles, window_style::kMaximizeBox)) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

bool IsTextControl(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::RadioButton ||
           kind == ControlKind::PushButton;
}

// Controls whose vertical extents meet share a row.
std::vector<std::vector<QWidget*>> Rows(std::vector<QWidget*> widgets) {
    // Sorted by top: a control starts a new row when its top lies at or below the lowest bottom of
    // the current row, so tops 0 (height 10) and 5 share a row and a top of 10 starts the next.
    // bottom() is inclusive, hence the +1.
    std::sort(widgets.begin(), widgets.end(),
              [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    std::vector<std::vector<QWidget*>> rows;
    int bottom = 0;
    for (QWidget* widget : widgets) {
        if (rows.empty() || widget->y() >= bottom) {
            rows.emplace_back();
            bottom = 0;
        }
        rows.back().push_back(widget);
        bottom = std::max(bottom, widget->geometry().bottom() + 1);
    }
    for (auto& row : rows) {
        // Stable, so controls at the same x keep their top-to-bottom order.
        std::stable_sort(row.begin(), row.end(),
                         [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    }
    return rows;
}

class Builder {
public:
    Builder(QDialog& dialog, DialogBaseUnits units, const char* textContext)
        : dialog_(dialog), units_(units), textContext_(textContext) {}

    void Add(const ControlTemplate& control) {
        const QRect rect = ToPixels(control.rect, units_);
        // kGroup ends the current radio run; the next radio button then opens a new group.
        if (Has(control.styles, style::kGroup)) radioGroup_ = nullptr;
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::Edit:
                widget = new QLineEdit(&dialog_);
                break;
            case ControlKind::UpDown:
                widget = MakeUpDown(control, rect);
                break;
            case ControlKind::RadioButton:
                widget = MakeRadio(control);
                break;
            case ControlKind::PushButton:
                widget = MakeButton(control);
                break;
            case ControlKind::Label:
                widget = MakeLabel(control);
                break;
            case ControlKind::ComboBox:
                widget = MakeCombo(control, rect);
                break;
            case ControlKind::StaticIcon:
                widget = MakeStaticIcon(control, rect);
                break;
            case ControlKind::ListBox:
                widget = new QListWidget(&dialog_);
                break;
        }
        // These three kinds size and place themselves in their makers.
        if (control.kind != ControlKind::UpDown && control.kind != ControlKind::ComboBox &&
            control.kind != ControlKind::StaticIcon) {
            widget->setGeometry(rect);
        }
        // Controls without an id stay unnamed, and DialogItem cannot reach them.
        if (control.id != kNoControlId) widget->setObjectName(IdName(control.id));
        const bool tabStop = Has(control.styles, style::kTabStop);
        if (control.kind == ControlKind::RadioButton) {
            // The run is one stop: the button that is checked, or the first while none is.
            const bool first = radioGroup_->buttons().size() == 1;
            widget->setFocusPolicy(radioRunIsStop_ && first ? Qt::StrongFocus : Qt::ClickFocus);
            if (radioRunIsStop_) focusChain_.push_back(widget);
        } else if (control.kind != ControlKind::Label && control.kind != ControlKind::UpDown &&
                   control.kind != ControlKind::StaticIcon) {
            widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
            if (tabStop) focusChain_.push_back(widget);
        }
        // A label's mnemonic goes to the next control that takes the focus from the keyboard.
        if (pendingLabel_ &&
            (tabStop || (control.kind == ControlKind::RadioButton && radioRunIsStop_))) {
            pendingLabel_->setBuddy(widget);
            pendingLabel_ = nullptr;
        }
        // Named in FinishLabels, once every label has its buddy.
        if (control.kind == ControlKind::UpDown)
            upDownsToName_.push_back(static_cast<UpDownControl*>(widget));
        // Remembered for FitToTexts and Mirror; the kind tells IsText which controls grow to their
        // text.
        placed_.push_back(widget);
        textOf_.emplace_back(widget, control.kind);
        // An up-down with kAutoBuddy that comes next takes this control as its field.
        previous_ = widget;
    }

    void ChainTabOrder() {
        // Tab order follows the template's order of tab stops.
        for (std::size_t i = 1; i < focusChain_.size(); ++i) {
            QWidget::setTabOrder(focusChain_[i - 1], focusChain_[i]);
        }
    }

    // Labels whose mnemonic found no control to go to show the text without it; the arrows
    // beside a field take the field's name.
    void FinishLabels() {
        // Labels with a buddy keep their "&" for Qt's mnemonic; the rest show it stripped.
        for (const auto& [label, text] : labelsWithMnemonic_) {
            if (!label->buddy()) label->setText(WithoutPrefixes(text));
            // A combo box's own entry field is read out apart from the box.
            if (auto* combo = qobject_cast<QComboBox*>(label->buddy()); combo && combo->lineEdit())
                combo->lineEdit()->setAccessibleName(WithoutPrefixes(text));
            // Qt names a list after its label for no screen reader.
            if (auto* list = qobject_cast<QListWidget*>(label->buddy()))
                list->setAccessibleName(WithoutPrefixes(text));
        }
        // An up-down takes the name of the label whose buddy is its field; if several labels point
        // there, the last one wins.
        for (UpDownControl* upDown : upDownsToName_) {
            if (const QLineEdit* buddy = upDown->Buddy()) {
                for (const auto& [label, text] : labelsWithMnemonic_) {
                    if (label->buddy() == buddy) upDown->setAccessibleName(WithoutPrefixes(text));
                }
            }
        }
    }

    // Linux fonts run wider than the template's for the same average letter, and other
    // languages need more room than English: each text control grows to its text, the
    // controls after it on its row move along, and the rows below move down as much as a
    // row grew in height. Returns how much the window must grow.
    QSize FitToTexts() {
        // along is how far this row's controls have been pushed right so far, and lower is how far
        // this row moves down for the rows above. A label 40 wide whose text needs 55 grows by 15
        // and pushes the rest of its row 15 right; if it also needs 16 pixels of height instead of
        // 12, every later row moves 4 down. wider is the furthest any right edge moved.
        int wider = 0;
        int lower = 0;
        for (const std::vector<QWidget*>& row : Rows(placed_)) {
            int along = 0;
            int taller = 0;
            for (QWidget* widget : row) {
                QRect rect = widget->geometry();
                const int oldRight = rect.right();
                rect.translate(along, lower);
                if (IsText(widget)) {
                    const QSize hint = widget->sizeHint();
                    const int grow = std::max(0, hint.width() - rect.width());
                    rect.setWidth(rect.width() + grow);
                    along += grow;
                    taller = std::max(taller, hint.height() - rect.height());
                    if (hint.height() > rect.height()) rect.setHeight(hint.height());
                }
                widget->setGeometry(rect);
                wider = std::max(wider, rect.right() - oldRight);
            }
            lower += std::max(0, taller);
        }
        return {wider, lower};
    }

    // Right-to-left languages read the window from the right: every control at its mirrored
    // place.
    void Mirror(int width) {
        // Mirrored across the window: with width 300, a control at x 10 and 50 wide goes to x 240.
        for (QWidget* widget : placed_) {
            const QRect rect = widget->geometry();
            widget->move(width - rect.x() - rect.width(), rect.y());
        }
    }

    QString Text(std::string_view text) const {
        const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
        // Without a translation context, or for empty text, the UTF-8 is used as it is; otherwise
        // the text is looked up under that context.
        if (!textContext_ || source.isEmpty()) return QString::fromUtf8(source);
        return QCoreApplication::translate(textContext_, source.constData());
    }

private:
    QWidget* MakeUpDown(const ControlTemplate& control, QRect rect) {
        auto* upDown = new UpDownControl(&dialog_);
        // The up-down takes a buddy only if the control just before is a line edit; otherwise it
        // stands alone at its template rectangle.
        auto* buddy =
            Has(control.styles, style::kAutoBuddy) ? qobject_cast<QLineEdit*>(previous_) : nullptr;
        if (buddy) {
            upDown->SetBuddy(buddy, Has(control.styles, style::kSetBuddyInt),
                             Has(control.styles, style::kArrowKeys));
            // Aligned to the buddy: the arrows take the buddy's height and a strip of its
            // width at the chosen edge, and the buddy gives that strip up.
            QRect field = buddy->geometry();
            // Only left alignment moves anything: with the field at x 50 and 80 wide and arrows 12
            // wide, the arrows go to x 50 and the field becomes x 62, 68 wide.
            if (Has(control.styles, style::kAlignLeft)) {
                rect = QRect(field.left(), field.top(), rect.width(), field.height());
                field.setLeft(field.left() + rect.width());
                buddy->setGeometry(field);
            }
        }
        upDown->setGeometry(rect);
        return upDown;
    }

    QWidget* MakeRadio(const ControlTemplate& control) {
        auto* radio = new QRadioButton(Text(control.text), &dialog_);
        // A new group starts with the first radio button or after a kGroup; whether the whole run
        // is a tab stop is decided by its first button alone.
        if (!radioGroup_) {
            radioGroup_ = new QButtonGroup(&dialog_);
            radioGroup_->setObjectName(GroupName(control.id));
            radioRunIsStop_ = Has(control.styles, style::kTabStop);
            // The run's one tab stop follows the checked button.
            if (radioRunIsStop_) {
                QObject::connect(radioGroup_, &QButtonGroup::buttonToggled, radioGroup_,
                                 [group = radioGroup_](QAbstractButton* button, bool checked) {
                                     if (!checked) return;
                                     for (QAbstractButton* other : group->buttons()) {
                                         other->setFocusPolicy(other == button ? Qt::StrongFocus
                                                                               : Qt::ClickFocus);
                                     }
                                 });
            }
        }
        // Ids count 0, 1, 2 in the order added, so a group's checkedId is the checked button's
        // place in the run.
        radioGroup_->addButton(radio, radioGroup_->buttons().size());
        return radio;
    }

    QWidget* MakeButton(const ControlTemplate& control) {
        auto* button = new QPushButton(Text(control.text), &dialog_);
        button->setDefault(Has(control.styles, style::kDefaultButton));
        return button;
    }

    QWidget* MakeLabel(const ControlTemplate& control) {
        const QString text = Text(control.text);
        auto* label = new QLabel(text, &dialog_);
        label->setTextFormat(Qt::PlainText);
        // kNoPrefix labels are never given a buddy and keep their text as written.
        if (!Has(control.styles, style::kNoPrefix)) {
            pendingLabel_ = label;
            labelsWithMnemonic_.emplace_back(label, text);
        }
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }

    // Like the static icon it stands for, the control takes the icon's size at the
    // template's position.
    QWidget* MakeStaticIcon(const ControlTemplate& control, QRect rect) {
        auto* label = new QLabel(&dialog_);
        // The style's large icon size; the label takes the pixmap's device-independent size, so a
        // high-DPI pixmap does not double it, and a missing icon keeps the template's size.
        const int large = dialog_.style()->pixelMetric(QStyle::PM_LargeIconSize);
        const QPixmap image = LoadIconResource(control.image).pixmap(large, large);
        label->setPixmap(image);
        label->setGeometry(QRect(
            rect.topLeft(), image.isNull() ? rect.size() : image.deviceIndependentSize().toSize()));
        return label;
    }

    QWidget* MakeCombo(const ControlTemplate& control, QRect rect) {
        auto* combo = new ComboBox(&dialog_);
        combo->SetDropDown(Has(control.styles, style::kDropDown));
        // Typing never adds entries; only the program does.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->SetSorted(Has(control.styles, style::kSort));
        // The template's height is that of the dropped-down list.
        const int field = combo->sizeHint().height();
        const int row = QFontMetrics(dialog_.font()).height();
        combo->setMaxVisibleItems(std::max(1, (rect.height() - field) / std::max(1, row)));
        combo->setGeometry(rect.x(), rect.y(), rect.width(), field);
        return combo;
    }

    bool IsText(QWidget* widget) const {
        // Linear search over the placed controls; a widget not found counts as not text.
        for (const auto& [placed, kind] : textOf_) {
            if (placed == widget) return IsTextControl(kind);
        }
        return false;
    }

    QDialog& dialog_;
    DialogBaseUnits units_;
    const char* textContext_;
    QWidget* previous_ = nullptr;
    QButtonGroup* radioGroup_ = nullptr;
    bool radioRunIsStop_ = false;
    QLabel* pendingLabel_ = nullptr;
    std::vector<std::pair<QLabel*, QString>> labelsWithMnemonic_;
    std::vector<UpDownControl*> upDownsToName_;
    std::vector<QWidget*> focusChain_;
    std::vector<QWidget*> placed_;
    std::vector<std::pair<QWidget*, ControlKind>> textOf_;
};
}  // namespace

QFont DialogFont(const DialogTemplate&) {
    // The system's general font, whatever the template names.
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // 52 letters over 26 is twice the average width; adding one and halving rounds it: an advance
    // of 364 gives 14, then 7. The vertical unit is the font's line height.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect ToPixels(const DialogRect& rect, DialogBaseUnits units) {
    // A horizontal unit is a quarter of cx and a vertical unit an eighth of cy: x 8 with cx 7 is
    // 14 pixels, y 8 with cy 16 is 16 pixels.
    return QRect(MulDivRound(rect.x, units.cx, 4), MulDivRound(rect.y, units.cy, 8),
                 MulDivRound(rect.width, units.cx, 4), MulDivRound(rect.height, units.cy, 8));
}

void BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate) {
    dialog.setObjectName(IdName(dialogTemplate.id));
    dialog.setWindowFlags(FrameFlags(dialogTemplate.styles));
    dialog.setFont(DialogFont(dialogTemplate));
    const DialogBaseUnits units = BaseUnitsOf(dialog.font());

    Builder builder(dialog, units, dialogTemplate.textContext);
    dialog.setWindowTitle(builder.Text(dialogTemplate.caption));
    for (const ControlTemplate& control : dialogTemplate.controls) builder.Add(control);
    builder.ChainTabOrder();
    builder.FinishLabels();
    // The template's size plus what the text controls grew by.
    const QSize size = ToPixels(dialogTemplate.rect, units).size() + builder.FitToTexts();
    dialog.setFixedSize(size);
    // Mirroring needs the final width, so it comes last.
    if (dialog.layoutDirection() == Qt::RightToLeft) builder.Mirror(size.width());
}

QWidget* DialogItem(const QWidget& dialog, int id) {
    // Only the dialog's direct children are searched, so a nested widget named by an id is not
    // found.
    return dialog.findChild<QWidget*>(IdName(id), Qt::FindDirectChildrenOnly);
}

// The first control in template order that has an id and a tab stop; null if there is none or its
// widget is not found.
QWidget* FirstTabStop(const QWidget& dialog, const DialogTemplate& dialogTemplate) {
    for (const ControlTemplate& control : dialogTemplate.controls) {
        if (control.id != kNoControlId && Has(control.styles, style::kTabStop)) {
            return DialogItem(dialog, control.id);
        }
    }
    return nullptr;
}

int CheckedRadioIndex(const QWidget& dialog, int firstId) {
    const auto* group = dialog.findChild<QButtonGroup*>(GroupName(firstId));
    // -1 when the group is missing or no button is checked.
    return group ? group->checkedId() : -1;
}

void CheckRadioIndex(const QWidget& dialog, int firstId, int index) {
    auto* group = dialog.findChild<QButtonGroup*>(GroupName(firstId));
    if (!group) return;
    // An exclusive group refuses to lose its last checked button.
    group->setExclusive(false);
    // An index that matches no button leaves all of them unchecked.
    for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == index);
    group->setExclusive(true);
}
