#include "common/programrun.h"
#include "common/testenvironment.h"

#include <QDir>

namespace {
// The private temporary folders of the runs that share this TMPDIR.
QStringList tempFolders(ProgramRun &run)
{
    return QDir(run.environment().value(QStringLiteral("TMPDIR")))
            .entryList({QStringLiteral("TAVRINTMP-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}
} // namespace

// Runs that end without a normal exit (a crash, a kill, a power cut) leave their temporary
// folders with the unpacked media of their documents; the next start clears them.
class TestLeftoverTempFolders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedRunsLeaveNothingBehind();
};

void TestLeftoverTempFolders::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
}

void TestLeftoverTempFolders::killedRunsLeaveNothingBehind()
{
    // Holds the folders (documents base and TMPDIR) that every run below shares.
    ProgramRun first;
    for (int i = 0; i < 3; ++i) {
        ProgramRun killed;
        killed.shareFoldersWith(first);
        QVERIFY(killed.start({}));
        QVERIFY(killed.waitUntilRunning());
        killed.process().kill();
        QVERIFY(killed.waitForFinished());
        QCOMPARE(tempFolders(first).size(), i + 1);
    }

    ProgramRun next;
    next.shareFoldersWith(first);
    QVERIFY(next.start({}));
    QVERIFY(next.waitUntilRunning());
    // Cleared once the restore offer has been dealt with, half a second after the first show.
    QTRY_COMPARE_WITH_TIMEOUT(tempFolders(first).size(), 1, kConditionDeadlineMs);
    QTest::qWait(500);
    QCOMPARE(tempFolders(first).size(), 1);
    next.terminate();
    QVERIFY(next.waitForFinished());
    QCOMPARE(next.process().exitCode(), 0);
    // A normal end removes the run's own folder.
    QVERIFY(tempFolders(first).isEmpty());
}

TAVRIN_TEST_MAIN(TestLeftoverTempFolders)
#include "tst_leftovertempfolders.moc"
