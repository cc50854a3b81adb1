/*
 * Starts the remote control's TCP and web socket servers inside the test and plays the viewers
 * with real sockets. For each test, init makes a recording board, writes two free ports into the
 * settings and starts the viewer; a request then travels from the socket through the network and
 * the controller to the board, whose calls and notes are checked along with the reply and the log.
 * Servers and test share one event loop, so tests wait by polling it instead of blocking. Viewers
 * from another computer are imitated with a peer address mapper, which cleanup takes out again.
 */
#include "common/freeport.h"
#include "common/localhttpserver.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "orvix/boardrecorder.h"
#include "orvix/orvixaction.h"
#include "orvix/orvixadmissionprompt.h"
#include "orvix/orvixcontroller.h"
#include "orvix/orvixdownloader.h"
#include "orvix/orvixfilewriter.h"
#include "orvix/orvixnetwork.h"
#include "orvix/orvixviewer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkInterface>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <atomic>
#include <memory>

namespace {
// Finds the admission question by looking through the application's top-level windows. A prompt
// that is hidden but not yet deleted does not count, so null means that no question is on the
// screen.
OrvixAdmissionPrompt *shownPrompt()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *prompt = qobject_cast<OrvixAdmissionPrompt *>(widget);
            prompt && prompt->isVisible())
            return prompt;
    }
    return nullptr;
}
} // namespace

// The remote control's servers driven by viewers on real sockets of this computer.
class TestOrvixNetwork : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tcpRepliesInOrder_data();
    void tcpRepliesInOrder();
    void webSocketMessages();
    void takenTcpPortLeavesWebSocket();
    void startAndStopChangeViewing();
    void unsavedDocumentIsKeptFirst();
    void unsavedDocumentThatCannotBeKeptStays();
    void openFileFromDocumentsFolder_data();
    void openFileFromDocumentsFolder();
    void pagingDelays_data();
    void pagingDelays();
    void localPeerRule_data();
    void localPeerRule();
    void heldPeerAllowed();
    void heldPeerDenied();
    void heldPeerTimesOut();
    void refusedConnections();
    void realNetworkAddressAsks();
    void webDocumentOpensInViewingMode();
    void webDocumentThatCannotBeFetched_data();
    void webDocumentThatCannotBeFetched();
    void redirectsEndInTheDocument();
    void secondRequestReplacesARunningDownload();
    void redirectRule_data();
    void redirectRule();
    void idleConnectionsAreClosed();
    void drippedRequestsAreClosed();
    void webViewerIsServedPastACrowd();
    void waitingViewersKeepTheirOwnPlaces();
    void downloadsKeepOnlyTheSuffix_data();
    void downloadsKeepOnlyTheSuffix();
    void documentThatCannotBeOpened();
    void largeDownloadIsWrittenBesideTheBoard_data();
    void largeDownloadIsWrittenBesideTheBoard();

private:
    QByteArray askTcp(QTcpSocket &socket, const QByteArray &request);
    QByteArray openFile(const QString &address);
    static QStringList tempFiles();
    static QStringList downloads();
    // The file the board was last asked to open when it is a download with the suffix given
    // and a name of the program's own; empty otherwise.
    QString openedDownload(const QString &suffix) const;

    std::unique_ptr<BoardRecorder> board;
    // Parent given to the viewer's instance. Resetting it takes the servers down and frees their
    // ports, which takenTcpPortLeavesWebSocket uses to start them a second time.
    std::unique_ptr<QObject> owner;
    // Belongs to the viewer that init starts; not owned here.
    OrvixNetwork *network = nullptr;
    quint16 tcpPort = 0;
    quint16 wsPort = 0;
};

// The board and the settings have to be in place before the viewer starts: the ports are read at
// the start, and a request needs a board to act on. A TCP server that does not listen fails the
// test here rather than in a later time-out.
void TestOrvixNetwork::init()
{
    // Each test reads the downloads of its own requests.
    QDir(OrvixDownloader::downloadsFolder()).removeRecursively();
    board = std::make_unique<BoardRecorder>();
    tcpPort = freePort();
    wsPort = freePort(tcpPort);
    Settings::instance()->orvixViewerTcpPort = tcpPort;
    Settings::instance()->orvixViewerWSPort = wsPort;
    // Emptied because refusedConnections fills the list and the settings outlive a single test.
    Settings::instance()->orvixViewerAllowedOrigins.clear();
    owner = std::make_unique<QObject>();
    OrvixViewer *viewer = OrvixViewer::instance(owner.get());
    viewer->start();
    network = viewer->network();
    QVERIFY(network->tcpServer()->isListening());
}

void TestOrvixNetwork::cleanup()
{
    // The mapper and the transfer timeout are static, so they would carry over into the next test.
    OrvixNetwork::setPeerAddressMapper(nullptr);
    OrvixDownloader::setTransferTimeout(60 * 1000);
    // The servers go before the board, so that no request still on its way finds the board
    // missing.
    owner.reset();
    board.reset();
}

// Connects if needed, sends the request and returns the bytes that came back. A failure is
// returned as a text of its own instead of ending the test, so a comparison shows it, and tests of
// refused requests can expect "no reply"; that answer takes the whole deadline to come.
QByteArray TestOrvixNetwork::askTcp(QTcpSocket &socket, const QByteArray &request)
{
    if (socket.state() != QAbstractSocket::ConnectedState) {
        socket.connectToHost(QHostAddress::LocalHost, tcpPort);
        if (!socket.waitForConnected(kConditionDeadlineMs))
            return QByteArray("no connection");
    }
    socket.write(request);
    socket.flush();
    // Waits by running the event loop, because the server that must answer lives in this same
    // thread. A blocking wait on the socket would keep it from ever reading the request.
    if (!QTest::qWaitFor([&socket]() { return socket.bytesAvailable() > 0; }, kConditionDeadlineMs))
        return QByteArray("no reply");
    return socket.readAll();
}

// Replies are compared byte for byte. That works because QJsonObject keeps its keys sorted, which
// puts errorString before status every time. An array and plain text share one error, while an
// empty object has its own.
void TestOrvixNetwork::tcpRepliesInOrder_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("status in capitals")
            << QByteArray(R"({"action":"STATUS"})") << QByteArray(R"({"device":"Tavrin"})");
    QTest::newRow("array") << QByteArray(
            "[1]") << QByteArray(R"({"errorString":"Error, JSON empty data.","status":"error"})");
    QTest::newRow("not json") << QByteArray(
            "hello") << QByteArray(R"({"errorString":"Error, JSON empty data.","status":"error"})");
    QTest::newRow("empty object") << QByteArray(
            "{}") << QByteArray(R"({"errorString":"JSON object empty.","status":"error"})");
    QTest::newRow("unknown action")
            << QByteArray(R"({"action":"jump"})")
            << QByteArray(R"({"errorString":"Unsupported action","status":"error"})");
    QTest::newRow("action not a string")
            << QByteArray(R"({"action":5})")
            << QByteArray(R"({"errorString":"Unsupported action","status":"error"})");
}

void TestOrvixNetwork::tcpRepliesInOrder()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    // One connection for every request: a reply leaves it open for the next.
    QTcpSocket socket;
    QCOMPARE(askTcp(socket, request), reply);
    // A good request after each row's own shows that even an error reply leaves the connection
    // usable.
    QCOMPARE(askTcp(socket, R"({"action":"status"})"), QByteArray(R"({"device":"Tavrin"})"));
    QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
}

void TestOrvixNetwork::webSocketMessages()
{
    QWebSocket socket;
    QStringList replies;
    connect(&socket, &QWebSocket::textMessageReceived, &socket,
            [&replies](const QString &text) { replies << text; });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(wsPort)));
    QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);
    // Three messages bring two replies: the binary one is passed over without an answer, the empty
    // text gets an error and the last one the device name.
    socket.sendBinaryMessage(QByteArray("binary"));
    socket.sendTextMessage(QString());
    socket.sendTextMessage(QStringLiteral(R"({"action":"status"})"));
    QTRY_COMPARE(replies.size(), 2);
    QCOMPARE(replies.at(0),
             QStringLiteral(R"({"errorString":"Error, empty data.","status":"error"})"));
    QCOMPARE(replies.at(1), QStringLiteral(R"({"device":"Tavrin"})"));
}

