// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's part of the settings window: the icons, the clock start, the tick and
// the answer to a changed system setting.
#include <QMenu>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "clock/Clock.h"
#include "clock/FurtherZoneLine.h"
#include "clock/Tick.h"
#include "clock/TimerService.h"
#include "ui/ClockDlg.h"

namespace {
// A tick whose time cannot be converted tries again after a minute, as a normal tick would.
constexpr int kRetryDelayMs = 60000;
}  // namespace

void CClockDlg::DeleteIconSet() {
    m_clock.Stop();
}

void CClockDlg::StartClock() {
    m_clock.Start(m_nShape);
}

void CClockDlg::RebuildIcons() {
    m_clock.RebuildIcons(m_nShape);
}

void CClockDlg::OnTimer(unsigned nIDEvent) {
    if (nIDEvent != ClockTimerId) return;
    // Stopped first, so a message box of the exchange below cannot start a second tick.
    m_clock.StopTimer();
    // A refused entry has been reported; the tick goes on with the last accepted values.
    UpdateData(true);

    // One reading for the time shown and for the delay to the next minute.
    const PreciseInstant now = m_services.clock.NowPrecise();
    // The box and the window's line follow a daylight-saving change of either zone.
    ShowZone(now.seconds);
    // The line of a left zone names the day too, which changes at midnight.
    if (!m_pZone) ShowLeftZone();
    const TickInput input{
        .now = now.seconds,
        .milliseconds = now.milliseconds,
        // m_nDifference is kept within range; the fallback only guards that promise.
        .difference = Difference::OrLast(m_nDifference, Difference()),
        .shape = m_nShape,
        .zoneName = m_strZoneName,
        .twelveHour = m_clock.TwelveHour(),
        .zone = m_pZone.get(),
        .showDay = m_bShowDay,
    };
    const std::optional<TickResult> tick = ComputeTick(input, m_services.formats);
    if (!tick) {
        m_clock.TickIn(kRetryDelayMs);
        return;
    }

    if (tick->rebuildIcons) {
        m_clock.SetTwelveHour(tick->twelveHour);
        RebuildIcons();
    }
    // The further zones' lines follow the main zone's, each on a line of its own.
    m_moreZoneLines = MoreZoneLines(now.seconds);
    FollowClockChanges(now.seconds);
    m_clock.MakeIconTips(*tick, m_strZoneName, MoreZoneTip());
    m_clock.FillIconMenuZoneLines(*tick);
    // Under the zones' lines, above "Show in the tray" or the separator under them; the
    // further zones' lines are made again when the zones change.
    m_clock.ShowClockChangeLines(*m_clock.IconMenu(), m_pShowInTrayMenu
                                                          ? m_pShowInTrayMenu->menuAction()
                                                          : m_clock.ZoneLinesEnd());

    // Each icon gets its picture, tooltip, name and spoken value in one update.
    m_clock.ShowTick(*tick, m_nShape);
    m_lastTick = *tick;
    UpdateClockFace();
    m_clock.TickIn(tick->nextDelayMs);
}

void CClockDlg::FollowClockChanges(std::int64_t now) {
    const auto shown = [](const std::string& name, const std::string& zoneId) {
        return QString::fromStdString(TipZoneName(name.empty() ? zoneId : name));
    };
    std::optional<ClockChangeLines::Zone> tray;
    if (m_pZone) tray = {m_strZoneId, shown(m_strZoneName, m_strZoneId), m_pZone.get()};
    std::vector<ClockChangeLines::Zone> further;
    const auto& entries = m_moreZones.Entries();
    for (std::size_t i = 0; i < std::min(entries.size(), kShownFurtherZones); ++i) {
        const MoreZonesInForce::Entry& entry = entries[i];
        further.push_back(
            {entry.zone.zoneId, shown(entry.zone.name, entry.zone.zoneId), entry.rules.get()});
    }
    m_clock.FollowClockChanges(now, tray, further);
}

void CClockDlg::OnWinIniChange() {
    m_clock.BringTickForward();
}
