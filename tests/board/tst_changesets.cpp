/*
 * Drives the board's ViewController with local edits, removals, incoming records, animation
 * settings and page commands. The checks centre on what each leaves behind: steps on the
 * document's undo stack, documentUpdate signals for publishing, and the modified flag. The board
 * is built once for the whole run, while each test gets its own document through init() and
 * cleanup(). Tests usually add paths through the rig, call the controller, then compare counts and
 * replay the steps with undo and redo.
 */
#include "board/viewcontroller.h"
#include "boardrig.h"

#include "board/graphicsview.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/smartanimationinterface.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QSignalSpy>
#include <QUndoStack>

namespace {

// An animation that only keeps its options and whether it was stopped.
class FakeAnimation : public SmartAnimationInterface
{
public:
    // The copy takes over the options and the stopped flag as they are at that moment.
    SmartAnimationInterface *clone() const override { return new FakeAnimation(*this); }
    void setObject(BObject *) override { }
    bool isRunning() const override { return false; }
    QTransform initialTransform() const override { return QTransform(); }
    BProperties properties() const override { return options; }
    void setProperties(const BProperties &properties) override { options = properties; }
    double optionValue() const override { return -1; }
    void start(int) override { }
    // With isRunning() fixed at false, this flag is the only trace that a stop was requested.
    void stop() override { stopped = true; }

    BProperties options;
    bool stopped = false;
};

// Takes the record by value, so the caller's record keeps its timestamp. Two snapshots of the same
// state can be taken at different moments, so the time has to go before they are compared.
BProperties withoutTimestamp(BProperties record)
{
    record.remove(QStringLiteral("timestamp"));
    return record;
}
} // namespace

class TestChangeSets : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void localEditIsOneUndoStep();
    void unchangedObjectRecordsNothing();
    void laserIsPublishedWithoutUndo();
    void laserRemovalIsPublishedWithoutUndo();
    void desktopModeRecordsWithoutPublishing();
    void receivedPagesAndObjects();
    void receivedWhileRecordingOff();
    void badIncomingRecordsAreRefused();
    void animationSettingsGetTheirOwnStep();
    void undoRunsAsInternalPageChange();
    void incomingAnimationSettings();
    void eraserChangeSet();
    void pageCommands();

private:
};

void TestChangeSets::initTestCase()
{
    buildBoard(QSize(640, 480), QSize(640, 480), false);
}

// A new document per test lets the tests below expect absolute undo counts, such as 0 or 1,
// without regard to what ran before.
void TestChangeSets::init()
{
    openDocument();
}

void TestChangeSets::cleanup()
{
    closeDocument();
}

void TestChangeSets::localEditIsOneUndoStep()
{
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    const QString id = path->objectId();
    QSignalSpy published(controller, &ViewController::documentUpdate);
    LogCapture log;
    // Adding the path leaves the undo stack alone; this request is what records it, so the count
    // below is 1.
    controller->requestObjectPropertiesChanged(path);
    QVERIFY(log.contains(QStringLiteral("New undo command: Object state has changed")));
    QVERIFY(log.contains(QStringLiteral("Undo point created for objects: ") + id));
    QCOMPARE(document()->undoStack()->count(), 1);
    QCOMPARE(published.count(), 1);
    QVERIFY(documents->isDocumentModified());
    // Tracking is cleared before this snapshot and again before the one taken after undo, so both
    // are read under the same conditions.
    path->clearTrackedProperties();
    const BProperties created = withoutTimestamp(path->properties(0));

    // A move is a second step; undo brings the first state back exactly.
    path->setTransform(QTransform::fromTranslate(100, 50));
    controller->requestObjectPropertiesChanged(path);
    QCOMPARE(document()->undoStack()->count(), 2);
    QVERIFY(document()->undo());
    // The object is looked up again by id, because undo may have put another instance in place of
    // the one behind the old pointer.
    BObject *restored = document()->findObject(id);
    QVERIFY(restored);
    restored->clearTrackedProperties();
    QCOMPARE(withoutTimestamp(restored->properties(0)), created);
    // The second undo takes back the creation itself. The two redos then replay creation and move
    // in that order, ending at the offset 100, 50.
    QVERIFY(document()->undo());
    QVERIFY(!document()->findObject(id));
    QVERIFY(document()->redo());
    QVERIFY(document()->redo());
    QCOMPARE(document()->findObject(id)->graphicsItem()->transform(),
             QTransform::fromTranslate(100, 50));
}