// One server failing to listen must not stop the other. The viewer is ended first and started
// again after the TCP port in the settings has been taken.
void TestOrvixNetwork::takenTcpPortLeavesWebSocket()
{
    owner.reset();
    QTcpServer taken;
    // Port 0 lets the system choose a free port, which then stays taken for as long as this server
    // lives.
    QVERIFY(taken.listen(QHostAddress::Any, 0));
    Settings::instance()->orvixViewerTcpPort = taken.serverPort();
    // Must exist before the start, since the lines looked for are written while the servers begin
    // to listen.
    LogCapture log;
    owner = std::make_unique<QObject>();
    OrvixViewer::instance(owner.get())->start();
    QVERIFY(log.contains(QStringLiteral("OrvixNetwork: tcp server error unable to listen:")));
    QVERIFY(log.contains(QStringLiteral("OrvixNetwork: web socket server listen on:")));
    QWebSocket socket;
    QString reply;
    connect(&socket, &QWebSocket::textMessageReceived, &socket,
            [&reply](const QString &text) { reply = text; });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(wsPort)));
    QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);
    socket.sendTextMessage(QStringLiteral(R"({"action":"status"})"));
    QTRY_COMPARE(reply, QStringLiteral(R"({"device":"Tavrin"})"));
}

void TestOrvixNetwork::startAndStopChangeViewing()
{
    LogCapture log;
    QTcpSocket socket;
    QCOMPARE(askTcp(socket, R"({"action":"start"})"), QByteArray(R"({"status":"ok"})"));
    // The request names no newDocument, and the board is still asked for a new one: that is the
    // default.
    QCOMPARE(board->calls, QStringList{QStringLiteral("start 1")});
    QVERIFY(OrvixController::instance()->viewing);
    QCOMPARE(askTcp(socket, R"({"action":"stop","newDocument":false})"),
             QByteArray(R"({"status":"ok"})"));
    QCOMPARE(board->calls.last(), QStringLiteral("stop 0"));
    QVERIFY(!OrvixController::instance()->viewing);
    // Without a main window a start is an error the viewer sees.
    board.reset();
    // The recorder's destructor has set the board instance to null, so the controller finds no
    // main window at this start.
    QCOMPARE(askTcp(socket, R"({"action":"start"})"),
             QByteArray(
                     R"({"errorString":"Error, unable to start viewing mode","status":"error"})"));
    QVERIFY(log.contains(QStringLiteral("Error, main window pointer empty.")));
}

// The order of the calls is the point: "keep" comes before "start 1", so the old document is saved
// by the time a new one replaces it. The teacher is told where it went.
void TestOrvixNetwork::unsavedDocumentIsKeptFirst()
{
    board->unsaved = true;
    board->backupPath = QStringLiteral("/backup/Untitled01_01_2026-10_00_00.tavrin");
    LogCapture log;
    QTcpSocket socket;
    QCOMPARE(askTcp(socket, R"({"action":"start"})"), QByteArray(R"({"status":"ok"})"));
    QCOMPARE(board->calls, (QStringList{QStringLiteral("keep"), QStringLiteral("start 1")}));
    QVERIFY(log.contains(QStringLiteral("Remote control: unsaved document saved to:")));
    QCOMPARE(board->notes.size(), 1);
    QVERIFY(board->notes.first().contains(board->backupPath));
}

// With backupPath empty, every attempt to keep the document fails. The start and the stop would
// ask for a new document by default, but reach the board as "start 0" and "stop 0", and the file
// is not opened at all.
void TestOrvixNetwork::unsavedDocumentThatCannotBeKeptStays()
{
    board->unsaved = true;
    // The file has to exist, or open_file would be answered with an error before the unsaved
    // document matters. The path is joined without a separator, so savePath must end in one.
    QFile lesson(Settings::instance()->savePath() + QStringLiteral("lesson.tavrin"));
    QVERIFY(QDir().mkpath(Settings::instance()->savePath()));
    QVERIFY(lesson.open(QIODevice::WriteOnly));
    lesson.close();
    QTcpSocket socket;
    QCOMPARE(askTcp(socket, R"({"action":"start"})"), QByteArray(R"({"status":"ok"})"));
    QCOMPARE(askTcp(socket, R"({"action":"stop"})"), QByteArray(R"({"status":"ok"})"));
    QCOMPARE(askTcp(socket, R"({"action":"open_file","srcFile":"lesson.tavrin"})"),
             QByteArray(R"({"status":"ok"})"));
    // Viewing mode still changes, but the document is neither cleared nor replaced. The file
    // is looked at once the reply has gone, so its attempt to keep the document comes later.
    QTRY_COMPARE(board->calls, (QStringList{QStringLiteral("keep"), QStringLiteral("start 0"),
                                            QStringLiteral("keep"), QStringLiteral("stop 0"),
                                            QStringLiteral("keep")}));
    QVERIFY(board->unsaved);
    // One note for each failed attempt: the start, the stop and the file.
    QCOMPARE(board->notes.size(), 3);
    QVERIFY(board->notes.first().contains(QStringLiteral("could not be saved")));
}

// Only the last part of the path counts: "/elsewhere/deep/lesson.tavrin" opens lesson.tavrin of
// the documents folder. The dots and "sub" do exist there, but as folders, and are refused like a
// missing file.
void TestOrvixNetwork::openFileFromDocumentsFolder_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("opens");
    QTest::newRow("path into another folder")
            << QStringLiteral("/elsewhere/deep/lesson.tavrin") << true;
    QTest::newRow("bare name") << QStringLiteral("lesson.tavrin") << true;
    QTest::newRow("missing") << QStringLiteral("nope.tavrin") << false;
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("folder") << QStringLiteral("sub") << false;
}

void TestOrvixNetwork::openFileFromDocumentsFolder()
{
    QFETCH(QString, source);
    QFETCH(bool, opens);
    const QString folder = Settings::instance()->savePath();
    QVERIFY(QDir().mkpath(folder + QStringLiteral("sub")));
    QFile lesson(folder + QStringLiteral("lesson.tavrin"));
    QVERIFY(lesson.open(QIODevice::WriteOnly));
    lesson.close();
    QFile outside(QDir::tempPath() + QStringLiteral("/lesson.tavrin"));
    LogCapture log;
    QTcpSocket socket;
    const QByteArray request
            = QStringLiteral(R"({"action":"open_file","srcFile":"%1"})").arg(source).toUtf8();
    // A file that is not there is told in the reply itself.
    QCOMPARE(
            askTcp(socket, request),
            opens ? QByteArray(R"({"status":"ok"})")
                  : QByteArray(
                          R"({"errorString":"Error, the file does not exist.","status":"error"})"));
    if (opens) {
        QTRY_COMPARE(board->calls, (QStringList{QStringLiteral("start 0"),
                                                QStringLiteral("open ") + folder
                                                        + QStringLiteral("lesson.tavrin")}));
        // The reply was written before the document was looked at.
        const int replied = log.lines.indexOf(QRegularExpression(QStringLiteral("^Reply JSON:.*")));
        // The places of the two lines in the log give the order of events, which the socket alone
        // could not show.
        const int opened
                = log.lines.indexOf(QRegularExpression(QStringLiteral("^Local file path:.*")));
        QVERIFY(replied >= 0 && opened > replied);
    } else {
        QTRY_VERIFY(log.contains(QStringLiteral("Error, file don't exists:")));
        QVERIFY(board->calls.isEmpty());
    }
    QVERIFY(!log.contains(QStringLiteral("secret")));
    QVERIFY(!log.contains(QStringLiteral("token=x")));
}

// The delay is put into the request as raw JSON, quotes included, so that a number and a string
// can be told apart. Text of digits counts, with a floor of 500: "100" becomes 500. Zero, a JSON
// number and a word all give -1, which means no paging.
void TestOrvixNetwork::pagingDelays_data()
{
    QTest::addColumn<QString>("delay");
    QTest::addColumn<int>("interval");
    QTest::newRow("two seconds") << QStringLiteral(R"("2000")") << 2000;
    QTest::newRow("raised to half a second") << QStringLiteral(R"("100")") << 500;
    QTest::newRow("zero") << QStringLiteral(R"("0")") << -1;
    QTest::newRow("json number") << QStringLiteral("2000") << -1;
    QTest::newRow("not a number") << QStringLiteral(R"("soon")") << -1;
}

