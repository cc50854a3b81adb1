#include "appinstancemonitor.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {
const QString kServerName = QStringLiteral("Quellmark");
// A running copy answers at once; a long wait only delays a normal start.
constexpr int kConnectTimeoutMs = 500;
// Long enough for another copy to set up its socket on a busy machine.
constexpr int kTurnTimeoutMs = 10000;
// A hand-over is a few file names; anything longer is no copy of this program talking.
constexpr qint64 kHandOverMaximumBytes = 64 * 1024;
// A connection that neither says its files nor closes is dropped after this.
constexpr int kHandOverTimeoutMs = 10000;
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
    connect(server, &QLocalServer::newConnection, this, &AppInstanceMonitor::acceptConnections);
    const bool listening = server->listen(name);
    if (!listening)
        qDebug().noquote() << QStringLiteral("Info: unable to listen ") + server->errorString();
    return true;
}

bool AppInstanceMonitor::isListening() const
{
    return server && server->isListening();
}

bool AppInstanceMonitor::handOver(const QStringList &files) const
{
    QByteArray message;
    for (const QString &file : files)
        message += QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded() + '\n';
    if (message.isEmpty() || message.size() > kHandOverMaximumBytes)
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverName(), QIODevice::ReadWrite);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kTurnTimeoutMs))
            return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kTurnTimeoutMs);
    return true;
}

QStringList AppInstanceMonitor::takeHandedFiles()
{
    QStringList files;
    files.swap(handedFiles);
    return files;
}

void AppInstanceMonitor::acceptConnections()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        // A copy that only looks whether this one runs closes without a word.
        connect(socket, &QLocalSocket::disconnected, this,
                [this, socket] { readHandedFiles(socket); });
        connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            if (socket->bytesAvailable() > kHandOverMaximumBytes)
                socket->abort();
        });
        QTimer::singleShot(kHandOverTimeoutMs, socket, [socket] { socket->abort(); });
        if (socket->state() != QLocalSocket::ConnectedState)
            readHandedFiles(socket);
    }
}

void AppInstanceMonitor::readHandedFiles(QLocalSocket *socket)
{
    // Read once, whether the end came as a signal or had come before the socket was taken.
    disconnect(socket, &QLocalSocket::disconnected, this, nullptr);
    socket->deleteLater();
    const QByteArray message = socket->readAll();
    if (message.size() > kHandOverMaximumBytes)
        return;
    const QList<QByteArray> lines = message.split('\n');
    QStringList files;
    for (const QByteArray &line : lines) {
        const QUrl url = QUrl::fromEncoded(line.trimmed(), QUrl::StrictMode);
        // Only absolute local files: the running copy opens them as its open dialog would.
        if (url.isValid() && url.isLocalFile() && QFileInfo(url.toLocalFile()).isAbsolute())
            files.append(QDir::cleanPath(url.toLocalFile()));
    }
    if (files.isEmpty())
        return;
    qDebug().noquote() << QStringLiteral("Files handed over by another copy:")
                       << files.join(QStringLiteral(", "));
    handedFiles += files;
    emit filesHandedOver();
}

#include "moc_appinstancemonitor.cpp"
