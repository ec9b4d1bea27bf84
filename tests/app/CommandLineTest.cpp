// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Reply joins the English text of CommandLineReply's lines into one string, or gives nothing when
// the arguments ask for no reply; the name stands for the executable's name, which the help uses
// in the settings path it shows.
std::optional<std::string> Reply(std::vector<const char*> args, std::string_view name = "velmora") {
    const auto reply = CommandLineReply(args, name);
    if (!reply) return std::nullopt;
    return JoinedLines(*reply, [](const UserText& text) { return text.English(); });
}

// The whole expected --version text, compared byte for byte, so any change to its wording or line
// ends fails the test.
constexpr const char* kVersion =
    "Velmora 1.1\n"
    "Copyright (C) 2026 Korvanel\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
}  // namespace

// Only an exact --version or --help is answered, and the first of the two given wins; unknown
// arguments, a file name and a single-dash -version are passed over.
TEST(CommandLine, OnlyHelpAndVersionAreAnswered) {
    EXPECT_EQ(Reply({}), std::nullopt);
    EXPECT_EQ(Reply({"--verbose", "-v", "zones.dat", "-version"}), std::nullopt);
    EXPECT_EQ(Reply({"--version"}), kVersion);
    EXPECT_EQ(Reply({"--unknown", "--version", "--help"}), kVersion);
    EXPECT_EQ(Reply({"--help", "--version"})->rfind("Usage: velmora ", 0), 0u);
}

TEST(CommandLine, HelpNamesTheSettingsFileOfThisExecutable) {
    const std::string help = Reply({"--help"}, "velmora-test").value();
    EXPECT_NE(help.find("$XDG_CONFIG_HOME/Korvanel/velmora-test.conf"), std::string::npos) << help;
    EXPECT_NE(help.find("zones.dat"), std::string::npos) << help;
}

// Near misses such as --find or --find-zones= match nothing; a bare --find-zone, or one with an
// empty text after the equals sign, gives an empty query, not nothing.
TEST(CommandLine, FindZoneTakesTheNextArgumentOrTheTextAfterTheEqualsSign) {
    const struct {
        std::vector<const char*> args;
        std::optional<std::string> query;
    } kCases[] = {
        {{}, std::nullopt},
        {{"--find", "x", "--find-zones=x"}, std::nullopt},
        {{"--find-zone", "san f"}, "san f"},
        {{"--find-zone=São Paulo"}, "São Paulo"},
        {{"--find-zone"}, ""},  // given without a text
        {{"--find-zone="}, ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(FindZoneQuery(c.args), c.query);
}

// The help must mention --plan as well.
TEST(CommandLine, PlanAsksForThePlannerOnlyAsAWholeArgument) {
    EXPECT_TRUE(PlanRequested(std::vector<const char*>{"--plan"}));
    EXPECT_TRUE(PlanRequested(std::vector<const char*>{"--unknown", "--plan"}));
    EXPECT_FALSE(PlanRequested(std::vector<const char*>{}));
    EXPECT_FALSE(PlanRequested(std::vector<const char*>{"--planner", "plan", "--plan=1"}));
    EXPECT_NE(Reply({"--help"})->find("--plan"), std::string::npos);
}
