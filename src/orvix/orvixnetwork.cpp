/*
 * Listens for viewers on a TCP port and a web socket port, decides whom to serve and answers their
 * JSON requests through one shared parser. A web socket connection first waits in m_handshaking
 * until its HTTP header is whole, while a TCP one goes straight to admit(). There a connection is
 * closed, served at once, or held until the teacher answers the question for its address, and
 * onAnswer() then releases or closes what was held. The records are keyed by connection pointer,
 * so a new one has to be cleared in both closeConnection() and forget().
 */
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

#include <limits>

namespace {
// For the two listening servers. Further connections wait in the system until
// nextPendingConnection() makes room.
constexpr int kMaxPendingConnections = 2;
const QString kServerName = QStringLiteral("tavrin");
const QByteArray kHostHeader = QByteArrayLiteral("\r\nHost:");
const char *const kHttpMethods[]
        = {"GET ", "POST ", "PUT ", "HEAD ", "OPTIONS ", "DELETE ", "PATCH ", "CONNECT "};

std::function<QHostAddress(const QHostAddress &)> g_peerMapper;

// A browser's page may reach the TCP port too; it speaks HTTP, never the viewers' protocol.
bool looksLikeHttp(const QByteArray &data)
{
    // handleTcp() asks this after isWholeRequest(), which takes text that begins with a letter as
    // whole, so a request line such as "GET /" is recognised from its first piece.
    for (const char *method : kHttpMethods) {
        if (data.startsWith(method))
            return true;
    }
    return data.contains(kHostHeader);
}

// Viewers send one JSON text a request; it is whole once every bracket it opened is closed.
// Anything else is handed on as it comes, to be answered as before.
bool isWholeRequest(const QByteArray &data)
{
    // For {"a":"}"} the first brace makes depth 1, the brace inside the string is skipped and the
    // last one brings depth back to 0: whole. For {"a": depth stays 1, so more bytes are awaited.
    // An escaped quote does not end a string. The kinds of bracket are not matched against each
    // other; that is left to the JSON parser.
    int depth = 0;
    bool opened = false;
    bool inString = false;
    bool escaped = false;
    for (const char c : data) {
        if (!opened) {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                continue;
            if (c != '{' && c != '[')
                return true;
            opened = true;
        }
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    // Empty or blank data never opens a bracket and counts as whole, so it is not waited on.
    return !opened || depth <= 0;
}

// Writes an IPv4 address that arrives in IPv6 form in its plain IPv4 form. The limits and the
// teacher's answers compare these texts, so one viewer must not appear under two spellings.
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
    // The times kept in the records are milliseconds of this clock, so they can be compared with
    // each other but are not times of day.
    m_clock.start();
    // Queued connections copy their arguments, and Qt can do that only for types it has
    // registered.
    qRegisterMetaType<QAbstractSocket::SocketError>();
    qRegisterMetaType<QAbstractSocket::SocketState>();
}

OrvixNetwork::~OrvixNetwork()
{
    // Done while the members still exist: sockets deleted along with their servers call forget(),
    // which changes the records.
    stop();
}

bool OrvixNetwork::isLocalPeer(const QHostAddress &address)
{
    if (address.isLoopback())
        return true;
    // An IPv4 loopback address may come in IPv6 form, so it is tested again as plain IPv4.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 && QHostAddress(v4).isLoopback();
}

void OrvixNetwork::setPeerAddressMapper(std::function<QHostAddress(const QHostAddress &)> mapper)
{
    g_peerMapper = std::move(mapper);
}

// May be called again while running, since whatever already exists is left as it is. A server
// whose port could not be had exists too, so the port is tried again only after stop().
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
    // The slot runs later from the event loop. By then several connections may be waiting, or
    // none, which is why tcpNewConnection() loops until the server has no more.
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
    // It is handed only connections whose handshake is whole, and hands each on at once: none
    // is refused for a queue that a crowd arriving together has filled.
    m_webSocketServer->setMaxPendingConnections(kMaxHandshakingConnections);
    connect(m_webSocketServer, &QWebSocketServer::newConnection, this,
            &OrvixNetwork::webSocketNewConnection, Qt::DirectConnection);
    // The answer is read as soon as the signal returns, so it must be given directly.
    connect(m_webSocketServer, &QWebSocketServer::originAuthenticationRequired, this,
            &OrvixNetwork::checkOrigin, Qt::DirectConnection);
    // This server owns the port, and m_webSocketServer never listens itself: it gets its sockets
    // from readHandshake(). That way the number, the size and the duration of unfinished
    // handshakes can be limited before a web socket exists.
    m_webSocketListener = new QTcpServer(this);
    m_webSocketListener->setMaxPendingConnections(kMaxPendingConnections);
    connect(m_webSocketListener, &QTcpServer::newConnection, this,
            &OrvixNetwork::webSocketPortNewConnection, Qt::QueuedConnection);
    connect(m_webSocketListener, &QTcpServer::acceptError, this, &OrvixNetwork::serverError,
            Qt::QueuedConnection);
    if (!m_webSocketListener->listen(QHostAddress::Any, Settings::instance()->orvixViewerWSPort))
        qDebug() << "OrvixNetwork: web socket error unable to listen:"
                 << m_webSocketListener->errorString();
    else
        qDebug() << "OrvixNetwork: web socket server listen on:"
                 << m_webSocketListener->serverAddress() << m_webSocketListener->serverPort();
}

