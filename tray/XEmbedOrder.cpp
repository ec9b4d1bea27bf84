// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/XEmbedOrder.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>
#include <numeric>
#include <utility>

#include "tray/TrayHostWatch.h"

namespace {

// Qt's XEmbed tray icon is a top-level widget of this name, sized by the tray host.
constexpr char kDockedIconWidget[] = "QSystemTrayIconSys";

bool IsDockedIcon(const QObject* watched) {
    return watched->isWidgetType() && watched->objectName() == QLatin1String(kDockedIconWidget);
}

}  // namespace

std::vector<std::size_t> ReadingOrder(const std::vector<QRect>& places) {
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (places.empty()) return order;
    int minX = places.front().x(), maxX = minX;
    int minY = places.front().y(), maxY = minY;
    for (const QRect& where : places) {
        minX = std::min(minX, where.x());
        maxX = std::max(maxX, where.x());
        minY = std::min(minY, where.y());
        maxY = std::max(maxY, where.y());
    }
    const bool vertical = maxY - minY > maxX - minX;
    std::stable_sort(order.begin(), order.end(), [&places, vertical](std::size_t a, std::size_t b) {
        const QPoint p = places[a].topLeft(), q = places[b].topLeft();
        return vertical ? std::pair(p.y(), p.x()) < std::pair(q.y(), q.x())
                        : std::pair(p.x(), p.y()) < std::pair(q.x(), q.y());
    });
    return order;
}

DockedIconWatch::DockedIconWatch(TrayHostWatch& watch, QObject* parent)
    : QObject(parent), watch_(watch) {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
}

void DockedIconWatch::ForgetGone() {
    // Qt makes the docked icons anew each time a tray host comes back.
    std::set<std::uintptr_t> live;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (IsDockedIcon(widget)) live.insert(widget->internalWinId());
    }
    std::erase_if(painted_, [&live](std::uintptr_t id) { return !live.contains(id); });
}

bool DockedIconWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            // Only the tray host's resizes count: Qt's own first one is a 22 x 22 guess
            // made before the icon docks.
            if (event->spontaneous() && IsDockedIcon(watched)) {
                auto* widget = static_cast<QWidget*>(watched);
                emit slotResized(static_cast<QResizeEvent*>(event)->size(),
                                 widget->devicePixelRatioF());
                emit moved();
            }
            break;
        case QEvent::Move:
            // A host that moves the icon's own window; most move the socket around it, which
            // the host watch reports.
            if (IsDockedIcon(watched)) emit moved();
            break;
        case QEvent::Paint:
            // A host that gives exactly the size Qt guessed sends no resize.
            if (IsDockedIcon(watched)) {
                auto* widget = static_cast<QWidget*>(watched);
                if (!painted_.contains(widget->internalWinId())) {
                    ForgetGone();
                    painted_.insert(widget->internalWinId());
                    watch_.FollowDockedIcon(widget->internalWinId());
                    emit slotResized(widget->size(), widget->devicePixelRatioF());
                    emit moved();
                }
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
