// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "res/Version.h"

std::optional<std::vector<UserText>> CommandLineReply(std::span<const char* const> args,
                                                      std::string_view programName) {
    const std::string name(programName);
    for (const std::string_view arg : args) {
        if (arg == "--version") {
            // The name and version stay as they are in every language, for scripts.
            return std::vector<UserText>{
                UserText("CommandLine", "Velmora %1", {VELMORA_VERSION}),
                //: The GNU programs' copyright line; "(C)" may become "©".
                UserText("CommandLine", VELMORA_TEXT("CommandLine", "Copyright (C) %1 Korvanel"),
                         {"2026"}),
                //: The GNU programs' licence lines, worded as GNU's own translations
                //: of them in your language; keep the address as it is.
                UserText("CommandLine",
                         VELMORA_TEXT("CommandLine",
                                      "License GPLv3+: GNU GPL version 3 or later "
                                      "<https://gnu.org/licenses/gpl.html>.\n"
                                      "This is free software: you are free to change and "
                                      "redistribute it.\n"
                                      "There is NO WARRANTY, to the extent permitted by law.")),
            };
        }
        if (arg == "--help") {
            return std::vector<UserText>{
                //: %1 is the program's name. Keep the options as they are; TEXT is
                //: what --find-zone looks for, and may be translated (as below).
                UserText("CommandLine",
                         VELMORA_TEXT("CommandLine",
                                      "Usage: %1 [--help | --version | --find-zone TEXT]"),
                         {name}),
                //: --help's further usage lines; %1 is the program's name. Keep the
                //: options as they are; WHEN and PLACE may be translated (as below).
                UserText("CommandLine",
                         VELMORA_TEXT("CommandLine",
                                      "  or:  %1 --at WHEN [--in PLACE]\n"
                                      "  or:  %1 --plan"),
                         {name}),
                //: --help. Lines of at most 80 characters; keep the option as it is and
                //: the tz name (such as Asia/Tokyo) untranslated.
                UserText("CommandLine",
                         VELMORA_TEXT("CommandLine",
                                      "Shows the time of a second time zone in the system "
                                      "tray. A double-click\n"
                                      "on the clock opens its settings; other arguments are "
                                      "ignored.\n"
                                      "\n"
                                      "--find-zone TEXT  prints up to 10 places, zones.dat "
                                      "entries, countries and\n"
                                      "                  time zones matching TEXT, best "
                                      "first: the name, the tz\n"
                                      "                  name and the time there, "
                                      "tab-separated; exit status 1\n"
                                      "                  when nothing matches.\n")),
                //: --help, after --find-zone. Lines of at most 80 characters; keep the
                //: options and the forms of WHEN (now, HH:MM, am, pm …) as they are.
                UserText("CommandLine",
                         VELMORA_TEXT("CommandLine",
                                      "--at WHEN         prints every kept zone's date and time "
                                      "at WHEN, which is\n"
                                      "                  now, HH:MM (24-hour), H[:MM]am, "
                                      "H[:MM]pm or YYYY-MM-DD HH:MM,\n"
                                      "                  in PLACE (as --find-zone finds it, or "
                                      "a tz name) with --in,\n"
                                      "                  else in local time: one line a zone, "
                                      "tab-separated;\n"
                                      "                  exit status 1 when PLACE is not found, "
                                      "2 when WHEN\n"
                                      "                  cannot be read.\n"
                                      "--plan            shows the planner: the kept zones at a "
                                      "time of your\n"
                                      "                  choosing; a running clock shows it, "
                                      "else the clock starts\n"
                                      "                  with it.\n")),
                //: --help. %1 is the settings file's name. Keep the variables, the
                //: paths and zones.dat as they are.
                UserText("CommandLine",
                         VELMORA_TEXT("CommandLine",
                                      "Settings: $XDG_CONFIG_HOME/Korvanel/%1.conf "
                                      "(XDG_CONFIG_HOME defaults to ~/.config)\n"
                                      "Zone list: zones.dat in the working folder, else in "
                                      "velmora/ of\n"
                                      "$XDG_DATA_HOME (~/.local/share) or of each "
                                      "$XDG_DATA_DIRS folder\n"
                                      "(/usr/local/share:/usr/share), where the package "
                                      "installs it."),
                         {name}),
            };
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindZoneQuery(std::span<const char* const> args) {
    constexpr std::string_view kOption = "--find-zone";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == kOption) return i + 1 < args.size() ? std::string(args[i + 1]) : std::string();
        if (arg.starts_with(kOption) && arg.size() > kOption.size() && arg[kOption.size()] == '=')
            return std::string(arg.substr(kOption.size() + 1));
    }
    return std::nullopt;
}

UserText FindZoneNeedsTextMessage() {
    //: An error on the command line, after "velmora: ". Keep the option as it is.
    return UserText("CommandLine",
                    VELMORA_TEXT("CommandLine", "--find-zone needs a text to look for."));
}

UserText NoDisplayMessage(std::string display, std::string waylandDisplay) {
    //: An error on the command line, after "velmora: ". %1 and %2 describe the
    //: variables DISPLAY and WAYLAND_DISPLAY.
    return UserText("CommandLine",
                    VELMORA_TEXT("CommandLine",
                                 "no display could be opened (%1, %2); start it in a desktop "
                                 "session."),
                    {std::move(display), std::move(waylandDisplay)});
}

UserText EnvironmentValueText(std::string_view name, std::string_view value) {
    if (value.empty()) {
        //: %1 is the name of an environment variable, such as DISPLAY.
        return UserText("CommandLine", VELMORA_TEXT("CommandLine", "%1 is not set"),
                        {std::string(name)});
    }
    return UserText("CommandLine", "%1=\"%2\"", {std::string(name), std::string(value)});
}

bool PlanRequested(std::span<const char* const> args) {
    for (const std::string_view arg : args)
        if (arg == "--plan") return true;
    return false;
}
