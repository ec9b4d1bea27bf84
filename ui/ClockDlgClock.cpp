// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's part of the settings window: the icons, the clock start, the tick and
// the answer to a changed system setting.
#include <QAction>
#include <QMenu>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "clock/Clock.h"
#include "clock/FurtherZoneLine.h"
#include "clock/Tick.h"
#include "clock/TimerService.h"
#include "tray/NotificationArea.h"
#include "ui/ClockDlg.h"
#include "zones/LocalZone.h"

namespace {
// A tick whose time cannot be converted tries again after a minute, as a normal tick would.
constexpr int kRetryDelayMs = 60000;
}  // namespace

void CClockDlg::DeleteIconSet() {
    // The window's timer ends with the window, before the icons go.
    m_services.timers.KillTimer(ClockTimerId);
    m_services.timers.SetHandler({});
    m_clock.DeleteIcons();
}

void CClockDlg::StartClock() {
    m_services.timers.SetHandler([this](unsigned id) { OnTimer(id); });
    m_clock.SetTwelveHour(StartsTwelveHour(m_services.clock.LocalNow(), m_services.formats));
    RebuildIcons();
    m_services.timers.SetTimer(ClockTimerId, kFirstTickDelayMs);
}

void CClockDlg::RebuildIcons() {
    m_clock.RebuildIcons(m_nShape);
}

void CClockDlg::OnTimer(unsigned nIDEvent) {
    if (nIDEvent != ClockTimerId) return;
    // Stopped first, so a message box of the exchange below cannot start a second tick.
    m_services.timers.KillTimer(ClockTimerId);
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
        m_services.timers.SetTimer(ClockTimerId, kRetryDelayMs);
        return;
    }

    if (tick->rebuildIcons) {
        m_clock.SetTwelveHour(tick->twelveHour);
        RebuildIcons();
    }
    // The further zones' lines follow the main zone's, each on a line of its own.
    m_moreZoneLines = MoreZoneLines(now.seconds);
    m_changeLines = ClockChangeLinesAt(now.seconds);
    std::string more = MoreZoneTip();
    for (const QString& line : m_changeLines) more += '\n' + line.toStdString();
    m_clock.MakeIconTips(*tick, m_strZoneName, more);
    FillIconMenuZoneLines(*tick);
    ShowClockChangeLines();

    // Each icon gets its picture, tooltip, name and spoken value in one update.
    m_clock.ShowTick(*tick, m_nShape);
    m_lastTick = *tick;
    UpdateClockFace();
    m_services.timers.SetTimer(ClockTimerId, tick->nextDelayMs);
}

QStringList CClockDlg::ClockChangeLinesAt(std::int64_t now) {
    static const LocalZoneRules kLocal;
    const auto shown = [](const std::string& name, const std::string& zoneId) {
        return QString::fromStdString(TipZoneName(name.empty() ? zoneId : name));
    };
    //: Names the user's own zone in the line of a coming clock change: "Here: clocks go …".
    const ClockChangeLines::Zone here{{}, tr("Here"), &kLocal};
    std::optional<ClockChangeLines::Zone> tray;
    if (m_pZone) tray = {m_strZoneId, shown(m_strZoneName, m_strZoneId), m_pZone.get()};
    std::vector<ClockChangeLines::Zone> further;
    const auto& entries = m_moreZones.Entries();
    for (std::size_t i = 0; i < std::min(entries.size(), kShownFurtherZones); ++i) {
        const MoreZonesInForce::Entry& entry = entries[i];
        further.push_back(
            {entry.zone.zoneId, shown(entry.zone.name, entry.zone.zoneId), entry.rules.get()});
    }
    return m_clockChanges.Lines(here, tray, further, now, m_services.formats);
}

void CClockDlg::ShowClockChangeLines() {
    while (m_changeLineItems.size() > static_cast<std::size_t>(m_changeLines.size())) {
        delete m_changeLineItems.back();
        m_changeLineItems.pop_back();
    }
    while (m_changeLineItems.size() < static_cast<std::size_t>(m_changeLines.size())) {
        auto* item = new QAction(m_pIconMenu);
        // Read, not chosen, as the zones' lines.
        item->setEnabled(false);
        m_changeLineItems.push_back(item);
    }
    for (std::size_t i = 0; i < m_changeLineItems.size(); ++i) {
        QString text = m_changeLines[static_cast<qsizetype>(i)];
        // A zone's "&" is text, not a mnemonic.
        text.replace(u'&', QStringLiteral("&&"));
        // Every change of an item is news to the hosts that show the menu.
        if (m_changeLineItems[i]->text() != text) m_changeLineItems[i]->setText(text);
    }
    // Under the zones' lines, above "Show in the tray" or the separator under them; the
    // further zones' lines are made again when the zones change.
    QAction* const under = m_pShowInTrayMenu ? m_pShowInTrayMenu->menuAction() : m_pZoneLinesEnd;
    const QList<QAction*> items = m_pIconMenu->actions();
    const auto count = static_cast<qsizetype>(m_changeLineItems.size());
    const qsizetype end = items.indexOf(under);
    bool placed = end >= count;
    for (qsizetype i = 0; placed && i < count; ++i)
        placed = items[end - count + i] == m_changeLineItems[static_cast<std::size_t>(i)];
    if (placed) return;
    for (QAction* item : m_changeLineItems) m_pIconMenu->removeAction(item);
    for (QAction* item : m_changeLineItems) m_pIconMenu->insertAction(under, item);
}

void CClockDlg::OnWinIniChange() {
    // The local zone may be another now.
    m_clockChanges.Forget();
    m_services.timers.KillTimer(ClockTimerId);
    m_services.timers.SetTimer(ClockTimerId, kSettingsChangeDelayMs);
}
