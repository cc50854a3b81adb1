// The real program started on virtual screens of a projector's and a laptop's size finds the
// screen it stands on from its first look-up: the log does not fill with the fallback warning.
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"

#include <QFile>

namespace {
const QString kFallback
        = QStringLiteral("Warning: unable to detect current screen. Returning first.");
const QByteArray kSettings("[General]\nstartWindowed=true\nclassicMode=false\n");
} // namespace

class TestScreenLogRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startFindsTheScreen_data();
    void startFindsTheScreen();
};

void TestScreenLogRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
}

void TestScreenLogRun::startFindsTheScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1280 x 800") << QSize(1280, 800);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

void TestScreenLogRun::startFindsTheScreen()
{
    QFETCH(QSize, size);
    VirtualScreen screen;
    QVERIFY(screen.start(size.width(), size.height()));
    ProgramRun run;
    QVERIFY(screen.startProgram(run, kSettings));
    const QString log = run.userFolder() + QStringLiteral("ulvek-current.log");
    // The start is over once the screens are logged after the first show.
    QVERIFY(ProgramRun::waitForText(log, QStringLiteral("===== Screen log info"), 30000));
    run.terminate();
    QVERIFY(run.waitForFinished(30000));
    const QString text = ProgramRun::readText(log);
    QVERIFY2(text.count(kFallback) == 0,
             qPrintable(QStringLiteral("%1 fallback warnings").arg(text.count(kFallback))));
}

TAVRIN_TEST_MAIN(TestScreenLogRun)
#include "tst_screenlog_run.moc"
