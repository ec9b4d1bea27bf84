// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clock/Tick.h"
#include "res/UserText.h"
#include "settings/MoreZones.h"
#include "zones/PlaceIndex.h"

#include "tray/IconRenderers.h"
#include "tray/TrayIcon.h"
#include "ui/ClockController.h"
#include "ui/ClockDlgServices.h"
#include "ui/MoreZonesInForce.h"

struct TickResult;
class QAction;
class QActionGroup;
class ComboBox;
class QEventLoop;
class QMenu;
class QTimer;
class ClockFace;
class PlannerDlg;
class PlaceLoader;
struct DifferenceEntry;

namespace Ui {
class SettingsWindow;
}

// The settings window, the program's only window. It hosts the clock, its tray icons, the
// zone list and the About box.
class CClockDlg : public QDialog {
    Q_OBJECT
public:
    // The tray icons' object names, in their order: hours, minutes, am/pm (12-hour mode), and
    // "+1" or "-1" after the others while the second zone's date differs (ShowDay).
    static constexpr const char* kHourIcon = ClockController::kHourIcon;
    static constexpr const char* kMinuteIcon = ClockController::kMinuteIcon;
    static constexpr const char* kAmPmIcon = ClockController::kAmPmIcon;
    static constexpr const char* kDayIcon = ClockController::kDayIcon;

    // Reads the settings and makes the icon menu. The window's controls are made when the
    // window is first shown: a clock that starts hidden never makes them.
    explicit CClockDlg(const ClockDlgServices& services, QWidget* pParent = nullptr);
    ~CClockDlg() override;

    // Starts the clock, shows the window when the start calls for it, then runs until
    // EndDialog and returns its result. Hiding the window does not end the run.
    int DoModal();
    void EndDialog(int nResult);

    // false: members into the controls. true: controls into the members, validated; a
    // refused entry is reported, the exchange stops there and the result is false. Before
    // the controls exist the members are all there is: nothing to exchange.
    bool UpdateData(bool bSaveAndValidate = true);
    bool HasControls() const { return ui != nullptr; }
    // The place search: read in the background from the window's show until it hides.
    bool HasPlaces() const;
    bool LoadingPlaces() const;

    // A click on the hour or the minute icon: a double-click (XEmbed) or the host's
    // activation (StatusNotifierItem) opens the window.
    void OnIconActivated(TrayIcon::Reason reason);
    void OnOkButton();
    void OnExit();
    // The session ends (the program was asked to stop): as Exit, without a word on the
    // screen. The settings in force are saved, any open message or About box is closed and
    // the run ends with 0.
    void OnEndSession();
    // Saves the settings in force without showing anything: a refused entry in the
    // difference box leaves the last accepted difference and shape. A failure goes to
    // standard error. Safe while the display is already gone.
    void SaveSettingsQuietly();
    // The user chose an entry of the zone box: the difference follows the chosen zone.
    void OnSelChangeZone();
    // The user typed into the difference box or stepped it: back to the whole-hour difference.
    void OnDifferenceEdited();

    // The About box, from the About button and from the window menu's About item.
    void OnAboutButton();
    // The window's context menu (a right-click on its background, or the menu key), which
    // stands in for the system menu that X11 window managers keep to themselves: Close,
    // the day icon's switch, starting with the session and About. Made with the controls.
    QMenu* WindowMenu() const { return m_pWindowMenu; }

    // The clock (ui/ClockDlgClock.cpp). OnTimer is the timers' handler; OnWinIniChange
    // answers a changed system setting (clock, zone, locale, tray icon size) by bringing
    // the next tick forward.
    void OnTimer(unsigned nIDEvent);
    void OnWinIniChange();
    // Takes the icons out of the tray and adds them again with placeholder images: hours,
    // minutes and, in 12-hour mode, am/pm. The day icon is taken out too; the tick that
    // follows adds it again, last.
    void RebuildIcons();

