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
#include "tray/XEmbedIcon.h"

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

// One of the program's icons: what it shows, kept while the protocol's icons come and go.
class TrayNotificationArea::Entry final : public TrayIcon {
public:
    Entry(TrayNotificationArea& area, Key key, const TrayIconContent& content)
        : area_(&area), key_(key), content_(content) {}
    ~Entry() override {
        if (area_ != nullptr) area_->Removed(key_);
    }
    void Update(const TrayIconContent& content) override {
        content_ = content;
        if (area_ != nullptr) area_->Updated(key_);
    }
    Key GetKey() const { return key_; }
    const TrayIconContent& Content() const { return content_; }
    // The area goes first: nothing to tell it any more.
    void Forget() { area_ = nullptr; }

private:
    TrayNotificationArea* area_;
    const Key key_;
    TrayIconContent content_;
};

TrayIcon* TrayNotificationArea::Slot::Shown() const {
    if (item != nullptr) return item;
    return icon;
}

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

TrayNotificationArea::~TrayNotificationArea() {
    for (auto& [key, entry] : entries_) entry->Forget();
}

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

const TrayNotificationArea::Entry* TrayNotificationArea::EntryFor(const TrayIcon& icon) const {
    for (const auto& [key, entry] : entries_) {
        if (entry == &icon) return entry;
    }
    return nullptr;
}

const TrayNotificationArea::Slot* TrayNotificationArea::SlotShowing(Key key) const {
    for (const auto& slot : slots_) {
        if (slot->shows == key) return slot.get();
    }
    return nullptr;
}

const QSystemTrayIcon* TrayNotificationArea::TrayIconFor(const TrayIcon& icon) const {
    const Entry* entry = EntryFor(icon);
    const Slot* slot = entry != nullptr ? SlotShowing(entry->GetKey()) : nullptr;
    return slot != nullptr && slot->icon != nullptr ? &slot->icon->SystemTrayIcon() : nullptr;
}

StatusNotifierItem* TrayNotificationArea::SniItemFor(const TrayIcon& icon) const {
    const Entry* entry = EntryFor(icon);
    const Slot* slot = entry != nullptr ? SlotShowing(entry->GetKey()) : nullptr;
    return slot != nullptr ? slot->item : nullptr;
}

