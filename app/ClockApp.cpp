// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ClockApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmapCache>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/SingleInstance.h"
#include "app/StopSignals.h"
#include "clock/Clock.h"
#include "clock/LocaleFormats.h"
#include "clock/PreciseTimers.h"
#include "clock/SettingsChangeNotifier.h"
#include "res/Resources.h"
#include "res/Translations.h"
#include "settings/SettingsFile.h"
#include "tray/Renderers.h"
#include "tray/TrayNotificationArea.h"
#include "ui/ClockDlg.h"
#include "ui/widgets/MessageBoxes.h"
#include "zones/TimeZoneInfo.h"

namespace {
constexpr const char* kOrganisation = "Korvanel";

// The window while it runs, for an end that comes from outside the event loop.
CClockDlg* g_runningDialog = nullptr;

// Qt ends the process with exit() when the display goes away (the X server dies at logout
// before the logout's SIGTERM arrives); the settings in force are saved on the way out.
extern "C" void SaveOnUnplannedExit() {
    if (g_runningDialog != nullptr) g_runningDialog->SaveSettingsQuietly();
}
}  // namespace

QString CClockApp::ApplicationName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

bool CClockApp::InitInstance() {
    QApplication::setApplicationName(ApplicationName());
    QApplication::setOrganizationName(QString::fromLatin1(kOrganisation));
    // Before the icon menu is made, which the tray reads at once. English needs nothing.
    InstallTranslations();
    // The same icon and launcher name for every window, so the desktop's task list
    // matches the installed launcher.
    QApplication::setWindowIcon(ApplicationIcon(kWindowIconSize));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    // Qt's pixmap cache keeps every icon image it has drawn and wakes the program 30 s
    // after each insertion to age them out: once a minute for the tray alone. The tray's
    // images are drawn once and never looked up again, and the settings window, shown
    // now and then, draws well enough without the cache.
    QPixmapCache::setCacheLimit(0);
    // The window hides and shows all the time; only the end of its run ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // One clock per user and display: a second launch brings the running one's window
    // forward and ends.
    SingleInstance instance(SingleInstance::DefaultDirectory(),
                            SingleInstance::NameFor(ApplicationName()));
    if (showPlanner_) instance.SetRequest(SingleInstance::Request::Planner);
    if (instance.Acquire() == SingleInstance::Role::Second) return false;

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
    // Logout, kill and Ctrl-C end the clock as Exit does.
    StopSignals stopSignals;
    {
        // zones.dat is looked for in the working directory, then in the installed data folders.
        CClockDlg dlg(ClockDlgServices{store, messageBoxes, tray, renderers, timers, clock, formats,
                                       timeZone, [] { return FindZoneFile(); }});
        // A clock jump, a new zone or a new icon size: the icons are redrawn right away.
        QObject::connect(&systemChanges, &SettingsChangeNotifier::changed, &dlg,
                         &CClockDlg::OnWinIniChange);
        QObject::connect(&tray, &TrayNotificationArea::iconSizesChanged, &dlg,
                         [&renderers, &dlg](const IconSizes& sizes) {
                             renderers.SetSizes(sizes);
                             dlg.OnWinIniChange();
                         });
        QObject::connect(&stopSignals, &StopSignals::stopRequested, &dlg, &CClockDlg::OnEndSession);
        // Hooked once the window has read the settings: the static objects QSettings made for
        // that read go after the hook at exit (in the reverse order of their making), so it
        // can still save.
        static const bool exitHooked = std::atexit(SaveOnUnplannedExit) == 0;
        (void)exitHooked;
        g_runningDialog = &dlg;
        // Every icon offers the window's menu; the digits take the stored ink.
        tray.SetContextMenu(dlg.GetIconMenu());
        tray.SetInkChoice(static_cast<InkChoice>(dlg.InkChoice()));
        QObject::connect(&dlg, &CClockDlg::inkChoiceChanged, &tray,
                         [&tray](int ink) { tray.SetInkChoice(static_cast<InkChoice>(ink)); });
        dlg.SetTrayPresent(tray.TrayPresent());
        QObject::connect(&tray, &TrayNotificationArea::trayPresenceChanged, &dlg,
                         &CClockDlg::SetTrayPresent);
        QObject::connect(&instance, &SingleInstance::showRequested, &dlg, &CClockDlg::ShowWindow);
        QObject::connect(&instance, &SingleInstance::planRequested, &dlg, &CClockDlg::ShowPlanner);
        // Once the clock runs.
        if (showPlanner_) QTimer::singleShot(0, &dlg, &CClockDlg::ShowPlanner);
        dlg.DoModal();
        g_runningDialog = nullptr;
    }
    return false;
}
