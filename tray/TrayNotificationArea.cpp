// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayNotificationArea.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

// The window Qt docks for an icon (DockedWindowOf).
#include <QtWidgets/private/qsystemtrayicon_p.h>

#include "tray/QtTrayGuard.h"
#include "tray/StatusNotifierItem.h"

namespace {

// How long a watcher may take to confirm one registration before the next goes ahead.
constexpr int kRegistrationTimeoutMs = 1000;

// The window Qt docks for an icon: Qt tells it only through the icon's private part, where
// it makes a new one each time a tray comes. Matched by address among the windows of its
// kind (a QWidget subclass of one base), so that a Qt of another layout names nothing.
// Qt exports no type information for its private part, which the sanitizer's check of the
// cast would need.
__attribute__((no_sanitize("vptr"))) QWidget* DockedWindowOf(const QSystemTrayIcon& icon) {
    const auto* d = static_cast<const QSystemTrayIconPrivate*>(QObjectPrivate::get(&icon));
    if (d->sys == nullptr) return nullptr;
    const void* sys = d->sys;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (static_cast<const void*>(widget) == sys &&
            widget->objectName() == QLatin1String("QSystemTrayIconSys"))
            return widget;
    }
    return nullptr;
}

std::int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The device pixels of a logical pixel: what Qt scales by (QT_SCALE_FACTOR and the
// screens), rounded up so the digits are drawn at least as large as shown.
int DeviceScale() {
    return std::max(1, static_cast<int>(std::ceil(qApp->devicePixelRatio())));
}

}  // namespace

TrayNotificationArea::TrayNotificationArea(QObject* parent)
    : TrayNotificationArea(CreateDesktopTrayHostWatch(), parent) {
    // Before any Qt tray icon: Qt's check for its own D-Bus tray blocks.
    KeepQtOffItsDBusTray();
}

TrayNotificationArea::TrayNotificationArea(std::unique_ptr<TrayHostWatch> watch, QObject* parent)
    : QObject(parent),
      watch_(std::move(watch)),
      choice_(*watch_),
      docked_(*watch_),
      geometryOf_([](const QSystemTrayIcon& icon) { return icon.geometry(); }),
      now_(SteadyMilliseconds),
      debounce_(QGuiApplication::styleHints() != nullptr
                    ? QGuiApplication::styleHints()->mouseDoubleClickInterval()
                    : 400) {
    sniRegistration_.setSingleShot(true);
    sniRegistration_.setInterval(kRegistrationTimeoutMs);
    connect(&sniRegistration_, &QTimer::timeout, this, [this] {
        sniWaiting_ = false;
        RegisterNextSni();
    });
    connect(&choice_, &TrayProtocolChoice::chosen, this, [this](TrayProtocol protocol) {
        Choose(protocol);
        UpdatePresence();
    });
    connect(&docked_, &DockedIconWatch::slotResized, this, &TrayNotificationArea::SlotResized);
    connect(&docked_, &DockedIconWatch::moved, this, &TrayNotificationArea::ScheduleSync);
    connect(watch_.get(), &TrayHostWatch::changed, this, &TrayNotificationArea::HostsChanged);
    connect(watch_.get(), &TrayHostWatch::dockedIconMoved, this,
            &TrayNotificationArea::ScheduleSync);
    HostsChanged();
}

TrayNotificationArea::~TrayNotificationArea() = default;

void TrayNotificationArea::SetGeometrySource(std::function<QRect(const QSystemTrayIcon&)> source) {
    geometryOf_ = std::move(source);
}

void TrayNotificationArea::SetMonotonicClock(std::function<std::int64_t()> clock) {
    now_ = std::move(clock);
}

void TrayNotificationArea::SetProtocolWait(int milliseconds) {
    choice_.SetWait(milliseconds);
}

bool TrayNotificationArea::TrayPresent() const {
    return present_;
}

InkStyle TrayNotificationArea::CurrentInkStyle() const {
    return InkStyleFor(inkChoice_, watch_->ColorScheme());
}

void TrayNotificationArea::SetInkChoice(InkChoice choice) {
    inkChoice_ = choice;
    ink_ = CurrentInkStyle();
    for (auto& slot : slots_) Show(*slot);
}

