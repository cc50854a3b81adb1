/*
 * Runs the program itself with a picture among its arguments, lets it save and quit, then loads
 * the saved document in the test and checks its only object. The picture and the document lie in
 * one temporary folder that lasts as long as the test function.
 */
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

// The real program inserting a picture named on its command line.
class TestAddFileRun : public QObject
{
    Q_OBJECT
private slots:
    void pictureFromTheCommandLineIsPlaced();
};

void TestAddFileRun::pictureFromTheCommandLineIsPlaced()
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/x-XXXXXX"));
    QVERIFY(folder.isValid());
    const QString photoPath = folder.filePath(QStringLiteral("photo.png"));
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkRed);
    QVERIFY(photo.save(photoPath));
    const QString saved = folder.filePath(QStringLiteral("lesson.tavrin"));

    ProgramRun run;
    // The order matters: the picture has to be placed before the save, and quitting comes last so
    // that the run can end.
    const QStringList arguments{"--action", "add_file", photoPath,  "--action",
                                "save",     saved,      "--action", "quitsilent"};
    QCOMPARE(run.run(arguments, 60000), 0);
    const QString log
            = ProgramRun::readText(run.userFolder() + QStringLiteral("ulvek-current.log"));
    QVERIFY2(QFile::exists(saved), qPrintable(log));

    BDocumentManager reader;
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(saved, BDocumentManager::TavrinFormat, true);
    // The signal may have come during load() already, and waiting for another would then time out,
    // so the spy is looked at first.
    QVERIFY(!loaded.isEmpty() || loaded.wait(5000));
    QCOMPARE(reader.document()->pageCount(), 1);
    const BObjectList objects = reader.document()->page(0)->objects();
    QCOMPARE(objects.size(), 1);
    // The cast gives null for another kind of object, so the next check stops before the pointer
    // is used.
    auto *picture = dynamic_cast<BImage *>(objects.first());
    QVERIFY(picture);
    QCOMPARE(picture->contentRect().size(), QSizeF(64, 48));
}

TAVRIN_TEST_MAIN(TestAddFileRun)
#include "tst_addfile_run.moc"
