// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

class QMenu;
class QSystemTrayIcon;

// One menu per tray icon, each holding the actions of one source menu and kept in step
// with it: on StatusNotifierItem each icon publishes its menu on its own connection, and
// Qt gives a menu one D-Bus object. The actions are shared; the source is not owned and
// must outlive this.
class TrayMenus : public QObject {
    Q_OBJECT
public:
    explicit TrayMenus(QObject* parent = nullptr);
    // Takes every menu off its icon before it goes.
    ~TrayMenus() override;

    void SetSource(QMenu* menu);
    // Gives icon its menu (none while there is no source) from now on.
    void Attach(QSystemTrayIcon* icon);
    // Takes the menu off icon, which may go next; its menu goes later.
    void Detach(QSystemTrayIcon* icon);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Sync();

    QPointer<QMenu> source_;
    const QObject* watched_ = nullptr;
    std::vector<std::pair<QSystemTrayIcon*, std::unique_ptr<QMenu>>> menus_;
};