void TrayNotificationArea::SetContextMenu(QMenu* menu) {
    menus_.SetSource(menu);
    if (menu == menu_) return;
    menu_ = menu;
    if (protocol_ == Protocol::StatusNotifierItem && !slots_.empty()) {
        // An item exports the menu it was made with: made again, in order.
        DropSlots();
        ScheduleSync();
    }
}

const QSystemTrayIcon* TrayNotificationArea::TrayIconFor(WindowHandle window, unsigned id) const {
    for (const auto& slot : slots_) {
        if (slot->shows == Key{window, id} && slot->icon != nullptr) return slot->icon;
    }
    return nullptr;
}

StatusNotifierItem* TrayNotificationArea::SniItemFor(WindowHandle window, unsigned id) const {
    for (const auto& slot : slots_) {
        if (slot->shows == Key{window, id} && slot->item != nullptr) return slot->item;
    }
    return nullptr;
}

QString TrayNotificationArea::TitleFor(const Entry& entry) const {
    int place = 1;
    for (const auto& [key, other] : entries_) {
        if (other->sequence < entry.sequence) ++place;
    }
    if (entry.title.isEmpty()) {
        //: The name of one tray icon, for screen readers and for panels that sort icons
        //: by name. %1 is the icon's place from the left (1, 2, 3...). Keep the text in
        //: front of %1 the same for every icon and put nothing else before it: panels sort
        //: the names alphabetically, and only the number keeps them in reading order.
        return tr("Velmora %1").arg(place);
    }
    //: The name of one tray icon, for screen readers and for panels that sort icons by
    //: name. %1 is the icon's place from the left (1, 2, 3...), %2 what it shows, such as
    //: "Tokyo (Japan), hours". Keep %1 before %2 and the text in front of %1 the same for
    //: every icon: panels sort the names alphabetically, and only the number keeps them in
    //: reading order.
    return tr("Velmora %1: %2").arg(QString::number(place), entry.title);
}

void TrayNotificationArea::HostsChanged() {
    switch (protocol_) {
        case Protocol::None:
            choice_.Reconsider();
            break;
        case Protocol::StatusNotifierItem: {
            const bool hostBack = watch_->SniHostPresent();
            if (!hostBack || watch_->SniGeneration() != sniGeneration_) {
                // A new watcher knows none of our items, and Qt would hand them over all at
                // once, in no order: they are made again, one at a time.
                DropSlots();
            }
            if (hostBack && watch_->SniGeneration() != sniGeneration_) LearnSniHost();
            ScheduleSync();
            break;
        }
        case Protocol::XEmbed:
            // Qt docks the icons again by itself when a tray comes back, in new windows.
            NameDockedIcons();
            break;
    }
    // The colour scheme may be what changed.
    ink_ = CurrentInkStyle();
    for (auto& slot : slots_) Show(*slot);
    UpdatePresence();
}

void TrayNotificationArea::Choose(Protocol protocol) {
    protocol_ = protocol;
    if (protocol == Protocol::StatusNotifierItem) LearnSniHost();
    ScheduleSync();
}

void TrayNotificationArea::LearnSniHost() {
    sniGeneration_ = watch_->SniGeneration();
    host_ = TrayHostFromProcess(watch_->SniHostProcess().toStdString());
    // The host picks from the sizes it is handed, each drawn for its pixels.
    SetSizes(IconSizesFor(host_, DeviceScale()));
}

void TrayNotificationArea::SetSizes(IconSizes sizes) {
    if (sizes == sizes_) return;
    sizes_ = std::move(sizes);
    for (auto& slot : slots_) Show(*slot);
    QMetaObject::invokeMethod(
        this, [this, sizes = sizes_] { emit iconSizesChanged(sizes); }, Qt::QueuedConnection);
}

void TrayNotificationArea::SlotResized(QSize logical, qreal ratio) {
    const int side =
        static_cast<int>(std::lround(std::min(logical.width(), logical.height()) * ratio));
    if (side <= 0) return;
    slotKnown_ = true;
    SetSizes(IconSizes({side, side}, sizes_.extra));
}

void TrayNotificationArea::UpdatePresence() {
    bool present = false;
    if (protocol_ == Protocol::XEmbed) present = watch_->XTrayPresent();
    if (protocol_ == Protocol::StatusNotifierItem) present = watch_->SniHostPresent();
    if (present == present_) return;
    present_ = present;
    emit trayPresenceChanged(present);
}

