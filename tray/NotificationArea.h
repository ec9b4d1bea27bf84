// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "tray/IconHandle.h"
#include "tray/MessageWindow.h"

// The record that describes one icon of the notification area to the tray.
inline constexpr std::uint32_t NIF_MESSAGE = 0x1;
inline constexpr std::uint32_t NIF_ICON = 0x2;
inline constexpr std::uint32_t NIF_TIP = 0x4;

struct NotifyIconData {
    std::uint32_t cbSize = 88;
    WindowHandle hWnd = nullptr;
    std::uint32_t uID = 0;
    std::uint32_t uFlags = 0;
    std::uint32_t uCallbackMessage = 0;
    IconHandle hIcon = nullptr;
    // UTF-8, the whole text: no tray here limits a tooltip.
    std::string szTip;
    // UTF-8, for trays that show more than one line of text. What the icon shows, said
    // in words ("Tokyo (Japan), hours"): its name for screen readers and for hosts that
    // sort by name. The tooltip in two parts, heading (the zone's name) and body (its
    // date and time), for hosts that set the heading apart. The icon's value as a screen
    // reader should say it. Empty ones are left out.
    std::string szTitle;
    std::string szTipTitle;
    std::string szTipText;
    std::string szDescription;
};

enum class NotifyCommand { Add, Modify, Delete };

// The tray. An icon is known by (hWnd, uID). The tray copies what it needs from the
// record, the icon's image included, so the caller may release the icon afterwards.
class NotificationArea {
public:
    virtual ~NotificationArea() = default;
    virtual bool NotifyIcon(NotifyCommand command, const NotifyIconData& data) = 0;
};