QString TrayNotificationArea::TitleFor(Key key, const QString& title) const {
    const auto place = 1 + std::distance(entries_.begin(), entries_.lower_bound(key));
    if (title.isEmpty()) {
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
    return tr("Velmora %1: %2").arg(QString::number(place), title);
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

std::unique_ptr<TrayIcon> TrayNotificationArea::AddIcon(const QString& name,
                                                        const TrayIconContent& content) {
    auto entry = std::make_unique<Entry>(*this, nextKey_++, content);
    entry->setObjectName(name);
    entries_.emplace(entry->GetKey(), entry.get());
    ScheduleSync();
    return entry;
}

void TrayNotificationArea::Updated(Key key) {
    bool shown = false;
    for (auto& slot : slots_) {
        if (slot->shows != key) continue;
        Show(*slot);
        shown = true;
    }
    // A new picture or tooltip moves no icon. Reading the places again would cost a round
    // trip to the X server for each icon, and wake-ups at every tick.
    if (!shown) ScheduleSync();
}

void TrayNotificationArea::Removed(Key key) {
    entries_.erase(key);
    const auto slot = std::find_if(slots_.begin(), slots_.end(),
                                   [key](const auto& s) { return s->shows == key; });
    if (slot != slots_.end()) {
        DestroySlot(**slot);
        slots_.erase(slot);
    }
    // The places of the others in their names may have changed.
    for (auto& other : slots_) Show(*other);
    ScheduleSync();
}

TrayLook TrayNotificationArea::Look() const {
    return {ink_, sizes_.small, slotKnown_, DeviceScale()};
}

TrayNotificationArea::Slot& TrayNotificationArea::CreateSlot(Key key) {
    auto slot = std::make_unique<Slot>();
    slot->shows = key;
    const Slot* raw = slot.get();
    TrayIcon* shown = nullptr;
    if (protocol_ == Protocol::StatusNotifierItem) {
        // Ours: Qt's tray code is never reached on this protocol.
        slot->item = new StatusNotifierItem(QStringLiteral("velmora"), menu_, this);
        StatusNotifierItem* item = slot->item;
        connect(item, &StatusNotifierItem::pixmapsRead, this, [this, item] { HostRead(item); });
        shown = item;
    } else {
        slot->icon = new XEmbedIcon(this);
        menus_.Attach(&slot->icon->SystemTrayIcon());
        shown = slot->icon;
    }
    connect(shown, &TrayIcon::activated, this,
            [this, raw](TrayIcon::Reason reason) { Activated(raw, reason); });
    connect(shown, &TrayIcon::menuRequested, this, [this, raw] { MenuRequested(raw); });
    slots_.push_back(std::move(slot));
    Show(*slots_.back());
    return *slots_.back();
}

void TrayNotificationArea::DropSlots() {
    sniWaiting_ = false;
    sniRegistration_.stop();
    for (auto& slot : slots_) DestroySlot(*slot);
    slots_.clear();
}

void TrayNotificationArea::DestroySlot(Slot& slot) {
    slot.Shown()->disconnect(this);
    if (slot.item != nullptr) {
        // Its connection closes as it goes, which takes it off the host.
        slot.item->deleteLater();
        return;
    }
    // Hidden first, while its menu still exists: that takes the item off the host.
    slot.icon->SystemTrayIcon().hide();
    menus_.Detach(&slot.icon->SystemTrayIcon());
    slot.icon->deleteLater();
}

void TrayNotificationArea::Show(Slot& slot) {
    const auto it = entries_.find(slot.shows);
    if (it == entries_.end()) return;
    TrayIconContent content = it->second->Content();
    content.title = TitleFor(slot.shows, content.title);
    if (slot.item != nullptr) {
        slot.item->SetLook(Look());
        slot.item->Update(content);
        return;
    }
    const std::optional<QString> named = slot.icon->Title();
    slot.icon->SetLook(Look());
    slot.icon->Update(content);
    if (slot.icon->Title() != named) NameDockedIcons();
}

void TrayNotificationArea::Activated(const Slot* slot, TrayIcon::Reason reason) {
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [slot](const auto& s) { return s.get() == slot; });
    if (found == slots_.end()) return;
    // Hosts that send several activations for one click must open the window once.
    if (reason == TrayIcon::Reason::Activate && !debounce_.Accept(now_())) return;
    const Key key = slot->shows;
    QMetaObject::invokeMethod(
        this,
        [this, key, reason] {
            if (const auto it = entries_.find(key); it != entries_.end())
                emit it->second->activated(reason);
        },
        Qt::QueuedConnection);
}

void TrayNotificationArea::MenuRequested(const Slot* slot) {
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [slot](const auto& s) { return s.get() == slot; });
    if (found == slots_.end()) return;
    const Key key = slot->shows;
    QMetaObject::invokeMethod(
        this,
        [this, key] {
            if (const auto it = entries_.find(key); it != entries_.end())
                emit it->second->menuRequested();
        },
        Qt::QueuedConnection);
}

void TrayNotificationArea::NameDockedIcons() {
    // Qt names every docked icon's window after the program; a screen reader and the tray
    // should learn which icon it is, as from an item's title. Each icon's own window, not
    // one found by its place: before the tray packs them, all sit at the same place.
    for (const auto& slot : slots_) {
        if (slot->icon == nullptr || !slot->icon->Title()) continue;
        QWidget* window = DockedWindowOf(slot->icon->SystemTrayIcon());
        if (window == nullptr || window->windowTitle() == *slot->icon->Title()) continue;
        window->setWindowTitle(*slot->icon->Title());
        window->setAccessibleName(*slot->icon->Title());
    }
}