bool TrayNotificationArea::NotifyIcon(NotifyCommand command, const NotifyIconData& data) {
    const Key key{data.hWnd, data.uID};
    const auto it = entries_.find(key);
    if (command == NotifyCommand::Add) {
        if (it != entries_.end()) return false;
        auto entry = std::make_unique<Entry>();
        entry->sequence = nextSequence_++;
        entries_.emplace(key, std::move(entry));
    } else if (it == entries_.end()) {
        return false;
    }
    if (command == NotifyCommand::Delete) {
        entries_.erase(it);
        const auto slot = std::find_if(slots_.begin(), slots_.end(),
                                       [&key](const auto& s) { return s->shows == key; });
        if (slot != slots_.end()) {
            DestroySlot(**slot);
            slots_.erase(slot);
        }
        // The places of the others in their names may have changed.
        for (auto& other : slots_) Show(*other);
        ScheduleSync();
        return true;
    }

    Entry& entry = *entries_.at(key);
    entry.pictures.clear();
    if ((data.uFlags & NIF_ICON) != 0 && data.hIcon != nullptr) {
        entry.pictures.push_back(data.hIcon->AndMask());
        for (const IconMask& other : data.hIcon->OtherSizes()) entry.pictures.push_back(other);
    }
    entry.window = data.hWnd;
    entry.message = data.uCallbackMessage;
    entry.deliver = (data.uFlags & NIF_MESSAGE) != 0 && data.hWnd != nullptr;
    entry.tip.clear();
    if ((data.uFlags & NIF_TIP) != 0) {
        entry.tip = QString::fromStdString(data.szTip);
    }
    entry.title = QString::fromStdString(data.szTitle);
    entry.tipTitle = QString::fromStdString(data.szTipTitle);
    entry.tipText = QString::fromStdString(data.szTipText);
    entry.description = QString::fromStdString(data.szDescription);
    bool shown = false;
    for (auto& slot : slots_) {
        if (slot->shows != key) continue;
        Show(*slot);
        shown = true;
    }
    // A new picture or tooltip moves no icon. Reading the places again would cost a round
    // trip to the X server for each icon, and wake-ups at every tick.
    if (command == NotifyCommand::Add || !shown) ScheduleSync();
    return command == NotifyCommand::Modify || protocol_ != Protocol::None;
}

TrayNotificationArea::Slot& TrayNotificationArea::CreateSlot(const Key& key) {
    auto slot = std::make_unique<Slot>();
    slot->shows = key;
    Slot* raw = slot.get();
    if (protocol_ == Protocol::StatusNotifierItem) {
        // Ours: Qt's tray code is never reached on this protocol.
        slot->item = new StatusNotifierItem(QStringLiteral("velmora"), menu_, this);
        connect(slot->item, &StatusNotifierItem::clicked, this,
                [this, raw](StatusNotifierItem::Click click) {
                    switch (click) {
                        case StatusNotifierItem::Click::Activate:
                            Activated(raw, QSystemTrayIcon::Trigger);
                            break;
                        case StatusNotifierItem::Click::Secondary:
                            Activated(raw, QSystemTrayIcon::MiddleClick);
                            break;
                        case StatusNotifierItem::Click::Context:
                            Activated(raw, QSystemTrayIcon::Context);
                            break;
                    }
                });
        StatusNotifierItem* item = slot->item;
        connect(item, &StatusNotifierItem::pixmapsRead, this, [this, item] { HostRead(item); });
        slots_.push_back(std::move(slot));
        Show(*raw);
        return *raw;
    }
    slot->icon = new QSystemTrayIcon(this);
    connect(slot->icon, &QSystemTrayIcon::activated, this,
            [this, raw](QSystemTrayIcon::ActivationReason reason) { Activated(raw, reason); });
    slots_.push_back(std::move(slot));
    menus_.Attach(raw->icon);
    Show(*raw);
    return *raw;
}

void TrayNotificationArea::DropSlots() {
    sniWaiting_ = false;
    sniRegistration_.stop();
    for (auto& slot : slots_) DestroySlot(*slot);
    slots_.clear();
}