    // The tray (ui/ClockDlgTray.cpp). The menu every tray icon offers: first, disabled,
    // the zone's name with its date and time and the further zones' lines
    // (FillIconMenuZoneLines, at every tick) with "Show in the tray", then Settings…, Plan a
    // time…, About Velmora…, the ink of the digits, the day icon's switch and Exit Velmora. Items
    // of other parts go before the exit item.
    QMenu* GetIconMenu() const { return m_clock.IconMenu(); }
    QAction* GetIconMenuExitAction() const { return m_pExitAction; }
    // The stored ink choice (0 automatic, 1 light, 2 dark); inkChoiceChanged tells a new
    // one, saved already.
    int InkChoice() const { return m_clock.InkChoice(); }
    // ShowDay from either menu: both show it, it is saved at once and the icons follow
    // within kSettingsChangeDelayMs.
    void OnShowDayChoice(bool showDay);
    // Without a tray the window is the only way in: it stays shown and says why.
    void SetTrayPresent(bool present);
    // Shows the window in front: the icons' double-click, the menu, a second launch.
    void ShowWindow();
    // Shows the planner in front, made at its first use: the menu, velmora --plan.
    void ShowPlanner();
    PlannerDlg* Planner() const { return m_pPlanner.get(); }

    // The further zones (ui/ClockDlgMoreZones.cpp), in force: the tooltip and the menu list
    // them after the main zone. The window's list changes them with OK.
    std::vector<FurtherZone> MoreZones() const;
    // "Show in the tray": all zones, the main one first and checked; choosing another swaps
    // it with the main one, saved at once. Empty while there is no further zone.
    QMenu* ShowInTrayMenu() const { return m_pShowInTrayMenu; }

signals:
    void inkChoiceChanged(int ink);

protected:
    bool DoDataExchange(bool bSaveAndValidate);
    // Starts the clock, checks zones.dat and makes the controls when the window is to be
    // shown at once. True: the controls exist, the first with a tab stop has the focus.
    bool OnInitDialog();
    // Makes the window's controls from the settings in force, once.
    void CreateControls();
    void OnPaint();

    void paintEvent(QPaintEvent* event) override;
    // A hidden window holds no focus; shown again, it gets back what it had.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Esc and the close box arrive here, as the cancel command.
    void reject() override;

private:
    void SaveSettings();
    // Writes what is in force, the zone box's text as the zone name; the report for the user,
    // empty when all went well.
    QString WriteSettingsInForce();
    void ConnectCommands();
    // Whether the window shows at the start: at the first start and while a stored
    // difference must still be reported.
    bool ShowsAtStart() const;
    // A start with stored settings and no tray yet: the window shows only if none comes soon.
    void AwaitTray();
    // Takes the difference box and the shape into the members when the box holds a difference
    // that can be taken; the entry says why not otherwise. Needs the controls.
    DifferenceEntry ReadForm();
    // Reports a refused entry and puts the user back into the difference box.
    void FailExchange(const UserText& message);
    // The shape buttons: 0 Standard, 1 LED shaped; any other value checks neither.
    int CheckedShape() const;
    void CheckShape(int shape);
    // Reads zones.dat and reports what keeps it from being read; the lines wait for the box.
    void CheckZoneFile();
    // Puts the lines read into the zone box, selects the saved zone and lets the lines go.
    void FillZoneList();
    void CreateWindowMenu();
    // Names for screen readers where Qt takes none from the label.
    void NameAfterLabels();
    void CreateIconMenu();
    // The clock face from the last tick, and what this desktop needs for a tray (empty:
    // the form's own line).
    void UpdateClockFace();
    static QString NoTrayText();
    // The further zones (ui/ClockDlgMoreZones.cpp). Each zone's rules are found once, here.
    void SetMoreZones(std::vector<FurtherZone> zones);
    // Their lines at now, translated, in order.
    QStringList MoreZoneLines(std::int64_t now) const;
    // The last tick's lines as the tooltip ends with them: each after a line break.
    std::string MoreZoneTip() const;
    // The menu's lines and its "Show in the tray" submenu, made again when the zones change;
    // only the lines' texts change with the tick.
    void RebuildZoneMenu();
    void ShowMoreZoneLines(const QStringList& lines);
    // Makes further zone index the main one, the main one taking its place, and saves.
    void SwapInZone(std::size_t index);
    // The window's list (MoreZonesEditor) as the zones in force stand: what the user changed
    // and did not take with OK is gone.
    void FillMoreZoneList();
    // The window's list into the zones in force (OK).
    void TakeMoreZoneList();
    // The first show of a clock that has its settings hides again at once.
    bool HidesAtFirstPaint() const;
    // A checkable item of menu for ShowDay; the icons' menu and the window's menu each get one.
    QAction* AddShowDayItem(QMenu& menu);
    // The window's zone line with the second zone's day, when it differs, after it.
    QString WithDay(const QString& line, std::optional<int> days) const;
    // Steps of OnInitDialog and the destructor that belong to the clock.
    void StartClock();
    void DeleteIconSet();
    // The second zone's own rules (ui/ClockDlgSecondZone.cpp). The constructor puts the
    // stored zone in force when this machine knows it.
    void ApplyStoredZone();
    void ConnectZoneEdits();
    // Puts a zone in force: the icons show its own time, the box and the line follow it.
    void FollowZone(std::string zoneId, std::unique_ptr<ZoneRules> rules);
    // The whole-hour difference rules again.
    void ForgetZone();
    // The difference box and the window's line as the zone in force stands at now.
    void ShowZone(std::int64_t now);
    void SetZoneLine(const QString& text);
    // What the zone box's search reports (ZoneSearchBox): a typed name that is a place's
    // name follows its zone, any other text is a label.
    void OnPlaceChosen(const Place& place);
    // The clock follows what the box's text names, or takes it as a label.
    void ApplyTypedZoneName(const QString& text);
    // Follows place's zone, or chooses its entry of the zone list when it names no zone.
    // False when this machine knows neither.
    bool FollowPlace(const Place& place);
    // The window's line after the user left a followed zone for a difference of their own.
    void ShowLeftZone();

