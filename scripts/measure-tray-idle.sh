#!/usr/bin/env bash
# Whole-process figures of the idle clock with its icons docked in a tray (trayer under
# Xvfb), beside tint2's own clock measured in the same display at the same time:
# resident memory, context switches of all threads per hour, and the time from start to
# icons docked (to the panel shown, for tint2), the median of three starts.
# Usage: scripts/measure-tray-idle.sh [program] [seconds]
#   (default: build/release/app/velmora, 120 s)
# WM=none measures without a window manager; by default openbox runs, as on a desktop.
# The program starts as a user would have it: a stored difference (so the settings
# window hides at its first paint), zones.dat in its working folder, a 12-hour locale
# (three icons).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/release/app/velmora}")
seconds=${2:-120}
wm=${WM:-openbox}
icons=3
name=$(basename "$program")

for tool in Xvfb trayer xwininfo; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    }
done
[[ -x $program ]] || {
    echo "no program at $program (cmake --build --preset release builds it)" >&2
    exit 1
}

source "$root/scripts/virtual-display.sh"

now() { date +%s.%N; }
elapsed_ms() { awk -v a="$1" -v b="$(now)" 'BEGIN {printf "%d", (b - a) * 1000}'; }
median() { tr ' ' '\n' | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

start_display 640x480x24

if [[ $wm == openbox ]] && command -v openbox >/dev/null; then
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    pids+=($!)
    wait_for 1000 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
else
    wm=none
fi

trayer --edge top --align right --widthtype request --height 18 --SetDockType false \
    --SetPartialStrut false --transparent false --expand false >"$work/tray.log" 2>&1 &
pids+=($!)
# (Reads all of xwininfo's output: a reader that stops early would end it by SIGPIPE.)
tray_window() { xwininfo -root -tree | awk '/\("panel" "trayer"\)/ && !id {id = $1} END {print id}'; }
tray_up() { [[ -n $(tray_window) ]]; }
wait_for 1000 tray_up || {
    echo "trayer did not come up" >&2
    exit 1
}
tray=$(tray_window)

# The program's viewable windows inside the panel.
docked() {
    local count=0
    for id in $(xwininfo -tree -id "$tray" | awk -v n="(\"$name\"" 'index($0, n) {print $1}'); do
        xwininfo -id "$id" | grep -q IsViewable && count=$((count + 1))
    done
    ((count >= icons))
}

mkdir -p "$work/config/Korvanel" "$work/run"
printf '[Defaults]\nDifference=-7\nShape=1\nZoneName=Far Away\n' >"$work/config/Korvanel/$name.conf"
cp "$root/res/zones.dat" "$work/run/"
start_program() {
    (cd "$work/run" && exec env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY \
        QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" LC_ALL=en_US.UTF-8 TZ=UTC \
        "$program" >>"$work/program.log" 2>&1) &
    pid=$!
    pids+=("$pid")
}

# tint2 with nothing but its clock, hours and minutes as the program shows them.
cat >"$work/tint2rc" <<'EOF'
panel_items = C
panel_size = 120 24
panel_position = bottom left horizontal
background_color = #c0c0c0 100
time1_format = %H:%M
EOF
panel_shown() { xwininfo -root -tree | grep -q '("tint2" "Tint2")'; }
start_tint2() {
    tint2 -c "$work/tint2rc" >>"$work/tint2.log" 2>&1 &
    tint2_pid=$!
    pids+=("$tint2_pid")
}
have_tint2=$(command -v tint2 >/dev/null && echo yes || echo no)

all_gone() { ! xwininfo -root -tree | grep -q "(\"$name\" \|(\"tint2\" "; }

# Start-up, three times each; the last start of each stays for the idle count.
program_ms=() tint2_ms=()
for run in 1 2 3; do
    start=$(now)
    start_program
    wait_for 3000 docked || {
        echo "the icons did not dock:" >&2
        cat "$work/program.log" >&2
        exit 1
    }
    program_ms+=("$(elapsed_ms "$start")")
    if [[ $have_tint2 == yes ]]; then
        start=$(now)
        start_tint2
        wait_for 3000 panel_shown && tint2_ms+=("$(elapsed_ms "$start")")
    fi
    if ((run < 3)); then
        kill "$pid" ${tint2_pid:-} 2>/dev/null || true
        wait "$pid" ${tint2_pid:-} 2>/dev/null || true
        wait_for 1000 all_gone
    fi
done
sleep 3 # let start-up settle before counting

settings_shown() {
    for id in $(xwininfo -root -children | awk -v n="\"Velmora\": (\"$name\"" 'index($0, n) {print $1}'); do
        xwininfo -id "$id" | grep -q IsViewable && return 0
    done
    return 1
}
if settings_shown; then
    echo "note: the settings window is open; it should have hidden at its first paint" >&2
fi

# Every thread counts: Qt reads the X connection on a thread of its own.
switches() { cat /proc/"$1"/task/*/status | awk '/^(non)?voluntary_ctxt_switches/ {s += $2} END {print s}'; }
measured=("$pid")
[[ $have_tint2 == yes ]] && measured+=("$tint2_pid")
declare -A before
for p in "${measured[@]}"; do before[$p]=$(switches "$p"); done
sleep "$seconds"

report() {
    local label=$1 p=$2 started=$3
    local n=$(($(switches "$p") - before[$p]))
    printf '%-8s VmRSS %6d kB  context switches %5d in %d s = %6d an hour  start to %s: %s ms (median of %s)\n' \
        "$label" "$(awk '/^VmRSS/ {print $2}' /proc/"$p"/status)" "$n" "$seconds" \
        $((n * 3600 / seconds)) "$4" "$(echo "$started" | median)" "$started"
}
echo "window manager: $wm"
report "$name" "$pid" "${program_ms[*]}" docked
[[ $have_tint2 == yes ]] && report tint2 "$tint2_pid" "${tint2_ms[*]}" shown
exit 0
