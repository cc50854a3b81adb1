#include "orvixnetwork.h"

#include "core/settings.h"
#include "orvixadmissionprompt.h"
#include "orvixboardaccess.h"
#include "orvixmessageparser.h"

#include <QDebug>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>
#include <QWidget>

namespace {
constexpr int kMaxPendingConnections = 2;
const QString kServerName = QStringLiteral("tavrin");
const QByteArray kHostHeader = QByteArrayLiteral("\r\nHost:");
const char *const kHttpMethods[]
        = {"GET ", "POST ", "PUT ", "HEAD ", "OPTIONS ", "DELETE ", "PATCH ", "CONNECT "};

std::function<QHostAddress(const QHostAddress &)> g_peerMapper;

// A browser's page may reach the TCP port too; it speaks HTTP, never the viewers' protocol.
bool looksLikeHttp(const QByteArray &data)
{
    for (const char *method : kHttpMethods) {
        if (data.startsWith(method))
            return true;
    }
    return data.contains(kHostHeader);
}

QString addressText(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}
} // namespace

OrvixNetwork::OrvixNetwork(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QAbstractSocket::SocketError>();
    qRegisterMetaType<QAbstractSocket::SocketState>();
}

OrvixNetwork::~OrvixNetwork()
{
    stop();
}

bool OrvixNetwork::isLocalPeer(const QHostAddress &address)
{
    if (address.isLoopback())
        return true;
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 && QHostAddress(v4).isLoopback();
}

void OrvixNetwork::setPeerAddressMapper(std::function<QHostAddress(const QHostAddress &)> mapper)
{
    g_peerMapper = std::move(mapper);
}

void OrvixNetwork::start()
{
    listenTcp();
    listenWebSocket();
    if (!m_parser)
        m_parser = new OrvixMessageParser(this);
}

void OrvixNetwork::listenTcp()
{
    if (m_tcpServer)
        return;
    m_tcpServer = new QTcpServer(this);
    m_tcpServer->setMaxPendingConnections(kMaxPendingConnections);
    connect(m_tcpServer, &QTcpServer::newConnection, this, &OrvixNetwork::tcpNewConnection,
            Qt::QueuedConnection);
    connect(m_tcpServer, &QTcpServer::acceptError, this, &OrvixNetwork::serverError,
            Qt::QueuedConnection);
    if (!m_tcpServer->listen(QHostAddress::Any, Settings::instance()->orvixViewerTcpPort))
        qDebug() << "OrvixNetwork: tcp server error unable to listen:"
                 << m_tcpServer->errorString();
    else
        qDebug() << "OrvixNetwork: tcp server listen on:" << m_tcpServer->serverAddress()
                 << m_tcpServer->serverPort();
}

void OrvixNetwork::listenWebSocket()
{
    if (m_webSocketServer)
        return;
    m_webSocketServer = new QWebSocketServer(kServerName, QWebSocketServer::NonSecureMode, this);
    m_webSocketServer->setMaxPendingConnections(kMaxPendingConnections);
    connect(m_webSocketServer, &QWebSocketServer::newConnection, this,
            &OrvixNetwork::webSocketNewConnection, Qt::QueuedConnection);
    connect(m_webSocketServer, &QWebSocketServer::acceptError, this, &OrvixNetwork::serverError,
            Qt::QueuedConnection);
    // The answer is read as soon as the signal returns, so it must be given directly.
    connect(m_webSocketServer, &QWebSocketServer::originAuthenticationRequired, this,
            &OrvixNetwork::checkOrigin, Qt::DirectConnection);
    if (!m_webSocketServer->listen(QHostAddress::Any, Settings::instance()->orvixViewerWSPort))
        qDebug() << "OrvixNetwork: web socket error unable to listen:"
                 << m_webSocketServer->errorString();
    else
        qDebug() << "OrvixNetwork: web socket server listen on:"
                 << m_webSocketServer->serverAddress() << m_webSocketServer->serverPort();
}

