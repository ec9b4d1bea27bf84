// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/ComingChange.h"

namespace {
// Searched a day beyond the horizon, so that a search that finds nothing holds for a day.
constexpr std::int64_t kKept = 86400;
}  // namespace

std::optional<OffsetChange> ComingChange::At(const ZoneRules& zone, std::int64_t now) {
    // A clock set back may stand before the search.
    if (!known_ || now < from_ || now >= until_) {
        change_ = NextOffsetChange(zone, now, kOffsetChangeHorizon + kKept);
        from_ = now;
        until_ = change_ ? change_->at : now + kKept;
        known_ = true;
    }
    if (change_ && change_->at - now <= kOffsetChangeHorizon) return change_;
    return std::nullopt;
}
