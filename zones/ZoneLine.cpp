// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/ZoneLine.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "res/TextTrim.h"

namespace {

// scanf skips what isspace() accepts in the C locale.
bool IsScanfSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<float> ReadZoneOffset(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsScanfSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;

    // The decimal exponent of the first significant digit tells an overflow from an
    // underflow when the value is beyond float's range.
    std::int64_t magnitude = 0;
    bool significant = false;
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
        if (significant)
            ++magnitude;
        else if (text[i] != '0')
            significant = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
            if (significant) continue;
            --magnitude;
            if (text[i] != '0') significant = true;
        }
    }
    if (digits == 0) return std::nullopt;

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            std::int64_t exponent = 0;
            for (; j < text.size() && IsDigit(text[j]); ++j)
                exponent = std::min<std::int64_t>(exponent * 10 + (text[j] - '0'), 1'000'000'000);
            magnitude += negativeExponent ? -exponent : exponent;
            i = j;
        }
    }

    float value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        value = significant && magnitude > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (error != std::errc() || end != text.data() + i) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

ZoneLine ParseZoneLine(std::string_view line) {
    ZoneLine result;
    const auto semicolon = line.find(';');
    if (semicolon == std::string_view::npos) {
        result.valueText = line;
    } else {
        result.name = line.substr(0, semicolon);
        result.valueText = line.substr(semicolon + 1);
        const std::string_view value(result.valueText);
        if (const auto field = value.find(';'); field != std::string_view::npos) {
            const std::string_view rest = value.substr(field + 1);
            result.zoneId = TrimBlanks(rest.substr(0, rest.find(';')));
        }
    }

    const auto offset = ReadZoneOffset(result.valueText);
    if (!offset) return result;
    // Item data from below -12 hours would be negative, and from beyond about 21 million hours
    // would not fit 32 bits; neither means anything to DifferenceFromItemData.
    const double itemData = static_cast<double>(*offset) * 100.0 + 1200.0;
    if (!(*offset >= -12.0f) || itemData >= 2147483648.0) {
        result.status = ZoneLineStatus::OffsetOutOfRange;
        return result;
    }
    result.status = ZoneLineStatus::Entry;
    result.itemData = static_cast<std::int32_t>(itemData);
    return result;
}

std::int32_t DifferenceFromItemData(std::uint32_t itemData, std::int32_t biasMinutes) {
    // In hundredths of a minute, so neither a fractional offset nor a half-hour bias is cut
    // before the two are subtracted: the zone's offset (item data is hundredths of an hour
    // above -12) less the local one (minus the bias).
    const std::int64_t hundredthMinutes = (static_cast<std::int64_t>(itemData) - 1200) * 60 +
                                          static_cast<std::int64_t>(biasMinutes) * 100;
    constexpr std::int64_t kHour = 6000;
    std::int64_t hours = hundredthMinutes / kHour;
    if (hundredthMinutes % kHour < 0) --hours;  // rounded down, also below zero
    return static_cast<std::int32_t>(hours);
}
