#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks res/zones.dat against the tz database of this machine. Each line must name its tz
# zone in the third field ("Tokyo (Japan);9;Asia/Tokyo"), a compiled zone file of tzdata (the
# program follows that zone's own rules), and the offset must be the zone's standard
# (non-daylight) one, taken as the smaller of its mid-January and mid-July offsets in the
# given year (older builds use the offset alone). Exits non-zero on any difference.
set -euo pipefail
file=${1:-res/zones.dat}
year=${2:-$(date +%Y)}
status=0
count=0
while IFS=';' read -r name offset zone _; do
    count=$((count + 1))
    zone=${zone:-}
    zone=${zone%$'\r'}
    if [[ -z $zone || ! -f /usr/share/zoneinfo/$zone || $(head -c 4 "/usr/share/zoneinfo/$zone") != TZif ]]; then
        echo "$name: no tz zone '$zone' in /usr/share/zoneinfo" >&2
        status=1
        continue
    fi
    standard=
    for month in 01 07; do
        z=$(TZ=$zone date -d "$year-$month-15 12:00 UTC" +%z)
        minutes=$((10#${z:1:2} * 60 + 10#${z:3:2}))
        [[ ${z:0:1} == - ]] && minutes=$((-minutes))
        if [[ -z $standard || $minutes -lt $standard ]]; then standard=$minutes; fi
    done
    expected=$(awk -v m="$standard" 'BEGIN { printf "%g", m / 60 }')
    if [[ $(awk -v a="$offset" -v b="$expected" 'BEGIN { print (a == b) }') != 1 ]]; then
        echo "$name: $offset in the file, $expected in $zone ($year)" >&2
        status=1
    fi
done <"$file"
echo "$count zones checked against tz $(head -1 /usr/share/zoneinfo/tzdata.zi 2>/dev/null | sed 's/# version //') for $year"
exit $status
