#pragma once

#include <QColor>
#include <QStringList>

// What a desktop tells about the colours of its panels, reduced to the colour-scheme
// preference the ink follows (see TrayHostWatch::ColorScheme): 0 nothing known, 1 dark,
// 2 light.

// Light when dark ink stands out better on the background than light ink does (WCAG's
// contrast ratio against black and white); nothing known for an invalid colour.
int SchemeOfBackground(const QColor& background);

// Plasma's colour scheme as its kdeglobals files tell it, the user's first: its panel is
// drawn on [Colors:Window] BackgroundNormal. Files that are missing or name no such colour
// leave Plasma's own default, Breeze, which is light; a value that is no colour tells
// nothing.
int SchemeFromKdeGlobals(const QStringList& files);

// The kdeglobals files Plasma reads, the user's first ($XDG_CONFIG_HOME, $XDG_CONFIG_DIRS).
QStringList KdeGlobalsFiles();

// Whether the session is Plasma's: XDG_CURRENT_DESKTOP names KDE.
bool InPlasmaSession();

// The preference in force: the portal's where it states one, else Plasma's.
int CombinedScheme(int portalScheme, int plasmaScheme);
