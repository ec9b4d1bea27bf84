#pragma once

#include <QSettings>
#include <QString>

#include "app/KeyedStore.h"

// The settings store on QSettings in its native form: on Linux an INI file, sections as
// [groups]. Every operation opens the file afresh; every write is flushed at once (QSettings
// writes a temporary file and renames it, so a failed write leaves the old file whole).
class SettingsFile final : public KeyedStore {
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
    WriteResult WriteNumber(const std::string& section, const std::string& name,
                            int value) override;
    WriteResult WriteText(const std::string& section, const std::string& name,
                          const std::string& value) override;
    std::string Location() const override { return location_.toStdString(); }

private:
    QSettings::Status WriteOnce(const std::string& section, const std::string& name,
                                const QVariant& value);
    WriteResult Write(const std::string& section, const std::string& name, const QVariant& value);
    // Why the file cannot be written, found by trying what a save needs.
    QString FailureReason(bool formatError) const;

    QString location_;
};
