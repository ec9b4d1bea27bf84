// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/DesktopThemeWatch.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include "tray/DesktopColours.h"
#include "tray/XSettings.h"

namespace {

// The same scale as the header: 1 dark, 2 light, 0 nothing known.
constexpr int kDark = 1;
constexpr int kLight = 2;

// The longest the first icons wait for the sources' answers: a first picture in the wrong
// ink lingers on MATE's panel, which paints a new one over it, so a loaded login waits.
constexpr int kAnswerWaitMs = 2000;

// The Xfconf service and interface, and the panel channel and property that hold the panel's dark
// mode.
const QString kXfconfService = QStringLiteral("org.xfce.Xfconf");
const QString kXfconfPath = QStringLiteral("/org/xfce/Xfconf");
const QString kXfconfInterface = QStringLiteral("org.xfce.Xfconf");
const QString kPanelChannel = QStringLiteral("xfce4-panel");
const QString kDarkMode = QStringLiteral("/panels/dark-mode");

// The value arrives wrapped in a QDBusVariant when it comes from a signal's arguments, so it is
// unwrapped first. Anything other than a bool gives 0.
int SchemeOfDarkMode(const QVariant& value) {
    QVariant plain = value;
    if (plain.userType() == qMetaTypeId<QDBusVariant>())
        plain = plain.value<QDBusVariant>().variant();
    if (plain.userType() != QMetaType::Bool) return 0;
    return plain.toBool() ? kDark : kLight;
}

}  // namespace

// Each source that is started adds to awaited_ until its first answer. When anything is awaited,
// the timer ensures that changed() fires at least once within kAnswerWaitMs, even if a source
// never replies.
DesktopThemeWatch::DesktopThemeWatch(DesktopKind desktop, QObject* parent) : QObject(parent) {
    if (desktop == DesktopKind::Xfce) ReadXfcePanel();
    if (desktop == DesktopKind::Xfce || desktop == DesktopKind::Mate) WatchXSettings();
    if (desktop == DesktopKind::Lxqt) WatchLxqt();
    if (awaited_ > 0) {
        QTimer::singleShot(kAnswerWaitMs, this, [this] {
            // When every source has already answered, changed() has already been emitted, so the
            // timer does nothing.
            if (awaited_ == 0) return;
            awaited_ = 0;
            emit changed();
        });
    }
}

// Once awaited_ is 0, whether through answers or through the timer, further calls are ignored.
void DesktopThemeWatch::Answered() {
    if (awaited_ == 0) return;
    // Told once all have answered, whether or not they changed anything.
    if (--awaited_ == 0) emit changed();
}

// The pointer-to-member lets one helper update any int field of tells_. It emits changed() only
// when the value actually differs.
void DesktopThemeWatch::Set(int DesktopTells::*field, int scheme) {
    if (tells_.*field == scheme) return;
    tells_.*field = scheme;
    emit changed();
}

void DesktopThemeWatch::ReadXfcePanel() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus nothing is asked or awaited, and xfcePanel stays 0.
    if (!bus.isConnected()) return;
    QDBusMessage get = QDBusMessage::createMethodCall(kXfconfService, kXfconfPath, kXfconfInterface,
                                                      QStringLiteral("GetProperty"));
    get.setArguments({kPanelChannel, kDarkMode});
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    // This is balanced by Answered() in the finished handler, which runs on error replies as well.
    ++awaited_;
    // A slot of the signal's own types is refused here (QDBusVariant); the message is not.
    for (const char* signal : {"PropertyChanged", "PropertyRemoved"}) {
        // Connecting by signature to a slot that takes QDBusMessage delivers the whole message,
        // whatever the signal's argument types.
        bus.connect(kXfconfService, kXfconfPath, kXfconfInterface, QLatin1String(signal), this,
                    SLOT(OnXfconfChanged(QDBusMessage)));
    }
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        // The watcher is deleted later, once this handler has returned.
        done->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *done;
        // The panel's default, where the property was never set, is its theme's look.
        if (reply.isError() && reply.error().name().endsWith(QStringLiteral("PropertyNotFound")))
            Set(&DesktopTells::xfcePanel, kLight);
        else if (reply.isValid())
            Set(&DesktopTells::xfcePanel, SchemeOfDarkMode(reply.value().variant()));
        // Counts as an answer even after an error that left xfcePanel unchanged.
        Answered();
    });
}

// Messages for other channels or properties are ignored. A message with three arguments carries a
// new value, and any other matching message is taken as the property's removal.
void DesktopThemeWatch::OnXfconfChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || arguments[0].toString() != kPanelChannel ||
        arguments[1].toString() != kDarkMode)
        return;
    // Removed, it is off again.
    Set(&DesktopTells::xfcePanel, arguments.size() == 3 ? SchemeOfDarkMode(arguments[2]) : kLight);
}

