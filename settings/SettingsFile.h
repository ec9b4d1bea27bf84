#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <optional>
#include <vector>

#include "settings/KeyedStore.h"

// The settings store on QSettings in its native form: on Linux an INI file, sections as
// [groups]. Every operation opens the file afresh; every write is flushed at once (QSettings
// writes a temporary file and renames it, so a failed write leaves the old file whole).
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
    std::string ReadText(const std::string& section, const std::string& name,
                         const std::string& fallback) override;
    // One QSettings, every value set, one sync: one atomic replacement of the whole file.
    // Keys the program does not know stay as they are.
    WriteResult Write(const std::vector<Value>& values) override;
    std::string Location() const override { return location_.toStdString(); }

private:
    // Why the location cannot hold the settings: it, or what it links to, is no regular
    // file (a pipe, a device, a folder), or it is a link to nothing. A missing file is fine.
    std::optional<QString> Unusable() const;
    QVariant Read(const std::string& section, const std::string& name) const;
    // Moves an unreadable file to a free name beside it; the new name, or empty.
    QString KeepAside() const;
    // Why the file cannot be written, found by trying what a save needs.
    QString FailureReason() const;

    QString location_;
};
