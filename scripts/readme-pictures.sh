#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures from screenshots of the real program: the tray icons in
# both shapes on a light panel and on a dark one, the settings window, the About box and the
# zone box's suggestions, and the tooltip with further zones
# (docs/pictures/). It runs the program in a virtual display (Xvfb) with a window manager
# (openbox, for the title bars), first beside the light trayer panel (XEmbed), then beside
# the dark Xfce panel (StatusNotifierItem, in a D-Bus session of its own), once per shape
# and panel, each time with a settings file of its own, and stops everything it started.
# `make pictures` builds and calls it.
# Usage: scripts/readme-pictures.sh [program]   (default: build/default/app/velmora)
# The clock shows a fixed instant (libfaketime) so the pictures only change when the
# program's look does; FAKE_TIME changes it, FAKE_TIME= uses the real clock.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/default/app/velmora}
out=$root/docs/pictures
fake_time=${FAKE_TIME-2026-06-01 10:42:00}
faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1

source "$root/scripts/virtual-display.sh"
require_tools Xvfb trayer openbox xdotool xwininfo xprop import convert dbus-run-session busctl \
    xfce4-panel
[[ -x $program ]] || {
    echo "no program at $program (make pictures builds it)" >&2
    exit 1
}
mkdir -p "$out"

# Saves a picture without the time stamps ImageMagick writes, so an unchanged picture
# stays byte for byte the same.
# Usage: save <convert arguments...> <picture>
save() {
    convert "${@:1:$#-1}" -strip -define png:exclude-chunks=date,time "PNG24:${!#}"
}

start_display 800x600x24
wait_for 500 xprop -root _NET_SUPPORTED >/dev/null 2>&1 || {
    echo "the virtual display $DISPLAY does not answer:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 1000 wm_up || echo "note: openbox did not come up; windows are pictured without frames" >&2

trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
    --SetPartialStrut false --transparent false --tint 0xd0d0d0 --expand false \
    >"$work/trayer.log" 2>&1 &
pids+=($!)
# (Reads all of xwininfo's output: a reader that stops early would end it by SIGPIPE.)
tray_window() { xwininfo -root -tree | awk '/\("panel" "trayer"\)/ && !id {id = $1} END {print id}'; }
tray_up() { [[ -n $(tray_window) ]]; }
wait_for 1000 tray_up || {
    echo "trayer did not come up:" >&2
    cat "$work/trayer.log" >&2
    exit 1
}

# How many of the program's icons are docked in the tray: viewable windows inside the
# panel whose class names the program.
docked_icons() {
    local tray count=0 name
    tray=$(tray_window)
    name=$(basename "$program")
    for id in $(xwininfo -tree -id "$tray" | awk -v n="(\"$name\"" 'index($0, n) {print $1}'); do
        xwininfo -id "$id" | grep -q 'IsViewable' && count=$((count + 1))
    done
    echo "$count"
}

# The program's visible top-level window with exactly that caption.
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | awk 'NR == 1'; }
window_up() { [[ -n $(window_named "$1") ]]; }
icons_docked() { (($(docked_icons) >= 2)); }