// Gives each new connection on the web socket port a place in m_handshaking, a deadline and a
// reader. It leaves that map when its header is whole, when it is closed or when it is destroyed.
void OrvixNetwork::webSocketPortNewConnection()
{
    while (m_webSocketListener && m_webSocketListener->hasPendingConnections()) {
        QTcpSocket *socket = m_webSocketListener->nextPendingConnection();
        if (!socket)
            continue;
        const QString address = peerOf(socket);
        if (!isLocalPeer(QHostAddress(address))) {
            // Only unfinished handshakes are counted here; admit() counts the finished web sockets
            // of an address separately. Viewers of this computer are not limited by address.
            int places = 0;
            for (auto it = m_handshaking.cbegin(); it != m_handshaking.cend(); ++it)
                places += peerOf(it.key()) == address ? 1 : 0;
            if (places >= kMaxPlacesPerAddress) {
                qDebug().noquote()
                        << "OrvixNetwork: too many connections from one address, refused:"
                        << address;
                socket->abort();
                socket->deleteLater();
                continue;
            }
        }
        // A newcomer always gets a place to send its handshake in.
        if (m_handshaking.size() >= kMaxHandshakingConnections)
            closeLongestHandshaking();
        // The start time is what closeLongestHandshaking() compares.
        m_handshaking.insert(socket, m_clock.elapsed());
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this,
                [this, socket]() { m_handshaking.remove(socket); });
        connect(socket, &QIODevice::readyRead, this, [this, socket]() { readHandshake(socket); });
        // A child of the connection: it goes with it. The time is not extended by bytes that
        // keep coming.
        auto *deadline = new QTimer(socket);
        deadline->setObjectName(QStringLiteral("handshakeDeadline"));
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this, socket, address]() {
            // Nothing removed means that the connection was handed on or closed before the time
            // ran out.
            if (!m_handshaking.remove(socket))
                return;
            qDebug().noquote() << "OrvixNetwork: handshake not whole in time, closing connection:"
                               << address;
            socket->abort();
            socket->deleteLater();
        });
        deadline->start(kWholeRequestMs);
        // Bytes that came before readyRead was connected may bring no further signal, so they are
        // looked at now.
        if (socket->bytesAvailable() > 0)
            readHandshake(socket);
    }
}

