// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Freedesktop autostart entries, without any file access: the session starts every
// .desktop file in $XDG_CONFIG_HOME/autostart and in each $XDG_CONFIG_DIRS/autostart,
// where a file in an earlier folder hides every file of the same name in later ones.
namespace autostart {

// The keys of an entry's [Desktop Entry] group that decide whether it starts a program.
struct EntryKeys {
    std::string exec;       // empty when absent
    bool hidden = false;    // Hidden=true: the entry counts as deleted
    bool disabled = false;  // X-GNOME-Autostart-enabled=false, honoured by several sessions
};

// Reads the keys from an entry's text. Lines of other groups, comments and malformed
// lines are skipped; a missing group gives empty keys.
EntryKeys ParseEntry(std::string_view text);

// The program an Exec line runs: its first word, with the entry's quoting undone.
std::string ExecProgram(std::string_view exec);

// True when the entry runs a program of this file name (the folder may differ, so a
// copy written for another install still counts) and is neither hidden nor disabled.
bool StartsProgram(const EntryKeys& keys, std::string_view programFileName);

// One .desktop file of an autostart folder: its file name and its text.
struct File {
    std::string name;
    std::string text;
};

// The autostart folders' files, the user's folder first, then the system-wide ones in
// order of precedence.
struct Folders {
    std::vector<File> user;
    std::vector<std::vector<File>> system;
};

// Whether the session starts this program: some entry that no earlier folder hides.
bool IsEnabled(const Folders& folders, std::string_view programFileName);

// What to do in the user's folder to switch starting with the session on or off. Files
// are named within that folder. Switching on writes entryName (with entryText) unless
// an entry already starts the program. Switching off removes the user's entries that
// start it, and hides each system-wide one behind a user entry with Hidden=true.
struct Change {
    std::vector<std::string> remove;
    std::vector<File> write;
};
Change Plan(const Folders& folders, std::string_view programFileName, bool enable,
            const File& entry);

// The entry that starts programPath; workingFolder, when given, becomes its Path=.
std::string EntryText(std::string_view programPath, std::optional<std::string> workingFolder);

// An entry that hides a system-wide one of the same name.
std::string HiddenEntryText(std::string_view programPath);

}  // namespace autostart
