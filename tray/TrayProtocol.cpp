// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayProtocol.h"

#include "tray/TrayHostWatch.h"

namespace {
constexpr int kProtocolWaitMs = 2000;
}  // namespace

TrayProtocolChoice::TrayProtocolChoice(const TrayHostWatch& watch, QObject* parent)
    : QObject(parent), watch_(watch), xTrayAtStart_(watch.XTrayPresent()) {
    wait_.setSingleShot(true);
    wait_.setInterval(kProtocolWaitMs);
    // waitedOut_ is true only during this one Reconsider, letting it settle on XEmbed once the
    // wait has run out.
    connect(&wait_, &QTimer::timeout, this, [this] {
        waitedOut_ = true;
        Reconsider();
        waitedOut_ = false;
    });
}

// The first choice is final: an SNI host always wins, and XEmbed is taken at once only if an X
// tray existed at start and no SNI watcher runs; otherwise a single two-second wait starts.
void TrayProtocolChoice::Reconsider() {
    if (chosen_ != TrayProtocol::None) return;
    if (watch_.SniHostPresent()) {
        Choose(TrayProtocol::StatusNotifierItem);
    } else if (watch_.XTrayPresent() && !watch_.SniPending()) {
        if ((xTrayAtStart_ && !watch_.SniWatcherPresent()) || waitedOut_) {
            Choose(TrayProtocol::XEmbed);
        } else if (!wait_.isActive()) {
            wait_.start();
        }
    }
}

void TrayProtocolChoice::Choose(TrayProtocol protocol) {
    wait_.stop();
    chosen_ = protocol;
    emit chosen(protocol);
}
