// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's part of the settings window: the icon set, the clock start, the tick and
// the answer to a changed system setting.
#include <QLocale>
#include <QStringList>
#include <optional>

#include "clock/Clock.h"
#include "clock/Tick.h"
#include "clock/TimerService.h"
#include "ui/ClockDlg.h"

namespace {
// A tick whose time cannot be converted tries again after a minute, as a normal tick would.
constexpr int kRetryDelayMs = 60000;
}  // namespace

void CClockDlg::CreateIconSet() {
    NotificationArea& area = m_services.notificationArea;
    const IconRenderers& renderers = m_services.iconRenderers;
    m_pHourIcon = std::make_unique<CNotifyIcon>(kHourIconId, area, renderers);
    m_pMinuteIcon = std::make_unique<CNotifyIcon>(kMinuteIconId, area, renderers);
    m_pAmPmIcon = std::make_unique<CNotifyIcon>(kAmPmIconId, area, renderers);
    m_pDayIcon = std::make_unique<CNotifyIcon>(kDayIconId, area, renderers);
}

void CClockDlg::DeleteIconSet() {
    // The window's timer ends with the window, before the entries go.
    m_services.timers.KillTimer(ClockTimerId);
    m_services.timers.SetHandler({});
    m_pHourIcon.reset();
    m_pMinuteIcon.reset();
    m_pAmPmIcon.reset();
    m_pDayIcon.reset();
}

void CClockDlg::StartClock() {
    m_services.timers.SetHandler([this](unsigned id) { OnTimer(id); });
    m_bTwelveHour = StartsTwelveHour(m_services.clock.LocalNow(), m_services.formats);
    RebuildIcons();
    m_services.timers.SetTimer(ClockTimerId, kFirstTickDelayMs);
}

void CClockDlg::RebuildIcons() {
    m_pHourIcon->Remove();
    m_pMinuteIcon->Remove();
    m_pAmPmIcon->Remove();
    m_pDayIcon->Remove();
    // Everything goes in before the add, so each icon arrives whole in one record. The
    // placeholders take the shape in force: in LED shape no font is ever loaded.
    const auto draw = RendererForShape(m_nShape) == Renderer::Led ? &CNotifyIcon::SetLedIcon
                                                                  : &CNotifyIcon::SetTextIcon;
    const auto add = [this, draw](CNotifyIcon& entry, const char* placeholder) {
        (entry.*draw)(placeholder);
        entry.SetNotification(this, msg::kUser);
        entry.Add();
    };
    add(*m_pHourIcon, "  :");
    add(*m_pMinuteIcon, "  ");
    if (m_bTwelveHour) add(*m_pAmPmIcon, "am");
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
        .twelveHour = m_bTwelveHour,
        .zone = m_pZone.get(),
        .showDay = m_bShowDay,
    };
    const std::optional<TickResult> tick = ComputeTick(input, m_services.formats);
    if (!tick) {
        m_services.timers.SetTimer(ClockTimerId, kRetryDelayMs);
        return;
    }

    if (tick->rebuildIcons) {
        m_bTwelveHour = tick->twelveHour;
        RebuildIcons();
    }
    // The further zones' lines follow the main zone's, each on a line of its own.
    m_moreZoneLines = MoreZoneLines(now.seconds);
    MakeIconTips(*tick);
    // What each icon shows is its spoken value: it changes with its picture, not before.
    SetIconTip(*m_pHourIcon, IconShows::Hours,
               QString::fromStdString(tick->hourText).remove(u':').trimmed());
    SetIconTip(*m_pMinuteIcon, IconShows::Minutes, QString::fromStdString(tick->minuteText));
    FillIconMenuZoneLines(*tick);

    const auto draw =
        tick->renderer == Renderer::Led ? &CNotifyIcon::SetLedIcon : &CNotifyIcon::SetTextIcon;
    ((*m_pHourIcon).*draw)(tick->hourText);
    ((*m_pMinuteIcon).*draw)(tick->minuteText);
    if (m_bTwelveHour) {
        ((*m_pAmPmIcon).*draw)(tick->amPmText);
        const QLocale locale = QLocale::system();
        SetIconTip(*m_pAmPmIcon, IconShows::AmPm,
                   tick->amPmText == "am" ? locale.amText() : locale.pmText());
    }
    ShowDayIcon(*tick);
    m_lastTick = *tick;
    UpdateClockFace();
    m_services.timers.SetTimer(ClockTimerId, tick->nextDelayMs);
}

