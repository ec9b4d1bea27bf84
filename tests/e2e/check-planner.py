#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""velmora --plan, as a user and a screen reader meet it: on a running clock a second launch
brings up the planner and ends; without one the clock starts with it. Through AT-SPI the
planner's window is "Plan a Time" and every zone's row is a field named for the zone that
holds its date and time, with the row's whole sentence as its description. Ctrl+C in the
planner puts one line a zone on the display's clipboard, read back with xclip.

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


def clipboard(env):
    """The clipboard's text, or None while nobody offers one."""
    try:
        read = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=env,
                              capture_output=True, text=True, timeout=5)
    except subprocess.TimeoutExpired:
        return None
    return read.stdout if read.returncode == 0 else None


def check_copy(window, pid, env):
    """Ctrl+C with the strip in focus copies every zone's line: "Tokyo (Japan)   Wed 16 Dec
    2026 18:00"."""
    strips = [node for node in walk(window) if node.getRole() == pyatspi.ROLE_SLIDER]
    if not strips:
        return
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid),
                            "--name", "^Plan a Time$"], env=env, capture_output=True,
                           text=True, timeout=20)
    if found.returncode != 0 or not found.stdout.split():
        fail("xdotool finds no window of the planner")
        return
    # No window manager runs: the window takes the keyboard itself, then the strip the focus.
    subprocess.run(["xdotool", "windowfocus", "--sync", found.stdout.split()[0]], env=env,
                   timeout=20)
    strips[0].queryComponent().grabFocus()
    deadline = time.time() + 10
    while time.time() < deadline and not strips[0].getState().contains(pyatspi.STATE_FOCUSED):
        time.sleep(0.1)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+c"], env=env, timeout=20)
    pattern = re.compile(r"^(.+?)   .*\b\d{1,2}:\d\d$")
    text, deadline = None, time.time() + 10
    while time.time() < deadline:
        text = clipboard(env)
        if text:
            break
        time.sleep(0.2)
    names = [m.group(1) for m in map(pattern.match, (text or "").splitlines()) if m]
    if names != ROWS:
        fail(f"Ctrl+C put {text!r} on the clipboard, not one line with a time for each of "
             f"{ROWS}")
    else:
        print("clipboard:", text.replace("\n", " | "))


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
        check_copy(window, clock.pid, env)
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
