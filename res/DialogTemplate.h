#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "res/UserText.h"

// Dialog templates as data: the window and its controls, positions in dialog units. A
// dialog unit is a quarter of the dialog font's average character width across and an
// eighth of its character height down.

// A control without an id of its own (labels).
inline constexpr int kNoControlId = -1;

enum class ControlKind {
    Edit,
    UpDown,
    RadioButton,
    PushButton,
    Label,
    ComboBox,
    StaticIcon,
    ListBox
};

// Control styles. Each kind reads only the flags that make sense for it.
namespace style {
// On the first button of a radio run: the run is one stop, its arrows move within it.
inline constexpr std::uint32_t kTabStop = 1u << 0;
inline constexpr std::uint32_t kGroup = 1u << 1;  // starts a group (radio run, tab group)
inline constexpr std::uint32_t kBorder = 1u << 2;
inline constexpr std::uint32_t kAutoHScroll = 1u << 3;
inline constexpr std::uint32_t kDefaultButton = 1u << 4;
inline constexpr std::uint32_t kAutoRadio = 1u << 5;
inline constexpr std::uint32_t kLeftText = 1u << 6;
// Up-down controls.
inline constexpr std::uint32_t kAutoBuddy = 1u << 7;    // the preceding control is the buddy
inline constexpr std::uint32_t kAlignLeft = 1u << 8;    // sits at the buddy's left edge
inline constexpr std::uint32_t kSetBuddyInt = 1u << 9;  // writes its position into the buddy
inline constexpr std::uint32_t kArrowKeys = 1u << 10;   // the buddy's arrow keys step it
// Combo boxes.
inline constexpr std::uint32_t kDropDown = 1u << 11;  // editable field over a drop-down list
inline constexpr std::uint32_t kSort = 1u << 12;
inline constexpr std::uint32_t kVScroll = 1u << 13;
// Labels: "&" shows as it stands; without it, "&" marks the next letter and "&&" is "&".
inline constexpr std::uint32_t kNoPrefix = 1u << 14;
}  // namespace style

// Window styles.
namespace window_style {
inline constexpr std::uint32_t kCaption = 1u << 0;
inline constexpr std::uint32_t kSysMenu = 1u << 1;
inline constexpr std::uint32_t kModalFrame = 1u << 2;
inline constexpr std::uint32_t kMinimizeBox = 1u << 3;
inline constexpr std::uint32_t kMaximizeBox = 1u << 4;
}  // namespace window_style

struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlTemplate {
    int id = kNoControlId;
    ControlKind kind = ControlKind::Label;
    std::string_view text;
    DialogRect rect;
    std::uint32_t styles = 0;
    // Static icons: the icon resource shown, at its large size.
    int image = 0;
};

// Controls come in template order, which is also the tab order. A label with a mnemonic
// ("&Zone Name:") hands the focus to the next control with a tab stop, and names it for
// screen readers.
struct DialogTemplate {
    int id = 0;
    std::string_view caption;
    DialogRect rect;
    std::string_view fontName;
    int fontPoints = 8;
    std::uint32_t styles = 0;
    std::span<const ControlTemplate> controls;
    // The translation context of the caption and the controls' texts, which are marked with
    // VELMORA_TEXT in it; null leaves them as they stand.
    const char* textContext = nullptr;
};