void OrvixNetwork::checkOrigin(QWebSocketCorsAuthenticator *authenticator)
{
    // Browsers always name the page's origin; viewer applications send none. A page in the
    // teacher's own browser is a local peer and must not drive the board unless listed.
    const QString origin = authenticator->origin();
    if (origin.isEmpty() || Settings::instance()->orvixViewerAllowedOrigins.contains(origin))
        return;
    qDebug() << "OrvixNetwork: refused web socket origin:" << origin;
    authenticator->setAllowed(false);
}

void OrvixNetwork::stop()
{
    for (Question &question : m_questions) {
        delete question.prompt;
        question.prompt = nullptr;
    }
    m_questions.clear();
    if (m_tcpServer) {
        if (m_tcpServer->isListening()) {
            qDebug("OrvixNetwork: closing tcp server...");
            m_tcpServer->close();
        }
        delete m_tcpServer;
        m_tcpServer = nullptr;
    }
    if (m_webSocketServer) {
        if (m_webSocketServer->isListening()) {
            qDebug("OrvixNetwork: closing web socket server...");
            m_webSocketServer->close();
        }
        delete m_webSocketServer;
        m_webSocketServer = nullptr;
    }
    delete m_parser;
    m_parser = nullptr;
}

QString OrvixNetwork::peerOf(QObject *connection) const
{
    QHostAddress address;
    if (auto *socket = qobject_cast<QTcpSocket *>(connection))
        address = socket->peerAddress();
    else if (auto *webSocket = qobject_cast<QWebSocket *>(connection))
        address = webSocket->peerAddress();
    if (g_peerMapper)
        address = g_peerMapper(address);
    return addressText(address);
}

void OrvixNetwork::tcpNewConnection()
{
    while (m_tcpServer && m_tcpServer->hasPendingConnections()) {
        qDebug("OrvixNetwork: tcp server new connection");
        QTcpSocket *socket = m_tcpServer->nextPendingConnection();
        if (!socket) {
            qDebug("OrvixViewer: server error, got null ptr to socket");
            continue;
        }
        const QString address = peerOf(socket);
        m_peers.insert(socket, address);
        connect(socket, &QObject::destroyed, this, &OrvixNetwork::forget);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        if (m_tcpConnections.size() >= kMaxConnectionsPerServer) {
            qDebug().noquote() << "OrvixNetwork: too many connections, refused:" << address;
            closeConnection(socket);
            continue;
        }
        m_tcpConnections.insert(socket);
        // Bytes beyond one request wait in the system, not in the program's memory.
        socket->setReadBufferSize(kMaxRequestBytes + 1);
        connect(socket, &QAbstractSocket::stateChanged, this, &OrvixNetwork::socketState,
                Qt::QueuedConnection);
        connect(socket, &QIODevice::readyRead, this, &OrvixNetwork::readTcp, Qt::QueuedConnection);
        connect(socket, &QAbstractSocket::errorOccurred, this, &OrvixNetwork::socketError,
                Qt::QueuedConnection);
        admit(socket, address);
    }
}

void OrvixNetwork::webSocketNewConnection()
{
    while (m_webSocketServer && m_webSocketServer->hasPendingConnections()) {
        qDebug("OrvixNetwork: web socket server new connection");
        QWebSocket *socket = m_webSocketServer->nextPendingConnection();
        if (!socket) {
            qDebug("OrvixNetwork: web socket server error, null ptr to socket");
            continue;
        }
        const QString address = peerOf(socket);
        m_peers.insert(socket, address);
        connect(socket, &QObject::destroyed, this, &OrvixNetwork::forget);
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        if (m_webSocketConnections.size() >= kMaxConnectionsPerServer) {
            qDebug().noquote() << "OrvixNetwork: too many connections, refused:" << address;
            closeConnection(socket);
            continue;
        }
        m_webSocketConnections.insert(socket);
        // Qt closes a connection whose message or frame is larger (close code 1009).
        socket->setMaxAllowedIncomingMessageSize(kMaxRequestBytes);
        socket->setMaxAllowedIncomingFrameSize(kMaxRequestBytes);
        connect(socket, &QWebSocket::stateChanged, this, &OrvixNetwork::socketState,
                Qt::QueuedConnection);
        connect(socket, &QWebSocket::textMessageReceived, this, &OrvixNetwork::readWebSocketText,
                Qt::QueuedConnection);
        connect(socket, &QWebSocket::binaryMessageReceived, this, &OrvixNetwork::readWebSocketBin,
                Qt::QueuedConnection);
        connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
                &OrvixNetwork::socketError, Qt::QueuedConnection);
        admit(socket, address);
    }
}

