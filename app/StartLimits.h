// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Below these limits the clock fails in ways that tell the user nothing: GLib aborts, the X
// connection stalls for ever, a thread does not start and events are never read. Measured:
// the clock holds about 20 files open and reserves about 300 MB of address space, and it
// has run with 20 files and 120 MB.
inline constexpr unsigned long kMinOpenFiles = 64;
inline constexpr unsigned long kMinAddressSpaceMiB = 256;

// Raises the soft limits on open files and address space toward their hard limits as far
// as the clock needs. The one line to print when a hard limit is too low, naming the limit
// and how to change it; nothing when the clock can start.
std::optional<std::string> RaiseStartLimits(std::string_view programName);