void TestOrvixNetwork::pagingDelays()
{
    QFETCH(QString, delay);
    QFETCH(int, interval);
    QFile lesson(Settings::instance()->savePath() + QStringLiteral("lesson.tavrin"));
    QVERIFY(QDir().mkpath(Settings::instance()->savePath()));
    QVERIFY(lesson.open(QIODevice::WriteOnly));
    lesson.close();
    QTcpSocket socket;
    const QByteArray request
            = QStringLiteral(
                      R"({"action":"open_file","srcFile":"lesson.tavrin","overideDelay":true,"delay":%1})")
                      .arg(delay)
                      .toUtf8();
    QCOMPARE(askTcp(socket, request), QByteArray(R"({"status":"ok"})"));
    // The reply comes before the document is opened. Once "start 0" and "open" are both recorded,
    // the current action has its final delay.
    QTRY_COMPARE(board->calls.size(), 2);
    OrvixAction *action = OrvixController::instance()->currentAction();
    QVERIFY(action);
    QCOMPARE(action->delay, interval);
    QCOMPARE(action->isTimerRunning(), interval > 0);
    // The shortest interval is the only one played through. With three pages and the board on page
    // 0, the steps are 1, 2 and back to 0, about a second and a half in all.
    if (interval == 500) {
        // Pages wrap from the last to the first; a stop halts the paging.
        QTRY_COMPARE_WITH_TIMEOUT(board->pageSteps, (QList<int>{1, 2, 0}), kConditionDeadlineMs);
        QCOMPARE(askTcp(socket, R"({"action":"stop","newDocument":false})"),
                 QByteArray(R"({"status":"ok"})"));
        QVERIFY(!action->isTimerRunning());
        // Counted after the stop has been answered, so any step beyond this number would come from
        // a timer still running.
        const int steps = board->pageSteps.size();
        // Longer than one paging interval: a step still to come would have come by now.
        QTest::qWait(800);
        QCOMPARE(board->pageSteps.size(), steps);
    }
}

void TestOrvixNetwork::localPeerRule_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("local");
    QTest::newRow("127.0.0.1") << QStringLiteral("127.0.0.1") << true;
    QTest::newRow("127.8.9.10") << QStringLiteral("127.8.9.10") << true;
    QTest::newRow("::1") << QStringLiteral("::1") << true;
    QTest::newRow("mapped loopback") << QStringLiteral("::ffff:127.0.0.1") << true;
    QTest::newRow("test net") << QStringLiteral("192.0.2.10") << false;
    QTest::newRow("mapped test net") << QStringLiteral("::ffff:192.0.2.10") << false;
    QTest::newRow("private") << QStringLiteral("10.0.0.1") << false;
    QTest::newRow("ipv6 global") << QStringLiteral("2001:db8::1") << false;
    QTest::newRow("any") << QStringLiteral("0.0.0.0") << false;
}

void TestOrvixNetwork::localPeerRule()
{
    QFETCH(QString, address);
    QFETCH(bool, local);
    QCOMPARE(OrvixNetwork::isLocalPeer(QHostAddress(address)), local);
}

void TestOrvixNetwork::heldPeerAllowed()
{
    OrvixNetwork::setPeerAddressMapper(
            [](const QHostAddress &) { return QHostAddress(QStringLiteral("192.0.2.10")); });
    LogCapture log;
    QTcpSocket held;
    held.connectToHost(QHostAddress::LocalHost, tcpPort);
    QVERIFY(held.waitForConnected(kConditionDeadlineMs));
    held.write(R"({"action":"status"})");
    held.flush();
    QWebSocket heldWeb;
    QStringList webReplies;
    connect(&heldWeb, &QWebSocket::textMessageReceived, &heldWeb,
            [&webReplies](const QString &text) { webReplies << text; });
    heldWeb.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(wsPort)));
    // The web socket handshake is completed although the viewer is still held; only its messages
    // wait.
    QTRY_COMPARE(heldWeb.state(), QAbstractSocket::ConnectedState);
    // With the limit at eight, this status and the nine empty objects sent after it make ten
    // messages, two more than are kept.
    heldWeb.sendTextMessage(QStringLiteral(R"({"action":"status"})"));
    // Eight messages wait for the answer; later ones are dropped.
    for (int i = 1; i < OrvixNetwork::kMaxHeldMessages + 2; ++i)
        heldWeb.sendTextMessage(QStringLiteral("{}"));
    QTRY_VERIFY(shownPrompt());
    // Gives an answer that should not come before the teacher's its chance to arrive.
    QTest::qWait(200);
    QCOMPARE(held.bytesAvailable(), 0);
    QVERIFY(webReplies.isEmpty());
    OrvixAdmissionPrompt *prompt = shownPrompt();
    QVERIFY(prompt->findChild<QLabel *>()->text().contains(QStringLiteral("192.0.2.10")));
    // A single click lets in both connections, because the answer is for the address.
    QTest::mouseClick(prompt->allowButton(), Qt::LeftButton);
    QVERIFY(log.contains(QStringLiteral("OrvixNetwork: viewer allowed: 192.0.2.10")));
    QTRY_VERIFY(held.bytesAvailable() > 0);
    QCOMPARE(held.readAll(), QByteArray(R"({"device":"Tavrin"})"));
    QTRY_COMPARE(webReplies.size(), OrvixNetwork::kMaxHeldMessages);
    // Gives a reply to a dropped message its chance to arrive.
    QTest::qWait(200);
    QCOMPARE(webReplies.size(), OrvixNetwork::kMaxHeldMessages);
    QVERIFY(log.contains(QStringLiteral("OrvixNetwork: held message dropped from: 192.0.2.10")));
    // The oldest messages are the ones kept: the status sent first is answered first, and the
    // empty objects follow.
    QCOMPARE(webReplies.at(0), QStringLiteral(R"({"device":"Tavrin"})"));
    QCOMPARE(webReplies.at(1),
             QStringLiteral(R"({"errorString":"JSON object empty.","status":"error"})"));
    // A later connection from the address is served at once.
    QTcpSocket later;
    QCOMPARE(askTcp(later, R"({"action":"status"})"), QByteArray(R"({"device":"Tavrin"})"));
    QVERIFY(!shownPrompt());
}

