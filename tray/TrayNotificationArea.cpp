#include "tray/TrayNotificationArea.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "tray/SystemMetrics.h"

namespace {

// Qt's XEmbed tray icon is a top-level widget of this name, sized by the tray host.
constexpr char kDockedIconWidget[] = "QSystemTrayIconSys";
// How long a watcher may take to confirm one registration before the next goes ahead.
constexpr int kRegistrationTimeoutMs = 1000;
constexpr int kProtocolWaitMs = 2000;

const QColor kLightInk(Qt::white);
const QColor kDarkInk(Qt::black);

bool IsDockedIcon(const QObject* watched) {
    return watched->isWidgetType() && watched->objectName() == QLatin1String(kDockedIconWidget);
}

std::int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The device pixels of a logical pixel: what Qt scales by (QT_SCALE_FACTOR and the
// screens), rounded up so the digits are drawn at least as large as shown.
int DeviceScale() {
    return std::max(1, static_cast<int>(std::ceil(qApp->devicePixelRatio())));
}

// A StatusNotifierItem icon: the pictures at their own sizes, and word when the host
// reads one, which is how we learn that it has taken the item in (Qt tells nothing).
class HostReadIconEngine final : public QIconEngine {
public:
    HostReadIconEngine(std::vector<QPixmap> pixmaps, std::function<void()> onRead)
        : pixmaps_(std::move(pixmaps)), onRead_(std::move(onRead)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, Best(rect.size()));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (onRead_) onRead_();
        return Best(size);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return Best(size).size();
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const QPixmap& pixmap : pixmaps_) sizes.append(pixmap.size());
        return sizes;
    }
    QIconEngine* clone() const override { return new HostReadIconEngine(*this); }
    QString key() const override { return QStringLiteral("HostReadIconEngine"); }

private:
    // The largest that fits, else the smallest: never scaled up.
    QPixmap Best(QSize size) const {
        const QPixmap* best = nullptr;
        for (const QPixmap& pixmap : pixmaps_) {
            const bool fits = pixmap.width() <= size.width() && pixmap.height() <= size.height();
            if (best == nullptr) {
                best = &pixmap;
            } else if (fits && (best->width() > size.width() || pixmap.width() > best->width())) {
                best = &pixmap;
            } else if (!fits && best->width() > size.width() && pixmap.width() < best->width()) {
                best = &pixmap;
            }
        }
        return best != nullptr ? *best : QPixmap();
    }

    std::vector<QPixmap> pixmaps_;
    std::function<void()> onRead_;
};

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

QImage TrayImageFromMask(const IconMask& mask, InkStyle style) {
    if (style == InkStyle::Dark) return TrayImageFromMask(mask, kDarkInk);
    QImage image = TrayImageFromMask(mask, kLightInk);
    if (style == InkStyle::Light) return image;
    const QRgb halo = kDarkInk.rgba();
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (mask.IsInk(x, y)) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) touches = mask.IsInk(x + dx, y + dy);
            }
            if (touches) image.setPixel(x, y, halo);
        }
    }
    return image;
}

InkStyle InkStyleFor(InkChoice choice, int colorScheme) {
    switch (choice) {
        case InkChoice::Light:
            return InkStyle::Light;
        case InkChoice::Dark:
            return InkStyle::Dark;
        case InkChoice::Automatic:
            break;
    }
    // A dark scheme has dark panels and a light one light panels, as far as it goes;
    // without a word from the desktop only the halo is safe on both.
    if (colorScheme == 1) return InkStyle::Light;
    if (colorScheme == 2) return InkStyle::Dark;
    return InkStyle::Halo;
}

struct TrayNotificationArea::Entry {
    std::uint64_t sequence = 0;
    // The primary picture first, then the other sizes.
    std::vector<IconMask> pictures;
    QString tip;
    WindowHandle window = nullptr;
    unsigned message = 0;
    bool deliver = false;
};

