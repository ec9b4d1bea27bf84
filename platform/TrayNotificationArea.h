#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "notifyicons/IconMask.h"
#include "notifyicons/NotificationArea.h"

class QSystemTrayIcon;

// The desktop tray through Qt: one QSystemTrayIcon per (window, id). An add creates and
// shows it, a modify updates it, a delete hides and destroys it. Each add or modify
// carries the whole state: without NIF_ICON the slot shows no image, without
// NIF_TIP no tooltip, without NIF_MESSAGE no mouse events are delivered.
//
// Mouse events reach the record's window, queued, as HandleMessage(callback message,
// id, mouse message): a double-click as msg::kLButtonDblClk, a left, right or middle
// press as kLButtonDown, kRButtonDown or kMButtonDown. Where the tray speaks
// StatusNotifierItem, which knows only "activate", activation counts as the
// double-click.
//
// Icon size: SmallIconSize() follows the slot the tray actually gives a docked icon
// (the largest square inside it), 16 x 16 until a tray has said so. When it changes,
// iconSizeChanged is emitted once, after the event that changed it; connect it to
// whatever redraws the icons. An image larger than the slot is cut, never scaled.
//
// Icons wait while no tray host runs and dock by themselves when one appears or
// restarts; Qt learns of that from the X server, nothing here polls.
class TrayNotificationArea : public QObject, public NotificationArea {
    Q_OBJECT
public:
    explicit TrayNotificationArea(QObject* parent = nullptr);
    ~TrayNotificationArea() override;

    bool NotifyIcon(NotifyCommand command, const NotifyIconData& data) override;

    // The Qt icon standing for (window, id), or null; for tests.
    const QSystemTrayIcon* TrayIconFor(WindowHandle window, unsigned id) const;

signals:
    void iconSizeChanged(QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry;
    using Key = std::pair<WindowHandle, unsigned>;

    void Apply(Entry& entry, const NotifyIconData& data);
    void ShowImage(Entry& entry);
    void Deliver(Key key, unsigned mouseMessage);
    void SlotResized(QSize slot);

    std::map<Key, std::unique_ptr<Entry>> entries_;
    // Whether a docked icon has told the slot size yet.
    bool slotKnown_ = false;
    // Docked icon windows already painted: Qt maps one only once a host has docked it,
    // so its first paint tells the slot even when no resize came.
    std::set<std::uintptr_t> painted_;
};

// The tray picture of a mask: ink in the given colour, background transparent, at the
// mask's own size.
QImage TrayImageFromMask(const IconMask& mask, QColor ink);
