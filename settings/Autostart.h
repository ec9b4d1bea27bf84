// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class QMenu;

// Starting the program with the desktop session, through its entry in the user's
// freedesktop autostart folder. The state is read from the folders every time, so an
// entry copied or deleted by hand counts as much as one written here.
class Autostart {
    Q_DECLARE_TR_FUNCTIONS(Autostart)

public:
    // userFolder is $XDG_CONFIG_HOME/autostart, systemFolders each $XDG_CONFIG_DIRS/autostart
    // in order of precedence; workingFolder, when set, becomes the written entry's Path=.
    Autostart(QString programPath, QString userFolder, QStringList systemFolders,
              std::optional<QString> workingFolder = std::nullopt);

    // For the running executable and the session's folders. The working folder is kept
    // when it holds zones.dat, as that is where the program reads its zone list.
    static Autostart ForThisProgram();

    bool IsEnabled() const;

    // Writes (atomically) or removes the entry; on failure the reason, for the user, and
    // the folder is left as it was as far as it could be.
    std::optional<QString> SetEnabled(bool enable);

private:
    QString m_programPath;
    QString m_userFolder;
    QStringList m_systemFolders;
    std::optional<QString> m_workingFolder;
};

// Adds a checkable "Start with the desktop session" item to menu, checked by the real
// state each time the menu opens. onError gets the reason when a switch fails.
QAction* AddAutostartItem(QMenu& menu, Autostart autostart,
                          std::function<void(const QString&)> onError);
