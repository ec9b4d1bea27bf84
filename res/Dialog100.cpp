#include "res/Dialog100.h"

#include "res/ResourceIds.h"

namespace {
using namespace style;

constexpr ControlTemplate kControls[] = {
    {kNoControlId, ControlKind::StaticIcon, "", {11, 17, 18, 20}, 0, kIdrMainFrame},
    {kNoControlId, ControlKind::Label, "Velmora Version 1.1", {40, 10, 119, 8}, kNoPrefix | kGroup},
    {1,
     ControlKind::PushButton,
     VELMORA_TEXT("AboutBox", "OK"),
     {40, 80, 50, 14},
     kDefaultButton | kTabStop | kGroup},
};

constexpr DialogTemplate kDialog{
    100,
    VELMORA_TEXT("AboutBox", "About Velmora"),
    {0, 0, 217, 103},
    "MS Sans Serif",
    8,
    window_style::kCaption | window_style::kSysMenu | window_style::kModalFrame,
    kControls,
    "AboutBox",
};
}  // namespace

const DialogTemplate& Dialog100() {
    return kDialog;
}
