// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/freeport.h"
#include "common/localhttpserver.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "orvix/orvixadmissionprompt.h"
#include "records/pagebackground.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/modernmenu.h"

#include <QFile>
#include <QNetworkInterface>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>

#include <memory>
#include <vector>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// An address of this machine other than loopback, null when there is none.
QHostAddress networkAddress()
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address;
    }
    return QHostAddress();
}

// How many pixels of a row differ between two pictures.
int differingPixels(const QImage &a, const QImage &b, int row, int left, int right)
{
    int count = 0;
    for (int x = left; x < right; ++x) {
        if (a.pixel(x, row) != b.pixel(x, row))
            ++count;
    }
    return count;
}

// How many pixels of a row are dark, as the touch bar's background is and the board never.
int darkPixels(const QImage &screen, int row)
{
    int count = 0;
    for (int x = 0; x < screen.width(); ++x) {
        if (qGray(screen.pixel(x, row)) < 80)
            ++count;
    }
    return count;
}

QByteArray waitForReply(QTcpSocket &socket)
{
    const auto answeredOrClosed = [&socket]() {
        return socket.bytesAvailable() > 0 || socket.state() == QAbstractSocket::UnconnectedState;
    };
    if (!QTest::qWaitFor(answeredOrClosed, 30000))
        return QByteArray("no reply");
    if (socket.bytesAvailable() == 0)
        return QByteArray("closed by the program");
    return socket.readAll();
}
const QByteArray kStatus = R"({"action":"status"})";

// Connections that try to keep a viewer out: against each server, eight that drip a request a
// byte a second and never finish it, and eight quiet ones opened again every nine seconds.
// Each that is closed comes back at the next second. Driven by this process's event loop.
class Crowd : public QObject
{
public:
    static constexpr int kEach = 8;

    Crowd(quint16 tcpPort, quint16 wsPort)
        : m_tcpPort(tcpPort)
        , m_wsPort(wsPort)
    {
        // A web socket's opening handshake, then a masked text frame of the request.
        m_handshake = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(wsPort)
                      + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                        "Sec-WebSocket-Version: 13\r\n\r\n";
        const char mask[4] = {1, 2, 3, 4};
        m_frame = QByteArray("\x81") + char(0x80 | kStatus.size()) + QByteArray(mask, 4);
        for (int i = 0; i < kStatus.size(); ++i)
            m_frame += char(kStatus.at(i) ^ mask[i % 4]);
        for (int i = 0; i < kEach; ++i) {
            m_tcpDrips.push_back(std::make_unique<QTcpSocket>());
            m_wsDrips.push_back(std::make_unique<QTcpSocket>());
            m_tcpQuiet.push_back(std::make_unique<QTcpSocket>());
            m_wsQuiet.push_back(std::make_unique<QWebSocket>());
        }
        m_sent.assign(2 * kEach, 0);
        connect(&m_tick, &QTimer::timeout, this, &Crowd::tick);
        m_tick.start(1000);
        tick();
    }
    // How often a dripping connection had to be opened again after the program closed it.
    int dripsClosed() const { return m_dripsClosed; }

private:
    void tick()
    {
        ++m_seconds;
        for (int i = 0; i < kEach; ++i) {
            drip(*m_tcpDrips[i], m_tcpPort, QByteArray(), kStatus, m_sent[i]);
            drip(*m_wsDrips[i], m_wsPort, m_handshake, m_frame, m_sent[kEach + i]);
            QTcpSocket &tcp = *m_tcpQuiet[i];
            if ((m_seconds + i) % 9 == 0 || tcp.state() == QAbstractSocket::UnconnectedState) {
                tcp.abort();
                tcp.connectToHost(QHostAddress::LocalHost, m_tcpPort);
            }
            QWebSocket &web = *m_wsQuiet[i];
            if ((m_seconds + i) % 9 == 0 || web.state() == QAbstractSocket::UnconnectedState) {
                web.abort();
                web.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_wsPort)));
            }
        }
    }
    void drip(QTcpSocket &socket, quint16 port, const QByteArray &preamble,
              const QByteArray &request, int &sent)
    {
        socket.readAll();
        if (socket.state() == QAbstractSocket::UnconnectedState) {
            if (sent > 0)
                ++m_dripsClosed;
            sent = 0;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return;
        }
        if (socket.state() != QAbstractSocket::ConnectedState)
            return;
        if (sent == 0)
            socket.write(preamble);
        // Never the last byte: the request never becomes whole.
        if (sent < request.size() - 1)
            socket.write(request.mid(sent++, 1));
    }

    quint16 m_tcpPort;
    quint16 m_wsPort;
    QByteArray m_handshake;
    QByteArray m_frame;
    std::vector<std::unique_ptr<QTcpSocket>> m_tcpDrips;
    std::vector<std::unique_ptr<QTcpSocket>> m_wsDrips;
    std::vector<std::unique_ptr<QTcpSocket>> m_tcpQuiet;
    std::vector<std::unique_ptr<QWebSocket>> m_wsQuiet;
    std::vector<int> m_sent;
    QTimer m_tick;
    int m_seconds = 0;
    int m_dripsClosed = 0;
};
} // namespace

