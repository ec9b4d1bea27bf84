// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "settings/Settings.h"
#include "zones/RegularFile.h"

namespace {
QString ErrnoText() {
    return QString::fromStdString(std::generic_category().message(errno)) + '.';
}

// Far beyond any file the program writes (10,000 further zones take about 400 kB).
constexpr std::size_t kMaxFile = 64 << 20;

// Replaces the file at path with bytes in one rename of a file written and flushed beside
// it, with the old file's permissions. Why not, in words for the user.
// (QSaveFile does the same, but reports a write cut short by a file size limit as done.)
std::optional<std::string> ReplaceFile(const std::string& path, const std::string& bytes) {
    const std::size_t slash = path.rfind('/');
    std::string scratch = path.substr(0, slash + 1) + ".velmora-save-XXXXXX";
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) return ErrnoText().toStdString();
    struct stat info {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    std::size_t done = 0;
    bool ok = ::fchmod(fd, mode) == 0;
    while (ok && done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        ok = count > 0;
        if (ok) done += static_cast<std::size_t>(count);
    }
    ok = ok && ::fdatasync(fd) == 0;
    std::optional<std::string> error;
    if (!ok) error = ErrnoText().toStdString();
    if (::close(fd) != 0 && !error) error = ErrnoText().toStdString();
    if (!error && ::rename(scratch.c_str(), path.c_str()) != 0) error = ErrnoText().toStdString();
    if (error) ::unlink(scratch.c_str());
    return error;
}

// Keys whose text has backslash escapes of its own, typed by hand without the file's quotes.
const std::set<std::string>& VerbatimKeys() {
    static const std::set<std::string> keys{settings::kMoreZones};
    return keys;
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

std::optional<std::string> SettingsFile::Bytes() const {
    // A pipe or a device would hold up the start, or never end; its values are defaults.
    if (Unusable()) return std::nullopt;
    return ReadRegularFile(QFile::encodeName(location_).toStdString(), kMaxFile);
}

std::optional<IniValue> SettingsFile::Read(const std::string& section,
                                           const std::string& name) const {
    const auto bytes = Bytes();
    if (!bytes) return std::nullopt;
    IniSection values = ReadIniSection(*bytes, section, VerbatimKeys());
    const auto found = values.values.find(name);
    if (found == values.values.end()) return std::nullopt;
    return std::move(found->second);
}

int SettingsFile::ReadNumber(const std::string& section, const std::string& name, int fallback) {
    const auto value = Read(section, name);
    if (!value || value->isList) return fallback;
    return ParseStoredNumber(value->text).value_or(fallback);
}

std::string SettingsFile::ReadText(const std::string& section, const std::string& name,
                                   const std::string& fallback) {
    const auto value = Read(section, name);
    return value ? value->text : fallback;
}

std::string SettingsFile::ReadNotice() {
    if (toldOfUnreadable_) return {};
    const auto bytes = Bytes();
    if (!bytes || !IsIniText(*bytes)) return {};  // kept aside at the next save, and told then
    const IniSection values = ReadIniSection(*bytes, settings::kSection, VerbatimKeys());
    if (values.unreadable.empty()) return {};
    toldOfUnreadable_ = true;
    return tr("The settings file %1 could not be read at line %2. The line is kept in the "
              "file as it is.")
        .arg(location_)
        .arg(values.unreadable.front())
        .toStdString();
}

KeyedStore::WriteResult SettingsFile::Write(const std::vector<Value>& values) {
    if (const auto unusable = Unusable()) return {false, unusable->toStdString()};
    std::string before;
    std::string notice;
    if (QFileInfo::exists(location_)) {
        const auto bytes = Bytes();
        if (!bytes) {
            return {false, tr("The file %1 could not be read, or is larger than %2 MB.")
                               .arg(location_)
                               .arg(kMaxFile >> 20)
                               .toStdString()};
        }
        before = *bytes;
    }
    if (!IsIniText(before)) {
        // No text a person wrote: it is kept, as it was, beside the clean file that takes
        // its place.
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
        before.clear();
    }
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections;
    for (const Value& value : values) {
        sections[value.section].emplace_back(
            value.name, std::holds_alternative<int>(value.value)
                            ? std::to_string(std::get<int>(value.value))
                            : EncodeIniText(std::get<std::string>(value.value)));
    }
    std::string after = std::move(before);
    for (auto& [section, lines] : sections)
        after = WriteIniValues(after, section, std::move(lines));

    if (!QDir().mkpath(QFileInfo(location_).absolutePath()))
        return {false, FailureReason().toStdString()};
    // A link is written through, and stays a link.
    const QFileInfo link(location_);
    const QString target = link.isSymLink() ? link.symLinkTarget() : location_;
    if (const auto error = ReplaceFile(QFile::encodeName(target).toStdString(), after))
        return {false, *error};
    return {true, {}, notice};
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
