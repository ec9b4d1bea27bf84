// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayMenus.h"

#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <algorithm>

TrayMenus::TrayMenus(QObject* parent) : QObject(parent) {}

TrayMenus::~TrayMenus() {
    // Each copy is taken off its icon before the vector's unique_ptrs delete the menus, so no icon
    // is left holding a deleted menu.
    for (auto& [icon, menu] : menus_) icon->setContextMenu(nullptr);
}

// Moves the event filter from the old source to the new one, then rebuilds every copy from it; a
// null source takes all menus off their icons.
void TrayMenus::SetSource(QMenu* menu) {
    if (source_ != nullptr) source_->removeEventFilter(this);
    source_ = menu;
    // Kept as a raw address so eventFilter can still match events after the QPointer has turned
    // null.
    watched_ = menu;
    if (source_ != nullptr) source_->installEventFilter(this);
    Sync();
}

void TrayMenus::Attach(QSystemTrayIcon* icon) {
    menus_.emplace_back(icon, nullptr);
    Sync();
}

void TrayMenus::Detach(QSystemTrayIcon* icon) {
    const auto found = std::find_if(menus_.begin(), menus_.end(),
                                    [icon](const auto& pair) { return pair.first == icon; });
    if (found == menus_.end()) return;
    icon->setContextMenu(nullptr);
    // Released and deleted later rather than by the erase, since the menu may still be in use in
    // the current event.
    if (found->second != nullptr) found->second.release()->deleteLater();
    menus_.erase(found);
}

void TrayMenus::Sync() {
    for (auto& [icon, menu] : menus_) {
        if (source_ == nullptr) {
            icon->setContextMenu(nullptr);
            menu.reset();
            continue;
        }
        if (menu == nullptr) {
            menu = std::make_unique<QMenu>();
            // Items that read their state as the menu opens (autostart) watch the source.
            connect(menu.get(), &QMenu::aboutToShow, this, [this] {
                // Re-emitting on the source lets anything connected to the source's aboutToShow
                // refresh the shared actions before a copy opens.
                if (source_ != nullptr) emit source_->aboutToShow();
            });
        }
        // Unchanged action lists are left alone; otherwise the copy is cleared and refilled in the
        // source's order.
        if (menu->actions() != source_->actions()) {
            menu->clear();
            menu->addActions(source_->actions());
        }
        if (icon->contextMenu() != menu.get()) icon->setContextMenu(menu.get());
    }
}

bool TrayMenus::eventFilter(QObject* watched, QEvent* event) {
    // Compared as a plain object: a menu being destroyed sends these too.
    const bool actionsChanged =
        event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved;
    if (actionsChanged && watched == watched_)
        QMetaObject::invokeMethod(this, &TrayMenus::Sync, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}
