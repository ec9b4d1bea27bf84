// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/DesktopTheme.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// An _XSETTINGS_SETTINGS property as a manager writes it, in either byte order.
class XSettingsBytes {
public:
    // Byte 0 is 1 for most significant byte first and 0 otherwise, three zero bytes follow, then a
    // serial and the setting count, which is written as given whatever settings are added after
    // it.
    explicit XSettingsBytes(bool bigEndian, std::uint32_t count) : big_(bigEndian) {
        bytes.push_back(big_ ? 1 : 0);
        bytes.resize(4);
        Number(7, 4);  // the serial
        Number(count, 4);
    }
    // A string setting is the head, a four-byte length and the value padded to four bytes.
    XSettingsBytes& String(const std::string& name, const std::string& value) {
        Head(1, name);
        Number(static_cast<std::uint32_t>(value.size()), 4);
        Padded(value);
        return *this;
    }
    XSettingsBytes& Integer(const std::string& name, std::int32_t value) {
        Head(0, name);
        // A negative value is stored as its two's complement bit pattern, as -400 is below.
        Number(static_cast<std::uint32_t>(value), 4);
        return *this;
    }
    XSettingsBytes& Colour(const std::string& name) {
        Head(2, name);
        // A colour is four channels of two bytes each; the test reads channels 1 and 3 back.
        for (std::uint32_t channel : {0x1111u, 0x2222u, 0x3333u, 0xffffu}) Number(channel, 2);
        return *this;
    }
    std::vector<std::uint8_t> bytes;

private:
    // Writes the low size bytes of value, the highest first when big-endian: 7 as four bytes is 00
    // 00 00 07 there and 07 00 00 00 otherwise.
    void Number(std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (big_ ? size - 1 - i : i);
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    void Padded(const std::string& text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        // Zero bytes up to the next multiple of four: the 13-byte Net/ThemeName gets three, and a
        // 12-byte name gets none.
        bytes.resize(bytes.size() + (4 - text.size() % 4) % 4);
    }
    // Each setting starts with its type byte, an unused byte, a two-byte name length, the padded
    // name and the serial of its last change.
    void Head(std::uint8_t type, const std::string& name) {
        bytes.push_back(type);
        bytes.push_back(0);
        Number(static_cast<std::uint32_t>(name.size()), 2);
        Padded(name);
        Number(3, 4);  // the last change's serial
    }
    bool big_;
};

TEST(XSettings, ReadsEverySettingInEitherByteOrder) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "MSB first" : "LSB first");
        const auto bytes = XSettingsBytes(big, 4)
                               .Integer("Net/DoubleClickTime", -400)
                               .String("Net/ThemeName", "Adwaita-dark")
                               .Colour("Gtk/Colour")
                               .String("Gtk/FontName", "")
                               .bytes;
        const auto settings = ParseXSettings(bytes);
        ASSERT_TRUE(settings.has_value());
        // Four settings with the empty string among them, so an empty value still counts as a
        // setting.
        ASSERT_EQ(settings->size(), 4u);
        EXPECT_EQ(settings->at("Net/ThemeName").type, XSetting::Type::String);
        EXPECT_EQ(settings->at("Net/ThemeName").text, "Adwaita-dark");
        EXPECT_EQ(settings->at("Net/DoubleClickTime").integer, -400);
        EXPECT_EQ(settings->at("Gtk/Colour").colour[1], 0x2222);
        EXPECT_EQ(settings->at("Gtk/Colour").colour[3], 0xffff);
        EXPECT_EQ(settings->at("Gtk/FontName").text, "");
    }
}

