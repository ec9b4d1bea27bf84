// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/Tick.h"

#include <algorithm>
#include <array>
#include <limits>

#include "clock/DayDifference.h"

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

// strftime returns 0 when the result does not fit into 128 bytes, and the text is then empty.
std::string Strftime(const char* format, const std::tm& local) {
    std::array<char, 128> buffer{};
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), format, &local);
    return std::string(buffer.data(), length);
}

// Overflow is checked before adding. For example, now = INT64_MAX - 10 with shift 20 gives nothing
// instead of wrapping around.
std::optional<std::int64_t> Shift(std::int64_t now, std::int64_t shift) {
    if (shift > 0 && now > std::numeric_limits<std::int64_t>::max() - shift) return std::nullopt;
    if (shift < 0 && now < std::numeric_limits<std::int64_t>::min() - shift) return std::nullopt;
    return now + shift;
}

// Only where time_t is narrower than 64 bits can an instant fall outside it; otherwise every
// instant fits.
bool FitsTimeT(std::int64_t instant) {
    if constexpr (sizeof(std::time_t) < sizeof(std::int64_t)) {
        return instant >= std::numeric_limits<std::time_t>::min() &&
               instant <= std::numeric_limits<std::time_t>::max();
    }
    return true;
}

// Without a zone, the local time is taken at now moved by whole hours; Hours() = -5, for example,
// shifts by -18000 s.
std::optional<std::tm> SecondZoneTime(const TickInput& input) {
    if (input.zone != nullptr) return ZoneTimeAt(*input.zone, input.now);
    const auto shifted = Shift(input.now, input.difference.Hours() * kSecondsPerHour);
    if (!shifted) return std::nullopt;
    return LocalTimeAt(*shifted);
}

}  // namespace

// localtime_r uses the zone as last loaded by tzset(), so a zone change shows here only after
// tzset runs.
std::optional<std::tm> LocalTimeAt(std::int64_t instant) {
    if (!FitsTimeT(instant)) return std::nullopt;
    const auto t = static_cast<std::time_t>(instant);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return std::nullopt;
    return local;
}

std::optional<std::tm> ZoneTimeAt(const ZoneRules& zone, std::int64_t instant) {
    const std::optional<std::int32_t> offset = zone.OffsetAt(instant);
    if (!offset) return std::nullopt;
    // The wall time is the instant moved by the offset, broken down as if it were UTC.
    const auto wall = Shift(instant, *offset);
    if (!wall || !FitsTimeT(*wall)) return std::nullopt;
    const auto t = static_cast<std::time_t>(*wall);
    std::tm broken{};
    if (gmtime_r(&t, &broken) == nullptr) return std::nullopt;
    return broken;
}

std::optional<std::int32_t> LocalOffsetAt(std::int64_t instant) {
    const std::optional<std::tm> local = LocalTimeAt(instant);
    if (!local) return std::nullopt;
    // tm_gmtoff is seconds east of UTC, including any daylight-saving hour in force at instant.
    return static_cast<std::int32_t>(local->tm_gmtoff);
}

SystemTime ToSystemTime(const std::tm& local) {
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
    return SystemTime{.year = local.tm_year + 1900,
                      .month = local.tm_mon + 1,
                      .dayOfWeek = local.tm_wday,
                      .day = local.tm_mday,
                      .hour = local.tm_hour,
                      .minute = local.tm_min,
                      .second = local.tm_sec,
                      .milliseconds = 0};
}

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

bool IsTwelveHourTime(std::string_view timeText) {
    return UpperAscii(timeText).find('M') != std::string::npos;
}

bool IsTwelveHour(const LocaleFormatter& formats, std::string_view timeText) {
    // The time text is scanned even when the formatter decides, because value_or takes its
    // argument already evaluated.
    return formats.TwelveHourFormat().value_or(IsTwelveHourTime(timeText));
}

bool StartsTwelveHour(const SystemTime& localNow, const LocaleFormatter& formats) {
    return IsTwelveHour(formats, formats.FormatTime(localNow));
}