// Runs for each arrival of bytes and looks at the header from its start every time, because peek()
// leaves the bytes in the socket. An empty line ends an HTTP header. Without one the connection
// goes on waiting, unless the header already fills kMaxHandshakeBytes.
void OrvixNetwork::readHandshake(QTcpSocket *socket)
{
    if (!m_handshaking.contains(socket))
        return;
    // Only looked at: the web socket server reads the same bytes again.
    const QByteArray head = socket->peek(kMaxHandshakeBytes);
    if (!head.contains("\r\n\r\n")) {
        if (head.size() >= kMaxHandshakeBytes) {
            m_handshaking.remove(socket);
            qDebug().noquote() << "OrvixNetwork: handshake too large, closing connection:"
                               << peerOf(socket);
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    // Must come before the disconnect below, which also cuts the destroyed() handler that would
    // otherwise take the entry out of the map.
    m_handshaking.remove(socket);
    delete socket->findChild<QTimer *>(QStringLiteral("handshakeDeadline"),
                                       Qt::FindDirectChildrenOnly);
    // It still goes once its peer has gone; the web socket made of it notices.
    socket->disconnect(this);
    m_webSocketServer->handleConnection(socket);
}

// Frees one place by closing the connection with the smallest start time: of 1200, 5300 and 800 it
// is the one that began at 800. It does nothing when the map is empty.
void OrvixNetwork::closeLongestHandshaking()
{
    QTcpSocket *longest = nullptr;
    qint64 oldest = std::numeric_limits<qint64>::max();
    for (auto it = m_handshaking.cbegin(); it != m_handshaking.cend(); ++it) {
        if (it.value() < oldest) {
            oldest = it.value();
            longest = it.key();
        }
    }
    if (!longest)
        return;
    m_handshaking.remove(longest);
    qDebug().noquote()
            << "OrvixNetwork: connection without a whole handshake closed for a newcomer:"
            << peerOf(longest);
    longest->abort();
    longest->deleteLater();
}

void OrvixNetwork::checkOrigin(QWebSocketCorsAuthenticator *authenticator)
{
    // Browsers always name the page's origin; viewer applications send none. A page in the
    // teacher's own browser is a local peer and must not drive the board unless listed.
    const QString origin = authenticator->origin();
    // The authenticator allows by default, so returning here lets the connection in.
    if (origin.isEmpty() || Settings::instance()->orvixViewerAllowedOrigins.contains(origin))
        return;
    qDebug() << "OrvixNetwork: refused web socket origin:" << origin;
    authenticator->setAllowed(false);
}

// Brings the object back to where start() can begin anew. The teacher's answers in m_allowed and
// m_denied are not cleared here, so they outlast a stop.
void OrvixNetwork::stop()
{
    // The questions go first, and their time-outs with them as children of the prompts, so no
    // answer can reach onAnswer() once the connections are going.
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
        // The sockets a server hands out are its children and are deleted with it; forget() then
        // clears their records.
        delete m_tcpServer;
        m_tcpServer = nullptr;
    }
    if (m_webSocketListener) {
        if (m_webSocketListener->isListening()) {
            qDebug("OrvixNetwork: closing web socket server...");
            m_webSocketListener->close();
        }
        delete m_webSocketListener;
        m_webSocketListener = nullptr;
    }
    m_handshaking.clear();
    delete m_webSocketServer;
    m_webSocketServer = nullptr;
    delete m_parser;
    m_parser = nullptr;
}

// Takes either kind of connection. A mapper that has been set replaces the address before it
// becomes text, so the limits, the loopback test and the teacher's question go by the mapped
// address.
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
        // Kept as text because a socket can lose its peer address once it is closed, while the log
        // and placesOf() still need it.
        m_peers.insert(socket, address);
        connect(socket, &QObject::destroyed, this, &OrvixNetwork::forget);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        // After a false answer admit() has already closed the socket, so nothing more may be
        // connected to it.
        if (!admit(socket, address, m_tcpConnections))
            continue;
        // Bytes beyond one request wait in the system, not in the program's memory.
        socket->setReadBufferSize(kMaxRequestBytes + 1);
        connect(socket, &QAbstractSocket::stateChanged, this, &OrvixNetwork::socketState,
                Qt::QueuedConnection);
        connect(socket, &QIODevice::readyRead, this, &OrvixNetwork::readTcp, Qt::QueuedConnection);
        connect(socket, &QAbstractSocket::errorOccurred, this, &OrvixNetwork::socketError,
                Qt::QueuedConnection);
    }
}

// Takes over web sockets whose handshake is complete and treats them as tcpNewConnection() treats
// sockets, with the message limits set on the socket itself.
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
        if (!admit(socket, address, m_webSocketConnections))
            continue;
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
    }
}

// A server's set holds both served and held connections, and m_held tells them apart: of five
// connections with two held, three are served and two are waiting.
int OrvixNetwork::servedCount(const QSet<QObject *> &connections) const
{
    int count = 0;
    for (QObject *connection : connections)
        count += m_held.contains(connection) ? 0 : 1;
    return count;
}

int OrvixNetwork::waitingCount(const QSet<QObject *> &connections) const
{
    return connections.size() - servedCount(connections);
}