// After a denial the connection closes without a reply, the held start never reaches the board,
// and the answer is remembered for the address.
void TestOrvixNetwork::heldPeerDenied()
{
    OrvixNetwork::setPeerAddressMapper(
            [](const QHostAddress &) { return QHostAddress(QStringLiteral("192.0.2.10")); });
    LogCapture log;
    QTcpSocket held;
    held.connectToHost(QHostAddress::LocalHost, tcpPort);
    QVERIFY(held.waitForConnected(kConditionDeadlineMs));
    held.write(R"({"action":"start"})");
    QTRY_VERIFY(shownPrompt());
    QTest::mouseClick(shownPrompt()->denyButton(), Qt::LeftButton);
    QTRY_COMPARE(held.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(held.bytesAvailable(), 0);
    QVERIFY(log.contains(QStringLiteral("OrvixNetwork: refused connection from: 192.0.2.10")));
    QVERIFY(board->calls.isEmpty());
    // The next one is closed without a question.
    QTcpSocket next;
    next.connectToHost(QHostAddress::LocalHost, tcpPort);
    QVERIFY(next.waitForConnected(kConditionDeadlineMs));
    // The system accepts the connection before the server looks at the address, so a refusal shows
    // as a close right after connecting, not as a failed connect.
    QTRY_COMPARE(next.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!shownPrompt());
}

void TestOrvixNetwork::heldPeerTimesOut()
{
    OrvixNetwork::setPeerAddressMapper(
            [](const QHostAddress &) { return QHostAddress(QStringLiteral("192.0.2.10")); });
    // Shortened so that the unanswered question ends within the test. A time-out closes the
    // connection and the prompt, but unlike a denial it leaves no answer behind for the address.
    network->setAdmissionTimeout(300);
    QTcpSocket held;
    held.connectToHost(QHostAddress::LocalHost, tcpPort);
    QVERIFY(held.waitForConnected(kConditionDeadlineMs));
    QTRY_VERIFY(shownPrompt());
    QTRY_COMPARE(held.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!shownPrompt());
    // After a time-out the address is asked about again.
    QTcpSocket next;
    next.connectToHost(QHostAddress::LocalHost, tcpPort);
    QVERIFY(next.waitForConnected(kConditionDeadlineMs));
    QTRY_VERIFY(shownPrompt());
}

void TestOrvixNetwork::refusedConnections()
{
    LogCapture log;
    // The servers are already running here, and the listed origin is still let in further down:
    // the list is read when a connection comes, not at the start.
    Settings::instance()->orvixViewerAllowedOrigins
            = QStringList{QStringLiteral("http://allowed.test")};
    // A web page in a browser names its origin.
    QWebSocket page(QStringLiteral("http://example.com"));
    page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(wsPort)));
    QTRY_VERIFY(log.contains(
            QStringLiteral("OrvixNetwork: refused web socket origin: \"http://example.com\"")));
    QTRY_VERIFY(page.state() != QAbstractSocket::ConnectedState);
    QWebSocket listed(QStringLiteral("http://allowed.test"));
    listed.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(wsPort)));
    QTRY_COMPARE(listed.state(), QAbstractSocket::ConnectedState);

    QTcpSocket http;
    // The body is a valid start request on purpose. The connection must be closed because of the
    // HTTP request line, before the JSON behind it is looked at.
    QCOMPARE(askTcp(http, "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n{\"action\":\"start\"}"),
             QByteArray("no reply"));
    QTRY_COMPARE(http.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(log.contains(QStringLiteral("OrvixNetwork: http request refused on tcp server.")));

    QTcpSocket large;
    // Leading spaces are allowed in JSON, so the request would be valid if it were shorter; its
    // size alone gets it refused.
    QCOMPARE(askTcp(large, QByteArray(70 * 1024, ' ') + R"({"action":"start"})"),
             QByteArray("no reply"));
    QTRY_COMPARE(large.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(log.contains(QStringLiteral("OrvixNetwork: request too large, closing connection.")));

    QWebSocket largeWeb;
    // Starts with the normal code, so the comparison below can pass only if the server closed with
    // the code for too much data.
    QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal;
    connect(&largeWeb, &QWebSocket::disconnected, &largeWeb,
            [&]() { code = largeWeb.closeCode(); });
    largeWeb.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(wsPort)));
    QTRY_COMPARE(largeWeb.state(), QAbstractSocket::ConnectedState);
    largeWeb.sendTextMessage(QString(70 * 1024, QLatin1Char(' ')));
    QTRY_COMPARE(code, QWebSocketProtocol::CloseCodeTooMuchData);

    std::vector<std::unique_ptr<QTcpSocket>> open;
    // Fills every TCP place with viewers that have asked something. None has been quiet for long,
    // so none may be displaced, and the next connection is turned away.
    for (int i = 0; i < OrvixNetwork::kMaxConnectionsPerServer; ++i) {
        open.push_back(std::make_unique<QTcpSocket>());
        QCOMPARE(askTcp(*open.back(), R"({"action":"status"})"),
                 QByteArray(R"({"device":"Tavrin"})"));
    }
    QTcpSocket ninth;
    ninth.connectToHost(QHostAddress::LocalHost, tcpPort);
    QVERIFY(ninth.waitForConnected(kConditionDeadlineMs));
    QTRY_COMPARE(ninth.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(log.contains(QStringLiteral("OrvixNetwork: too many connections, refused: 127.0.0.1")));
    // A connection that ends makes room again, once the server has let go of its end of it.
    QPointer<QTcpSocket> servedEnd;
    // The server's sockets are children of the TCP server. The one that serves the first viewer is
    // found by its peer port, which equals that viewer's local port.
    for (QTcpSocket *served : network->tcpServer()->findChildren<QTcpSocket *>()) {
        if (served->peerPort() == open.front()->localPort())
            servedEnd = served;
    }
    QVERIFY(servedEnd);
    open.front()->disconnectFromHost();
    // The place is free only when the server has deleted its socket, not when the client closes,
    // so connecting sooner could still be refused.
    QTRY_VERIFY(servedEnd.isNull());
    QTcpSocket tenth;
    QCOMPARE(askTcp(tenth, R"({"action":"status"})"), QByteArray(R"({"device":"Tavrin"})"));
    // None of the start requests sent in this test got through to the board.
    QVERIFY(board->calls.isEmpty());
}

// The same question as with the mapper, this time with a real address. Connecting to one of this
// machine's own network addresses makes the server see a peer that is not loopback.
void TestOrvixNetwork::realNetworkAddressAsks()
{
    QHostAddress outside;
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            outside = address;
            break;
        }
    }
    if (outside.isNull())
        QSKIP("This machine has no address other than loopback.");
    QTcpSocket socket;
    socket.connectToHost(outside, tcpPort);
    QVERIFY(socket.waitForConnected(kConditionDeadlineMs));
    socket.write(R"({"action":"status"})");
    QTRY_VERIFY(shownPrompt());
    QTest::mouseClick(shownPrompt()->allowButton(), Qt::LeftButton);
    QTRY_VERIFY(socket.bytesAvailable() > 0);
    QCOMPARE(socket.readAll(), QByteArray(R"({"device":"Tavrin"})"));
    // The notifications that came while it waited add no reply of their own.
    QTest::qWait(200);
    QCOMPARE(socket.bytesAvailable(), 0);
}

// The socket ends with this function, so the connection is already closed while a download still
// runs. The download tests thereby also show that fetching does not depend on the viewer staying
// connected.
QByteArray TestOrvixNetwork::openFile(const QString &address)
{
    QTcpSocket socket;
    return askTcp(socket,
                  QStringLiteral(R"({"action":"open_file","srcFile":"%1"})").arg(address).toUtf8());
}

