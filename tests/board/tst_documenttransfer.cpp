/*
 * Checks that a document can travel as one list of property records and come out with the same
 * pages, objects and undo history. One ViewController serves all the tests, while each test gets
 * two fresh managers that play the two ends. A transfer reads the records through the controller,
 * switches it to the receiving manager and loads them there. What the controller reads or changes
 * therefore depends on which manager and page it was given last. The other cases cover lists that
 * must be refused and documents that arrive without a history.
 */
#include "board/viewcontroller.h"

#include "board/graphicsview.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "storage/documents/bdocumentmanager.h"

#include <QSignalSpy>
#include <QUndoStack>

namespace {
// Works on its own copy, since the record is passed by value, so the caller's record keeps its
// timestamp.
BProperties withoutTimestamp(BProperties record)
{
    record.remove(QStringLiteral("timestamp"));
    return record;
}

// Every object of every page as its complete record, page by page.
QList<BPropertiesList> objectRecords(BDocument *document)
{
    QList<BPropertiesList> pages;
    for (BPage *page : document->pages()) {
        BPropertiesList records;
        for (BObject *object : page->objects()) {
            // Tracked state is cleared before each read, so an earlier report of the same object
            // has no influence on the record compared here.
            object->clearTrackedProperties();
            records.append(withoutTimestamp(object->properties(0)));
        }
        pages.append(records);
    }
    return pages;
}

// Keeps the document's page order, so comparing two of these lists checks the order of the pages
// as well as their identity.
QStringList pageIds(BDocument *document)
{
    QStringList ids;
    for (BPage *page : document->pages())
        ids.append(page->id());
    return ids;
}
} // namespace

class TestDocumentTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyHistoryGivesPageRecordsOnly();
    void wholeDocumentRoundTrip();
    void historyOrderAndPosition();
    void refusedWithoutPageRecords();
    void desktopDocumentIsKept();
    void openedDocumentGetsHistoryUnmodified();
    void loadedDocumentAsNewHistory();

private:
    BPath *addPath(const QRectF &rect);
    void useManager(BDocumentManager *manager);
    // Obtained from ViewController::instance() once and used by every test, so whatever a test
    // sets on it has to be undone in cleanup().
    ViewController *controller = nullptr;
    std::unique_ptr<BDocumentManager> sender;
    std::unique_ptr<BDocumentManager> receiver;
    // Declared last and so destroyed first; by then cleanup() has already taken both managers
    // away.
    std::unique_ptr<QWidget> window;
};

// Passing false to addToCurrentPage() records the addition as one undo command, which the command
// counts in the tests rely on. The path goes to the page the controller shows, so useManager() or
// setPage() decides which document gets it.
BPath *TestDocumentTransfer::addPath(const QRectF &rect)
{
    auto *path = new BPath(ToolSelection::T_PEN_PEN);
    QPainterPath shape;
    shape.addRect(rect);
    path->setPath(shape, false);
    controller->addToCurrentPage(path, false);
    return path;
}

// The page is taken away before the manager changes, so the controller does not hold a page of the
// old document together with the new manager. The new document's page can be set only after that.
void TestDocumentTransfer::useManager(BDocumentManager *manager)
{
    controller->setPage(nullptr);
    controller->setDocumentManager(manager);
    controller->setPage(manager->document()->currentPage());
}

void TestDocumentTransfer::initTestCase()
{
    window = std::make_unique<QWidget>();
    controller = ViewController::instance(window.get());
    auto *view = new GraphicsView(window.get(), ToolSelection::instance());
    view->resize(640, 480);
    controller->setView(view);
}

// Runs before each test and leaves the sender in use; a test that wants the receiver must switch
// to it.
void TestDocumentTransfer::init()
{
    sender = std::make_unique<BDocumentManager>(controller);
    receiver = std::make_unique<BDocumentManager>(controller);
    useManager(sender.get());
}

// The controller outlives the managers, so it lets go of the page and then of the manager before
// either manager is destroyed. The reverse order would leave it pointing at a deleted document.
void TestDocumentTransfer::cleanup()
{
    controller->setPage(nullptr);
    controller->setDocumentManager(nullptr);
    sender.reset();
    receiver.reset();
}

// With nothing on the undo stack there are no history records to append, so the whole list equals
// the page records.
void TestDocumentTransfer::emptyHistoryGivesPageRecordsOnly()
{
    const BPropertiesList records = controller->getDocumentProperties();
    QCOMPARE(records, sender->document()->pagesProperties());
}

