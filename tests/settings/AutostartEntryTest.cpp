// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AutostartEntry.h"

#include <gtest/gtest.h>

using namespace autostart;

namespace {
// The entry this program would write for its own path with no working directory. Plan gets it as
// the file to write when switching on.
const File kOurs{"velmora.desktop", EntryText("/usr/bin/velmora", std::nullopt)};

// Adds the same minimal header to each body, so that each case only spells out the keys it tests.
File Entry(std::string name, std::string body) {
    return {std::move(name), "[Desktop Entry]\nType=Application\nName=Clock\n" + body};
}
}  // namespace

// Only keys inside the [Desktop Entry] group count. Comment lines, other groups and lines without
// "=" are skipped, and a CRLF ending and spaces around the key and value are trimmed.
TEST(AutostartEntry, ReadsTheKeysOfTheDesktopEntryGroupOnly) {
    const EntryKeys keys = ParseEntry(
        "# Exec=/bin/false\n"
        "[Desktop Action Other]\nExec=/bin/other\nHidden=false\n"
        "[Desktop Entry]\r\n  Exec = /usr/bin/velmora --x \r\nHidden=true\nbroken line\n"
        "X-GNOME-Autostart-enabled=false\n"
        "[Other Group]\nHidden=false");
    EXPECT_EQ(keys.exec, "/usr/bin/velmora --x");
    EXPECT_TRUE(keys.hidden);
    EXPECT_TRUE(keys.disabled);
    // The same key before any group header is ignored.
    EXPECT_EQ(ParseEntry("Exec=/usr/bin/velmora\n").exec, "") << "outside any group";
}

