// SPDX-License-Identifier: GPL-3.0-or-later
// The zone search: opening the place index (zones.dat and the mapped index file), and one
// keystroke's search over it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "zones/PlaceData.h"
#include "zones/ZoneList.h"

namespace {

std::vector<Place> ShippedList() {
    return ListEntryPlaces(ReadZoneFile(VELMORA_ZONES_DAT).lines);
}

void BM_LoadPlaceIndex(benchmark::State& state) {
    const std::vector<Place> list = ShippedList();
    for (auto _ : state) {
        PlaceIndex index = LoadPlaceIndex(list, VELMORA_PLACE_INDEX);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_LoadPlaceIndex)->Unit(benchmark::kMillisecond);

// The window's first keystroke: the index opened (mapped afresh, its pages faulted in
// again) and searched for one letter.
void BM_OpenAndFirstKeystroke(benchmark::State& state) {
    const std::vector<Place> list = ShippedList();
    for (auto _ : state) {
        const PlaceIndex index = LoadPlaceIndex(list, VELMORA_PLACE_INDEX);
        benchmark::DoNotOptimize(index.Find("s", 10));
    }
}
BENCHMARK(BM_OpenAndFirstKeystroke)->Unit(benchmark::kMillisecond);

// Each keystroke of typing these, one after the other, as the box searches after each.
void BM_SearchPerKeystroke(benchmark::State& state) {
    const PlaceIndex index = LoadPlaceIndex(ShippedList(), VELMORA_PLACE_INDEX);
    std::vector<std::string> typed;
    for (const std::string word : {"San Francisco", "Zürich", "ho chi minh", "Japan", "a"}) {
        for (std::size_t n = 1; n <= word.size(); ++n) typed.push_back(word.substr(0, n));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.Find(typed[next], 10));
        next = (next + 1) % typed.size();
    }
    state.counters["places"] = static_cast<double>(index.size());
}
BENCHMARK(BM_SearchPerKeystroke)->Unit(benchmark::kMillisecond);

// The worst single keystroke: one letter matches thousands of places.
void BM_SearchOneLetter(benchmark::State& state) {
    const PlaceIndex index = LoadPlaceIndex(ShippedList(), VELMORA_PLACE_INDEX);
    for (auto _ : state) benchmark::DoNotOptimize(index.Find("s", 10));
}
BENCHMARK(BM_SearchOneLetter)->Unit(benchmark::kMillisecond);

// A typo: nothing begins with it, so every name of the index is compared.
void BM_SearchNearMatch(benchmark::State& state) {
    const PlaceIndex index = LoadPlaceIndex(ShippedList(), VELMORA_PLACE_INDEX);
    for (auto _ : state) benchmark::DoNotOptimize(index.Find("Copenhagan", 10));
}
BENCHMARK(BM_SearchNearMatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
