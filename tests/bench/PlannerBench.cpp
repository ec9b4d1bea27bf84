// SPDX-License-Identifier: GPL-3.0-or-later
// The planner on Qt's offscreen platform: opening it, and one move of the instant with the
// rows and the strip drawn again, for six zones.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>

#include "support/FakeClockServices.h"
#include "ui/PlannerDlg.h"
#include "ui/widgets/HourStrip.h"

namespace {

constexpr std::int64_t kNow = 1797329220;  // 2026-12-15 10:07 UTC

struct SixZones {
    SixZones() {
        fakes.clock.Set(kNow);
        fakes.store.Set("ZoneName", "Tokyo (Japan)");
        fakes.store.Set("ZoneId", "Asia/Tokyo");
        fakes.store.Set("MoreZones",
                        "London (United Kingdom);Europe/London|Kolkata (India);Asia/Kolkata|"
                        "New York (United States);America/New_York|"
                        "Kathmandu (Nepal);Asia/Kathmandu");
    }
    PlannerServices Services() {
        return {fakes.store,        fakes.clock,
                fakes.messageBoxes, QLocale(QStringLiteral("en_GB")),
                FindNamedTimeZone,  [] { return std::string("Europe/Berlin"); }};
    }
    FakeClockServices fakes;
};

// Made, filled and drawn once, as the first show draws it.
void BM_PlannerOpen(benchmark::State& state) {
    SixZones zones;
    for (auto _ : state) {
        PlannerDlg planner(zones.Services());
        planner.ShowPlanner();
        QPixmap drawn = planner.grab();
        benchmark::DoNotOptimize(drawn);
        if (planner.RowCount() != 6) state.SkipWithError("not six rows");
    }
}
BENCHMARK(BM_PlannerOpen)->Unit(benchmark::kMillisecond);

// A drag's move: the instant a quarter hour on, every row's field and the strip drawn.
void BM_PlannerDragMove(benchmark::State& state) {
    SixZones zones;
    PlannerDlg planner(zones.Services());
    planner.ShowPlanner();
    auto* strip = planner.findChild<HourStrip*>(QStringLiteral("strip"));
    std::int64_t step = 900;
    for (auto _ : state) {
        // Back and forth across the strip's day, so it never scrolls away.
        if (planner.Instant() + step > strip->First() + 23 * 3600 ||
            planner.Instant() + step < strip->First())
            step = -step;
        planner.SetInstant(planner.Instant() + step);
        planner.repaint();
    }
}
BENCHMARK(BM_PlannerDragMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