// Hidden files are listed too, as the folder's .owner record is one. Subfolders are left out, so
// the tests compare just the files lying directly in the folder.
QStringList TestOrvixNetwork::tempFiles()
{
    return QDir(Settings::instance()->tempPath())
            .entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A folder that does not exist gives an empty list, which is also how it looks after init has
// removed it.
QStringList TestOrvixNetwork::downloads()
{
    return QDir(OrvixDownloader::downloadsFolder())
            .entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QString TestOrvixNetwork::openedDownload(const QString &suffix) const
{
    if (board->calls.isEmpty() || !board->calls.last().startsWith(QStringLiteral("open ")))
        return QString();
    // Skips the five characters of "open ".
    const QString path = board->calls.last().mid(5);
    const QFileInfo info(path);
    // Matches names such as remote-0123456789abcdef.tavrin. With an empty suffix nothing may
    // follow the sixteen digits, so a suffix that should have been dropped makes the match fail.
    const QRegularExpression name(QStringLiteral("^remote-[0-9a-f]{16}")
                                  + QRegularExpression::escape(suffix) + QLatin1Char('$'));
    if (info.absolutePath() != QDir(OrvixDownloader::downloadsFolder()).absolutePath()
        || !name.match(info.fileName()).hasMatch())
        return QString();
    return path;
}

// A document named by web address is fetched into the temporary folder with the viewer's
// client name, opened in viewing mode and paged on the requested delay; the log keeps
// neither the credentials nor the query of the address.
void TestOrvixNetwork::webDocumentOpensInViewingMode()
{
    // The server is local to the test and on a port of its own, so the request it records below
    // can only come from this download.
    LocalHttpServer server;
    server.serve(QStringLiteral("/doc.tavrin"), QByteArray("lesson bytes"));
    QString address = server.url(QStringLiteral("/doc.tavrin")) + QStringLiteral("?token=x");
    address.insert(int(qstrlen("http://")), QStringLiteral("teacher:secret@"));
    LogCapture log;
    QTcpSocket socket;
    const QByteArray request
            = QStringLiteral(
                      R"({"action":"open_file","srcFile":"%1","overideDelay":true,"delay":"2000"})")
                      .arg(address)
                      .toUtf8();
    QCOMPARE(askTcp(socket, request), QByteArray(R"({"status":"ok"})"));
    QTRY_COMPARE(board->calls.size(), 2);
    // The document comes from outside, so viewing starts without a new one: "start 0" and then the
    // open.
    QCOMPARE(board->calls.first(), QStringLiteral("start 0"));
    const QString target = openedDownload(QStringLiteral(".tavrin"));
    QVERIFY2(!target.isEmpty(), qPrintable(board->calls.last()));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().headers.value("user-agent"), QByteArray("Orvix"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("lesson bytes"));
    QVERIFY(log.contains(QStringLiteral("to: ") + target));
    QVERIFY(log.contains(QStringLiteral("File downloaded.")));
    // Both the password and the query were part of the address, and the address is logged; this
    // proves they are cut out on the way.
    QVERIFY(!log.contains(QStringLiteral("secret")));
    QVERIFY(!log.contains(QStringLiteral("token=x")));
    OrvixAction *action = OrvixController::instance()->currentAction();
    QVERIFY(action);
    QCOMPARE(action->delay, 2000);
    QVERIFY(action->isTimerRunning());
    QVERIFY(board->notes.isEmpty());
}

// Each row gives the path to ask for and a piece of the log line that names the cause. An empty
// path stands for a port where nothing listens.
void TestOrvixNetwork::webDocumentThatCannotBeFetched_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("logged");
    QTest::newRow("closed port") << QString() << "Reply error: reply status is invalid.";
    QTest::newRow("not found") << "/missing.tavrin"
                               << "Reply response error: 404";
    QTest::newRow("redirect to a local file") << "/tolocal.tavrin"
                                              << "Error, redirect refused:";
    QTest::newRow("sixth redirect") << "/loop0.tavrin"
                                    << "Error, redirect refused:";
    QTest::newRow("more than a gigabyte announced") << "/huge.tavrin"
                                                    << "Error, document larger than allowed:";
    QTest::newRow("server stops sending") << "/stall.tavrin"
                                          << "Reply error: reply status is invalid.";
    QTest::newRow("cut short") << "/cut.tavrin"
                               << "Reply error:";
}

// Whatever stops a download, nothing is opened, nothing is left in the temporary folder, the
// board keeps its document and the teacher reads why in the message hub.
void TestOrvixNetwork::webDocumentThatCannotBeFetched()
{
    QFETCH(QString, path);
    QFETCH(QString, logged);
    LocalHttpServer server;
    server.serve(QStringLiteral("/missing.tavrin"), QByteArray("<html>gone</html>"), 404);
    LocalHttpServer::Answer toLocal;
    toLocal.status = 301;
    toLocal.headers.append(qMakePair(QByteArray("Location"), QByteArray("file:///etc/passwd")));
    server.serve(QStringLiteral("/tolocal.tavrin"), toLocal);
    // Sets up a chain in which each address leads to the next: /loop0 to /loop1 and so on, one
    // redirect longer than allowed. With a limit of five, the redirect from /loop5 to /loop6 is
    // the sixth and must be refused.
    for (int i = 0; i <= OrvixDownloader::MaxRedirects; ++i) {
        LocalHttpServer::Answer hop;
        hop.status = 301;
        hop.headers.append(qMakePair(QByteArray("Location"),
                                     QStringLiteral("/loop%1.tavrin").arg(i + 1).toUtf8()));
        server.serve(QStringLiteral("/loop%1.tavrin").arg(i), hop);
    }
    server.serve(QStringLiteral("/loop%1.tavrin").arg(OrvixDownloader::MaxRedirects + 1),
                 QByteArray("never reached"));
    LocalHttpServer::Answer huge;
    huge.body = QByteArray("start");
    // Announces one byte more than the limit but has only five bytes to send, so the refusal has
    // to come from the announced length.
    huge.announcedLength = OrvixDownloader::MaxBytes + 1;
    server.serve(QStringLiteral("/huge.tavrin"), huge);
    LocalHttpServer::Answer stall;
    stall.hold = true;
    server.serve(QStringLiteral("/stall.tavrin"), stall);
    LocalHttpServer::Answer cut;
    cut.body = QByteArray(4096, 'x');
    // Ends after 100 of 4096 bytes; a document that came in part must not be opened.
    cut.cutAfter = 100;
    server.serve(QStringLiteral("/cut.tavrin"), cut);
    // Half a second instead of a minute, so that the stalled answer ends before the wait for the
    // note runs out.
    OrvixDownloader::setTransferTimeout(500);

    const quint16 closed = freePort();
    const QString address = path.isEmpty()
                                    ? QStringLiteral("http://127.0.0.1:%1/doc.tavrin").arg(closed)
                                    : server.url(path);
    const QStringList before = tempFiles();
    LogCapture log;
    // The viewer is told "ok" because the reply goes out before the download has ended. The
    // failure is reported to the teacher instead.
    QCOMPARE(openFile(address), QByteArray(R"({"status":"ok"})"));
    QTRY_COMPARE_WITH_TIMEOUT(board->notes.size(), 1, kConditionDeadlineMs);
    // A document over the size limit has a text of its own that names the limit; the other causes
    // share one text, and the details go to the log.
    const QString note
            = path == QLatin1String("/huge.tavrin")
                      ? QStringLiteral("A document asked for by a remote viewer is larger than "
                                       "1024 MB and was not fetched: %1")
                      : QStringLiteral(
                              "A document asked for by a remote viewer could not be fetched: %1");
    QCOMPARE(board->notes.first(), note.arg(address));
    QVERIFY2(log.contains(logged), qPrintable(log.lines.join(QLatin1Char('\n'))));
    QVERIFY(log.contains(QStringLiteral("Removed file")));
    QVERIFY(board->calls.isEmpty());
    QCOMPARE(tempFiles(), before);
    QCOMPARE(downloads(), QStringList());
    // The document behind the redirect that was one too many was never asked for.
    if (path.startsWith(QStringLiteral("/loop")))
        QCOMPARE(server.hits(QStringLiteral("/loop6.tavrin")), 0);
}

// Two redirections in a row end in the document, opened once, with nothing of the redirect
// answers in the file.
void TestOrvixNetwork::redirectsEndInTheDocument()
{
    LocalHttpServer server;
    LocalHttpServer::Answer first;
    first.status = 301;
    first.body = QByteArray("moved once");
    // A relative address, to be resolved against the one it came from; the second answer below
    // uses a full address, so both forms are covered.
    first.headers.append(qMakePair(QByteArray("Location"), QByteArray("/second")));
    server.serve(QStringLiteral("/lesson.tavrin"), first);
    // Copies status 301 from the first answer and then replaces the body and the headers.
    LocalHttpServer::Answer second = first;
    second.body = QByteArray("moved twice");
    second.headers = {{"Location", server.url(QStringLiteral("/final/real.tavrin")).toUtf8()}};
    server.serve(QStringLiteral("/second"), second);
    server.serve(QStringLiteral("/final/real.tavrin"), QByteArray("the document"));

    QCOMPARE(openFile(server.url(QStringLiteral("/lesson.tavrin"))),
             QByteArray(R"({"status":"ok"})"));
    // The file keeps the suffix of the address the viewer gave.
    QTRY_COMPARE(board->calls.size(), 2);
    const QString target = openedDownload(QStringLiteral(".tavrin"));
    QVERIFY2(!target.isEmpty(), qPrintable(board->calls.last()));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the document"));
    // Time for a second, unwanted opening to show itself.
    QTest::qWait(200);
    QCOMPARE(board->calls.size(), 2);
    // The client name has to be sent again after every redirect, not just with the first request.
    for (const auto &request : server.requests())
        QCOMPARE(request.headers.value("user-agent"), QByteArray("Orvix"));
}

// A second request while the first document is still on its way ends the first download and
// removes its file; an address ending in "/" names no file and is refused before any request.
void TestOrvixNetwork::secondRequestReplacesARunningDownload()
{
    LocalHttpServer server;
    LocalHttpServer::Answer slow;
    slow.body = QByteArray("slow lesson");
    // Long enough for the second request to arrive while this answer is still outstanding.
    slow.delay = 1500;
    server.serve(QStringLiteral("/slow.tavrin"), slow);
    server.serve(QStringLiteral("/quick.tavrin"), QByteArray("quick lesson"));
    const QStringList before = tempFiles();

    QCOMPARE(openFile(server.url(QStringLiteral("/slow.tavrin"))),
             QByteArray(R"({"status":"ok"})"));
    // Makes sure the first download is really under way; otherwise the second request might find
    // nothing to replace.
    QTRY_COMPARE(server.hits(QStringLiteral("/slow.tavrin")), 1);
    QCOMPARE(openFile(server.url(QStringLiteral("/quick.tavrin"))),
             QByteArray(R"({"status":"ok"})"));
    QTRY_COMPARE(board->calls.size(), 2);
    const QString quick = openedDownload(QStringLiteral(".tavrin"));
    QFile quickFile(quick);
    QVERIFY(quickFile.open(QIODevice::ReadOnly));
    QCOMPARE(quickFile.readAll(), QByteArray("quick lesson"));
    // Waits out the slow answer's delay: the first download, were it still running, ends now.
    QTest::qWait(2000);
    QCOMPARE(board->calls.size(), 2);
    // The first download's file went with it.
    QCOMPARE(downloads(), QStringList{QFileInfo(quick).fileName()});
    QCOMPARE(tempFiles(), before);
    // Replacing a download is not a failure, so the teacher gets no note about it.
    QVERIFY(board->notes.isEmpty());

    LogCapture log;
    const int requests = server.requests().size();
    // The viewer still reads "ok", the teacher gets a note, and the server's request count stays
    // the same: the address is turned down before anything is sent.
    QCOMPARE(openFile(server.url(QStringLiteral("/folder/"))), QByteArray(R"({"status":"ok"})"));
    QTRY_COMPARE(board->notes.size(), 1);
    QVERIFY(log.contains(QStringLiteral("Error, unable to open file to write.")));
    QCOMPARE(server.requests().size(), requests);

    // Begins like an http address but has another scheme, so a check of the first letters alone
    // would let it through.
    QCOMPARE(openFile(QStringLiteral("httpx://127.0.0.1/doc.tavrin")),
             QByteArray(R"({"status":"ok"})"));
    QTRY_COMPARE(board->notes.size(), 2);
    QVERIFY(log.contains(
            QStringLiteral("Error, unsupported address: httpx://127.0.0.1/doc.tavrin")));
    QCOMPARE(board->calls.size(), 2);
}

// A redirect may keep the level of protection or raise it, but not go from https to http. Targets
// that are not web addresses, or that have no host, are refused whatever the start.
void TestOrvixNetwork::redirectRule_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("http to https") << "http://a.example/x"
                                   << "https://b.example/y" << true;
    QTest::newRow("https to https") << "https://a.example/x"
                                    << "https://a.example/y" << true;
    QTest::newRow("https to http") << "https://a.example/x"
                                   << "http://a.example/y" << false;
    QTest::newRow("to a local file") << "http://a.example/x"
                                     << "file:///etc/passwd" << false;
    QTest::newRow("to another scheme") << "http://a.example/x"
                                       << "ftp://a.example/y" << false;
    QTest::newRow("without host") << "http://a.example/x"
                                  << "http:///y" << false;
}

