// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

class TrayHostWatch;

enum class TrayProtocol { None, XEmbed, StatusNotifierItem };

// Picks the tray protocol once a tray exists, and only then: Qt fixes its protocol at the
// first tray icon it makes. StatusNotifierItem when a host is registered, else XEmbed;
// an X tray that appears while none was there is given a wait (2 s) for a
// StatusNotifierItem host to follow, as panels that offer both claim the X selection
// first. An X tray that was there before us, with no watcher about to bring a host, is
// taken at once.
class TrayProtocolChoice : public QObject {
    Q_OBJECT
public:
    // watch must outlive the choice.
    explicit TrayProtocolChoice(const TrayHostWatch& watch, QObject* parent = nullptr);

    // Looks at the desktop again; emits chosen() once, when a protocol is decided.
    void Reconsider();
    TrayProtocol Chosen() const { return chosen_; }
    void SetWait(int milliseconds) { wait_.setInterval(milliseconds); }

signals:
    void chosen(TrayProtocol protocol);

private:
    void Choose(TrayProtocol protocol);

    const TrayHostWatch& watch_;
    TrayProtocol chosen_ = TrayProtocol::None;
    bool xTrayAtStart_ = false;
    bool waitedOut_ = false;
    QTimer wait_;
};
