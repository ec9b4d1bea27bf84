// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QLocale>

#include "clock/LocaleFormats.h"
#include "clock/Tick.h"
#include "support/FixedFormats.h"
#include "support/TzGuard.h"
#include "zones/ComingChange.h"
#include "zones/NamedTimeZone.h"

namespace {

// One tick a minute through a day, so hours, dates and the 12-hour markers all vary. With a
// zone, the tick shows that zone's own time instead of the whole-hour difference. showDay
// adds the day icon's text, which reads the local date as well.
void RunTicks(benchmark::State& state, const LocaleFormatter& formats,
              const ZoneRules* zone = nullptr, bool showDay = false) {
    TzGuard tz("Europe/Berlin");
    TickInput input;
    input.now = 1785931620;  // 2026-08-05 14:07:00 CEST
    input.difference = *Difference::FromHours(-5);
    input.zoneName = "New York";
    input.zone = zone;
    input.showDay = showDay;
    for (auto _ : state) {
        std::optional<TickResult> tick = ComputeTick(input, formats);
        benchmark::DoNotOptimize(tick);
        input.twelveHour = tick->twelveHour;
        input.now += 60;
    }
}

void BM_TickQtLocale(benchmark::State& state, const char* locale) {
    const LocaleFormats formats{QLocale(locale)};
    RunTicks(state, formats);
}
BENCHMARK_CAPTURE(BM_TickQtLocale, en_US, "en_US");
BENCHMARK_CAPTURE(BM_TickQtLocale, de_DE, "de_DE");
BENCHMARK_CAPTURE(BM_TickQtLocale, C, "C");

// The same with a zone of the tz database in force, read through QTimeZone.
void BM_TickQtLocaleNamedZone(benchmark::State& state, const char* locale) {
    const LocaleFormats formats{QLocale(locale)};
    const auto zone = NamedTimeZone::Find("America/New_York");
    RunTicks(state, formats, zone.get());
}
BENCHMARK_CAPTURE(BM_TickQtLocaleNamedZone, en_US, "en_US");
BENCHMARK_CAPTURE(BM_TickQtLocaleNamedZone, de_DE, "de_DE");

// ShowDay off and on, with the formats the program uses and with a zone of its own.
void BM_TickShowDay(benchmark::State& state, bool showDay) {
    const LocaleFormats formats{QLocale("en_US")};
    const auto zone = NamedTimeZone::Find("America/New_York");
    RunTicks(state, formats, zone.get(), showDay);
}
BENCHMARK_CAPTURE(BM_TickShowDay, off, false);
BENCHMARK_CAPTURE(BM_TickShowDay, on, true);

// The same tick with strftime formats: what the computation costs without Qt's formatting.
void BM_TickStrftimeFormats(benchmark::State& state) {
    const FixedFormats formats("%I:%M %p", "%A, %d %B %Y");
    RunTicks(state, formats);
}
BENCHMARK(BM_TickStrftimeFormats);

// The computation alone, where the day's extra local-time lookup weighs the most.
void BM_TickStrftimeShowDay(benchmark::State& state, bool showDay) {
    const FixedFormats formats("%I:%M %p", "%A, %d %B %Y");
    RunTicks(state, formats, nullptr, showDay);
}
BENCHMARK_CAPTURE(BM_TickStrftimeShowDay, off, false);
BENCHMARK_CAPTURE(BM_TickStrftimeShowDay, on, true);

void BM_LocaleFormatsFromSystem(benchmark::State& state) {
    for (auto _ : state) {
        LocaleFormats formats;
        benchmark::DoNotOptimize(formats);
    }
}
BENCHMARK(BM_LocaleFormatsFromSystem);

// What the coming clock changes' line would cost every minute without ComingChange: a week
// and a day of a tzdata zone's offsets searched, against the kept answer (searched again
// once a day).
void BM_ComingChange(benchmark::State& state, bool kept) {
    const auto london = FindNamedTimeZone("Europe/London");
    ComingChange coming;
    // Within one year, as millions of minutes would run past the table of the zone's file.
    constexpr std::int64_t kStart = 1785931620;  // 2026-08-05 14:07:00 CEST
    std::int64_t now = kStart;
    for (auto _ : state) {
        if (!kept) coming.Forget();
        benchmark::DoNotOptimize(coming.At(*london, now));
        now = now + 60 < kStart + 365 * 86400 ? now + 60 : kStart;
    }
}
BENCHMARK_CAPTURE(BM_ComingChange, searched_every_minute, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComingChange, kept, true);

}  // namespace

BENCHMARK_MAIN();
