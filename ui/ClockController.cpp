// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ClockController.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <string_view>

#include "clock/Clock.h"
#include "clock/TimerService.h"
#include "res/Translations.h"
#include "settings/Settings.h"
#include "tray/NotificationArea.h"
#include "ui/widgets/MessageBoxes.h"
#include "zones/LocalZone.h"

// The icons' texts keep the settings window's context, where their translations are.

ClockController::ClockController(const ClockDlgServices& services, QObject* parent)
    : QObject(parent), m_services(services), m_nInk(ReadInkSetting(services.settings)) {}

ClockController::~ClockController() = default;

void ClockController::Start(int shape) {
    // Every timer id is forwarded as timerFired; nothing is filtered here.
    m_services.timers.SetHandler([this](unsigned id) { emit timerFired(id); });
    // Twelve-hour time is decided once, here. RebuildIcons reads it to decide whether an am/pm
    // icon is made.
    m_bTwelveHour = StartsTwelveHour(m_services.clock.LocalNow(), m_services.formats);
    RebuildIcons(shape);
    m_services.timers.SetTimer(ClockTimerId, kFirstTickDelayMs);
}

void ClockController::Stop() {
    // The timer ends before the icons go.
    m_services.timers.KillTimer(ClockTimerId);
    // Clears the timer handler that Start set.
    m_services.timers.SetHandler({});
    DeleteIcons();
}

void ClockController::StopTimer() {
    m_services.timers.KillTimer(ClockTimerId);
}

void ClockController::TickIn(int ms) {
    m_services.timers.SetTimer(ClockTimerId, ms);
}

// Drops the cached clock changes, then restarts the tick after kSettingsChangeDelayMs, replacing
// any tick already pending.
void ClockController::BringTickForward() {
    // The local zone may be another now.
    m_clockChanges.Forget();
    m_services.timers.KillTimer(ClockTimerId);
    m_services.timers.SetTimer(ClockTimerId, kSettingsChangeDelayMs);
}

void ClockController::DeleteIcons() {
    m_pHourIcon.reset();
    m_pMinuteIcon.reset();
    m_pAmPmIcon.reset();
    m_pDayIcon.reset();
}

// Renderer::Led selects the LED drawing; any other renderer draws text.
IconPictures ClockController::DrawIcon(Renderer renderer, const std::string& text) const {
    return renderer == Renderer::Led ? m_services.iconRenderers.RenderLed(text)
                                     : m_services.iconRenderers.RenderText(text);
}

std::unique_ptr<TrayIcon> ClockController::AddIcon(const char* name,
                                                   const TrayIconContent& content) {
    std::unique_ptr<TrayIcon> icon =
        m_services.notificationArea.AddIcon(QString::fromLatin1(name), content);
    // Only the hour and minute icons forward activated; clicks on the am/pm and day icons are not
    // connected.
    const std::string_view shows = name;
    if (shows == kHourIcon || shows == kMinuteIcon)
        connect(icon.get(), &TrayIcon::activated, this, &ClockController::iconActivated);
    return icon;
}

// Clears all four icons, the day icon included. That icon comes back through ShowDayIcon at the
// next tick whose day text is not empty. The icons are added in the order hour, minute, am/pm.
void ClockController::RebuildIcons(int shape) {
    m_pHourIcon.reset();
    m_pMinuteIcon.reset();
    m_pAmPmIcon.reset();
    m_pDayIcon.reset();
    // The placeholders take the shape in force: in LED shape no font is ever loaded.
    const Renderer renderer = RendererForShape(shape);
    const auto placeholder = [this, renderer](const char* text) {
        TrayIconContent content;
        content.pictures = DrawIcon(renderer, text);
        return content;
    };
    // The placeholders hold blank digits until the first tick gives real text.
    m_pHourIcon = AddIcon(kHourIcon, placeholder("  :"));
    m_pMinuteIcon = AddIcon(kMinuteIcon, placeholder("  "));
    if (m_bTwelveHour) m_pAmPmIcon = AddIcon(kAmPmIcon, placeholder("am"));
}

void ClockController::MakeIconTips(const TickResult& tick, const std::string& zoneName,
                                   const std::string& moreZoneTip) {
    // Each coming clock change is added on a line of its own after the further zones' tip.
    std::string more = moreZoneTip;
    for (const QString& line : m_changeLines) more += '\n' + line.toStdString();
    m_texts.Make(tick, zoneName, more);
}