// Decides on a new connection. A refused address, too many places for one address or a full server
// closes it and gives false. True means that it was recorded, either served with a deadline or
// held for the teacher's answer, so callers must still look at m_held before they handle what it
// sends. The set passed in is the member set that closeConnection() also changes.
bool OrvixNetwork::admit(QObject *connection, const QString &address, QSet<QObject *> &connections)
{
    if (m_denied.contains(address)) {
        qDebug().noquote() << "OrvixNetwork: refused connection from:" << address;
        closeConnection(connection);
        return false;
    }
    const bool local = isLocalPeer(QHostAddress(address));
    // Held connections count as well, so one address cannot fill the waiting places while its
    // question is open.
    if (!local && placesOf(address, connections) >= kMaxPlacesPerAddress) {
        qDebug().noquote() << "OrvixNetwork: too many connections from one address, refused:"
                           << address;
        closeConnection(connection);
        return false;
    }
    const bool served = local || m_allowed.contains(address);
    // For a newcomer from this computer a connection without a whole request is closed first, and
    // an idle one only if there is none. An allowed viewer from elsewhere can displace only an
    // idle one.
    if (served && servedCount(connections) >= kMaxConnectionsPerServer) {
        // A viewer of this computer is always served.
        if (!local || !closeLongestWaiting(connections))
            closeLongestIdle(connections);
    }
    // Counted afresh, because the step above may have freed a place. Served and waiting
    // connections have limits of their own, so a crowd awaiting the teacher takes no served place.
    const bool full = served ? servedCount(connections) >= kMaxConnectionsPerServer
                             : waitingCount(connections) >= kMaxWaitingConnectionsPerServer;
    if (full) {
        qDebug().noquote() << "OrvixNetwork: too many connections, refused:" << address;
        closeConnection(connection);
        return false;
    }
    connections.insert(connection);
    m_waitingSince.insert(connection, m_clock.elapsed());
    if (served) {
        startDeadline(connection);
        return true;
    }
    m_held.insert(connection);
    // One question serves an address; its further connections join the list and share the answer.
    // ask() does not wait for the teacher and has stored the question by the time it returns.
    if (!m_questions.contains(address))
        ask(address);
    m_questions[address].connections.append(connection);
    return true;
}

// Gives a served connection limited time for its first whole request. A held one gets its deadline
// from onAnswer(), so the teacher's thinking time does not count against it.
void OrvixNetwork::startDeadline(QObject *connection)
{
    if (m_requested.contains(connection))
        return;
    // A child of the connection: it goes with it.
    auto *deadline = new QTimer(connection);
    deadline->setObjectName(QStringLiteral("requestDeadline"));
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, connection]() {
        // closeConnection() deletes the connection only later, so the timer can still fire after
        // it; the connection is then in neither set.
        if (m_requested.contains(connection) || m_held.contains(connection)
            || !(m_tcpConnections.contains(connection)
                 || m_webSocketConnections.contains(connection)))
            return;
        qDebug().noquote() << "OrvixNetwork: no request in time, closing connection:"
                           << m_peers.value(connection);
        closeConnection(connection);
    });
    deadline->start(kRequestDeadlineMs);
}

int OrvixNetwork::placesOf(const QString &address, const QSet<QObject *> &connections) const
{
    int count = 0;
    for (QObject *connection : connections)
        count += m_peers.value(connection) == address ? 1 : 0;
    return count;
}

// Started with the first piece of an unfinished request and not restarted by later pieces, so a
// sender that trickles its bytes still has to finish in time.
void OrvixNetwork::startWholeRequestDeadline(QObject *connection)
{
    auto *deadline = new QTimer(connection);
    deadline->setObjectName(QStringLiteral("wholeRequestDeadline"));
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, connection]() {
        if (!m_partial.contains(connection))
            return;
        qDebug().noquote() << "OrvixNetwork: request not whole in time, closing connection:"
                           << m_peers.value(connection);
        closeConnection(connection);
    });
    deadline->start(kWholeRequestMs);
}

// Called for each whole request, before it is carried out. It renews the times that
// closeLongestIdle() and closeLongestWaiting() compare and ends the deadlines. A timer that is not
// there is found as null, which delete accepts.
void OrvixNetwork::requestArrived(QObject *connection)
{
    m_lastRequest.insert(connection, m_clock.elapsed());
    m_waitingSince.insert(connection, m_clock.elapsed());
    delete connection->findChild<QTimer *>(QStringLiteral("wholeRequestDeadline"),
                                           Qt::FindDirectChildrenOnly);
    if (m_requested.contains(connection))
        return;
    m_requested.insert(connection);
    delete connection->findChild<QTimer *>(QStringLiteral("requestDeadline"),
                                           Qt::FindDirectChildrenOnly);
}