// Whatever is cut short, claims more than there is or is not the format reads as nothing,
// never past the end (the sanitizer build and the fuzzer watch that).
TEST(XSettings, RefusesInputThatIsNotTheFormatInFull) {
    // Laid out LSB first: the count is at 8, the first type at 12, its name length at 14 and 15,
    // Net/ThemeName with its padding up to 32, its serial at 32 and its value length at 36 to 39.
    const auto good = XSettingsBytes(false, 2)
                          .String("Net/ThemeName", "Greybird")
                          .Integer("Xft/DPI", 98304)
                          .bytes;
    ASSERT_TRUE(ParseXSettings(good).has_value());
    // Every proper prefix, the empty one included, has to be refused.
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ParseXSettings({good.data(), size}).has_value()) << "cut at " << size;
    }
    auto patched = [&good](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // Patched bytes: 3 at 8 claims a third setting; 3 at 12 is no known type; 0xff at 15 makes the
    // name length 0xff0d; 0xff at 36 makes the value 255 bytes long; 0xff at 39 makes it
    // 0xff000008, about four gigabytes.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } kCases[] = {
        {"no byte order", patched(0, 2)},
        {"more settings than there are", patched(8, 3)},
        {"a count of four billion", XSettingsBytes(false, 0xffffffffu).bytes},
        {"an unknown type", patched(12, 3)},
        {"a name past the end", patched(15, 0xff)},
        {"a value past the end", patched(36, 0xff)},
        {"a value four gigabytes long", patched(39, 0xff)},
    };
    for (const auto& c : kCases) {
        EXPECT_FALSE(ParseXSettings(c.bytes).has_value()) << c.what;
    }
    // A header with a count of zero and nothing after it is complete.
    EXPECT_TRUE(ParseXSettings(XSettingsBytes(true, 0).bytes).has_value()) << "no settings";
}

TEST(DesktopTheme, GtkThemesByName) {
    // In these tables 2 is a light panel, 1 a dark one and 0 a name the function does not know,
    // the empty one included.
    const struct {
        const char* name;
        int scheme;
    } kThemes[] = {
        // Light: GTK's own, Xfce's and MATE's defaults and their light sets.
        {"Adwaita", 2},
        {"Xfce", 2},
        {"Greybird", 2},
        {"Menta", 2},
        {"BlueMenta", 2},
        {"TraditionalOk", 2},
        {"YaruOk", 2},
        {"HighContrast", 2},
        {"ContrastHigh", 2},
        // Dark: variants that say so in any case, and those of the sets that do not.
        {"Adwaita-dark", 1},
        {"Arc-Dark", 1},
        {"Yaru-dark", 1},
        {"Greybird-dark", 1},
        {"Mint-Y-Dark-Aqua", 1},
        {"BlackMATE", 1},
        {"HighContrastInverse", 1},
        {"Ambiant-MATE", 1},
        {"Ambiance", 1},
        // Names it does not know, and none.
        {"Nightmare", 0},
        {"Crux", 0},
        {"", 0},
    };
    for (const auto& t : kThemes) {
        EXPECT_EQ(SchemeOfGtkTheme(t.name), t.scheme) << t.name;
    }
}

TEST(DesktopTheme, LxqtThemesByTheirPanel) {
    // An unknown theme gets 0 whatever the palette; system takes the palette window's scheme, and
    // Qt's default light one when none is named, while frost takes the text colour's scheme and is
    // dark when none is named.
    const struct {
        const char* theme;
        int window, text;  // the palette's schemes, 0 when it names none
        int scheme;
    } kThemes[] = {
        {"Clearlooks", 0, 0, 2},
        {"light", 0, 0, 2},
        {"KDE-Plasma", 0, 0, 2},
        {"dark", 0, 0, 1},
        {"ambiance", 0, 0, 1},
        {"Arch-Colors", 0, 0, 1},
        {"Leech", 0, 0, 1},
        {"Valendas", 0, 0, 1},
        {"silver", 0, 0, 1},
        {"kvantum", 0, 0, 1},
        // Painted in the palette's colours: Qt's default ones, or those lxqt.conf names.
        {"system", 0, 0, 2},
        {"system", 1, 2, 1},
        {"frost", 0, 0, 1},
        {"frost", 1, 2, 2},
        {"my-own", 1, 1, 0},
        {"", 0, 0, 0},
    };
    for (const auto& t : kThemes) {
        EXPECT_EQ(SchemeOfLxqtTheme(t.theme, t.window, t.text), t.scheme)
            << t.theme << " " << t.window << t.text;
    }
}

