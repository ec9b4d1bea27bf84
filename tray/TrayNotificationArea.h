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

// The desktop tray: XEmbed through Qt's tray icon, StatusNotifierItem through items of our
// own (StatusNotifierItem.h), so that no Qt tray code runs there. An add, modify or delete
// names an icon by (window, id); the icons keep the order of their adds: on the panel they
// read in that order, left to right (top to bottom on a vertical panel), whatever order
// the host packs them in.
// Each add or modify carries the whole state: without NIF_ICON the icon shows no image,
// without NIF_TIP no tooltip, without NIF_MESSAGE no mouse events are delivered.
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
// Mouse events reach the record's window, queued, as HandleMessage(callback message, id,
// mouse message): a double-click as msg::kLButtonDblClk, a left, right or middle press
// as kLButtonDown, kRButtonDown or kMButtonDown. A StatusNotifierItem activation counts
// as the double-click, repeats within the double-click interval once; its secondary
// activation as the middle button, its context menu (which the item pops up itself) as
// the right one.
//
// Icon sizes: the small-icon size follows the slot the XEmbed tray gives a docked icon
// (the largest square inside it, in device pixels); on StatusNotifierItem it is the
// largest pixmap the host is handed, the others being the extra sizes. When they change,
// iconSizesChanged is emitted once, after the event that changed them, with the new
// sizes for whoever draws the pictures.
//
// Names: every icon is named by its place and what it shows ("Velmora 1: Tokyo (Japan),
// hours"), as the item's title and as the docked XEmbed window's name.
//
// Only what changed goes to the tray: an icon's image is set again only when its pictures,
// ink or slot changed, its tooltip only when the text did.
class TrayNotificationArea : public QObject, public NotificationArea {
    Q_OBJECT
public:
    using Protocol = TrayProtocol;

    // Watches the real desktop.
    explicit TrayNotificationArea(QObject* parent = nullptr);
    // Tests hand in a watch of their own.
    explicit TrayNotificationArea(std::unique_ptr<TrayHostWatch> watch, QObject* parent = nullptr);
    ~TrayNotificationArea() override;

    bool NotifyIcon(NotifyCommand command, const NotifyIconData& data) override;

    // Whether a tray shows the icons.
    bool TrayPresent() const;
    // Every icon gets a menu with menu's actions, kept in step with it; the area does
    // not own menu, which must outlive it.
    void SetContextMenu(QMenu* menu);
    void SetInkChoice(InkChoice choice);
    InkStyle CurrentInkStyle() const;
    // The sizes the pictures should be drawn at.
    const IconSizes& Sizes() const { return sizes_; }

    // The Qt icon (XEmbed) or our item (StatusNotifierItem) showing (window, id), or
    // null; for tests.
    const QSystemTrayIcon* TrayIconFor(WindowHandle window, unsigned id) const;
    StatusNotifierItem* SniItemFor(WindowHandle window, unsigned id) const;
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
    using Key = std::pair<WindowHandle, unsigned>;
    struct Entry {
        std::uint64_t sequence = 0;
        // The primary picture first, then the other sizes.
        std::vector<IconMask> pictures;
        QString tip;
        // What the icon shows ("Tokyo (Japan), hours"), the tooltip's heading and body
        // where the host shows them apart, and the value for screen readers.
        QString title;
        QString tipTitle;
        QString tipText;
        QString description;
        WindowHandle window = nullptr;
        unsigned message = 0;
        bool deliver = false;
    };
    // A Qt icon or an item of ours, and the entry it shows.
    struct Slot {
        QSystemTrayIcon* icon = nullptr;     // XEmbed; a child of the area
        StatusNotifierItem* item = nullptr;  // StatusNotifierItem; a child of the area
        Key shows;
        std::optional<ImageKey> image;
        std::optional<QString> tip;
        // The name of the docked icon's window.
        std::optional<QString> title;
    };

    void HostsChanged();
    void Choose(Protocol protocol);
    void LearnSniHost();
    void SetSizes(IconSizes sizes);
    void ScheduleSync();
    void Sync();
    void RegisterNextSni();
    void HostRead(const QObject* item);
    // The name a screen reader speaks and Plasma sorts by: the place in reading order first.
    QString TitleFor(const Entry& entry) const;
    // Gives every docked icon's window the name of what its slot shows, where it differs.
    void NameDockedIcons();
    void DropSlots();
    void DestroySlot(Slot& slot);
    Slot& CreateSlot(const Key& key);
    void Reconcile();
    void Show(Slot& slot);
    void Activated(Slot* slot, int reason);
    void Deliver(Key key, unsigned mouseMessage);
    void SlotResized(QSize logical, qreal ratio);
    void UpdatePresence();

    std::unique_ptr<TrayHostWatch> watch_;
    TrayProtocolChoice choice_;
    DockedIconWatch docked_;
    TrayMenus menus_;
    QPointer<QMenu> menu_;
    bool itemsOnBus_ = true;
    Protocol protocol_ = Protocol::None;
    // The adds in force, in their order.
    std::map<Key, std::unique_ptr<Entry>> entries_;
    std::uint64_t nextSequence_ = 0;
    // Qt icons, in the order they were made.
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
