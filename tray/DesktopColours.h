// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QStringList>

// What a desktop tells about the colours of its panels, reduced to the colour-scheme
// preference the ink follows (see TrayHostWatch::ColorScheme): 0 nothing known, 1 dark,
// 2 light. The other desktops' sources are in DesktopThemeWatch.h.

// Light when dark ink stands out better on the background than light ink does (WCAG's
// contrast ratio against black and white); nothing known for an invalid colour.
int SchemeOfBackground(const QColor& background);

// Plasma's colour scheme as files in the form of kdeglobals tell it, the first that names
// the colour counting: its panel is drawn on [Colors:Window] BackgroundNormal. Files that
// are missing or name no such colour leave Plasma's own default, Breeze, which is light; a
// value that is no colour tells nothing.
int SchemeFromKdeGlobals(const QStringList& files);

// The files Plasma takes its panel's colours from, first the one that counts: the Plasma
// theme's own colours where it has them (plasmarc's [Theme] name; Breeze, "default", has
// none and follows the colour scheme), then the kdeglobals files, the user's first.
QStringList PlasmaColourFiles();
