// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>
#include <QStandardPaths>

#include "settings/AutostartEntry.h"

namespace {

// Each entry is read up to this many bytes, and the rest of a longer file is ignored.
constexpr qint64 kMaxEntrySize = 64 * 1024;

// Returns one folder's *.desktop files as name and text. A missing folder yields none, and a file
// that will not open is skipped.
std::vector<autostart::File> ReadFolder(const QString& folder) {
    std::vector<autostart::File> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = file.read(kMaxEntrySize);
        files.push_back({name.toStdString(), text.toStdString()});
    }
    return files;
}

}  // namespace

Autostart::Autostart(QString programPath, QString userFolder, QStringList systemFolders,
                     std::optional<QString> workingFolder)
    : m_programPath(std::move(programPath)),
      m_userFolder(std::move(userFolder)),
      m_systemFolders(std::move(systemFolders)),
      m_workingFolder(std::move(workingFolder)) {}

// The user's writable folder is taken out of the search list so it is not read again as a system
// folder. The remaining folders keep the order standardLocations gives them.
Autostart Autostart::ForThisProgram() {
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    folders.removeAll(user);
    for (QString& folder : folders) folder += QStringLiteral("/autostart");
    std::optional<QString> working;
    // Checked against the current directory, so Path= is set only when the program was started
    // beside zones.dat.
    if (QFileInfo::exists(QStringLiteral("zones.dat"))) working = QDir::currentPath();
    return Autostart(QCoreApplication::applicationFilePath(), user + QStringLiteral("/autostart"),
                     folders, working);
}

// Reads every folder afresh and matches entries by the executable's file name only.
bool Autostart::IsEnabled() const {
    autostart::Folders folders{ReadFolder(m_userFolder), {}};
    for (const QString& folder : m_systemFolders) folders.system.push_back(ReadFolder(folder));
    return autostart::IsEnabled(folders, QFileInfo(m_programPath).fileName().toStdString());
}

// Reads the folders and plans the change, then writes before it removes. The first failure returns
// its message at once, and files handled before it keep their new state.
std::optional<QString> Autostart::SetEnabled(bool enable) {
    autostart::Folders folders{ReadFolder(m_userFolder), {}};
    for (const QString& folder : m_systemFolders) folders.system.push_back(ReadFolder(folder));
    const QFileInfo program(m_programPath);
    // The entry is named after the executable: /opt/clock/clock gives clock.desktop, with the full
    // path in Exec and TryExec.
    const autostart::File entry{
        program.fileName().toStdString() + ".desktop",
        autostart::EntryText(
            m_programPath.toStdString(),
            m_workingFolder ? std::optional(m_workingFolder->toStdString()) : std::nullopt)};
    const autostart::Change change =
        autostart::Plan(folders, program.fileName().toStdString(), enable, entry);

    const QDir dir(m_userFolder);
    // The folder is created only when something is to be written. mkpath also succeeds when the
    // folder already exists.
    if (!change.write.empty() && !QDir().mkpath(m_userFolder)) {
        return tr("Could not create the folder %1.").arg(m_userFolder);
    }
    for (const autostart::File& file : change.write) {
        // QSaveFile replaces the target only on commit, so a failed write leaves any old entry
        // whole.
        QSaveFile out(dir.filePath(QString::fromStdString(file.name)));
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(file.text.data(), qint64(file.text.size())) != qint64(file.text.size()) ||
            !out.commit()) {
            return tr("Could not write %1: %2.").arg(out.fileName(), out.errorString());
        }
    }
    for (const std::string& name : change.remove) {
        QFile file(dir.filePath(QString::fromStdString(name)));
        if (!file.remove()) {
            return tr("Could not remove %1: %2.").arg(file.fileName(), file.errorString());
        }
    }
    return std::nullopt;
}

// Both lambdas hold their own copy of autostart and read the folders each time, so the check mark
// follows edits made outside the program.
QAction* AddAutostartItem(QMenu& menu, Autostart autostart,
                          std::function<void(const QString&)> onError) {
    QAction* action = menu.addAction(Autostart::tr("Start with the desktop &session"));
    action->setObjectName(QStringLiteral("autostartItem"));
    action->setCheckable(true);
    QObject::connect(&menu, &QMenu::aboutToShow, action,
                     [action, autostart] { action->setChecked(autostart.IsEnabled()); });
    QObject::connect(action, &QAction::triggered, action,
                     [action, autostart, onError = std::move(onError)](bool checked) mutable {
                         if (const auto error = autostart.SetEnabled(checked)) onError(*error);
                         // Qt has already flipped the mark. Setting it from the folders again
                         // undoes that flip when the switch failed.
                         action->setChecked(autostart.IsEnabled());
                     });
    return action;
}
