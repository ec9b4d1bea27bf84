// SPDX-License-Identifier: GPL-3.0-or-later
// Which Qt icon shows which entry: on XEmbed by the docked icons' places, on
// StatusNotifierItem by registering the items one at a time in the host's reading order.
#include <QSystemTrayIcon>
#include <algorithm>
#include <optional>

#include "tray/StatusNotifierItem.h"
#include "tray/TrayNotificationArea.h"
#include "tray/XEmbedIcon.h"

void TrayNotificationArea::ScheduleSync() {
    if (syncScheduled_) return;
    syncScheduled_ = true;
    // After the caller's other adds: a rebuild adds all icons in one go, and the host
    // order may ask for the last one first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            syncScheduled_ = false;
            Sync();
        },
        Qt::QueuedConnection);
}

void TrayNotificationArea::Sync() {
    switch (protocol_) {
        case Protocol::None:
            return;
        case Protocol::XEmbed: {
            for (const auto& [key, entry] : entries_) {
                if (SlotShowing(key) == nullptr) CreateSlot(key).icon->SystemTrayIcon().show();
            }
            // Named as soon as Qt has made their windows (again, after a tray restart), before
            // the tray packs them.
            NameDockedIcons();
            Reconcile();
            return;
        }
        case Protocol::StatusNotifierItem:
            if (watch_->SniHostPresent()) RegisterNextSni();
            return;
    }
}

void TrayNotificationArea::RegisterNextSni() {
    if (sniWaiting_ || protocol_ != Protocol::StatusNotifierItem || !watch_->SniHostPresent())
        return;
    // The next item in the host's reading order: the first add where the host keeps
    // registration order, the last where it puts the newest first.
    std::optional<Key> next;
    for (const auto& [key, entry] : entries_) {
        if (SlotShowing(key) != nullptr) continue;
        if (!next || !host_.registrationOrder) next = key;
        if (host_.registrationOrder) break;
    }
    if (!next) return;
    // A host adds a new item at one end: where the one that comes belongs further in,
    // a later add (the day icon, a further zone) on a newest-first host, the items
    // registered so far go and all come again in order.
    const bool outOfPlace = std::any_of(slots_.begin(), slots_.end(), [&](const auto& slot) {
        if (!entries_.contains(slot->shows)) return false;
        return host_.registrationOrder ? slot->shows > *next : slot->shows < *next;
    });
    if (outOfPlace) {
        DropSlots();
        RegisterNextSni();
        return;
    }
    Slot& slot = CreateSlot(*next);
    sniWaiting_ = true;
    sniAwaited_ = slot.item;
    sniRegistration_.start();
    slot.item->SetOwnsProtocolName(host_.protocolName);
    slot.item->SetAnnouncesToolTip(host_.showsToolTip);
    if (itemsOnBus_) slot.item->Register();
}

void TrayNotificationArea::HostRead(const QObject* item) {
    // The host has the item and reads its picture: it shows it now, so the next may come.
    if (!sniWaiting_ || item == nullptr || item != sniAwaited_) return;
    sniWaiting_ = false;
    sniRegistration_.stop();
    RegisterNextSni();
}

void TrayNotificationArea::Reconcile() {
    if (protocol_ != Protocol::XEmbed || slots_.size() != entries_.size() || slots_.empty()) return;
    std::vector<QRect> places;
    for (auto& slot : slots_) {
        places.push_back(geometryOf_(slot->icon->SystemTrayIcon()));
        // Not docked yet: its place is not known.
        if (places.back().isEmpty()) return;
    }
    std::vector<Key> order;
    for (const auto& [key, entry] : entries_) order.push_back(key);
    const std::vector<std::size_t> reading = ReadingOrder(places);
    for (std::size_t i = 0; i < reading.size(); ++i) {
        Slot& slot = *slots_[reading[i]];
        if (slot.shows == order[i]) continue;
        slot.shows = order[i];
        Show(slot);
    }
}
