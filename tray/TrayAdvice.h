// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// What this desktop needs before it shows tray icons, as XDG_CURRENT_DESKTOP names it (a
// colon-separated list, case ignored): GNOME an extension, sway and the other wlroots
// compositors a bar with a tray, i3 its bar's tray_output; anything else the general advice.
enum class TrayAdvice { General, GnomeExtension, WlrootsBar, I3Bar };

TrayAdvice TrayAdviceFor(std::string_view currentDesktop);
