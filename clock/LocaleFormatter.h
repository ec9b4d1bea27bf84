// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// A broken-down date and time as the locale formatters take it. Month 1..12, day of week
// 0 = Sunday .. 6 = Saturday.
struct SystemTime {
    int year = 1970;
    int month = 1;
    int dayOfWeek = 4;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
    friend bool operator==(const SystemTime&, const SystemTime&) = default;
};

// The user's own ways of writing a time and a date. Texts are UTF-8. A record the
// formatter cannot represent gives an empty text.
class LocaleFormatter {
public:
    LocaleFormatter() = default;
    LocaleFormatter(const LocaleFormatter&) = delete;
    LocaleFormatter& operator=(const LocaleFormatter&) = delete;
    virtual ~LocaleFormatter() = default;

    // The time of day in the user's time format, seconds left out.
    virtual std::string FormatTime(const SystemTime& time) const = 0;
    // The date in the user's long date format, weekday included.
    virtual std::string FormatLongDate(const SystemTime& time) const = 0;

    // Whether the time format is a 12-hour one, where the formatter reads it from the format
    // itself; nothing leaves it to the formatted time (an "M" of AM or PM).
    virtual std::optional<bool> TwelveHourFormat() const { return std::nullopt; }
    // The tooltip's text: the zone's name (may be empty), the long date and the time, in
    // the order and with the separators the user's language and locale write them.
    virtual std::string TipText(const std::string& name, const std::string& date,
                                const std::string& time) const {
        return (name.empty() ? std::string() : name + " - ") + date + ' ' + time;
    }
};
