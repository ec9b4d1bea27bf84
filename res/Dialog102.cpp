#include "res/Dialog102.h"

namespace {
using namespace style;
using namespace dialog102;

constexpr ControlTemplate kControls[] = {
    {kDifferenceEdit, ControlKind::Edit, "", {105, 10, 56, 12}, kBorder | kTabStop | kAutoHScroll},
    {kDifferenceSpin,
     ControlKind::UpDown,
     "",
     {160, 10, 11, 14},
     kAutoBuddy | kAlignLeft | kSetBuddyInt | kArrowKeys},
    {kShapeStandard, ControlKind::RadioButton, "Standard", {35, 50, 45, 10}, kAutoRadio | kGroup},
    {kShapeLed, ControlKind::RadioButton, "LED shaped", {100, 50, 55, 10}, kAutoRadio},
    {kOk, ControlKind::PushButton, "OK", {5, 70, 50, 14}, kDefaultButton | kGroup | kTabStop},
    {kExit, ControlKind::PushButton, "Exit Velmora", {130, 70, 50, 14}, kGroup | kTabStop},
    {kAbout, ControlKind::PushButton, "About...", {70, 70, 50, 14}, kTabStop},
    {kNoControlId, ControlKind::Label, "Time Difference (hours):", {15, 10, 76, 8}, kLeftText},
    {kNoControlId, ControlKind::Label, "&Zone Name:", {17, 31, 40, 8}, kLeftText},
    {kZone,
     ControlKind::ComboBox,
     "",
     {65, 30, 105, 60},
     kDropDown | kSort | kAutoHScroll | kVScroll | kTabStop},
    {kZoneLine, ControlKind::Label, "", {7, 88, 172, 9}, kLeftText | kNoPrefix},
};

constexpr DialogTemplate kDialog{
    kId,
    "Velmora",
    {0, 0, 186, 100},
    "MS Sans Serif",
    8,
    window_style::kCaption | window_style::kSysMenu | window_style::kModalFrame,
    kControls,
};
}  // namespace

const DialogTemplate& Dialog102() {
    return kDialog;
}