// Everything that makes a tray image; an icon's image is set again only when it differs.
struct ImageKey {
    std::vector<IconMask> pictures;
    InkStyle ink = InkStyle::Halo;
    IconSize slot;
    int scale = 1;
    TrayNotificationArea::Protocol protocol{};
    friend bool operator==(const ImageKey&, const ImageKey&) = default;
};

struct TrayNotificationArea::Slot {
    QSystemTrayIcon* icon = nullptr;  // a child of the area
    std::unique_ptr<QMenu> menu;
    Key shows;
    std::optional<ImageKey> image;
    std::optional<QString> tip;
};

TrayNotificationArea::TrayNotificationArea(QObject* parent)
    : TrayNotificationArea(CreateDesktopTrayHostWatch(), parent) {}

TrayNotificationArea::TrayNotificationArea(std::unique_ptr<TrayHostWatch> watch, QObject* parent)
    : QObject(parent),
      watch_(std::move(watch)),
      geometryOf_([](const QSystemTrayIcon& icon) { return icon.geometry(); }),
      now_(SteadyMilliseconds),
      debounce_(QGuiApplication::styleHints() != nullptr
                    ? QGuiApplication::styleHints()->mouseDoubleClickInterval()
                    : 400) {
    // The docked icons' widgets belong to Qt and come and go with the tray host, so the
    // application is watched rather than each widget.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
    protocolWait_.setSingleShot(true);
    protocolWait_.setInterval(kProtocolWaitMs);
    connect(&protocolWait_, &QTimer::timeout, this, [this] {
        waitedOut_ = true;
        HostsChanged();
        waitedOut_ = false;
    });
    sniRegistration_.setSingleShot(true);
    sniRegistration_.setInterval(kRegistrationTimeoutMs);
    connect(&sniRegistration_, &QTimer::timeout, this, [this] {
        sniWaiting_ = false;
        RegisterNextSni();
    });
    connect(watch_.get(), &TrayHostWatch::changed, this, &TrayNotificationArea::HostsChanged);
    connect(watch_.get(), &TrayHostWatch::dockedIconMoved, this,
            &TrayNotificationArea::ScheduleSync);
    xTrayAtStart_ = watch_->XTrayPresent();
    HostsChanged();
}

TrayNotificationArea::~TrayNotificationArea() {
    // Menus go before the icons that show them.
    for (auto& slot : slots_) {
        if (slot->icon != nullptr) slot->icon->setContextMenu(nullptr);
    }
}

void TrayNotificationArea::SetGeometrySource(std::function<QRect(const QSystemTrayIcon&)> source) {
    geometryOf_ = std::move(source);
}

void TrayNotificationArea::SetMonotonicClock(std::function<std::int64_t()> clock) {
    now_ = std::move(clock);
}

void TrayNotificationArea::SetProtocolWait(int milliseconds) {
    protocolWait_.setInterval(milliseconds);
}

bool TrayNotificationArea::TrayPresent() const {
    return present_;
}

InkStyle TrayNotificationArea::CurrentInkStyle() const {
    return InkStyleFor(inkChoice_, watch_->ColorScheme());
}

void TrayNotificationArea::SetInkChoice(InkChoice choice) {
    inkChoice_ = choice;
    for (auto& slot : slots_) Show(*slot);
}

const QSystemTrayIcon* TrayNotificationArea::TrayIconFor(WindowHandle window, unsigned id) const {
    for (const auto& slot : slots_) {
        if (slot->shows == Key{window, id}) return slot->icon;
    }
    return nullptr;
}

