#ifndef LOCALUPDATESERVER_H
#define LOCALUPDATESERVER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// An HTTP server on 127.0.0.1 for the update check: it answers every request with what the
// test put on a path (unknown paths give 404), and counts the requests of each path and when
// they came, in milliseconds since the server was made or restartClock() last ran.
class LocalUpdateServer : public QObject
{
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray location;
    };

    LocalUpdateServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, &LocalUpdateServer::accept);
        m_clock.start();
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void serve(const QString &path, const QByteArray &body, int status = 200,
               const QByteArray &location = {})
    {
        m_routes.insert(path, Response{status, body, location});
    }
    int hits(const QString &path) const { return m_hits.value(path); }
    QList<qint64> requestTimes(const QString &path) const { return m_times.value(path); }
    void restartClock() { m_clock.restart(); }

    // An address on this machine where nothing listens: a connection to it is refused.
    static QString refusingUrl(const QString &path)
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void answer(QTcpSocket *socket)
    {
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QString path
                = QString::fromLatin1(request.left(request.indexOf("\r\n")).split(' ').value(1));
        m_requests.remove(socket);
        ++m_hits[path];
        m_times[path].append(m_clock.elapsed());
        const Response response
                = m_routes.value(path, Response{404, QByteArrayLiteral("not found"), {}});
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status)
                          + " Status\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(response.body.size()) + "\r\n";
        if (!response.location.isEmpty())
            head += "Location: " + response.location + "\r\n";
        socket->write(head + "\r\n" + response.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QElapsedTimer m_clock;
    QHash<QString, Response> m_routes;
    QHash<QString, int> m_hits;
    QHash<QString, QList<qint64>> m_times;
    QHash<QTcpSocket *, QByteArray> m_requests;
};

#endif // LOCALUPDATESERVER_H