void TestChangeSets::unchangedObjectRecordsNothing()
{
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    controller->requestObjectPropertiesChanged(path);
    // The first request has already recorded the path and marked the document. Clearing the flag
    // here, and creating the spy only now, means that the checks below measure the second request
    // alone.
    documents->setDocumentModified(false);
    QSignalSpy published(controller, &ViewController::documentUpdate);
    LogCapture log;
    controller->requestObjectPropertiesChanged(path);
    QVERIFY(log.contains(QStringLiteral("Info: new properties empty")));
    // The one step is from the first request; the second adds none.
    QCOMPARE(document()->undoStack()->count(), 1);
    QCOMPARE(published.count(), 0);
    QVERIFY(!documents->isDocumentModified());
}

void TestChangeSets::laserIsPublishedWithoutUndo()
{
    BPath *laser = addPath(QRectF(0, 0, 40, 40), ToolSelection::T_PEN_LASER);
    QSignalSpy published(controller, &ViewController::documentUpdate);
    controller->requestObjectPropertiesChanged(laser);
    QCOMPARE(published.count(), 1);
    // A laser stroke still counts as a change to the document and is sent out; it just can't be
    // undone.
    QVERIFY(documents->isDocumentModified());
    QCOMPARE(document()->undoStack()->count(), 0);
}

void TestChangeSets::laserRemovalIsPublishedWithoutUndo()
{
    BPath *laser = addPath(QRectF(0, 0, 40, 40), ToolSelection::T_PEN_LASER);
    BPath *pen = addPath(QRectF(50, 0, 40, 40));
    // The id is copied while the object exists, since the pointer must not be used after the
    // removal.
    const QString laserId = laser->objectId();
    QSignalSpy published(controller, &ViewController::documentUpdate);

    controller->removeSceneObjects({laser});
    QCOMPARE(document()->undoStack()->count(), 0);
    QCOMPARE(published.count(), 1);
    // The signal's first argument carries the record list. A removal is sent as a single record
    // holding the object's id and a deleteObject mark of 1.
    const BPropertiesList records = published.first().at(0).value<BPropertiesList>();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value(QStringLiteral("objectId")), laserId);
    QCOMPARE(records.first().value(QStringLiteral("deleteObject")), QStringLiteral("1"));
    QVERIFY(!document()->findObject(laserId));

    // Any other object's removal stays one undo step.
    controller->removeSceneObjects({pen});
    // Neither path was recorded when added, so the single step is the pen's removal. The spy
    // counts on from the laser, hence 2.
    QCOMPARE(document()->undoStack()->count(), 1);
    QCOMPARE(published.count(), 2);
}

void TestChangeSets::desktopModeRecordsWithoutPublishing()
{
    documents->setCurrentDocument(BDocument::DesktopDocument);
    // The controller is handed the page explicitly after the switch, before a path is added.
    controller->setPage(document()->currentPage());
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    QSignalSpy published(controller, &ViewController::documentUpdate);
    controller->requestObjectPropertiesChanged(path);
    QCOMPARE(document()->undoStack()->count(), 1);
    QCOMPARE(published.count(), 0);
    // Desktop edits can be undone, yet they neither go out nor mark the document as modified.
    QVERIFY(!documents->isDocumentModified());
}

