// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of drawing one tray icon, at the usual size and at twice it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "tray/Renderers.h"

namespace {

template <IconPictures (*Render)(const std::string&, const IconSizes&)>
void BM_Render(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const IconSizes sizes({side, side});
    const std::string text = "12:";
    for (auto _ : state) {
        IconPictures pictures = Render(text, sizes);
        benchmark::DoNotOptimize(pictures);
    }
}

BENCHMARK(BM_Render<RenderLedIcon>)->Name("RenderLedIcon")->Arg(16)->Arg(32);
BENCHMARK(BM_Render<RenderTextIcon>)->Name("RenderTextIcon")->Arg(16)->Arg(32);

}  // namespace

int main(int argc, char** argv) {
    // The text renderer needs fonts, and fonts need a QGuiApplication.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