TEST(DesktopTheme, EachDesktopAsksItsOwnSourcesFirst) {
    // The value is a colon-separated list: X-Cinnamon:MATE shows that a known desktop is found
    // after an unknown one, and names it does not know give Other.
    EXPECT_EQ(DesktopFromCurrentDesktop("XFCE"), DesktopKind::Xfce);
    EXPECT_EQ(DesktopFromCurrentDesktop("ubuntu:GNOME"), DesktopKind::Gnome);
    EXPECT_EQ(DesktopFromCurrentDesktop("LXQt"), DesktopKind::Lxqt);
    EXPECT_EQ(DesktopFromCurrentDesktop("X-Cinnamon:MATE"), DesktopKind::Mate);
    EXPECT_EQ(DesktopFromCurrentDesktop("KDE"), DesktopKind::Plasma);
    EXPECT_EQ(DesktopFromCurrentDesktop("sway"), DesktopKind::Other);
    EXPECT_EQ(DesktopFromCurrentDesktop(""), DesktopKind::Other);

    using D = DesktopKind;
    // DesktopTells fields left out keep their defaults; with gtkDarkVariant left out, Xfce's dark
    // mode over a light theme gives 1, while false gives 2.
    const struct {
        const char* what;
        DesktopKind desktop;
        DesktopTells tells;
        int scheme;
    } kCases[] = {
        {"Xfce: dark mode over a light theme", D::Xfce, {.xfcePanel = 1, .gtkTheme = 2}, 1},
        {"Xfce: dark mode, a theme with no dark variant",
         D::Xfce,
         {.xfcePanel = 1, .gtkTheme = 2, .gtkDarkVariant = false},
         2},
        {"Xfce: dark mode, no theme told", D::Xfce, {.xfcePanel = 1}, 1},
        {"Xfce: no dark mode, the theme's panel", D::Xfce, {.xfcePanel = 2, .gtkTheme = 2}, 2},
        {"Xfce: no dark mode, a dark theme", D::Xfce, {.xfcePanel = 2, .gtkTheme = 1}, 1},
        {"Xfce: before the portal", D::Xfce, {.portal = 1, .gtkTheme = 2}, 2},
        {"Xfce: the portal when it knows nothing", D::Xfce, {.portal = 1, .xfcePanel = 2}, 1},
        {"Xfce: nothing told", D::Xfce, {.xfcePanel = 2}, 0},
        {"MATE: its theme", D::Mate, {.portal = 2, .gtkTheme = 1}, 1},
        {"MATE: no settings daemon", D::Mate, {}, 0},
        {"LXQt: its theme", D::Lxqt, {.portal = 1, .gtkTheme = 1, .lxqtTheme = 2}, 2},
        {"Plasma: the portal first", D::Plasma, {.portal = 1, .plasma = 2}, 1},
        {"Plasma: its scheme", D::Plasma, {.plasma = 2, .gtkTheme = 1}, 2},
        {"GNOME: a dark top bar whatever is preferred", D::Gnome, {.portal = 2}, 1},
        {"elsewhere: the portal", D::Other, {.portal = 2, .xfcePanel = 1, .gtkTheme = 1}, 2},
        {"elsewhere: nothing", D::Other, {.plasma = 2}, 0},
    };
    // As the cases show, Xfce takes its dark mode, then the GTK theme, then the portal; MATE and
    // LXQt take their theme over the portal; Plasma takes the portal over its scheme; GNOME gives
    // 1 even when the portal prefers light; other desktops use only the portal.
    for (const auto& c : kCases) {
        EXPECT_EQ(SchemeOfDesktop(c.desktop, c.tells), c.scheme) << c.what;
    }
}

}  // namespace
