// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "clock/ZoneRules.h"
#include "zones/Plan.h"

// A zone's next offset change within kOffsetChangeHorizon of now, for a line that the clock
// shows every minute: the rules are searched once and the answer kept until the change has
// passed, or for a day when none comes, rather than a week of offsets read at every tick.
// Rules that change (another local zone, new tzdata) need Forget().
class ComingChange {
public:
    std::optional<OffsetChange> At(const ZoneRules& zone, std::int64_t now);
    void Forget() { known_ = false; }

private:
    bool known_ = false;
    // The answer holds for now in [from_, until_).
    std::int64_t from_ = 0;
    std::int64_t until_ = 0;
    std::optional<OffsetChange> change_;
};
