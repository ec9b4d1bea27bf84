#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The settings window as a screen reader reads it, through AT-SPI: every control that can
take the focus has a name, Tab reaches every one of them (a run of radio buttons as one
stop), and under LANG=de_DE.UTF-8 the window speaks German.

Runs inside a D-Bus session of its own (private-session), which starts the accessibility
bus on demand; the program runs on a private Xvfb without a tray, so its window stays.
Usage: private-session check-accessibility.py PROGRAM ZONES_DAT english|german
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

FAILURES = []


def fail(message):
    FAILURES.append(message)
    print("FAIL:", message)


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def find_window(pid, deadline, process=None):
    while time.time() < deadline:
        if process is not None and process.poll() is not None:
            fail(f"the program ended with {process.returncode} before its window showed")
            return None
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is None or app.get_process_id() != pid:
                    continue
                for window in app:
                    if window.getRole() == pyatspi.ROLE_DIALOG and window.getState().contains(
                            pyatspi.STATE_SHOWING):
                        return window
            except Exception:
                continue
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def inside_combo_box(node):
    parent = node.parent
    while parent is not None and parent.getRole() != pyatspi.ROLE_DIALOG:
        if parent.getRole() == pyatspi.ROLE_COMBO_BOX:
            return True
        parent = parent.parent
    return False


def focusable(window):
    """The controls Tab stops at; a combo box's own entry field and list are parts of it.
    Disabled controls (Remove with nothing to remove) take no focus until enabled."""
    return [node for node in walk(window)
            if node.getState().contains(pyatspi.STATE_FOCUSABLE)
            and node.getState().contains(pyatspi.STATE_SHOWING)
            and node.getState().contains(pyatspi.STATE_ENABLED)
            and not inside_combo_box(node)]


def entry_fields(window):
    return [node for node in walk(window)
            if node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(
                pyatspi.STATE_EDITABLE)]


def focused(window):
    for node in walk(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def run_program(program, zones, language, display):
    home = tempfile.mkdtemp(prefix="velmora-a11y-")
    shutil.copy(zones, home)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=language, LC_ALL="",
               LANGUAGE="", XDG_CONFIG_HOME=home, XDG_DATA_HOME=home, XDG_RUNTIME_DIR=home)
    env.pop("LC_ALL")
    return subprocess.Popen([program], cwd=home, env=env), home


def describe(node):
    return f"{node.getRoleName()} {node.name!r}"


def check_english(program, zones, display):
    process, home = run_program(program, zones, "en_US.UTF-8", display)
    try:
        window = find_window(process.pid, time.time() + 30, process)
        if window is None:
            fail("the settings window never appeared on the accessibility bus")
            return
        controls = focusable(window)
        if not controls:
            fail("no control of the window can take the focus")
        for node in controls + entry_fields(window):
            if not node.name:
                fail(f"a focusable {node.getRoleName()} has no name")
        window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                    str(process.pid)], env=dict(os.environ, DISPLAY=display),
                                   capture_output=True, text=True).stdout.split()
        if not window_id:
            fail("no X window of the program")
            return
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id[-1]],
                       env=dict(os.environ, DISPLAY=display))
        radios = [node for node in controls if node.getRole() == pyatspi.ROLE_RADIO_BUTTON]
        stops = len(controls) - len(radios) + (1 if radios else 0)
        reached = []
        for _ in range(stops + 1):
            time.sleep(0.3)
            node = focused(window)
            if node is not None:
                reached.append(node)
            subprocess.run(["xdotool", "key", "Tab"], env=dict(os.environ, DISPLAY=display))
        reached_names = {describe(node) for node in reached}
        radios_reached = any(node.getRole() == pyatspi.ROLE_RADIO_BUTTON for node in reached)
        for node in controls:
            if node.getRole() == pyatspi.ROLE_RADIO_BUTTON and radios_reached:
                continue
            if describe(node) not in reached_names:
                fail(f"Tab never reaches {describe(node)}")
        print("Tab order:", " → ".join(describe(node) for node in reached))
        if reached and describe(reached[0]) != describe(reached[-1]):
            fail("Tab does not come round to the first control again")
    finally:
        process.terminate()
        process.wait(10)
        shutil.rmtree(home, ignore_errors=True)


def check_german(program, zones, display):
    process, home = run_program(program, zones, "de_DE.UTF-8", display)
    try:
        window = find_window(process.pid, time.time() + 30, process)
        if window is None:
            fail("the German settings window never appeared on the accessibility bus")
            return
        names = {node.name for node in walk(window)}
        for expected in ("Zeitunterschied (Stunden):", "Velmora beenden", "Über…"):
            if expected not in names:
                fail(f"under LANG=de_DE.UTF-8 no control is named {expected!r}: {sorted(names)}")
    finally:
        process.terminate()
        process.wait(10)
        shutil.rmtree(home, ignore_errors=True)


def main():
    program, zones, language = sys.argv[1], sys.argv[2], sys.argv[3]
    check = {"english": check_english, "german": check_german}[language]
    xvfb, display = start_xvfb()
    try:
        check(program, zones, display)
    finally:
        xvfb.terminate()
        xvfb.wait(10)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