bool OrvixNetwork::closeLongestWaiting(const QSet<QObject *> &connections)
{
    // Connections that have sent nothing whole yet, or are in the middle of a request: the
    // one that has waited longest goes. A viewer that asks and is answered is never among them.
    QObject *longest = nullptr;
    qint64 oldest = std::numeric_limits<qint64>::max();
    for (QObject *connection : connections) {
        if (m_held.contains(connection)
            || (m_requested.contains(connection) && !m_partial.contains(connection)))
            continue;
        const qint64 since = m_waitingSince.value(connection);
        if (since < oldest) {
            oldest = since;
            longest = connection;
        }
    }
    if (!longest)
        return false;
    qDebug().noquote() << "OrvixNetwork: connection without a whole request closed for a viewer:"
                       << m_peers.value(longest);
    // Done after the loop, since closeConnection() takes the entry out of the very set that was
    // being walked.
    closeConnection(longest);
    return true;
}

void OrvixNetwork::closeLongestIdle(const QSet<QObject *> &connections)
{
    // A viewer may keep its connection for many requests; only when the places are all
    // taken does one that has been quiet for longer than the deadline give way.
    QObject *longest = nullptr;
    // Starting from the threshold rules out recent viewers. Were the deadline 10000 ms and the
    // clock at 50000, it would be 40000: last requests at 38000 and 35000 qualify and 35000 is
    // chosen, while 45000 is passed over.
    qint64 oldest = m_clock.elapsed() - kRequestDeadlineMs;
    for (QObject *connection : connections) {
        // A connection that has not yet made a request is left to its own deadline.
        if (m_held.contains(connection) || !m_lastRequest.contains(connection))
            continue;
        const qint64 last = m_lastRequest.value(connection);
        if (last <= oldest) {
            oldest = last;
            longest = connection;
        }
    }
    if (!longest)
        return;
    qDebug().noquote() << "OrvixNetwork: idle connection closed for a new viewer:"
                       << m_peers.value(longest);
    closeConnection(longest);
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
    // The question is tied to the address, not to a connection, so it stays valid when the
    // connection that caused it has gone.
    connect(question.prompt, &OrvixAdmissionPrompt::answered, this,
            [this, address](bool allowed) { onAnswer(address, allowed, false); });
    // A child of the prompt, so it ends when the prompt is deleted.
    question.timeout = new QTimer(question.prompt);
    question.timeout->setSingleShot(true);
    connect(question.timeout, &QTimer::timeout, this,
            [this, address]() { onAnswer(address, false, true); });
    question.timeout->start(m_admissionTimeoutMs);
    question.prompt->show();
    question.prompt->raise();
    m_questions.insert(address, question);
}

