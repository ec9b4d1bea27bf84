// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Window messages the program exchanges with the layer. The values are the ones the
// program's logic and its tests speak in.
namespace msg {
inline constexpr unsigned kMouseMove = 0x0200;
inline constexpr unsigned kLButtonDown = 0x0201;
inline constexpr unsigned kLButtonUp = 0x0202;
inline constexpr unsigned kLButtonDblClk = 0x0203;
inline constexpr unsigned kRButtonDown = 0x0204;
inline constexpr unsigned kRButtonUp = 0x0205;
inline constexpr unsigned kMButtonDown = 0x0207;
inline constexpr unsigned kMButtonUp = 0x0208;
// First message number free for a program's own use; the icons' callback message.
inline constexpr unsigned kUser = 0x0400;
}  // namespace msg

// A window that receives messages: what the tray's callback record names as its target.
class MessageWindow {
public:
    virtual ~MessageWindow() = default;
    virtual void HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

using WindowHandle = MessageWindow*;