void TestDocumentTransfer::wholeDocumentRoundTrip()
{
    BDocument *source = sender->document();
    BPath *first = addPath(QRectF(0, 0, 40, 40));
    addPath(QRectF(50, 50, 20, 20));
    first->setTransform(QTransform::fromTranslate(10, 20));
    controller->requestObjectPropertiesChanged(first);
    // Two additions and one move make three commands. Undoing the move leaves index 2, so the
    // transfer has to carry a command that can still be redone as well as two that are done.
    QCOMPARE(source->undoStack()->count(), 3);
    QVERIFY(source->undo());
    QCOMPARE(source->undoStack()->index(), 2);

    // Everything expected is read while the sender is still in use; after useManager(receiver) the
    // controller would report the other document.
    const BPropertiesList full = controller->getDocumentProperties();
    const QList<BPropertiesList> objects = objectRecords(source);
    QList<BPropertiesList> undoLists, redoLists;
    for (int i = 0; i < source->undoStack()->count(); ++i) {
        const auto *command
                = dynamic_cast<const BObjectListUndo *>(source->undoStack()->command(i));
        undoLists.append(command->undoProperties());
        redoLists.append(command->redoProperties());
    }

    useManager(receiver.get());
    QVERIFY(controller->setDocumentProperties(full));
    BDocument *target = receiver->document();
    QCOMPARE(pageIds(target), pageIds(source));
    QCOMPARE(target->currentPageIndex(), source->currentPageIndex());
    QCOMPARE(objectRecords(target), objects);
    QCOMPARE(target->undoStack()->count(), 3);
    QCOMPARE(target->undoStack()->index(), 2);
    // Loading must leave recording switched on, or the receiver's next edit could not be undone.
    QVERIFY(target->isUndoRecording());
    for (int i = 0; i < 3; ++i) {
        const auto *command
                = dynamic_cast<const BObjectListUndo *>(target->undoStack()->command(i));
        // A rebuilt command has its position as its text: "0", "1" and "2".
        QCOMPARE(command->text(), QString::number(i));
        QCOMPARE(command->undoProperties(), undoLists.at(i));
        QCOMPARE(command->redoProperties(), redoLists.at(i));
    }
    // The next redo on the receiver makes the same move as on the sender.
    QVERIFY(target->redo());
    // The stroke is looked up by id because first is the sender's object and the receiver has
    // built its own. At index 2 the redo runs the third command, the move by (10, 20).
    QCOMPARE(target->findObject(first->objectId())->graphicsItem()->transform(),
             QTransform::fromTranslate(10, 20));
}

