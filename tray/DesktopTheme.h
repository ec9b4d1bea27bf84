// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// How the desktops that do not draw their panels in a colour scheme of their own tell
// whether those panels are dark, reduced to the preference the ink follows: 0 nothing
// known, 1 dark, 2 light (as TrayHostWatch::ColorScheme).

// One setting of an XSETTINGS manager: an integer, a string or a colour (16 bits a channel).
struct XSetting {
    enum class Type { Integer, String, Colour };
    Type type = Type::Integer;
    std::int32_t integer = 0;
    std::string text;
    std::uint16_t colour[4] = {0, 0, 0, 0};  // red, green, blue, alpha
};

// The settings in an _XSETTINGS_SETTINGS property, by name; nullopt for anything that is
// not that format in full (cut short, lengths past the end, an unknown type).
std::optional<std::map<std::string, XSetting>> ParseXSettings(std::span<const std::uint8_t> data);

// Whether a GTK theme, by its name (Net/ThemeName), draws panels dark: its dark variants
// and the dark themes of the desktops' own sets are dark, the stock light ones light, a name
// this does not know tells nothing.
int SchemeOfGtkTheme(std::string_view name);

// Whether an LXQt theme (lxqt.conf [General] theme) draws its panel dark. "system" paints
// it in the palette's window colour and "frost" in its text colour, so those take the
// scheme of that colour (0 when the palette names none: the caller gives Qt's default).
int SchemeOfLxqtTheme(std::string_view theme, int paletteWindow, int paletteText);

enum class DesktopKind { Other, Plasma, Gnome, Xfce, Mate, Lxqt };

// The desktop by XDG_CURRENT_DESKTOP's colon-separated names ("ubuntu:GNOME").
DesktopKind DesktopFromCurrentDesktop(std::string_view names);

// What each source told; 0 where it told nothing, or was not asked.
struct DesktopTells {
    int portal = 0;     // org.freedesktop.appearance color-scheme
    int plasma = 0;     // Plasma's colour scheme
    int xfcePanel = 0;  // the Xfce panel's dark mode: 1 on, 2 off
    int gtkTheme = 0;   // SchemeOfGtkTheme of the XSETTINGS theme
    // Whether that theme has a dark variant (GTK's default, Adwaita, has one).
    bool gtkDarkVariant = true;
    int lxqtTheme = 0;  // SchemeOfLxqtTheme
};

// The preference the panels are drawn in on that desktop. A desktop's own settings come
// before the portal's, which there follows GNOME's setting rather than the panel's; Plasma's
// portal mirrors its scheme. GNOME's top bar is dark whatever the preference.
int SchemeOfDesktop(DesktopKind desktop, const DesktopTells& tells);
