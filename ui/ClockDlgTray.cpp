// SPDX-License-Identifier: GPL-3.0-or-later
// The tray's part of the settings window: the menu of the icons, the ink of the digits,
// and a window that stays while there is no tray to come back from.
#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "clock/Tick.h"
#include "res/Translations.h"
#include "settings/Autostart.h"
#include "settings/Settings.h"
#include "tray/TrayAdvice.h"
#include "ui/ClockDlg.h"
#include "ui/PlannerDlg.h"
#include "ui/widgets/ClockFace.h"
#include "ui/widgets/MessageBoxes.h"
#include "ui_ClockDlg.h"

void CClockDlg::CreateIconMenu() {
    QMenu* const menu = m_clock.CreateIconMenu(this);
    // Queued: a menu item may arrive from the host over D-Bus, and the About box and the
    // end of the run must not start inside that delivery.
    const auto later = [this](void (CClockDlg::*handler)()) {
        return [this, handler] { QMetaObject::invokeMethod(this, handler, Qt::QueuedConnection); };
    };
    connect(&m_clock, &ClockController::iconMenuZoneLinesShown, this,
            [this] { ShowMoreZoneLines(m_moreZoneLines); });
    connect(menu->addAction(tr("Settings…")), &QAction::triggered, this,
            later(&CClockDlg::ShowWindow));
    connect(menu->addAction(tr("Plan a time…")), &QAction::triggered, this,
            later(&CClockDlg::ShowPlanner));
    connect(menu->addAction(tr("About Velmora…")), &QAction::triggered, this,
            later(&CClockDlg::OnAboutButton));
    menu->addSeparator();

    m_clock.AddInkItems(*menu, this);
    menu->addSeparator();
    m_pShowDayIconItem = AddShowDayItem(*menu);
    AddAutostartItem(*menu, Autostart::ForThisProgram(), [this](const QString& error) {
        m_services.messageBoxes.Show(this, MessageIcon::Warning, error);
    });
    menu->addSeparator();
    m_pExitAction = menu->addAction(tr("Exit Velmora"));
    // As the window's Exit button: save, then end.
    connect(m_pExitAction, &QAction::triggered, this, later(&CClockDlg::OnExit));
}

QAction* CClockDlg::AddShowDayItem(QMenu& menu) {
    //: Adds an icon reading +1 or −1 while the zone's date is not the user's.
    QAction* action = menu.addAction(tr("Show the &day when it differs"));
    action->setObjectName(QStringLiteral("showDayItem"));
    action->setCheckable(true);
    action->setChecked(m_bShowDay);
    connect(action, &QAction::triggered, this, &CClockDlg::OnShowDayChoice);
    return action;
}

void CClockDlg::OnShowDayChoice(bool showDay) {
    // Both menus show the choice in force, whichever was used.
    for (QAction* item : {m_pShowDayIconItem, m_pShowDayWindowItem}) {
        if (item != nullptr) item->setChecked(showDay);
    }
    if (showDay == m_bShowDay) return;
    m_bShowDay = showDay;
    // The icons follow at once, as after any change of a system setting; the tick is not
    // run here, inside the menu's delivery.
    if (m_bStarted) OnWinIniChange();
    const KeyedStore::WriteResult result = WriteShowDaySetting(m_services.settings, showDay);
    if (!result.ok) {
        const UserText text = SaveFailureMessage(m_services.settings.Location(), result.reason);
        m_services.messageBoxes.Show(this, MessageIcon::Warning, Translated(text));
    }
}

void CClockDlg::ShowWindow() {
    // Opened by the user: it stays when a tray comes.
    m_bShownForNoTray = false;
    // What the window's list held when it was left without OK is not in force.
    if (HasControls() && !isVisible()) FillMoreZoneList();
    CreateControls();
    show();
    raise();
    activateWindow();
}

void CClockDlg::ShowPlanner() {
    if (!m_pPlanner) {
        m_pPlanner = std::make_shared<PlannerDlg>(
            PlannerServices{m_services.settings, m_services.clock, m_services.messageBoxes});
        m_pPlanner->setObjectName(QStringLiteral("planner"));
    }
    m_pPlanner->ShowPlanner();
}

void CClockDlg::SetTrayPresent(bool present) {
    m_bTrayPresent = present;
    if (present && m_pTrayWait != nullptr) m_pTrayWait->stop();
    // A window that came only because there was no tray goes once the icons are there
    // (on the first login, a clock started before the panel); outside the caller's signal,
    // unless the user asked for it by then.
    if (present && m_bShownForNoTray) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_bShownForNoTray || !m_bTrayPresent) return;
                m_bShownForNoTray = false;
                hide();
            },
            Qt::QueuedConnection);
    }
    if (!HasControls()) return;
    if (const QString advice = NoTrayText(); !present && !advice.isEmpty())
        ui->noTrayLine->setText(advice);
    ui->noTrayLine->setVisible(!present);
    if (m_pClockFace == nullptr && !present) {
        m_pClockFace = new ClockFace(this);
        if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->insertWidget(0, m_pClockFace);
    }
    if (m_pClockFace != nullptr) m_pClockFace->setVisible(!present);
    UpdateClockFace();
}

void CClockDlg::UpdateClockFace() {
    if (m_pClockFace == nullptr || m_pClockFace->isHidden() || !m_lastTick) return;
    const TickResult& tick = *m_lastTick;
    ClockFaceContent content;
    content.renderer = tick.renderer;
    content.hourText = tick.hourText;
    content.minuteText = tick.minuteText;
    if (m_clock.TwelveHour()) content.amPmText = tick.amPmText;
    content.timeText = QString::fromStdString(tick.timeText);
    content.zoneName = m_clock.ZoneNameShown();
    content.dateText = QString::fromStdString(tick.dateText);
    if (m_bShowDay && !tick.dayText.empty()) {
        content.dayText = tick.dayText;
        const std::string& day = tick.dayText;
        content.dateText = WithDay(content.dateText, (day.back() - '0') * (day[0] == '+' ? 1 : -1));
    }
    content.furtherLines = m_moreZoneLines;
    m_pClockFace->SetContent(content);
}

QString CClockDlg::NoTrayText() {
    switch (TrayAdviceFor(qgetenv("XDG_CURRENT_DESKTOP").toStdString())) {
        case TrayAdvice::GnomeExtension:
            //: Shown on GNOME, which has no tray of its own. Keep the package's name; the
            //: extension's name in quotes is as the GNOME extensions site lists it.
            return tr(
                "GNOME shows no tray icons by itself: install the AppIndicator extension "
                "(the package gnome-shell-extension-appindicator on Debian and Ubuntu, "
                "\"AppIndicator and KStatusNotifierItem Support\" elsewhere) and switch it "
                "on; the icons appear as soon as it runs.");
        case TrayAdvice::WlrootsBar:
            //: Shown on sway and similar Wayland desktops. Keep waybar and "tray" as they are.
            return tr(
                "No system tray was found: add a bar with a tray, such as waybar with its "
                "\"tray\" module; the icons appear as soon as it runs.");
        case TrayAdvice::I3Bar:
            //: Shown on i3. Keep tray_output, bar and i3bar as they are.
            return tr(
                "No system tray was found: add tray_output to the bar block of your i3 "
                "configuration; the icons appear as soon as i3bar shows a tray.");
        case TrayAdvice::General:
            break;
    }
    // The form's own line.
    return {};
}