void TestChangeSets::receivedPagesAndObjects()
{
    const QString firstId = document()->currentPage()->id();
    BProperties newPage = document()->pageProperties(document()->currentPage()).first();
    // The new page's record is a copy of the existing page's, with the id, index and current mark
    // replaced.
    newPage.insert(QStringLiteral("pageId"), QStringLiteral("page.peer"));
    newPage.insert(QStringLiteral("pageIndex"), QStringLiteral("1"));
    newPage.insert(QStringLiteral("currentPage"), QStringLiteral("0"));
    BProperties retitled = document()->pageProperties(document()->currentPage()).first();
    // This record keeps the existing page's id, so it changes that page rather than adding one.
    retitled.insert(QStringLiteral("pageTitle"), QStringLiteral("From peer"));

    // An object made elsewhere and sent whole.
    BPath source(ToolSelection::T_PEN_PEN);
    QPainterPath shape;
    shape.addRect(0, 0, 30, 30);
    source.setPath(shape, false);
    // The object belongs to the page that newPage creates, so that record comes earlier in the
    // list below.
    source.setPageId(QStringLiteral("page.peer"));
    const BProperties object = source.properties(0);

    QSignalSpy published(controller, &ViewController::documentUpdate);
    QSignalSpy done(controller, &ViewController::doneProcessingIncomingMessage);
    LogCapture log;
    controller->onDocumentUpdate({retitled, newPage, object,
                                  BProperties{{QStringLiteral("message"), QStringLiteral("hi")}}},
                                 false);
    QVERIFY(log.contains(QStringLiteral("Done processing incoming message!")));
    QCOMPARE(done.count(), 1);
    // Changes that came from a peer are not published again, which would echo them back.
    QCOMPARE(published.count(), 0);
    QCOMPARE(document()->undoStack()->count(), 1);
    const auto *command
            = dynamic_cast<const BObjectListUndo *>(document()->undoStack()->command(0));
    QCOMPARE(command->text(), QStringLiteral("Nelvora page change"));
    // Four records went in, but only the title, the new page and the object can be undone; the
    // chat message leaves no redo record.
    QCOMPARE(command->redoProperties().size(), 3);
    QCOMPARE(document()->pageCount(), 2);
    QCOMPARE(document()->pageById(firstId)->title(), QStringLiteral("From peer"));
    QVERIFY(document()->pageById(QStringLiteral("page.peer"))->objectById(source.objectId()));

    // One undo reverts the whole message: the page, its object and the title.
    QVERIFY(document()->undo());
    QCOMPARE(document()->pageCount(), 1);
    QVERIFY(document()->pageById(firstId)->title() != QStringLiteral("From peer"));
    QVERIFY(!document()->findObject(source.objectId()));
}

void TestChangeSets::receivedWhileRecordingOff()
{
    BPath source(ToolSelection::T_PEN_PEN);
    source.setPageId(document()->currentPage()->id());
    document()->setUndoRecording(false);
    LogCapture log;
    controller->onDocumentUpdate({source.properties(0)}, false);
    QVERIFY(document()->findObject(source.objectId()));
    QCOMPARE(document()->undoStack()->count(), 0);
    QVERIFY(log.contains(QStringLiteral("applied without an undo step")));
    // Handling the message must leave the recording switch as it was, not turn it back on.
    QVERIFY(!document()->isUndoRecording());
    document()->setUndoRecording(true);
}

void TestChangeSets::badIncomingRecordsAreRefused()
{
    const QString pageId = document()->currentPage()->id();
    BPath good(ToolSelection::T_PEN_PEN);
    good.setPageId(pageId);
    BProperties unknownType = BPath(ToolSelection::T_PEN_PEN).properties(0);
    unknownType.insert(QStringLiteral("objectType"), QStringLiteral("T_NO_SUCH_TOOL"));
    // A valid page id leaves the type as the only reason to refuse this record.
    unknownType.insert(QStringLiteral("pageId"), pageId);
    // The type is valid here, and only the page is unknown.
    BProperties unknownPage = BPath(ToolSelection::T_PEN_PEN).properties(0);
    unknownPage.insert(QStringLiteral("pageId"), QStringLiteral("page.none"));
    BProperties hugePage = document()->pageProperties(document()->currentPage()).first();
    // The page exists, but 1e300 is far beyond any usable width, although it still parses as a
    // double.
    hugePage.insert(QStringLiteral("shadeWidth"), QStringLiteral("1e300"));

    controller->onDocumentUpdate({unknownType, unknownPage, hugePage, good.properties(0)}, false);
    // Refusal works per record, not per message: the three bad ones are dropped and the good one,
    // last in the list, still becomes a step. With no page record left, the step bears the object
    // text instead of the page text.
    QCOMPARE(document()->undoStack()->count(), 1);
    const auto *command
            = dynamic_cast<const BObjectListUndo *>(document()->undoStack()->command(0));
    QCOMPARE(command->text(), QStringLiteral("Nelvora Object change"));
    QCOMPARE(command->redoProperties().size(), 1);
    QCOMPARE(document()->currentPage()->objects().size(), 1);
}