std::string ShownText(std::string_view text, std::size_t maxCharacters) {
    // Encodes one code point as 1 to 4 UTF-8 bytes by its range; for example, U+240A becomes E2 90
    // 8A.
    const auto append = [](std::string& out, char32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    std::string out;
    std::size_t characters = 0;
    std::size_t keep = 0;  // bytes of out holding the first maxCharacters - 1 characters
    for (std::size_t i = 0; i < text.size();) {
        // One UTF-8 sequence; anything else is one replacement character a byte.
        const auto lead = static_cast<unsigned char>(text[i]);
        // Leads C0, C1 and F5 to FF, and stray continuation bytes, get length 0 and so count as
        // invalid.
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        char32_t c = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // A two-byte form cannot be overlong, because its lead starts at C2.
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (!valid || overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = 0xFFFD;
            // An invalid sequence advances only one byte, so the next byte is tried as a lead; a
            // trailing E2 82 gives two U+FFFD.
            i += 1;
        } else {
            i += static_cast<std::size_t>(length);
        }
        const bool turnsText = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
        // Dropped code points do not count towards maxCharacters.
        if (turnsText) continue;
        if (c < 0x20) {
            // C0 controls map into the Control Pictures block: 0x0A becomes U+240A, and DEL
            // becomes U+2421.
            c += 0x2400;
        } else if (c == 0x7F) {
            c = 0x2421;
        } else if (c >= 0x80 && c < 0xA0) {
            c = 0xFFFD;
        }
        // With "abcd" and a maximum of 3: keep becomes 2 after "b", "c" is appended, and "d" makes
        // 4 > 3, so the text is cut back to "ab" and given "…".
        if (++characters > maxCharacters) {
            out.resize(keep);
            return out + "\u2026";
        }
        append(out, c);
        if (characters + 1 == maxCharacters) keep = out.size();
    }
    return out;
}

std::string TipZoneName(std::string_view name) {
    return ShownText(name, kTipNameCharacters);
}

std::optional<TickResult> ComputeTick(const TickInput& input, const LocaleFormatter& formats) {
    const std::optional<std::tm> local = SecondZoneTime(input);
    if (!local) return std::nullopt;

    const SystemTime record = ToSystemTime(*local);
    TickResult tick;
    tick.timeText = formats.FormatTime(record);
    tick.dateText = formats.FormatLongDate(record);
    tick.twelveHour = IsTwelveHour(formats, tick.timeText);
    // A changed 12-hour decision means that the icon set built for the old one no longer fits.
    tick.rebuildIcons = tick.twelveHour != input.twelveHour;

    tick.tooltip = formats.TipText(TipZoneName(input.zoneName), tick.dateText, tick.timeText);

    tick.renderer = RendererForShape(input.shape);
    tick.hourText = Strftime(tick.twelveHour ? "%I:" : "%H:", *local);
    tick.minuteText = Strftime("%M", *local);
    // The suffix is chosen from the broken-down hour, 12 to 23 giving "pm", whatever the locale
    // writes.
    tick.amPmText = local->tm_hour > 11 ? "pm" : "am";
    if (input.showDay) {
        // The local date at the unshifted now is compared with the second zone's date; if it
        // cannot be converted, dayText stays empty.
        if (const std::optional<std::tm> here = LocalTimeAt(input.now))
            tick.dayText = DayMark(DaysBetween(*here, *local));
        // The font's hyphen is two pixels wide at 16 px; its minus sign matches the plus.
        if (tick.renderer == Renderer::Text && tick.dayText.starts_with('-'))
            tick.dayText.replace(0, 1, "\u2212");
    }
    // Counted from the millisecond, so the icons change right at the minute, not up to a
    // second later. A leap second (tm_sec 60) waits like second 59 instead of not at all.
    tick.nextDelayMs =
        (60 - std::min(local->tm_sec, 59)) * 1000 - std::clamp(input.milliseconds, 0, 999);
    return tick;
}
