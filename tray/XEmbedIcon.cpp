// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/XEmbedIcon.h"

#include <QSystemTrayIcon>

// The QSystemTrayIcon is a child of this object and goes with it. Its activation reasons are
// mapped onto the TrayIcon signals: a single click is Click, a middle click is Secondary, and a
// context request goes out as menuRequested instead of activated. Unknown emits nothing.
XEmbedIcon::XEmbedIcon(QObject* parent) : TrayIcon(parent), icon_(new QSystemTrayIcon(this)) {
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                switch (reason) {
                    case QSystemTrayIcon::DoubleClick:
                        emit activated(Reason::DoubleClick);
                        break;
                    case QSystemTrayIcon::Trigger:
                        emit activated(Reason::Click);
                        break;
                    case QSystemTrayIcon::MiddleClick:
                        emit activated(Reason::Secondary);
                        break;
                    case QSystemTrayIcon::Context:
                        emit menuRequested();
                        break;
                    case QSystemTrayIcon::Unknown:
                        break;
                }
            });
}

XEmbedIcon::~XEmbedIcon() {
    icon_->hide();
}

// The tooltip reaches Qt only when its text differs from the last one set, and the title is stored
// on every update. The image key holds the pictures, ink, slot, scale and protocol; when it equals
// the last key, no new icon is drawn.
void XEmbedIcon::Update(const TrayIconContent& content) {
    if (tip_ != content.tip) {
        tip_ = content.tip;
        icon_->setToolTip(content.tip);
    }
    title_ = content.title;
    ImageKey key{content.pictures, look_.ink, look_.slot, look_.scale, TrayProtocol::XEmbed};
    if (image_ == key) return;
    icon_->setIcon(TrayIconImage(key, look_.slotKnown));
    image_ = std::move(key);
}