void ClockController::ShowDayIcon(const TickResult& tick, int shape) {
    const std::string& dayText = tick.dayText;
    // Empty day text takes the day icon off the tray.
    if (dayText.empty()) {
        m_pDayIcon.reset();
        return;
    }
    TrayIconContent content =
        m_texts.Content(ClockIconTexts::Shows::Day, ClockIconTexts::DayInWords(dayText),
                        DrawIcon(RendererForShape(shape), dayText));
    if (m_pDayIcon) {
        m_pDayIcon->Update(content);
        return;
    }
    // Added after the others, so it reads last on every tray.
    m_pDayIcon = AddIcon(kDayIcon, content);
}

void ClockController::ShowTick(const TickResult& tick, int shape) {
    const Renderer renderer = tick.renderer;
    // The hour's spoken text drops the colon and the spaces around it, so " 9:" becomes "9".
    m_pHourIcon->Update(m_texts.Content(
        ClockIconTexts::Shows::Hours, QString::fromStdString(tick.hourText).remove(u':').trimmed(),
        DrawIcon(renderer, tick.hourText)));
    m_pMinuteIcon->Update(m_texts.Content(ClockIconTexts::Shows::Minutes,
                                          QString::fromStdString(tick.minuteText),
                                          DrawIcon(renderer, tick.minuteText)));
    // The am/pm icon exists only if twelve-hour time was in force at the last RebuildIcons.
    if (m_bTwelveHour && m_pAmPmIcon) {
        const QLocale locale = QLocale::system();
        m_pAmPmIcon->Update(m_texts.Content(
            ClockIconTexts::Shows::AmPm, tick.amPmText == "am" ? locale.amText() : locale.pmText(),
            DrawIcon(renderer, tick.amPmText)));
    }
    ShowDayIcon(tick, shape);
}

void ClockController::FollowClockChanges(std::int64_t now,
                                         const std::optional<ClockChangeLines::Zone>& tray,
                                         std::span<const ClockChangeLines::Zone> further) {
    // One local rules object is shared by every call.
    static const LocalZoneRules kLocal;
    //: Names the user's own zone in the line of a coming clock change: "Here: clocks go …".
    const ClockChangeLines::Zone here{
        {}, QCoreApplication::translate("CClockDlg", "Here"), &kLocal};
    m_changeLines = m_clockChanges.Lines(here, tray, further, now, m_services.formats);
}

void ClockController::ShowClockChangeLines(QMenu& menu, QAction* under) {
    // Trims or grows the item list to match the number of lines. New items are parented to the
    // menu.
    while (m_changeLineItems.size() > static_cast<std::size_t>(m_changeLines.size())) {
        delete m_changeLineItems.back();
        m_changeLineItems.pop_back();
    }
    while (m_changeLineItems.size() < static_cast<std::size_t>(m_changeLines.size())) {
        auto* item = new QAction(&menu);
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
    // If the items already sit just above under, in the same order, nothing moves. For example,
    // with 2 items and under at index 5, the items must be at indexes 3 and 4.
    const QList<QAction*> items = menu.actions();
    const auto count = static_cast<qsizetype>(m_changeLineItems.size());
    const qsizetype end = items.indexOf(under);
    bool placed = end >= count;
    for (qsizetype i = 0; placed && i < count; ++i)
        placed = items[end - count + i] == m_changeLineItems[static_cast<std::size_t>(i)];
    if (placed) return;
    // Removes the items, then inserts each one above under, which keeps their order.
    for (QAction* item : m_changeLineItems) menu.removeAction(item);
    for (QAction* item : m_changeLineItems) menu.insertAction(under, item);
}

void ClockController::AddInkItems(QMenu& menu, QWidget* owner) {
    // The group makes the three choices exclusive and belongs to the controller.
    m_pInkGroup = new QActionGroup(this);
    const struct {
        const char* text;
        int ink;
        //: The tray icons' menu: the colour the digits are drawn in; Automatic follows the
        //: panel's colours.
    } kInks[] = {{QT_TRANSLATE_NOOP("CClockDlg", "Light digits"), 1},
                 {QT_TRANSLATE_NOOP("CClockDlg", "Dark digits"), 2},
                 {QT_TRANSLATE_NOOP("CClockDlg", "Automatic"), 0}};
    for (const auto& choice : kInks) {
        QAction* action = menu.addAction(QCoreApplication::translate("CClockDlg", choice.text));
        action->setCheckable(true);
        // The ink values are 0 for Automatic, 1 for light digits and 2 for dark digits.
        action->setChecked(choice.ink == m_nInk);
        action->setData(choice.ink);
        m_pInkGroup->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, owner, ink = choice.ink] { OnInkChoice(ink, owner); });
    }
}