# Usage: start_program SHAPE [NAME=VALUE...]   (the environment for the program)
# $settings_lines, when set, is the settings file's [Defaults] section instead.
start_program() {
    local shape=$1 config=$work/config-$shape run=$work/run-$shape
    shift
    rm -rf "$config" "$run"
    mkdir -p "$config/Korvanel" "$run"
    # Difference 0: the settings window stays open at start, so it can be pictured.
    if [[ -n ${settings_lines-} ]]; then
        printf '[Defaults]\n%s' "$settings_lines" >"$config/Korvanel/$(basename "$program").conf"
    else
        printf '[Defaults]\nDifference=0\nShape=%s\nZoneName=\n' "$shape" \
            >"$config/Korvanel/$(basename "$program").conf"
    fi
    cp "$root/res/zones.dat" "$run/"
    local preload=()
    if [[ -n $fake_time && -r $faketime_lib ]]; then
        preload=(LD_PRELOAD="$faketime_lib" FAKETIME="@$fake_time" DONT_FAKE_MONOTONIC=1)
    elif [[ -n $fake_time ]]; then
        echo "note: libfaketime is missing; the pictures show the real time" >&2
    fi
    # No session bus unless given (an address that cannot connect, so none is autolaunched):
    # Qt docks through XEmbed then, which trayer speaks.
    (cd "$run" && exec env -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus QT_QPA_PLATFORM=xcb \
        XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$work" LC_ALL=en_US.UTF-8 TZ=UTC "$@" \
        "${preload[@]}" "$program" >"$work/program-$shape.log" 2>&1) &
    pids+=($!)
}

# Pictures the tray once the icons have docked and show what the first tick drew: the
# panel is grabbed until two grabs a moment apart agree. Scaled up 4 times, pixel by
# pixel, so the tiny icons can be seen.
picture_tray() {
    local name=$1
    if ! wait_for 1000 icons_docked; then
        echo "note: no icons docked in the tray; $out/$name.png left as it was" >&2
        return
    fi
    sleep 1.5
    local tray previous=""
    tray=$(tray_window)
    for _ in $(seq 20); do
        import -window "$tray" "$work/tray.png"
        local sum
        sum=$(md5sum <"$work/tray.png")
        [[ $sum == "$previous" ]] && break
        previous=$sum
        sleep 0.3
    done
    save "$work/tray.png" -filter point -resize 400% "$out/$name.png"
    echo "$out/$name.png"
}

picture_window() {
    local id=$1 name=$2
    sleep 0.5
    import -frame -window "$id" "$work/window.png"
    save "$work/window.png" "$out/$name.png"
    echo "$out/$name.png"
}

for shape in 0 1; do
    start_program "$shape"
    # Keep the pointer off the icons, so no tooltip covers them.
    xdotool mousemove 0 599
    picture_tray "tray-$([[ $shape == 1 ]] && echo led || echo standard)"
    if [[ $shape == 0 ]]; then
        wait_for 1000 window_up Velmora || {
            echo "the settings window did not show" >&2
            exit 1
        }
        settings=$(window_named Velmora)
        picture_window "$settings" settings-window
        # The About box through the window menu: a right-click on the window's
        # background, then the item's mnemonic.
        eval "$(xdotool getwindowgeometry --shell "$settings")"
        xdotool mousemove --window "$settings" $((WIDTH - 4)) $((HEIGHT - 4)) click 3
        sleep 0.5
        xdotool key a
        wait_for 1000 window_up 'About Velmora' || {
            echo "the About box did not show" >&2
            exit 1
        }
        picture_window "$(window_named 'About Velmora')" about-box
        xdotool key Escape
        # The zone box's suggestions: the window with the list below it, from the screen.
        sleep 0.5
        xdotool key alt+z ctrl+a
        xdotool type --delay 80 san
        sleep 1.5
        eval "$(xdotool getwindowgeometry --shell "$settings")"
        import -window root -crop "$((WIDTH + 260))x$((HEIGHT + 250))+$((X > 8 ? X - 8 : 0))+$((Y > 32 ? Y - 32 : 0))" \
            "$work/search.png"
        save "$work/search.png" "$out/zone-search.png"
        echo "$out/zone-search.png"
        xdotool key Escape
    fi
    stop_last
done

# The settings window in German, and in Arabic, mirrored.
for language in de_DE ar_EG; do
    start_program 0 LC_ALL="$language.UTF-8" LANG="$language.UTF-8"
    wait_for 1000 window_up Velmora || {
        echo "the $language settings window did not show" >&2
        exit 1
    }
    picture_window "$(window_named Velmora)" "settings-window-${language%_*}"
    stop_last
done
# The day icon: at the fixed instant it is already the next day in Kiritimati (UTC+14).
day_docked() { (($(docked_icons) >= 4)); }
for shape in 0 1; do
    settings_lines=$(printf 'Difference=12\nShape=%s\nZoneName=Kiritimati\nZoneId=Pacific/Kiritimati\nShowDay=1\n' "$shape")
    start_program "$shape"
    xdotool mousemove 0 599
    wait_for 1000 day_docked || echo "note: the day icon did not dock" >&2
    picture_tray "tray-day-$([[ $shape == 1 ]] && echo led || echo standard)"
    stop_last
done
unset settings_lines

# The tooltip of a clock that follows Tokyo with further zones, the pointer on the hours.
settings_lines='Difference=9
ZoneName=Tokyo (Japan)
ZoneId=Asia/Tokyo
MoreZones="London (United Kingdom);Europe/London|Kolkata (India);Asia/Kolkata|New York (United States);America/New_York|Kiritimati (Kiribati);Pacific/Kiritimati|Pago Pago (American Samoa);Pacific/Pago_Pago"
'
start_program 0
unset settings_lines
if wait_for 1000 icons_docked; then
    sleep 1.5
    # The leftmost docked icon is the hours'.
    hours=$(xwininfo -tree -id "$(tray_window)" |
        awk -v n="(\"$(basename "$program")\"" 'index($0, n) {print $1}' |
        while read -r id; do
            xwininfo -id "$id" | grep -q IsViewable &&
                echo "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}') $id"
        done | sort -n | awk 'NR == 1 {print $2}')
    xdotool mousemove --window "$hours" 8 8
    sleep 0.3
    xdotool mousemove --window "$hours" 10 10
    sleep 2.5
    eval "$(xdotool getwindowgeometry --shell "$hours")"
    import -window root -crop "560x130+$((X + 40 > 560 ? X + 40 - 560 : 0))+0" "$work/tooltip.png"
    save "$work/tooltip.png" "$out/tooltip-more-zones.png"
    echo "$out/tooltip-more-zones.png"
    xdotool mousemove 0 599
else
    echo "note: no icons docked in the tray; $out/tooltip-more-zones.png left as it was" >&2
fi
stop_last
stop_last # trayer

# With no tray at all the window is the clock: on GNOME, in both shapes.
for shape in 0 1; do
    settings_lines=$(printf 'Difference=9\nShape=%s\nZoneName=Tokyo (Japan)\nZoneId=Asia/Tokyo\nZoneIdFor=Tokyo (Japan)\nMoreZones="London (United Kingdom);Europe/London|Kolkata (India);Asia/Kolkata"\n' "$shape")
    start_program "$shape" XDG_CURRENT_DESKTOP=GNOME
    unset settings_lines
    name="no-tray-$([[ $shape == 1 ]] && echo led || echo standard)"
    if wait_for 1000 window_up Velmora; then
        picture_window "$(window_named Velmora)" "$name"
    else
        echo "note: the window did not show without a tray; $out/$name.png left as it was" >&2
    fi
    stop_last
done

# The Xfce panel along the top edge, dark as it comes, in a D-Bus session of its own whose
# XDG_CONFIG_HOME holds the panel's configuration for xfconfd. The program waits for its
# StatusNotifierItem host.
"$root/scripts/xfce-panel-config.sh" "$work/xfce" dark
setsid env XDG_CONFIG_HOME="$work/xfce" NO_AT_BRIDGE=1 dbus-run-session -- sh -c \
    'echo "$DBUS_SESSION_BUS_ADDRESS" >"$0.new" && mv "$0.new" "$0" &&
     exec xfce4-panel --disable-wm-check' "$work/bus" >"$work/xfce.log" 2>&1 &
pids+=($!)
host_up() {
    [[ -s $work/bus ]] && DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus") busctl --user get-property \
        org.kde.StatusNotifierWatcher /StatusNotifierWatcher org.kde.StatusNotifierWatcher \
        IsStatusNotifierHostRegistered 2>/dev/null | grep -q true
}
wait_for 2000 host_up || {
    echo "the Xfce panel did not come up:" >&2
    cat "$work/xfce.log" >&2
    exit 1
}
bus=$(cat "$work/bus")
items() {
    DBUS_SESSION_BUS_ADDRESS=$bus busctl --user get-property org.kde.StatusNotifierWatcher \
        /StatusNotifierWatcher org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems |
        awk '{print $2}'
}
items_shown() { (($(items) >= 2)); }
for shape in 0 1; do
    start_program "$shape" DBUS_SESSION_BUS_ADDRESS="$bus"
    name="tray-dark-$([[ $shape == 1 ]] && echo led || echo standard)"
    if wait_for 1000 items_shown; then
        # The notification area sits at the panel's left end.
        sleep 1.5
        import -window root -crop 120x27+0+0 "$work/dark.png"
        save "$work/dark.png" -filter point -resize 400% "$out/$name.png"
        echo "$out/$name.png"
    else
        echo "note: no icons on the Xfce panel; $out/$name.png left as it was" >&2
    fi
    stop_last
done
