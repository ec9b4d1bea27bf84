// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "clock/ZoneRules.h"

// A zone of the test's making: one offset, and another from an instant on (its only
// transition); instants from unknownFrom on have no offset at all.
class FakeZone final : public ZoneRules {
public:
    explicit FakeZone(std::int32_t offsetSeconds) : before_(offsetSeconds), after_(offsetSeconds) {}
    FakeZone& ChangesAt(std::int64_t instant, std::int32_t offsetSeconds) {
        change_ = instant;
        after_ = offsetSeconds;
        return *this;
    }
    FakeZone& UnknownFrom(std::int64_t instant) {
        unknownFrom_ = instant;
        return *this;
    }

    std::optional<std::int32_t> OffsetAt(std::int64_t instant) const override {
        if (unknownFrom_ && instant >= *unknownFrom_) return std::nullopt;
        return change_ && instant >= *change_ ? after_ : before_;
    }

private:
    std::int32_t before_;
    std::int32_t after_;
    std::optional<std::int64_t> change_;
    std::optional<std::int64_t> unknownFrom_;
};
