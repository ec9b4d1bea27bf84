#include "app/ClockApp.h"

#include <QApplication>
#include <QFileInfo>

#include "platform/MessageBoxes.h"
#include "platform/SettingsFile.h"
#include "platform/TimeZoneInfo.h"
#include "res/Resources.h"
#include "ui/ClockDlg.h"

namespace {
constexpr const char* kOrganisation = "Korvanel";
}

QString CClockApp::ApplicationName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

bool CClockApp::InitInstance() {
    QApplication::setApplicationName(ApplicationName());
    QApplication::setOrganizationName(QString::fromLatin1(kOrganisation));
    // The same icon and launcher name for every window, so the desktop's task list
    // matches the installed launcher.
    QApplication::setWindowIcon(LoadIconResource(kIdrMainFrame));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    // The window hides and shows all the time; only the end of its run ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    SettingsFile store(SettingsFile::NativeLocation(QString::fromLatin1(kOrganisation),
                                                    QApplication::applicationName()));
    QtMessageBoxes messageBoxes;
    SystemTimeZoneInfo timeZone;
    {
        // zones.dat is looked for in the working directory, where the launcher starts us.
        CClockDlg dlg(
            ClockDlgServices{store, messageBoxes, timeZone, [] { return ReadZoneFile(); }});
        dlg.DoModal();
    }
    return false;
}
