#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a desktop user gets: the
# program, the zone list, a valid launcher whose working folder holds that list, the
# autostart copy and the icon in the hicolor theme. With --run it also starts the
# installed program in the launcher's folder and checks that it reads the zone list there.
# Usage: check-install.sh <build dir> [--run]
set -euo pipefail

build=$1
run=${2:-}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || {
    cat "$prefix.log" >&2
    rm -f "$prefix.log"
    exit 1
}
rm -f "$prefix.log"

[[ -x $prefix/bin/velmora ]] || fail "no executable bin/velmora"
[[ -s $prefix/share/velmora/zones.dat ]] || fail "no share/velmora/zones.dat"
[[ -s $prefix/share/velmora/places.idx ]] || fail "no share/velmora/places.idx"
for size in 16 32 48 128; do
    [[ -s $prefix/share/icons/hicolor/${size}x${size}/apps/velmora.png ]] ||
        fail "no ${size}x${size} icon in the hicolor theme"
done
[[ -s $prefix/share/icons/hicolor/scalable/apps/velmora.svg ]] || fail "no scalable icon"

for launcher in "$prefix/share/applications/velmora.desktop" \
    "$prefix/share/velmora/autostart/velmora.desktop"; do
    if [[ ! -s $launcher ]]; then
        fail "no $launcher"
        continue
    fi
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$launcher" || fail "$launcher does not validate"
    else
        echo "note: desktop-file-validate is missing (desktop-file-utils); not validated" >&2
    fi
    exec_line=$(sed -n 's/^Exec=//p' "$launcher")
    path_line=$(sed -n 's/^Path=//p' "$launcher")
    [[ $exec_line == "$prefix/bin/velmora" ]] || fail "$launcher: Exec=$exec_line"
    [[ $path_line == "$prefix/share/velmora" ]] || fail "$launcher: Path=$path_line"
    [[ -s $path_line/zones.dat ]] || fail "$launcher: Path= holds no zones.dat"
    grep -qx 'Icon=velmora' "$launcher" || fail "$launcher: Icon= is not velmora"
done

# The installed program, started in the launcher's folder, reads the list from there:
# seen as an open() of zones.dat that succeeds. Waited for rather than timed, since a
# loaded machine may take seconds to start it; then stopped as a logout would. Its own
# runtime folder: a clock another test runs would take this one for a second launch.
if [[ $run == --run ]]; then
    command -v strace >/dev/null || { echo "strace is missing (scripts/install-deps.sh)" >&2; exit 1; }
    config=$(mktemp -d)
    (
        cd "$prefix/share/velmora"
        XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$config QT_QPA_PLATFORM=offscreen \
            strace -f -e trace=openat -o "$config/trace" timeout 60 "$prefix/bin/velmora" >/dev/null 2>&1
    ) &
    program=$!
    opened() {
        grep -Eq "openat\(.*\"(zones\.dat|$prefix/share/velmora/zones\.dat)\".* = [0-9]" "$config/trace" 2>/dev/null
    }
    for ((tenth = 0; tenth < 600; ++tenth)); do
        opened && break
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    pkill -TERM -f "^timeout 60 $prefix/bin/velmora" || true
    wait "$program" || true
    opened || fail "the installed program did not open zones.dat in its working folder"
    rm -rf "$config"
fi

((failures == 0)) || exit 1
echo "install into $prefix: all present"
