// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// Hours from local time to the second zone. Only kMin..kMax can be held, so no other
// value can reach the tick.
class Difference {
public:
    static constexpr int kMin = -12;
    static constexpr int kMax = 12;

    constexpr Difference() = default;

    // Nothing when hours lies outside kMin..kMax.
    static constexpr std::optional<Difference> FromHours(int hours) {
        if (hours < kMin || hours > kMax) return std::nullopt;
        return Difference(hours);
    }
    // hours when it is in range, else last: a refused entry keeps the difference that was
    // last accepted.
    static constexpr Difference OrLast(int hours, Difference last) {
        return FromHours(hours).value_or(last);
    }

    constexpr int Hours() const { return hours_; }
    friend constexpr bool operator==(Difference, Difference) = default;

private:
    constexpr explicit Difference(int hours) : hours_(hours) {}
    int hours_ = 0;
};
