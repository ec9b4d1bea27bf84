#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package from a packager's point of view, in steps that CTest runs in order:
#   build    configure a fresh folder with a plain Release build without tests and build
#            it; any compiler warning fails the step
#   inspect  make the .deb there and check its fields, its files, lintian and AppStream
#   install  install it with apt, run --version from PATH, and start the installed program
#            the way the menu's launcher does: it reads /usr/share/velmora/zones.dat
#   anywhere start the installed program from an unrelated folder with no XDG_DATA_*
#            variables: it still reads the installed zone list
#   remove   remove the package again, if this run installed it
# Usage: check-package.sh <step> <source dir> <build dir>
set -euo pipefail

step=$1
source=$2
build=$3
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
need() {
    command -v "$1" >/dev/null || { echo "$1 is missing (scripts/install-deps.sh)" >&2; exit 1; }
}
deb() {
    local found=("$build"/velmora_*.deb)
    [[ -e ${found[0]} ]] || { echo "no .deb in $build: run the build step first" >&2; exit 1; }
    echo "${found[0]}"
}
as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo -n "$@"
    else
        echo "skipped: installing a package needs root or password-less sudo" >&2
        exit 77
    fi
}
marker=$build/installed-by-test

# Starts the installed program in a virtual display from folder $1 with a clean
# environment, and prints how many bytes it read from /usr/share/velmora/zones.dat.
zone_bytes_read() {
    local folder=$1 home
    home=$(mktemp -d)
    (
        cd "$folder"
        env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" LANG=C.UTF-8 \
            DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus \
            xvfb-run -a -s "-screen 0 640x480x24" \
            strace -f -y -e trace=read -o "$home/trace" timeout 4 velmora >/dev/null 2>&1
    ) || true
    grep -E '^[0-9]+ +read\([0-9]+</usr/share/velmora/zones\.dat>' "$home/trace" |
        sed -E 's/.* = ([0-9]+)$/\1/' | awk '{ n += $1 } END { print n + 0 }'
    rm -rf "$home"
}

case $step in
build)
    rm -rf "$build"
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    {
        cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
            cmake --build "$build" --parallel "$(nproc)"
    } >"$log" 2>&1 || { cat "$log"; exit 1; }
    if grep -E 'warning:|CMake Warning' "$log"; then fail "the build warns"; fi
    [[ -x $build/app/velmora ]] || fail "no program built"
    [[ ! -e $build/tests ]] || fail "tests were configured although BUILD_TESTING=OFF"
    ;;
inspect)
    need dpkg-deb
    need lintian
    need appstreamcli
    need desktop-file-validate
    (cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
    package=$(deb)
    [[ $(basename "$package") == velmora_1.1_$(dpkg --print-architecture).deb ]] ||
        fail "file name $(basename "$package")"
    [[ $(dpkg-deb -f "$package" Package) == velmora ]] || fail "Package: $(dpkg-deb -f "$package" Package)"
    [[ $(dpkg-deb -f "$package" Version) == 1.1 ]] || fail "Version: $(dpkg-deb -f "$package" Version)"
    depends=$(dpkg-deb -f "$package" Depends)
    echo "Depends: $depends"
    for needed in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation tzdata \
        qt6-qpa-plugins libgeonames-common iso-codes qt6-translations-l10n; do
        [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed"
    done
    [[ -n $(dpkg-deb -f "$package" Description | sed -n 2p) ]] || fail "no long description"

    files=$(dpkg-deb -c "$package" | awk '{ print $6 }')
    for path in usr/bin/velmora usr/share/velmora/zones.dat usr/share/velmora/places.idx usr/share/applications/velmora.desktop \
        usr/share/icons/hicolor/16x16/apps/velmora.png usr/share/icons/hicolor/48x48/apps/velmora.png \
        usr/share/icons/hicolor/scalable/apps/velmora.svg usr/share/man/man1/velmora.1.gz \
        usr/share/metainfo/org.korvanel.Velmora.metainfo.xml usr/share/doc/velmora/copyright \
        usr/share/doc/velmora/changelog.gz; do
        grep -qx "\./$path" <<<"$files" || fail "the package lacks /$path"
    done
    if grep -Ev '^\./(usr/((bin|share)(/.*)?)?)?$' <<<"$files"; then fail "files outside /usr/bin and /usr/share"; fi

    unpacked=$(mktemp -d)
    trap 'rm -rf "$unpacked"' EXIT
    dpkg-deb -x "$package" "$unpacked"
    file -L "$unpacked/usr/bin/velmora" | grep -q ', stripped' || fail "the binary is not stripped"
    appstreamcli validate --no-net "$unpacked/usr/share/metainfo/org.korvanel.Velmora.metainfo.xml" ||
        fail "AppStream metadata does not validate"
    desktop-file-validate "$unpacked/usr/share/applications/velmora.desktop" || fail "the launcher does not validate"
    grep -qx 'Exec=/usr/bin/velmora' "$unpacked/usr/share/applications/velmora.desktop" ||
        fail "the launcher does not start /usr/bin/velmora"

    [[ $(sed -n 's/^License: //p' "$unpacked/usr/share/doc/velmora/copyright" | head -1) == GPL-3+ ]] ||
        fail "the copyright file does not license our files GPL-3+"
    grep -qx '  <project_license>GPL-3.0-or-later</project_license>' \
        "$unpacked/usr/share/metainfo/org.korvanel.Velmora.metainfo.xml" ||
        fail "AppStream's project_license is not GPL-3.0-or-later"

    # Errors fail, and so does any tag about the copyright file or a licence; the remaining
    # warnings are printed for the record.
    lint=$(lintian --tag-display-limit 0 --fail-on error "$package") || fail "lintian reports errors"
    [[ -z $lint ]] || echo "$lint"
    if grep -Ei 'copyright|licen[cs]e|gpl' <<<"$lint"; then fail "lintian reports licence tags"; fi
    ;;
install)
    need apt-get
    need xvfb-run
    need strace
    package=$(deb)
    if ! dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -q "install ok installed"; then
        touch "$marker"
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
        --no-install-recommends "$(realpath "$package")" >/dev/null || { echo "apt could not install $package" >&2; exit 1; }
    [[ $(cd / && env -i PATH=/usr/bin:/bin velmora --version | head -1) == "Velmora 1.1" ]] ||
        fail "velmora --version from PATH"
    # The menu starts the program in the launcher's working folder.
    path=$(sed -n 's/^Path=//p' /usr/share/applications/velmora.desktop)
    folder=${path:-/}
    bytes=$(zone_bytes_read "$folder")
    ((bytes > 0)) || fail "started as the launcher does (in '$folder'), it read no zone list"
    ;;
anywhere)
    folder=$(mktemp -d)
    bytes=$(zone_bytes_read "$folder")
    rmdir "$folder"
    ((bytes > 0)) || fail "started in an unrelated folder, it read nothing of /usr/share/velmora/zones.dat"
    ;;
remove)
    if [[ -e $marker ]]; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 \
            purge -y -qq velmora >/dev/null
        rm -f "$marker"
    fi
    ;;
*)
    echo "unknown step $step" >&2
    exit 2
    ;;
esac

((failures == 0)) || exit 1
echo "$step: ok"
