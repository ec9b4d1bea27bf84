// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <utility>

#include "clock/LocaleFormatter.h"

// Locale formats fixed by the test, written as strftime patterns over the record's fields,
// so a test decides exactly what the user's formats look like.
class FixedFormats : public LocaleFormatter {
public:
    FixedFormats(std::string timePattern, std::string datePattern)
        : time_(std::move(timePattern)), date_(std::move(datePattern)) {}

    // As if the user chose another time format while the program runs.
    void SetTimePattern(std::string pattern) { time_ = std::move(pattern); }

    std::string FormatTime(const SystemTime& time) const override { return Format(time_, time); }
    std::string FormatLongDate(const SystemTime& time) const override {
        return Format(date_, time);
    }

private:
    static std::string Format(const std::string& pattern, const SystemTime& time) {
        std::tm tm{};
        tm.tm_year = time.year - 1900;
        tm.tm_mon = time.month - 1;
        tm.tm_wday = time.dayOfWeek;
        tm.tm_mday = time.day;
        tm.tm_hour = time.hour;
        tm.tm_min = time.minute;
        tm.tm_sec = time.second;
        std::array<char, 200> buffer{};
        return std::string(buffer.data(),
                           std::strftime(buffer.data(), buffer.size(), pattern.c_str(), &tm));
    }

    std::string time_;
    std::string date_;
};
