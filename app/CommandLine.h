#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the command line asks for before any window exists. --help and --version are
// answered with a text to print, after which the program ends; every other argument is
// ignored and the clock starts (nullopt). The first of the two that appears wins.
// programName is the executable's name, which names the settings file.
std::optional<std::string> CommandLineReply(std::span<const char* const> args,
                                            std::string_view programName);

// The text to look for after --find-zone ("--find-zone TEXT" or "--find-zone=TEXT"), or
// nullopt when the option is not given. Given without a text, the text is empty.
std::optional<std::string> FindZoneQuery(std::span<const char* const> args);

// Whether --plan asks for the planner: shown by the running clock, or at the start of this one.
bool PlanRequested(std::span<const char* const> args);