void CClockDlg::MakeIconTips(const TickResult& tick) {
    const std::string more = MoreZoneTip();
    m_strIconTip = tick.tooltip + more;
    m_strTipZoneName = QString::fromStdString(TipZoneName(m_strZoneName));
    const QString& name = m_strTipZoneName;
    const QString date = QString::fromStdString(tick.dateText);
    const QString time = QString::fromStdString(tick.timeText);
    CNotifyIcon::Texts& texts = m_iconTexts;
    texts = {};
    if (name.isEmpty()) {
        texts.tipTitle = (date + u' ' + time).toStdString();
        if (!more.empty()) texts.tipText = more.substr(1);
    } else {
        texts.tipTitle = name.toStdString();
        texts.tipText = (date + u' ' + time).toStdString() + more;
    }
    CNotifyIcon::Texts& steady = m_steadyIconTexts;
    steady = {};
    if (name.isEmpty()) {
        steady.tipTitle = date.toStdString();
    } else {
        steady.tipTitle = name.toStdString();
        steady.tipText = date.toStdString();
    }
}

QString CClockDlg::DayInWords(const std::string& dayText) {
    // "+1", "-2", or with the font's minus sign: the sign first, the days last.
    const int days = dayText.empty() ? 0 : (dayText.back() - '0') * (dayText[0] == '+' ? 1 : -1);
    switch (days) {
        case 1:
            //: The day icon's value for screen readers: the zone's date is the local one's next.
            return tr("tomorrow");
        case -1:
            //: The day icon's value for screen readers: the zone's date is the local one's last.
            return tr("yesterday");
        case 2:
            return tr("the day after tomorrow");
        case -2:
            return tr("the day before yesterday");
        default:
            return QString::fromStdString(dayText);
    }
}

void CClockDlg::SetIconTip(CNotifyIcon& icon, IconShows shows, const QString& value) {
    QString what;
    switch (shows) {
        case IconShows::Hours:
            //: What a tray icon shows: the hour digits.
            what = tr("hours");
            break;
        case IconShows::Minutes:
            //: What a tray icon shows: the minute digits.
            what = tr("minutes");
            break;
        case IconShows::AmPm:
            //: What a tray icon shows: "am" or "pm".
            what = tr("am/pm");
            break;
        case IconShows::Day:
            //: What a tray icon shows: "+1" or "-1", the zone's date against the local one.
            what = tr("day");
            break;
    }
    const QString& name = m_strTipZoneName;
    CNotifyIcon::Texts texts = shows == IconShows::Minutes ? m_iconTexts : m_steadyIconTexts;
    //: A tray icon's name: %1 the zone's name, %2 what the icon shows.
    const QString title = name.isEmpty() ? what : tr("%1, %2", "zone, icon").arg(name, what);
    texts.title = title.toStdString();
    //: What a screen reader says for a tray icon: %1 its name ("Tokyo (Japan), hours"),
    //: %2 what it shows ("10").
    texts.description = tr("%1: %2", "icon, value").arg(title, value).toStdString();
    icon.SetTipText(m_strIconTip, texts);
}

void CClockDlg::ShowDayIcon(const TickResult& tick) {
    const std::string& dayText = tick.dayText;
    if (dayText.empty()) {
        if (m_pDayIcon->IsShown()) m_pDayIcon->Remove();
        return;
    }
    SetIconTip(*m_pDayIcon, IconShows::Day, DayInWords(dayText));
    if (RendererForShape(m_nShape) == Renderer::Led) {
        m_pDayIcon->SetLedIcon(dayText);
    } else {
        m_pDayIcon->SetTextIcon(dayText);
    }
    if (m_pDayIcon->IsShown()) return;
    // Added after the others, so it reads last on every tray.
    m_pDayIcon->SetNotification(this, msg::kUser);
    m_pDayIcon->Add();
}

void CClockDlg::OnWinIniChange() {
    m_services.timers.KillTimer(ClockTimerId);
    m_services.timers.SetTimer(ClockTimerId, kSettingsChangeDelayMs);
}
