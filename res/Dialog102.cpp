/*
 * Describes the settings window as constant data: an hour-difference edit with its up-down
 * control, a zone combo box, a pair of shape radio buttons, three buttons and a line of zone text.
 * Dialog102() returns the template by reference, and its control order is also the tab order.
 */
#include "res/Dialog102.h"

namespace {
using namespace style;
using namespace dialog102;

// Order matters here. The spin control must directly follow the edit, because kAutoBuddy takes the
// preceding control as its buddy. Each mnemonic label must come just before the control it
// focuses. kGroup with kTabStop on Standard makes the two radio buttons one tab stop.
constexpr ControlTemplate kControls[] = {
    {kNoControlId,
     ControlKind::Label,
     VELMORA_TEXT("SettingsWindow", "&Time Difference (hours):"),
     {15, 10, 76, 8},
     kLeftText},
    {kDifferenceEdit, ControlKind::Edit, "", {105, 10, 56, 12}, kBorder | kTabStop | kAutoHScroll},
    {kDifferenceSpin,
     ControlKind::UpDown,
     "",
     {160, 10, 11, 14},
     kAutoBuddy | kAlignLeft | kSetBuddyInt | kArrowKeys},
    {kNoControlId,
     ControlKind::Label,
     VELMORA_TEXT("SettingsWindow", "&Zone Name:"),
     {17, 31, 40, 8},
     kLeftText},
    {kZone,
     ControlKind::ComboBox,
     "",
     {65, 30, 105, 60},
     kDropDown | kSort | kAutoHScroll | kVScroll | kTabStop},
    {kShapeStandard,
     ControlKind::RadioButton,
     VELMORA_TEXT("SettingsWindow", "&Standard"),
     {35, 50, 45, 10},
     kAutoRadio | kGroup | kTabStop},
    {kShapeLed,
     ControlKind::RadioButton,
     VELMORA_TEXT("SettingsWindow", "&LED shaped"),
     {100, 50, 55, 10},
     kAutoRadio},
    {kOk,
     ControlKind::PushButton,
     VELMORA_TEXT("SettingsWindow", "OK"),
     {5, 70, 50, 14},
     kDefaultButton | kGroup | kTabStop},
    {kAbout,
     ControlKind::PushButton,
     VELMORA_TEXT("SettingsWindow", "&About…"),
     {70, 70, 50, 14},
     kTabStop},
    {kExit,
     ControlKind::PushButton,
     VELMORA_TEXT("SettingsWindow", "E&xit Velmora"),
     {130, 70, 50, 14},
     kGroup | kTabStop},
    {kZoneLine, ControlKind::Label, "", {7, 88, 172, 9}, kLeftText | kNoPrefix},
};

// The caption is a plain literal that is not marked with VELMORA_TEXT, unlike the controls' texts
// in the SettingsWindow context.
constexpr DialogTemplate kDialog{
    kId,
    "Velmora",
    {0, 0, 186, 100},
    "MS Sans Serif",
    8,
    window_style::kCaption | window_style::kSysMenu | window_style::kModalFrame,
    kControls,
    "SettingsWindow",
};
}  // namespace

const DialogTemplate& Dialog102() {
    return kDialog;
}
