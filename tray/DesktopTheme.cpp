// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/DesktopTheme.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The same scale as the header: 1 dark, 2 light, 0 nothing known.
constexpr int kDark = 1;
constexpr int kLight = 2;

// Lowercasing is per byte and ASCII only. The cast to unsigned char keeps bytes above 127 valid
// arguments for std::tolower.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Reads the XSETTINGS wire format: every field in the byte order its first byte names,
// every string padded to four bytes.
class Reader {
public:
    // at_ is a cursor into data_ that only moves forward. Each read first checks that enough bytes
    // remain and otherwise returns failure.
    Reader(std::span<const std::uint8_t> data, bool bigEndian)
        : data_(data), bigEndian_(bigEndian) {}

    bool Skip(std::size_t count) {
        // The test is written as a subtraction so that a huge count cannot overflow at_ + count.
        // at_ never passes data_.size(), so the subtraction cannot wrap.
        if (count > data_.size() - at_) return false;
        at_ += count;
        return true;
    }
    // Reads 1, 2 or 4 bytes in the byte order given. For example, the bytes 01 02 read
    // little-endian give 0x0201, and read big-endian give 0x0102.
    std::optional<std::uint32_t> Number(std::size_t bytes) {
        if (bytes > data_.size() - at_) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::uint32_t byte = data_[at_ + (bigEndian_ ? i : bytes - 1 - i)];
            value = value << 8 | byte;
        }
        at_ += bytes;
        return value;
    }
    std::optional<std::string> Text(std::uint32_t length) {
        if (length > data_.size() - at_) return std::nullopt;
        std::string text(reinterpret_cast<const char*>(data_.data() + at_), length);
        at_ += length;
        // Strings are padded to a multiple of four bytes. A length of 5 skips 3 bytes, and a
        // length of 8 skips (4 − 0) % 4 = 0.
        if (!Skip((4 - length % 4) % 4)) return std::nullopt;
        return text;
    }

private:
    std::span<const std::uint8_t> data_;
    bool bigEndian_;
    std::size_t at_ = 0;
};

}  // namespace

// Byte 0 names the order: 0 for little-endian, 1 for big-endian. Any other value is refused.
std::optional<std::map<std::string, XSetting>> ParseXSettings(std::span<const std::uint8_t> data) {
    if (data.empty() || data[0] > 1) return std::nullopt;
    Reader in(data, data[0] == 1);
    // The two skips pass over the byte-order byte with its three padding bytes and the 4-byte
    // serial. The setting count follows them.
    const auto count = in.Skip(4) && in.Skip(4) ? in.Number(4) : std::nullopt;
    if (!count) return std::nullopt;
    std::map<std::string, XSetting> settings;
    // A count past what is there ends at the first setting that is not.
    for (std::uint32_t i = 0; i < *count; ++i) {
        // Each setting starts with a type byte, one unused byte and a 2-byte name length. The
        // padded name comes next, then a 4-byte serial, then the value.
        const auto type = in.Number(1);
        const auto nameLength = type && in.Skip(1) ? in.Number(2) : std::nullopt;
        auto name = nameLength ? in.Text(*nameLength) : std::nullopt;
        if (!name || !in.Skip(4)) return std::nullopt;  // the last-change serial
        XSetting setting;
        switch (*type) {
            case 0: {
                const auto value = in.Number(4);
                if (!value) return std::nullopt;
                // The cast keeps the bits, so 0xFFFFFFFF becomes -1.
                setting.integer = static_cast<std::int32_t>(*value);
                break;
            }
            case 1: {
                const auto length = in.Number(4);
                auto text = length ? in.Text(*length) : std::nullopt;
                if (!text) return std::nullopt;
                setting.type = XSetting::Type::String;
                setting.text = std::move(*text);
                break;
            }
            case 2:
                // Four 16-bit channels are read in the order red, green, blue, alpha.
                setting.type = XSetting::Type::Colour;
                for (std::uint16_t& channel : setting.colour) {
                    const auto value = in.Number(2);
                    if (!value) return std::nullopt;
                    channel = static_cast<std::uint16_t>(*value);
                }
                break;
            // The length of an unknown type cannot be known, so nothing after it can be read.
            default:
                return std::nullopt;
        }
        // When a name repeats, the later setting replaces the earlier one.
        settings.insert_or_assign(std::move(*name), std::move(setting));
    }
    return settings;
}

