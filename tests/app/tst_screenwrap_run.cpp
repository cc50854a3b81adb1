#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"

#include <QFile>
#include <QImage>

namespace {
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The share of light pixels in a band of the screen: the board and the woven desktop have
// many, a black screen none.
double lightShare(const QImage &shot, const QRect &band)
{
    int light = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x)
            light += qGray(shot.pixel(x, y)) >= 200 ? 1 : 0;
    }
    return double(light) / (band.width() * band.height());
}
} // namespace

// The real program on a virtual screen with no compositing manager, Screen Wrap opened from
// the command line: the cover dragged away uncovers the board behind it, never black.
class TestScreenWrapRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void coverPulledAwayShowsTheBoardWithoutCompositor();

private:
    VirtualScreen m_screen;
};

void TestScreenWrapRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    // No compositing manager runs on this screen; "-retro" weaves the desktop, so that what
    // lies behind the program is not black either.
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight, {QStringLiteral("-retro")}));
}

void TestScreenWrapRun::coverPulledAwayShowsTheBoardWithoutCompositor()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nclassicMode=true\n",
                                  {QStringLiteral("--action"), QStringLiteral("miniTool"),
                                   QStringLiteral("screenWrap")}));
    const qint64 pid = run.process().processId();
    const QString logFile = run.userFolder() + QStringLiteral("ulvek-current.log");
    QVERIFY2(
            QTest::qWaitFor(
                    [&] { return !m_screen.windows(pid, QStringLiteral("Screen Wrap")).isEmpty(); },
                    30000),
            qPrintable(ProgramRun::readText(logFile)));
    QVERIFY2(ProgramRun::waitForText(logFile, QStringLiteral("Desktop backdrop taken"), 10000),
             qPrintable(ProgramRun::readText(logFile)));
    m_screen.settle(QImage());
    const QImage covered = m_screen.grab();

    // The cover dragged down and to the right by most of the screen.
    const QRect uncovered(40, 40, 400, 260);
    m_screen.drag(QPoint(300, 250), QPoint(900, 650));
    QImage pulled;
    QVERIFY(m_screen.waitForScreen(
            [&](const QImage &shot) { return shot.copy(uncovered) != covered.copy(uncovered); },
            &pulled, QStringLiteral("screenwrap-pulled.png"), 30000));
    m_screen.settle(QImage());
    pulled = m_screen.grab();
    const double light = lightShare(pulled, uncovered);
    if (light <= 0.2)
        pulled.save(QStringLiteral("screenwrap-black.png"));
    QVERIFY2(light > 0.2, qPrintable(QStringLiteral("light share %1").arg(light)));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestScreenWrapRun)
#include "tst_screenwrap_run.moc"
