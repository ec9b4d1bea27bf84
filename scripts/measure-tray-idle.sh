#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process figures of the idle clock with its icons in a tray under Xvfb, beside a
# bare Qt tray program (tests/bench/BareTray.cpp: three icons changed on the minute) and
# tint2's own clock, all measured in the same run, on the same display:
#   resident, proportional and private memory (/proc/PID/smaps_rollup), wake-ups (the
#   voluntary context switches of all threads) and CPU seconds an hour while idle, the
#   time from start to icons shown (median of the starts), and how long after the full
#   minute the icons change (median and maximum over some minutes: the program's first
#   write to the X server or the D-Bus socket after the minute, timed by strace).
# The velmora rows are its two shapes; --before adds the same rows for another build.
# The last line of each table gives velmora's ratios to the bare Qt program.
#
# Usage: scripts/measure-tray-idle.sh [options] [program [seconds]]
#   --program PATH      velmora to measure (build/release/app/velmora)
#   --before PATH       also measure this build of velmora, e.g. one of an older commit
#   --more-zones        also measure velmora's two shapes with five further zones
#   --bare PATH         the bare Qt tray program (build/release/tests/bench/bare_tray;
#                       built with the benchmarks, that is with testing on)
#   --host HOST         the tray: trayer (XEmbed, default), or a StatusNotifierItem host
#                       over D-Bus: xfce (the Xfce panel's notification area), mate (the
#                       MATE panel's), plasma (Plasma's shell with kded5's watcher) or
#                       gnome (GNOME Shell with the AppIndicator extension; its own
#                       window manager)
#   --seconds N         length of the idle count (360)
#   --minutes N         minute changes watched for the latency (5; 0 leaves it out)
#   --starts N          starts of each program for the start-up median (5)
#   --gtk-theme MODE    as-is (default): the system as it is; with: with Qt's GTK
#                       platform theme (qt6-gtk-platformtheme); both: one table without
#                       and one with it.
#                       When it is not installed, the run fetches the package with
#                       apt-get download and unpacks it into its scratch folder, where
#                       only the measured programs find it (QT_PLUGIN_PATH); when it is
#                       installed, the run removes it with apt-get for the table without
#                       (as root) and installs it again at the end
#   --breakdown         also list where the memory of velmora and the bare program goes,
#                       by mapped file
# WM=none measures without a window manager; by default openbox runs, as on a desktop.
# The programs run as a user on Xfce would have them: XDG_CURRENT_DESKTOP=XFCE (so Qt
# takes the GTK theme when it is installed), a D-Bus session, a stored difference (so
# the clock starts hidden, without its settings window), zones.dat in the working folder
# and a 12-hour locale (three icons).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/build/release/app/velmora
before=
more_zones=no
bare=$root/build/release/tests/bench/bare_tray
host=trayer
seconds=360
minutes=5
starts=5
gtk_theme=as-is
breakdown=no
positional=()
while (($# > 0)); do
    case $1 in
    --program) program=$2 && shift ;;
    --before) before=$2 && shift ;;
    --more-zones) more_zones=yes ;;
    --bare) bare=$2 && shift ;;
    --host) host=$2 && shift ;;
    --seconds) seconds=$2 && shift ;;
    --minutes) minutes=$2 && shift ;;
    --starts) starts=$2 && shift ;;
    --gtk-theme) gtk_theme=$2 && shift ;;
    --breakdown) breakdown=yes ;;
    -h | --help) sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//' && exit 0 ;;
    -*) echo "unknown option $1 (--help lists them)" >&2 && exit 2 ;;
    *) positional+=("$1") ;;
    esac
    shift
