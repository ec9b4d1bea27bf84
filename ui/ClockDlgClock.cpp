// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's part of the settings window: the icons, the clock start, the tick and
// the answer to a changed system setting.
#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <string_view>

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

IconPictures CClockDlg::DrawIcon(Renderer renderer, const std::string& text) const {
    const IconRenderers& renderers = m_services.iconRenderers;
    return renderer == Renderer::Led ? renderers.RenderLed(text) : renderers.RenderText(text);
}

std::unique_ptr<TrayIcon> CClockDlg::AddIcon(const char* name, const TrayIconContent& content) {
    std::unique_ptr<TrayIcon> icon =
        m_services.notificationArea.AddIcon(QString::fromLatin1(name), content);
    const std::string_view shows = name;
    if (shows == kHourIcon || shows == kMinuteIcon)
        connect(icon.get(), &TrayIcon::activated, this, &CClockDlg::OnIconActivated);
    return icon;
}

void CClockDlg::RebuildIcons() {
    m_pHourIcon.reset();
    m_pMinuteIcon.reset();
    m_pAmPmIcon.reset();
    m_pDayIcon.reset();
    // The placeholders take the shape in force: in LED shape no font is ever loaded.
    const Renderer renderer = RendererForShape(m_nShape);
    const auto placeholder = [this, renderer](const char* text) {
        TrayIconContent content;
        content.pictures = DrawIcon(renderer, text);
        return content;
    };
    m_pHourIcon = AddIcon(kHourIcon, placeholder("  :"));
    m_pMinuteIcon = AddIcon(kMinuteIcon, placeholder("  "));
    if (m_bTwelveHour) m_pAmPmIcon = AddIcon(kAmPmIcon, placeholder("am"));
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
    m_changeLines = ClockChangeLinesAt(now.seconds);
    MakeIconTips(*tick);
    FillIconMenuZoneLines(*tick);
    ShowClockChangeLines();

    // Each icon gets its picture, tooltip, name and spoken value in one update.
    const Renderer renderer = tick->renderer;
    m_pHourIcon->Update(IconContent(IconShows::Hours,
                                    QString::fromStdString(tick->hourText).remove(u':').trimmed(),
                                    DrawIcon(renderer, tick->hourText)));
    m_pMinuteIcon->Update(IconContent(IconShows::Minutes, QString::fromStdString(tick->minuteText),
                                      DrawIcon(renderer, tick->minuteText)));
    if (m_bTwelveHour && m_pAmPmIcon) {
        const QLocale locale = QLocale::system();
        m_pAmPmIcon->Update(IconContent(IconShows::AmPm,
                                        tick->amPmText == "am" ? locale.amText() : locale.pmText(),
                                        DrawIcon(renderer, tick->amPmText)));
    }
    ShowDayIcon(*tick);
    m_lastTick = *tick;
    UpdateClockFace();
    m_services.timers.SetTimer(ClockTimerId, tick->nextDelayMs);
}

void CClockDlg::MakeIconTips(const TickResult& tick) {
    std::string more = MoreZoneTip();
    for (const QString& line : m_changeLines) more += '\n' + line.toStdString();
    m_strIconTip = tick.tooltip + more;
    m_strTipZoneName = QString::fromStdString(TipZoneName(m_strZoneName));
    const QString& name = m_strTipZoneName;
    const QString date = QString::fromStdString(tick.dateText);
    const QString time = QString::fromStdString(tick.timeText);
    IconTexts& texts = m_iconTexts;
    texts = {};
    if (name.isEmpty()) {
        texts.tipTitle = (date + u' ' + time).toStdString();
        if (!more.empty()) texts.tipText = more.substr(1);
    } else {
        texts.tipTitle = name.toStdString();
        texts.tipText = (date + u' ' + time).toStdString() + more;
    }
    IconTexts& steady = m_steadyIconTexts;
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

TrayIconContent CClockDlg::IconContent(IconShows shows, const QString& value,
                                       IconPictures pictures) const {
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
    TrayIconContent content;
    content.pictures = std::move(pictures);
    // The tooltip ends at an embedded zero, as a C string would.
    content.tip = QString::fromStdString(m_strIconTip.substr(0, m_strIconTip.find('\0')));
    const IconTexts& texts = shows == IconShows::Minutes ? m_iconTexts : m_steadyIconTexts;
    content.tipTitle = QString::fromStdString(texts.tipTitle);
    content.tipText = QString::fromStdString(texts.tipText);
    //: A tray icon's name: %1 the zone's name, %2 what the icon shows.
    const QString title = name.isEmpty() ? what : tr("%1, %2", "zone, icon").arg(name, what);
    content.title = title;
    //: What a screen reader says for a tray icon: %1 its name ("Tokyo (Japan), hours"),
    //: %2 what it shows ("10").
    content.description = tr("%1: %2", "icon, value").arg(title, value);
    return content;
}

void CClockDlg::ShowDayIcon(const TickResult& tick) {
    const std::string& dayText = tick.dayText;
    if (dayText.empty()) {
        m_pDayIcon.reset();
        return;
    }
    TrayIconContent content = IconContent(IconShows::Day, DayInWords(dayText),
                                          DrawIcon(RendererForShape(m_nShape), dayText));
    if (m_pDayIcon) {
        m_pDayIcon->Update(content);
        return;
    }
    // Added after the others, so it reads last on every tray.
    m_pDayIcon = AddIcon(kDayIcon, content);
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
