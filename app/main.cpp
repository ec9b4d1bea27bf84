// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <vector>

#include "app/AtTime.h"
#include "app/ClockApp.h"
#include "app/CommandLine.h"
#include "app/FindZone.h"
#include "app/StartLimits.h"
#include "clock/Clock.h"
#include "res/Translations.h"
#include "settings/SettingsFile.h"

namespace {

// While Qt opens the display, its messages wait here: when no display can be opened, one
// line of ours says so instead of Qt's lines and its abort; otherwise they follow late.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage>* g_held = nullptr;
QtMessageHandler g_qtHandler = nullptr;
// Translated before the GUI starts, since it is said when the GUI cannot.
std::string g_noDisplay;

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Nothing is up yet that would need taking down.
        std::fputs(g_noDisplay.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held->push_back({type, context.category, text});
}

std::string Said(const UserText& text) {
    return Translated(text).toStdString();
}

std::string DescribedVariable(const char* name) {
    return Said(EnvironmentValueText(name, qgetenv(name).toStdString()));
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, so --help and --version work without a display.
    const std::span<const char* const> args(argv + (argc > 0 ? 1 : 0),
                                            argc > 0 ? static_cast<std::size_t>(argc - 1) : 0);
    const std::string programName =
        argc > 0 ? std::filesystem::path(argv[0]).stem().string() : std::string("velmora");
    {
        // The command line speaks the user's language too: the catalogue is read into a
        // core application that ends before the GUI's starts, so no display is needed.
        int coreArgc = argc > 0 ? 1 : 0;
        const QCoreApplication core(coreArgc, argv);
        InstallTranslations();
        if (const auto reply = CommandLineReply(args, programName)) {
            std::fputs(JoinedLines(*reply, Said).c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (const auto query = FindZoneQuery(args)) {
            if (query->empty()) {
                std::fputs((programName + ": " + Said(FindZoneNeedsTextMessage()) + '\n').c_str(),
                           stderr);
                return 2;
            }
            const int status = RunFindZone(*query, stdout);
            return std::fflush(stdout) == 0 ? status : 1;
        }
        if (const auto at = AtRequestOf(args)) {
            const QString settings = SettingsFile::NativeLocation(
                QStringLiteral("Korvanel"), QString::fromStdString(programName));
            const int status = RunAt(*at, settings.toStdString(), SystemClock().Now(), stdout,
                                     stderr, programName.c_str());
            return std::fflush(stdout) == 0 ? status : 1;
        }
        if (const auto tooLow = RaiseStartLimits(programName)) {
            std::fputs(tooLow->c_str(), stderr);
            return 1;
        }
        g_noDisplay = programName + ": " +
                      Said(NoDisplayMessage(DescribedVariable("DISPLAY"),
                                            DescribedVariable("WAYLAND_DISPLAY"))) +
                      '\n';
    }
    // A platform asked for by name (the tests' offscreen one) reports for itself.
    std::vector<HeldMessage> held;
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen) {
        g_held = &held;
        g_qtHandler = qInstallMessageHandler(HoldStartMessage);
    }
    // Qt sees only the program's own name, so no other argument changes what it does.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    if (!platformChosen) {
        qInstallMessageHandler(g_qtHandler);
        for (const HeldMessage& message : held) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            qt_message_output(message.type, context, message.text);
        }
        g_held = nullptr;
    }
    CClockApp(PlanRequested(args)).InitInstance();
    return 0;
}