void TestDocumentTransfer::historyOrderAndPosition()
{
    const QString pageId = sender->document()->currentPage()->id();
    // The list starts with the page records, and the history records are appended behind them.
    BPropertiesList full = sender->document()->pagesProperties();
    // Three commands, listed out of order, each making one object; command 1 is current.
    QStringList ids;
    // The ids follow the listing and not the command numbers: ids[0] belongs to command 2, ids[1]
    // to command 0 and ids[2] to command 1.
    for (int index : {2, 0, 1}) {
        // A temporary that only supplies an id and a record. It is gone at the end of the round,
        // so the receiver must build its object from the record alone.
        BPath path(ToolSelection::T_PEN_PEN);
        path.setPageId(pageId);
        BProperties redo = path.properties(0);
        ids.append(path.objectId());
        redo.insert(QStringLiteral("redo"), QStringLiteral("1"));
        redo.insert(QStringLiteral("undoIdx"), QString::number(index));
        redo.insert(QStringLiteral("isCurrentUndo"),
                    index == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        // Undoing a creation is a deletion. The undo and redo records of one command are tied
        // together by the same undoIdx.
        BProperties undo = BObject::deletionProperties(path.objectId(), pageId);
        undo.insert(QStringLiteral("undo"), QStringLiteral("1"));
        undo.insert(QStringLiteral("undoIdx"), QString::number(index));
        full.append(undo);
        full.append(redo);
    }
    useManager(receiver.get());
    QSignalSpy done(controller, &ViewController::doneProcessingIncomingMessage);
    controller->onDocumentUpdate(full, true);
    QCOMPARE(done.count(), 1);
    BDocument *target = receiver->document();
    QCOMPARE(target->undoStack()->count(), 3);
    // The command marked as current is the next one to redo, not the last one done: the mark on
    // command 1 gives index 1.
    QCOMPARE(target->undoStack()->index(), 1);
    // Command 0 (listed second) is done; commands 1 and 2 were undone again.
    QVERIFY(target->findObject(ids.at(1)));
    QVERIFY(!target->findObject(ids.at(0)));
    QVERIFY(!target->findObject(ids.at(2)));
    QCOMPARE(pageIds(target), QStringList{pageId});
}

void TestDocumentTransfer::refusedWithoutPageRecords()
{
    addPath(QRectF(0, 0, 40, 40));
    BDocument *document = sender->document();
    const QStringList pages = pageIds(document);
    BPropertiesList full = controller->getDocumentProperties();
    // Page records lead the list, so this takes one of them away and keeps the history.
    full.removeFirst();
    QVERIFY(!controller->setDocumentProperties(full));
    // A refused list must leave the document as it was, with its page, its one stroke and its one
    // command.
    QCOMPARE(pageIds(document), pages);
    QCOMPARE(document->currentPage()->objects().size(), 1);
    QCOMPARE(document->undoStack()->count(), 1);

    BPropertiesList bad = controller->getDocumentProperties();
    // The last record comes from the history here, so the page records are intact and the unknown
    // type alone causes the refusal.
    bad.last().insert(QStringLiteral("objectType"), QStringLiteral("T_NO_SUCH_TOOL"));
    QVERIFY(!controller->setDocumentProperties(bad));
    QCOMPARE(document->undoStack()->count(), 1);
}

void TestDocumentTransfer::desktopDocumentIsKept()
{
    sender->setCurrentDocument(BDocument::DesktopDocument);
    BDocument *desktop = sender->document();
    // The path is added to the controller's page, so the page has to follow each change of the
    // current document.
    controller->setPage(desktop->currentPage());
    addPath(QRectF(0, 0, 40, 40));
    QCOMPARE(desktop->undoStack()->count(), 1);
    sender->setCurrentDocument(BDocument::BoardDocument);
    controller->setPage(sender->document()->currentPage());

    // The board document is loaded with its own records; the desktop document of the same manager
    // must keep its stroke and its command.
    QVERIFY(controller->setDocumentProperties(controller->getDocumentProperties()));
    QCOMPARE(desktop->undoStack()->count(), 1);
    QCOMPARE(desktop->currentPage()->objects().size(), 1);
}

void TestDocumentTransfer::openedDocumentGetsHistoryUnmodified()
{
    BDocument *document = sender->document();
    // Objects as a loader puts them: on the pages, never recorded.
    auto *path = new BPath(ToolSelection::T_PEN_PEN);
    controller->addToCurrentPage(path, true);
    // The undo below deletes the stroke.
    const QString pathId = path->objectId();
    document->addPage(QStringLiteral("page.two"), QStringLiteral("Default"));
    // Drops whatever the setup recorded, so the document has content but no history, like one just
    // opened.
    document->undoStack()->clear();
    sender->setDocumentModified(false);

    QSignalSpy published(controller, &ViewController::documentUpdate);
    controller->onNewDocument({});
    QVERIFY(!sender->isDocumentModified());
    QCOMPARE(document->undoStack()->count(), 1);
    QCOMPARE(published.count(), 1);
    // The second argument of documentUpdate is true when the whole document is published.
    QVERIFY(published.first().at(1).toBool());
    QVERIFY(document->undo());
    QVERIFY(!document->findObject(pathId));
    QVERIFY(document->redo());

    // With a history already there, only the whole document goes out.
    controller->onNewDocument({});
    QCOMPARE(document->undoStack()->count(), 1);
    QCOMPARE(published.count(), 2);
}

void TestDocumentTransfer::loadedDocumentAsNewHistory()
{
    BDocument *document = sender->document();
    const QString firstId = document->currentPage()->id();
    auto *path = new BPath(ToolSelection::T_PEN_PEN);
    controller->addToCurrentPage(path, true);
    // The undo below deletes the stroke.
    const QString pathId = path->objectId();
    document->addPageGroup(QStringLiteral("Extra"));
    document->addPage(QStringLiteral("page.two"), QStringLiteral("Extra"));
    document->setCurrentPage(0);

    sender->setDocumentModified(false);
    QSignalSpy published(controller, &ViewController::documentUpdate);
    controller->requestFullDocumentPropertyChanged();
    QCOMPARE(published.count(), 1);
    QVERIFY(!sender->isDocumentModified());
    // The undo steps below show what the two commands hold: the later one the stroke, the earlier
    // one the added page. Objects must come off before the pages that carry them.
    QCOMPARE(document->undoStack()->count(), 2);
    QVERIFY(document->undo());
    QVERIFY(!document->findObject(pathId));
    QVERIFY(document->undo());
    QCOMPARE(pageIds(document), QStringList{firstId});
    QCOMPARE(document->currentPage()->pageGroup(), QStringLiteral("Default"));
}

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included here as well.
TAVRIN_TEST_MAIN(TestDocumentTransfer)
#include "tst_documenttransfer.moc"
