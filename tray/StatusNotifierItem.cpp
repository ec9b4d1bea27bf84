// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/StatusNotifierItem.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMenu>
#include <QtEndian>
#include <utility>

#include "tray/DBusMenu.h"

namespace {

const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuPath = QStringLiteral("/MenuBar");
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
// A watcher that has not answered by then never will in time to matter; the items of a
// live one appear long before.
constexpr int kRegisterTimeoutMs = 3000;
// How long a host may take to read an item it was given, and how often it is given it again.
constexpr int kReadWaitMs = 4000;
constexpr int kRegistrationRetries = 3;
// How often a new picture no host read is announced again.
constexpr int kIconRetries = 2;

void RegisterTypes() {
    static const bool once = [] {
        qDBusRegisterMetaType<SniPixmap>();
        qDBusRegisterMetaType<SniPixmaps>();
        qDBusRegisterMetaType<SniToolTip>();
        return true;
    }();
    (void)once;
}

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip) {
    argument.beginStructure();
    argument << tip.iconName << tip.pixmaps << tip.title << tip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip) {
    argument.beginStructure();
    argument >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

SniPixmap SniPixmapFromImage(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    SniPixmap pixmap{argb.width(), argb.height(), {}};
    pixmap.bytes.resize(static_cast<qsizetype>(argb.width()) * argb.height() * 4);
    auto* out = reinterpret_cast<uchar*>(pixmap.bytes.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x, out += 4) qToBigEndian(line[x], out);
    }
    return pixmap;
}

// The item's face on the bus. The properties hosts read at every change are plain reads
// of the item; the ones that never change are constants.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconThemePath READ Empty)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QString IconName READ Empty)
    Q_PROPERTY(SniPixmaps IconPixmap READ IconPixmap)
    Q_PROPERTY(QString OverlayIconName READ Empty)
    Q_PROPERTY(SniPixmaps OverlayIconPixmap READ NoPixmaps)
    Q_PROPERTY(QString AttentionIconName READ Empty)
    Q_PROPERTY(SniPixmaps AttentionIconPixmap READ NoPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ Empty)
    Q_PROPERTY(SniToolTip ToolTip READ ToolTip)
    Q_PROPERTY(QString IconAccessibleDesc READ IconAccessibleDesc)
    Q_PROPERTY(QString AttentionAccessibleDesc READ Empty)

public:
    explicit StatusNotifierItemAdaptor(StatusNotifierItem* item)
        : QDBusAbstractAdaptor(item), item_(item) {
        connect(item, &StatusNotifierItem::NewTitle, this, &StatusNotifierItemAdaptor::NewTitle);
        connect(item, &StatusNotifierItem::NewIcon, this, &StatusNotifierItemAdaptor::NewIcon);
        connect(item, &StatusNotifierItem::NewToolTip, this,
                &StatusNotifierItemAdaptor::NewToolTip);
    }

    QString Category() const { return QStringLiteral("ApplicationStatus"); }
    QString Id() const { return item_->Id(); }
    QString Title() const { return item_->Title(); }
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    QString Empty() const { return {}; }
    QDBusObjectPath Menu() const { return StatusNotifierItem::MenuPath(); }
    bool ItemIsMenu() const { return false; }
    SniPixmaps IconPixmap() const { return item_->Pixmaps(); }
    SniPixmaps NoPixmaps() const { return {}; }
    SniToolTip ToolTip() const { return item_->ToolTip(); }
    QString IconAccessibleDesc() const { return item_->AccessibleDescription(); }

public slots:
    void Activate(int x, int y) { item_->Clicked(StatusNotifierItem::Click::Activate, x, y); }
    void SecondaryActivate(int x, int y) {
        item_->Clicked(StatusNotifierItem::Click::Secondary, x, y);
    }
    void ContextMenu(int x, int y) { item_->Clicked(StatusNotifierItem::Click::Context, x, y); }
    void Scroll(int, const QString&) {}

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem* item_;
};

StatusNotifierItem::StatusNotifierItem(const QString& id, QMenu* menu, QObject* parent)
    : TrayIcon(parent), id_(id), menu_(menu) {
    RegisterTypes();
    new StatusNotifierItemAdaptor(this);
    auto* menuObject = new DBusMenuObject(this);
    menuObject_ = menuObject;
    new DBusMenuAdaptor(menuObject, menu);
    readWait_.setSingleShot(true);
    readWait_.setInterval(kReadWaitMs);
    connect(&readWait_, &QTimer::timeout, this, &StatusNotifierItem::ReadWaitOver);
    iconWait_.setSingleShot(true);
    iconWait_.setInterval(kReadWaitMs);
    connect(&iconWait_, &QTimer::timeout, this, &StatusNotifierItem::IconWaitOver);
}

StatusNotifierItem::~StatusNotifierItem() {
    if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
}

QMenu* StatusNotifierItem::Menu() const {
    return menu_.data();
}

QDBusObjectPath StatusNotifierItem::MenuPath() {
    return QDBusObjectPath(kMenuPath);
}

QString StatusNotifierItem::Service() const {
    return service_;
}

void StatusNotifierItem::Register() {
    static int made = 0;
    if (connectionName_.isEmpty()) {
        number_ = ++made;
        connectionName_ = QStringLiteral("velmora-item-%1").arg(number_);
    }
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_);
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(
            this, [this] { emit registered(false); }, Qt::QueuedConnection);
        return;
    }
    bus.registerObject(kItemPath, this, QDBusConnection::ExportAdaptors);
    bus.registerObject(kMenuPath, menuObject_, QDBusConnection::ExportAdaptors);
    // A name of the protocol's form too, as some hosts list only items that own one; asked
    // for without waiting.
    if (ownsProtocolName_) {
        bus.interface()->asyncCall(QStringLiteral("RequestName"),
                                   QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                                       .arg(QCoreApplication::applicationPid())
                                       .arg(number_),
                                   static_cast<uint>(0x4) /* DBUS_NAME_FLAG_DO_NOT_QUEUE */);
    }
    service_ = bus.baseService();
    registrations_ = 0;
    read_ = false;
    SendRegistration();
}

