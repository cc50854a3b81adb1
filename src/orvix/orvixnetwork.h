#ifndef ORVIXNETWORK_H
#define ORVIXNETWORK_H

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>

class OrvixAdmissionPrompt;
class OrvixMessageParser;
class QTcpServer;
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketCorsAuthenticator;
class QWebSocketServer;

// The TCP and web socket servers of the remote control. A connection to the web socket port
// must send its whole opening handshake within kWholeRequestMs of arriving, and at most
// kMaxHandshakingConnections wait for theirs at once, so that connections that stay silent or
// send it slowly cannot keep a viewer from starting. Viewers on this computer are served
// at once; a viewer from another address waits until the teacher lets it in. A connection
// that sends no request within kRequestDeadlineMs of being served is closed, and one whose
// request has not arrived whole within kWholeRequestMs of its first byte too. A viewer of this
// computer that finds every place taken takes the place of the connection that has waited
// longest without a whole request, or else of one quiet for longer than the deadline; another
// address holds at most kMaxPlacesPerAddress places, and the viewers that wait for the
// teacher's answer have places of their own, so that neither idle, slow nor waiting
// connections can lock the others out.
class OrvixNetwork : public QObject
{
    Q_OBJECT
public:
    explicit OrvixNetwork(QObject *parent = nullptr);
    ~OrvixNetwork() override;

    void start();
    void stop();
    QTcpServer *tcpServer() const { return m_tcpServer; }
    QWebSocketServer *webSocketServer() const { return m_webSocketServer; }

    // Whether a peer at this address is served without asking the teacher.
    static bool isLocalPeer(const QHostAddress &address);
    // Lets a test give a connection another peer address than the one it came from.
    static void setPeerAddressMapper(std::function<QHostAddress(const QHostAddress &)> mapper);
    // How long a question waits for the teacher's answer before the viewer is refused.
    void setAdmissionTimeout(int milliseconds) { m_admissionTimeoutMs = milliseconds; }

    static constexpr int kMaxRequestBytes = 64 * 1024;
    // Served connections of one server.
    static constexpr int kMaxConnectionsPerServer = 8;
    // Connections of one server waiting for the teacher's answer, beside the served ones.
    static constexpr int kMaxWaitingConnectionsPerServer = 8;
    static constexpr int kRequestDeadlineMs = 10 * 1000;
    // From a request's first byte to its last, never extended by the bytes between.
    static constexpr int kWholeRequestMs = 5 * 1000;
    // Places, served or waiting, that one address other than this computer's holds on a server.
    static constexpr int kMaxPlacesPerAddress = 2;
    static constexpr int kMaxHeldMessages = 8;
    // Connections to the web socket port that have not yet sent a whole opening handshake.
    static constexpr int kMaxHandshakingConnections = 16;
    static constexpr int kMaxHandshakeBytes = 16 * 1024;

public slots:
    void tcpNewConnection();
    void webSocketNewConnection();
    void serverError(QAbstractSocket::SocketError socketError);
    void socketState(QAbstractSocket::SocketState state);
    void socketError(QAbstractSocket::SocketError socketError);
    void readTcp();
    void readWebSocketText(QString message);
    void readWebSocketBin(QByteArray message);
    void sendTcpSocketReply(QTcpSocket *socket);
    void sendWebSocketReply(QWebSocket *socket);

private:
    struct Question
    {
        // The board's window may go first and take the question with it.
        QPointer<OrvixAdmissionPrompt> prompt;
        QTimer *timeout = nullptr;
        QList<QPointer<QObject>> connections;
    };

    void listenTcp();
    void listenWebSocket();
    void webSocketPortNewConnection();
    // Hands the connection to the web socket server once its opening handshake is whole.
    void readHandshake(QTcpSocket *socket);
    void closeLongestHandshaking();
    void checkOrigin(QWebSocketCorsAuthenticator *authenticator);
    QString peerOf(QObject *connection) const;
    // Decides what happens to a new connection of one of the servers: served at once, held
    // until the teacher answers (m_held), or refused and closed (false).
    bool admit(QObject *connection, const QString &address, QSet<QObject *> &connections);
    int servedCount(const QSet<QObject *> &connections) const;
    int waitingCount(const QSet<QObject *> &connections) const;
    // Closes the connection unless it sends a request in time.
    void startDeadline(QObject *connection);
    void requestArrived(QObject *connection);
    // Closes the connection unless the request begun now arrives whole in time.
    void startWholeRequestDeadline(QObject *connection);
    bool closeLongestWaiting(const QSet<QObject *> &connections);
    void closeLongestIdle(const QSet<QObject *> &connections);
    int placesOf(const QString &address, const QSet<QObject *> &connections) const;
    void ask(const QString &address);
    void onAnswer(const QString &address, bool allowed, bool timedOut);
    void handleTcp(QTcpSocket *socket);
    void handleWebSocketText(QWebSocket *socket, const QString &message);
    void closeConnection(QObject *connection);
    void forget(QObject *connection);

    QTcpServer *m_tcpServer = nullptr;
    QWebSocketServer *m_webSocketServer = nullptr;
    // Listens on the web socket port and keeps each connection until its handshake is whole.
    QTcpServer *m_webSocketListener = nullptr;
    // Connections still sending their opening handshake, and since when, on m_clock.
    QHash<QTcpSocket *, qint64> m_handshaking;
    OrvixMessageParser *m_parser = nullptr;
    QSet<QObject *> m_tcpConnections;
    QSet<QObject *> m_webSocketConnections;
    QSet<QObject *> m_held;
    // Let in after a wait: notifications posted while held find their bytes already read.
    QSet<QObject *> m_released;
    QHash<QObject *, QStringList> m_heldMessages;
    // Connections that have sent a request: no longer under the deadline.
    QSet<QObject *> m_requested;
    // When each served connection last sent a request, on m_clock.
    QHash<QObject *, qint64> m_lastRequest;
    // Since when each connection has waited without a whole request: its arrival or its last
    // request, on m_clock.
    QHash<QObject *, qint64> m_waitingSince;
    // The bytes of a TCP request that has begun and not yet arrived whole.
    QHash<QObject *, QByteArray> m_partial;
    QElapsedTimer m_clock;
    QHash<QObject *, QString> m_peers;
    QHash<QString, Question> m_questions;
    QSet<QString> m_allowed;
    QSet<QString> m_denied;
    int m_admissionTimeoutMs = 120000;
};

#endif // ORVIXNETWORK_H
