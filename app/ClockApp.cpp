#include "app/ClockApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmapCache>
#include <csignal>

#include "notifyicons/Renderers.h"
#include "platform/Clock.h"
#include "platform/LocaleFormats.h"
#include "platform/MessageBoxes.h"
#include "platform/PreciseTimers.h"
#include "platform/SettingsChangeNotifier.h"
#include "platform/SettingsFile.h"
#include "platform/TimeZoneInfo.h"
#include "platform/TrayNotificationArea.h"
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
    QApplication::setWindowIcon(LoadIconResource(kIdrMainFrame, kWindowIconSize));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    // Qt's pixmap cache keeps every icon image it has drawn and wakes the program 30 s
    // after each insertion to age them out: once a minute for the tray alone. The tray's
    // images are drawn once and never looked up again, and the settings window, shown
    // now and then, draws well enough without the cache.
    QPixmapCache::setCacheLimit(0);
    // The window hides and shows all the time; only the end of its run ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    SettingsFile store(SettingsFile::NativeLocation(QString::fromLatin1(kOrganisation),
                                                    QApplication::applicationName()));
    QtMessageBoxes messageBoxes;
    // Declared before the window, so they outlive it: its icons leave the tray as it goes.
    TrayNotificationArea tray;
    SystemIconRenderers renderers;
    PreciseTimers timers;
    SystemClock clock;
    LocaleFormats formats;
    SettingsChangeNotifier systemChanges;
    SystemTimeZoneInfo timeZone;
    // How tests announce a wall clock they moved; nothing else sends this signal.
    systemChanges.NotifyOnSignal(SIGUSR1);
    {
        // zones.dat is looked for in the working directory, where the launcher starts us.
        CClockDlg dlg(ClockDlgServices{store, messageBoxes, tray, renderers, timers, clock, formats,
                                       timeZone, [] { return ReadZoneFile(); }});
        // A clock jump, a new zone or a new icon size: the icons are redrawn right away.
        QObject::connect(&systemChanges, &SettingsChangeNotifier::changed, &dlg,
                         &CClockDlg::OnWinIniChange);
        QObject::connect(&tray, &TrayNotificationArea::iconSizeChanged, &dlg,
                         &CClockDlg::OnWinIniChange);
        dlg.DoModal();
    }
    return false;
}
