/*
 * Reads and writes single values in a QSettings file at a fixed location, opening it afresh per
 * call. A write that meets an unreadable file moves that file aside and retries once. Off Windows,
 * success is also checked against the file's modification time. A failure is explained by probing
 * what a save needs in the folder.
 */
#include "platform/SettingsFile.h"

#include <unistd.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/Settings.h"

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
}  // namespace

QString SettingsFile::NativeLocation(const QString& organisation, const QString& application) {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation, application)
        .fileName();
}

SettingsFile::SettingsFile(QString location) : location_(std::move(location)) {}

int SettingsFile::ReadNumber(const std::string& section, const std::string& name, int fallback) {
    // A missing key gives an invalid QVariant and so the fallback, as does text that
    // ParseStoredNumber rejects.
    const QVariant value = QSettings(location_, QSettings::NativeFormat).value(Key(section, name));
    if (!value.isValid() || IsList(value)) return fallback;
    return ParseStoredNumber(value.toString().toStdString()).value_or(fallback);
}

std::string SettingsFile::ReadText(const std::string& section, const std::string& name,
                                   const std::string& fallback) {
    const QVariant value = QSettings(location_, QSettings::NativeFormat).value(Key(section, name));
    if (!value.isValid()) return fallback;
    // Stored unquoted as a, b the value reads as the list {a, b} and comes back as "a, b".
    if (IsList(value)) return value.toStringList().join(", ").toStdString();
    return value.toString().toStdString();
}

KeyedStore::WriteResult SettingsFile::WriteNumber(const std::string& section,
                                                  const std::string& name, int value) {
    return Write(section, name, value);
}

KeyedStore::WriteResult SettingsFile::WriteText(const std::string& section, const std::string& name,
                                                const std::string& value) {
    return Write(section, name, QString::fromStdString(value));
}

KeyedStore::WriteResult SettingsFile::Write(const std::string& section, const std::string& name,
                                            const QVariant& value) {
    // File times are coarse (a jiffy, or 2 s on FAT); allow for that.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-3);
    QSettings::Status status = WriteOnce(section, name, value);
    if (status == QSettings::FormatError) {
        // QSettings will not write over a file it cannot read. The values in it read as
        // defaults; it is kept beside the clean file that takes its place.
        const QString kept = location_ + QStringLiteral(".corrupt");
        // QFile::rename does not overwrite, so an older kept copy goes first; if the rename fails,
        // the format error stands.
        QFile::remove(kept);
        if (QFile::rename(location_, kept)) status = WriteOnce(section, name, value);
    }
    bool written = status == QSettings::NoError;
#ifndef Q_OS_WIN
    // QSettings can report success for a file it never wrote; the file itself must show it.
    const QFileInfo info(location_);
    // The file must be modified no earlier than three seconds before the write began; an untouched
    // older file fails.
    written = written && info.exists() && info.lastModified().toUTC() >= before;
#endif
    if (written) return {};
    // The format is named as the cause only when the retry did not happen or also met a format
    // error.
    return {false, FailureReason(status == QSettings::FormatError).toStdString()};
}

QSettings::Status SettingsFile::WriteOnce(const std::string& section, const std::string& name,
                                          const QVariant& value) {
    QSettings file(location_, QSettings::NativeFormat);
    file.setValue(Key(section, name), value);
    file.sync();
    return file.status();
}

QString SettingsFile::FailureReason(bool formatError) const {
    if (formatError) return QStringLiteral("The file is not in the expected format.");
    const QString folder = QFileInfo(location_).absolutePath();
    std::error_code error;
    // Creating the folder doubles as a check; a folder that already exists is no error.
    std::filesystem::create_directories(folder.toStdString(), error);
    if (error) {
        return QStringLiteral("The folder %1 cannot be created: %2.")
            .arg(folder, QString::fromStdString(error.message()));
    }
    // A block written to a scratch file in the folder shows what stops a save there: no
    // permission, no space, a file size limit.
    QByteArray scratch = (folder + QStringLiteral("/.settings-probe-XXXXXX")).toLocal8Bit();
    // mkstemp replaces XXXXXX with a new unique name, so no existing file is touched; failing
    // here, errno tells why.
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) return ErrnoText();
    const QByteArray block(4096, '\n');
    // A short or failed write of the 4096 bytes counts; errno is read before close and unlink can
    // change it.
    const bool full = ::write(fd, block.data(), block.size()) != block.size();
    const QString reason = full ? ErrnoText() : QString();
    ::close(fd);
    ::unlink(scratch.constData());
    if (full) return reason;
    // The folder took a block, so no cause was found.
    return QStringLiteral("The file could not be written.");
}