bool OrvixNetwork::admit(QObject *connection, const QString &address)
{
    if (isLocalPeer(QHostAddress(address)) || m_allowed.contains(address))
        return true;
    if (m_denied.contains(address)) {
        qDebug().noquote() << "OrvixNetwork: refused connection from:" << address;
        closeConnection(connection);
        return false;
    }
    m_held.insert(connection);
    if (!m_questions.contains(address))
        ask(address);
    m_questions[address].connections.append(connection);
    return false;
}

void OrvixNetwork::ask(const QString &address)
{
    // Over the board when it is shown; otherwise (desktop mode, a minimised window) a window
    // of its own, so that the teacher still sees it.
    OrvixBoardAccess *board = OrvixBoardAccess::instance();
    QWidget *over = board ? board->boardWidget() : nullptr;
    if (over && !over->isVisible())
        over = nullptr;
    Question question;
    question.prompt = new OrvixAdmissionPrompt(address, over);
    connect(question.prompt, &OrvixAdmissionPrompt::answered, this,
            [this, address](bool allowed) { onAnswer(address, allowed, false); });
    question.timeout = new QTimer(question.prompt);
    question.timeout->setSingleShot(true);
    connect(question.timeout, &QTimer::timeout, this,
            [this, address]() { onAnswer(address, false, true); });
    question.timeout->start(m_admissionTimeoutMs);
    question.prompt->show();
    question.prompt->raise();
    m_questions.insert(address, question);
}

void OrvixNetwork::onAnswer(const QString &address, bool allowed, bool timedOut)
{
    if (!m_questions.contains(address))
        return;
    const Question question = m_questions.take(address);
    if (question.prompt) {
        question.prompt->hide();
        question.prompt->deleteLater();
    }
    if (!allowed) {
        // After a time-out the next connection asks again; a refusal holds until the end.
        if (!timedOut)
            m_denied.insert(address);
        qDebug().noquote() << "OrvixNetwork: refused connection from:" << address;
        for (const QPointer<QObject> &connection : question.connections) {
            if (connection)
                closeConnection(connection);
        }
        return;
    }
    m_allowed.insert(address);
    qDebug().noquote() << "OrvixNetwork: viewer allowed:" << address;
    for (const QPointer<QObject> &connection : question.connections) {
        if (!connection)
            continue;
        m_held.remove(connection);
        if (auto *socket = qobject_cast<QTcpSocket *>(connection.data())) {
            m_released.insert(socket);
            if (socket->bytesAvailable() > 0)
                handleTcp(socket);
        } else if (auto *webSocket = qobject_cast<QWebSocket *>(connection.data())) {
            const QStringList messages = m_heldMessages.take(webSocket);
            for (const QString &message : messages) {
                if (!m_webSocketConnections.contains(webSocket))
                    break;
                handleWebSocketText(webSocket, message);
            }
        }
    }
}

void OrvixNetwork::serverError(QAbstractSocket::SocketError error)
{
    if (m_tcpServer && sender() == m_tcpServer)
        qDebug() << "OrvixNetwork: tcp server error accepting new connection:" << error
                 << m_tcpServer->errorString();
    else if (m_webSocketServer)
        qDebug() << "OrvixNetwork: web socket server error accepting new connection:" << error
                 << m_webSocketServer->errorString();
}

