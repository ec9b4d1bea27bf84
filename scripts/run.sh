#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds velmora and starts it from a folder holding the shipped zone list. On a desktop
# it simply runs, its icons in the desktop's tray. Without a display it runs in a virtual
# one (Xvfb) with a tray panel (trayer, when installed), saves a screenshot of the screen
# and one of the tray, prints where, and stops what it started.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/default
run_dir=$build/run
seconds=${RUN_SECONDS:-3}

cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-2}" --target velmora

mkdir -p "$run_dir"
if [[ -f $root/res/zones.dat ]]; then
    cp "$root/res/zones.dat" "$run_dir/zones.dat"
else
    echo "note: res/zones.dat is not there yet; the zone list will be empty" >&2
fi
cd "$run_dir"

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec "$build/app/velmora"
fi

source "$root/scripts/virtual-display.sh"
start_display 1024x768x24
export QT_QPA_PLATFORM=xcb

if command -v trayer >/dev/null; then
    trayer --edge bottom --align right --widthtype request --height 24 \
        --transparent false --tint 0xd0d0d0 2>"$work/trayer.log" &
    pids+=($!)
    sleep 0.5
else
    echo "note: trayer is not installed; no tray panel, so no icons can show" >&2
fi

"$build/app/velmora" &
pids+=($!)
sleep "$seconds"

if ! kill -0 "${pids[-1]}" 2>/dev/null; then
    echo "velmora ended on its own within ${seconds} s" >&2
fi
import -window root "$run_dir/screenshot.png"
echo "Screenshot of the virtual display ($DISPLAY) after ${seconds} s: $run_dir/screenshot.png"

# The tray panel on its own, enlarged eight times without smoothing so each icon pixel
# shows as a sharp square. trayer packs icons right to left: the hours are rightmost.
panel=$(xwininfo -name panel 2>/dev/null | awk '/Window id:/ {print $4}' || true)
if [[ -n $panel ]]; then
    import -window "$panel" "$work/tray.png"
    convert "$work/tray.png" -filter point -resize 800% "$run_dir/tray.png"
    echo "Screenshot of the tray, eight times enlarged: $run_dir/tray.png"
fi
