#include <QApplication>

#include "app/ClockApp.h"

int main(int argc, char** argv) {
    // The command line is not read: Qt sees only the program's own name, so no argument
    // changes what the program does.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    CClockApp().InitInstance();
    return 0;
}
