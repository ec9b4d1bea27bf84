// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "clock/Difference.h"
#include "clock/LocaleFormatter.h"
#include "clock/ZoneRules.h"

// The window timer that drives the clock, and the delays it is armed with outside a tick.
inline constexpr unsigned ClockTimerId = 103;
inline constexpr int kFirstTickDelayMs = 1000;
inline constexpr int kSettingsChangeDelayMs = 100;

enum class Renderer { Text, Led };

// Shape 1 is "LED shaped"; every other value, unset ones included, draws with the font.
constexpr Renderer RendererForShape(int shape) {
    return shape == 1 ? Renderer::Led : Renderer::Text;
}

// text as it can be shown on one line, with nothing in it that acts instead of showing: each
// control character as its picture ("\u2400" for NUL, "\u241B" for ESC, "\u240A" for a line
// feed), C1 controls and bytes that are no UTF-8 as "\uFFFD", and the direction overrides,
// embeddings and isolates left out (they would turn the text after them around). More than
// maxCharacters characters (code points) are shortened to the first maxCharacters - 1 and an
// ellipsis, never inside a character; only that much of text is read.
std::string ShownText(std::string_view text, std::size_t maxCharacters);

// A zone name (or zone id) as the tooltip, the menu and messages show it: ShownText of at most
// kTipNameCharacters characters, so the date and time always follow it whole.
inline constexpr std::size_t kTipNameCharacters = 100;
std::string TipZoneName(std::string_view name);

struct TickInput {
    std::int64_t now = 0;  // seconds since 1970-01-01 00:00:00 UTC
    int milliseconds = 0;  // of now's second, 0 to 999
    Difference difference;
    int shape = 0;
    std::string_view zoneName;  // UTF-8, may be empty
    bool twelveHour = false;    // the 12-hour decision the icon set was built for
    // A zone with its own rules in force: its wall time is shown, and difference is unused.
    const ZoneRules* zone = nullptr;
    // Whether the day icon is wanted: only then is the local date looked up.
    bool showDay = false;
};

struct TickResult {
    std::string hourText;    // "%I:" in 12-hour mode, else "%H:"
    std::string minuteText;  // "%M"
    std::string amPmText;    // "am" or "pm" by the hour; shown only in 12-hour mode
    std::string timeText;    // the user's time format, without seconds
    std::string dateText;    // the user's long date
    // TipZoneName(zone name), the date and the time, joined by the formatter's TipText
    std::string tooltip;
    bool twelveHour = false;
    bool rebuildIcons = false;  // twelveHour differs from the input's decision
    Renderer renderer = Renderer::Text;
    // With showDay, DayMark of the second zone's date against the local date ("+1", "-1",
    // drawn with the font as "\u22121", a real minus sign); empty on the same date, without
    // showDay, and when the local date is unknown.
    std::string dayText;
    int nextDelayMs = 60000;  // to the next full minute, never short of it
};

// The broken-down local time of an instant, with the offset and daylight-saving rule the
// local zone has at that instant. Reads the zone as last loaded by tzset(). Nothing when
// the C library cannot represent the instant.
std::optional<std::tm> LocalTimeAt(std::int64_t instant);

// The broken-down wall time of an instant in zone, with the zone's offset at that instant.
// Nothing when the zone has no offset for it or the wall time cannot be represented.
std::optional<std::tm> ZoneTimeAt(const ZoneRules& zone, std::int64_t instant);

// Seconds east of UTC of the local zone (as last loaded by tzset()) at instant.
std::optional<std::int32_t> LocalOffsetAt(std::int64_t instant);

// The formatter's record of a broken-down time; milliseconds are 0.
SystemTime ToSystemTime(const std::tm& local);

// ASCII letters uppercased, every other byte kept, so multibyte UTF-8 characters stay
// intact. For finding "M" this equals full Unicode uppercasing: no character but "m"
// uppercases to a text that holds "M", and no byte of a multibyte character is ASCII.
std::string UpperAscii(std::string_view text);

// 12-hour mode: the uppercased time text contains "M" (of "AM"/"PM"). Nothing else of the
// locale counts, so a literal "min" reads as 12-hour and markers without M as 24-hour.
bool IsTwelveHourTime(std::string_view timeText);

// 12-hour mode as the formatter knows it from the user's time format, else as the time
// text above tells.
bool IsTwelveHour(const LocaleFormatter& formats, std::string_view timeText);

// The clock start's decision, made on the unshifted local time.
bool StartsTwelveHour(const SystemTime& localNow, const LocaleFormatter& formats);

// One tick: the second zone's time, written for the icons. That is the zone's own wall time
// at now when a zone is given, else the local time of now + difference hours. Nothing when
// the time cannot be converted (it lies hundreds of billions of years away); the caller
// then keeps the icons and tries again in a minute.
std::optional<TickResult> ComputeTick(const TickInput& input, const LocaleFormatter& formats);
