/*
 * Describes the About box as constant data: the application icon, a version label and a default OK
 * button, placed in dialog units. Dialog100() returns the one template by reference for the dialog
 * layer to build.
 */
#include "res/Dialog100.h"

#include "res/ResourceIds.h"
#include "res/Version.h"

namespace {
using namespace style;
using namespace dialog100;

// The label shows its text verbatim under kNoPrefix. Enter presses OK, the only button with
// kDefaultButton.
constexpr ControlTemplate kControls[] = {
    {kNoControlId, ControlKind::StaticIcon, "", {11, 17, 18, 20}, 0, kIdrMainFrame},
    {kNoControlId,
     ControlKind::Label,
     "Velmora Version " VELMORA_VERSION,
     {40, 10, 119, 8},
     kNoPrefix | kGroup},
    {kOk,
     ControlKind::PushButton,
     VELMORA_TEXT("AboutBox", "OK"),
     {40, 80, 50, 14},
     kDefaultButton | kTabStop | kGroup},
};

constexpr DialogTemplate kDialog{
    kId,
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
