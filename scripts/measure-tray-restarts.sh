#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a tray restart costs the clock in memory: the program runs in trayer under Xvfb,
# trayer is stopped and started again N times, each time until the icons are docked
# again, and the resident memory and the heap are read before and after. The first
# restarts only warm up (fonts, caches, Qt's one-time allocations).
# Usage: scripts/measure-tray-restarts.sh [program] [restarts] [icons]
#   (default: build/release/app/velmora, 60 restarts; icons 3, the clock in a 12-hour
#   locale; any Qt tray program can be measured, e.g. one with bare QSystemTrayIcons)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/release/app/velmora}")
restarts=${2:-60}
icons=${3:-3}
warmup=${WARMUP:-5}
name=$(basename "$program")

source "$root/scripts/virtual-display.sh"
require_tools Xvfb trayer xwininfo
[[ -x $program ]] || {
    echo "no program at $program (cmake --build --preset release builds it)" >&2
    exit 1
}
trap '[[ -n $tray_pid ]] && kill "$tray_pid" 2>/dev/null; stop_all' EXIT
tray_pid=
start_display 640x480x24

# (Reads all of xwininfo's output: a reader that stops early would end it by SIGPIPE.)
tray_window() { xwininfo -root -tree | awk '/\("panel" "trayer"\)/ && !id {id = $1} END {print id}'; }
tray_up() { [[ -n $(tray_window) ]]; }
tray_down() { [[ -z $(tray_window) ]]; }
start_tray() {
    trayer --edge top --align right --widthtype request --height 18 --SetDockType false \
        --SetPartialStrut false --transparent false --expand false >>"$work/tray.log" 2>&1 &
    tray_pid=$!
    wait_for 1000 tray_up || {
        echo "trayer did not come up" >&2
        exit 1
    }
    tray=$(tray_window)
}
stop_tray() {
    kill "$tray_pid"
    wait "$tray_pid" 2>/dev/null || true
    tray_pid=
    wait_for 1000 tray_down
}
# The program's viewable windows inside the panel.
docked() {
    local count=0
    for id in $(xwininfo -tree -id "$tray" 2>/dev/null | awk -v n="(\"$name\"" 'index($0, n) {print $1}'); do
        xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && count=$((count + 1))
    done
    ((count >= icons))
}

mkdir -p "$work/config/Korvanel" "$work/run"
printf '[Defaults]\nDifference=-7\nShape=1\nZoneName=Far Away\n' >"$work/config/Korvanel/$name.conf"
cp "$root/res/zones.dat" "$work/run/"
(cd "$work/run" && exec env -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus \
    QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" LC_ALL=en_US.UTF-8 TZ=UTC \
    "$program" >>"$work/program.log" 2>&1) &
pid=$!
pids+=("$pid")

start_tray
restart() {
    stop_tray
    # Long enough for the program to see the tray gone, as after a real crash.
    sleep 0.3
    start_tray
    wait_for 3000 docked || {
        echo "the icons did not dock again:" >&2
        cat "$work/program.log" >&2
        exit 1
    }
}
wait_for 3000 docked || {
    echo "the icons did not dock:" >&2
    cat "$work/program.log" >&2
    exit 1
}
for ((r = 0; r < warmup; r++)); do restart; done
sleep 1

# Rss splits into anonymous memory (the heap, malloc's other arenas: where a leak shows)
# and pages of mapped files (libraries, fonts), which the kernel may drop while they lie
# unused and reads back in when code runs again: those come and go without any leak.
rss() { awk '/^Rss:/ {print $2}' /proc/"$pid"/smaps_rollup; }
status() { awk -v k="$1:" '$1 == k {print $2}' /proc/"$pid"/status; }
heap() { awk '/\[heap\]/ {h = 1; next} /^[0-9a-f]+-/ {h = 0} h && /^Rss:/ {s += $2} END {print s + 0}' /proc/"$pid"/smaps; }
rss0=$(rss) anon0=$(status RssAnon) file0=$(status RssFile) heap0=$(heap)
for ((r = 0; r < restarts; r++)); do restart; done
sleep 1
rss1=$(rss) anon1=$(status RssAnon) file1=$(status RssFile) heap1=$(heap)
printf '%s: %d restarts after %d to warm up: Rss %d -> %d kB (%+d), %.1f kB a restart\n' \
    "$name" "$restarts" "$warmup" "$rss0" "$rss1" $((rss1 - rss0)) \
    "$(awk -v a="$rss0" -v b="$rss1" -v n="$restarts" 'BEGIN {print (b - a) / n}')"
printf '  anonymous %+d kB ([heap] %d -> %d kB, %+d), file pages %+d kB\n' \
    $((anon1 - anon0)) "$heap0" "$heap1" $((heap1 - heap0)) $((file1 - file0))
