#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line speaks each shipped language: --help, --version's licence lines and the
# errors said before any window exists (no text for --find-zone, no display, too few open
# files) hold none of their English sentences, under LANG=<locale>.UTF-8 alone.
# Usage: check-command-line-languages.sh PROGRAM
set -u
program=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# Pieces of every English sentence; a translation holds none of them.
english='Usage:|Shows the time|double-click|prints up to|best first|Settings:|Zone list|package installs|free software|NO WARRANTY|needs a text|no display could be opened|is not set|desktop session|files may be open|the clock needs'

run() {  # locale, then the program's arguments; stdout and stderr together
    env -i PATH=/usr/bin:/bin HOME=/nonexistent LANG="$1.UTF-8" DISPLAY=:none "${@:2}" 2>&1
}

for locale in de_DE fr_FR es_ES pt_BR it_IT ru_RU ja_JP zh_CN ar_EG; do
    help=$(run "$locale" "$program" --help) || fail "$locale: --help failed"
    version=$(run "$locale" "$program" --version) || fail "$locale: --version failed"
    [[ $(head -1 <<<"$version") == "Velmora "* ]] || fail "$locale: --version's first line: $version"
    [[ $(wc -l <<<"$version") -eq 5 ]] || fail "$locale: --version is not five lines"
    find_zone=$(run "$locale" "$program" --find-zone)
    [[ $? -eq 2 ]] || fail "$locale: --find-zone without a text did not end with 2"
    no_display=$(run "$locale" "$program")
    [[ $? -eq 1 ]] || fail "$locale: without a display the program did not end with 1"
    [[ $no_display == velmora:* && $no_display == *DISPLAY* ]] ||
        fail "$locale: without a display: $no_display"
    files=$(run "$locale" bash -c 'ulimit -n 16 && exec "$0"' "$program")
    # In the locale's digits: Arabic-Indic in Egyptian Arabic.
    [[ $? -eq 1 && ($files == *16* || $files == *١٦*) ]] || fail "$locale: with 16 open files: $files"
    for what in help version find_zone no_display files; do
        if left=$(grep -E "$english" <<<"${!what}"); then fail "$locale: English in $what: $left"; fi
    done
done
# The same program under English says what the pieces above look for, so they are not stale.
for args in --help --version --find-zone; do
    grep -qE "$english" <<<"$(run en_US "$program" $args)" || fail "en_US: $args matches no piece"
done
((failures == 0)) || exit 1
echo "ok"