done
((${#positional[@]} > 0)) && program=${positional[0]}
((${#positional[@]} > 1)) && seconds=${positional[1]}
wm=${WM:-openbox}
theme_package=qt6-gtk-platformtheme

case $host in trayer | xfce | mate | plasma | gnome) ;; *) echo "--host takes trayer, xfce, mate, plasma or gnome" >&2 && exit 2 ;; esac
case $gtk_theme in as-is | with | both) ;; *) echo "--gtk-theme takes as-is, with or both" >&2 && exit 2 ;; esac
needed=(Xvfb xwininfo xprop dbus-daemon)
case $host in
trayer) needed+=(trayer) ;;
xfce) needed+=(xfce4-panel busctl) ;;
mate) needed+=(mate-panel busctl dbus-update-activation-environment) ;;
plasma) needed+=(plasmashell kded5 busctl dbus-update-activation-environment) ;;
gnome) needed+=(gnome-shell gsettings busctl) ;;
esac
# What a session of that desktop tells its programs.
case $host in
mate) desktop=MATE ;;
plasma) desktop=KDE ;;
gnome) desktop=GNOME ;;
*) desktop=XFCE ;;
esac
# GNOME Shell is its own window manager.
[[ $host == gnome ]] && wm=none
((minutes > 0)) && needed+=(strace)
source "$root/scripts/virtual-display.sh"
require_tools "${needed[@]}"
for p in "$program" ${before:+"$before"} "$bare"; do
    [[ -x $p ]] || {
        echo "no program at $p (cmake --build --preset release builds it; the bare one" \
            "comes with the benchmarks)" >&2
        exit 1
    }
done
program=$(realpath "$program") bare=$(realpath "$bare")
[[ -n $before ]] && before=$(realpath "$before")

