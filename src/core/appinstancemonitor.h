#ifndef APPINSTANCEMONITOR_H
#define APPINSTANCEMONITOR_H

#include <QObject>

class QLocalServer;

// Tells whether another copy of the program runs for this user, through a local
// socket that every running copy listens on.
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

    // Full name of the socket: inside the user's own runtime folder, so that users of one
    // machine never see each other's copies.
    static QString serverName();

private:
    QLocalServer *server = nullptr;
};

#endif // APPINSTANCEMONITOR_H
