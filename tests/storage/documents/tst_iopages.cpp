// The frame every document format shares: loading and saving a file, the encrypted copy
// and the walks over pages and objects.
#include "common/testenvironment.h"
#include "documentfixture.h"
#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/bpage.h"
#include "storage/documents/bobjectaction.h"
#include "storage/documents/bpageaction.h"
#include "storage/documents/iopages.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

using namespace DocumentFixture;

namespace {
// A format whose file holds the number of pages to add.
class CountedPages : public IOPages
{
public:
    // Hands the raw bytes on unchanged; parseContent() makes sense of them later.
    QByteArray readContent(const QString &, QIODevice *device) override
    {
        return device->readAll();
    }
    bool saveContent(const QString &, QIODevice *device) override
    {
        // Some bytes go out before the failure is decided, so a failing save has already written
        // to its device. That lets the test prove that a half-written file does not replace the
        // old one.
        device->write("partial ");
        if (!failure.isEmpty()) {
            setSaveErrorText(failure);
            return false;
        }
        device->write(QByteArray::number(document()->pageCount()));
        return true;
    }
    // Appends pages to whatever the document holds by then. Content that is not a number counts as
    // 0 and adds none, and the clear flag is not looked at here.
    void parseContent(const QByteArray &content, bool) override
    {
        for (int i = 0; i < content.trimmed().toInt(); ++i)
            document()->addPage(QString(), QStringLiteral("Default"));
    }

    // While this is empty saveContent() succeeds; any other text makes it fail with that text as
    // the reason.
    QString failure;
};

// Notes the ids in the order of the visits, so that a test can compare both the set of objects and
// the order of a walk.
class ObjectIds : public BObjectAction
{
public:
    void apply(BObject *object) override { ids.append(object->objectId()); }
    QStringList ids;
};

// Does for pages what ObjectIds does for objects: the list keeps the order of the walk.
class PageIds : public BPageAction
{
public:
    void apply(BPage *page) override { ids.append(page->id()); }
    QStringList ids;
};
} // namespace

class TestIOPages : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void missingFileLeavesTheDocument();
    void loadClearsOrAppends_data();
    void loadClearsOrAppends();
    void failedSaveKeepsThePreviousFile();
    void walks();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Set anew by init() before each test function and each data row. Replacing the pointer
    // deletes the previous folder with its files, so no row sees the files of another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIOPages::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

// The load asks for the document to be cleared, yet the page with the same id must still be there
// afterwards: a file that cannot be opened has to be noticed before anything is thrown away.
void TestIOPages::missingFileLeavesTheDocument()
{
    BDocument document(BDocument::BoardDocument);
    const QString pageId = document.currentPage()->id();
    CountedPages format;
    format.setDocument(&document);
    QSignalSpy failed(&format, &IOPages::loadError);
    QVERIFY(!format.load(path(QStringLiteral("nowhere.tavrin")), QString(), true));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("Unable to open file %1 for reading")
                     .arg(path(QStringLiteral("nowhere.tavrin"))));
    QCOMPARE(document.pageCount(), 1);
    QCOMPARE(document.currentPage()->id(), pageId);
}

void TestIOPages::loadClearsOrAppends_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("loaded");
    // The document starts with one page. Replacing it by two gives 2, appending two gives 1 + 2 =
    // 3, and replacing it by none leaves 0 pages, which counts as a failed load.
    QTest::newRow("replace") << QByteArray("2") << true << 2 << true;
    QTest::newRow("append") << QByteArray("2") << false << 3 << true;
    QTest::newRow("replace by nothing") << QByteArray("0") << true << 0 << false;
    // Only the page count decides, and the document still has its page.
    QTest::newRow("append nothing") << QByteArray("0") << false << 1 << true;
}

