#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "tray/IconMask.h"
#include "tray/NotificationArea.h"
#include "tray/TrayHostWatch.h"
#include "tray/TrayHosts.h"

class QMenu;
class QSystemTrayIcon;

// How the digits are inked. Automatic follows the desktop's colour-scheme preference
// where one is published and otherwise draws light digits with a dark halo, readable
// on any panel. Stored as a number: keep the values.
enum class InkChoice { Automatic = 0, Light = 1, Dark = 2 };

// What a tray pixmap is drawn with: one colour on nothing, or light digits ringed by one
// pixel of dark.
enum class InkStyle { Light, Dark, Halo };

// The desktop tray through Qt. An add, modify or delete names an icon by (window, id);
// the icons keep the order of their adds: on the panel they read in that order, left to
// right (top to bottom on a vertical panel), whatever order the host packs them in.
// Each add or modify carries the whole state: without NIF_ICON the icon shows no image,
// without NIF_TIP no tooltip, without NIF_MESSAGE no mouse events are delivered.
//
// Qt fixes its tray protocol at the first tray icon it makes, so no QSystemTrayIcon
// exists before a tray does (TrayHostWatch tells): StatusNotifierItem when a host is
// registered, else XEmbed; an X tray that appears while none was there is given 2 s for
// a StatusNotifierItem host to follow, as panels that offer both claim the X selection
// first. Until then, and whenever no tray runs, the icons wait and TrayPresent() is false.
//
// Order: on XEmbed the docked icons' screen positions decide which icon shows what;
// they are read after every add and delete and whenever an icon or a window holding it
// moves (a new picture or tooltip moves nothing). On StatusNotifierItem,
// which has no positions, the icons register one at a time in the order the host
// (TrayHostFromProcess) shows as reading order, each once the host has read the one
// before (its picture, which hosts read as they take an item in; at most a second's
// wait), and again when the host restarts.
//
// Mouse events reach the record's window, queued, as HandleMessage(callback message, id,
// mouse message): a double-click as msg::kLButtonDblClk, a left, right or middle press
// as kLButtonDown, kRButtonDown or kMButtonDown. A StatusNotifierItem activation counts
// as the double-click, repeats within the double-click interval once.
//
// Icon size: SmallIconSize() follows the slot the XEmbed tray gives a docked icon (the
// largest square inside it, in device pixels); on StatusNotifierItem it is the largest
// pixmap the host is handed, and ExtraIconSizes() the others. When it changes,
// iconSizeChanged is emitted once, after the event that changed it.
//
// Only what changed goes to Qt: an icon's image is set again only when its pictures,
// ink or slot changed, its tooltip only when the text did.
class TrayNotificationArea : public QObject, public NotificationArea {
    Q_OBJECT
public:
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

    // The Qt icon showing (window, id), or null; for tests.
    const QSystemTrayIcon* TrayIconFor(WindowHandle window, unsigned id) const;
    // Seams for tests: where a Qt icon sits on the screen, a monotonic clock in
    // milliseconds, and how long an X tray waits for a StatusNotifierItem host.
    void SetGeometrySource(std::function<QRect(const QSystemTrayIcon&)> source);
    void SetMonotonicClock(std::function<std::int64_t()> clock);
    void SetProtocolWait(int milliseconds);
    // How many docked icons the area keeps track of; for tests.
    std::size_t DockedIconsKnown() const;

    enum class Protocol { None, XEmbed, StatusNotifierItem };
    Protocol CurrentProtocol() const { return protocol_; }

signals:
    void iconSizeChanged(QSize size);
    void trayPresenceChanged(bool present);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry;
    struct Slot;
    using Key = std::pair<WindowHandle, unsigned>;

    void HostsChanged();
    void Choose(Protocol protocol);
    void ApplySizes();
    void ScheduleSync();
    void Sync();
    void RegisterNextSni();
    void HostRead(const QSystemTrayIcon* icon);
    void DropSlots();
    void DestroySlot(Slot& slot);
    Slot& CreateSlot(const Key& key);
    void Reconcile();
    void Show(Slot& slot);
    void Activated(Slot* slot, int reason);
    void Deliver(Key key, unsigned mouseMessage);
    void SlotResized(QSize logical, qreal ratio);
    void SyncMenus();
    void UpdatePresence();
    void ForgetGoneDockedIcons();

    std::unique_ptr<TrayHostWatch> watch_;
    Protocol protocol_ = Protocol::None;
    bool xTrayAtStart_ = false;
    QTimer protocolWait_;
    bool waitedOut_ = false;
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
    QPointer<QSystemTrayIcon> sniAwaited_;
    QTimer sniRegistration_;
    InkChoice inkChoice_ = InkChoice::Automatic;
    QPointer<QMenu> menu_;
    const QObject* watchedMenu_ = nullptr;
    bool present_ = false;
    // Whether a docked icon has told the slot size yet.
    bool slotKnown_ = false;
    // The docked icons that have painted, by window id.
    std::set<std::uintptr_t> painted_;
    std::function<QRect(const QSystemTrayIcon&)> geometryOf_;
    std::function<std::int64_t()> now_;
    ActivationDebounce debounce_;
};

// The tray picture of a mask: ink in the given colour, background transparent, at the
// mask's own size.
QImage TrayImageFromMask(const IconMask& mask, QColor ink);
// The same in a style: Halo rings every ink pixel's background neighbours (eight of
// them) in the dark colour.
QImage TrayImageFromMask(const IconMask& mask, InkStyle style);
// The ink style a choice gives under a colour-scheme preference (see TrayHostWatch).
InkStyle InkStyleFor(InkChoice choice, int colorScheme);
