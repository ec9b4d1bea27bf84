#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the application icon images in res/icons from velmora.svg. The 16-pixel
# image is drawn pixel by pixel instead, because the scaled-down drawing turns to mush.
set -euo pipefail
cd "$(dirname "$0")/../res/icons"
for s in 32 48 128; do
    convert -background none -density 300 velmora.svg -resize "${s}x${s}" "velmora-$s.png"
done
convert -size 16x16 xc:none +antialias \
    -fill '#f4f1e8' -stroke '#1d3557' -strokewidth 2 -draw "circle 7,8 7,2" \
    -stroke none -fill '#1d3557' -draw "rectangle 7,4 7,8" -draw "line 7,8 10,10" \
    -draw "point 10,11" -draw "point 9,10" \
    -fill '#e63946' -draw "circle 12.5,3.5 12.5,0.5" \
    -fill white -draw "point 12,2" -draw "point 12,3" -draw "point 13,3" \
    velmora-16.png