void TrayNotificationArea::HostsChanged() {
    switch (protocol_) {
        case Protocol::None:
            if (watch_->SniHostPresent()) {
                Choose(Protocol::StatusNotifierItem);
            } else if (watch_->XTrayPresent() && !watch_->SniPending()) {
                // An X tray that was there before us, with no watcher about to bring a
                // host, is all there will be: no reason to make the start wait.
                if ((xTrayAtStart_ && !watch_->SniWatcherPresent()) || waitedOut_) {
                    Choose(Protocol::XEmbed);
                } else if (!protocolWait_.isActive()) {
                    protocolWait_.start();
                }
            }
            break;
        case Protocol::StatusNotifierItem: {
            const bool hostBack = watch_->SniHostPresent();
            if (!hostBack || watch_->SniGeneration() != sniGeneration_) {
                // A new watcher knows none of our items, and Qt would hand them over all at
                // once, in no order: they are made again, one at a time.
                DropSlots();
            }
            if (hostBack && watch_->SniGeneration() != sniGeneration_) {
                sniGeneration_ = watch_->SniGeneration();
                host_ = TrayHostFromProcess(watch_->SniHostProcess().toStdString());
                ApplySizes();
            }
            ScheduleSync();
            break;
        }
        case Protocol::XEmbed:
            // Qt docks the icons again by itself when a tray comes back.
            break;
    }
    // The colour scheme may be what changed.
    for (auto& slot : slots_) Show(*slot);
    UpdatePresence();
}

void TrayNotificationArea::Choose(Protocol protocol) {
    protocolWait_.stop();
    protocol_ = protocol;
    if (protocol == Protocol::StatusNotifierItem) {
        sniGeneration_ = watch_->SniGeneration();
        host_ = TrayHostFromProcess(watch_->SniHostProcess().toStdString());
        ApplySizes();
    }
    ScheduleSync();
}

void TrayNotificationArea::ApplySizes() {
    // The host picks from the sizes it is handed, each drawn for its pixels.
    const int scale = DeviceScale();
    std::vector<IconSize> sizes;
    for (const int side : host_.pixmapSides) sizes.push_back({side * scale, side * scale});
    std::sort(sizes.begin(), sizes.end(), [](IconSize a, IconSize b) { return a.width > b.width; });
    const IconSize largest = sizes.front();
    sizes.erase(sizes.begin());
    SetExtraIconSizes(sizes);
    if (SmallIconSize() == largest) return;
    SetSmallIconSize(largest);
    QMetaObject::invokeMethod(
        this, [this, largest] { emit iconSizeChanged(QSize(largest.width, largest.height)); },
        Qt::QueuedConnection);
}

void TrayNotificationArea::UpdatePresence() {
    bool present = false;
    if (protocol_ == Protocol::XEmbed) present = watch_->XTrayPresent();
    if (protocol_ == Protocol::StatusNotifierItem) present = watch_->SniHostPresent();
    if (present == present_) return;
    present_ = present;
    emit trayPresenceChanged(present);
}

