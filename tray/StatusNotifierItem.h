// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <optional>
#include <vector>

#include "tray/TrayIcon.h"
#include "tray/TrayImages.h"

class QMenu;
class DBusMenuAdaptor;
class StatusNotifierItemAdaptor;

// org.kde.StatusNotifierItem's picture: (iiay), ARGB32 in network byte order.
struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;
};
using SniPixmaps = QList<SniPixmap>;
// (sa(iiay)ss): icon name, pictures, title, text.
struct SniToolTip {
    QString iconName;
    SniPixmaps pixmaps;
    QString title;
    QString text;
};
Q_DECLARE_METATYPE(SniPixmap)
Q_DECLARE_METATYPE(SniToolTip)

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip);

// An image in the protocol's byte order.
SniPixmap SniPixmapFromImage(const QImage& image);

// One tray item of the StatusNotifierItem protocol, on a session-bus connection of its
// own (a host tells items apart by their connection), with its menu exported as
// com.canonical.dbusmenu. Nothing waits on the bus: the watcher's answer to the
// registration comes back as registered(), and a watcher that never answers costs
// nothing but that signal.
//
// The properties are set here; a change goes out as the protocol's New* signal, queued
// and once for a burst of changes; a setting to the same value sends nothing. A new
// picture no host reads within seconds is announced again, twice at most.
//
// As a tray icon: the host's activation is activated(Activate), its secondary activation
// activated(Secondary), its request for the menu menuRequested() (the item pops the menu
// up itself).
class StatusNotifierItem : public TrayIcon {
    Q_OBJECT
public:
    enum class Click { Activate, Secondary, Context };

    // id is the item's Id, the same for every item of the program; menu (not owned) is
    // what ContextMenu pops up and what the item exports.
    StatusNotifierItem(const QString& id, QMenu* menu, QObject* parent = nullptr);
    // Takes the item off the bus, which tells the host it is gone.
    ~StatusNotifierItem() override;

    // Connects to the session bus and asks the watcher to take the item in; again, a few
    // times, while no host reads the item's picture.
    void Register();
    // Whether Register() also takes a name of the protocol's form (by default it does).
    void SetOwnsProtocolName(bool owns) { ownsProtocolName_ = owns; }
    // Whether a new tooltip is announced; a host that shows none (GNOME's) would only
    // read it. The property itself stays current.
    void SetAnnouncesToolTip(bool announces) { announcesToolTip_ = announces; }
    // How long a host may take to read the item before it is registered again; for tests.
    void SetReadWait(int milliseconds);

    // What the pictures are drawn with; takes effect at the next update.
    void SetLook(const TrayLook& look) { look_ = look; }
    // The title, the tooltip (in parts where it has them), the spoken value and the
    // pictures, inked; each announced only when it changed.
    void Update(const TrayIconContent& content) override;

    void SetTitle(const QString& title);
    void SetToolTip(const QString& title, const QString& text);
    void SetAccessibleDescription(const QString& text);
    // The pictures, one per size the host may pick.
    void SetImages(const std::vector<QImage>& images);

    const QString& Id() const { return id_; }
    const QString& Title() const { return title_; }
    const SniToolTip& ToolTip() const { return tip_; }
    const QString& AccessibleDescription() const { return description_; }
    // Reading the pictures is how a host takes the item in: each read is announced.
    SniPixmaps Pixmaps();
    QMenu* Menu() const;
    static QDBusObjectPath MenuPath();
    // The bus name the watcher was given (the connection's unique name); empty before
    // Register().
    QString Service() const;

    // What the host's calls do; the adaptor's and tests' way in.
    void Clicked(Click click, int x, int y);

signals:
    void pixmapsRead();
    void registered(bool ok);
    // For the adaptor: relayed to the bus.
    void NewTitle();
    void NewIcon();
    void NewToolTip();

private:
    enum class Change : unsigned { Title = 1, ToolTip = 2, Icon = 4 };
    // Each change announced once, after the caller's other changes.
    void Announce(Change change);
    void SendRegistration();
    void ReadWaitOver();
    void IconWaitOver();

    QString id_;
    QPointer<QMenu> menu_;
    TrayLook look_;
    std::optional<ImageKey> image_;
    QString title_;
    SniToolTip tip_;
    QString description_;
    SniPixmaps pixmaps_;
    QString connectionName_;
    QString service_;
    int number_ = 0;
    int registrations_ = 0;
    bool read_ = false;
    QTimer readWait_;
    // From a new picture's announcement to the host's reading of it.
    QTimer iconWait_;
    int iconRetries_ = 0;
    bool ownsProtocolName_ = true;
    bool announcesToolTip_ = true;
    unsigned pending_ = 0;
    QObject* menuObject_ = nullptr;
};
