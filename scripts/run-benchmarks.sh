#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark of a release build and reports medians over repetitions.
set -euo pipefail
build_dir=${1:-build/release}
shopt -s nullglob
for b in "$build_dir"/tests/bench/bench_*; do
    [[ -x $b && -f $b ]] || continue
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$b" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_display_aggregates_only=true
done