void ClockController::OnInkChoice(int ink, QWidget* owner) {
    // Choosing the ink already set does nothing. A new ink is emitted before it is saved, so the
    // icons change even when the save fails.
    if (ink == m_nInk) return;
    m_nInk = ink;
    emit inkChoiceChanged(ink);
    const KeyedStore::WriteResult result = WriteInkSetting(m_services.settings, ink);
    if (!result.ok) {
        // A failed save tells the user where the settings live and why the write failed.
        const UserText text = SaveFailureMessage(m_services.settings.Location(), result.reason);
        m_services.messageBoxes.Show(owner, MessageIcon::Warning, Translated(text));
    }
}

QMenu* ClockController::CreateIconMenu(QWidget* owner) {
    // The menu belongs to owner.
    m_pIconMenu = new QMenu(owner);
    m_pIconMenu->setObjectName(QStringLiteral("iconMenu"));
    // Filled at the first tick; until then there is nothing to say.
    m_pZoneLine = m_pIconMenu->addAction(QString());
    m_pZoneLine->setEnabled(false);
    m_pZoneLine->setVisible(false);
    m_pZoneLinesEnd = m_pIconMenu->addSeparator();
    m_pZoneLinesEnd->setVisible(false);
    connect(m_pIconMenu, &QMenu::aboutToShow, this, &ClockController::RefreshIconMenuZoneLines);
    return m_pIconMenu;
}

void ClockController::FillIconMenuZoneLines(const TickResult& tick) {
    m_strMenuZoneLine = QString::fromStdString(tick.tooltip);
    // A zone's "&" is text, not a mnemonic.
    m_strMenuZoneLine.replace(u'&', QStringLiteral("&&"));
    // The first tick fills the menu; later ones wait for it to show, unless it is open.
    if (!m_pZoneLine->isVisible() || m_pIconMenu->isVisible()) RefreshIconMenuZoneLines();
}

void ClockController::RefreshIconMenuZoneLines() {
    // Before the first tick there is no text, so nothing is shown.
    if (m_strMenuZoneLine.isEmpty()) return;
    if (m_pZoneLine->text() != m_strMenuZoneLine) m_pZoneLine->setText(m_strMenuZoneLine);
    m_pZoneLine->setVisible(true);
    m_pZoneLinesEnd->setVisible(true);
    // Emitted on every refresh, whether or not the text changed.
    emit iconMenuZoneLinesShown();
}

namespace {
// A menu reads "&" as the mark of a mnemonic; a zone's name means it as it stands.
QString MenuText(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
}  // namespace

void ClockController::SetFurtherZoneLines(const QStringList& lines) {
    // Deleting an action takes it out of the menu.
    for (QAction* item : m_zoneLineItems) delete item;
    m_zoneLineItems.clear();
    for (const QString& line : lines) {
        auto* item = new QAction(MenuText(line), m_pIconMenu);
        // Read, not chosen: a line of the menu as the tooltip has it.
        item->setEnabled(false);
        // Each line goes just above the separator, so the lines follow the zone line in the order
        // given.
        m_pIconMenu->insertAction(m_pZoneLinesEnd, item);
        m_zoneLineItems.push_back(item);
    }
}

bool ClockController::ShowFurtherZoneLines(const QStringList& lines) {
    // A different number of lines returns false, so that the caller rebuilds the items with
    // SetFurtherZoneLines. With equal counts, each item's text is set without comparing it to the
    // old one.
    if (static_cast<std::size_t>(lines.size()) != m_zoneLineItems.size()) return false;
    for (std::size_t i = 0; i < m_zoneLineItems.size(); ++i)
        m_zoneLineItems[i]->setText(MenuText(lines[static_cast<qsizetype>(i)]));
    return true;
}
