// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "tray/IconSizes.h"
#include "tray/NotificationArea.h"
#include "tray/TrayHostWatch.h"
#include "tray/TrayHosts.h"
#include "tray/TrayImages.h"
#include "tray/TrayMenus.h"
#include "tray/TrayProtocol.h"
#include "tray/XEmbedOrder.h"

class QMenu;
class QSystemTrayIcon;
class StatusNotifierItem;
class XEmbedIcon;

// The desktop tray: XEmbed through Qt's tray icon (XEmbedIcon), StatusNotifierItem through
// items of our own (StatusNotifierItem.h), so that no Qt tray code runs there. The icons
// the program adds (AddIcon) keep the order of their adds: on the panel they read in that
// order, left to right (top to bottom on a vertical panel), whatever order the host packs
// them in. The program's icons are shown by the protocol's icons, which the area makes,
// swaps and makes again as the tray asks.
//
// No tray icon or item exists before a tray does (TrayProtocolChoice). Until then, and
// whenever no tray runs, the icons wait and TrayPresent() is false.
//
// Order: on XEmbed the docked icons' screen positions decide which icon shows what;
// they are read after every add and delete and whenever an icon or a window holding it
// moves (a new picture or tooltip moves nothing). On StatusNotifierItem,
// which has no positions, the icons register one at a time in the order the host
// (TrayHostFromProcess) shows as reading order, each once the host has read the one
// before (its picture, which hosts read as they take an item in; at most a second's
// wait), and again when the watcher restarts. Plasma sorts by title, which the names
// below keep in reading order.
//
// Clicks reach the program's icon as its activated() and menuRequested(), queued: the
// receiver may delete the very icon, which must not happen inside Qt's own handler. A
// StatusNotifierItem activation that repeats within the double-click interval counts once.
//
// Icon sizes: the small-icon size follows the slot the XEmbed tray gives a docked icon
// (the largest square inside it, in device pixels); on StatusNotifierItem it is the
// largest pixmap the host is handed, the others being the extra sizes. When they change,
// iconSizesChanged is emitted once, after the event that changed them, with the new
// sizes for whoever draws the pictures.
//
// Names: every icon is named by its place and what it shows ("Velmora 1: Tokyo (Japan),
// hours"), as the item's title and as the docked XEmbed window's name.
class TrayNotificationArea : public QObject, public NotificationArea {
    Q_OBJECT
public:
    using Protocol = TrayProtocol;

    // Watches the real desktop.
    explicit TrayNotificationArea(QObject* parent = nullptr);
    // Tests hand in a watch of their own.
    explicit TrayNotificationArea(std::unique_ptr<TrayHostWatch> watch, QObject* parent = nullptr);
    ~TrayNotificationArea() override;

    std::unique_ptr<TrayIcon> AddIcon(const QString& name, const TrayIconContent& content) override;

    // Whether a tray shows the icons.
    bool TrayPresent() const;
    // Every icon gets a menu with menu's actions, kept in step with it; the area does
    // not own menu, which must outlive it.
    void SetContextMenu(QMenu* menu);
    void SetInkChoice(InkChoice choice);
    InkStyle CurrentInkStyle() const;
    // The sizes the pictures should be drawn at.
    const IconSizes& Sizes() const { return sizes_; }

    // The Qt icon (XEmbed) or our item (StatusNotifierItem) showing one of the program's
    // icons, or null; for tests.
    const QSystemTrayIcon* TrayIconFor(const TrayIcon& icon) const;
    StatusNotifierItem* SniItemFor(const TrayIcon& icon) const;
    // Whether items go on the session bus; tests keep them off it.
    void SetItemsOnBus(bool onBus) { itemsOnBus_ = onBus; }
    // Seams for tests: where a Qt icon sits on the screen, a monotonic clock in
    // milliseconds, and how long an X tray waits for a StatusNotifierItem host.
    void SetGeometrySource(std::function<QRect(const QSystemTrayIcon&)> source);
    void SetMonotonicClock(std::function<std::int64_t()> clock);
    void SetProtocolWait(int milliseconds);
    // How many docked icons the area keeps track of; for tests.
    std::size_t DockedIconsKnown() const { return docked_.Known(); }

    Protocol CurrentProtocol() const { return protocol_; }

signals:
    void iconSizesChanged(const IconSizes& sizes);
    void trayPresenceChanged(bool present);

private:
    class Entry;
    friend class Entry;
    // An icon of the program, by the order of its add.
    using Key = std::uint64_t;
    // A protocol's icon and the program's icon it shows.
    struct Slot {
        XEmbedIcon* icon = nullptr;          // XEmbed; a child of the area
        StatusNotifierItem* item = nullptr;  // StatusNotifierItem; a child of the area
        Key shows = 0;
        TrayIcon* Shown() const;
    };

    void Updated(Key key);
    void Removed(Key key);
    const Entry* EntryFor(const TrayIcon& icon) const;
    const Slot* SlotShowing(Key key) const;
    void HostsChanged();
    void Choose(Protocol protocol);
    void LearnSniHost();
    void SetSizes(IconSizes sizes);
    void ScheduleSync();
    void Sync();
    void RegisterNextSni();
    void HostRead(const QObject* item);
    // The name a screen reader speaks and Plasma sorts by: the place in reading order first.
    QString TitleFor(Key key, const QString& title) const;
    // Gives every docked icon's window the name of what its slot shows, where it differs.
    void NameDockedIcons();
    void DropSlots();
    void DestroySlot(Slot& slot);
    Slot& CreateSlot(Key key);
    void Reconcile();
    void Show(Slot& slot);
    void Activated(const Slot* slot, TrayIcon::Reason reason);
    void MenuRequested(const Slot* slot);
    void SlotResized(QSize logical, qreal ratio);
    void UpdatePresence();
    TrayLook Look() const;

    std::unique_ptr<TrayHostWatch> watch_;
    TrayProtocolChoice choice_;
    DockedIconWatch docked_;
    TrayMenus menus_;
    QPointer<QMenu> menu_;
    bool itemsOnBus_ = true;
    Protocol protocol_ = Protocol::None;
    // The program's icons in force, in the order of their adds.
    std::map<Key, Entry*> entries_;
    Key nextKey_ = 0;
    // The protocol's icons, in the order they were made.
    std::vector<std::unique_ptr<Slot>> slots_;
    bool syncScheduled_ = false;
    // StatusNotifierItem: the host order being registered, one item at a time.
    TrayHostTraits host_;
    unsigned sniGeneration_ = 0;
    bool sniWaiting_ = false;
    QPointer<QObject> sniAwaited_;
    QTimer sniRegistration_;
    InkChoice inkChoice_ = InkChoice::Automatic;
    // What inkChoice_ gives under the desktop's colour scheme, as last told.
    InkStyle ink_ = InkStyle::Halo;
    bool present_ = false;
    IconSizes sizes_;
    // Whether a docked icon has told the slot size yet.
    bool slotKnown_ = false;
    std::function<QRect(const QSystemTrayIcon&)> geometryOf_;
    std::function<std::int64_t()> now_;
    ActivationDebounce debounce_;
};
