#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Without a tray the window is the clock: on GNOME with no tray at all, the window read
through AT-SPI holds the zone's time now with the zone's name and names the extension GNOME
needs; when a tray (trayer) starts later, the window that came for want of one goes.

Usage: private-session check-no-tray-clock.py PROGRAM ZONES_DAT
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from importlib import import_module  # noqa: E402

a11y = import_module("check-accessibility")


def names(window):
    return [node.name or "" for node in a11y.walk(window)]


def showing(pid):
    return a11y.find_window(pid, time.time() + 0.5) is not None


def main():
    program, zones = sys.argv[1], sys.argv[2]
    xvfb, display = a11y.start_xvfb()
    home = tempfile.mkdtemp(prefix="velmora-notray-")
    trayer = None
    process = None
    try:
        shutil.copy(zones, home)
        os.makedirs(os.path.join(home, "Korvanel"))
        with open(os.path.join(home, "Korvanel", "velmora.conf"), "w") as settings:
            settings.write("[Defaults]\nZoneName=Tokyo (Japan)\nZoneId=Asia/Tokyo\n"
                           "ZoneIdFor=Tokyo (Japan)\nShape=1\n")
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="en_US.UTF-8", LANGUAGE="",
                   XDG_CONFIG_HOME=home, XDG_DATA_HOME=home, XDG_RUNTIME_DIR=home,
                   XDG_CURRENT_DESKTOP="GNOME", TZ="UTC")
        env.pop("LC_ALL", None)
        process = subprocess.Popen([program], cwd=home, env=env)
        # Stored settings: the window comes only when no tray has answered in 3 s.
        window = a11y.find_window(process.pid, time.time() + 30)
        if window is None:
            a11y.fail("with no tray the window never showed")
            return
        deadline = time.time() + 20
        spoken = []
        while time.time() < deadline:
            spoken = [name for name in names(window) if name.startswith("Tokyo (Japan): ")]
            if spoken:
                break
            time.sleep(0.2)
        now = datetime.now(timezone.utc)
        times = {(t.hour % 12 or 12, t.minute) for t in
                 (now.astimezone(ZoneInfo("Asia/Tokyo")) + timedelta(minutes=d) for d in (-1, 0))}
        read = [re.match(r"Tokyo \(Japan\): (\d{1,2}):(\d{2})", name) for name in spoken]
        if not any(m and (int(m.group(1)), int(m.group(2))) in times for m in read):
            a11y.fail(f"no text of the window reads Tokyo's time now {sorted(times)}: {spoken}")
        if not any("gnome-shell-extension-appindicator" in name for name in names(window)):
            a11y.fail(f"the window does not name GNOME's extension: {names(window)}")

        trayer = subprocess.Popen(["trayer", "--edge", "top", "--align", "right",
                                   "--widthtype", "request", "--height", "24"],
                                  env=dict(os.environ, DISPLAY=display),
                                  stderr=subprocess.DEVNULL)
        deadline = time.time() + 30
        while time.time() < deadline and showing(process.pid):
            time.sleep(0.3)
        if showing(process.pid):
            a11y.fail("the window stayed after a tray started")
    finally:
        for child in (process, trayer):
            if child is not None:
                child.terminate()
                child.wait(10)
        xvfb.terminate()
        xvfb.wait(10)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
    sys.exit(1 if a11y.FAILURES else 0)
