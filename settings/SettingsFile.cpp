#include "settings/SettingsFile.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "settings/Settings.h"

namespace {
QString ErrnoText() {
    return QString::fromStdString(std::generic_category().message(errno)) + '.';
}

QString Key(const std::string& section, const std::string& name) {
    return QString::fromStdString(section) + '/' + QString::fromStdString(name);
}

bool IsList(const QVariant& value) {
    return value.typeId() == QMetaType::QStringList;
}

// Qt reads the values after a UTF-8 byte-order mark, yet calls the file malformed. Only
// what follows the mark decides.
bool ReadableAfterByteOrderMark(const QString& location) {
    QFile file(location);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray mark("\xEF\xBB\xBF");
    if (file.read(mark.size()) != mark) return false;
    QTemporaryFile rest;
    if (!rest.open() || rest.write(file.readAll()) < 0 || !rest.flush()) return false;
    rest.close();  // QSettings sees nothing in a file still open for writing
    return QSettings(rest.fileName(), QSettings::NativeFormat).status() == QSettings::NoError;
}
}  // namespace

QString SettingsFile::NativeLocation(const QString& organisation, const QString& application) {
    // A relative XDG_CONFIG_HOME is invalid and is to be ignored, not taken from whatever
    // folder the program was started in.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (!configHome.isEmpty() && !QDir::isAbsolutePath(QFile::decodeName(configHome))) {
        return QDir::homePath() + QStringLiteral("/.config/") + organisation + '/' + application +
               QStringLiteral(".conf");
    }
    // Where QSettings puts it; a QSettings made to ask would open and read the file, and
    // a pipe there would hold up the start for ever.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + '/' + organisation + '/' + application + QStringLiteral(".conf");
}

SettingsFile::SettingsFile(QString location) : location_(std::move(location)) {
    // A save beyond a file size limit must fail like one on a full disk, with a report,
    // instead of ending the program with the signal.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<QString> SettingsFile::Unusable() const {
    struct stat info {};
    if (::stat(QFile::encodeName(location_).constData(), &info) == 0) {
        if (S_ISREG(info.st_mode)) return std::nullopt;
        const QFileInfo link(location_);
        if (link.isSymLink()) {
            return tr("%1 is a link to %2, which is not a regular file.")
                .arg(location_, link.symLinkTarget());
        }
        return tr("%1 is not a regular file.").arg(location_);
    }
    const QFileInfo link(location_);
    if (link.isSymLink()) {
        return tr("%1 is a link to %2, which does not exist.").arg(location_, link.symLinkTarget());
    }
    return std::nullopt;  // not there yet: the first save creates it
}

QVariant SettingsFile::Read(const std::string& section, const std::string& name) const {
    // A pipe or a device would hold up the start, or never end; its values are defaults.
    if (Unusable()) return {};
    return QSettings(location_, QSettings::NativeFormat).value(Key(section, name));
}

int SettingsFile::ReadNumber(const std::string& section, const std::string& name, int fallback) {
    const QVariant value = Read(section, name);
    if (!value.isValid() || IsList(value)) return fallback;
    return ParseStoredNumber(value.toString().toStdString()).value_or(fallback);
}

std::string SettingsFile::ReadText(const std::string& section, const std::string& name,
                                   const std::string& fallback) {
    const QVariant value = Read(section, name);
    if (!value.isValid()) return fallback;
    if (IsList(value)) return value.toStringList().join(", ").toStdString();
    return value.toString().toStdString();
}

KeyedStore::WriteResult SettingsFile::Write(const std::vector<Value>& values) {
    if (const auto unusable = Unusable()) return {false, unusable->toStdString()};
    // File times are coarse (a jiffy, or 2 s on FAT); allow for that.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-3);
    std::string notice;
    QSettings::Status status = QSettings::NoError;
    // Asked before QSettings reads the file, whose save leaves the mark out, and which it
    // calls malformed all the same.
    const bool markedOnly = ReadableAfterByteOrderMark(location_);
    {
        QSettings file(location_, QSettings::NativeFormat);
        const auto statusOf = [&] {
            return markedOnly && file.status() == QSettings::FormatError ? QSettings::NoError
                                                                         : file.status();
        };
        status = statusOf();
        if (status == QSettings::NoError) {
            for (const Value& value : values) {
                file.setValue(
                    Key(value.section, value.name),
                    std::holds_alternative<int>(value.value)
                        ? QVariant(std::get<int>(value.value))
                        : QVariant(QString::fromStdString(std::get<std::string>(value.value))));
            }
            // One sync, so one replacement of the whole file.
            file.sync();
            status = statusOf();
        }
    }
    if (status == QSettings::FormatError) {
        // QSettings will not write over a file it cannot read, and the values in it read as
        // defaults. It is kept, as it was, beside the clean file that takes its place.
        const QString kept = KeepAside();
        if (kept.isEmpty()) {
            return {false, tr("The file is not in the expected format, and it could "
                              "not be kept aside: %1")
                               .arg(ErrnoText())
                               .toStdString()};
        }
        notice = tr("The settings file %1 could not be read. It was kept as %2, and "
                    "the settings were saved to a new %1.")
                     .arg(location_, kept)
                     .toStdString();
        WriteResult result = Write(values);
        if (result.ok) result.notice = notice;
        return result;
    }
    bool written = status == QSettings::NoError;
    // QSettings can report success for a file it never wrote; the file itself must show it.
    const QFileInfo info(location_);
    written = written && info.exists() && info.lastModified().toUTC() >= before;
    if (written) return {true, {}, notice};
    return {false, FailureReason().toStdString()};
}

QString SettingsFile::KeepAside() const {
    // A copy kept earlier is never replaced.
    QString kept = location_ + QStringLiteral(".corrupt");
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = location_ + QStringLiteral(".corrupt-%1").arg(n);
    // A rename moves the very bytes; a link is moved itself, not what it points at.
    if (::rename(QFile::encodeName(location_).constData(), QFile::encodeName(kept).constData()) !=
        0)
        return {};
    return kept;
}

QString SettingsFile::FailureReason() const {
    const QString folder = QFileInfo(location_).absolutePath();
    std::error_code error;
    std::filesystem::create_directories(folder.toStdString(), error);
    if (error) {
        return tr("The folder %1 cannot be created: %2.")
            .arg(folder, QString::fromStdString(error.message()));
    }
    // A block written to a scratch file in the folder shows what stops a save there: no
    // permission, no space, a file size limit.
    QByteArray scratch = (folder + QStringLiteral("/.settings-probe-XXXXXX")).toLocal8Bit();
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) return ErrnoText();
    const QByteArray block(4096, '\n');
    const bool full = ::write(fd, block.data(), block.size()) != block.size();
    const QString reason = full ? ErrnoText() : QString();
    ::close(fd);
    ::unlink(scratch.constData());
    if (full) return reason;
    return tr("The file could not be written.");
}