void TrayNotificationArea::DestroySlot(Slot& slot) {
    if (slot.item != nullptr) {
        // Its connection closes as it goes, which takes it off the host.
        slot.item->disconnect(this);
        slot.item->deleteLater();
        return;
    }
    // Hidden first, while its menu still exists: that takes the item off the host.
    slot.icon->hide();
    menus_.Detach(slot.icon);
    slot.icon->deleteLater();
}

void TrayNotificationArea::Show(Slot& slot) {
    const auto it = entries_.find(slot.shows);
    if (it == entries_.end()) return;
    const Entry& entry = *it->second;
    if (slot.item != nullptr) {
        StatusNotifierItem& item = *slot.item;
        item.SetTitle(TitleFor(entry));
        // Hosts that show one line show the title; the whole tip where it has no parts.
        if (entry.tipTitle.isEmpty() && entry.tipText.isEmpty()) {
            item.SetToolTip(entry.tip, {});
        } else {
            item.SetToolTip(entry.tipTitle, entry.tipText);
        }
        item.SetAccessibleDescription(entry.description);
        ImageKey key{entry.pictures, ink_, sizes_.small, DeviceScale(), protocol_};
        if (slot.image == key) return;
        std::vector<QImage> images;
        for (const IconMask& picture : entry.pictures)
            images.push_back(TrayImageFromMask(picture, ink_));
        if (images.empty()) {
            // No picture keeps the item's place.
            QImage empty(sizes_.small.width, sizes_.small.height, QImage::Format_ARGB32);
            empty.fill(Qt::transparent);
            images.push_back(empty);
        }
        item.SetImages(images);
        slot.image = std::move(key);
        return;
    }
    if (slot.tip != entry.tip) {
        slot.tip = entry.tip;
        slot.icon->setToolTip(entry.tip);
    }
    if (const QString title = TitleFor(entry); slot.title != title) {
        slot.title = title;
        NameDockedIcons();
    }

    ImageKey key{entry.pictures, ink_, sizes_.small, DeviceScale(), protocol_};
    if (slot.image == key) return;
    slot.icon->setIcon(TrayIconImage(key, slotKnown_));
    slot.image = std::move(key);
}

void TrayNotificationArea::Activated(Slot* slot, int reason) {
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [slot](const auto& s) { return s.get() == slot; });
    if (found == slots_.end()) return;
    unsigned mouse = 0;
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            mouse = msg::kLButtonDblClk;
            break;
        case QSystemTrayIcon::Trigger:
            if (protocol_ == Protocol::StatusNotifierItem) {
                // The protocol's only click, and what a double-click means elsewhere;
                // hosts that send several for one click must open the window once.
                if (!debounce_.Accept(now_())) return;
                mouse = msg::kLButtonDblClk;
            } else {
                mouse = msg::kLButtonDown;
            }
            break;
        case QSystemTrayIcon::Context:
            mouse = msg::kRButtonDown;
            break;
        case QSystemTrayIcon::MiddleClick:
            mouse = msg::kMButtonDown;
            break;
        default:
            return;
    }
    // Queued, as a window message would be: the handler may remove this very icon,
    // which must not happen inside Qt's own handler.
    const Key key = slot->shows;
    QMetaObject::invokeMethod(
        this, [this, key, mouse] { Deliver(key, mouse); }, Qt::QueuedConnection);
}

void TrayNotificationArea::Deliver(Key key, unsigned mouseMessage) {
    const auto it = entries_.find(key);
    if (it == entries_.end() || !it->second->deliver) return;
    const Entry& entry = *it->second;
    entry.window->HandleMessage(entry.message, key.second,
                                static_cast<std::intptr_t>(mouseMessage));
}

void TrayNotificationArea::NameDockedIcons() {
    // Qt names every docked icon's window after the program; a screen reader and the tray
    // should learn which icon it is, as from an item's title. Each icon's own window, not
    // one found by its place: before the tray packs them, all sit at the same place.
    for (const auto& slot : slots_) {
        if (slot->icon == nullptr || !slot->title) continue;
        QWidget* window = DockedWindowOf(*slot->icon);
        if (window == nullptr || window->windowTitle() == *slot->title) continue;
        window->setWindowTitle(*slot->title);
        window->setAccessibleName(*slot->title);
    }
}
