// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A compiled zone file of the tz database (TZif, RFC 8536), read from its bytes: the
// offsets in force between its transitions, and the POSIX rule for the time after them.
// Read by us rather than by QTimeZone because Qt 6.4 looks for zone files only in its own
// folders (it ignores TZDIR) and takes an offset it cannot hold for UTC.
//
//   const auto data = TzifData::Parse(bytes);   // nothing: no zone file, or absurd offsets
//   if (auto offset = data->OffsetAt(instant)) ...;  // else data->Footer() decides
struct TzifData {
    // Offsets beyond this (in seconds either way) are no zone's: the widest ever was
    // under 16 h, and the format's authors allow 25 h 59 min.
    static constexpr std::int32_t kMaxOffset = 26 * 3600;

    // Nothing when bytes are not a whole zone file of version 1 to 4, or when one of its
    // offsets lies beyond kMaxOffset.
    static std::optional<TzifData> Parse(std::string_view bytes);

    // The offset (seconds east of UTC) at instant from the transitions. Nothing when the
    // footer's rule decides: after the last transition, or without transitions.
    std::optional<std::int32_t> OffsetAt(std::int64_t instant) const;

    struct Transition {
        std::int64_t at;
        std::int32_t offset;
    };
    std::vector<Transition> transitions;  // strictly ascending
    std::int32_t initialOffset = 0;       // before the first transition
    // The POSIX TZ rule for the time after the last transition ("CET-1CEST,M3.5.0,
    // M10.5.0/3"); empty in files of version 1, where the last offset stays in force.
    std::string footer;
};
