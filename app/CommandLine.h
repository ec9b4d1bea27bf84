// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "res/UserText.h"

// What the command line asks for before any window exists. --help and --version are
// answered with texts to print, each followed by a line break, after which the program
// ends; every other argument is ignored and the clock starts (nullopt). The first of the
// two that appears wins. programName is the executable's name, which names the settings
// file.
std::optional<std::vector<UserText>> CommandLineReply(std::span<const char* const> args,
                                                      std::string_view programName);

// The texts joined, each followed by a line break; translate turns one into UTF-8.
template <typename Translate>
std::string JoinedLines(const std::vector<UserText>& texts, Translate translate) {
    std::string joined;
    for (const UserText& text : texts) joined += translate(text) + '\n';
    return joined;
}

// The text to look for after --find-zone ("--find-zone TEXT" or "--find-zone=TEXT"), or
// nullopt when the option is not given. Given without a text, the text is empty.
std::optional<std::string> FindZoneQuery(std::span<const char* const> args);

// Said when --find-zone comes without a text.
UserText FindZoneNeedsTextMessage();

// Said when no display can be opened; the values describe DISPLAY and WAYLAND_DISPLAY.
UserText NoDisplayMessage(std::string display, std::string waylandDisplay);
// How NoDisplayMessage describes one variable: its value, or that it is not set.
UserText EnvironmentValueText(std::string_view name, std::string_view value);

// Whether --plan asks for the planner: shown by the running clock, or at the start of this one.
bool PlanRequested(std::span<const char* const> args);
