// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

#include "settings/IniText.h"
#include "settings/KeyedStore.h"

// The settings store in QSettings' native form: on Linux an INI file, sections as [groups],
// read and written line by line (settings/IniText.h), so that a slip typed by hand stays on
// its line and a save keeps every line it does not write. Every operation opens the file
// afresh; every write is flushed at once (a temporary file renamed over the old one, so a
// failed write leaves the old file whole).
// A link to a regular file is followed (dotfiles kept elsewhere); anything else at the
// location (a pipe, a device, a folder, a link to one of these or to nothing) is never opened:
// it reads as defaults and a save is refused with the reason.
class SettingsFile final : public KeyedStore {
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)

public:
    // Where QSettings keeps organisation/application for the current user:
    // $XDG_CONFIG_HOME/<organisation>/<application>.conf on Linux.
    static QString NativeLocation(const QString& organisation, const QString& application);

    explicit SettingsFile(QString location);

    // Numbers are parsed from the stored text here, because QVariant::toInt wraps values
    // beyond 32 bits and reports success. A list (an unquoted comma) is no number.
    int ReadNumber(const std::string& section, const std::string& name, int fallback) override;
    // A hand-edited text with an unquoted comma reads back as a list; it is joined again.
    // MoreZones written without quotes reads as its line has it.
    std::string ReadText(const std::string& section, const std::string& name,
                         const std::string& fallback) override;
    // One atomic replacement of the whole file, in which only the lines of the values
    // written change: keys the program does not know, comments and lines it could not read
    // stay as they are. A file that holds no text at all is kept aside under a name of its
    // own.
    WriteResult Write(const std::vector<Value>& values) override;
    std::string Location() const override { return location_.toStdString(); }
    // The first line of the section that could not be read, once.
    std::string ReadNotice() override;

private:
    // Why the location cannot hold the settings: it, or what it links to, is no regular
    // file (a pipe, a device, a folder), or it is a link to nothing. A missing file is fine.
    std::optional<QString> Unusable() const;
    // The file's bytes; nothing when it cannot be read (or is absent).
    std::optional<std::string> Bytes() const;
    std::optional<IniValue> Read(const std::string& section, const std::string& name) const;
    // Moves an unreadable file to a free name beside it; the new name, or empty.
    QString KeepAside() const;
    // Why the file cannot be written, found by trying what a save needs.
    QString FailureReason() const;

    QString location_;
    bool toldOfUnreadable_ = false;
};
