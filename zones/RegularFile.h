// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The bytes of the regular file at path (a link to one is followed), or nothing when it is
// anything else (a pipe, a device, a folder), cannot be read or holds more than maxBytes.
// Opened without blocking and checked on the descriptor, so whatever sits under a data
// file's name cannot hold up the program or fill its memory.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes);