void TestOrvixNetwork::redirectRule()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, allowed);
    QCOMPARE(OrvixDownloader::mayRedirect(QUrl(from), QUrl(to)), allowed);
}

// Connections that never send a request are closed after the deadline and make room; a
// viewer that has asked keeps its connection until every place is taken and it has been
// quiet for longer than the deadline.
void TestOrvixNetwork::idleConnectionsAreClosed()
{
    LogCapture log;
    QTcpSocket asked;
    QCOMPARE(askTcp(asked, R"({"action":"status"})"), QByteArray(R"({"device":"Tavrin"})"));
    // Started right after the reply, because the time a viewer has been quiet counts from its last
    // request.
    QElapsedTimer sinceAsked;
    sinceAsked.start();
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    // Counts from 1 since the viewer that asked already holds a place: with eight places, seven
    // silent connections fill the rest.
    for (int i = 1; i < OrvixNetwork::kMaxConnectionsPerServer; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, tcpPort);
        QVERIFY(idle.back()->waitForConnected(kConditionDeadlineMs));
    }
    QWebSocket idleWeb;
    idleWeb.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(wsPort)));
    QTRY_COMPARE(idleWeb.state(), QAbstractSocket::ConnectedState);
    // Every place is taken: a viewer of this computer takes the place of the quiet connection
    // that came first, never that of the viewer that asked.
    QTcpSocket ninth;
    // With all places taken, the server closes the silent connection that came first and serves
    // this viewer in its place.
    QCOMPARE(askTcp(ninth, R"({"action":"status"})"), QByteArray(R"({"device":"Tavrin"})"));
    QTRY_COMPARE(idle.front()->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(log.contains(QStringLiteral(
            "OrvixNetwork: connection without a whole request closed for a viewer: 127.0.0.1")));
    QCOMPARE(asked.state(), QAbstractSocket::ConnectedState);
    // The displaced connection is taken out, so that the wait below covers only those closed by
    // their own deadline.
    idle.erase(idle.begin());

    const auto allClosed = [&idle] {
        for (const auto &socket : idle) {
            if (socket->state() != QAbstractSocket::UnconnectedState)
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allClosed(), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(idleWeb.state(), QAbstractSocket::UnconnectedState, 30000);
    QVERIFY(log.contains(
            QStringLiteral("OrvixNetwork: no request in time, closing connection: 127.0.0.1")));
    QCOMPARE(asked.state(), QAbstractSocket::ConnectedState);

    // Six new viewers fill the places again; the next takes the place of the one that has
    // been quiet since its request for longest.
    std::vector<std::unique_ptr<QTcpSocket>> viewers;
    // The two viewers that asked still hold their places, so this loop starts at 2 and fills the
    // remaining six.
    for (int i = 2; i < OrvixNetwork::kMaxConnectionsPerServer; ++i) {
        viewers.push_back(std::make_unique<QTcpSocket>());
        QCOMPARE(askTcp(*viewers.back(), R"({"action":"status"})"),
                 QByteArray(R"({"device":"Tavrin"})"));
    }
    // The quiet connections' deadline may end a little early (a coarse timer), and so before
    // the viewer that asked first has been quiet for the whole deadline.
    QTRY_VERIFY_WITH_TIMEOUT(sinceAsked.hasExpired(OrvixNetwork::kRequestDeadlineMs),
                             2 * OrvixNetwork::kRequestDeadlineMs);
    QTcpSocket latest;
    QCOMPARE(askTcp(latest, R"({"action":"status"})"), QByteArray(R"({"device":"Tavrin"})"));
    // Of the eight viewers, the first one asked longest ago and has now been quiet for longer than
    // the deadline, so its place is given away. The others asked later and stay.
    QTRY_COMPARE(asked.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(log.contains(
            QStringLiteral("OrvixNetwork: idle connection closed for a new viewer: 127.0.0.1")));
    for (const auto &viewer : viewers)
        QCOMPARE(viewer->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(ninth.state(), QAbstractSocket::ConnectedState);
}

// A request must arrive whole within a few seconds of its first byte: bytes that keep coming
// do not extend the time, before or after a first request.
void TestOrvixNetwork::drippedRequestsAreClosed()
{
    LogCapture log;
    QTcpSocket dripping;
    // A complete request comes first, to show that the deadline holds for later requests on the
    // same connection as well.
    QCOMPARE(askTcp(dripping, R"({"action":"status"})"), QByteArray(R"({"device":"Tavrin"})"));
    QWebSocket quiet;
    quiet.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(wsPort)));
    QTRY_COMPARE(quiet.state(), QAbstractSocket::ConnectedState);
    const QByteArray request = R"({"action":"status"})";
    int sent = 0;
    QTimer drip;
    connect(&drip, &QTimer::timeout, &dripping, [&] {
        // Stops one byte short, so the closing brace is never sent and the request can never
        // become whole. The 18 bytes sent 300 ms apart last over five seconds.
        if (sent < request.size() - 1 && dripping.state() == QAbstractSocket::ConnectedState) {
            dripping.write(request.mid(sent++, 1));
            dripping.flush();
        }
    });
    drip.start(300);
    QTRY_COMPARE_WITH_TIMEOUT(dripping.state(), QAbstractSocket::UnconnectedState, 30000);
    QVERIFY(log.contains(QStringLiteral(
            "OrvixNetwork: request not whole in time, closing connection: 127.0.0.1")));
    QCOMPARE(dripping.bytesAvailable(), 0);
    // A request in pieces that arrives whole in time is answered once.
    QTcpSocket pieces;
    pieces.connectToHost(QHostAddress::LocalHost, tcpPort);
    QVERIFY(pieces.waitForConnected(kConditionDeadlineMs));
    // The request is cut in the middle of the JSON. The first part alone must bring no reply, not
    // even an error for broken JSON.
    pieces.write(R"({"action":)");
    pieces.flush();
    QTest::qWait(300);
    QCOMPARE(pieces.bytesAvailable(), 0);
    QCOMPARE(askTcp(pieces, R"( "status"})"), QByteArray(R"({"device":"Tavrin"})"));
    // A second reply would mean that one of the two parts had also been handled by itself.
    QTest::qWait(300);
    QCOMPARE(pieces.bytesAvailable(), 0);
}

// Connections to the web socket port that stay silent, stop halfway through their opening
// handshake or arrive all together with a viewer cannot keep the viewer out; those that never
// finish their handshake are closed after a few seconds.
void TestOrvixNetwork::webViewerIsServedPastACrowd()
{
    LogCapture log;
    // The handshake is written by hand, because QWebSocket would always send it whole and the test
    // needs to stop halfway.
    const QByteArray handshake = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(wsPort)
                                 + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                   "Sec-WebSocket-Version: 13\r\n\r\n";
    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    // Opens a raw connection to the web socket port and keeps it in the crowd, so it stays open.
    // It returns false instead of using QVERIFY, which returns without a value and so does not fit
    // in a lambda with a result.
    const auto join = [&](const QByteArray &bytes) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, wsPort);
        if (!socket->waitForConnected(kConditionDeadlineMs))
            return false;
        socket->write(bytes);
        socket->flush();
        crowd.push_back(std::move(socket));
        return true;
    };
    // More than there are places to send a handshake in: silent, or stopped halfway.
    for (int i = 0; i < OrvixNetwork::kMaxHandshakingConnections + 2; ++i)
        QVERIFY(join(i % 2 ? QByteArray() : handshake.left(handshake.size() / 2)));
    // Marks the border in the list: the entries before it never finish their handshake, those
    // added afterwards do.
    const int unfinished = int(crowd.size());
    // Whole handshakes, more than there are places to be served, in the moment the viewer's
    // arrives.
    for (int i = 0; i < OrvixNetwork::kMaxConnectionsPerServer; ++i)
        QVERIFY(join(handshake));
    QWebSocket viewer;
    QStringList replies;
    connect(&viewer, &QWebSocket::textMessageReceived, &viewer,
            [&replies](const QString &text) { replies.append(text); });
    viewer.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(wsPort)));
    // The viewer must get through both limits, the places for handshakes and the places for served
    // viewers, although each has been overfilled before it came.
    QTRY_COMPARE(viewer.state(), QAbstractSocket::ConnectedState);
    viewer.sendTextMessage(QStringLiteral(R"({"action":"status"})"));
    QTRY_COMPARE(replies, QStringList{QStringLiteral(R"({"device":"Tavrin"})")});

    const auto unfinishedClosed = [&crowd, unfinished] {
        for (int i = 0; i < unfinished; ++i) {
            if (crowd[i]->state() != QAbstractSocket::UnconnectedState)
                return false;
        }
        return true;
    };
    QTRY_VERIFY(unfinishedClosed());
    // Both ways out must have been used: with more unfinished handshakes than places, some are
    // closed to make room for newcomers, and the rest are closed when their time is up.
    QVERIFY(log.contains(QStringLiteral("OrvixNetwork: connection without a whole handshake closed "
                                        "for a newcomer: 127.0.0.1")));
    QVERIFY(log.contains(QStringLiteral(
            "OrvixNetwork: handshake not whole in time, closing connection: 127.0.0.1")));
    QCOMPARE(viewer.state(), QAbstractSocket::ConnectedState);
}

