#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every libFuzzer target of a fuzz build for a bounded time each.
set -euo pipefail
build_dir=${1:-build/fuzz}
seconds=${FUZZ_SECONDS:-5}
shopt -s nullglob
targets=("$build_dir"/tests/fuzz/fuzz_*)
for t in "${targets[@]}"; do
    [[ -x $t && -f $t ]] || continue
    corpus=$(mktemp -d)
    echo "== $(basename "$t") for ${seconds}s"
    "$t" -max_total_time="$seconds" -rss_limit_mb=1024 -print_final_stats=0 "$corpus" 2>&1 | tail -n 2
    rm -rf "$corpus"
done