// Settles a question once, by the teacher's click or by the time-out, for every connection that
// waited on it.
void OrvixNetwork::onAnswer(const QString &address, bool allowed, bool timedOut)
{
    // The prompt and its timer live on until the event loop deletes them, so a second answer can
    // still come; it finds no question and is ignored.
    if (!m_questions.contains(address))
        return;
    const Question question = m_questions.take(address);
    if (question.prompt) {
        question.prompt->hide();
        // This may run inside the prompt's own signal, so the prompt must not be deleted on the
        // spot.
        question.prompt->deleteLater();
    }
    if (!allowed) {
        // After a time-out the next connection asks again; a refusal holds until the end.
        if (!timedOut)
            m_denied.insert(address);
        qDebug().noquote() << "OrvixNetwork: refused connection from:" << address;
        for (const QPointer<QObject> &connection : question.connections) {
            // Null when the connection went away while the teacher was deciding.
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
        // Let in, it takes one of the served places, or none when they are all taken.
        const QSet<QObject *> &connections = qobject_cast<QTcpSocket *>(connection.data())
                                                     ? m_tcpConnections
                                                     : m_webSocketConnections;
        // The connection is still in m_held here and so is not counted itself. No idle connection
        // is closed for it.
        if (servedCount(connections) >= kMaxConnectionsPerServer) {
            qDebug().noquote() << "OrvixNetwork: too many connections, refused:" << address;
            closeConnection(connection);
            continue;
        }
        m_held.remove(connection);
        startDeadline(connection);
        if (auto *socket = qobject_cast<QTcpSocket *>(connection.data())) {
            // A readyRead queued while the socket was held may arrive after its bytes are handled
            // below. The mark lets readTcp() ignore it; otherwise handleTcp() would answer an
            // empty request with an error.
            m_released.insert(socket);
            if (socket->bytesAvailable() > 0)
                handleTcp(socket);
        } else if (auto *webSocket = qobject_cast<QWebSocket *>(connection.data())) {
            const QStringList messages = m_heldMessages.take(webSocket);
            for (const QString &message : messages) {
                // A connection no longer in the set has been closed, so the rest of its messages
                // are not carried out. Only the pointer's value is compared.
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
    else if (m_webSocketListener)
        qDebug() << "OrvixNetwork: web socket server error accepting new connection:" << error
                 << m_webSocketListener->errorString();
}

void OrvixNetwork::socketState(QAbstractSocket::SocketState state)
{
    qDebug() << "\tSocket:" << static_cast<const void *>(sender()) << "state changed:" << state;
}

// Only logged. The records are cleared when the socket is destroyed, which disconnected() brings
// about.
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
    // The bytes of a held viewer stay unread in the socket until onAnswer() handles them. The size
    // test can succeed because the read buffer holds one byte more than a request may have.
    if (m_held.contains(socket)) {
        if (socket->bytesAvailable() > kMaxRequestBytes) {
            qDebug("OrvixNetwork: request too large, closing connection.");
            closeConnection(socket);
        }
        return;
    }
    handleTcp(socket);
}

// Puts a request together from the pieces TCP delivers. If {"a": comes first, its 5 bytes go to
// m_partial; when 1} follows, the 7 bytes together are whole and go to the parser. The size is
// tested before reading and includes the earlier pieces.
void OrvixNetwork::handleTcp(QTcpSocket *socket)
{
    const QByteArray begun = m_partial.value(socket);
    if (begun.size() + socket->bytesAvailable() > kMaxRequestBytes) {
        qDebug("OrvixNetwork: request too large, closing connection.");
        closeConnection(socket);
        return;
    }
    const QByteArray request = begun + socket->readAll();
    if (!request.isEmpty() && !isWholeRequest(request)) {
        // The time for the whole request runs from its first byte.
        if (begun.isEmpty())
            startWholeRequestDeadline(socket);
        m_partial.insert(socket, request);
        return;
    }
    // Cleared before the request is handled, so that the next bytes begin a new request.
    m_partial.remove(socket);
    requestArrived(socket);
    if (looksLikeHttp(request)) {
        qDebug("OrvixNetwork: http request refused on tcp server.");
        closeConnection(socket);
        return;
    }
    // Parser and controller are shared by all connections, so the reply is fetched at once, before
    // another request can replace the result.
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
        // Messages are kept in order for onAnswer(). Once the list is full, the newest are dropped
        // and the connection stays open.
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

// A web socket message arrives whole, so unlike TCP bytes it needs no putting together.
void OrvixNetwork::handleWebSocketText(QWebSocket *socket, const QString &message)
{
    requestArrived(socket);
    m_parser->parseMessage(message.toUtf8());
    sendWebSocketReply(socket);
}

// Binary messages are logged but not answered, and they do not count as a request, so the deadline
// goes on running.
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

// The records are cleared before the socket is closed, so the place is free at once and
// notifications still queued find the connection unknown. Its entry in m_peers stays until
// forget(), because the socket object exists until the event loop deletes it.
void OrvixNetwork::closeConnection(QObject *connection)
{
    m_partial.remove(connection);
    m_waitingSince.remove(connection);
    m_held.remove(connection);
    m_released.remove(connection);
    m_heldMessages.remove(connection);
    m_requested.remove(connection);
    m_lastRequest.remove(connection);
    m_tcpConnections.remove(connection);
    m_webSocketConnections.remove(connection);
    if (auto *socket = qobject_cast<QTcpSocket *>(connection)) {
        socket->abort();
        socket->deleteLater();
    } else if (auto *webSocket = qobject_cast<QWebSocket *>(connection)) {
        // Tells the viewer with close code 1008 that it was turned away; a TCP viewer just sees
        // the connection end.
        webSocket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        webSocket->deleteLater();
    }
}

// Runs from destroyed(), when the object is no longer a socket, so the pointer serves only as a
// key. Every record must go, since a later socket may be given the same memory address and would
// inherit what was left.
void OrvixNetwork::forget(QObject *connection)
{
    m_partial.remove(connection);
    m_waitingSince.remove(connection);
    m_held.remove(connection);
    m_released.remove(connection);
    m_heldMessages.remove(connection);
    m_requested.remove(connection);
    m_lastRequest.remove(connection);
    m_tcpConnections.remove(connection);
    m_webSocketConnections.remove(connection);
    m_peers.remove(connection);
}

#include "moc_orvixnetwork.cpp"
