#include "appinstancemonitor.h"

#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
const QString kServerName = QStringLiteral("Quellmark");
// A running copy answers at once; a long wait only delays a normal start.
constexpr int kConnectTimeoutMs = 500;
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

void AppInstanceMonitor::startListening()
{
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName();
    bool listening = server->listen(name);
    if (!listening && server->serverError() == QAbstractSocket::AddressInUseError) {
        // Nobody answered on the name a moment ago, so the socket was left by a copy that crashed.
        QLocalServer::removeServer(name);
        listening = server->listen(name);
    }
    if (!listening)
        qDebug().noquote() << QStringLiteral("Info: unable to listen ") + server->errorString();
}

bool AppInstanceMonitor::isListening() const
{
    return server && server->isListening();
}
