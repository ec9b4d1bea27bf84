// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>

#include "tray/DesktopTheme.h"

class XSettingsWatch;

// What Xfce, MATE and LXQt tell about their panels' colours, read without waiting and
// watched: the Xfce panel's dark mode (xfconf over D-Bus), the XSETTINGS theme (Xfce,
// MATE), LXQt's theme in lxqt.conf. Only the sources of the desktop given are read.
class DesktopThemeWatch : public QObject {
    Q_OBJECT
public:
    DesktopThemeWatch(DesktopKind desktop, QObject* parent = nullptr);

    // The xfcePanel, gtkTheme and lxqtTheme of DesktopTells; the rest left 0.
    DesktopTells Tells() const { return tells_; }
    // Whether a source has not answered yet (at most for a moment after the start).
    bool Pending() const { return awaited_ > 0; }

signals:
    void changed();

private slots:
    void OnXfconfChanged(const QDBusMessage& message);

private:
    void ReadXfcePanel();
    void WatchXSettings();
    void WatchLxqt();
    void Set(int DesktopTells::*field, int scheme);
    void Answered();

    DesktopTells tells_;
    XSettingsWatch* xsettings_ = nullptr;
    int awaited_ = 0;
};

// How GTK 3 draws a theme by its name in XSETTINGS: the scheme of the theme it loads (one it
// cannot find is drawn as Adwaita without a variant, light) and whether that has a dark variant.
struct GtkThemeLook {
    int scheme = 0;
    bool darkVariant = false;
};
GtkThemeLook LookOfGtkTheme(const QString& name);

// LXQt's scheme by the lxqt.conf files, first the one that counts (see LxqtConfigFiles).
int SchemeFromLxqtConfig(const QStringList& files);
// The user's lxqt.conf, then the system's (XDG_CONFIG_DIRS), then LXQt's own default.
QStringList LxqtConfigFiles();
