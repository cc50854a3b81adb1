/*
 * Checks that undo commands bring a document's objects, pages and animations back and forth
 * between two recorded states. A command holds a list of property records for undo and another for
 * redo, and applies one of them to the document it is bound to. Tests that go through the
 * document's history push a command and call undo and redo on the document; the others keep the
 * command as a local and call it directly. The order of pushing, binding and filling matters,
 * because pushing already runs a first redo.
 */
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpageundo.h"
#include "model/smartanimationinterface.h"
#include "pagefixture.h"

using namespace PageFixture;

namespace {
// An animation that only keeps its options and whether it was stopped.
class FakeAnimation : public SmartAnimationInterface
{
public:
    // The copy carries over both the options and the stopped flag.
    SmartAnimationInterface *clone() const override { return new FakeAnimation(*this); }
    void setObject(BObject *) override { }
    bool isRunning() const override { return false; }
    QTransform initialTransform() const override { return QTransform(); }
    BProperties properties() const override { return options; }
    // Replaces the whole set, so options missing from the new record are gone and not merged with
    // the old ones.
    void setProperties(const BProperties &properties) override { options = properties; }
    double optionValue() const override { return -1; }
    void start(int) override { }
    void stop() override { stopped = true; }

    BProperties options;
    // Set by stop() and not cleared by start(), so it tells whether stop() was ever called.
    // isRunning() can't tell, as it returns false throughout.
    bool stopped = false;
};

// A box on the page, reported once so that its record is complete.
BProperties addBox(BPage *page, const QString &id)
{
    auto *box = new Box(ToolSelection::T_IMAGE, id);
    box->setPageId(page->id());
    page->addObject(box);
    // Tracked changes are cleared before the read. createdObjectUndoesToDeletion() does the same
    // with the restored object, so that the two records can be compared.
    box->clearTrackedProperties();
    return box->properties(0);
}
} // namespace

class TestUndo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void createdObjectUndoesToDeletion();
    void deletedObjectUndoesToRecreation();
    void recordingStateIsKept();
    void historyMarkersAreStripped();
    void removingAllPagesKeepsOnlyTheBlankPage();
    void animationRecords();
};

void TestUndo::initTestCase()
{
    registerImageKind();
    // The factory is shared by all tests. Every animation it makes is a FakeAnimation, which the
    // casts in animationRecords() depend on.
    SmartAnimationInterface::setFactory([](BObject *) { return new FakeAnimation; });
}

void TestUndo::createdObjectUndoesToDeletion()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    const BProperties created = addBox(page, QStringLiteral("obj1"));

    LogCapture log;
    auto *command = new BObjectListUndo(QStringLiteral("Object state has changed"));
    // The box is already on the page, so the redo that comes with the push must not add it again.
    // Leaving the command without a document until afterwards keeps that redo idle.
    QVERIFY(document.pushUndoCommand(command));
    // The unbound first redo changes nothing and says nothing.
    QVERIFY(!log.contains(QStringLiteral("BDocument is not set")));
    QCOMPARE(page->objects().size(), 1);
    command->setDocument(&document);
    // The two lists are matched by position. An empty record means that the object did not exist
    // in that state, and the command turns it into a deletion record carrying the id and page of
    // its counterpart.
    command->createUndoPoint({BProperties()}, {created});
    QVERIFY(log.contains(QStringLiteral("New undo command: Object state has changed")));
    QVERIFY(log.contains(QStringLiteral("Undo point created for objects: obj1")));
    QCOMPARE(command->undoProperties().first(),
             BObject::deletionProperties(QStringLiteral("obj1"), page->id()));

    QVERIFY(document.undo());
    QVERIFY(!page->objectById(QStringLiteral("obj1")));
    QVERIFY(document.redo());
    // Looked up again because undo took the original object off the page; this one was built from
    // the redo record.
    BObject *restored = page->objectById(QStringLiteral("obj1"));
    QVERIFY(restored);
    restored->clearTrackedProperties();
    BProperties again = restored->properties(0);
    // The time stamp is left out on both sides, as it need not survive the object being built
    // again.
    again.remove(QStringLiteral("timestamp"));
    BProperties expected = created;
    expected.remove(QStringLiteral("timestamp"));
    QCOMPARE(again, expected);
}

