#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the zone search costs the running clock: its resident memory idle, with the settings
# window open after a search, and in the minute after the window hides. Runs the clock on
# Xvfb with trayer, opens the window by a second launch and types into the zone box.
# Usage: measure-zone-search-memory.sh [PROGRAM] [TEXT]   (default: the release build, "s")
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/release/app/velmora}")
text=${2:-s}
source "$root/scripts/virtual-display.sh"
require_tools Xvfb trayer xdotool xwininfo

start_display 1280x800x24
trayer --edge top --align right --widthtype request --height 18 --SetDockType false \
    --SetPartialStrut false --transparent false --expand false >"$work/tray.log" 2>&1 &
pids+=($!)
tray_up() { xwininfo -root -tree | grep -q '("panel" "trayer")'; }
wait_for 1000 tray_up || { echo "trayer did not come up" >&2; exit 1; }

export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run TZ=UTC LC_ALL=en_US.UTF-8
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$root/res"
"$program" >"$work/clock.log" 2>&1 &
pids+=($!)
clock=$!
rss() { awk '/^VmRSS:/ {printf "%.2f", $2 / 1024}' "/proc/$clock/status"; }
window() { xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n1; }

# A first start shows the settings window; OK hides it, and the clock is idle.
sleep 5
if [[ -n $(window) ]]; then
    xdotool key --window "$(window)" Return
    sleep 10
fi
echo "idle:                 $(rss) MB"
"$program" >/dev/null 2>&1 # a second launch shows the settings window
wait_for 1000 test -n "$(window)" || { echo "no settings window" >&2; exit 1; }
id=$(window)
sleep 1
xdotool windowfocus --sync "$id" key --clearmodifiers alt+z type --delay 200 "$text"
sleep 3
echo "searched \"$text\":$(printf '%*s' $((11 - ${#text})) '') $(rss) MB"
# Esc closes the suggestions, Enter is OK, which hides the window (Esc again would end the
# clock with it).
xdotool key --window "$id" Escape
sleep 0.5
xdotool key --window "$id" Return
wait_for 1000 test -z "$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null)" ||
    echo "the window did not hide" >&2
for after in 1 10 30 60; do
    sleep $((after - ${last:-0}))
    last=$after
    echo "window hidden ${after} s:$(printf '%*s' $((3 - ${#after})) '') $(rss) MB"
done
