#include "app/CommandLine.h"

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
                   "Zone list: zones.dat in the working folder; the installed launcher\n"
                   "starts the clock in the folder of the installed list "
                   "(/usr/share/velmora).\n";
        }
    }
    return std::nullopt;
}
