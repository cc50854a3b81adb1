#include "appinstancemonitor.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {
const QString kServerName = QStringLiteral("Quellmark");
// A running copy answers at once; a long wait only delays a normal start.
constexpr int kConnectTimeoutMs = 500;
// Long enough for another copy to set up its socket on a busy machine.
constexpr int kTurnTimeoutMs = 10000;
} // namespace

AppInstanceMonitor::AppInstanceMonitor(QObject *parent)
    : QObject(parent)
{
}

QString AppInstanceMonitor::serverName()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return kServerName;
    QDir().mkpath(runtime);
    return QDir(runtime).filePath(kServerName);
}

bool AppInstanceMonitor::isAnotherInstanceRunning() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(), QIODevice::ReadWrite);
    const bool connected = socket.waitForConnected(kConnectTimeoutMs);
    socket.abort();
    return connected;
}

bool AppInstanceMonitor::startListening()
{
    const QString name = serverName();
    // Copies started at the same moment take their turns here, so that a name one of them
    // has just taken is never taken from it.
    const QString lockFolder
            = QFileInfo(name).isAbsolute() ? QFileInfo(name).absolutePath() : QDir::tempPath();
    QLockFile turn(QDir(lockFolder).filePath(kServerName + QStringLiteral(".lock")));
    if (!turn.tryLock(kTurnTimeoutMs))
        qDebug() << "Info: starting without the instance lock, error" << turn.error();

    // Listening with socket options replaces whatever file has the name, so a copy that
    // answers on it is asked first; a name nobody answers on was left by a copy that crashed.
    if (isAnotherInstanceRunning())
        return false;
    QLocalServer::removeServer(name);
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const bool listening = server->listen(name);
    if (!listening)
        qDebug().noquote() << QStringLiteral("Info: unable to listen ") + server->errorString();
    return true;
}

bool AppInstanceMonitor::isListening() const
{
    return server && server->isListening();
}
