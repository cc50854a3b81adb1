#include "common/programrun.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace {
const QString kOffer
        = QStringLiteral("A document to restore was found.\nDo you want to restore it?");
// The copy timer counts whole minutes; the first tick comes a minute after the start.
constexpr int kFirstTickWaitMs = 120000;

// The ids of every object of the document's pages, sorted.
QStringList objectIds(BDocument *document)
{
    QStringList ids;
    for (BPage *page : document->pages()) {
        for (BObject *object : page->objectList())
            ids.append(object->objectId());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

// A teacher's machine loses power in the middle of a lesson: the next start offers the
// auto-saved copy, and taking it brings the board back.
class TestRestoreAfterKill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedRunIsOfferedAndRestored();

private:
    static void writeSettings(const ProgramRun &run);
    QStringList writeLesson(const QString &path);
};

void TestRestoreAfterKill::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
}

void TestRestoreAfterKill::writeSettings(const ProgramRun &run)
{
    QDir().mkpath(run.userFolder());
    QFile file(run.userFolder() + QStringLiteral("settings.data"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("autoSaveFile=true\nautoSaveInterval=1\n");
}

// A two-page lesson with strokes, written by the program's own writer.
QStringList TestRestoreAfterKill::writeLesson(const QString &path)
{
    BDocumentManager manager;
    BDocument *document = manager.document();
    DocumentFixture::addStroke(document->currentPage(), 1);
    DocumentFixture::addStroke(document->currentPage(), 2);
    DocumentFixture::addStroke(document->addPage(QString(), QStringLiteral("Default")), 3);
    QSignalSpy saved(&manager, &BDocumentManager::fileSaved);
    manager.save(path, BDocumentManager::TavrinFormat, QString());
    if (saved.isEmpty())
        return {};
    return objectIds(document);
}

void TestRestoreAfterKill::killedRunIsOfferedAndRestored()
{
    // Two machines at once: an untouched board, and one with a lesson open.
    ProgramRun blank;
    ProgramRun lesson;
    writeSettings(blank);
    writeSettings(lesson);
    const QString lessonFile
            = QDir(lesson.documentsBase()).filePath(QStringLiteral("lesson.tavrin"));
    const QStringList strokes = writeLesson(lessonFile);
    QCOMPARE(strokes.size(), 3);

    QVERIFY(blank.start({}));
    QVERIFY(lesson.start({QStringLiteral("--action"), QStringLiteral("load"), lessonFile}));
    const QString blankCopy
            = blank.userFolder() + QStringLiteral("autoSave/~autosave-unnamed.tavrin");
    const QString lessonCopy
            = lesson.userFolder() + QStringLiteral("autoSave/~autosave-lesson.tavrin");
    QVERIFY2(ProgramRun::waitForFile(blankCopy, kFirstTickWaitMs),
             "no copy of the untouched board");
    QVERIFY2(ProgramRun::waitForFile(lessonCopy, kFirstTickWaitMs), "no copy of the lesson");
    // The copy is complete once the settings name it; then the power goes.
    QVERIFY(ProgramRun::waitForText(blank.userFolder() + QStringLiteral("settings.data"),
                                    QStringLiteral("~autosave-unnamed.tavrin")));
    QVERIFY(ProgramRun::waitForText(lesson.userFolder() + QStringLiteral("settings.data"),
                                    QStringLiteral("~autosave-lesson.tavrin")));
    QTest::qWait(1000);
    blank.process().kill();
    lesson.process().kill();
    QVERIFY(blank.waitForFinished());
    QVERIFY(lesson.waitForFinished());
    QVERIFY(QFile::exists(blankCopy));
    QVERIFY(QFile::exists(lessonCopy));

    // The next start offers the copy; the answer is yes. The restored board is then saved
    // under a new name, once the queued page changes have given the restore its time.
    ProgramRun blankAgain;
    blankAgain.shareFoldersWith(blank);
    ProgramRun lessonAgain;
    lessonAgain.shareFoldersWith(lesson);
    const QString restored
            = QDir(lesson.documentsBase()).filePath(QStringLiteral("restored.tavrin"));
    const QStringList later{
            QStringLiteral("--action"), QStringLiteral("setpage"), QStringLiteral("1"),
            QStringLiteral("--action"), QStringLiteral("setpage"), QStringLiteral("1"),
            QStringLiteral("--action"), QStringLiteral("setpage"), QStringLiteral("1"),
            QStringLiteral("--action"), QStringLiteral("save"),    restored};
    QVERIFY(blankAgain.start({}));
    QVERIFY(lessonAgain.start(later));
    QVERIFY2(ProgramRun::waitForFile(restored), "the restored lesson was never saved");
    // The copy goes once the restored work is saved; the untouched board's restored copy,
    // never saved, stays for the next start.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(lessonCopy), kConditionDeadlineMs);
    QVERIFY(QFile::exists(blankCopy));
    blankAgain.terminate();
    lessonAgain.terminate();
    QVERIFY(blankAgain.waitForFinished());
    QVERIFY(lessonAgain.waitForFinished());
    QVERIFY2(blankAgain.output().contains(kOffer), qPrintable(blankAgain.output()));
    QVERIFY2(lessonAgain.output().contains(kOffer), qPrintable(lessonAgain.output()));

    BDocumentManager reader;
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(restored, BDocumentManager::TavrinFormat, true);
    QVERIFY(!loaded.isEmpty() || loaded.wait(10000));
    QCOMPARE(reader.document()->pageCount(), 2);
    QCOMPARE(objectIds(reader.document()), strokes);
}

TAVRIN_TEST_MAIN(TestRestoreAfterKill)
#include "tst_restoreafterkill.moc"