bool TrayNotificationArea::NotifyIcon(NotifyCommand command, const NotifyIconData& data) {
    const Key key{data.hWnd, data.uID};
    const auto it = entries_.find(key);
    if (command == NotifyCommand::Add) {
        if (it != entries_.end()) return false;
        auto entry = std::make_unique<Entry>();
        entry->sequence = nextSequence_++;
        entries_.emplace(key, std::move(entry));
    } else if (it == entries_.end()) {
        return false;
    }
    if (command == NotifyCommand::Delete) {
        entries_.erase(it);
        const auto slot = std::find_if(slots_.begin(), slots_.end(),
                                       [&key](const auto& s) { return s->shows == key; });
        if (slot != slots_.end()) {
            DestroySlot(**slot);
            slots_.erase(slot);
        }
        ScheduleSync();
        return true;
    }

    Entry& entry = *entries_.at(key);
    entry.pictures.clear();
    if ((data.uFlags & NIF_ICON) != 0 && data.hIcon != nullptr) {
        entry.pictures.push_back(data.hIcon->AndMask());
        for (const IconMask& other : data.hIcon->OtherSizes()) entry.pictures.push_back(other);
    }
    entry.window = data.hWnd;
    entry.message = data.uCallbackMessage;
    entry.deliver = (data.uFlags & NIF_MESSAGE) != 0 && data.hWnd != nullptr;
    entry.tip.clear();
    if ((data.uFlags & NIF_TIP) != 0) {
        entry.tip = QString::fromUtf8(
            data.szTip, static_cast<qsizetype>(strnlen(data.szTip, sizeof data.szTip)));
    }
    bool shown = false;
    for (auto& slot : slots_) {
        if (slot->shows != key) continue;
        Show(*slot);
        shown = true;
    }
    // A new picture or tooltip moves no icon. Reading the places again would cost a round
    // trip to the X server for each icon, and wake-ups at every tick.
    if (command == NotifyCommand::Add || !shown) ScheduleSync();
    return command == NotifyCommand::Modify || protocol_ != Protocol::None;
}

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
            std::vector<std::pair<std::uint64_t, Key>> missing;
            for (const auto& [key, entry] : entries_) {
                if (TrayIconFor(key.first, key.second) == nullptr)
                    missing.emplace_back(entry->sequence, key);
            }
            std::sort(missing.begin(), missing.end());
            for (const auto& [sequence, key] : missing) CreateSlot(key).icon->show();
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
    const Entry* next = nullptr;
    Key nextKey{};
    for (const auto& [key, entry] : entries_) {
        if (TrayIconFor(key.first, key.second) != nullptr) continue;
        const bool better =
            next == nullptr || (host_.registrationOrder ? entry->sequence < next->sequence
                                                        : entry->sequence > next->sequence);
        if (better) {
            next = entry.get();
            nextKey = key;
        }
    }
    if (next == nullptr) return;
    Slot& slot = CreateSlot(nextKey);
    sniWaiting_ = true;
    sniAwaited_ = slot.icon;
    sniRegistration_.start();
    slot.icon->show();
}

void TrayNotificationArea::HostRead(const QSystemTrayIcon* icon) {
    // The host has the item and reads its picture: it shows it now, so the next may come.
    if (!sniWaiting_ || icon == nullptr || icon != sniAwaited_) return;
    sniWaiting_ = false;
    sniRegistration_.stop();
    RegisterNextSni();
}

TrayNotificationArea::Slot& TrayNotificationArea::CreateSlot(const Key& key) {
    auto slot = std::make_unique<Slot>();
    slot->shows = key;
    slot->icon = new QSystemTrayIcon(this);
    Slot* raw = slot.get();
    connect(slot->icon, &QSystemTrayIcon::activated, this,
            [this, raw](QSystemTrayIcon::ActivationReason reason) { Activated(raw, reason); });
    slots_.push_back(std::move(slot));
    SyncMenus();
    Show(*raw);
    return *raw;
}

void TrayNotificationArea::DropSlots() {
    sniWaiting_ = false;
    sniRegistration_.stop();
    for (auto& slot : slots_) DestroySlot(*slot);
    slots_.clear();
}

void TrayNotificationArea::DestroySlot(Slot& slot) {
    // Hidden first, while its menu still exists: that takes the item off the host.
    slot.icon->hide();
    slot.icon->setContextMenu(nullptr);
    slot.icon->deleteLater();
    if (slot.menu != nullptr) slot.menu.release()->deleteLater();
}

void TrayNotificationArea::Reconcile() {
    if (protocol_ != Protocol::XEmbed || slots_.size() != entries_.size() || slots_.empty()) return;
    std::vector<std::pair<QRect, Slot*>> placed;
    for (auto& slot : slots_) {
        const QRect where = geometryOf_(*slot->icon);
        // Not docked yet: its place is not known.
        if (where.isEmpty()) return;
        placed.emplace_back(where, slot.get());
    }
    // A panel whose icons differ more in height than in width stands upright.
    int minX = placed.front().first.x(), maxX = minX;
    int minY = placed.front().first.y(), maxY = minY;
    for (const auto& [where, slot] : placed) {
        minX = std::min(minX, where.x());
        maxX = std::max(maxX, where.x());
        minY = std::min(minY, where.y());
        maxY = std::max(maxY, where.y());
    }
    const bool vertical = maxY - minY > maxX - minX;
    std::stable_sort(placed.begin(), placed.end(), [vertical](const auto& a, const auto& b) {
        const QPoint p = a.first.topLeft(), q = b.first.topLeft();
        return vertical ? std::pair(p.y(), p.x()) < std::pair(q.y(), q.x())
                        : std::pair(p.x(), p.y()) < std::pair(q.x(), q.y());
    });
    std::vector<std::pair<std::uint64_t, Key>> order;
    for (const auto& [key, entry] : entries_) order.emplace_back(entry->sequence, key);
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        Slot& slot = *placed[i].second;
        if (slot.shows == order[i].second) continue;
        slot.shows = order[i].second;
        Show(slot);
    }
}