// The program is the first word of Exec. A quoted program may contain spaces, and backslash
// escapes inside it are undone. Trailing arguments such as field codes are dropped, and an empty
// line gives an empty program.
TEST(AutostartEntry, FindsTheProgramOfAnExecLine) {
    const struct {
        const char* exec;
        const char* program;
    } kCases[] = {
        {"velmora", "velmora"},
        {"  /usr/bin/velmora --flag %u", "/usr/bin/velmora"},
        {R"("/opt/my clock/velmora" x)", "/opt/my clock/velmora"},
        {R"("/opt/a \"b\" \\c/velmora")", R"(/opt/a "b" \c/velmora)"},
        {"", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(ExecProgram(c.exec), c.program) << c.exec;
}

// Paths with spaces, "%", "$" and quotes must come back exactly after EntryText quotes them.
// HiddenEntryText must never read as starting the program.
TEST(AutostartEntry, WrittenEntriesReadBackAsStartingTheProgram) {
    for (const char* path :
         {"/usr/bin/velmora", "/home/me/my clock/velmora", "/a/100%$\"/velmora"}) {
        const EntryKeys keys = ParseEntry(EntryText(path, "/usr/share/velmora"));
        EXPECT_EQ(ExecProgram(keys.exec), path);
        EXPECT_TRUE(StartsProgram(keys, "velmora")) << path;
        EXPECT_FALSE(StartsProgram(ParseEntry(HiddenEntryText(path)), "velmora")) << path;
    }
    const std::string text = EntryText("/usr/bin/velmora", "/usr/share/velmora");
    EXPECT_NE(text.find("\nTryExec=/usr/bin/velmora\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nPath=/usr/share/velmora\n"), std::string::npos) << text;
    // TryExec is written with the program, and Path is written only when a working directory is
    // given.
    EXPECT_EQ(EntryText("/usr/bin/velmora", std::nullopt).find("Path="), std::string::npos);
}

// Folders holds the user's files first, then each system folder in order. An entry counts when it
// is visible and its program's file name is the program name, whatever the path:
// "/home/me/.local/bin/velmora" matches, "velmora-helper" does not. An entry hides a later one of
// the same file name.
TEST(AutostartEntry, StateIsTheVisibleEntriesThatStartThisProgram) {
    const File copied = Entry("velmora.desktop", "Exec=/home/me/.local/bin/velmora\n");
    const File renamed = Entry("my-clock.desktop", "Exec=velmora\n");
    const File other = Entry("other.desktop", "Exec=/usr/bin/velmora-helper\n");
    const File hidden = Entry("velmora.desktop", "Exec=/usr/bin/velmora\nHidden=true\n");
    const File gnomeOff =
        Entry("velmora.desktop", "Exec=velmora\nX-GNOME-Autostart-enabled=false\n");
    const File system = Entry("velmora.desktop", "Exec=/usr/bin/velmora\n");
    const struct {
        const char* name;
        Folders folders;
        bool enabled;
    } kCases[] = {
        {"nothing", {}, false},
        {"copied by hand", {{copied}, {}}, true},
        {"under another name", {{other, renamed}, {}}, true},
        {"another program", {{other}, {}}, false},
        {"hidden", {{hidden}, {}}, false},
        {"switched off the GNOME way", {{gnomeOff}, {}}, false},
        {"system-wide", {{}, {{}, {system}}}, true},
        {"system-wide, hidden by the user", {{hidden}, {{system}}}, false},
        {"hidden system-wide, started by the user", {{other, renamed}, {{hidden}}}, true},
        {"an earlier system folder hides a later one", {{}, {{hidden}, {system}}}, false},
    };
    for (const auto& c : kCases) EXPECT_EQ(IsEnabled(c.folders, "velmora"), c.enabled) << c.name;
}

// Plan lists files to write and names to remove. Switching on writes kOurs only when no visible
// entry already starts the program, under whatever file name.
TEST(AutostartEntry, SwitchingOnWritesOneEntryUnlessOneStartsTheProgram) {
    const Change fresh = Plan({}, "velmora", true, kOurs);
    ASSERT_EQ(fresh.write.size(), 1u);
    EXPECT_EQ(fresh.write[0].name, "velmora.desktop");
    EXPECT_TRUE(fresh.remove.empty());

    const Change already =
        Plan({{Entry("mine.desktop", "Exec=velmora")}, {}}, "velmora", true, kOurs);
    EXPECT_TRUE(already.write.empty());
    EXPECT_TRUE(already.remove.empty());

    // The user's hiding entry for a system-wide one is replaced by a visible one.
    const File hidden = Entry("velmora.desktop", "Exec=velmora\nHidden=true\n");
    const Change overHidden =
        Plan({{hidden}, {{Entry("velmora.desktop", "Exec=velmora")}}}, "velmora", true, kOurs);
    ASSERT_EQ(overHidden.write.size(), 1u);
    EXPECT_TRUE(StartsProgram(ParseEntry(overHidden.write[0].text), "velmora"));
}

TEST(AutostartEntry, SwitchingOffRemovesTheUsersEntriesAndHidesSystemOnes) {
    const File mine = Entry("velmora.desktop", "Exec=/usr/bin/velmora\n");
    const File renamed = Entry("clock.desktop", "Exec=velmora\n");
    const File other = Entry("other.desktop", "Exec=other\n");
    const File system = Entry("velmora.desktop", "Exec=/usr/bin/velmora\n");

    // Only the user's entries that start the program are removed; "other.desktop" stays.
    const Change userOnly = Plan({{mine, renamed, other}, {}}, "velmora", false, kOurs);
    EXPECT_EQ(userOnly.remove, (std::vector<std::string>{"velmora.desktop", "clock.desktop"}));
    EXPECT_TRUE(userOnly.write.empty());

    // The user's entry of the system one's name is overwritten by the hiding entry.
    const Change both = Plan({{mine, renamed}, {{system}}}, "velmora", false, kOurs);
    EXPECT_EQ(both.remove, (std::vector<std::string>{"clock.desktop"}));
    ASSERT_EQ(both.write.size(), 1u);
    EXPECT_EQ(both.write[0].name, "velmora.desktop");
    const EntryKeys keys = ParseEntry(both.write[0].text);
    EXPECT_TRUE(keys.hidden);
    EXPECT_EQ(keys.exec, "/usr/bin/velmora");

    // With no entry that starts the program, switching off changes nothing.
    const Change nothing = Plan({{other}, {}}, "velmora", false, kOurs);
    EXPECT_TRUE(nothing.remove.empty());
    EXPECT_TRUE(nothing.write.empty());
}
