#!/usr/bin/env bash
# Whole-process figures of an idle program with three docked tray icons: resident
# memory and wake-ups (context switches) per minute, under Xvfb with trayer.
# Usage: scripts/measure-tray-idle.sh [program] [seconds]
set -euo pipefail

program=${1:-build/release/tests/e2e/tray_demo}
seconds=${2:-60}
work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec {fd}>"$work/display"
Xvfb -displayfd "$fd" -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")

# A window manager, as on a desktop: without one, Qt keeps a window it hid active, and a
# caret in it (the clock's settings window) goes on blinking twice a second.
if command -v openbox >/dev/null; then
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    pids+=($!)
fi

trayer --edge top --align right --widthtype request --height 18 --SetDockType false \
    --SetPartialStrut false --transparent false --expand false >"$work/tray.log" 2>&1 &
pids+=($!)
sleep 1

env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work" "$program" >"$work/out" 2>&1 &
pid=$!
pids+=("$pid")
for _ in $(seq 100); do
    [[ $(xwininfo -root -tree | grep -c "$(basename "$program")\": (") -ge 3 ]] && break
    sleep 0.1
done
sleep 3  # let start-up settle before counting

# Every thread counts: Qt reads the X connection on a thread of its own.
switches() { cat /proc/"$1"/task/*/status | awk '/^(non)?voluntary_ctxt_switches/ {s += $2} END {print s}'; }
before=$(switches "$pid")
sleep "$seconds"
after=$(switches "$pid")
grep -E '^(VmRSS|VmHWM|RssAnon|RssFile|Threads)' "/proc/$pid/status"
echo "context switches in ${seconds} s: $((after - before))"
