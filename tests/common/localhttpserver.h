#ifndef LOCALHTTPSERVER_H
#define LOCALHTTPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

// An HTTP/1.1 server on 127.0.0.1 and a free port for the online sources' tests. The test
// scripts the answer of each path (status, headers, body, a delay, a connection cut after
// part of the body, or no answer at all) and reads back every request received.
class LocalHttpServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        // Milliseconds before the answer is sent.
        int delay = 0;
        // When not negative, only this many bytes of the body are sent before the connection
        // is cut; the announced length stays the whole body's.
        int cutAfter = -1;
        // Never answered: the request waits until the client gives up.
        bool hold = false;
        // The body goes as one chunk with no length announced; a cut leaves the chunk short.
        bool chunked = false;
    };
    struct Request
    {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void serve(const QString &path, const Answer &answer) { m_answers.insert(path, answer); }
    void serve(const QString &path, const QByteArray &body, int status = 200)
    {
        Answer answer;
        answer.body = body;
        answer.status = status;
        serve(path, answer);
    }
    const QList<Request> &requests() const { return m_requests; }
    int hits(const QString &path) const
    {
        int n = 0;
        for (const Request &request : m_requests)
            n += request.path == path ? 1 : 0;
        return n;
    }
    // Requests received and not answered yet.
    int waiting() const { return m_waiting; }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const int headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        const QUrl target(QString::fromLatin1(first.value(1)));
        request.path = target.path();
        request.query = QUrlQuery(target);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                       lines.at(i).mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length").toInt();
        if (buffer.size() < headEnd + 4 + length)
            return;
        request.body = buffer.mid(headEnd + 4, length);
        m_buffers.remove(socket);
        m_requests.append(request);
        const Answer answer = m_answers.value(
                request.path, Answer{404, QByteArrayLiteral("not found"), {}, 0, -1, false, false});
        if (answer.hold)
            return;
        ++m_waiting;
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(answer.delay, this, [this, guard, answer]() {
            --m_waiting;
            if (guard)
                send(guard, answer);
        });
    }

    void send(QTcpSocket *socket, const Answer &answer)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status)
                          + " Status\r\nConnection: close\r\n";
        if (answer.chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        for (const auto &header : answer.headers)
            head += header.first + ": " + header.second + "\r\n";
        socket->write(head + "\r\n");
        if (answer.chunked)
            socket->write(QByteArray::number(answer.body.size(), 16) + "\r\n");
        if (answer.cutAfter >= 0) {
            socket->write(answer.body.left(answer.cutAfter));
            socket->flush();
            socket->abort();
            return;
        }
        socket->write(answer.body);
        if (answer.chunked)
            socket->write("\r\n0\r\n\r\n");
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QMap<QString, Answer> m_answers;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    int m_waiting = 0;
};

#endif // LOCALHTTPSERVER_H