void StatusNotifierItem::SetReadWait(int milliseconds) {
    readWait_.setInterval(milliseconds);
    iconWait_.setInterval(milliseconds);
}

void StatusNotifierItem::IconWaitOver() {
    // A host that was still taking the item in (GNOME's, just restarted) may miss the
    // signal; one that heard it reads the picture at once.
    if (iconRetries_ >= kIconRetries) return;
    ++iconRetries_;
    emit NewIcon();
    iconWait_.start();
}

void StatusNotifierItem::SendRegistration() {
    // The connection's unique name, not the well-known one: GNOME's AppIndicator extension
    // watches a well-known name as well and drops the item when that watch answers after
    // the item's properties did.
    QDBusConnection bus(connectionName_);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kWatcherService,
                                       QStringLiteral("RegisterStatusNotifierItem"));
    call.setArguments({service_});
    ++registrations_;
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call, kRegisterTimeoutMs), this);
    const bool first = registrations_ == 1;
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, first](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                if (first) emit registered(!done->isError());
            });
    readWait_.start();
}

void StatusNotifierItem::ReadWaitOver() {
    // A host that has the item reads its picture at once; one that lost it never will.
    if (read_ || registrations_ > kRegistrationRetries) return;
    SendRegistration();
}

void StatusNotifierItem::Update(const TrayIconContent& content) {
    SetTitle(content.title);
    // Hosts that show one line show the title; the whole tip where it has no parts.
    if (content.tipTitle.isEmpty() && content.tipText.isEmpty()) {
        SetToolTip(content.tip, {});
    } else {
        SetToolTip(content.tipTitle, content.tipText);
    }
    SetAccessibleDescription(content.description);
    ImageKey key{content.pictures, look_.ink, look_.slot, look_.scale,
                 TrayProtocol::StatusNotifierItem};
    if (image_ == key) return;
    std::vector<QImage> images;
    for (const IconMask& picture : content.pictures)
        images.push_back(TrayImageFromMask(picture, look_.ink));
    if (images.empty()) {
        // No picture keeps the item's place.
        QImage empty(look_.slot.width, look_.slot.height, QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        images.push_back(empty);
    }
    SetImages(images);
    image_ = std::move(key);
}

void StatusNotifierItem::SetTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    Announce(Change::Title);
}

void StatusNotifierItem::SetToolTip(const QString& title, const QString& text) {
    if (title == tip_.title && text == tip_.text) return;
    tip_.title = title;
    tip_.text = text;
    if (announcesToolTip_) Announce(Change::ToolTip);
}

void StatusNotifierItem::SetAccessibleDescription(const QString& text) {
    if (text == description_) return;
    description_ = text;
    // The protocol has no signal of its own for it; hosts read it with the icon.
    Announce(Change::Icon);
}

void StatusNotifierItem::SetImages(const std::vector<QImage>& images) {
    SniPixmaps pixmaps;
    for (const QImage& image : images) pixmaps.append(SniPixmapFromImage(image));
    const auto same = [](const SniPixmap& a, const SniPixmap& b) {
        return a.width == b.width && a.height == b.height && a.bytes == b.bytes;
    };
    if (std::equal(pixmaps.begin(), pixmaps.end(), pixmaps_.begin(), pixmaps_.end(), same)) return;
    pixmaps_ = std::move(pixmaps);
    Announce(Change::Icon);
}

void StatusNotifierItem::Announce(Change change) {
    // A tick changes the picture and the spoken value together: the host reads once.
    const bool scheduled = pending_ != 0;
    pending_ |= static_cast<unsigned>(change);
    if (scheduled) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            const unsigned pending = std::exchange(pending_, 0u);
            if ((pending & static_cast<unsigned>(Change::Title)) != 0) emit NewTitle();
            if ((pending & static_cast<unsigned>(Change::ToolTip)) != 0) emit NewToolTip();
            if ((pending & static_cast<unsigned>(Change::Icon)) != 0) {
                emit NewIcon();
                if (!service_.isEmpty()) {
                    iconRetries_ = 0;
                    iconWait_.start();
                }
            }
        },
        Qt::QueuedConnection);
}

SniPixmaps StatusNotifierItem::Pixmaps() {
    read_ = true;
    readWait_.stop();
    iconWait_.stop();
    QMetaObject::invokeMethod(
        this, [this] { emit pixmapsRead(); }, Qt::QueuedConnection);
    return pixmaps_;
}

void StatusNotifierItem::Clicked(Click click, int x, int y) {
    if (click == Click::Context && menu_ != nullptr) {
        // After the call has been answered: the menu runs its own event loop on some styles.
        QPointer<QMenu> menu = menu_;
        const QPoint at = x == 0 && y == 0 ? QCursor::pos() : QPoint(x, y);
        QMetaObject::invokeMethod(
            this,
            [menu, at] {
                if (menu != nullptr) menu->popup(at);
            },
            Qt::QueuedConnection);
    }
    switch (click) {
        case Click::Activate:
            emit activated(Reason::Activate);
            break;
        case Click::Secondary:
            emit activated(Reason::Secondary);
            break;
        case Click::Context:
            emit menuRequested();
            break;
    }
}

#include "StatusNotifierItem.moc"
