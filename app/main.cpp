#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <span>

#include "app/ClockApp.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    // Answered before Qt starts, so --help and --version work without a display.
    const std::span<const char* const> args(argv + (argc > 0 ? 1 : 0),
                                            argc > 0 ? static_cast<std::size_t>(argc - 1) : 0);
    const std::string programName =
        argc > 0 ? std::filesystem::path(argv[0]).stem().string() : std::string("velmora");
    if (const auto reply = CommandLineReply(args, programName)) {
        std::fputs(reply->c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Qt sees only the program's own name, so no other argument changes what it does.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    CClockApp().InitInstance();
    return 0;
}
