#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every place that shows the version agrees with the project's version: the program's
# --version (the About box reads the same generated header), the manual page, the AppStream
# metadata and the top entry of the hand-written Debian changelog.
# Usage: check-version.sh VERSION PROGRAM MAN_PAGE METAINFO CHANGELOG
set -u
version=$1 program=$2 manpage=$3 metainfo=$4 changelog=$5
status=0
check() {  # what, found
    if [[ $2 != "$version" ]]; then
        echo "$1 says \"$2\", the project $version"
        status=1
    fi
}

reply=$("$program" --version)
check "--version" "$(sed -n "1s/^Velmora //p" <<<"$reply")"
check "the manual page" "$(sed -n '1s/^\.TH [^"]*"[^"]*" "Velmora \([^"]*\)".*/\1/p' "$manpage")"
check "the newest AppStream release" \
    "$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | sed 's/.*version="//; s/"$//')"
check "the changelog's top entry" "$(sed -n '1s/^velmora (\([^)]*\)).*/\1/p' "$changelog")"
exit $status