void TestChangeSets::animationSettingsGetTheirOwnStep()
{
    // Settings of objects that do not exist record nothing.
    controller->addSmartAnimationUndo(QStringLiteral("x"), QStringLiteral("1;1;0;0;3"));
    QCOMPARE(document()->undoStack()->count(), 0);

    BPath *path = addPath(QRectF(0, 0, 40, 40));
    controller->requestObjectPropertiesChanged(path);
    const auto *edit = dynamic_cast<const BObjectListUndo *>(document()->undoStack()->command(0));
    // The size is kept as a number because edit points at the live command. Comparing it after the
    // next call shows that the settings were not merged into the earlier step.
    const int editRecords = edit->redoProperties().size();
    controller->addSmartAnimationUndo(path->objectId(), QStringLiteral("1;1;0;0;3"));
    QCOMPARE(document()->undoStack()->count(), 2);
    QCOMPARE(edit->redoProperties().size(), editRecords);
    const auto *command
            = dynamic_cast<const BObjectListUndo *>(document()->undoStack()->command(1));
    QCOMPARE(command->text(), QStringLiteral("Object animation changed"));
    // The animation record is the last in both lists: redo creates the animation with mark 1, undo
    // withdraws it with mark 0.
    const BProperties redo = command->redoProperties().last();
    QCOMPARE(redo.value(QStringLiteral("animationObjectCreate")), QStringLiteral("1"));
    QCOMPARE(redo.value(QStringLiteral("value")), QStringLiteral("1;1;0;0;3"));
    QCOMPARE(command->undoProperties().last().value(QStringLiteral("animationObjectCreate")),
             QStringLiteral("0"));
}

void TestChangeSets::undoRunsAsInternalPageChange()
{
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    controller->requestObjectPropertiesChanged(path);
    QList<bool> seen;
    // The slot samples the flag while the undo is still running; reading it only afterwards would
    // show false. The expected list also demands exactly one preview request.
    connect(document(), &BDocument::previewsUpdateRequest, this,
            [&] { seen.append(controller->isInternalPageChange()); });
    QVERIFY(document()->undo());
    QCOMPARE(seen, QList<bool>{true});
    QVERIFY(!controller->isInternalPageChange());
    QCOMPARE(controller->currentPage(), document()->currentPage());
}

