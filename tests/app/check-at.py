#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""velmora --at against Python's zoneinfo: for a table of instants across clock changes,
half- and quarter-hour zones, zones more than a day apart and the date line, every zone's
line (the place asked, here, the tray's zone, the further zones) holds the wall time and
offset zoneinfo computes on its own; and the exit statuses of what cannot be read."""
import os
import subprocess
import sys
import tempfile
from datetime import datetime, timezone
from zoneinfo import ZoneInfo

velmora = sys.argv[1]
failures = []

# local zone, tray zone, further zones, WHEN, --in (None: local), the asked zone's tz name,
# and the wall time WHEN means there
CASES = [
    ("Europe/Berlin", "Asia/Tokyo", [], "2026-03-29 09:00", "London", "Europe/London",
     (2026, 3, 29, 9, 0)),
    ("Europe/Berlin", "Asia/Tokyo", [], "2026-03-29 02:30", None, "Europe/Berlin",
     (2026, 3, 29, 2, 30)),  # skipped by the clocks
    ("Europe/Berlin", "Asia/Tokyo", [], "2026-10-25 02:30", None, "Europe/Berlin",
     (2026, 10, 25, 2, 30)),  # happens twice
    ("America/St_Johns", "Asia/Kathmandu", ["Australia/Lord_Howe", "Asia/Kolkata"],
     "2026-04-05 1:45am", "Australia/Lord_Howe", "Australia/Lord_Howe", (2026, 4, 5, 1, 45)),
    ("Pacific/Pago_Pago", "Pacific/Kiritimati", ["Pacific/Chatham"], "2026-06-30 11pm",
     None, "Pacific/Pago_Pago", (2026, 6, 30, 23, 0)),
    ("America/Santiago", "Australia/Sydney", ["Europe/Dublin", "America/New_York"],
     "2026-04-05 00:30", "Europe/Dublin", "Europe/Dublin", (2026, 4, 5, 0, 30)),
    ("UTC", "Asia/Tokyo", ["Pacific/Kiritimati"], "2026-12-31 23:59", "Pacific/Kiritimati",
     "Pacific/Kiritimati", (2026, 12, 31, 23, 59)),
]


def expected(zone_id, instant):
    wall = instant.astimezone(ZoneInfo(zone_id))
    offset = int(wall.utcoffset().total_seconds())
    sign = "-" if offset < 0 else "+"
    return wall.strftime("%Y-%m-%d %H:%M"), "%s%02d:%02d" % (sign, abs(offset) // 3600,
                                                             abs(offset) % 3600 // 60)


def run(args, local, tray="", more=()):
    with tempfile.TemporaryDirectory() as config:
        os.makedirs(os.path.join(config, "Korvanel"))
        with open(os.path.join(config, "Korvanel", "velmora.conf"), "w") as f:
            f.write("[Defaults]\n")
            if tray:
                f.write("ZoneName=%s\nZoneId=%s\n" % (tray, tray))
            if more:
                f.write('MoreZones="%s"\n' % "|".join("%s;%s" % (z, z) for z in more))
        env = dict(os.environ, TZ=local, XDG_CONFIG_HOME=config, LANG="C.UTF-8",
                   LC_ALL="C.UTF-8", DISPLAY="", WAYLAND_DISPLAY="")
        return subprocess.run([velmora] + args, env=env, capture_output=True, text=True,
                              timeout=60)


for local, tray, more, when, place, asked, wall in CASES:
    args = ["--at", when] + (["--in", place] if place else [])
    result = run(args, local, tray, more)
    label = "%s in %s (here %s)" % (when, place or "here", local)
    if result.returncode != 0:
        failures.append("%s: exit %d: %s" % (label, result.returncode, result.stderr))
        continue
    instant = datetime(*wall, tzinfo=ZoneInfo(asked)).astimezone(timezone.utc)
    zones = []
    for zone in [asked, local, tray] + more:
        if zone not in zones:
            zones.append(zone)
    lines = [line.split("\t") for line in result.stdout.splitlines()]
    got = [fields[1] for fields in lines]
    if got != zones:
        failures.append("%s: zones %s, expected %s" % (label, got, zones))
        continue
    for fields in lines:
        if len(fields) != 4 or (fields[2], fields[3]) != expected(fields[1], instant):
            failures.append("%s: %s, expected %s" % (label, fields, expected(fields[1], instant)))

# "now" is every zone's now.
before = datetime.now(timezone.utc).replace(second=0, microsecond=0)
result = run(["--at", "now", "--in", "Asia/Kolkata"], "Europe/Berlin", "Asia/Tokyo")
fields = result.stdout.splitlines()[0].split("\t") if result.returncode == 0 else []
after = datetime.now(timezone.utc).replace(second=0, microsecond=0)
if not fields or fields[2] not in {expected("Asia/Kolkata", t)[0] for t in (before, after)}:
    failures.append("now: %r %r" % (result.stdout, result.stderr))

for args, status in [(["--at", "25:99"], 2), (["--at", ""], 2), (["--at"], 2),
                     (["--at", "teatime"], 2), (["--at", "9:00", "--in", "Qqqzzx"], 1)]:
    result = run(args, "Europe/Berlin")
    if result.returncode != status or not result.stderr.strip() or result.stdout:
        failures.append("%s: exit %d (want %d), stderr %r" % (args, result.returncode, status,
                                                              result.stderr))
    if status == 2 and "YYYY-MM-DD HH:MM" not in result.stderr:
        failures.append("%s: the message names no accepted form: %r" % (args, result.stderr))

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
