// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "clock/FurtherZoneLine.h"
#include "clock/Tick.h"
#include "support/FakeZone.h"
#include "support/FixedFormats.h"
#include "support/TzGuard.h"

namespace {

const FixedFormats k24Hour("%H:%M", "%a %Y-%m-%d");
const FixedFormats k12Hour("%I:%M %p", "%a %Y-%m-%d");

// Each zone at its own offset against the local zone's date, both sides of a midnight and of
// a daylight-saving change.
TEST(FurtherZoneLine, GivesTheTimeThereAndTheDayWhenItDiffers) {
    constexpr std::int32_t kHour = 3600;
    const struct {
        const char* name;
        const char* local;
        std::int64_t now;
        std::int32_t offset;
        std::int32_t offsetAfterChange;  // from an hour before now on
        const LocaleFormatter& formats;
        const char* line;
    } kCases[] = {
        // 2026-08-05 20:30 UTC, 22:30 in Berlin
        {"same day", "Europe/Berlin", 1785961800, -4 * kHour, -4 * kHour, k24Hour, "Pune 16:30"},
        {"half an hour past midnight there", "Europe/Berlin", 1785961800, 5 * kHour + 1800,
         5 * kHour + 1800, k24Hour, "Pune 02:00, tomorrow"},
        {"12-hour format", "Europe/Berlin", 1785961800, 5 * kHour + 1800, 5 * kHour + 1800, k12Hour,
         "Pune 02:00 AM, tomorrow"},
        // 2026-08-05 00:30 in New York, 04:30 UTC
        {"still yesterday there", "America/New_York", 1785904200, -10 * kHour, -10 * kHour, k24Hour,
         "Pune 18:30, yesterday"},
        // The zone's own change: from UTC-10 to UTC-3 an hour before now.
        {"after the zone's change", "America/New_York", 1785904200, -10 * kHour, -3 * kHour,
         k24Hour, "Pune 01:30"},
        // 2026-08-05 11:30 UTC: 23:30 on the 4th at UTC-12, 01:30 on the 6th at UTC+14.
        {"more than a day apart", "Etc/GMT+12", 1785929400, 14 * kHour, 14 * kHour, k24Hour,
         "Pune 01:30, the day after tomorrow"},
        {"more than a day behind", "Etc/GMT-14", 1785929400, -12 * kHour, -12 * kHour, k24Hour,
         "Pune 23:30, the day before yesterday"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(TzGuard::Installed(row.local));
        TzGuard tz(row.local);
        FakeZone zone(row.offset);
        zone.ChangesAt(row.now - 3600, row.offsetAfterChange);
        EXPECT_EQ(FurtherZoneLine("Pune", "Asia/Kolkata", &zone, row.now, row.formats).English(),
                  row.line);
    }
}

TEST(FurtherZoneLine, NamesAZoneItCannotConvert) {
    TzGuard tz("UTC");
    FakeZone gone(0);
    gone.UnknownFrom(0);
    const struct {
        const char* name;
        std::string zoneName;
        const ZoneRules* rules;
        const char* line;
    } kCases[] = {
        {"unknown here", "Atlantis", nullptr,
         "Atlantis: time zone Atlantic/Atlantis is not known here"},
        {"no name", "", nullptr,
         "Atlantic/Atlantis: time zone Atlantic/Atlantis is not known here"},
        {"no time from the rules", "Atlantis", &gone, "Atlantis"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            FurtherZoneLine(row.zoneName, "Atlantic/Atlantis", row.rules, 0, k24Hour).English(),
            row.line);
    }
    // A long name gives way as the main zone's does; the time stays whole.
    const FakeZone utc(0);
    const std::string line =
        FurtherZoneLine(std::string(150, 'x'), "UTC", &utc, 0, k24Hour).English();
    EXPECT_EQ(line, std::string(99, 'x') + "\u2026 00:00");
}

// Whatever a name or a zone id holds, what is shown shows it on one line and nothing in it
// acts: no NUL that ends the text early, no escape, no override that turns what follows.
TEST(ShownText, ShowsControlsAndDropsOverridesInBoundedLength) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        std::size_t max;
        std::string shown;
    } kCases[] = {
        {"Zürich — 東京 😀"s, 100, "Zürich — 東京 😀"s},
        {"Lon\0don|Paris"s, 100, "Lon\u2400don|Paris"s},
        {"a\x1b[31mb\a\n\x7f"s, 100, "a\u241b[31mb\u2407\u240a\u2421"s},
        {"abc\u202Eevil\u2066x\u2069"s, 100, "abcevilx"s},
        {"bad \xff\xc3 end \xc2\x85"s, 100, "bad \ufffd\ufffd end \ufffd"s},
        {"abcdef"s, 6, "abcdef"s},
        {"abcdefg"s, 6, "abcde\u2026"s},
        {"\0\0\0\0\0\0\0"s, 3, "\u2400\u2400\u2026"s},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShownText(c.text, c.max), c.shown);
    }
    // Ten megabytes give the same short name as a hundred characters would.
    const std::string huge(10 << 20, 'x');
    EXPECT_EQ(TipZoneName(huge), std::string(99, 'x') + "\u2026");
}

TEST(FurtherZoneLine, ShowsWhatANameOrZoneIdHoldsVisiblyAndShort) {
    using namespace std::string_literals;
    const FakeZone utc(0);
    EXPECT_EQ(FurtherZoneLine("Lon\0don\u202E"s, "UTC", &utc, 0, k24Hour).English(),
              "Lon\u2400don 00:00");
    const std::string line =
        FurtherZoneLine("Atlantis", std::string(10 << 20, 'z'), nullptr, 0, k24Hour).English();
    EXPECT_EQ(line, "Atlantis: time zone " + std::string(99, 'z') + "\u2026 is not known here");
    EXPECT_EQ(MoreFurtherZonesLine(9990).English(), "… and 9990 more");
}

}  // namespace
