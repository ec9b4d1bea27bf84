// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>

// What the desktop tells about its trays, watched without asking Qt: the XEmbed tray
// selection of the X screen, the StatusNotifierItem watcher and host on the session bus,
// and the colour scheme of the desktop's panels. Qt fixes its tray protocol at the first tray
// call, so whoever needs a tray asks here first and creates tray icons only once one
// exists. Every change of the answers below is announced by changed().
class TrayHostWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // An X tray owns _NET_SYSTEM_TRAY_S<screen> (false on Wayland).
    virtual bool XTrayPresent() const = 0;
    // org.kde.StatusNotifierWatcher has an owner.
    virtual bool SniWatcherPresent() const = 0;
    // Whether the watcher's answer is still awaited: nothing can be chosen before it.
    virtual bool SniPending() const = 0;
    // The watcher says a host is registered: Qt will then speak StatusNotifierItem.
    virtual bool SniHostPresent() const = 0;
    // The name of the process that shows the items: the watcher owner's, or where TrayHosts'
    // table does not know that one, the first registered host's it knows; empty when unknown.
    virtual QString SniHostProcess() const = 0;
    // Counts the watcher's owners so far: a new one lost every item we had registered.
    virtual unsigned SniGeneration() const = 0;
    // What the desktop tells about its panels' colours: 0 nothing, 1 dark, 2 light. By
    // XDG_CURRENT_DESKTOP: Plasma's colour scheme (kdeglobals, see DesktopColours.h), the
    // Xfce panel's dark mode and the XSETTINGS theme (Xfce, MATE), LXQt's theme (see
    // DesktopThemeWatch.h), else the portal's org.freedesktop.appearance color-scheme; all
    // watched. GNOME's top bar is always dark (see SchemeOfDesktop).
    virtual int ColorScheme() const = 0;

    // Announces by dockedIconMoved() when the X windows holding a docked icon move: hosts
    // pack their icons by moving the windows they embed them in, which tells the icon
    // nothing. Watched until those windows go.
    virtual void FollowDockedIcon(quintptr /*window*/) {}

signals:
    void changed();
    void dockedIconMoved();
};

// The real desktop: the X server through Qt's xcb connection and the session bus.
std::unique_ptr<TrayHostWatch> CreateDesktopTrayHostWatch(QObject* parent = nullptr);
