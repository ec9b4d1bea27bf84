#include "ui/widgets/DialogBuilder.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "res/Resources.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/UpDownControl.h"

namespace {
QString IdName(int id) {
    return QString::number(id);
}
QString GroupName(int firstId) {
    return QStringLiteral("radiogroup") + IdName(firstId);
}

bool Has(std::uint32_t styles, std::uint32_t flag) {
    return (styles & flag) != 0;
}

// Whether text marks a letter with "&" ("&&" is a plain "&").
bool HasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return true;
        ++i;
    }
    return false;
}

// A label with no buddy to send a mnemonic to shows its "&" dropped; "&&" is "&".
QString WithoutPrefixes(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size()) break;
        shown += text[i];
    }
    return shown;
}

// a * b / c rounded to the nearest integer.
int MulDivRound(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    return static_cast<int>((product >= 0 ? product + c / 2 : product - c / 2) / c);
}

Qt::WindowFlags FrameFlags(std::uint32_t styles) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (Has(styles, window_style::kCaption)) flags |= Qt::WindowTitleHint;
    if (Has(styles, window_style::kSysMenu)) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (Has(styles, window_style::kMinimizeBox)) flags |= Qt::WindowMinimizeButtonHint;
    if (Has(styles, window_style::kMaximizeBox)) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

class Builder {
public:
    Builder(QDialog& dialog, DialogBaseUnits units) : dialog_(dialog), units_(units) {}

    void Add(const ControlTemplate& control) {
        const QRect rect = ToPixels(control.rect, units_);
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
        }
        if (control.kind == ControlKind::Label || control.kind == ControlKind::RadioButton) {
            // Linux fonts run wider than the template's for the same average letter, so
            // a text may need more than its box; it is widened rather than cut.
            widget->setGeometry(
                rect.adjusted(0, 0, std::max(0, widget->sizeHint().width() - rect.width()), 0));
        } else if (control.kind != ControlKind::UpDown && control.kind != ControlKind::ComboBox &&
                   control.kind != ControlKind::StaticIcon) {
            widget->setGeometry(rect);
        }
        if (control.id != kNoControlId) widget->setObjectName(IdName(control.id));
        // As in the templates' own system, a label's mnemonic moves to the next tab stop.
        if (pendingBuddy_ && Has(control.styles, style::kTabStop)) {
            pendingBuddy_->setBuddy(widget);
            pendingBuddy_ = nullptr;
        }
        if (control.kind != ControlKind::Label && control.kind != ControlKind::UpDown &&
            control.kind != ControlKind::StaticIcon) {
            const bool tabStop = Has(control.styles, style::kTabStop);
            widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
            if (tabStop) tabStops_.push_back(widget);
        }
        previous_ = widget;
    }

    // A mnemonic with no control after it has nothing to move to.
    void LeaveWithoutBuddy() {
        if (pendingBuddy_) pendingBuddy_->setText(WithoutPrefixes(pendingBuddy_->text()));
        pendingBuddy_ = nullptr;
    }

    void ChainTabOrder() {
        for (std::size_t i = 1; i < tabStops_.size(); ++i) {
            QWidget::setTabOrder(tabStops_[i - 1], tabStops_[i]);
        }
    }

private:
    QWidget* MakeUpDown(const ControlTemplate& control, QRect rect) {
        auto* upDown = new UpDownControl(&dialog_);
        auto* buddy =
            Has(control.styles, style::kAutoBuddy) ? qobject_cast<QLineEdit*>(previous_) : nullptr;
        if (buddy) {
            upDown->SetBuddy(buddy, Has(control.styles, style::kSetBuddyInt),
                             Has(control.styles, style::kArrowKeys));
            // Aligned to the buddy: the arrows take the buddy's height and a strip of its
            // width at the chosen edge, and the buddy gives that strip up.
            QRect field = buddy->geometry();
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
        auto* radio = new QRadioButton(QString::fromUtf8(control.text), &dialog_);
        if (!radioGroup_) {
            radioGroup_ = new QButtonGroup(&dialog_);
            radioGroup_->setObjectName(GroupName(control.id));
        }
        radioGroup_->addButton(radio, radioGroup_->buttons().size());
        return radio;
    }

    QWidget* MakeButton(const ControlTemplate& control) {
        auto* button = new QPushButton(QString::fromUtf8(control.text), &dialog_);
        button->setDefault(Has(control.styles, style::kDefaultButton));
        return button;
    }

    QWidget* MakeLabel(const ControlTemplate& control) {
        QString text = QString::fromUtf8(control.text);
        const bool mnemonic = !Has(control.styles, style::kNoPrefix) && HasMnemonic(text);
        if (!Has(control.styles, style::kNoPrefix) && !mnemonic) text = WithoutPrefixes(text);
        auto* label = new QLabel(text, &dialog_);
        if (mnemonic) {
            LeaveWithoutBuddy();
            pendingBuddy_ = label;
        }
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }

    // Like the static icon it stands for, the control takes the icon's size at the
    // template's position.
    QWidget* MakeStaticIcon(const ControlTemplate& control, QRect rect) {
        auto* label = new QLabel(&dialog_);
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

    QDialog& dialog_;
    DialogBaseUnits units_;
    QWidget* previous_ = nullptr;
    QButtonGroup* radioGroup_ = nullptr;
    QLabel* pendingBuddy_ = nullptr;
    std::vector<QWidget*> tabStops_;
};
}  // namespace

QFont DialogFont(const DialogTemplate&) {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect ToPixels(const DialogRect& rect, DialogBaseUnits units) {
    return QRect(MulDivRound(rect.x, units.cx, 4), MulDivRound(rect.y, units.cy, 8),
                 MulDivRound(rect.width, units.cx, 4), MulDivRound(rect.height, units.cy, 8));
}

void BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate) {
    dialog.setObjectName(IdName(dialogTemplate.id));
    dialog.setWindowFlags(FrameFlags(dialogTemplate.styles));
    dialog.setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    dialog.setFont(DialogFont(dialogTemplate));
    const DialogBaseUnits units = BaseUnitsOf(dialog.font());
    dialog.setFixedSize(ToPixels(dialogTemplate.rect, units).size());

    Builder builder(dialog, units);
    for (const ControlTemplate& control : dialogTemplate.controls) builder.Add(control);
    builder.LeaveWithoutBuddy();
    builder.ChainTabOrder();
}

QWidget* DialogItem(const QWidget& dialog, int id) {
    return dialog.findChild<QWidget*>(IdName(id), Qt::FindDirectChildrenOnly);
}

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
    return group ? group->checkedId() : -1;
}

void CheckRadioIndex(const QWidget& dialog, int firstId, int index) {
    auto* group = dialog.findChild<QButtonGroup*>(GroupName(firstId));
    if (!group) return;
    // An exclusive group refuses to lose its last checked button.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == index);
    group->setExclusive(true);
}
