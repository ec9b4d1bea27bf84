// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayHostWatch.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

#include "tray/DesktopColours.h"
#include "tray/DesktopThemeWatch.h"
#include "tray/TrayHosts.h"

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
// Hosts own "org.kde.StatusNotifierHost-<pid>" or "...-<pid>-<n>".
const QString kHostPrefix = QStringLiteral("org.kde.StatusNotifierHost-");
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
// The longest the watcher may take to answer before it counts as no host. Hung ones
// exist; the default of 25 s would hold back the X tray as long.
constexpr int kWatcherTimeoutMs = 3000;
// A watcher that gave no answer is asked again after this, twice as long each time up to
// the longest: one still loading its module answers later, and may never announce the host
// it took in meanwhile.
constexpr int kReaskFirstMs = 1000;
constexpr int kReaskLongestMs = 60000;

// The portal wraps the value in one variant or two, depending on its version.
int SchemeFromVariant(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok && scheme <= 2 ? static_cast<int>(scheme) : 0;
}

QString ProcessName(uint pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (pid == 0 || !comm.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

// The screen number of $DISPLAY (":0.1" is screen 1); the tray selection is per screen.
int DefaultScreenNumber() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr) return 0;
    const char* colon = std::strrchr(display, ':');
    const char* dot = colon != nullptr ? std::strchr(colon, '.') : nullptr;
    return dot != nullptr ? std::atoi(dot + 1) : 0;
}

// Enough for any panel's nesting; a loop in a broken tree cannot hold us.
constexpr int kMaxEmbedderDepth = 16;

class DesktopTrayHostWatch final : public TrayHostWatch, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit DesktopTrayHostWatch(QObject* parent) : TrayHostWatch(parent) {
        reask_.setSingleShot(true);
        connect(&reask_, &QTimer::timeout, this, [this] {
            if (SniWatcherPresent()) AskHostRegistered();
        });
        WatchXTray();
        WatchBus();
        if (desktop_ == DesktopKind::Plasma) WatchPlasmaColours();
        connect(&themes_, &DesktopThemeWatch::changed, this, &TrayHostWatch::changed);
    }
    ~DesktopTrayHostWatch() override {
        if (x_ != nullptr && QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool XTrayPresent() const override { return xOwner_ != XCB_NONE; }
    bool SniWatcherPresent() const override { return !watcherOwner_.isEmpty(); }
    // The first icons wait, a moment at most, for the desktop to tell its panels' look:
    // drawn in the wrong ink and then redrawn, they keep the halo's pixels on hosts that
    // paint a new picture over the old one (MATE's without a compositor).
    bool SniPending() const override { return hostPending_ || themes_.Pending(); }
    bool SniHostPresent() const override { return hostRegistered_ && !themes_.Pending(); }
    QString SniHostProcess() const override {
        return KnownHost() || learnedHost_.isEmpty() ? hostProcess_ : learnedHost_;
    }
    unsigned SniGeneration() const override { return generation_; }
    int ColorScheme() const override {
        DesktopTells tells = themes_.Tells();
        tells.portal = portalScheme_;
        tells.plasma = plasmaScheme_;
        return SchemeOfDesktop(desktop_, tells);
    }

    void FollowDockedIcon(quintptr window) override {
        if (x_ == nullptr) return;
        // Every window between the icon and the root: hosts wrap their sockets in boxes of
        // their own, and any of them may be what moves. The root's events are Qt's to select.
        // A window already watched has its own way up watched too: the icons docked before
        // share it.
        auto current = static_cast<xcb_window_t>(window);
        for (int depth = 0; depth < kMaxEmbedderDepth; ++depth) {
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(x_, xcb_query_tree(x_, current), nullptr);
            if (tree == nullptr) break;
            const xcb_window_t parent = tree->parent, root = tree->root;
            std::free(tree);
            if (parent == XCB_NONE || parent == root) break;
            if (!embedders_.insert(parent).second) break;
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(x_, parent, XCB_CW_EVENT_MASK, &mask);
            current = parent;
        }
        xcb_flush(x_);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
            case XCB_CLIENT_MESSAGE: {
                // A new tray announces itself to the root window (ICCCM's MANAGER).
                const auto* client = static_cast<const xcb_client_message_event_t*>(message);
                if (client->type == managerAtom_ && client->data.data32[1] == trayAtom_)
                    Later([this] { RefreshXOwner(); });
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const auto* destroy = static_cast<const xcb_destroy_notify_event_t*>(message);
                if (destroy->window == xOwner_) Later([this] { RefreshXOwner(); });
                embedders_.erase(destroy->window);
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
                if (embedders_.contains(configure->event))
                    Later([this] { emit dockedIconMoved(); });
                break;
            }
            default:
                break;
        }
        return false;
    }

private slots:
    void OnHostChanged() {
        if (SniWatcherPresent()) AskHost();
    }
    void OnSettingChanged(const QDBusMessage& message) {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() == 3 && arguments[0].toString() == kAppearance &&
            arguments[1].toString() == kColorScheme)
            SetColorScheme(SchemeFromVariant(arguments[2]));
    }

