// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QSocketNotifier;

// One running program per user and display. The first launch holds a lock file and
// listens on a Unix socket beside it; a later launch finds the lock held, asks the
// running one through the socket to show itself and ends. The socket is the truth, the
// lock only a hint: a lock whose holder does not answer is taken over, whether its process
// died (QLockFile sees that itself), it was never written (a crash or a full disk between
// creating and writing it) or its process id now belongs to another program.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The lock is <directory>/<name>.lock, the socket <directory>/<name>.socket.
    SingleInstance(QString directory, QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Which window a later launch asks for. It says so in one line ("show", "plan") after
    // connecting; a launch of an earlier build says nothing, which asks for the settings.
    enum class Request { Settings, Planner };
    void SetRequest(Request request) { request_ = request; }

    enum class Role {
        First,   // this process runs the program and listens
        Second,  // another one runs and was asked to show its window: end
        Alone,   // no lock could be made (folder unwritable, something else in its place): run
    };
    // Takes the lock, or asks its holder to show itself, waiting at most timeoutMs for an
    // answer before the lock is taken over. Blocks while it waits: the holder answers from
    // its own event loop.
    Role Acquire(int timeoutMs = 3000);

    // Asks the running process to show its window, waiting at most timeoutMs for it to
    // answer, and while the lock names a holder, for it to listen. False when it did not.
    bool AskRunningToShow(int timeoutMs = 3000);

    // $XDG_RUNTIME_DIR, or Qt's fallback for it.
    static QString DefaultDirectory();
    // The application name with the display it runs on ($WAYLAND_DISPLAY on Wayland,
    // $DISPLAY elsewhere), fit for a file name.
    static QString NameFor(const QString& application);

signals:
    // A later launch asked for the window.
    void showRequested();
    // A later launch asked for the planner (velmora --plan).
    void planRequested();

private:
    QString Path(const char* suffix) const;
    // Whether the lock file holds a holder's record, as QLockFile writes it at once.
    bool LockNamesHolder() const;
    bool Listen();
    void AcceptAll();
    // Reads a caller's request without waiting for it, answers and tells what it asked for.
    void ReadRequest(int client);
    void Answer(int client, const QByteArray& request);

    QString directory_;
    QString name_;
    std::unique_ptr<QLockFile> lock_;
    int listener_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    Request request_ = Request::Settings;
    // Callers whose request has not come in full yet, by their socket.
    struct Pending;
    std::map<int, std::unique_ptr<Pending>> pending_;
};