// Matching ignores case. The "dark" substring test comes before the lists, so "Adwaita-Dark" is
// dark even though "adwaita" is listed as light. The lists need exact names, so "Adwaita-custom"
// gives 0.
int SchemeOfGtkTheme(std::string_view name) {
    const std::string theme = Lower(name);
    if (theme.empty()) return 0;
    // "Adwaita-dark", "Arc-Dark", "Yaru-dark", "Greybird-dark", "Mint-Y-Dark-Aqua"...
    if (theme.find("dark") != std::string::npos) return kDark;
    // MATE's and Ubuntu's dark sets, whose names do not say so; the Ambiance family paints
    // its panels dark under light windows.
    static constexpr std::array<std::string_view, 5> kDarkThemes = {
        "blackmate", "highcontrastinverse", "contrasthighinverse", "ambiant-mate", "ambiance"};
    if (std::find(kDarkThemes.begin(), kDarkThemes.end(), theme) != kDarkThemes.end()) return kDark;
    // Stock light themes, matched by their whole lowercased name.
    static constexpr std::array<std::string_view, 19> kLightThemes = {
        "adwaita",      "default", "xfce",       "greybird",         "menta",
        "bluementa",    "yaru",    "yaruok",     "traditionalok",    "traditionalgreen",
        "greenlaguna",  "arc",     "breeze",     "highcontrast",     "contrasthigh",
        "radiant-mate", "raleigh", "clearlooks", "clearlooks-phenix"};
    if (std::find(kLightThemes.begin(), kLightThemes.end(), theme) != kLightThemes.end())
        return kLight;
    return 0;
}

// A palette argument of 0 means the config named no such colour.
int SchemeOfLxqtTheme(std::string_view theme, int paletteWindow, int paletteText) {
    const std::string name = Lower(theme);
    // Qt's default palette: light windows, black text.
    if (name == "system") return paletteWindow != 0 ? paletteWindow : kLight;
    // Frost takes the scheme of the text colour. Qt's default text is black, which
    // SchemeOfBackground rates dark, hence the fallback.
    if (name == "frost") return paletteText != 0 ? paletteText : kDark;
    static constexpr std::array<std::string_view, 7> kDarkThemes = {
        "dark", "ambiance", "arch-colors", "leech", "valendas", "kvantum", "silver"};
    static constexpr std::array<std::string_view, 3> kLightThemes = {"clearlooks", "light",
                                                                     "kde-plasma"};
    if (std::find(kDarkThemes.begin(), kDarkThemes.end(), name) != kDarkThemes.end()) return kDark;
    if (std::find(kLightThemes.begin(), kLightThemes.end(), name) != kLightThemes.end())
        return kLight;
    return 0;
}

// Names are tried left to right, and the first known one wins. For "ubuntu:GNOME", "ubuntu"
// matches nothing, then "gnome" gives Gnome. An empty string or an empty segment matches nothing.
DesktopKind DesktopFromCurrentDesktop(std::string_view names) {
    while (!names.empty()) {
        const std::size_t colon = names.find(':');
        const std::string name = Lower(names.substr(0, colon));
        if (name == "kde") return DesktopKind::Plasma;
        if (name == "gnome") return DesktopKind::Gnome;
        if (name == "xfce") return DesktopKind::Xfce;
        if (name == "mate") return DesktopKind::Mate;
        if (name == "lxqt") return DesktopKind::Lxqt;
        // substr with npos takes the rest of the string, so the last name has already been tested
        // when the loop stops.
        if (colon == std::string_view::npos) break;
        names.remove_prefix(colon + 1);
    }
    return DesktopKind::Other;
}

int SchemeOfDesktop(DesktopKind desktop, const DesktopTells& tells) {
    // The desktop's own answer is used when it has one; otherwise the portal's answer is used.
    auto first = [&](int told) { return told != 0 ? told : tells.portal; };
    switch (desktop) {
        case DesktopKind::Plasma:
            // On Plasma the portal comes first, and Plasma's own scheme only fills in when the
            // portal is silent.
            return tells.portal != 0 ? tells.portal : tells.plasma;
        case DesktopKind::Gnome:
            // GNOME always gives dark, whatever the sources told.
            return kDark;
        case DesktopKind::Xfce:
            // Dark mode asks the theme for its dark variant; without one, or off, the panel
            // is the theme's.
            return tells.xfcePanel == kDark && tells.gtkDarkVariant ? kDark : first(tells.gtkTheme);
        case DesktopKind::Mate:
            return first(tells.gtkTheme);
        case DesktopKind::Lxqt:
            return first(tells.lxqtTheme);
        case DesktopKind::Other:
            break;
    }
    // For other desktops only the portal counts, so this may be 0.
    return tells.portal;
}
