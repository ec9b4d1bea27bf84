// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>

// The GTK theme the X screen's XSETTINGS manager (xfsettingsd, mate-settings-daemon)
// publishes as Net/ThemeName, followed as the manager changes it, goes or comes. Read on an
// X connection and thread of its own, so that no wait for the X server holds the main thread.
class XSettingsWatch : public QObject {
    Q_OBJECT
public:
    // Reads the screen of display (an X display name; the default screen as $DISPLAY says).
    XSettingsWatch(const QByteArray& display, QObject* parent = nullptr);
    ~XSettingsWatch() override;

    // Empty while no manager runs, or it names no theme.
    QString ThemeName() const { return theme_; }
    // Whether the X server has answered yet.
    bool Answered() const { return answered_; }

signals:
    // At the first answer, and whenever the theme changes.
    void changed();

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
    QString theme_;
    bool answered_ = false;
};