// Viewers from another computer that wait for the teacher's answer have places of their own:
// they cannot lock out a viewer of this computer, and once let in they still fit the places
// of the served ones.
void TestOrvixNetwork::waitingViewersKeepTheirOwnPlaces()
{
    // Two connections from each of five addresses, then a third from the first address.
    int mapped = 0;
    OrvixNetwork::setPeerAddressMapper([&mapped](const QHostAddress &address) {
        ++mapped;
        if (mapped == OrvixNetwork::kMaxWaitingConnectionsPerServer + 2)
            return QHostAddress(QStringLiteral("192.0.2.10"));
        return mapped <= OrvixNetwork::kMaxWaitingConnectionsPerServer + 1
                       ? QHostAddress(QStringLiteral("192.0.2.%1").arg(10 + (mapped - 1) / 2))
                       : address;
    });
    LogCapture log;
    std::vector<std::unique_ptr<QTcpSocket>> waiting;
    for (int i = 0; i <= OrvixNetwork::kMaxWaitingConnectionsPerServer; ++i) {
        waiting.push_back(std::make_unique<QTcpSocket>());
        waiting.back()->connectToHost(QHostAddress::LocalHost, tcpPort);
        QVERIFY(waiting.back()->waitForConnected(kConditionDeadlineMs));
        waiting.back()->write(R"({"action":"status"})");
        waiting.back()->flush();
    }
    QTRY_VERIFY(shownPrompt());
    // All of them must have been counted before the next connection is opened, or the addresses
    // would be handed out in the wrong order.
    QTRY_COMPARE(mapped, OrvixNetwork::kMaxWaitingConnectionsPerServer + 1);
    QTRY_VERIFY(log.contains(
            QStringLiteral("OrvixNetwork: too many connections, refused: 192.0.2.14")));
    QTRY_COMPARE(waiting.back()->state(), QAbstractSocket::UnconnectedState);
    // Leaves the eight connections that are really waiting, two for each of four addresses.
    waiting.pop_back();
    // One address holds at most two places.
    QTcpSocket third;
    third.connectToHost(QHostAddress::LocalHost, tcpPort);
    QTRY_COMPARE(third.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(log.contains(QStringLiteral(
            "OrvixNetwork: too many connections from one address, refused: 192.0.2.10")));

    QTcpSocket local;
    // This connection keeps its loopback address, so it is served at once although the waiting
    // places are full.
    QCOMPARE(askTcp(local, R"({"action":"status"})"), QByteArray(R"({"device":"Tavrin"})"));

    // Let in, they take the served places that are left; the last one finds none.
    for (int address = 0; address < OrvixNetwork::kMaxWaitingConnectionsPerServer / 2; ++address) {
        QTRY_VERIFY(shownPrompt());
        // One click for each address: the eight connections come from four of them, and the next
        // question is waited for each time.
        QTest::mouseClick(shownPrompt()->allowButton(), Qt::LeftButton);
    }
    // Counts the connections that got a reply and those that were closed without one; the outcome
    // is final when the two add up to all that waited.
    const auto settled = [&waiting](int *answered, int *closed) {
        *answered = 0;
        *closed = 0;
        for (const auto &socket : waiting) {
            if (socket->bytesAvailable() > 0)
                ++*answered;
            else if (socket->state() == QAbstractSocket::UnconnectedState)
                ++*closed;
        }
        return *answered + *closed == int(waiting.size());
    };
    int answered = 0;
    int closed = 0;
    QTRY_VERIFY(settled(&answered, &closed));
    // The viewer of this computer holds one of the eight served places, so seven of the eight
    // admitted connections fit and one is closed.
    QCOMPARE(answered, OrvixNetwork::kMaxConnectionsPerServer - 1);
    QCOMPARE(closed, 1);
    QCOMPARE(local.state(), QAbstractSocket::ConnectedState);
}

// The suffix is kept only if it is plain. "/.owner" is all suffix and gives a name such as
// remote-0123456789abcdef.owner, which cannot hit the folder's own record; a suffix with an
// encoded space is dropped.
void TestOrvixNetwork::downloadsKeepOnlyTheSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("the owner record") << "/.owner"
                                      << ".owner";
    QTest::newRow("a parent folder") << "/a/%2E%2E%2F%2E%2E%2Fx"
                                     << "";
    QTest::newRow("a document") << "/lesson.tavrin"
                                << ".tavrin";
    QTest::newRow("no plain suffix") << "/lesson.tav%20rin"
                                     << "";
}