void OrvixNetwork::socketState(QAbstractSocket::SocketState state)
{
    qDebug() << "\tSocket:" << static_cast<const void *>(sender()) << "state changed:" << state;
}

void OrvixNetwork::socketError(QAbstractSocket::SocketError error)
{
    qDebug() << "\tError Socket:" << static_cast<const void *>(sender())
             << "state changed:" << error;
}

void OrvixNetwork::readTcp()
{
    // A connection closed since the notification was posted is no longer looked at.
    QObject *origin = sender();
    auto *socket = m_tcpConnections.contains(origin) ? qobject_cast<QTcpSocket *>(origin) : nullptr;
    if (!socket) {
        qDebug("OrvixViewer: read error, sender tcp socket ptr is null.");
        return;
    }
    if (m_released.contains(socket)) {
        if (socket->bytesAvailable() == 0)
            return;
        m_released.remove(socket);
    }
    if (m_held.contains(socket)) {
        if (socket->bytesAvailable() > kMaxRequestBytes) {
            qDebug("OrvixNetwork: request too large, closing connection.");
            closeConnection(socket);
        }
        return;
    }
    handleTcp(socket);
}

void OrvixNetwork::handleTcp(QTcpSocket *socket)
{
    if (socket->bytesAvailable() > kMaxRequestBytes) {
        qDebug("OrvixNetwork: request too large, closing connection.");
        closeConnection(socket);
        return;
    }
    const QByteArray request = socket->readAll();
    if (looksLikeHttp(request)) {
        qDebug("OrvixNetwork: http request refused on tcp server.");
        closeConnection(socket);
        return;
    }
    m_parser->parseMessage(request);
    sendTcpSocketReply(socket);
}

void OrvixNetwork::readWebSocketText(QString message)
{
    QObject *origin = sender();
    auto *socket = m_webSocketConnections.contains(origin) ? qobject_cast<QWebSocket *>(origin)
                                                           : nullptr;
    if (!socket) {
        qDebug("OrvixViewer: read error, sender web socket ptr is null.");
        return;
    }
    if (m_held.contains(socket)) {
        QStringList &held = m_heldMessages[socket];
        if (held.size() >= kMaxHeldMessages)
            qDebug().noquote() << "OrvixNetwork: held message dropped from:"
                               << m_peers.value(socket);
        else
            held.append(message);
        return;
    }
    handleWebSocketText(socket, message);
}

void OrvixNetwork::handleWebSocketText(QWebSocket *socket, const QString &message)
{
    m_parser->parseMessage(message.toUtf8());
    sendWebSocketReply(socket);
}

void OrvixNetwork::readWebSocketBin(QByteArray message)
{
    qDebug() << "OrvixNetwork: web socket binary data:" << message.left(kMaxRequestBytes);
}

void OrvixNetwork::sendTcpSocketReply(QTcpSocket *socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState) {
        qDebug("Error, unable to send reply, socket not connected.");
        return;
    }
    socket->write(m_parser->reply());
}

void OrvixNetwork::sendWebSocketReply(QWebSocket *socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState) {
        qDebug("Error, unable to send reply, socket not connected.");
        return;
    }
    socket->sendTextMessage(QString::fromUtf8(m_parser->reply()));
}

void OrvixNetwork::closeConnection(QObject *connection)
{
    m_held.remove(connection);
    m_released.remove(connection);
    m_heldMessages.remove(connection);
    m_tcpConnections.remove(connection);
    m_webSocketConnections.remove(connection);
    if (auto *socket = qobject_cast<QTcpSocket *>(connection)) {
        socket->abort();
        socket->deleteLater();
    } else if (auto *webSocket = qobject_cast<QWebSocket *>(connection)) {
        webSocket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        webSocket->deleteLater();
    }
}

void OrvixNetwork::forget(QObject *connection)
{
    m_held.remove(connection);
    m_released.remove(connection);
    m_heldMessages.remove(connection);
    m_tcpConnections.remove(connection);
    m_webSocketConnections.remove(connection);
    m_peers.remove(connection);
}
