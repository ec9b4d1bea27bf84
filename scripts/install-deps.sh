#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing Velmora need.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ clang libclang-rt-14-dev clang-format
    qt6-base-dev qt6-qpa-plugins libgl-dev libx11-dev
    # the platform theme's interface, to keep Qt's blocking D-Bus tray check away, and the
    # tray icon's private part, to name the window Qt docks for it
    qt6-base-private-dev
    # translations: lupdate and lrelease with their CMake functions, and Qt's own texts
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # the tray layer watches the X tray selection itself; Wayland sessions run through qt6-wayland
    libxcb1-dev pkg-config qt6-wayland
    libgtest-dev googletest libbenchmark-dev
    # the zone search's cities (GeoNames data in libgeonames), read when its index is built;
    # the program reads only the names' catalogues (libgeonames-common)
    libgeonames-dev libgeonames0 libgeonames-common
    # the zone search's country names in every language (iso_3166-1 json and catalogues)
    iso-codes
    # what the program draws and reads
    fonts-liberation fonts-dejavu-core tzdata locales
    # end-to-end level: a virtual display, real tray hosts, input and screenshots
    xvfb xauth x11-utils x11-xserver-utils trayer tint2 openbox xdotool imagemagick libfaketime
    # StatusNotifierItem hosts, each in a D-Bus session of its own: the Xfce panel (with
    # xfconfd, which reads its configuration), and waybar on headless sway with grim for
    # screenshots and Qt's Wayland plugin for the program; busctl reads what they hold,
    # setpriv runs the sway session as nobody when the tests run as root
    dbus dbus-daemon systemd util-linux xfce4-panel xfconf sway waybar grim qt6-wayland
    # Plasma's shell with kded5, whose module holds the watcher, and the MATE panel with its
    # notification-area applet; dbus-bin's dbus-update-activation-environment hands the
    # display to the services D-Bus starts for them
    plasma-workspace plasma-desktop kded5 mate-panel dbus-bin
    # GNOME Shell with the AppIndicator extension, Ubuntu's default tray host, run headless
    # on Xvfb; gnome-extensions (in gnome-shell) restarts the host
    gnome-shell gnome-shell-extension-appindicator
    # the desktops' own theme sources, to measure the digits on their light and dark panels:
    # the XSETTINGS managers of Xfce and MATE, MATE's themes (Menta, BlackMATE), LXQt's panel
    # with its themes (about 20 small packages)
    xfce4-settings mate-settings-daemon mate-themes lxqt-panel
    # a StatusNotifierWatcher that takes its name and never answers, for the hung-host test
    python3-dbus
    # the window read as a screen reader reads it, and a font for the Chinese and Japanese texts
    python3-pyatspi at-spi2-core fonts-wqy-microhei
    # reads the clipboard of the planner's Copy on the test's display
    xclip
    # measuring and packaging
    strace time file desktop-file-utils dpkg-dev lintian appstream
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi

# Another package manager (unattended upgrades, a software centre) may hold apt's locks for
# minutes: wait for it rather than fail. apt waits for dpkg's lock itself; its package lists'
# lock it does not wait for, so an update that found it held is tried again.
lock_wait=${APT_LOCK_WAIT:-900}
update_lists() {
    local deadline=$((SECONDS + lock_wait)) log
    log=$(mktemp)
    until $sudo apt-get -qq update 2>"$log"; do
        if ! grep -q "Could not get lock" "$log" || ((SECONDS >= deadline)); then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
        echo "Waiting for another package manager to finish..." >&2
        sleep 5
    done
    rm -f "$log"
}

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    update_lists
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$lock_wait" \
        install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run the C library in a 12-hour English locale and in one with a decimal comma.
for name in en_US de_DE; do
    if ! locale -a 2>/dev/null | grep -qx "$name.utf8"; then
        $sudo localedef -i "$name" -c -f UTF-8 "$name.UTF-8"
    fi
done
