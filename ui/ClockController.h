// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "clock/Tick.h"
#include "tray/IconRenderers.h"
#include "tray/TrayIcon.h"
#include "ui/ClockChangeLines.h"
#include "ui/ClockDlgServices.h"
#include "ui/ClockIconTexts.h"

class QAction;
class QActionGroup;
class QWidget;
class QMenu;

// The clock's life in the tray: its timer, its icons (which are there, what each shows and
// says, the clicks that come back from them), the digits' ink and the icons' menu with its
// read-only lines. The settings window hands it each tick and adds its own menu items.
class ClockController : public QObject {
    Q_OBJECT
public:
    // The tray icons' object names, in their order: hours, minutes, am/pm (12-hour mode), and
    // "+1" or "-1" after the others while the second zone's date differs (ShowDay).
    static constexpr const char* kHourIcon = "hourIcon";
    static constexpr const char* kMinuteIcon = "minuteIcon";
    static constexpr const char* kAmPmIcon = "amPmIcon";
    static constexpr const char* kDayIcon = "dayIcon";

    // services outlives the controller.
    explicit ClockController(const ClockDlgServices& services, QObject* parent = nullptr);
    ~ClockController() override;

    // The clock's timer: Start puts the icons in the tray and arms the first tick, Stop
    // disarms it and takes the icons out. Each expiry comes as timerFired; the tick's
    // handler disarms the timer first and arms it again for the next tick (TickIn).
    void Start(int shape);
    void Stop();
    void StopTimer();
    void TickIn(int ms);
    // A changed system setting (clock, zone, locale, tray icon size) brings the next tick
    // forward; the local zone's clock changes are searched again.
    void BringTickForward();

    bool TwelveHour() const { return m_bTwelveHour; }
    void SetTwelveHour(bool twelveHour) { m_bTwelveHour = twelveHour; }
    // Takes the icons out of the tray and adds them again with placeholder images in shape:
    // hours, minutes and, in 12-hour mode, am/pm. The day icon is taken out too; the tick
    // that follows adds it again, last.
    void RebuildIcons(int shape);
    // Takes all icons out of the tray.
    void DeleteIcons();
    // The icons' texts from a tick (ClockIconTexts). moreZoneTip: the further zones' lines,
    // each after a line break; the coming clock changes' lines follow them.
    void MakeIconTips(const TickResult& tick, const std::string& zoneName,
                      const std::string& moreZoneTip);
    // The coming clock changes of here, the tray's zone (unless it is a difference) and the
    // further zones shown, at now: lines after the zones' in the tooltip and the menu.
    void FollowClockChanges(std::int64_t now, const std::optional<ClockChangeLines::Zone>& tray,
                            std::span<const ClockChangeLines::Zone> further);
    // The change lines as menu items above under, whose items change only when a line does.
    void ShowClockChangeLines(QMenu& menu, QAction* under);
    // Each icon gets its picture, tooltip, name and spoken value in one update; the day icon
    // comes, changes or goes with the tick's day text.
    void ShowTick(const TickResult& tick, int shape);
    // The zone's name as the last tick's tooltip gave it; empty for a whole-hour difference.
    const QString& ZoneNameShown() const { return m_texts.ZoneNameShown(); }

    // The digits' ink as checkable items of menu, the stored choice checked; a choice is saved
    // at once, a failure reported over owner.
    void AddInkItems(QMenu& menu, QWidget* owner);
    // The stored ink choice (0 automatic, 1 light, 2 dark); inkChoiceChanged tells a new
    // one, saved already.
    int InkChoice() const { return m_nInk; }

    // The icons' menu, made once over owner: first, disabled, the zone's name with its date
    // and time (FillIconMenuZoneLines, at every tick), then the separator under the zone
    // lines; the window adds the rest.
    QMenu* CreateIconMenu(QWidget* owner);
    QMenu* IconMenu() const { return m_pIconMenu; }
    QAction* ZoneLinesEnd() const { return m_pZoneLinesEnd; }
    // The disabled lines at the top of the icons' menu, from a tick: what hosts that show
    // no tooltip (GNOME) would otherwise never tell.
    void FillIconMenuZoneLines(const TickResult& tick);
    // The further zones' lines under the zone's, made again when the zones change; Show sets
    // their texts at a tick, false when the zones changed since.
    void SetFurtherZoneLines(const QStringList& lines);
    bool ShowFurtherZoneLines(const QStringList& lines);

signals:
    // The menu's zone line was set: the further zones' lines follow it.
    void iconMenuZoneLinesShown();
    void inkChoiceChanged(int ink);
    void timerFired(unsigned id);
    // A click on the hour or the minute icon.
    void iconActivated(TrayIcon::Reason reason);

private:
    IconPictures DrawIcon(Renderer renderer, const std::string& text) const;
    // A new icon after the others; the hour and the minute icon open the window.
    std::unique_ptr<TrayIcon> AddIcon(const char* name, const TrayIconContent& content);
    void OnInkChoice(int ink, QWidget* owner);
    // The zone lines of the icons' menu from the last tick, set when the menu is about to
    // show: a line that changes every minute would be news to every host every minute.
    void RefreshIconMenuZoneLines();
    // Adds, redraws or removes the day icon after a tick: dayText empty takes it out.
    void ShowDayIcon(const TickResult& tick, int shape);

    const ClockDlgServices& m_services;
    // In the tray while set.
    std::unique_ptr<TrayIcon> m_pHourIcon;
    std::unique_ptr<TrayIcon> m_pMinuteIcon;
    std::unique_ptr<TrayIcon> m_pAmPmIcon;
    std::unique_ptr<TrayIcon> m_pDayIcon;
    bool m_bTwelveHour = false;
    ClockIconTexts m_texts;
    ClockChangeLines m_clockChanges;
    QStringList m_changeLines;
    std::vector<QAction*> m_changeLineItems;
    int m_nInk = 0;
    QActionGroup* m_pInkGroup = nullptr;
    QMenu* m_pIconMenu = nullptr;
    QAction* m_pZoneLine = nullptr;
    QAction* m_pZoneLinesEnd = nullptr;  // the separator under the zone lines
    QString m_strMenuZoneLine;
    std::vector<QAction*> m_zoneLineItems;
};
