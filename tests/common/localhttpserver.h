#ifndef LOCALHTTPSERVER_H
#define LOCALHTTPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

// An HTTP/1.1 server on 127.0.0.1 and a free port for the online sources' tests. The test
// scripts the answer of each path (status, headers, body, a delay, a connection cut after
// part of the body, or no answer at all) and reads back every request received. Made with
// Tls it speaks HTTPS with a certificate made for this test process, which this process alone
// trusts; the program's own certificate checks stay on.
class LocalHttpServer : public QObject
{
public:
    enum Security { Plain, Tls };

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
        // When not negative, the length the answer announces in place of the body's.
        qint64 announcedLength = -1;
        // The body goes as one chunk with no length announced; a cut leaves the chunk short.
        bool chunked = false;
        // The connection stays open after the body: with a larger announced length the client
        // keeps waiting for the rest.
        bool keepOpen = false;
    };
    // How the server's side of a request ended, as its log keeps it.
    enum class Outcome { Open, Answered, ClosedByClient };
    struct LogEntry
    {
        QByteArray method;
        QString path;
        Outcome outcome = Outcome::Open;
    };
    struct Request
    {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    explicit LocalHttpServer(Security security = Plain)
        : m_server(security == Tls)
    {
        if (security == Tls && !trustTestCertificate())
            qWarning("No test certificate could be made; HTTPS answers will fail");
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    }

    ~LocalHttpServer() override
    {
        // The listener's sockets close as it goes, after the log: they must not write to it.
        for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
            disconnect(socket, nullptr, this, nullptr);
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("%1://%2%3")
                .arg(m_server.tls ? QStringLiteral("https") : QStringLiteral("http"), hostAndPort(),
                     path);
    }
    // "127.0.0.1:port", as the program's host settings take it.
    QString hostAndPort() const
    {
        return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
    }
    // Stops listening and drops every open connection: the service is gone.
    void stop()
    {
        m_server.close();
        for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
            socket->abort();
    }
    void serve(const QString &path, const Answer &answer) { m_answers.insert(path, answer); }
    // Answers a path by what was asked, for services whose answer depends on the query.
    void respond(const QString &path, const std::function<Answer(const Request &)> &responder)
    {
        m_responders.insert(path, responder);
    }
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
    // Every request in the order received, with how it ended: answered, given up by the
    // client before its answer, or still open.
    const QList<LogEntry> &log() const { return m_log; }
    // Requests of the path whose connection is open and unanswered: the client still waits.
    int stillOpen(const QString &path) const
    {
        int n = 0;
        for (const LogEntry &entry : m_log)
            n += entry.path == path && entry.outcome == Outcome::Open ? 1 : 0;
        return n;
    }
    int closedByClient(const QString &path) const
    {
        int n = 0;
        for (const LogEntry &entry : m_log)
            n += entry.path == path && entry.outcome == Outcome::ClosedByClient ? 1 : 0;
        return n;
    }

private:
    // The certificate and key of this process's HTTPS servers, made once with openssl and
    // added to this process's trusted authorities.
    struct TestCertificate
    {
        QSslCertificate certificate;
        QSslKey key;
    };
    static const TestCertificate &testCertificate()
    {
        static const TestCertificate made = [] {
            TestCertificate result;
            QTemporaryDir folder;
            const QString cert = folder.filePath(QStringLiteral("cert.pem"));
            const QString key = folder.filePath(QStringLiteral("key.pem"));
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"),
                           QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                           QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"),
                           QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                           QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                           QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
            if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
                return result;
            QFile certFile(cert);
            QFile keyFile(key);
            if (certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly)) {
                result.certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
                result.key = QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
            }
            return result;
        }();
        return made;
    }
    static bool trustTestCertificate()
    {
        const TestCertificate &made = testCertificate();
        if (made.certificate.isNull() || made.key.isNull())
            return false;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        if (!configuration.caCertificates().contains(made.certificate)) {
            configuration.addCaCertificate(made.certificate);
            QSslConfiguration::setDefaultConfiguration(configuration);
        }
        return true;
    }

    // Hands out plain sockets, or sockets that start the server's side of TLS at once.
    class Listener : public QTcpServer
    {
    public:
        explicit Listener(bool secure)
            : tls(secure)
        {
        }
        const bool tls;

    protected:
        void incomingConnection(qintptr descriptor) override
        {
            if (!tls) {
                QTcpServer::incomingConnection(descriptor);
                return;
            }
            auto *socket = new QSslSocket(this);
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
            socket->setLocalCertificate(testCertificate().certificate);
            socket->setPrivateKey(testCertificate().key);
            addPendingConnection(socket);
            socket->startServerEncryption();
        }
    };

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
        const int logged = m_log.size();
        m_log.append({request.method, request.path, Outcome::Open});
        connect(socket, &QTcpSocket::disconnected, this, [this, logged]() {
            if (m_log[logged].outcome == Outcome::Open)
                m_log[logged].outcome = Outcome::ClosedByClient;
        });
        Answer missing;
        missing.status = 404;
        missing.body = QByteArrayLiteral("not found");
        const Answer answer = m_responders.contains(request.path)
                                      ? m_responders.value(request.path)(request)
                                      : m_answers.value(request.path, missing);
        if (answer.hold)
            return;
        ++m_waiting;
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(answer.delay, this, [this, guard, answer, logged]() {
            --m_waiting;
            if (!guard)
                return;
            if (m_log[logged].outcome == Outcome::Open)
                m_log[logged].outcome = Outcome::Answered;
            send(guard, answer);
        });
    }

    void send(QTcpSocket *socket, const Answer &answer)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status)
                          + " Status\r\nConnection: close\r\n";
        if (answer.chunked) {
            head += "Transfer-Encoding: chunked\r\n";
        } else {
            head += "Content-Length: "
                    + QByteArray::number(answer.announcedLength >= 0 ? answer.announcedLength
                                                                     : qint64(answer.body.size()))
                    + "\r\n";
        }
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
        if (answer.keepOpen) {
            socket->flush();
            return;
        }
        socket->disconnectFromHost();
    }

    Listener m_server;
    QMap<QString, Answer> m_answers;
    QMap<QString, std::function<Answer(const Request &)>> m_responders;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    QList<LogEntry> m_log;
    int m_waiting = 0;
};

#endif // LOCALHTTPSERVER_H
