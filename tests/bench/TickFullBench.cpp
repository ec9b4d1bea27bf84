// SPDX-License-Identifier: GPL-3.0-or-later
// One whole tick of the real settings window: the exchange with its controls, the
// computation with Qt's locale formats, two or three renders and the tray updates through
// the recording tray (which copies each image, as a real tray would).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <string>

#include "clock/LocaleFormats.h"
#include "support/FakeClockServices.h"
#include "support/TzGuard.h"
#include "ui/ClockDlg.h"

namespace {

class BenchDlg : public CClockDlg {
public:
    using CClockDlg::CClockDlg;
    using CClockDlg::OnInitDialog;
};

// shape 0 draws with the font, 1 as LED; en_US is 12-hour (three icons), de_DE 24-hour.
// zoneId: a zone of the tz database in force instead of the whole-hour difference. showDay:
// the day icon too, shown 5 hours a day (Berlin's midnight to New York's). moreZones: the
// further zones of the tooltip and the menu.
void BM_TickFull(benchmark::State& state, int shape, const char* locale, const char* zoneId = "",
                 bool showDay = false, const char* moreZones = "") {
    TzGuard tz("Europe/Berlin");
    FakeClockServices fakes;
    fakes.clock.Set(1785931620);  // 2026-08-05 14:07:00 CEST
    fakes.store.Set("Difference", "-5");
    fakes.store.Set("Shape", std::to_string(shape));
    fakes.store.Set("ZoneName", "New York");
    fakes.store.Set("ZoneId", zoneId);
    fakes.store.Set("ShowDay", showDay ? "1" : "0");
    fakes.store.Set("MoreZones", moreZones);
    const LocaleFormats formats{QLocale(locale)};
    BenchDlg dlg(fakes.Services(&formats));
    dlg.OnInitDialog();
    fakes.tray.Clear();
    double trayCalls = 0;
    for (auto _ : state) {
        dlg.OnTimer(ClockTimerId);
        // A minute later each time, so every hour and minute text is drawn in turn.
        fakes.clock.Advance(60);
        trayCalls += static_cast<double>(fakes.tray.Calls().size());
        fakes.tray.Clear();
        fakes.timers.calls.clear();
    }
    // One update per icon: 2 in 24-hour mode, 3 with the am/pm icon; shows the tick really drew.
    state.counters["tray_calls"] =
        benchmark::Counter(trayCalls, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_TickFull, standard_en_US, 0, "en_US");
BENCHMARK_CAPTURE(BM_TickFull, led_en_US, 1, "en_US");
BENCHMARK_CAPTURE(BM_TickFull, standard_de_DE, 0, "de_DE");
BENCHMARK_CAPTURE(BM_TickFull, led_de_DE, 1, "de_DE");
BENCHMARK_CAPTURE(BM_TickFull, standard_en_US_zone, 0, "en_US", "America/New_York");
BENCHMARK_CAPTURE(BM_TickFull, led_en_US_zone, 1, "en_US", "America/New_York");
BENCHMARK_CAPTURE(BM_TickFull, standard_de_DE_zone, 0, "de_DE", "America/New_York");
BENCHMARK_CAPTURE(BM_TickFull, led_de_DE_zone, 1, "de_DE", "America/New_York");
BENCHMARK_CAPTURE(BM_TickFull, standard_en_US_zone_day, 0, "en_US", "America/New_York", true);
BENCHMARK_CAPTURE(BM_TickFull, led_en_US_zone_day, 1, "en_US", "America/New_York", true);
// Five further zones, against the same tick without them (standard_en_US_zone).
constexpr const char* kFiveZones =
    "London (United Kingdom);Europe/London|Kolkata (India);Asia/Kolkata|"
    "Kathmandu (Nepal);Asia/Kathmandu|Sydney (Australia);Australia/Sydney|"
    "Honolulu (United States);Pacific/Honolulu";
BENCHMARK_CAPTURE(BM_TickFull, standard_en_US_zone_five_more, 0, "en_US", "America/New_York", false,
                  kFiveZones);
BENCHMARK_CAPTURE(BM_TickFull, led_de_DE_zone_five_more, 1, "de_DE", "America/New_York", false,
                  kFiveZones);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