void TestChangeSets::incomingAnimationSettings()
{
    // The factory must be in place before the messages arrive, so that the animations made for the
    // paths are fakes whose options can be read.
    SmartAnimationInterface::setFactory([](BObject *) { return new FakeAnimation; });
    BPath *a = addPath(QRectF(0, 0, 40, 40));
    BPath *b = addPath(QRectF(50, 0, 40, 40));
    QSignalSpy forwarded(controller, &ViewController::animationAction);
    QSignalSpy done(controller, &ViewController::doneProcessingIncomingMessage);

    // Four options are not enough: nothing happens, nothing is acknowledged.
    controller->onAnimationAction(QStringLiteral("animationObjectCreate"),
                                  a->objectId() + QStringLiteral("#4;1;0;2"), {});
    QVERIFY(!a->animation());
    QCOMPARE(done.count(), 0);

    // Object ids stand before the # and options after it, both split by semicolons. From 4;1;0;2;9
    // the first option becomes smartType 4 and the fifth smartDirection 9. The id that matches no
    // object is passed over without stopping the other two.
    controller->onAnimationAction(QStringLiteral("animationObjectCreate"),
                                  a->objectId() + QLatin1Char(';') + b->objectId()
                                          + QStringLiteral(";nothing#4;1;0;2;9"),
                                  {});
    QCOMPARE(done.count(), 1);
    QCOMPARE(forwarded.count(), 0);
    for (BPath *path : {a, b}) {
        auto *animation = dynamic_cast<FakeAnimation *>(path->animation());
        QVERIFY(animation);
        QCOMPARE(animation->options.value(QStringLiteral("smartType")), QStringLiteral("4"));
        QCOMPARE(animation->options.value(QStringLiteral("smartDirection")), QStringLiteral("9"));
    }
    // Both objects share one step, so a single undo reaches both animations.
    QCOMPARE(document()->undoStack()->count(), 1);
    QCOMPARE(document()->undoStack()->text(0), QStringLiteral("Object animation changed"));
    QVERIFY(document()->undo());
    // Undo stops the animations but leaves them attached to their objects, so they can still be
    // read here.
    QVERIFY(dynamic_cast<FakeAnimation *>(a->animation())->stopped);
    QVERIFY(dynamic_cast<FakeAnimation *>(b->animation())->stopped);
}

void TestChangeSets::eraserChangeSet()
{
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    controller->requestObjectPropertiesChanged(path);
    const QString pageId = document()->currentPage()->id();
    path->clearTrackedProperties();
    BProperties before = path->properties(0);
    // The undo and redo marks tell which side of the step a record belongs to: the full state for
    // undo, the deletion for redo.
    before.insert(QStringLiteral("undo"), QStringLiteral("1"));
    BProperties after = BObject::deletionProperties(path->objectId(), pageId);
    after.insert(QStringLiteral("redo"), QStringLiteral("1"));
    BProperties noPage{{QStringLiteral("objectId"), QStringLiteral("x")},
                       {QStringLiteral("redo"), QStringLiteral("1")}};
    const QString id = path->objectId();

    LogCapture log;
    controller->setEraserUpdate({before, after, noPage});
    // The record without a page id is reported and left out, while the others still take effect.
    QVERIFY(log.contains(QStringLiteral("BObject properties lack PageId tag")));
    QVERIFY(!document()->findObject(id));
    // One step for the path's creation and one for the eraser.
    QCOMPARE(document()->undoStack()->count(), 2);
    QVERIFY(document()->undo());
    // The path is rebuilt from the full state in the undo record.
    QVERIFY(document()->findObject(id));
}

void TestChangeSets::pageCommands()
{
    addPath(QRectF(0, 0, 40, 40));
    addPath(QRectF(50, 0, 40, 40));
    controller->clearPage();
    QVERIFY(document()->currentPage()->objects().isEmpty());

    QImage frame(10, 20, QImage::Format_RGB32);
    frame.fill(Qt::red);
    controller->remoteScreenFrameReceived(frame);
    // The background takes the view's size, not the frame's 10 by 20.
    QCOMPARE(document()->currentPage()->background().pixmap().size(), controller->view()->size());

    const int commands = document()->undoStack()->count();
    document()->addPage(QStringLiteral("page.two"), QStringLiteral("Default"));
    // Going back to the first page, and showing it in the controller, gives the calls below a
    // known start.
    document()->setCurrentPage(0);
    controller->setPage(document()->currentPage());
    const int withPages = document()->undoStack()->count();
    QVERIFY(withPages > commands);
    // Index 0 is already shown, so asking for it must record nothing. Index 1 then leads to the
    // second page.
    controller->setCurrentPageTo(0);
    QCOMPARE(document()->undoStack()->count(), withPages);
    controller->setCurrentPageTo(1);
    QCOMPARE(controller->currentPage()->id(), QStringLiteral("page.two"));
}

TAVRIN_TEST_MAIN(TestChangeSets)
#include "tst_changesets.moc"
