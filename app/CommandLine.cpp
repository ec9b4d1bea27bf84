#include "app/CommandLine.h"

#include "res/Version.h"

std::optional<std::string> CommandLineReply(std::span<const char* const> args,
                                            std::string_view programName) {
    const std::string name(programName);
    for (const std::string_view arg : args) {
        if (arg == "--version") return "Velmora " VELMORA_VERSION "\n";
        if (arg == "--help") {
            return "Usage: " + name +
                   " [--help | --version | --plan | --find-zone TEXT]\n"
                   "Shows the time of a second time zone in the system tray. A double-click\n"
                   "on the clock opens its settings; other arguments are ignored.\n"
                   "\n"
                   "--plan            shows the planner: the kept zones at a time of your\n"
                   "                  choosing; a running clock shows it, else the clock starts\n"
                   "                  with it.\n"
                   "--find-zone TEXT  prints up to 10 places, zones.dat entries, countries and\n"
                   "                  time zones matching TEXT, best first: the name, the tz\n"
                   "                  name and the time there, tab-separated; exit status 1\n"
                   "                  when nothing matches.\n"
                   "\n"
                   "Settings: $XDG_CONFIG_HOME/Korvanel/" +
                   name +
                   ".conf (XDG_CONFIG_HOME defaults to ~/.config)\n"
                   "Zone list: zones.dat in the working folder, else in velmora/ of\n"
                   "$XDG_DATA_HOME (~/.local/share) or of each $XDG_DATA_DIRS folder\n"
                   "(/usr/local/share:/usr/share), where the package installs it.\n";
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

bool PlanRequested(std::span<const char* const> args) {
    for (const std::string_view arg : args)
        if (arg == "--plan") return true;
    return false;
}
