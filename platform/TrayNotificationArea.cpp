#include "platform/TrayNotificationArea.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QResizeEvent>
#include <QSystemTrayIcon>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "platform/SystemMetrics.h"

namespace {

// Qt's XEmbed tray icon is a top-level widget of this name, sized by the tray host.
constexpr char kDockedIconWidget[] = "QSystemTrayIconSys";

QColor InkColour() {
    return QGuiApplication::palette().color(QPalette::WindowText);
}

}  // namespace

QImage TrayImageFromMask(const IconMask& mask, QColor ink) {
    QImage image(mask.Width(), mask.Height(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb inkPixel = ink.rgba();
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (mask.IsInk(x, y)) image.setPixel(x, y, inkPixel);
        }
    }
    return image;
}

struct TrayNotificationArea::Entry {
    QSystemTrayIcon* icon = nullptr;  // a child of the area
    std::optional<IconMask> mask;
    WindowHandle window = nullptr;
    unsigned message = 0;
    bool deliver = false;
};

TrayNotificationArea::TrayNotificationArea(QObject* parent) : QObject(parent) {
    // The docked icons' widgets belong to Qt and come and go with the tray host, so the
    // application is watched rather than each widget.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
}

TrayNotificationArea::~TrayNotificationArea() = default;

const QSystemTrayIcon* TrayNotificationArea::TrayIconFor(WindowHandle window, unsigned id) const {
    const auto it = entries_.find({window, id});
    return it == entries_.end() ? nullptr : it->second->icon;
}

bool TrayNotificationArea::NotifyIcon(NotifyCommand command, const NotifyIconData& data) {
    const Key key{data.hWnd, data.uID};
    const auto it = entries_.find(key);
    switch (command) {
        case NotifyCommand::Add: {
            if (it != entries_.end()) return false;
            auto entry = std::make_unique<Entry>();
            entry->icon = new QSystemTrayIcon(this);
            connect(entry->icon, &QSystemTrayIcon::activated, this,
                    [this, key, icon = entry->icon](QSystemTrayIcon::ActivationReason reason) {
                        unsigned mouse = 0;
                        switch (reason) {
                            case QSystemTrayIcon::DoubleClick:
                                mouse = msg::kLButtonDblClk;
                                break;
                            case QSystemTrayIcon::Trigger:
                                // A StatusNotifierItem has no geometry and no double-click;
                                // its activation is what a double-click means elsewhere.
                                mouse = icon->geometry().isEmpty() ? msg::kLButtonDblClk
                                                                   : msg::kLButtonDown;
                                break;
                            case QSystemTrayIcon::Context:
                                mouse = msg::kRButtonDown;
                                break;
                            case QSystemTrayIcon::MiddleClick:
                                mouse = msg::kMButtonDown;
                                break;
                            default:
                                return;
                        }
                        // Queued, as a window message would be: the handler may remove
                        // this very icon, which must not happen inside Qt's own handler.
                        QMetaObject::invokeMethod(
                            this, [this, key, mouse] { Deliver(key, mouse); },
                            Qt::QueuedConnection);
                    });
            Entry& added = *entry;
            entries_.emplace(key, std::move(entry));
            Apply(added, data);
            added.icon->show();
            return QSystemTrayIcon::isSystemTrayAvailable();
        }
        case NotifyCommand::Modify:
            if (it == entries_.end()) return false;
            Apply(*it->second, data);
            return true;
        case NotifyCommand::Delete:
            if (it == entries_.end()) return false;
            it->second->icon->hide();
            it->second->icon->deleteLater();
            entries_.erase(it);
            return true;
    }
    return false;
}

void TrayNotificationArea::Apply(Entry& entry, const NotifyIconData& data) {
    entry.mask.reset();
    if ((data.uFlags & NIF_ICON) != 0 && data.hIcon != nullptr) entry.mask = data.hIcon->AndMask();
    entry.window = data.hWnd;
    entry.message = data.uCallbackMessage;
    entry.deliver = (data.uFlags & NIF_MESSAGE) != 0 && data.hWnd != nullptr;
    QString tip;
    if ((data.uFlags & NIF_TIP) != 0) {
        tip = QString::fromUtf8(data.szTip,
                                static_cast<qsizetype>(strnlen(data.szTip, sizeof data.szTip)));
    }
    entry.icon->setToolTip(tip);
    ShowImage(entry);
}

void TrayNotificationArea::ShowImage(Entry& entry) {
    const IconSize slot = SmallIconSize();
    QImage image;
    if (entry.mask) {
        image = TrayImageFromMask(*entry.mask, InkColour());
        // Qt would scale a larger picture down with smoothing and turn it grey; until
        // the program redraws for the new size, a cut is the better picture.
        if (slotKnown_ && (image.width() > slot.width || image.height() > slot.height)) {
            image = image.copy(0, 0, std::min(image.width(), slot.width),
                               std::min(image.height(), slot.height));
        }
    } else {
        // An empty picture rather than a null icon keeps the slot and its place.
        image = QImage(slot.width, slot.height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    entry.icon->setIcon(QIcon(QPixmap::fromImage(image)));
}

void TrayNotificationArea::Deliver(Key key, unsigned mouseMessage) {
    const auto it = entries_.find(key);
    if (it == entries_.end() || !it->second->deliver) return;
    const Entry& entry = *it->second;
    entry.window->HandleMessage(entry.message, key.second,
                                static_cast<std::intptr_t>(mouseMessage));
}

void TrayNotificationArea::SlotResized(QSize slot) {
    const int side = std::min(slot.width(), slot.height());
    if (side <= 0) return;
    const IconSize size{side, side};
    const bool changed = !(SmallIconSize() == size);
    slotKnown_ = true;
    if (!changed) return;
    SetSmallIconSize(size);
    for (auto& [key, entry] : entries_) ShowImage(*entry);
    QMetaObject::invokeMethod(
        this, [this, size] { emit iconSizeChanged(QSize(size.width, size.height)); },
        Qt::QueuedConnection);
}

bool TrayNotificationArea::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            // Only the tray host's resizes count: Qt's own first one is a 22 x 22 guess
            // made before the icon docks.
            if (event->spontaneous() && watched->isWidgetType() &&
                watched->objectName() == QLatin1String(kDockedIconWidget)) {
                SlotResized(static_cast<QResizeEvent*>(event)->size());
            }
            break;
        case QEvent::Paint:
            // A host that gives exactly the size Qt guessed sends no resize.
            if (watched->isWidgetType() &&
                watched->objectName() == QLatin1String(kDockedIconWidget)) {
                auto* widget = static_cast<QWidget*>(watched);
                if (painted_.insert(widget->internalWinId()).second) SlotResized(widget->size());
            }
            break;
        case QEvent::ApplicationPaletteChange:
            if (watched == QCoreApplication::instance()) {
                for (auto& [key, entry] : entries_) ShowImage(*entry);
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