private:
    template <typename F>
    void Later(F f) {
        QMetaObject::invokeMethod(this, f, Qt::QueuedConnection);
    }

    xcb_atom_t Intern(const QByteArray& name) {
        const auto cookie =
            xcb_intern_atom(x_, 0, static_cast<std::uint16_t>(name.size()), name.constData());
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x_, cookie, nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : XCB_NONE;
        std::free(reply);
        return atom;
    }

    void WatchXTray() {
        auto* x11 = qGuiApp != nullptr
                        ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                        : nullptr;
        if (x11 == nullptr || x11->connection() == nullptr) return;
        x_ = x11->connection();
        trayAtom_ = Intern("_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreenNumber()));
        managerAtom_ = Intern("MANAGER");
        // Qt selects structure events on the root window already, for this very message.
        QCoreApplication::instance()->installNativeEventFilter(this);
        RefreshXOwner();
    }

    void RefreshXOwner() {
        const auto cookie = xcb_get_selection_owner(x_, trayAtom_);
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(x_, cookie, nullptr);
        const xcb_window_t owner = reply != nullptr ? reply->owner : XCB_NONE;
        std::free(reply);
        if (owner != XCB_NONE) {
            // Its destruction is how a tray that goes away is noticed.
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(x_, owner, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(x_);
        }
        if (owner == xOwner_) return;
        xOwner_ = owner;
        emit changed();
    }

    void WatchBus() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return;
        auto* services = new QDBusServiceWatcher(kWatcherService, bus,
                                                 QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(
            services, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) { WatcherOwner(owner); });
        bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                    QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(OnHostChanged()));
        bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                    QStringLiteral("StatusNotifierHostUnregistered"), this, SLOT(OnHostChanged()));
        // A slot taking the signal's QDBusVariant is refused without a word; the message is
        // not.
        bus.connect(kPortalService, kPortalPath, kPortalSettings, QStringLiteral("SettingChanged"),
                    this, SLOT(OnSettingChanged(QDBusMessage)));

        // Asked without waiting, as everything on the bus here; until the answer nothing
        // can be chosen.
        hostPending_ = true;
        auto* call = new QDBusPendingCallWatcher(
            bus.interface()->asyncCall(QStringLiteral("GetNameOwner"), kWatcherService), this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* done) {
                    done->deleteLater();
                    // A watcher seen meanwhile is newer than this answer.
                    if (generation_ != 0 || !watcherOwner_.isEmpty()) return;
                    const QDBusPendingReply<QString> owner = *done;
                    if (owner.isValid() && !owner.value().isEmpty()) {
                        WatcherOwner(owner.value());
                        return;
                    }
                    hostPending_ = false;
                    emit changed();
                });
        ReadColorScheme(bus);
    }

    void WatcherOwner(const QString& owner) {
        if (owner == watcherOwner_) return;
        watcherOwner_ = owner;
        reask_.stop();
        reaskMs_ = kReaskFirstMs;
        hostRegistered_ = false;
        hostProcess_.clear();
        learnedHost_.clear();
        if (!owner.isEmpty()) {
            ++generation_;
            AskHost();
        }
        emit changed();
    }

    bool KnownHost() const {
        return TrayHostFromProcess(hostProcess_.toStdString()).name != "unknown";
    }

    // A watcher of its own (a daemon beside the panel) tells nothing of who shows the items;
    // the hosts registered with it do, by their processes. The first one the table knows
    // counts as a new host: the items registered so far went by the protocol's order.
    void LearnHostProcess(unsigned generation) {
        QDBusMessage list = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService,
                                                           QStringLiteral("ListNames"));
        auto* call =
            new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(list), this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this, generation](QDBusPendingCallWatcher* done) {
                    done->deleteLater();
                    const QDBusPendingReply<QStringList> names = *done;
                    if (generation != generation_ || !names.isValid()) return;
                    for (const QString& name : names.value()) {
                        if (name.startsWith(kHostPrefix)) AskHostProcess(name, generation);
                    }
                });
    }

    void AskHostProcess(const QString& host, unsigned generation) {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            kBusService, kBusPath, kBusService, QStringLiteral("GetConnectionUnixProcessID"));
        ask.setArguments({host});
        auto* call =
            new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(ask), this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this, generation](QDBusPendingCallWatcher* done) {
                    done->deleteLater();
                    const QDBusPendingReply<uint> pid = *done;
                    if (generation != generation_ || !pid.isValid() || !learnedHost_.isEmpty())
                        return;
                    const QString process = ProcessName(pid.value());
                    if (TrayHostFromProcess(process.toStdString()).name == "unknown") return;
                    learnedHost_ = process;
                    ++generation_;
                    AskHost();
                    emit changed();
                });
    }

    void AskHost() {
        // The process first, so the host is known by the time it is said to be there.
        QDBusConnection bus = QDBusConnection::sessionBus();
        auto* pid = new QDBusPendingCallWatcher(
            bus.interface()->asyncCall(QStringLiteral("GetConnectionUnixProcessID"), watcherOwner_),
            this);
        connect(pid, &QDBusPendingCallWatcher::finished, this,
                [this, generation = generation_](QDBusPendingCallWatcher* done) {
                    done->deleteLater();
                    const QDBusPendingReply<uint> reply = *done;
                    if (generation != generation_ || !reply.isValid()) return;
                    hostProcess_ = ProcessName(reply.value());
                    if (!KnownHost() && learnedHost_.isEmpty()) LearnHostProcess(generation);
                });
        hostPending_ = true;
        AskHostRegistered();
    }

    // Asked again without holding the choice up: after the first silence, the X tray or
    // nothing is what stands until the watcher says otherwise.
    void AskHostRegistered() {
        QDBusMessage get = QDBusMessage::createMethodCall(
            kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get.setArguments({kWatcherService, QStringLiteral("IsStatusNotifierHostRegistered")});
        auto* call = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(get, kWatcherTimeoutMs), this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this, generation = generation_](QDBusPendingCallWatcher* done) {
                    done->deleteLater();
                    if (generation != generation_) return;
                    const QDBusPendingReply<QDBusVariant> reply = *done;
                    const bool registered = reply.isValid() && reply.value().variant().toBool();
                    if (reply.isError() && !reask_.isActive()) {
                        reask_.start(reaskMs_);
                        reaskMs_ = std::min(reaskMs_ * 2, kReaskLongestMs);
                    } else if (reply.isValid()) {
                        reask_.stop();
                        reaskMs_ = kReaskFirstMs;
                    }
                    if (!hostPending_ && registered == hostRegistered_) return;
                    hostPending_ = false;
                    hostRegistered_ = registered;
                    emit changed();
                });
    }

    void ReadColorScheme(QDBusConnection& bus) {
        QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                           kPortalSettings, QStringLiteral("Read"));
        read.setArguments({kAppearance, kColorScheme});
        // A desktop without a running portal has no preference worth starting one for.
        read.setAutoStartService(false);
        auto* call = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* done) {
                    done->deleteLater();
                    const QDBusPendingReply<QDBusVariant> reply = *done;
                    if (reply.isValid()) SetColorScheme(SchemeFromVariant(reply.value().variant()));
                });
    }

    void SetColorScheme(int scheme) {
        const int before = ColorScheme();
        portalScheme_ = scheme;
        if (ColorScheme() != before) emit changed();
    }

    void WatchPlasmaColours() {
        plasmaScheme_ = SchemeFromKdeGlobals(PlasmaColourFiles());
        const QString user =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (user.isEmpty()) return;
        // KConfig replaces its files as a whole, which ends a watch on the file itself: the
        // user's folder tells when one comes back, and when plasmarc names another theme.
        const QString kdeGlobals = user + QStringLiteral("/kdeglobals");
        auto* files = new QFileSystemWatcher(this);
        auto watch = [files, kdeGlobals] {
            if (QFileInfo::exists(kdeGlobals) && !files->files().contains(kdeGlobals))
                files->addPath(kdeGlobals);
        };
        files->addPath(user);
        watch();
        auto reread = [this, watch] {
            watch();
            const int before = ColorScheme();
            plasmaScheme_ = SchemeFromKdeGlobals(PlasmaColourFiles());
            if (ColorScheme() != before) emit changed();
        };
        connect(files, &QFileSystemWatcher::fileChanged, this, reread);
        connect(files, &QFileSystemWatcher::directoryChanged, this, reread);
    }

    xcb_connection_t* x_ = nullptr;
    xcb_atom_t trayAtom_ = XCB_NONE;
    xcb_atom_t managerAtom_ = XCB_NONE;
    xcb_window_t xOwner_ = XCB_NONE;
    std::set<xcb_window_t> embedders_;
    QString watcherOwner_;
    bool hostPending_ = false;
    bool hostRegistered_ = false;
    // The watcher owner's process, and the first registered host's the table knows.
    QString hostProcess_;
    QString learnedHost_;
    unsigned generation_ = 0;
    QTimer reask_;
    int reaskMs_ = kReaskFirstMs;
    int portalScheme_ = 0;
    int plasmaScheme_ = 0;
    const DesktopKind desktop_ =
        DesktopFromCurrentDesktop(qgetenv("XDG_CURRENT_DESKTOP").toStdString());
    DesktopThemeWatch themes_{desktop_};
};

}  // namespace

std::unique_ptr<TrayHostWatch> CreateDesktopTrayHostWatch(QObject* parent) {
    return std::make_unique<DesktopTrayHostWatch>(parent);
}

#include "TrayHostWatch.moc"
