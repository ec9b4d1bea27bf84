// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

class TrayHostWatch;

// The order in which docked icons read on their panel, as indexes into places (their
// screen rectangles): left to right, or top to bottom on a panel whose icons differ more
// in height than in width. Icons at the same place keep their order.
std::vector<std::size_t> ReadingOrder(const std::vector<QRect>& places);

// Watches Qt's docked XEmbed icons, which belong to Qt and come and go with the tray
// host, through the application's events: slotResized when the host sizes one (in
// logical pixels, with the widget's device pixel ratio), moved when one may have moved,
// and each newly painted icon's window handed to the host watch to follow.
class DockedIconWatch : public QObject {
    Q_OBJECT
public:
    // watch must outlive this.
    explicit DockedIconWatch(TrayHostWatch& watch, QObject* parent = nullptr);
    // How many docked icons are known.
    std::size_t Known() const { return painted_.size(); }

signals:
    void slotResized(QSize logical, qreal ratio);
    void moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ForgetGone();

    TrayHostWatch& watch_;
    // The docked icons that have painted, by window id.
    std::set<std::uintptr_t> painted_;
};
