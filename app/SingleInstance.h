#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

// One running program per user and display. The first launch holds a lock file and
// listens on a Unix socket beside it; a later launch finds the lock held, asks the
// running one through the socket to show itself and ends. A lock left by a process that
// died is taken over (QLockFile checks that its process still runs).
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The lock is <directory>/<name>.lock, the socket <directory>/<name>.socket.
    SingleInstance(QString directory, QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Role {
        First,   // this process runs the program and listens
        Second,  // another one runs: ask it and end
        Alone,   // no lock could be made (folder unwritable): run, as before
    };
    Role Acquire();

    // Second only: asks the running process to show its window, waiting at most
    // timeoutMs for it to listen and answer. False when it did not answer.
    bool AskRunningToShow(int timeoutMs = 3000);

    // $XDG_RUNTIME_DIR, or Qt's fallback for it.
    static QString DefaultDirectory();
    // The application name with the display it runs on ($WAYLAND_DISPLAY on Wayland,
    // $DISPLAY elsewhere), fit for a file name.
    static QString NameFor(const QString& application);

signals:
    // A later launch asked for the window.
    void showRequested();

private:
    bool Listen();
    void AcceptAll();

    QString directory_;
    QString name_;
    std::unique_ptr<QLockFile> lock_;
    int listener_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