// The real program on a virtual screen, steered by a viewer application: "start" takes the
// touch bar off the screen and "stop" brings it back; a viewer from the network waits until
// the teacher taps "Allow".
class TestOrvixRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void viewerStartsAndStopsViewing();
    void viewerOpensADocumentFromTheWeb();
    void viewerIsServedWhateverOthersDo();

private:
    void measureLayout();

    VirtualScreen m_screen;
    QTemporaryDir m_folder;
    QRect m_bar;
    QPoint m_allow;
    QRect m_prompt;
    // A lesson whose first page is red all over.
    QByteArray m_redLesson;
};

void TestOrvixRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measureLayout();
}

void TestOrvixRun::measureLayout()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    QVERIFY(VirtualScreen::useProgramFont());
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    m_bar = window.touchMenu()->geometry();
    // The question's size follows the address it names.
    OrvixAdmissionPrompt prompt(networkAddress().toString(), &window);
    prompt.show();
    m_prompt = prompt.geometry();
    m_allow = prompt.allowButton()->mapTo(&window, prompt.allowButton()->rect().center());
    prompt.hide();

    BDocument *document = window.documents()->document();
    PageBackground red;
    red.color = QColor(200, 30, 30);
    document->currentPage()->setBackground(red);
    QVERIFY(m_folder.isValid());
    const QString lesson = m_folder.filePath(QStringLiteral("red.tavrin"));
    window.documents()->save(lesson, BDocumentManager::TavrinFormat, QString());
    QFile file(lesson);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_redLesson = file.readAll();
    QVERIFY(!m_redLesson.isEmpty());
}

