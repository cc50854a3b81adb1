#include "app/mainwindow.h"
#include "common/localupdateserver.h"
#include "common/logcapture.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/logger.h"
#include "core/settings.h"
#include "ui/touch/messagehubform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <memory>

namespace {
const QString kManifestPath = QStringLiteral("/updates/manifest.xml");
// Versions are looked for five seconds after the window is built, never before it shows. The
// timer may fire late on a busy machine, never early; the latest moment counts from the show.
constexpr qint64 kEarliestMs = 4500;
constexpr qint64 kCheckDelayMs = 5000;
constexpr qint64 kLateMarginMs = 10000;

// A manifest that offers version 9.0.0 of the program, with the checksum of its package.
QByteArray manifestOffering(const QString &version)
{
    return QStringLiteral("<?xml version=\"1.0\"?><PRODUCTS><PRODUCT NAME=\"Ulvek\"><VERSIONS>"
                          "<VERSION NUMBER=\"%1\" URL=\"https://updates.invalid/p.zip\" "
                          "SHA256=\"%2\"><![CDATA[<p>Better pens</p>]]></VERSION>"
                          "</VERSIONS></PRODUCT></PRODUCTS>")
            .arg(version, QString(64, QLatin1Char('a')))
            .toUtf8();
}

// Top-level windows on the screen besides the main window: dialogs, messages, toasts.
QStringList otherVisibleWindows(QWidget *mainWindow)
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != mainWindow && widget->isVisible())
            names << QString::fromLatin1(widget->metaObject()->className());
    }
    return names;
}
} // namespace

// The automatic update check of the real main window: with autoUpdate on, the window asks the
// update server once, five seconds after it was built, and the outcome goes to the log; a
// school without a connection is not told so on the screen.
class TestMainWindowUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void checksOnceFiveSecondsAfterTheStart();
    void refusedConnectionIsOnlyLogged();
    void noCheckWhenAutomaticUpdatesAreOff();

private:
    void openWindow(bool autoUpdate, const QString &manifestUrl);

    std::unique_ptr<LocalUpdateServer> m_server;
    std::unique_ptr<MainWindow> m_window;
    // Before the window is built; and when it had shown, counted from then.
    QElapsedTimer m_sinceBuilt;
    qint64 m_shownMs = 0;
    qint64 latestMs() const { return m_shownMs + kCheckDelayMs + kLateMarginMs; }
};

void TestMainWindowUpdateCheck::initTestCase()
{
    // The program's logger takes the message handler when it is made; made now, each test's
    // capture comes after it and sees the lines.
    Logger::instance();
}

void TestMainWindowUpdateCheck::init()
{
    m_server = std::make_unique<LocalUpdateServer>();
    m_server->serve(kManifestPath, manifestOffering(QStringLiteral("9.0.0")));
}

void TestMainWindowUpdateCheck::cleanup()
{
    m_window.reset();
    m_server.reset();
    Settings::instance()->autoUpdate = false;
}

void TestMainWindowUpdateCheck::openWindow(bool autoUpdate, const QString &manifestUrl)
{
    MainWindowRig::prepareSettings(false);
    Settings *settings = Settings::instance();
    settings->autoUpdate = autoUpdate;
    settings->appVersionUrl = manifestUrl;
    m_server->restartClock();
    m_sinceBuilt.start();
    QVERIFY(MainWindowRig::open(m_window));
    m_shownMs = m_sinceBuilt.elapsed();
}

void TestMainWindowUpdateCheck::checksOnceFiveSecondsAfterTheStart()
{
    LogCapture log;
    openWindow(true, m_server->url(kManifestPath));

    // Not before its time: the server notes when the request came (checked below), which a
    // look at the hits at 4.5 s would race on a busy machine.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->hits(kManifestPath), 1,
                              int(latestMs() - m_sinceBuilt.elapsed()));
    QTRY_VERIFY(log.contains(QStringLiteral("Update: update available, version 9.0.0")));
    // Once only: nothing more comes in the time a second timer would take.
    QTest::qWait(int(kCheckDelayMs));
    const QList<qint64> times = m_server->requestTimes(kManifestPath);
    QCOMPARE(times.size(), 1);
    QVERIFY2(times.first() >= kEarliestMs && times.first() < latestMs(),
             qPrintable(QString::number(times.first())));
}

void TestMainWindowUpdateCheck::refusedConnectionIsOnlyLogged()
{
    LogCapture log;
    openWindow(true, LocalUpdateServer::refusingUrl(kManifestPath));
    // Nothing before its time; a window that took longer than that to open has no such moment.
    if (m_sinceBuilt.elapsed() < kEarliestMs)
        QVERIFY(!log.contains(QStringLiteral("Update: ")));

    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Update: failed:")), int(latestMs()));
    QVERIFY(log.contains(QStringLiteral("Update: no connection to the update server")));
    QCOMPARE(otherVisibleWindows(m_window.get()), QStringList());
    QVERIFY(MessageHubForm::instance()->entries().isEmpty());
}

void TestMainWindowUpdateCheck::noCheckWhenAutomaticUpdatesAreOff()
{
    LogCapture log;
    openWindow(false, m_server->url(kManifestPath));
    QTest::qWait(int(m_shownMs + kCheckDelayMs + kCheckDelayMs / 2 - m_sinceBuilt.elapsed()));
    QCOMPARE(m_server->hits(kManifestPath), 0);
    QVERIFY(!log.contains(QStringLiteral("Update: ")));
}

TAVRIN_TEST_MAIN(TestMainWindowUpdateCheck)
#include "tst_mainwindow_updatecheck.moc"
