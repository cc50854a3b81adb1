#include "common/programrun.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <algorithm>

namespace {
const QString kOffer
        = QStringLiteral("A document to restore was found.\nDo you want to restore it?");
// A session's end gives a program a few seconds before it is killed; a program that waits for
// an answer never ends, so the deadline leaves room for a busy machine.
constexpr int kEndWithinMs = 20000;

QStringList objectIds(const QString &file)
{
    BDocumentManager reader;
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(file, BDocumentManager::TavrinFormat, true);
    if (loaded.isEmpty() && !loaded.wait(10000))
        return {QStringLiteral("not loaded")};
    QStringList ids;
    for (BPage *page : reader.document()->pages()) {
        for (BObject *object : page->objectList())
            ids.append(object->objectId());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

// Logout, shutdown or kill while the board holds unsaved work: nobody answers a question
// then, so the work goes into the copy that the next start offers.
class TestEndSessionWithChanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void unsavedShapeSurvivesTermination();
    void unchangedBoardEndsWithoutCopy();

private:
    static bool drawAndWait(ProgramRun &run, const QStringList &drawing);
};

void TestEndSessionWithChanges::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
}

// Starts the program with the drawing actions and waits until they have run.
bool TestEndSessionWithChanges::drawAndWait(ProgramRun &run, const QStringList &drawing)
{
    if (!run.start(drawing) || !run.waitUntilRunning())
        return false;
    const QString log = run.userFolder() + QStringLiteral("ulvek-current.log");
    // The chain's last step runs after the shape's queued change has reached the document.
    return drawing.isEmpty()
           || ProgramRun::waitForText(log, QStringLiteral("No action left to execute"), 30000);
}

void TestEndSessionWithChanges::unsavedShapeSurvivesTermination()
{
    ProgramRun run;
    QVERIFY(drawAndWait(run, {QStringLiteral("--action"), QStringLiteral("add_circle"),
                              QStringLiteral("100x100_80x80")}));

    QDeadlineTimer deadline(kEndWithinMs);
    run.terminate();
    QVERIFY2(run.waitForFinished(kEndWithinMs), "the program waited for an answer");
    QVERIFY(!deadline.hasExpired());
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process().exitCode(), 0);

    const QString copy = run.userFolder() + QStringLiteral("autoSave/~autosave-unnamed.tavrin");
    QVERIFY2(QFile::exists(copy), qPrintable(run.output().right(2000)));
    QVERIFY(ProgramRun::readText(run.userFolder() + QStringLiteral("settings.data"))
                    .contains(QStringLiteral("~autosave-unnamed.tavrin")));
    const QStringList drawn = objectIds(copy);
    QCOMPARE(drawn.size(), 1);

    // The next start offers the copy, and taking it brings the shape back.
    ProgramRun next;
    next.shareFoldersWith(run);
    const QString restored = QDir(run.documentsBase()).filePath(QStringLiteral("restored.tavrin"));
    QVERIFY(next.start({QStringLiteral("--action"), QStringLiteral("setpage"), QStringLiteral("1"),
                        QStringLiteral("--action"), QStringLiteral("setpage"), QStringLiteral("1"),
                        QStringLiteral("--action"), QStringLiteral("setpage"), QStringLiteral("1"),
                        QStringLiteral("--action"), QStringLiteral("save"), restored}));
    QVERIFY2(ProgramRun::waitForFile(restored), "the restored board was never saved");
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(copy), kConditionDeadlineMs);
    next.terminate();
    QVERIFY(next.waitForFinished());
    QVERIFY2(next.output().contains(kOffer), qPrintable(next.output().right(2000)));
    QCOMPARE(objectIds(restored), drawn);
}

void TestEndSessionWithChanges::unchangedBoardEndsWithoutCopy()
{
    ProgramRun run;
    QVERIFY(drawAndWait(run, {}));
    run.terminate();
    QVERIFY(run.waitForFinished(kEndWithinMs));
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process().exitCode(), 0);
    QVERIFY(!QFile::exists(run.userFolder() + QStringLiteral("autoSave/~autosave-unnamed.tavrin")));
}

TAVRIN_TEST_MAIN(TestEndSessionWithChanges)
#include "tst_endsessionwithchanges.moc"
