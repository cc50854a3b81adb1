#ifndef APPINSTANCEMONITOR_H
#define APPINSTANCEMONITOR_H

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// Tells whether another copy of the program runs for this user, through a local
// socket that every running copy listens on. A later copy started with files hands them to the
// running copy over that socket: one file URL a line, then it disconnects.
class AppInstanceMonitor : public QObject
{
    Q_OBJECT
public:
    explicit AppInstanceMonitor(QObject *parent = nullptr);

    bool isAnotherInstanceRunning() const;
    // Listens on the name; false when another copy answers on it, so that this one must end.
    // A name left behind by a copy that crashed is taken over.
    bool startListening();
    bool isListening() const;

    // Hands the files, made absolute, to the copy that listens; true once they were delivered.
    bool handOver(const QStringList &files) const;
    // The files that later copies handed over since the last call, oldest first.
    QStringList takeHandedFiles();

    // Full name of the socket: inside the user's own runtime folder, so that users of one
    // machine never see each other's copies.
    static QString serverName();

signals:
    // Later copies handed files over (takeHandedFiles gives them).
    void filesHandedOver();

private:
    void acceptConnections();
    void readHandedFiles(QLocalSocket *socket);

    QLocalServer *server = nullptr;
    QStringList handedFiles;
};

#endif // APPINSTANCEMONITOR_H