void TrayNotificationArea::Show(Slot& slot) {
    const auto it = entries_.find(slot.shows);
    if (it == entries_.end()) return;
    const Entry& entry = *it->second;
    if (slot.tip != entry.tip) {
        slot.tip = entry.tip;
        slot.icon->setToolTip(entry.tip);
    }

    ImageKey key{entry.pictures, CurrentInkStyle(), SmallIconSize(), DeviceScale(), protocol_};
    if (slot.image == key) return;
    slot.image = key;

    QIcon icon;
    if (entry.pictures.empty()) {
        // An empty picture rather than a null icon keeps the slot and its place.
        QImage empty(key.slot.width, key.slot.height, QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        icon.addPixmap(QPixmap::fromImage(empty));
    } else if (protocol_ == Protocol::StatusNotifierItem) {
        // Every size, so the host need not scale our pixels.
        std::vector<QPixmap> pixmaps;
        for (const IconMask& picture : entry.pictures)
            pixmaps.push_back(QPixmap::fromImage(TrayImageFromMask(picture, key.ink)));
        QPointer<TrayNotificationArea> area(this);
        QPointer<QSystemTrayIcon> read(slot.icon);
        icon = QIcon(new HostReadIconEngine(std::move(pixmaps), [area, read] {
            if (area == nullptr) return;
            QMetaObject::invokeMethod(
                area,
                [area, read] {
                    if (area != nullptr) area->HostRead(read);
                },
                Qt::QueuedConnection);
        }));
    } else {
        QImage image = TrayImageFromMask(entry.pictures.front(), key.ink);
        // Qt would scale a larger picture down with smoothing and turn it grey; until
        // the program redraws for the new size, a cut is the better picture.
        if (slotKnown_ && (image.width() > key.slot.width || image.height() > key.slot.height)) {
            image = image.copy(0, 0, std::min(image.width(), key.slot.width),
                               std::min(image.height(), key.slot.height));
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        // Drawn for device pixels: Qt must not scale it up.
        pixmap.setDevicePixelRatio(key.scale);
        icon.addPixmap(pixmap);
    }
    slot.icon->setIcon(icon);
}

void TrayNotificationArea::Activated(Slot* slot, int reason) {
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [slot](const auto& s) { return s.get() == slot; });
    if (found == slots_.end()) return;
    unsigned mouse = 0;
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            mouse = msg::kLButtonDblClk;
            break;
        case QSystemTrayIcon::Trigger:
            if (protocol_ == Protocol::StatusNotifierItem) {
                // The protocol's only click, and what a double-click means elsewhere;
                // hosts that send several for one click must open the window once.
                if (!debounce_.Accept(now_())) return;
                mouse = msg::kLButtonDblClk;
            } else {
                mouse = msg::kLButtonDown;
            }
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
    // Queued, as a window message would be: the handler may remove this very icon,
    // which must not happen inside Qt's own handler.
    const Key key = slot->shows;
    QMetaObject::invokeMethod(
        this, [this, key, mouse] { Deliver(key, mouse); }, Qt::QueuedConnection);
}

void TrayNotificationArea::Deliver(Key key, unsigned mouseMessage) {
    const auto it = entries_.find(key);
    if (it == entries_.end() || !it->second->deliver) return;
    const Entry& entry = *it->second;
    entry.window->HandleMessage(entry.message, key.second,
                                static_cast<std::intptr_t>(mouseMessage));
}

void TrayNotificationArea::SetContextMenu(QMenu* menu) {
    if (menu_ != nullptr) menu_->removeEventFilter(this);
    menu_ = menu;
    watchedMenu_ = menu;
    if (menu_ != nullptr) menu_->installEventFilter(this);
    SyncMenus();
}

void TrayNotificationArea::SyncMenus() {
    // One menu per icon: on StatusNotifierItem each icon publishes its menu on its own
    // connection, and Qt gives a menu one D-Bus object. The actions are shared.
    for (auto& slot : slots_) {
        if (menu_ == nullptr) {
            slot->icon->setContextMenu(nullptr);
            slot->menu.reset();
            continue;
        }
        if (slot->menu == nullptr) {
            slot->menu = std::make_unique<QMenu>();
            // Items that read their state as the menu opens (autostart) watch the shared menu.
            connect(slot->menu.get(), &QMenu::aboutToShow, this, [this] {
                if (menu_ != nullptr) emit menu_->aboutToShow();
            });
        }
        if (slot->menu->actions() != menu_->actions()) {
            slot->menu->clear();
            slot->menu->addActions(menu_->actions());
        }
        if (slot->icon->contextMenu() != slot->menu.get())
            slot->icon->setContextMenu(slot->menu.get());
    }
}

void TrayNotificationArea::SlotResized(QSize logical, qreal ratio) {
    const int side =
        static_cast<int>(std::lround(std::min(logical.width(), logical.height()) * ratio));
    if (side <= 0) return;
    const IconSize size{side, side};
    const bool changed = !(SmallIconSize() == size);
    slotKnown_ = true;
    if (!changed) return;
    SetSmallIconSize(size);
    for (auto& slot : slots_) Show(*slot);
    QMetaObject::invokeMethod(
        this, [this, size] { emit iconSizeChanged(QSize(size.width, size.height)); },
        Qt::QueuedConnection);
}

void TrayNotificationArea::ForgetGoneDockedIcons() {
    // Qt makes the docked icons anew each time a tray host comes back.
    std::set<std::uintptr_t> live;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (IsDockedIcon(widget)) live.insert(widget->internalWinId());
    }
    std::erase_if(painted_, [&live](std::uintptr_t id) { return !live.contains(id); });
}