void TestIOPages::loadClearsOrAppends()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, clear);
    QFETCH(int, pages);
    QFETCH(bool, loaded);
    QVERIFY(writeBytes(path(QStringLiteral("count.txt")), content));
    BDocument document(BDocument::BoardDocument);
    // Puts one step on the undo stack, so that the count checked below shows whether the load kept
    // the history (1) or dropped it (0).
    QVERIFY(document.pushUndoCommand(new QUndoCommand(QStringLiteral("earlier edit"))));
    CountedPages format;
    format.setDocument(&document);
    QSignalSpy done(&format, &IOPages::loaded);
    QSignalSpy failed(&format, &IOPages::loadError);

    QCOMPARE(format.load(path(QStringLiteral("count.txt")), QString(), clear), loaded);
    QCOMPARE(document.pageCount(), pages);
    // Reading pages is no step to undo; a replaced document takes its history along.
    QCOMPARE(document.undoStack()->count(), clear ? 0 : 1);
    // A load must leave undo recording switched on, also when it ends in an error; otherwise later
    // edits could not be undone.
    QVERIFY(document.isUndoRecording());
    // Exactly one of the two signals comes for each load: loaded() with the clear flag as its
    // first argument, or loadError() with a message.
    QCOMPARE(done.count(), loaded ? 1 : 0);
    QCOMPARE(failed.count(), loaded ? 0 : 1);
    if (loaded)
        QCOMPARE(done.first().first().toBool(), clear);
    else
        QVERIFY(failed.first().first().toString().contains(QLatin1String("could not be loaded")));
}

void TestIOPages::failedSaveKeepsThePreviousFile()
{
    const QString target = path(QStringLiteral("lesson.count"));
    QVERIFY(writeBytes(target, QByteArrayLiteral("previous")));
    BDocument document(BDocument::BoardDocument);
    CountedPages format;
    format.setDocument(&document);
    QSignalSpy failed(&format, &IOPages::loadError);

    format.failure = QStringLiteral("disk full");
    QVERIFY(!format.save(target));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Saving error: disk full"));
    // The words "partial " had already been written when saveContent() failed, so this holds only
    // if the new content is kept apart from the target until the save succeeds.
    QCOMPARE(readBytes(target), QByteArray("previous"));
    // The old file is also the only one in the folder, so a failed save leaves no temporary file
    // behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             QStringList({QStringLiteral("lesson.count")}));

    format.failure.clear();
    QVERIFY(format.save(target));
    // With the failure cleared, the same format object saves again: "partial " followed by the
    // page count 1. The error count stays at 1, as a good save reports nothing.
    QCOMPARE(readBytes(target), QByteArray("partial 1"));
    QCOMPARE(failed.count(), 1);

    // A folder that cannot take the file is a failure too.
    QVERIFY(!format.save(path(QStringLiteral("no/such/folder/lesson.count"))));
    QCOMPARE(failed.count(), 2);
}

// Builds one page with nested groups and compares the walks: all objects, the top level by z
// value, the top level by insertion, and the pages.
void TestIOPages::walks()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    BObject *bottom = addStroke(page, 1);
    BObject *inner = addStroke(page, 2);
    BObject *text = page->addText(QRectF(0, 0, 50, 20), QStringLiteral("t"));
    // The text sits two levels deep: innerGroup holds it, and outerGroup holds innerGroup beside a
    // stroke. A walk that went down only one level would miss it.
    BObject *innerGroup = page->addGroup({text});
    BObject *outerGroup = page->addGroup({inner, innerGroup});
    BObject *top = addStroke(page, 3);
    // The first object goes to the top: z order and insertion order now differ.
    bottom->graphicsItem()->setZValue(top->graphicsItem()->zValue() + 1);
    // The z value was set on the graphics item and not through the page, so the page is told that
    // the top value it knows may be out of date.
    page->invalidateTopZValue();
    document.addPage(QString(), QStringLiteral("Default"));

    ObjectIds all;
    forEachPageObject(page, all);
    // Two loose strokes, two groups and their two non-group members make six. A group is visited
    // before what it contains.
    QCOMPARE(all.ids.size(), 6);
    QVERIFY(all.ids.contains(text->objectId()));
    QVERIFY(all.ids.indexOf(outerGroup->objectId()) < all.ids.indexOf(inner->objectId()));

    ObjectIds byZ;
    forEachTopLevelObject(page, byZ);
    // Members of groups are left out here. The order rises with the z value, so the stroke that
    // was raised above top comes last although it was added first.
    QCOMPARE(byZ.ids, QStringList({outerGroup->objectId(), top->objectId(), bottom->objectId()}));

    CountedPages format;
    format.setDocument(&document);
    ObjectIds inOrder;
    format.forEachObject(inOrder);
    // The format's own walk also stays on the top level but follows insertion order, so the raised
    // stroke comes first. The second page has no objects and adds nothing.
    QCOMPARE(inOrder.ids,
             QStringList({bottom->objectId(), outerGroup->objectId(), top->objectId()}));
    PageIds pages;
    format.forEachPage(pages);
    QCOMPARE(pages.ids, QStringList({document.page(0)->id(), document.page(1)->id()}));
}

TAVRIN_TEST_MAIN(TestIOPages)
#include "tst_iopages.moc"
