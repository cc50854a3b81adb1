/*
 * Builds a small lesson in memory, writes it as a notebook, and lets the real program open that
 * file and save it under a second name. The result is judged twice: unzip tests the archive, and a
 * fresh SmartFile reads it into an empty document to see that page, background and table survived.
 */
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "formats/smart/smartfile.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "records/pagebackground.h"
#include "storage/zip/externaltool.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

// The real program opening a SMART Notebook lesson named on its command line and saving it
// as a notebook again.
class TestSmartNotebookRun : public QObject
{
    Q_OBJECT
private slots:
    void notebookFromTheCommandLineIsSavedAgain();
};

void TestSmartNotebookRun::notebookFromTheCommandLineIsSavedAgain()
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/x-XXXXXX"));
    QVERIFY(folder.isValid());
    const QString source = folder.filePath(QStringLiteral("lesson.notebook"));
    {
        // The inner scope destroys the document and its writer before the program starts, so only
        // the file on disk carries the lesson over.
        BDocument lesson(BDocument::BoardDocument);
        BPage *page = lesson.currentPage();
        PageBackground hatch;
        SmartFile::applyHatchPattern(hatch, QStringLiteral("#000000"), QStringLiteral("#ffffff"),
                                     QStringLiteral("2"));
        page->setBackground(hatch);
        // The cells touch: the first spans x 100 to 180 and the second starts at 180.
        auto *table = new Table;
        table->setCells(
                {new TableCell(QRectF(100, 100, 80, 30)), new TableCell(QRectF(180, 100, 80, 30))},
                false);
        page->addObject(table);
        SmartFile writer;
        writer.setDocument(&lesson);
        QVERIFY(writer.save(source));
    }
    const QString saved = folder.filePath(QStringLiteral("out.notebook"));

    ProgramRun run;
    // The order of the actions matters: the copy has to be written before the program quits.
    const QStringList arguments{source, "--action", "save", saved, "--action", "quitsilent"};
    QCOMPARE(run.run(arguments, 60000), 0);
    const QString log
            = ProgramRun::readText(run.userFolder() + QStringLiteral("ulvek-current.log"));
    QVERIFY2(QFile::exists(saved), qPrintable(log));
    const ExternalTool::Result unzip = ExternalTool::run(
            ExternalTool::find(QStringLiteral("unzip")), {QStringLiteral("-t"), saved});
    // Where unzip cannot be started only this check is passed over; the reading below still runs.
    if (unzip.started)
        QVERIFY2(unzip.exitCode == 0, unzip.output.constData());

    BDocument reread(BDocument::BoardDocument);
    SmartFile reader;
    reader.setDocument(&reread);
    reader.load(saved, QString(), true);
    QCOMPARE(reread.pageCount(), 1);
    // Only the tile's size is compared, so a change of its colours would not show here.
    QCOMPARE(reread.page(0)->background().pixmap().size(), QSize(8, 8));
    Table *table = nullptr;
    // The first table found is kept; later objects do not replace it.
    for (BObject *object : reread.page(0)->objectList())
        table = table ? table : dynamic_cast<Table *>(object);
    QVERIFY(table);
    QCOMPARE(table->cells().size(), 2);
}

TAVRIN_TEST_MAIN(TestSmartNotebookRun)
#include "tst_smartnotebook_run.moc"