std::size_t TrayNotificationArea::DockedIconsKnown() const {
    return painted_.size();
}

bool TrayNotificationArea::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            // Only the tray host's resizes count: Qt's own first one is a 22 x 22 guess
            // made before the icon docks.
            if (event->spontaneous() && IsDockedIcon(watched)) {
                auto* widget = static_cast<QWidget*>(watched);
                SlotResized(static_cast<QResizeEvent*>(event)->size(), widget->devicePixelRatioF());
                ScheduleSync();
            }
            break;
        case QEvent::Move:
            // A host that moves the icon's own window; most move the socket around it, which
            // the watch reports.
            if (IsDockedIcon(watched)) ScheduleSync();
            break;
        case QEvent::Paint:
            // A host that gives exactly the size Qt guessed sends no resize.
            if (IsDockedIcon(watched)) {
                auto* widget = static_cast<QWidget*>(watched);
                if (!painted_.contains(widget->internalWinId())) {
                    ForgetGoneDockedIcons();
                    painted_.insert(widget->internalWinId());
                    watch_->FollowDockedIcon(widget->internalWinId());
                    SlotResized(widget->size(), widget->devicePixelRatioF());
                    ScheduleSync();
                }
            }
            break;
        case QEvent::ActionAdded:
        case QEvent::ActionRemoved:
            // Compared as a plain object: a menu being destroyed sends these too.
            if (watched == watchedMenu_) {
                QMetaObject::invokeMethod(this, &TrayNotificationArea::SyncMenus,
                                          Qt::QueuedConnection);
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
