// A teacher opens an IWB lesson from the desktop, which starts the program with the file, and
// saves it as IWB again: the real program, its own settings and folders.
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "storage/documents/documentfixture.h"
#include "formats/iwb/iwbfile.h"
#include "formats/iwb/iwbfixture.h"
#include "storage/zip/externaltool.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace DocumentFixture;
using namespace IwbFixture;

// Only the two files pass between this process and the started program. The lesson is built here
// and written by IwbFile, saved again by the program, then read back by a second IwbFile, so
// object ids have to survive both trips.
class TestIwbProgram : public QObject
{
    Q_OBJECT

private slots:
    void lessonGivenOnTheCommandLineIsSavedAgain();
};

void TestIwbProgram::lessonGivenOnTheCommandLineIsSavedAgain()
{
    QTemporaryDir dir;
    // Kept as a file because its bytes are compared with the package's cat.png later, which rules
    // out a picture that was encoded anew.
    const QString cat = writePicture(dir.filePath(QStringLiteral("cat.png")), Qt::green);
    BDocument document(BDocument::BoardDocument);
    BPage *first = document.currentPage();
    BObject *rect = first->addRectangle(QRectF(10, 5, 40, 20));
    BImage *picture = addPicture(first, cat, QRectF(100, 100, 16, 12));
    QVERIFY(rect && picture);
    BPage *second = document.addPage(QStringLiteral("second"), QStringLiteral("Default"));
    BObject *stroke = addStroke(second, 2);
    IwbFile file;
    file.setDocument(&document);
    const QString lesson = dir.filePath(QStringLiteral("lesson.iwb"));
    QVERIFY(file.save(lesson));

    const QString saved = dir.filePath(QStringLiteral("out.iwb"));
    ProgramRun run;
    const int exitCode = run.run({lesson, QStringLiteral("--action"), QStringLiteral("save"), saved,
                                  QStringLiteral("--action"), QStringLiteral("quitsilent")});
    const QString log
            = ProgramRun::readText(run.userFolder() + QStringLiteral("ulvek-current.log"));
    // The program's log serves as the failure text, since the checks run in this process and
    // cannot otherwise tell why the started one failed.
    QVERIFY2(exitCode == 0, qPrintable(log));
    QVERIFY2(QFileInfo::exists(saved), qPrintable(log));

    const ExternalTool::Result unzip = ExternalTool::run(
            ExternalTool::find(QStringLiteral("unzip")), {QStringLiteral("-t"), saved});
    // A machine without unzip skips this check alone; the entries are still read below.
    if (unzip.started)
        QVERIFY2(unzip.exitCode == 0, unzip.output.constData());
    // Order counts: content.xml has to come first, and no further entry may be in the package.
    QCOMPARE(entryNames(saved),
             QStringList({QStringLiteral("content.xml"), QStringLiteral("cat.png")}));
    QCOMPARE(entryData(saved, QStringLiteral("cat.png")), readBytes(cat));

    // The board showed the lesson: its pages and objects are what the program saved.
    BDocument reread(BDocument::BoardDocument);
    IwbFile reader;
    reader.setDocument(&reread);
    QSignalSpy errors(&reader, &IOPages::loadError);
    QVERIFY(reader.load(saved));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(reread.pageCount(), 2);
    QCOMPARE(reread.page(1)->id(), QStringLiteral("second"));
    // Each id is looked up on its own page, so an object that moved to the other page fails too.
    QVERIFY(reread.page(0)->objectById(rect->objectId()));
    QVERIFY(reread.page(0)->objectById(picture->objectId()));
    QVERIFY(reread.page(1)->objectById(stroke->objectId()));
}

TAVRIN_TEST_MAIN(TestIwbProgram)
#include "tst_iwbprogram.moc"