void TestUndo::deletedObjectUndoesToRecreation()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    // Taken before the removal, since this record is all that undo has to rebuild the box from.
    const BProperties before = addBox(page, QStringLiteral("obj2"));
    page->removeObject(page->objectById(QStringLiteral("obj2")), true);

    auto *command = new BObjectListUndo(QStringLiteral("Object removed"));
    QVERIFY(document.pushUndoCommand(command));
    command->setDocument(&document);
    // The mirror image of creating an object: here the redo side is empty and becomes the deletion
    // record, while undo holds the full one.
    command->createUndoPoint({before}, {BProperties()});
    QCOMPARE(command->redoProperties().first(),
             BObject::deletionProperties(QStringLiteral("obj2"), page->id()));

    QVERIFY(document.undo());
    QVERIFY(page->objectById(QStringLiteral("obj2")));
    QVERIFY(document.redo());
    QVERIFY(!page->objectById(QStringLiteral("obj2")));
}

void TestUndo::recordingStateIsKept()
{
    BDocument document(BDocument::BoardDocument);
    BPage *first = document.currentPage();
    // A page's records begin with the page's own, the one that holds its title.
    BProperties pageRecord = document.pageProperties(first).first();
    pageRecord.insert(QStringLiteral("pageTitle"), QStringLiteral("Renamed"));

    BObjectListUndo command(QStringLiteral("Nelvora page change"));
    command.setDocument(&document);
    // Only redo is called in this test, so the undo list can stay empty.
    command.setPropertyLists({}, {pageRecord});
    // Applying records must leave the recording flag as it found it. Switching it on at the end
    // regardless would pass the second half of this test but fail the first.
    document.setUndoRecording(false);
    command.redo();
    QCOMPARE(first->title(), QStringLiteral("Renamed"));
    QVERIFY(!document.isUndoRecording());
    document.setUndoRecording(true);
    // Applies the same record again, this time with recording on; the title already matches, and
    // only the flag is of interest.
    command.redo();
    QVERIFY(document.isUndoRecording());
}

void TestUndo::historyMarkersAreStripped()
{
    BObjectListUndo command(QStringLiteral("Replay"));
    // A record as it might come back from an earlier replay, carrying the markers of both
    // directions and a history index.
    BProperties record{{QStringLiteral("objectId"), QStringLiteral("a")},
                       {QStringLiteral("undo"), QStringLiteral("1")},
                       {QStringLiteral("redo"), QStringLiteral("1")},
                       {QStringLiteral("undoIdx"), QStringLiteral("3")}};
    command.addUndoProperties(record);
    command.addRedoProperties(record);
    // Each list drops its own marker and the index but keeps the other direction's marker: the
    // undo list loses "undo" and the redo list loses "redo". The parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    QCOMPARE(command.undoProperties().first(),
             (BProperties{{QStringLiteral("objectId"), QStringLiteral("a")},
                          {QStringLiteral("redo"), QStringLiteral("1")}}));
    QCOMPARE(command.redoProperties().first(),
             (BProperties{{QStringLiteral("objectId"), QStringLiteral("a")},
                          {QStringLiteral("undo"), QStringLiteral("1")}}));
    QVERIFY(command.toDebugString().startsWith(QStringLiteral("Text: Replay\n###\n Old: \n")));
}