void DesktopThemeWatch::WatchXSettings() {
    // Without an X display there are no XSETTINGS to watch and nothing is awaited.
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return;
    xsettings_ = new XSettingsWatch(display, this);
    // Every changed signal from the watch re-reads the theme name and then calls Answered().
    ++awaited_;
    connect(xsettings_, &XSettingsWatch::changed, this, [this] {
        const QString name = xsettings_->ThemeName();
        // An empty theme name tells no scheme, and the dark variant is assumed present, as in
        // DesktopTells's default.
        const GtkThemeLook look = name.isEmpty() ? GtkThemeLook{0, true} : LookOfGtkTheme(name);
        // Both fields are compared and written together, so a change to either emits changed()
        // only once.
        if (look.scheme != tells_.gtkTheme || look.darkVariant != tells_.gtkDarkVariant) {
            tells_.gtkTheme = look.scheme;
            tells_.gtkDarkVariant = look.darkVariant;
            emit changed();
        }
        Answered();
    });
}

void DesktopThemeWatch::WatchLxqt() {
    // The first read is synchronous, so nothing is added to awaited_.
    tells_.lxqtTheme = SchemeFromLxqtConfig(LxqtConfigFiles());
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Without a user config folder the value is read once and never watched.
    if (user.isEmpty()) return;
    // lxqt-config-appearance replaces the file whole, which ends a watch on it; its folder
    // tells when it comes back, and the config folder, only until then, when that comes.
    const QString folder = user + QStringLiteral("/lxqt");
    const QString file = folder + QStringLiteral("/lxqt.conf");
    auto* files = new QFileSystemWatcher(this);
    // Re-run after every notice, since a replaced file is no longer watched. Once the lxqt folder
    // exists, the config folder is dropped and the lxqt folder is watched instead.
    auto watch = [files, user, folder, file] {
        const bool hasFolder = QFileInfo::exists(folder);
        if (hasFolder) files->removePath(user);
        for (const QString& path : {hasFolder ? folder : user, file}) {
            // Paths that do not exist are skipped, and paths already watched are not added twice.
            if (QFileInfo::exists(path) && !files->files().contains(path) &&
                !files->directories().contains(path))
                files->addPath(path);
        }
    };
    watch();
    // Watches are restored before the file is re-read, so a file replaced again during the read
    // still gives a notice. Set emits only when the scheme changes.
    auto reread = [this, watch] {
        watch();
        Set(&DesktopTells::lxqtTheme, SchemeFromLxqtConfig(LxqtConfigFiles()));
    };
    connect(files, &QFileSystemWatcher::fileChanged, this, reread);
    connect(files, &QFileSystemWatcher::directoryChanged, this, reread);
}

GtkThemeLook LookOfGtkTheme(const QString& name) {
    // Built into GTK 3.
    if (name == QStringLiteral("Adwaita")) return {kLight, true};
    if (name == QStringLiteral("HighContrast")) return {kLight, false};
    if (name == QStringLiteral("HighContrastInverse")) return {kDark, false};
    // A name that is empty, holds a slash or starts with a dot is not looked up and is treated
    // like an unknown theme.
    if (name.isEmpty() || name.contains('/') || name.startsWith('.')) return {kLight, false};
    // Where GTK 3 looks, in its order: <folder>/<name>/gtk-3.<minor>/gtk.css.
    QStringList folders{
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/themes",
        QDir::homePath() + "/.themes"};
    // The system data folders follow the user's own.
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(data + "/themes");
    // The first theme folder with a gtk-3.* subfolder holding gtk.css decides. The scheme comes
    // from the name, and the dark variant from whether gtk-dark.css sits beside gtk.css.
    for (const QString& folder : folders) {
        const QDir theme(folder + '/' + name);
        for (const QString& version : theme.entryList({QStringLiteral("gtk-3.*")}, QDir::Dirs)) {
            const QDir styles(theme.filePath(version));
            if (styles.exists(QStringLiteral("gtk.css")))
                return {SchemeOfGtkTheme(name.toStdString()),
                        styles.exists(QStringLiteral("gtk-dark.css"))};
        }
    }
    // A theme that is not found counts as light, with no dark variant.
    return {kLight, false};
}

// The config locations come before the data locations, each list with the user's entry first.
QStringList LxqtConfigFiles() {
    const QString name = QStringLiteral("lxqt/lxqt.conf");
    QStringList files = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, name);
    files.append(QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, name));
    return files;
}

int SchemeFromLxqtConfig(const QStringList& files) {
    // Each value from the first file that has it, as LXQt reads its settings.
    auto value = [&files](const QString& key) -> QString {
        for (const QString& file : files) {
            const QSettings settings(file, QSettings::IniFormat);
            if (settings.contains(key)) return settings.value(key).toString().trimmed();
        }
        return {};
    };
    // QSettings reads [General] as the top level.
    const QString theme = value(QStringLiteral("theme"));
    // Without a theme setting nothing is known.
    if (theme.isEmpty()) return 0;
    // A palette key that is missing gives 0. A value that is no colour also gives 0, since
    // SchemeOfBackground returns 0 for an invalid colour.
    auto scheme = [&value](const char* key) {
        const QString colour = value(QStringLiteral("Palette/") + QLatin1String(key));
        return colour.isEmpty() ? 0 : SchemeOfBackground(QColor::fromString(colour));
    };
    // For example, theme "system" with window_color "#ffffff" gives light.
    return SchemeOfLxqtTheme(theme.toStdString(), scheme("window_color"), scheme("text_color"));
}