void TestOrvixRun::viewerStartsAndStopsViewing()
{
    const quint16 port = freePort();
    ProgramRun run;
    const QByteArray settings = "[General]\nstartWindowed=false\nclassicMode=false\n"
                                "orvixViewerTcpPort="
                                + QByteArray::number(port) + "\norvixViewerWSPort="
                                + QByteArray::number(freePort(port)) + "\n";
    QVERIFY(m_screen.startProgram(run, settings));
    QTcpSocket viewer;
    QVERIFY(QTest::qWaitFor(
            [&]() {
                if (viewer.state() == QAbstractSocket::UnconnectedState)
                    viewer.connectToHost(QHostAddress::LocalHost, port);
                return viewer.waitForConnected(200);
            },
            30000));
    // A viewer asks at once: a connection that stays silent is closed after a while.
    viewer.write(R"({"action":"status"})");
    QCOMPARE(waitForReply(viewer), QByteArray(R"({"device":"Tavrin"})"));
    // Along the bar's top row its dark background fills most of the screen's width.
    const int row = m_bar.top() + 3;
    const auto barShown
            = [row](const QImage &screen) { return darkPixels(screen, row) > screen.width() / 3; };
    QImage shot;
    QVERIFY2(m_screen.waitForScreen(barShown, &shot, QStringLiteral("orvix-run-failure.png")),
             "no touch bar at the start; screen saved as orvix-run-failure.png");

    viewer.write(R"({"action":"start"})");
    QCOMPARE(waitForReply(viewer), QByteArray(R"({"status":"ok"})"));
    QVERIFY2(m_screen.waitForScreen(
                     [row](const QImage &screen) { return darkPixels(screen, row) == 0; }, &shot,
                     QStringLiteral("orvix-run-failure.png")),
             "the touch bar stayed on the screen; screen saved as orvix-run-failure.png");

    viewer.write(R"({"action":"stop","newDocument":false})");
    QCOMPARE(waitForReply(viewer), QByteArray(R"({"status":"ok"})"));
    QVERIFY2(m_screen.waitForScreen(barShown, &shot, QStringLiteral("orvix-run-failure.png")),
             "the touch bar did not come back; screen saved as orvix-run-failure.png");

    const QHostAddress outside = networkAddress();
    if (outside.isNull()) {
        run.terminate();
        QSKIP("This machine has no address other than loopback.");
    }
    const QImage before = shot;
    QTcpSocket remote;
    remote.connectToHost(outside, port);
    QVERIFY(remote.waitForConnected(kConditionDeadlineMs));
    remote.write(R"({"action":"status"})");
    const int questionRow = m_allow.y();
    QVERIFY2(m_screen.waitForScreen(
                     [&](const QImage &screen) {
                         return differingPixels(before, screen, questionRow, m_prompt.left(),
                                                m_prompt.right())
                                > 0;
                     },
                     &shot, QStringLiteral("orvix-run-failure.png")),
             "no question on the board; screen saved as orvix-run-failure.png");
    QTest::qWait(300);
    QCOMPARE(remote.bytesAvailable(), 0);
    m_screen.click(m_allow);
    QCOMPARE(waitForReply(remote), QByteArray(R"({"device":"Tavrin"})"));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

// A viewer names the document by web address: the board fetches it from a server and shows
// its first page with the touch bar away; with the server gone the same request leaves the
// board as it was and the message hub says why.
void TestOrvixRun::viewerOpensADocumentFromTheWeb()
{
    auto server = std::make_unique<LocalHttpServer>();
    server->serve(QStringLiteral("/red.tavrin"), m_redLesson);
    const QString address = server->url(QStringLiteral("/red.tavrin"));
    const quint16 port = freePort();
    ProgramRun run;
    const QByteArray settings = "[General]\nstartWindowed=false\nclassicMode=false\n"
                                "orvixViewerTcpPort="
                                + QByteArray::number(port) + "\norvixViewerWSPort="
                                + QByteArray::number(freePort(port)) + "\n";
    QVERIFY(m_screen.startProgram(run, settings));
    QTcpSocket viewer;
    QVERIFY(QTest::qWaitFor(
            [&]() {
                if (viewer.state() == QAbstractSocket::UnconnectedState)
                    viewer.connectToHost(QHostAddress::LocalHost, port);
                return viewer.waitForConnected(200);
            },
            30000));
    const QByteArray request
            = QStringLiteral(R"({"action":"open_file","srcFile":"%1"})").arg(address).toUtf8();
    viewer.write(request);
    QCOMPARE(waitForReply(viewer), QByteArray(R"({"status":"ok"})"));
    const int row = m_bar.top() + 3;
    // Off the middle, where the message panel opens over the board.
    const QPoint onTheBoard(kScreenWidth / 4, kScreenHeight / 4);
    const auto red = [](QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 90; };
    QImage shot;
    QVERIFY2(m_screen.waitForScreen(
                     [&](const QImage &screen) {
                         return red(screen.pixel(onTheBoard)) && darkPixels(screen, row) == 0;
                     },
                     &shot, QStringLiteral("orvix-web-failure.png"), 15000),
             "the fetched lesson is not on the screen; screen saved as orvix-web-failure.png");
    QCOMPARE(server->hits(QStringLiteral("/red.tavrin")), 1);

    server.reset();
    const QImage before = shot;
    viewer.write(request);
    QCOMPARE(waitForReply(viewer), QByteArray(R"({"status":"ok"})"));
    QVERIFY2(m_screen.waitForScreen([&](const QImage &screen) { return screen != before; }, &shot,
                                    QStringLiteral("orvix-web-failure.png"), 15000),
             "no message on the board; screen saved as orvix-web-failure.png");
    QVERIFY(red(shot.pixel(onTheBoard)));
    const QString log
            = ProgramRun::readText(run.userFolder() + QStringLiteral("ulvek-current.log"));
    QVERIFY(log.contains(QStringLiteral("Reply error: reply status is invalid.")));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

// A viewer on this computer asks for the status every second for a minute while a crowd of
// slow and reconnecting connections presses on both servers: every question is answered, on
// the connection it came on.
void TestOrvixRun::viewerIsServedWhateverOthersDo()
{
    const quint16 tcpPort = freePort();
    const quint16 wsPort = freePort(tcpPort);
    ProgramRun run;
    const QByteArray settings = "[General]\nstartWindowed=false\nclassicMode=false\n"
                                "orvixViewerTcpPort="
                                + QByteArray::number(tcpPort)
                                + "\norvixViewerWSPort=" + QByteArray::number(wsPort) + "\n";
    QVERIFY(m_screen.startProgram(run, settings));
    QTcpSocket probe;
    QVERIFY(QTest::qWaitFor(
            [&]() {
                if (probe.state() == QAbstractSocket::UnconnectedState)
                    probe.connectToHost(QHostAddress::LocalHost, tcpPort);
                return probe.waitForConnected(200);
            },
            30000));
    probe.abort();

    Crowd crowd(tcpPort, wsPort);
    // The crowd takes every place before the viewer comes.
    QTest::qWait(3000);
    // Each viewer asks as soon as it is connected, as the viewer applications do: one that
    // stays silent is like the crowd's quiet connections and gives its place to a newcomer.
    QTcpSocket viewer;
    viewer.connectToHost(QHostAddress::LocalHost, tcpPort);
    QVERIFY(viewer.waitForConnected(10000));
    viewer.write(kStatus);
    viewer.flush();
    QWebSocket webViewer;
    QStringList webReplies;
    connect(&webViewer, &QWebSocket::textMessageReceived, this,
            [&webReplies](const QString &text) { webReplies.append(text); });
    connect(&webViewer, &QWebSocket::connected, this, [&webViewer]() {
        webViewer.sendTextMessage(QString::fromUtf8(kStatus));
        webViewer.flush();
    });
    webViewer.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(wsPort)));

    for (int second = 0; second < 60; ++second) {
        if (second > 0)
            viewer.write(kStatus);
        QCOMPARE(waitForReply(viewer), QByteArray(R"({"device":"Tavrin"})"));
        if (second > 0)
            webViewer.sendTextMessage(QString::fromUtf8(kStatus));
        QTRY_COMPARE(webReplies.size(), second + 1);
        QCOMPARE(webReplies.last(), QStringLiteral(R"({"device":"Tavrin"})"));
        QCOMPARE(viewer.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(webViewer.state(), QAbstractSocket::ConnectedState);
        QTest::qWait(1000);
    }
    // The crowd was there all along: its slow requests were closed and came back.
    QVERIFY(crowd.dripsClosed() > Crowd::kEach);
    run.terminate();
    QVERIFY(run.waitForFinished());
    const QString log
            = ProgramRun::readText(run.userFolder() + QStringLiteral("ulvek-current.log"));
    // Closed for being slow, or to make room for a viewer.
    QVERIFY(log.contains(QStringLiteral("OrvixNetwork: request not whole in time"))
            || log.contains(QStringLiteral(
                    "OrvixNetwork: connection without a whole request closed for a viewer")));
}

TAVRIN_TEST_MAIN(TestOrvixRun)
#include "tst_orvix_run.moc"