void TestUndo::removingAllPagesKeepsOnlyTheBlankPage()
{
    BDocument document(BDocument::BoardDocument);
    BPage *first = document.currentPage();
    const QString firstId = first->id();
    // Gives the first page some content, to show that undo restores a page together with its
    // objects.
    addBox(first, QStringLiteral("boxA"));
    // The id is stored, not the page pointer, because the pages are removed and later made again.
    const QString secondId = document.addPage(QString(), QStringLiteral("Default"))->id();
    // Makes the first page current before the records are taken; the index checked after undo
    // comes from this.
    document.setCurrentPage(0);
    const BPropertiesList records = document.pagesProperties();

    // The blank page that the caller adds so that one page remains.
    BProperties blank = records.first();
    blank.insert(QStringLiteral("pageId"), QStringLiteral("blank"));
    blank.insert(QStringLiteral("pageIndex"), QStringLiteral("0"));
    blank.insert(QStringLiteral("currentPage"), QStringLiteral("1"));

    auto *command = new BPageUndo(QStringLiteral("Pages removed"));
    // Unlike the object commands above, this one is bound and filled before the push, because the
    // first redo is what removes the pages and adds the blank one.
    command->setDocument(&document);
    command->recordRemovedPages(records, blank);
    QVERIFY(document.pushUndoCommand(command));
    QCOMPARE(document.pageCount(), 1);
    QCOMPARE(document.currentPage()->id(), QStringLiteral("blank"));

    QVERIFY(document.undo());
    QCOMPARE(document.pageCount(), 2);
    QCOMPARE(document.page(0)->id(), firstId);
    QCOMPARE(document.page(1)->id(), secondId);
    QCOMPARE(document.currentPageIndex(), 0);
    QVERIFY(document.page(0)->objectById(QStringLiteral("boxA")));
    // The blank page existed only to stand in for the removed ones, so undo has to take it away
    // again and not leave three pages.
    QVERIFY(!document.pageById(QStringLiteral("blank")));
    QVERIFY(document.isUndoRecording());
}

void TestUndo::animationRecords()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    addBox(page, QStringLiteral("a1"));
    addBox(page, QStringLiteral("a2"));
    // One record addresses several objects, with ids separated by semicolons. The last id matches
    // nothing on the page and has to be passed over without spoiling the others.
    const QString ids = QStringLiteral("a1;a2;missing");

    BObjectListUndo command(QStringLiteral("Animation"));
    command.setDocument(&document);
    command.addUndoProperties({{QStringLiteral("animationObjectCreate"), QStringLiteral("0")},
                               {QStringLiteral("pageId"), page->id()},
                               {QStringLiteral("objectId"), ids}});
    // The value packs five options into one string; the checks below expect type 1, speed 1,
    // trigger 0, repeat 0 and direction 3 from it.
    command.addRedoProperties({{QStringLiteral("animationObjectCreate"), QStringLiteral("1")},
                               {QStringLiteral("pageId"), page->id()},
                               {QStringLiteral("objectId"), ids},
                               {QStringLiteral("value"), QStringLiteral("1;1;0;0;3")}});
    command.redo();
    for (const QString &id : {QStringLiteral("a1"), QStringLiteral("a2")}) {
        // The cast gives null if the object has no animation, so the check after it also proves
        // that redo made one.
        auto *animation = dynamic_cast<FakeAnimation *>(page->objectById(id)->animation());
        QVERIFY(animation);
        QCOMPARE(animation->options.value(QStringLiteral("smartType")), QStringLiteral("1"));
        QCOMPARE(animation->options.value(QStringLiteral("smartSpeed")), QStringLiteral("1"));
        QCOMPARE(animation->options.value(QStringLiteral("smartTrigger")), QStringLiteral("0"));
        QCOMPARE(animation->options.value(QStringLiteral("smartRepeat")), QStringLiteral("0"));
        QCOMPARE(animation->options.value(QStringLiteral("smartDirection")), QStringLiteral("3"));
    }
    command.undo();
    // Undo stops the animations but leaves them on their objects, which is why they can still be
    // reached here.
    for (const QString &id : {QStringLiteral("a1"), QStringLiteral("a2")})
        QVERIFY(dynamic_cast<FakeAnimation *>(page->objectById(id)->animation())->stopped);
}

TAVRIN_TEST_MAIN(TestUndo)
#include "tst_undo.moc"
