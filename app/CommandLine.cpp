#include "app/CommandLine.h"

#include "res/Version.h"

std::optional<std::string> CommandLineReply(std::span<const char* const> args,
                                            std::string_view programName) {
    const std::string name(programName);
    for (const std::string_view arg : args) {
        if (arg == "--version") return "Velmora " VELMORA_VERSION "\n";
        if (arg == "--help") {
            return "Usage: " + name +
                   " [--help | --version]\n"
                   "Shows the time of a second time zone in the system tray. A double-click\n"
                   "on the clock opens its settings; other arguments are ignored.\n"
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
