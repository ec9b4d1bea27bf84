// SPDX-License-Identifier: GPL-3.0-or-later
// The whole cost of the zone list at start-up for lists of any length: reading zones.dat,
// building the list and filling the sorted zone box, on Qt's offscreen platform.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTemporaryDir>
#include <fstream>
#include <random>
#include <utility>

#include "ui/widgets/ComboBox.h"
#include "zones/ZoneList.h"

namespace {

// n lines of distinct names in no order, as a hand-made list might be, each with its tz name.
std::string MakeZoneFile(const QTemporaryDir& dir, int n) {
    const std::string path = dir.filePath(QString("zones-%1.dat").arg(n)).toStdString();
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    std::ofstream out(path, std::ios::binary);
    for (int i : order)
        out << "City " << i << " (Country " << i % 200 << ");" << i % 25 - 12 << ".5;Area/City_"
            << i << "\n";
    return path;
}

// The box's items as the settings window makes them, each with its tz name.
std::vector<ComboBox::Item> BoxItems(const ZoneList& list) {
    std::vector<ComboBox::Item> items;
    items.reserve(list.entries.size());
    for (const ZoneEntry& entry : list.entries) {
        items.push_back({QString::fromStdString(entry.name), entry.itemData,
                         entry.zoneId.empty() ? QVariant() : QString::fromStdString(entry.zoneId)});
    }
    return items;
}

void BM_ReadBuildAndFillZoneBox(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = MakeZoneFile(dir, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ZoneFileContents file = ReadZoneFile(path);
        const ZoneList list = BuildZoneList(file, "City 3 (Country 3)", 0);
        ComboBox box;
        box.SetSorted(true);
        const std::vector<int> rows = box.AddStrings(BoxItems(list));
        box.setCurrentIndex(rows[*list.selected]);
        benchmark::DoNotOptimize(box.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The two halves of it: the file into a list, and the list into the box.
void BM_ReadAndBuildZoneList(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = MakeZoneFile(dir, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ZoneFileContents file = ReadZoneFile(path);
        benchmark::DoNotOptimize(BuildZoneList(file, "City 3 (Country 3)", 0));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The items are made afresh for each round, untimed, as the box takes them over. Into a box
// that does not sort, what is left is Qt's cost of the entries.
void FillZoneBox(benchmark::State& state, bool sorted) {
    QTemporaryDir dir;
    const ZoneList list = BuildZoneList(
        ReadZoneFile(MakeZoneFile(dir, static_cast<int>(state.range(0)))), "City 3 (Country 3)", 0);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ComboBox::Item> items = BoxItems(list);
        state.ResumeTiming();
        ComboBox box;
        box.SetSorted(sorted);
        benchmark::DoNotOptimize(box.AddStrings(std::move(items)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_FillZoneBox(benchmark::State& state) {
    FillZoneBox(state, true);
}
void BM_FillUnsortedZoneBox(benchmark::State& state) {
    FillZoneBox(state, false);
}

BENCHMARK(BM_ReadBuildAndFillZoneBox)
    ->Arg(150)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndBuildZoneList)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillZoneBox)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillUnsortedZoneBox)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
