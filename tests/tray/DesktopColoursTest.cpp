// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/DesktopColours.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tray/DesktopTheme.h"
#include "tray/DesktopThemeWatch.h"
#include "tray/TrayImages.h"

namespace {

// What a Plasma session tells through its kdeglobals files (the user's, then the system's)
// and the portal, and the ink the digits get under Automatic.
TEST(DesktopColours, PlasmasColourSchemeAndThePortalChooseTheInk) {
    // A light panel background and a dark one; with the light one Automatic picks dark ink, and
    // with the dark one light ink.
    const char* const kLightWindow = "[Colors:Window]\nBackgroundNormal=239,240,241\n";
    const char* const kDarkWindow = "[Colors:Window]\nBackgroundNormal=49,54,59\n";
    // portal is 0 when it tells nothing; in the cases 1 goes with a dark result and 2 with a light
    // one. A BackgroundNormal that is there but unreadable (a word, a channel above 255, only two
    // numbers) gives Halo, while a missing file or Colors:Window group gives dark ink, as under
    // Breeze.
    const struct {
        const char* what;
        const char* user;    // nullptr: no file
        const char* system;  // nullptr: no file
        int portal;
        InkStyle ink;
    } kCases[] = {
        {"no file: Breeze", nullptr, nullptr, 0, InkStyle::Dark},
        {"no colours: Breeze", "[General]\nColorScheme=Whatever\n", nullptr, 0, InkStyle::Dark},
        {"Breeze", kLightWindow, nullptr, 0, InkStyle::Dark},
        {"Breeze Dark", kDarkWindow, nullptr, 0, InkStyle::Light},
        {"a colour name", "[Colors:Window]\nBackgroundNormal=#202326\n", nullptr, 0,
         InkStyle::Light},
        {"with alpha", "[Colors:Window]\nBackgroundNormal=20,20,20,255\n", nullptr, 0,
         InkStyle::Light},
        {"the view's colour is not the panel's",
         "[Colors:View]\nBackgroundNormal=20,20,20\n[Colors:Window]\nBackgroundNormal=250,250,"
         "250\n",
         nullptr, 0, InkStyle::Dark},
        {"no colour", "[Colors:Window]\nBackgroundNormal=dark\n", nullptr, 0, InkStyle::Halo},
        {"out of range", "[Colors:Window]\nBackgroundNormal=300,0,0\n", nullptr, 0, InkStyle::Halo},
        {"two numbers", "[Colors:Window]\nBackgroundNormal=20,20\n", nullptr, 0, InkStyle::Halo},
        {"the user's file first", kDarkWindow, kLightWindow, 0, InkStyle::Light},
        {"the system's when the user's says nothing", "[General]\n", kDarkWindow, 0,
         InkStyle::Light},
        {"the portal's preference first", kLightWindow, nullptr, 1, InkStyle::Light},
        {"the portal prefers light", kDarkWindow, nullptr, 2, InkStyle::Dark},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so no file from an earlier case is seen.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QStringList files;
        // Both paths are listed, the user's first, even when a case writes no file there, so the
        // reader has to cope with a missing file.
        for (const char* name : {"user", "system"}) {
            ASSERT_TRUE(QDir(folder.path()).mkdir(name));
            files.append(folder.filePath(name) + "/kdeglobals");
        }
        for (int i = 0; i < 2; ++i) {
            const char* text = i == 0 ? c.user : c.system;
            if (text == nullptr) continue;
            QFile file(files[i]);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        // The kdeglobals result goes in as the Plasma field beside the portal's value, so the
        // portal cases show which of the two SchemeOfDesktop takes first for Plasma.
        const int scheme = SchemeOfDesktop(
            DesktopKind::Plasma, {.portal = c.portal, .plasma = SchemeFromKdeGlobals(files)});
        EXPECT_EQ(InkStyleFor(InkChoice::Automatic, scheme), c.ink);
        // A choice of the user's stands whatever the desktop tells.
        EXPECT_EQ(InkStyleFor(InkChoice::Light, scheme), InkStyle::Light);
        EXPECT_EQ(InkStyleFor(InkChoice::Dark, scheme), InkStyle::Dark);
    }
}

// The Plasma theme named in plasmarc paints the panel in colours of its own where it has
// them (Breeze Dark's panel is dark under a light colour scheme); Breeze follows the scheme.
TEST(DesktopColours, APlasmaThemesOwnColoursComeBeforeTheColourScheme) {
    // The four XDG variables point into the temporary root, so PlasmaColourFiles and the theme
    // lookup see only the files written below; the old values are saved so they can be put back at
    // the end.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const char* const kVariables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                      "XDG_DATA_DIRS"};
    std::vector<std::pair<const char*, QByteArray>> saved;
    for (const char* name : kVariables) {
        // qgetenv gives a null array for an unset variable, and the restore at the end turns that
        // back into unsetting it.
        saved.emplace_back(name, qgetenv(name));
        qputenv(name, QFile::encodeName(root.filePath(name)));
    }
    // An ASSERT inside this lambda ends only the lambda, not the test.
    auto write = [&](const QString& path, const char* text) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    const QString config = root.filePath("XDG_CONFIG_HOME");
    write(config + "/kdeglobals", "[Colors:Window]\nBackgroundNormal=239,240,241\n");
    // breeze-dark has a colors file of its own with a dark panel; default has only metadata, so
    // under it the light scheme decides.
    write(root.filePath("XDG_DATA_DIRS") + "/plasma/desktoptheme/breeze-dark/colors",
          "[Colors:Window]\nBackgroundNormal=42,46,50\n");
    write(root.filePath("XDG_DATA_DIRS") + "/plasma/desktoptheme/default/metadata.json", "{}");
    // The last case names a path that leads to breeze-dark's folder through .., yet gets dark ink,
    // because such a name is not followed; a theme that is not installed also falls back to the
    // scheme.
    const struct {
        const char* plasmarc;  // nullptr: none
        InkStyle ink;
    } kThemes[] = {
        {nullptr, InkStyle::Dark},
        {"[Theme]\nname=default\n", InkStyle::Dark},
        {"[Theme]\nname=breeze-dark\n", InkStyle::Light},
        {"[Theme]\nname=not-installed\n", InkStyle::Dark},
        {"[Theme]\nname=../XDG_DATA_DIRS/plasma/desktoptheme/breeze-dark\n", InkStyle::Dark},
    };
    for (const auto& t : kThemes) {
        SCOPED_TRACE(t.plasmarc != nullptr ? t.plasmarc : "no plasmarc");
        // Removed first so that the case without a plasmarc does not see the previous case's file.
        QFile::remove(config + "/plasmarc");
        if (t.plasmarc != nullptr) write(config + "/plasmarc", t.plasmarc);
        EXPECT_EQ(InkStyleFor(InkChoice::Automatic, SchemeFromKdeGlobals(PlasmaColourFiles())),
                  t.ink);
    }
    // Puts each variable back, and unsets those that were unset before.
    for (const auto& [name, value] : saved) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
}

// LXQt's theme and palette, each from the first lxqt.conf that names it (the user's, then
// LXQt's own default, Clearlooks).
TEST(DesktopColours, LxqtsThemeFromTheFirstFileThatNamesIt) {
    // icon_theme does not count as naming a theme, as the case whose user file has only icon_theme
    // shows.
    const char* const kDefault = "[General]\ntheme=Clearlooks\nicon_theme=breeze\n";
    // A user file that names a theme decides even when the theme is unknown, so that case gives 0
    // rather than the default's 2; the palette's colours count only for themes painted in them,
    // such as system and frost.
    const struct {
        const char* what;
        const char* user;  // nullptr: no file
        const char* system;
        int scheme;
    } kCases[] = {
        {"LXQt's default", nullptr, kDefault, 2},
        {"the user's theme", "[General]\ntheme=dark\n", kDefault, 1},
        {"the user's file names none", "[General]\nicon_theme=Papirus\n", kDefault, 2},
        {"system in a dark palette",
         "[General]\ntheme=system\n[Palette]\nwindow_color=#232323\ntext_color=#b8b8b8\n", kDefault,
         1},
        {"system in Qt's palette", "[General]\ntheme=system\n", kDefault, 2},
        {"frost on a light palette's text", "[General]\ntheme=frost\n[Palette]\ntext_color=#000\n",
         kDefault, 1},
        {"a theme of the user's own", "[General]\ntheme=mine\n", kDefault, 0},
        {"nothing", nullptr, nullptr, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QStringList files;
        for (const char* text : {c.user, c.system}) {
            // Files are named 0.conf and 1.conf in list order, and a path is listed even when no
            // file is written to it.
            files.append(folder.filePath(QString::number(files.size()) + ".conf"));
            if (text == nullptr) continue;
            QFile file(files.back());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        EXPECT_EQ(SchemeFromLxqtConfig(files), c.scheme);
    }
}

// GTK 3 draws a theme it cannot find, or one for GTK 2 only, as Adwaita without a variant:
// light, and the Xfce panel's dark mode has nothing to take.
TEST(DesktopColours, GtkThemesAsGtkFindsThem) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // HOME is redirected too, since one theme sits under its .themes folder; the old values are
    // saved so they can be put back.
    const char* const kVariables[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "HOME"};
    std::vector<std::pair<const char*, QByteArray>> saved;
    for (const char* name : kVariables) {
        saved.emplace_back(name, qgetenv(name));
        qputenv(name, QFile::encodeName(root.filePath(name)));
    }
    auto touch = [&](const QString& path) {
        // Only the files' presence matters, so empty ones are enough.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(root.filePath(path)).path()));
        QFile(root.filePath(path)).open(QIODevice::WriteOnly);
    };
    // Mine has a gtk-dark.css, which gives it a dark variant, yet its name alone tells no scheme,
    // so it gets 0.
    touch("XDG_DATA_HOME/themes/Mine/gtk-3.0/gtk.css");
    touch("XDG_DATA_HOME/themes/Mine/gtk-3.0/gtk-dark.css");
    // Found under HOME/.themes in a gtk-3.20 folder, Greybird keeps the light scheme of its name
    // and has no dark variant.
    touch("HOME/.themes/Greybird/gtk-3.20/gtk.css");
    touch("XDG_DATA_DIRS/themes/Arc-Dark/gtk-3.0/gtk.css");
    touch("XDG_DATA_DIRS/themes/Xfce/gtk-2.0/gtkrc");
    // Adwaita needs no files for its dark variant, and a path through .. is not followed even
    // though it reaches Arc-Dark's folder, so it reads as a missing theme.
    const struct {
        const char* name;
        int scheme;
        bool darkVariant;
    } kThemes[] = {
        {"Adwaita", 2, true},   {"HighContrastInverse", 1, false},
        {"Mine", 0, true},      {"Greybird", 2, false},
        {"Arc-Dark", 1, false}, {"Xfce", 2, false},
        {"Missing", 2, false},  {"../XDG_DATA_DIRS/themes/Arc-Dark", 2, false},
    };
    for (const auto& t : kThemes) {
        const GtkThemeLook look = LookOfGtkTheme(t.name);
        EXPECT_EQ(look.scheme, t.scheme) << t.name;
        EXPECT_EQ(look.darkVariant, t.darkVariant) << t.name;
    }
    for (const auto& [name, value] : saved) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
}

// Dark ink where it has the better contrast, light ink elsewhere: the turn lies between
// #757575 and #777777, where black and white stand out equally (4.6:1).
TEST(DesktopColours, TheBackgroundsLightnessDecides) {
    const struct {
        const char* colour;
        int scheme;
    } kBackgrounds[] = {
        {"#eff0f1", 2}, {"#f6f5f4", 2}, {"#777777", 2}, {"#757575", 1},
        {"#353535", 1}, {"#000000", 1}, {"#ffffff", 2}, {"#0000ff", 1},
    };
    for (const auto& b : kBackgrounds) {
        // Pure blue counts as dark, and an invalid QColor gives 0, the value for no scheme.
        EXPECT_EQ(SchemeOfBackground(QColor::fromString(b.colour)), b.scheme) << b.colour;
    }
    EXPECT_EQ(SchemeOfBackground(QColor()), 0);
}

}  // namespace
