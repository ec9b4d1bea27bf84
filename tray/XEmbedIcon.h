// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "tray/TrayIcon.h"
#include "tray/TrayImages.h"

class QSystemTrayIcon;

// A tray icon of the XEmbed protocol: Qt's icon, docked by Qt. Only what changed goes to
// it: the image when the pictures or the look did, the tooltip when its text did.
class XEmbedIcon final : public TrayIcon {
    Q_OBJECT
public:
    explicit XEmbedIcon(QObject* parent = nullptr);
    // Hidden first, which takes it off the tray.
    ~XEmbedIcon() override;

    void SetLook(const TrayLook& look) { look_ = look; }
    void Update(const TrayIconContent& content) override;

    QSystemTrayIcon& SystemTrayIcon() const { return *icon_; }
    // The name its docked window should carry; none before the first update.
    const std::optional<QString>& Title() const { return title_; }

private:
    QSystemTrayIcon* icon_;
    TrayLook look_;
    std::optional<ImageKey> image_;
    std::optional<QString> tip_;
    std::optional<QString> title_;
};