// Whatever the address's last segment, the download lands in the downloads folder under a
// name of the program's own; the temporary folder's own records stay as they were.
void TestOrvixNetwork::downloadsKeepOnlyTheSuffix()
{
    QFETCH(QString, path);
    QFETCH(QString, suffix);
    LocalHttpServer server;
    // The path is registered decoded, as QUrl returns it, so %2E%2E%2F reaches the server's table
    // as "../".
    server.serve(QUrl(server.url(path)).path(), QByteArray("remote bytes"));
    const QString owner = QDir(Settings::instance()->tempPath()).filePath(QStringLiteral(".owner"));
    QFile record(owner);
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QByteArray before = record.readAll();
    record.close();
    // The record must have content, or the comparison after the download would prove nothing.
    QVERIFY(!before.isEmpty());
    const QStringList files = tempFiles();

    QCOMPARE(openFile(server.url(path)), QByteArray(R"({"status":"ok"})"));
    QTRY_COMPARE(board->calls.size(), 2);
    const QString target = openedDownload(suffix);
    QVERIFY2(!target.isEmpty(), qPrintable(board->calls.last()));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("remote bytes"));
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(record.readAll(), before);
    QCOMPARE(tempFiles(), files);
    // Neither the group nor others may read the downloads folder: masking its permissions with
    // those two bits leaves nothing.
    QCOMPARE(QFileInfo(OrvixDownloader::downloadsFolder()).permissions()
                     & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
}

// A file that is missing or no document is looked at before anything changes: viewing mode
// and the board stay, the teacher reads why and a download that was no document is removed.
// The viewer reads "ok" for a download, which is looked at once it has come, and the error for
// a file of the documents folder.
void TestOrvixNetwork::documentThatCannotBeOpened()
{
    // With unsaved work and a backup path set, an attempt to keep the document would succeed and
    // show up as "keep" in the calls. The empty list at the end proves it was not even tried.
    board->unsaved = true;
    board->backupPath = QStringLiteral("/backup/kept.tavrin");
    LocalHttpServer server;
    // The recorder's checkDocument refuses names ending in .txt, and the download keeps its
    // suffix, so this one is turned down after it has come.
    server.serve(QStringLiteral("/notes.txt"), QByteArray("plain words"));
    QCOMPARE(openFile(server.url(QStringLiteral("/notes.txt"))), QByteArray(R"({"status":"ok"})"));
    QTRY_COMPARE(board->notes.size(), 1);
    QVERIFY(board->notes.first().startsWith(
            QStringLiteral("A document asked for by a remote viewer could not be opened: ")
            + server.url(QStringLiteral("/notes.txt"))));
    // The note has been sent by now, and the refused file is already gone.
    QCOMPARE(downloads(), QStringList());

    QCOMPARE(openFile(QStringLiteral("absent.tavrin")),
             QByteArray(R"({"errorString":"Error, the file does not exist.","status":"error"})"));
    QTRY_COMPARE(board->notes.size(), 2);
    QCOMPARE(board->notes.last(),
             QStringLiteral("A document asked for by a remote viewer could not be found: "
                            "absent.tavrin"));
    // Neither was kept, started nor opened.
    QVERIFY(board->calls.isEmpty());
    QVERIFY(board->unsaved);
    QVERIFY(!OrvixController::instance()->viewing);
}

// The document has 128 MB. The first two rows leave the normal limit in place; the other two lower
// it to 96 MB, once with the size known beforehand and once where it shows only while the bytes
// come in.
void TestOrvixNetwork::largeDownloadIsWrittenBesideTheBoard_data()
{
    QTest::addColumn<bool>("announced");
    QTest::addColumn<qint64>("bound");
    const qint64 megabyte = 1024 * 1024;
    QTest::newRow("size announced") << true << OrvixDownloader::MaxBytes;
    QTest::newRow("size not announced") << false << OrvixDownloader::MaxBytes;
    QTest::newRow("announced past the bound") << true << 96 * megabyte;
    QTest::newRow("past the bound as it comes") << false << 96 * megabyte;
}

// A large document reaches the disk on a thread of its own while the board goes on
// answering; the message hub shows how far it has come, and one past the bound is refused
// with its reason and leaves no file.
void TestOrvixNetwork::largeDownloadIsWrittenBesideTheBoard()
{
    QFETCH(bool, announced);
    QFETCH(qint64, bound);
    const qint64 size = 128 * 1024 * 1024;
    OrvixDownloader::setMaxBytes(bound);
    QThread *boardThread = QThread::currentThread();
    // Both counters are atomic because the observer runs on the thread that writes the file, while
    // the test reads them on this one.
    std::atomic<int> writesOnTheBoardThread(0);
    std::atomic<qint64> written(0);
    OrvixFileWriter::setWriteObserver([&](qint64 bytes) {
        if (QThread::currentThread() == boardThread)
            ++writesOnTheBoardThread;
        written += bytes;
    });
    LocalHttpServer server;
    LocalHttpServer::Answer large;
    large.body = QByteArray(size, 'x');
    // Five bytes replace five, so the size stays the same and the start of the file can be
    // recognised later.
    large.body.replace(0, 5, "large");
    // A chunked answer carries no length, which is how the size stays unknown to the downloader.
    large.chunked = !announced;
    server.serve(QStringLiteral("/large.tavrin"), large);
    const QString address = server.url(QStringLiteral("/large.tavrin"));

    // The board's event loop keeps turning: a timer's ticks come throughout.
    int ticks = 0;
    QTimer beat;
    connect(&beat, &QTimer::timeout, this, [&ticks] { ++ticks; });
    beat.start(20);
    QCOMPARE(openFile(address), QByteArray(R"({"status":"ok"})"));
    const bool refused = bound < size;
    if (refused) {
        QTRY_VERIFY_WITH_TIMEOUT(!board->notes.isEmpty()
                                         && board->notes.last().contains(QLatin1String("larger")),
                                 60000);
        QCOMPARE(board->notes.last(),
                 QStringLiteral("A document asked for by a remote viewer is larger than 96 MB "
                                "and was not fetched: %1")
                         .arg(address));
        QVERIFY(board->calls.isEmpty());
        // The file may be removed a moment after the note appears, so the empty folder is waited
        // for.
        QTRY_COMPARE(downloads(), QStringList());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!openedDownload(QStringLiteral(".tavrin")).isEmpty(), 120000);
        const QString path = openedDownload(QStringLiteral(".tavrin"));
        QCOMPARE(QFileInfo(path).size(), size);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(5), QByteArray("large"));
        // Every byte had gone through the writer by the time the board was asked to open the file.
        QCOMPARE(written.load(), size);
        QVERIFY(ticks > 0);
        // Notes on the way: a quarter at a time when the size is known, from the start.
        const QStringList progress = board->notes.filter(QStringLiteral("Fetching the document"));
        QVERIFY(!progress.isEmpty());
        // A known size gives notes such as "64 of 128 MB"; otherwise only the amount so far can be
        // told.
        const QString shape = announced ? QStringLiteral(", \\d+ of 128 MB$")
                                        : QStringLiteral(", \\d+ MB so far$");
        const QRegularExpression note(
                QStringLiteral("^Fetching the document a remote viewer asked for: ")
                + QRegularExpression::escape(address) + shape);
        for (const QString &text : progress)
            QVERIFY2(note.match(text).hasMatch(), qPrintable(text));
        // Few notes are wanted even for a large file: quarters of a known size give four at most,
        // and an unknown size must not give more.
        QVERIFY(progress.size() <= 4);
    }
    // The main check of the test: no write ran on the thread that serves the board.
    QCOMPARE(writesOnTheBoardThread.load(), 0);
    // The observer refers to variables of this function and must be gone before they are. The
    // limit is static too and is put back for the tests that follow.
    OrvixFileWriter::setWriteObserver(nullptr);
    OrvixDownloader::setMaxBytes(OrvixDownloader::MaxBytes);
}

TAVRIN_TEST_MAIN(TestOrvixNetwork)
#include "tst_orvixnetwork.moc"
