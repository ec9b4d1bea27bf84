#pragma once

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
};
