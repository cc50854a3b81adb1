#include "common/localupdateserver.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"

#include <QFile>

namespace {
const QString kManifestPath = QStringLiteral("/updates/manifest.xml");
constexpr qint64 kCheckDelayMs = 5000;
} // namespace

// The real program on a virtual screen, started by a school that has automatic updates on:
// five seconds after the start it asks the update server once and logs what it found.
class TestUpdateCheckRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void automaticCheckFindsTheNewVersion();

private:
    VirtualScreen m_screen;
};

void TestUpdateCheckRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(1280, 800));
}

void TestUpdateCheckRun::automaticCheckFindsTheNewVersion()
{
    LocalUpdateServer server;
    server.serve(kManifestPath,
                 QStringLiteral("<?xml version=\"1.0\"?><PRODUCTS><PRODUCT NAME=\"Ulvek\">"
                                "<VERSIONS><VERSION NUMBER=\"9.0.0\" "
                                "URL=\"https://updates.invalid/p.zip\" SHA256=\"%1\">"
                                "<![CDATA[<p>Better pens</p>]]></VERSION></VERSIONS></PRODUCT>"
                                "</PRODUCTS>")
                         .arg(QString(64, QLatin1Char('b')))
                         .toUtf8());
    const QByteArray settings = "[General]\nstartWindowed=false\nclassicMode=false\n"
                                "autoUpdate=true\nappVersionUrl="
                                + server.url(kManifestPath).toUtf8() + "\n";

    ProgramRun run;
    server.restartClock();
    QVERIFY(m_screen.startProgram(run, settings));
    const QString logPath = run.userFolder() + QStringLiteral("ulvek-current.log");
    // The server answers while this process waits, so the wait runs the event loop.
    QVERIFY2(QTest::qWaitFor(
                     [&logPath] {
                         return ProgramRun::readText(logPath).contains(
                                 QStringLiteral("Update: update available, version 9.0.0"));
                     },
                     30000),
             qPrintable(ProgramRun::readText(logPath).right(2000)));
    const QList<qint64> times = server.requestTimes(kManifestPath);
    QCOMPARE(times.size(), 1);
    QVERIFY2(times.first() >= kCheckDelayMs, qPrintable(QString::number(times.first())));

    // Once per run: nothing more is asked while the program goes on.
    QTest::qWait(2000);
    run.terminate();
    QVERIFY(run.waitForFinished());
    QCOMPARE(server.hits(kManifestPath), 1);
}

TAVRIN_TEST_MAIN(TestUpdateCheckRun)
#include "tst_updatecheck_run.moc"