    // The window's controls, made when it is first shown.
    std::unique_ptr<Ui::SettingsWindow> ui;
    ComboBox* m_cbZone = nullptr;
    // Always within -12..12; a refused entry leaves the last accepted one in force.
    int m_nDifference = 0;
    int m_nShape = 0;
    std::string m_strZoneName;  // UTF-8
    bool m_bFirstPaint = false;

    ClockDlgServices m_services;
    // The clock's life in the tray: its icons and what they show.
    ClockController m_clock;
    // A stored difference outside -12..12: shown in the box so the first exchange reports
    // it, while 0 is in force.
    std::optional<int> m_storedOutOfRange;
    QEventLoop* m_pLoop = nullptr;
    int m_nResult = 0;
    bool m_bEnded = false;
    QMenu* m_pWindowMenu = nullptr;
    // The control that had the focus when the window hid, given it back at the next show.
    QPointer<QWidget> m_pFocusOnShow;
    // The control that had the focus as the window was shown (see hideEvent).
    QPointer<QWidget> m_pFocusedAtShow;
    // The stored tz name of the second zone, kept (and saved) even when this machine does not
    // know it; empty in whole-hour mode. m_pZone holds its rules while they are in force.
    std::string m_strZoneId;
    std::unique_ptr<ZoneRules> m_pZone;
    QString m_strZoneLine;  // the line's whole text, as last set
    // The places both search fields share, read while the window shows.
    std::unique_ptr<PlaceLoader> m_pPlaces;
    // What was in force when the user began typing a name: a text that names no place is a
    // label over it, not over a zone that a part of the name happened to match on the way.
    struct BeforeTyping {
        int difference = 0;
        std::string zoneId;
    };
    std::optional<BeforeTyping> m_typedFrom;
    // The name of the zone the user left by editing the difference, for the window's line.
    std::string m_strLeftZone;
    ZoneFileContents m_zoneFile;  // read at the start, until the zone box takes it
    MoreZonesInForce m_moreZones;
    QMenu* m_pShowInTrayMenu = nullptr;
    QStringList m_moreZoneLines;  // as the last tick wrote them
    // The zones whose coming clock changes the clock tells at now (ui/ClockDlgClock.cpp).
    void FollowClockChanges(std::int64_t now);
    QAction* m_pExitAction = nullptr;
    // Shared only for its deleter, which lets this header do without the planner's.
    std::shared_ptr<PlannerDlg> m_pPlanner;
    bool m_bShowDay = false;
    QAction* m_pShowDayIconItem = nullptr;
    QAction* m_pShowDayWindowItem = nullptr;  // made with the window's controls
    bool m_bTrayPresent = true;
    // While no tray shows the icons, the window shows the time in their stead.
    ClockFace* m_pClockFace = nullptr;
    std::optional<TickResult> m_lastTick;
    // Shown by the wait for a tray, not by the user.
    bool m_bShownForNoTray = false;
    bool m_bStarted = false;  // the clock runs: the settings in force are worth saving
    // Stored settings and no tray known yet: the window shows when none comes in time.
    QTimer* m_pTrayWait = nullptr;
};
