#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/ClockApp.h"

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
const char* g_programName = "velmora";

QByteArray Described(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QByteArray(name) + " is not set"
                           : QByteArray(name) + "=\"" + value + '"';
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Nothing is up yet that would need taking down.
        std::fprintf(stderr,
                     "%s: no display could be opened (%s, %s); start it in a desktop session.\n",
                     g_programName, Described("DISPLAY").constData(),
                     Described("WAYLAND_DISPLAY").constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held->push_back({type, context.category, text});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 0) g_programName = argv[0];
    g_programName =
        std::strrchr(g_programName, '/') ? std::strrchr(g_programName, '/') + 1 : g_programName;
    // A platform asked for by name (the tests' offscreen one) reports for itself.
    std::vector<HeldMessage> held;
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen) {
        g_held = &held;
        g_qtHandler = qInstallMessageHandler(HoldStartMessage);
    }
    // The command line is not read: Qt sees only the program's own name, so no argument
    // changes what the program does.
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
    CClockApp().InitInstance();
    return 0;
}
