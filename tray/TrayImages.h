// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <vector>

#include "tray/IconMask.h"
#include "tray/TrayProtocol.h"

// How the digits are inked. Automatic follows the desktop's colour-scheme preference
// where one is published and otherwise draws light digits with a dark halo, readable
// on any panel. Stored as a number: keep the values.
enum class InkChoice { Automatic = 0, Light = 1, Dark = 2 };

// What a tray pixmap is drawn with: one colour on nothing, or light digits ringed by one
// pixel of dark.
enum class InkStyle { Light, Dark, Halo };

// The tray picture of a mask: ink in the given colour, background transparent, at the
// mask's own size.
QImage TrayImageFromMask(const IconMask& mask, QColor ink);
// The same in a style: Halo rings every ink pixel's background neighbours (eight of
// them) in the dark colour.
QImage TrayImageFromMask(const IconMask& mask, InkStyle style);
// The ink style a choice gives under a colour-scheme preference (see TrayHostWatch).
InkStyle InkStyleFor(InkChoice choice, int colorScheme);

// Everything that makes a tray icon's image; an icon's image is set again only when
// this differs.
struct ImageKey {
    // The primary picture first, then the other sizes.
    std::vector<IconMask> pictures;
    InkStyle ink = InkStyle::Halo;
    IconSize slot;
    // Device pixels of a logical pixel.
    int scale = 1;
    TrayProtocol protocol{};
    friend bool operator==(const ImageKey&, const ImageKey&) = default;
};

// What the desktop decides about every icon's pictures: the area sets it on its icons.
struct TrayLook {
    InkStyle ink = InkStyle::Halo;
    // The small-icon size, in device pixels, and whether the tray has told it yet.
    IconSize slot;
    bool slotKnown = false;
    // Device pixels of a logical pixel.
    int scale = 1;
};

// The Qt icon of a docked XEmbed icon for a key. No pictures give an empty picture of the
// slot's size, which keeps the icon's place; else the primary picture for device pixels,
// cut to the slot once its size is known (slotKnown) rather than scaled grey.
QIcon TrayIconImage(const ImageKey& key, bool slotKnown);
