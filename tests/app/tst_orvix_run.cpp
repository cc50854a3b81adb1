// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "orvix/orvixadmissionprompt.h"
#include "ui/touch/modernmenu.h"

#include <QFile>
#include <QFontDatabase>
#include <QNetworkInterface>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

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

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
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
    if (!QTest::qWaitFor([&socket]() { return socket.bytesAvailable() > 0; }, 10000))
        return QByteArray("no reply");
    return socket.readAll();
}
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

private:
    void measureLayout();

    VirtualScreen m_screen;
    QRect m_bar;
    QPoint m_allow;
    QRect m_prompt;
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
    // The program's own font, as its start-up sets it.
    const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf"));
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 16));
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    m_bar = window.touchMenu()->geometry();
    // The question's size follows the address it names.
    OrvixAdmissionPrompt prompt(networkAddress().toString(), &window);
    prompt.show();
    m_prompt = prompt.geometry();
    m_allow = prompt.allowButton()->mapTo(&window, prompt.allowButton()->rect().center());
}

void TestOrvixRun::viewerStartsAndStopsViewing()
{
    const quint16 port = freePort();
    ProgramRun run;
    const QByteArray settings = "[General]\nstartWindowed=false\nclassicMode=false\n"
                                "orvixViewerTcpPort="
                                + QByteArray::number(port)
                                + "\norvixViewerWSPort=" + QByteArray::number(freePort()) + "\n";
    QVERIFY(m_screen.startProgram(run, settings));
    QTcpSocket viewer;
    QVERIFY(QTest::qWaitFor(
            [&]() {
                if (viewer.state() == QAbstractSocket::UnconnectedState)
                    viewer.connectToHost(QHostAddress::LocalHost, port);
                return viewer.waitForConnected(200);
            },
            15000));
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
    QVERIFY(remote.waitForConnected(5000));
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

TAVRIN_TEST_MAIN(TestOrvixRun)
#include "tst_orvix_run.moc"
