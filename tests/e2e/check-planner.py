#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""velmora --plan, as a user and a screen reader meet it: on a running clock a second launch
brings up the planner and ends; without one the clock starts with it. Through AT-SPI the
planner's window is "Plan a Time" and every zone's row is a field named for the zone that
holds its date and time, with the row's whole sentence as its description.

Runs inside a D-Bus session of its own (private-session) on a private Xvfb without a tray.
Usage: private-session check-planner.py PROGRAM ZONES_DAT
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from importlib import import_module  # noqa: E402

a11y = import_module("check-accessibility")
fail, start_xvfb, walk, FAILURES = a11y.fail, a11y.start_xvfb, a11y.walk, a11y.FAILURES

TIME = re.compile(r"\b\d{1,2}:\d\d\b")
ROWS = ["Here (Berlin)", "Tokyo (Japan)", "London (United Kingdom)", "Kolkata (India)"]
SETTINGS = """[Defaults]
Difference=8
ZoneName=Tokyo (Japan)
ZoneId=Asia/Tokyo
ZoneIdFor=Tokyo (Japan)
MoreZones="London (United Kingdom);Europe/London|Kolkata (India);Asia/Kolkata"
"""


def find_planner(pid, deadline):
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is None or app.get_process_id() != pid:
                    continue
                for window in app:
                    if window.name == "Plan a Time" and window.getState().contains(
                            pyatspi.STATE_SHOWING):
                        return window
            except Exception:
                continue
        time.sleep(0.2)
    return None


def check_rows(window):
    fields = {}
    for node in walk(window):
        if node.getRole() == pyatspi.ROLE_TEXT and node.name in ROWS:
            fields[node.name] = (node.queryText().getText(0, -1), node.description)
    for name in ROWS:
        if name not in fields:
            fail(f"no row of the planner is named {name!r}")
            continue
        text, description = fields[name]
        if not TIME.search(text):
            fail(f"the row {name!r} holds no time: {text!r}")
        if not description.startswith(name + ", ") or not TIME.search(description):
            fail(f"the row {name!r} does not read as a sentence with a time: {description!r}")
        print(f"{name}: {text} | {description}")
    strips = [node for node in walk(window) if node.getRole() == pyatspi.ROLE_SLIDER]
    if len(strips) != 1:
        fail(f"the planner has {len(strips)} strips of hours for a screen reader")
    elif strips[0].name != "Time":
        fail(f"the strip of hours is named {strips[0].name!r}")


def environment(home, display):
    return dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="en_GB.UTF-8", LANGUAGE="",
                TZ="Europe/Berlin", XDG_CONFIG_HOME=home, XDG_DATA_HOME=home,
                XDG_RUNTIME_DIR=home)


def run(program, zones, display, first_arguments):
    """Starts the clock with first_arguments; then, when the clock was started plainly, asks
    it for the planner with a second launch."""
    home = tempfile.mkdtemp(prefix="velmora-plan-")
    shutil.copy(zones, home)
    os.makedirs(os.path.join(home, "Korvanel"))
    with open(os.path.join(home, "Korvanel", "velmora.conf"), "w") as settings:
        settings.write(SETTINGS)
    env = environment(home, display)
    env.pop("LC_ALL", None)
    clock = subprocess.Popen([program] + first_arguments, cwd=home, env=env)
    try:
        if not first_arguments:
            # A later launch finds the clock by its socket.
            deadline = time.time() + 20
            while time.time() < deadline and not any(
                    name.endswith(".socket") for name in os.listdir(home)):
                time.sleep(0.1)
            second = subprocess.run([program, "--plan"], cwd=home, env=env, timeout=20)
            if second.returncode != 0:
                fail(f"velmora --plan on a running clock ended with {second.returncode}")
        window = find_planner(clock.pid, time.time() + 20)
        if window is None:
            fail(f"the planner never appeared ({first_arguments or 'a second launch'})")
            return
        check_rows(window)
    finally:
        clock.terminate()
        clock.wait(10)
        shutil.rmtree(home, ignore_errors=True)


def main():
    program, zones = sys.argv[1], sys.argv[2]
    xvfb, display = start_xvfb()
    try:
        run(program, zones, display, [])
        run(program, zones, display, ["--plan"])
    finally:
        xvfb.terminate()
        xvfb.wait(10)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
