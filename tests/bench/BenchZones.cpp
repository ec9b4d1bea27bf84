// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the zone list at start-up: reading the shipped zones.dat and building the list.
#include <benchmark/benchmark.h>

#include "zones/ZoneList.h"

static void BM_ParseZoneLine(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ParseZoneLine("Tokyo (Japan);9;Asia/Tokyo"));
}
BENCHMARK(BM_ParseZoneLine);

static void BM_ReadAndBuildShippedList(benchmark::State& state) {
    for (auto _ : state) {
        const auto file = ReadZoneFile(VELMORA_ZONES_DAT);
        benchmark::DoNotOptimize(BuildZoneList(file, "Tokyo (Japan)", 9));
    }
}
BENCHMARK(BM_ReadAndBuildShippedList);

BENCHMARK_MAIN();