now() { date +%s.%N; }
elapsed_ms() { awk -v a="$1" -v b="$(now)" 'BEGIN {printf "%d", (b - a) * 1000}'; }
median() { tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{v[NR] = $1} END {print NR ? v[int((NR + 1) / 2)] : "-"}'; }

theme_installed() { dpkg-query -W -f '${Status}' "$theme_package" 2>/dev/null | grep -q 'ok installed'; }
theme_was_installed=$(theme_installed && echo yes || echo no)
theme_plugins=
# With the theme: when it is not installed, its package is unpacked into the scratch
# folder and the programs find it through QT_PLUGIN_PATH, which is all that installing
# it changes for them. Without it: an installed theme has to be removed for the run.
set_theme() {
    theme_plugins=
    if [[ $1 == yes ]] && ! theme_installed; then
        (cd "$work" && apt-get download -qq "$theme_package") >"$work/apt.log" 2>&1 &&
            dpkg-deb -x "$work/${theme_package}"_*.deb "$work/theme" || {
            cat "$work/apt.log" >&2
            exit 1
        }
        theme_plugins=$(dirname "$(dirname "$(find "$work/theme" -name 'libqgtk3.so')")")
    elif [[ $1 == no ]] && theme_installed; then
        apt-get remove -y -qq "$theme_package" >"$work/apt.log" 2>&1 || {
            cat "$work/apt.log" >&2
            exit 1
        }
    fi
}
restore_theme() {
    if [[ $theme_was_installed == yes ]] && ! theme_installed; then
        apt-get install -y -qq "$theme_package" >"$work/apt.log" 2>&1 || cat "$work/apt.log" >&2
    fi
}

# The D-Bus session comes before the display's programs, and xfconfd, which D-Bus starts
# for the panel, reads its settings from the session's XDG_CONFIG_HOME.
export XDG_CONFIG_HOME=$work/host-config
mkdir -p "$XDG_CONFIG_HOME"
bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
bus_pid=${bus##*$'\n'}
# (Not a child of this shell, so stop_all does not know it.)
trap 'kill $bus_pid 2>/dev/null; restore_theme; stop_all' EXIT

start_display 800x480x24

if [[ $wm == openbox ]] && command -v openbox >/dev/null; then
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    pids+=($!)
    wait_for 1000 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
else
    wm=none
fi

# --- the tray host, and how many icons it shows -------------------------------------
if [[ $host == trayer ]]; then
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
    # The programs' icon windows docked in the panel and shown there.
    icons_shown() {
        local count=0 classes
        classes=$(printf '|%s' "$(basename "$program")" "$(basename "$bare")" ${before:+"$(basename "$before")"})
        for id in $(xwininfo -tree -id "$tray" | awk -v c="[(]\"(${classes#|})\"" '$0 ~ c {print $1}'); do
            xwininfo -id "$id" | grep -q IsViewable && count=$((count + 1))
        done
        echo "$count"
    }
else
    export XDG_CURRENT_DESKTOP=$desktop
    # The services D-Bus starts for the panels (kded5, MATE's applets) need the display.
    dbus-update-activation-environment DISPLAY XDG_CONFIG_HOME XDG_CURRENT_DESKTOP HOME \
        2>/dev/null || true
    case $host in
    xfce)
        "$root/scripts/xfce-panel-config.sh" "$XDG_CONFIG_HOME"
        xfce4-panel --disable-wm-check >"$work/panel.log" 2>&1 &
        ;;
    mate) mate-panel >"$work/panel.log" 2>&1 & ;;
    plasma)
        KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 LIBGL_ALWAYS_SOFTWARE=1 \
            plasmashell --no-respawn >"$work/panel.log" 2>&1 &
        ;;
    gnome)
        # A private system bus (the shell aborts without one where systemd's seats
        # exist) and the extension switched on in the session's own settings.
        system_bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
        system_bus_pid=${system_bus##*$'\n'}
        trap 'kill $bus_pid $system_bus_pid 2>/dev/null; restore_theme; stop_all' EXIT
        gsettings set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com']"
        DBUS_SYSTEM_BUS_ADDRESS=${system_bus%%$'\n'*} XDG_SESSION_TYPE=x11 LIBGL_ALWAYS_SOFTWARE=1 \
            gnome-shell --x11 --replace >"$work/panel.log" 2>&1 &
        ;;
    esac
    pids+=($!)
    watcher() {
        busctl --user get-property org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
            org.kde.StatusNotifierWatcher "$1" 2>/dev/null
    }
    host_up() {
        # kded5 loads the watcher only when asked, outside a full session.
        [[ $host == plasma ]] && busctl --user call org.kde.kded5 /kded org.kde.kded5 loadModule s \
            statusnotifierwatcher >/dev/null 2>&1
        [[ $(watcher IsStatusNotifierHostRegistered) == "b true" ]]
    }
    wait_for 6000 host_up || {
        echo "the $host panel registered no StatusNotifierItem host:" >&2
        cat "$work/panel.log" >&2
        exit 1
    }
    # The items registered with the panel, which reads their images as they come.
    icons_shown() { watcher RegisteredStatusNotifierItems | awk '{print $2 + 0}'; }
fi

# --- the programs ---------------------------------------------------------------------
mkdir -p "$work/run"
cp "$root/res/zones.dat" "$work/run/"
labels=() commands=()
add_velmora() {
    local label=$1 binary=$2 shape=$3 more=${4:-} config=$work/config-${#labels[@]}
    mkdir -p "$config/Korvanel" "$config/runtime"
    chmod 700 "$config/runtime"
    printf '[Defaults]\nDifference=-7\nShape=%s\nZoneName=Far Away\n%s' "$shape" "$more" \
        >"$config/Korvanel/$(basename "$binary").conf"
    labels+=("$label")
    # A runtime folder each: velmora runs once per user and display, and the shapes run
    # side by side.
    commands+=("env XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$config/runtime $binary")
}
add_velmora "velmora LED" "$program" 1
add_velmora "velmora Standard" "$program" 0
if [[ $more_zones == yes ]]; then
    five='MoreZones="London (United Kingdom);Europe/London|Kolkata (India);Asia/Kolkata|'
    five+='Kathmandu (Nepal);Asia/Kathmandu|Sydney (Australia);Australia/Sydney|'
    five+='Honolulu (United States);Pacific/Honolulu"'
    add_velmora "LED +5 zones" "$program" 1 "$five"$'\n'
    add_velmora "Standard +5 zones" "$program" 0 "$five"$'\n'
fi
if [[ -n $before ]]; then
    add_velmora "before LED" "$before" 1
    add_velmora "before Standard" "$before" 0
fi
labels+=("bare Qt tray")
commands+=("$bare")
have_tint2=$(command -v tint2 >/dev/null && echo yes || echo no)
if [[ $have_tint2 == yes ]]; then
    # tint2 with nothing but its clock, hours and minutes as the program shows them.
    cat >"$work/tint2rc" <<'EOF'
panel_items = C
panel_size = 120 24
panel_position = bottom left horizontal
background_color = #c0c0c0 100
time1_format = %H:%M
EOF
    labels+=("tint2 clock")
    commands+=("tint2 -c $work/tint2rc")
    # tint2 waits up to 15 s for a window manager; this ends the wait without one.
    xprop -root -f _NET_NUMBER_OF_DESKTOPS 32c -set _NET_NUMBER_OF_DESKTOPS 1
fi
tint2_panel() { xwininfo -root -tree | grep -q '("tint2" "Tint2")'; }

# Starts program i; its process id lands in started.
start() {
    local i=$1
    (cd "$work/run" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_CURRENT_DESKTOP=$desktop \
        LC_ALL=en_US.UTF-8 TZ=UTC ${theme_plugins:+QT_PLUGIN_PATH=$theme_plugins} \
        ${commands[$i]} >>"$work/program-$i.log" 2>&1) &
    started=$!
    pids+=("$started")
}
# Waits for program i to be shown: three more icons than $2, or tint2's panel.
wait_shown() {
    if [[ ${labels[$1]} == tint2* ]]; then
        wait_for 1500 tint2_panel
    else
        local goal=$(($2 + 3))
        wait_for 1500 eval '(($(icons_shown) >= goal))'
    fi
}
stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    local gone=()
    for p in "${pids[@]}"; do [[ $p == "$1" ]] || gone+=("$p"); done
    pids=("${gone[@]}")
}

# Wake-ups: the times a thread went to sleep and was woken, in every thread (Qt reads
# the X connection on a thread of its own). Preemptions of a running thread count with
# the load of the machine, not with the program, and are left out.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s + 0}'; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
rollup() { awk -v k="$2" '$1 == k ":" {print $2}' /proc/"$1"/smaps_rollup; }
private_kb() { echo $(($(rollup "$1" Private_Clean) + $(rollup "$1" Private_Dirty))); }

# By mapped file: resident and private kB, the largest first.
memory_by_file() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / {
             name = NF >= 6 ? $6 : "[anonymous]"
             sub(/.*\//, "", name)
             sub(/\.so[.0-9]*$/, ".so", name)
         }
         $1 == "Rss:" {rss[name] += $2}
         $1 == "Private_Clean:" || $1 == "Private_Dirty:" {priv[name] += $2}
         END {for (n in rss) if (rss[n] > 0) printf "%d %d %s\n", rss[n], priv[n], n}' \
        /proc/"$1"/smaps | sort -rn
}

# Minute changes seen in an strace log of socket writes: how many ms after each full
# minute the first write came (negative: before it), one line each.
latencies() {
    awk -v first="$2" -v n="$3" '
        /(writev|sendmsg|sendto)\(/ {for (f = 1; f <= NF; f++) if ($f ~ /^[0-9]+\.[0-9]+$/) {t[++c] = $f; break}}
        END {
            for (m = 0; m < n; m++) {
                boundary = first + 60 * m
                for (j = 1; j <= c; j++) if (t[j] >= boundary - 1.5) break
                if (j <= c && t[j] < boundary + 30) printf "%.0f\n", (t[j] - boundary) * 1000
            }
        }' "$1"
}

measure() {
    local theme=$1
    local count=${#labels[@]} i run base start_time
    local -a ms pid rss pss priv wake cpu lat_median lat_max lat_seen gtk
    # Start-up: each program alone, the last start stays for the idle count.
    for ((i = 0; i < count; i++)); do
        ms[i]=
        for ((run = 1; run <= starts; run++)); do
            base=$(icons_shown)
            start_time=$(now)
            start "$i"
            if ! wait_shown "$i" "$base"; then
                echo "${labels[$i]} did not show its icons:" >&2
                cat "$work/program-$i.log" >&2
                exit 1
            fi
            ms[i]+=" $(elapsed_ms "$start_time")"
            if ((run < starts)); then
                stop "$started"
                wait_for 500 eval '(($(icons_shown) <= base))'
            fi
        done
        pid[i]=$started
    done
    sleep 3 # let start-up settle before counting

    local -A wake0 cpu0
    for ((i = 0; i < count; i++)); do
        wake0[$i]=$(switches "${pid[i]}")
        cpu0[$i]=$(cpu_ns "${pid[i]}")
    done
    sleep "$seconds"
    for ((i = 0; i < count; i++)); do
        wake[i]=$((($(switches "${pid[i]}") - wake0[$i]) * 3600 / seconds))
        cpu[i]=$(awk -v a="${cpu0[$i]}" -v b="$(cpu_ns "${pid[i]}")" -v s="$seconds" \
            'BEGIN {printf "%.2f", (b - a) / 1e9 * 3600 / s}')
        rss[i]=$(rollup "${pid[i]}" Rss)
        pss[i]=$(rollup "${pid[i]}" Pss)
        priv[i]=$(private_kb "${pid[i]}")
        gtk[i]=$(grep -q libgtk-3 /proc/"${pid[i]}"/maps && echo GTK || echo)
    done

    # Latency after the minute: the X writes (xcb) and D-Bus messages (the icons on the
    # Xfce panel) of every program, all traced at once.
    if ((minutes > 0)); then
        local tracers=() first
        for ((i = 0; i < count; i++)); do
            strace -f -qq -ttt -e trace=writev,sendmsg,sendto -e signal=none -o "$work/trace-$i" \
                -p "${pid[i]}" 2>>"$work/strace.log" &
            tracers+=($!)
        done
        sleep 2
        first=$((($(date +%s) / 60 + 1) * 60))
        sleep $((first + 60 * (minutes - 1) + 5 - $(date +%s)))
        kill -INT "${tracers[@]}" 2>/dev/null || true
        wait "${tracers[@]}" 2>/dev/null || true
        for ((i = 0; i < count; i++)); do
            local seen
            seen=$(latencies "$work/trace-$i" "$first" "$minutes" | tr '\n' ' ')
            lat_seen[i]=$(wc -w <<<"$seen")
            lat_median[i]=$(median <<<"$seen")
            lat_max[i]=$(tr ' ' '\n' <<<"$seen" | sed '/^$/d' | sort -n | tail -n1)
        done
    fi

    echo
    echo "host: $host, window manager: $wm, GTK platform theme: $theme," \
        "idle ${seconds} s, latency over $minutes minute changes"
    printf '%-17s %8s %8s %8s %10s %7s %9s %14s\n' "" "RSS kB" "PSS kB" "priv kB" \
        "wakeups/h" "CPU s/h" "start ms" "latency ms"
    for ((i = 0; i < count; i++)); do
        local latency=-
        if ((minutes > 0)); then
            latency="${lat_median[i]:--} / ${lat_max[i]:--}"
            ((lat_seen[i] < minutes)) && latency+=" (${lat_seen[i]})"
        fi
        printf '%-17s %8d %8d %8d %10d %7s %9s %14s %s\n' "${labels[$i]}" "${rss[i]}" \
            "${pss[i]}" "${priv[i]}" "${wake[i]}" "${cpu[i]}" "$(median <<<"${ms[i]}")" \
            "$latency" "${gtk[i]}"
    done
    # velmora (LED) against the bare program: the goals are <= 1.1, <= 0.5 and <= 1.1.
    local b=-1
    for ((i = 0; i < count; i++)); do [[ ${labels[$i]} == "bare Qt tray" ]] && b=$i; done
    awk -v r="${rss[0]}" -v rb="${rss[b]}" -v w="${wake[0]}" -v wb="${wake[b]}" \
        -v s="$(median <<<"${ms[0]}")" -v sb="$(median <<<"${ms[b]}")" \
        'BEGIN {printf "velmora LED / bare Qt tray: resident %.2f, wake-ups %.2f, start %.2f\n",
                r / rb, wb ? w / wb : 0, sb ? s / sb : 0}'
    echo "(start: to the icons ${icon_word}; latency: median / maximum ms after the full" \
        "minute, with the count of minute changes seen when short of $minutes; GTK: loaded)"

    if [[ $breakdown == yes ]]; then
        echo
        echo "where the memory goes, kB by mapped file (resident, private), largest first:"
        memory_by_file "${pid[0]}" >"$work/mem-velmora"
        memory_by_file "${pid[b]}" >"$work/mem-bare"
        awk 'FNR == NR {br[$3] = $1; bp[$3] = $2; next}
             {printf "%-40s %7d %7d   bare %7d %7d   extra %7d\n", $3, $1, $2, br[$3], bp[$3], $1 - br[$3]}' \
            "$work/mem-bare" "$work/mem-velmora" | sed -n '1,40s/^/  velmora LED: /p'
        awk 'FNR == NR {seen[$3] = 1; next} !($3 in seen) {s += $1} END {print "  files bare maps and velmora does not:", s + 0, "kB"}' \
            "$work/mem-velmora" "$work/mem-bare"
    fi

    for ((i = count - 1; i >= 0; i--)); do stop "${pid[i]}"; done
    wait_for 500 eval '(($(icons_shown) == 0))' || true
}

[[ $host == trayer ]] && icon_word=docked || icon_word="registered with the $host panel"
if [[ $gtk_theme != as-is ]]; then
    if [[ $gtk_theme == both ]]; then
        set_theme no
        measure "not installed"
    fi
    set_theme yes
    measure "installed${theme_plugins:+ (unpacked)}"
else
    measure "$(theme_installed && echo installed || echo "not installed")"
fi
exit 0
