// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AutostartEntry.h"

#include <algorithm>
#include <map>

#include "res/TextTrim.h"

namespace autostart {
namespace {

// Undoes the escapes of a desktop entry's string values (\s \n \t \r \\).
std::string Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        // Any other escaped character stands for itself: a doubled backslash gives one backslash,
        // and backslash-x gives x.
        switch (const char c = value[++i]) {
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

// Only backslashes are doubled; blanks and every other character are copied unchanged.
std::string Escape(std::string_view value) {
    std::string out;
    for (const char c : value) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// One argument of an Exec line: bare when it holds no reserved character, otherwise in
// double quotes with ", `, $ and \ escaped; % is always doubled. Then escaped as a string.
std::string ExecArgument(std::string_view arg) {
    // Any of these characters makes the argument quoted, while a path such as /usr/bin/clock stays
    // bare.
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string quoted;
    const bool quote = arg.find_first_of(kReserved) != std::string_view::npos;
    for (const char c : arg) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    // For example, /opt/a$b holds $, so it becomes "/opt/a\$b" in quotes, and the string escape
    // then doubles that backslash.
    return Escape(quote ? '"' + quoted + '"' : quoted);
}

bool IsTrue(std::string_view value) {
    return value == "true";
}

std::string FileName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Entries by file name, each from the earliest folder that has one.
std::map<std::string, const File*> Effective(const Folders& folders) {
    // emplace never replaces a key. A user file therefore beats system files of its name, and an
    // earlier system folder beats a later one.
    std::map<std::string, const File*> effective;
    for (const File& file : folders.user) effective.emplace(file.name, &file);
    for (const auto& folder : folders.system) {
        for (const File& file : folder) effective.emplace(file.name, &file);
    }
    return effective;
}

}  // namespace

EntryKeys ParseEntry(std::string_view text) {
    EntryKeys keys;
    bool inGroup = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = TrimBlanks(text.substr(0, end));
        // A last line without a newline is still read.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Every other group header switches reading off, so keys of later groups are ignored.
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) continue;
        const std::string_view key = TrimBlanks(line.substr(0, equals));
        const std::string_view value = TrimBlanks(line.substr(equals + 1));
        // A key given twice keeps its last value. Only the exact value true hides the entry, and
        // only false disables it.
        if (key == "Exec") {
            keys.exec = Unescape(value);
        } else if (key == "Hidden") {
            keys.hidden = IsTrue(value);
        } else if (key == "X-GNOME-Autostart-enabled") {
            keys.disabled = value == "false";
        }
    }
    return keys;
}

// Takes the first word. After a leading double quote it runs to the next quote; otherwise it runs
// to the first space or tab.
std::string ExecProgram(std::string_view exec) {
    exec = TrimBlanks(exec);
    const bool quoted = !exec.empty() && exec.front() == '"';
    std::string program;
    for (std::size_t i = quoted ? 1 : 0; i < exec.size(); ++i) {
        if (quoted ? exec[i] == '"' : (exec[i] == ' ' || exec[i] == '\t')) break;
        // Inside quotes a backslash takes the next character literally, and %% gives one %. For
        // example, "/opt/my app/run" --x yields /opt/my app/run.
        if ((quoted && exec[i] == '\\') ||
            (exec[i] == '%' && i + 1 < exec.size() && exec[i + 1] == '%')) {
            if (i + 1 < exec.size()) ++i;
        }
        program += exec[i];
    }
    return program;
}

// Only file names are compared, so /usr/bin/clock and /opt/clock both match clock.
bool StartsProgram(const EntryKeys& keys, std::string_view programFileName) {
    return !keys.hidden && !keys.disabled && !keys.exec.empty() &&
           FileName(ExecProgram(keys.exec)) == programFileName;
}

bool IsEnabled(const Folders& folders, std::string_view programFileName) {
    const auto effective = Effective(folders);
    // A hiding user file of the same name is the effective one and fails StartsProgram, which
    // masks the system entry behind it.
    return std::any_of(effective.begin(), effective.end(), [&](const auto& named) {
        return StartsProgram(ParseEntry(named.second->text), programFileName);
    });
}

Change Plan(const Folders& folders, std::string_view programFileName, bool enable,
            const File& entry) {
    Change change;
    if (enable) {
        // Nothing is written when any effective entry, user or system, already starts the program.
        if (!IsEnabled(folders, programFileName)) change.write.push_back(entry);
        return change;
    }
    // The user's own entries go; a system-wide one left visible gets a hiding entry.
    for (const File& file : folders.user) {
        if (StartsProgram(ParseEntry(file.text), programFileName))
            change.remove.push_back(file.name);
    }
    // rest is the folder set as it will be after the removals, so the next loop sees what the
    // session would still start.
    Folders rest{{}, folders.system};
    for (const File& file : folders.user) {
        if (std::find(change.remove.begin(), change.remove.end(), file.name) ==
            change.remove.end()) {
            rest.user.push_back(file);
        }
    }
    // For example, take foo.desktop in the user folder and in a system folder. The user file is
    // marked for removal, the system one then becomes effective, and a hiding foo.desktop
    // overwrites the user file.
    for (const auto& [name, file] : Effective(rest)) {
        if (StartsProgram(ParseEntry(file->text), programFileName)) {
            change.write.push_back(
                {name, HiddenEntryText(ExecProgram(ParseEntry(file->text).exec))});
            // A user's entry of the same name is replaced rather than removed.
            std::erase(change.remove, name);
        }
    }
    return change;
}

// Exec gets the path quoted as a command argument, while TryExec gets it only string-escaped.
// Path= appears only when a working folder is given.
std::string EntryText(std::string_view programPath, std::optional<std::string> workingFolder) {
    std::string text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Velmora\n"
        "Comment=Shows the time of a second time zone in the system tray\n"
        "Exec=" +
        ExecArgument(programPath) + "\nTryExec=" + Escape(programPath) + "\n";
    if (workingFolder) text += "Path=" + Escape(*workingFolder) + "\n";
    text += "Icon=velmora\nTerminal=false\nStartupNotify=false\n";
    return text;
}

// Hidden=true makes the session treat the file as deleted, masking later files of its name, and
// StartsProgram rejects it too.
std::string HiddenEntryText(std::string_view programPath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Velmora\n"
           "Exec=" +
           ExecArgument(programPath) + "\nHidden=true\n";
}

}  // namespace autostart
