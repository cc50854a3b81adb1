/*
 * Runs the editing commands of ViewController on a page with three rectangles and checks the page,
 * the selection, the clipboards, the undo stack and the published updates. A table-driven test
 * puts many commands through the same cycle: prepare, run, undo, redo, comparing whole page
 * states. The remaining tests look at results that need exact numbers, such as paste offsets,
 * stacking values and mirrored positions. Most commands act on the controller's selection, so a
 * test selects first and then calls the command. The controller and both clipboards outlive a
 * single test and are reset around each one.
 */
#include "board/viewcontroller.h"

#include "board/graphicsview.h"
#include "board/selection.h"
#include "boardrig.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "model/objectclipboard.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QUndoStack>

#include <functional>

namespace {
using PageState = QMap<QString, BProperties>;

// Every object of the page as a whole record, keyed by id, without report times.
PageState stateOf(BPage *page)
{
    PageState state;
    for (BObject *object : page->objects()) {
        // Done before each read, so that a state does not depend on what was reported earlier;
        // before and after would not be comparable otherwise.
        object->clearTrackedProperties();
        BProperties record = object->properties(0);
        // Report times, the group's members' included, say nothing about the page.
        for (const QString &key : record.keys()) {
            // keys() returned a separate list, so removing entries from the record does not
            // disturb the loop. Matching the end of the key also catches timestamps whose key has
            // something in front.
            if (key.endsWith(QLatin1String("timestamp")))
                record.remove(key);
        }
        state.insert(object->objectId(), record);
    }
    return state;
}

// Each paste of a copy lands this much further down and right.
const QPointF kStep(30, 30);
} // namespace

// One step of a table row: what to select or do before the command, or the command itself.
using EditStep = std::function<void(ViewController *, QList<BPath *>)>;
// QTest::addColumn and QFETCH store values as meta types, so the function type has to be declared
// to Qt. The macro must stand outside any class or namespace.
Q_DECLARE_METATYPE(EditStep)

class TestEditCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandIsOneRestorableStep_data();
    // Runs once for each row of the function with the same name and the ending _data.
    void commandIsOneRestorableStep();
    void cutThenPasteTwice();
    void copyThenPasteTwice();
    void cutAndCopyFallBackToTheLastSelection();
    void clonesLandBesideTheirSources();
    void copiedTextReachesOtherPrograms();
    void textFromAnotherProgramPastes();
    void zOrder();
    void ungroupTwoGroups();
    void mirrorRightLiesRightOfTheFrame();
    void copiesForTheDocumentArriveOnTheNextPageShown();
    void selectionButtonsReachTheController();

private:
    BPath *addRectangle(const QRectF &rect);
    void select(const BObjectList &objects);
    // Asks the controller each time, so the result changes as soon as a test calls setPage().
    BPage *page() const { return controller->currentPage(); }
    BDocument *document() const { return documents->document(); }
    // Counts all commands on the stack, undone ones included, so undo() does not lower it.
    int undoCount() const { return document()->undoStack()->count(); }
    ViewController *controller = nullptr;
    std::unique_ptr<BDocumentManager> documents;
    std::unique_ptr<QWidget> window;
    // Filled again by init(), so the pointers are meant for the running test only. Index 0 is the
    // leftmost rectangle and index 2 the rightmost.
    QList<BPath *> shapes;
};

BPath *TestEditCommands::addRectangle(const QRectF &rect)
{
    return addRectangleShape(controller, rect, false);
}

// Replaces the selection instead of adding to it. The objects go in one by one in the given order,
// and the tests expect selectedObjects() to return them in that order.
void TestEditCommands::select(const BObjectList &objects)
{
    Selection *frame = controller->selection();
    frame->removeSelectedItems();
    for (BObject *object : objects)
        frame->addObject(object, false);
}

void TestEditCommands::initTestCase()
{
    window = std::make_unique<QWidget>();
    controller = ViewController::instance(window.get());
    auto *view = new GraphicsView(window.get(), ToolSelection::instance());
    view->resize(640, 480);
    controller->setView(view);
    // Shown, as the board is: a paste keeps a copy beside its original only while that is in view.
    window->resize(640, 480);
    window->show();
    // show() only asks for the window; the exposure comes later through the event loop, so the
    // tests wait for it.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestEditCommands::init()
{
    // The system clipboard and the controller's own object clipboard are emptied separately, since
    // content left in either by an earlier test could be pasted in this one.
    QGuiApplication::clipboard()->clear();
    controller->objectClipboard()->clear();
    documents = std::make_unique<BDocumentManager>(controller);
    controller->setDocumentManager(documents.get());
    // The page must be set before the rectangles are made, because they are added to the
    // controller's current page.
    controller->setPage(document()->currentPage());
    shapes = {addRectangle(QRectF(10, 10, 40, 40)), addRectangle(QRectF(80, 10, 40, 40)),
              addRectangle(QRectF(150, 10, 40, 40))};
    // Building the page is not part of any test, so the modified mark starts from false.
    documents->setDocumentModified(false);
}

void TestEditCommands::cleanup()
{
    // The frame gives up its objects while they still exist. Page and manager follow, and the
    // documents are destroyed last, when the controller no longer refers to them.
    controller->selection()->removeSelectedItems();
    controller->setPage(nullptr);
    controller->setDocumentManager(nullptr);
    documents.reset();
}

void TestEditCommands::commandIsOneRestorableStep_data()
{
    using Step = EditStep;
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<Step>("command");
    // The shapes come in as a parameter when the step runs. The rows are built before init() has
    // made any shapes for them, so a row must not capture the shapes themselves.
    const Step selectTwo = [this](ViewController *, QList<BPath *> s) { select({s[0], s[1]}); };
    // Turns a controller slot without parameters into a step, so simple commands need only their
    // name in the table.
    const auto run = [](void (ViewController::*slot)()) {
        return Step([slot](ViewController *c, QList<BPath *>) { (c->*slot)(); });
    };
    QTest::newRow("delete") << selectTwo << run(&ViewController::itemDelete);
    QTest::newRow("cut") << selectTwo << run(&ViewController::itemCut);
    // The copy belongs to the preparation, so the row measures the paste alone.
    QTest::newRow("paste after copy") << Step([this](ViewController *c, QList<BPath *> s) {
        select({s[0], s[1]});
        c->itemCopy();
    }) << run(&ViewController::itemPaste);
    // The cut records its own undo step during the preparation, before the steps are counted.
    // Undoing the paste must lead back to the page with two shapes, not three.
    QTest::newRow("paste after cut") << Step([this](ViewController *c, QList<BPath *> s) {
        select({s[0]});
        c->itemCut();
    }) << run(&ViewController::itemPaste);
    QTest::newRow("clone") << selectTwo << run(&ViewController::itemClone);
    QTest::newRow("group") << selectTwo << run(&ViewController::itemGroup);
    // itemGroup() leaves the new group selected, so the ungroup command finds it without another
    // select().
    QTest::newRow("ungroup") << Step([this](ViewController *c, QList<BPath *> s) {
        select({s[0], s[1]});
        c->itemGroup();
    }) << run(&ViewController::itemUnGroup);
    // The first shape has others above it and can really move. A stacking command that changes
    // nothing records no step, and the test would then fail.
    QTest::newRow("to front") << Step([this](ViewController *, QList<BPath *> s) {
        select({s[0]});
    }) << run(&ViewController::itemToFront);
    QTest::newRow("to top") << selectTwo << run(&ViewController::itemToTop);
    // The mirror case of the row for the front: the last shape is the one with others below it.
    QTest::newRow("to back") << Step([this](ViewController *, QList<BPath *> s) { select({s[2]}); })
                             << run(&ViewController::itemToBack);
    // Leaves the first shape unselected, so there is something for the other two to go below.
    QTest::newRow("to bottom") << Step([this](ViewController *, QList<BPath *> s) {
        select({s[1], s[2]});
    }) << run(&ViewController::itemToBottom);
    QTest::newRow("mirror right") << selectTwo << run(&ViewController::itemMirroredRight);
    QTest::newRow("mirror up") << selectTwo << run(&ViewController::itemMirroredUp);
    QTest::newRow("reversal horizontal")
            << selectTwo << run(&ViewController::itemReversalHorizontal);
    QTest::newRow("reversal vertical") << selectTwo << run(&ViewController::itemReversalVertical);
    QTest::newRow("lock") << selectTwo << run(&ViewController::itemLock);
    QTest::newRow("centre marker") << selectTwo << run(&ViewController::itemCenter);
    QTest::newRow("radius marker") << selectTwo << run(&ViewController::itemRadius);
    QTest::newRow("inscribed marker") << selectTwo << run(&ViewController::itemInscribed);
}

void TestEditCommands::commandIsOneRestorableStep()
{
    using Step = EditStep;
    QFETCH(Step, prepare);
    QFETCH(Step, command);
    // All baselines are taken after this call, so steps, states and signals made by the
    // preparation do not count for the command.
    prepare(controller, shapes);
    const PageState before = stateOf(page());
    const int steps = undoCount();
    documents->setDocumentModified(false);
    QSignalSpy published(controller, &ViewController::documentUpdate);

    command(controller, shapes);
    QCOMPARE(undoCount(), steps + 1);
    QVERIFY(published.count() >= 1);
    // An ordinary edit is published as a partial update; true would announce the whole document.
    for (const QList<QVariant> &signal : qAsConst(published))
        QCOMPARE(signal.at(1).toBool(), false);
    QVERIFY(documents->isDocumentModified());
    const PageState after = stateOf(page());
    // Without this check a command that records a step but changes nothing would pass the undo and
    // redo comparisons below.
    QVERIFY(after != before);

    // The frame may hold objects that the undo takes off the page, as after a paste, so it is
    // emptied first.
    controller->selection()->removeSelectedItems();
    QVERIFY(document()->undo());
    QCOMPARE(stateOf(page()), before);
    QVERIFY(document()->redo());
    QCOMPARE(stateOf(page()), after);
}

void TestEditCommands::cutThenPasteTwice()
{
    // The placements are noted before the cut, while the shapes are still on the page.
    const QTransform first = shapes[0]->sceneTransform();
    const QTransform second = shapes[1]->sceneTransform();
    select({shapes[0], shapes[1]});
    controller->itemCut();
    QCOMPARE(page()->objects().size(), 1);
    QVERIFY(controller->selection()->selectedObjects().isEmpty());

    controller->itemPaste();
    const QList<BObject *> objects = page()->objects();
    // One shape was left by the cut and stays at index 0; the two pasted ones follow at 1 and 2 in
    // the order they were selected. They return to their old places without the offset a copy
    // gets.
    QCOMPARE(objects.size(), 3);
    QCOMPARE(objects.at(1)->graphicsItem()->sceneTransform(), first);
    QCOMPARE(objects.at(2)->graphicsItem()->sceneTransform(), second);
    QCOMPARE(controller->selection()->selectedObjects(),
             BObjectList({objects.at(1), objects.at(2)}));

    const int steps = undoCount();
    QSignalSpy published(controller, &ViewController::documentUpdate);
    // A cut can be pasted once. The second paste must leave the page, the undo stack and the
    // published updates alone.
    controller->itemPaste();
    QCOMPARE(page()->objects().size(), 3);
    QCOMPARE(undoCount(), steps);
    QCOMPARE(published.count(), 0);
}

void TestEditCommands::copyThenPasteTwice()
{
    select({shapes[0], shapes[1]});
    controller->itemCopy();
    for (int round = 1; round <= 2; ++round) {
        controller->itemPaste();
        const QList<BObject *> objects = page()->objects();
        QCOMPARE(objects.size(), 3 + 2 * round);
        BObjectList copies;
        for (int i = 0; i < 2; ++i) {
            // With three originals in front, round 1 finds its copies at indexes 3 and 4, and
            // round 2 at 5 and 6.
            BObject *copy = objects.at(1 + 2 * round + i);
            const QTransform placed = copy->graphicsItem()->sceneTransform();
            const QTransform source = shapes[i]->sceneTransform();
            // The distance is measured from the original and not from the previous copy: (30, 30)
            // in round 1 and (60, 60) in round 2.
            QCOMPARE(QPointF(placed.dx() - source.dx(), placed.dy() - source.dy()), kStep * round);
            copies.append(copy);
        }
        // The copies of this paste are selected, not the originals nor the earlier copies.
        QCOMPARE(controller->selection()->selectedObjects(), copies);
    }
}

void TestEditCommands::cutAndCopyFallBackToTheLastSelection()
{
    select({shapes[2]});
    // Nothing is selected from here on, so both commands have to use the selection that was there
    // last.
    controller->selection()->removeSelectedItems();
    controller->itemCopy();
    QVERIFY(controller->objectClipboard()->hasObjects());
    QVERIFY(!controller->objectClipboard()->holdsCut());

    controller->itemCut();
    QVERIFY(controller->objectClipboard()->holdsCut());
    QCOMPARE(page()->objects().size(), 2);
    // Only the pointer is compared, so the check does not touch the object that was cut.
    QVERIFY(!page()->objects().contains(shapes[2]));
}

void TestEditCommands::clonesLandBesideTheirSources()
{
    select({shapes[0], shapes[1]});
    controller->itemClone();
    const QList<BObject *> objects = page()->objects();
    QCOMPARE(objects.size(), 5);
    for (int i = 0; i < 2; ++i) {
        const QTransform placed = objects.at(3 + i)->graphicsItem()->sceneTransform();
        const QTransform source = shapes[i]->sceneTransform();
        const double dx = placed.dx() - source.dx();
        const double dy = placed.dy() - source.dy();
        // The offset is checked as a range from 5 to 20 on both axes, not as a fixed step like
        // that of a paste.
        QVERIFY(dx >= 5 && dx <= 20 && dy >= 5 && dy <= 20);
        QVERIFY(!objects.at(3 + i)->graphicsItem()->isSelected());
    }
    // Unlike a paste, cloning keeps the sources selected and leaves the clones unselected.
    QCOMPARE(controller->selection()->selectedObjects(), BObjectList({shapes[0], shapes[1]}));
}

void TestEditCommands::copiedTextReachesOtherPrograms()
{
    auto *text = new BText(QRectF(20, 200, 200, 40), QStringLiteral("<p>Copied <b>words</b></p>"));
    controller->addToCurrentPage(text, false);
    select({text});
    controller->itemCopy();
    // The data belongs to the clipboard, so the test only reads it and must not delete it.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    QVERIFY(data->html().contains(QStringLiteral("words")));
    // The plain form carries the same words without the markup.
    QCOMPARE(data->text(), QStringLiteral("Copied words"));
}

void TestEditCommands::textFromAnotherProgramPastes()
{
    auto *data = new QMimeData();
    data->setHtml(QStringLiteral("<p>From <i>elsewhere</i></p>"));
    // Created before the clipboard changes, or the signal would be missed.
    QSignalSpy available(controller, &ViewController::pasteAvailable);
    // The clipboard takes ownership of the data object, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(data);
    QCOMPARE(available.count(), 1);

    const int steps = undoCount();
    // init() emptied the object clipboard, so the paste has only the system clipboard's text to
    // use.
    controller->itemPaste();
    QCOMPARE(undoCount(), steps + 1);
    auto *text = dynamic_cast<BText *>(page()->objects().last());
    QVERIFY(text);
    QCOMPARE(text->plainText(), QStringLiteral("From elsewhere"));
}

void TestEditCommands::zOrder()
{
    // Lists the values by shape and not by height: position 0 is always the first rectangle,
    // wherever it lies in the stack.
    const auto zValues = [this]() {
        QList<double> values;
        for (BPath *shape : qAsConst(shapes))
            values.append(shape->zValue());
        return values;
    };
    // The topmost object stays on top; the values become dense.
    shapes[0]->setZValue(3);
    shapes[1]->setZValue(7);
    shapes[2]->setZValue(9);
    select({shapes[2]});
    controller->itemToFront();
    // The gaps disappear and the order stays: 3, 7 and 9 become 0, 1 and 2.
    QCOMPARE(zValues(), QList<double>({0, 1, 2}));

    // With everything selected nothing moves and nothing is recorded.
    select({shapes[0], shapes[1], shapes[2]});
    const int steps = undoCount();
    controller->itemToBottom();
    QCOMPARE(zValues(), QList<double>({0, 1, 2}));
    QCOMPARE(undoCount(), steps);

    // To the top: the first, then the second above it.
    select({shapes[0], shapes[1]});
    controller->itemToTop();
    // The unselected third shape drops to 0, and the selected ones keep their order above it as 1
    // and 2.
    QCOMPARE(zValues(), QList<double>({1, 2, 0}));
    select({shapes[1]});
    controller->itemToBack();
    // To the back means one place down, not to the bottom: the second shape goes from 2 to 1 and
    // trades places with the first, while the third stays at 0.
    QCOMPARE(zValues(), QList<double>({2, 1, 0}));
}

void TestEditCommands::ungroupTwoGroups()
{
    // A fourth shape allows two groups of two.
    BPath *fourth = addRectangle(QRectF(10, 100, 40, 40));
    select({shapes[0], shapes[1]});
    controller->itemGroup();
    // value(0) gives a null pointer for an empty list, where at(0) would stop the program, so the
    // check below can report the failure.
    BObject *firstGroup = controller->selection()->selectedObjects().value(0);
    QVERIFY(firstGroup);
    QCOMPARE(firstGroup->objectType(), int(ToolSelection::T_GROUP));
    select({shapes[2], fourth});
    controller->itemGroup();
    BObject *secondGroup = controller->selection()->selectedObjects().value(0);
    // Four shapes in two groups: the page lists the groups and no longer their members.
    QCOMPARE(page()->objects().size(), 2);
    // Set while the shape is a member, to see that ungrouping does not reset it.
    shapes[0]->setLocked(true);

    const int steps = undoCount();
    select({firstGroup, secondGroup});
    controller->itemUnGroup();
    // Each group dissolved is a step of its own, so one command adds two here.
    QCOMPARE(undoCount(), steps + 2);
    QCOMPARE(page()->objects().size(), 4);
    QVERIFY(shapes[0]->isLocked());
    // Out of the group, the shape has the scene position it was created with, (80, 10).
    QCOMPARE(shapes[1]->sceneTransform(), QTransform::fromTranslate(80, 10));
}

void TestEditCommands::mirrorRightLiesRightOfTheFrame()
{
    select({shapes[0]});
    // Read before the command, which may change the selection and with it the frame.
    const QRectF frame = controller->selection()->sceneBoundingRect();
    controller->itemMirroredRight();
    BObject *copy = page()->objects().last();
    QVERIFY(copy != shapes[2]);
    const QRectF source = shapes[0]->sceneBoundingRect();
    const QRectF mirrored = copy->graphicsItem()->sceneBoundingRect();
    QCOMPARE(mirrored.size(), source.size());
    QVERIFY(mirrored.left() >= frame.right() - 1);
    // The mirror axis is the frame's right edge, so source and copy lie equally far from it. With
    // the frame ending at 60 and the source at 50, the copy would begin at 70.
    QCOMPARE(mirrored.left() - frame.right(), frame.right() - source.right());
}

void TestEditCommands::copiesForTheDocumentArriveOnTheNextPageShown()
{
    select({shapes[0]});
    controller->itemCopyToDocument();
    QCOMPARE(controller->objectClipboard()->documentObjectCount(), 1);
    BPage *first = page();
    BPage *second = document()->addPage(QString(), QStringLiteral("Default"));
    // Created after the page was added, so only updates caused by showing that page are counted.
    QSignalSpy published(controller, &ViewController::documentUpdate);

    // Showing the page is what delivers the waiting copy; no paste command is called.
    controller->setPage(second);
    QCOMPARE(second->objects().size(), 1);
    BObject *copy = second->objects().first();
    QVERIFY(copy != shapes[0]);
    QCOMPARE(copy->graphicsItem()->sceneTransform(), shapes[0]->sceneTransform());
    QCOMPARE(published.count(), 1);
    // The first argument of the signal is the list of records, and its first record must describe
    // the copy that arrived.
    QCOMPARE(published.first().at(0).value<BPropertiesList>().first().value(
                     QStringLiteral("objectId")),
             copy->objectId());

    // They arrive once.
    controller->setPage(first);
    controller->setPage(second);
    QCOMPARE(second->objects().size(), 1);
    // The source page still has its three shapes, so nothing was delivered there on the way back.
    QCOMPARE(first->objects().size(), 3);
}

void TestEditCommands::selectionButtonsReachTheController()
{
    select({shapes[0]});
    Selection *frame = controller->selection();
    // Emitting the frame's signal by hand stands in for pressing its button, so this tests the
    // connection to the controller and not the button.
    emit frame->mirroredRight();
    QCOMPARE(page()->objects().size(), 4);
    QVERIFY(page()->objects().last()->graphicsItem()->sceneBoundingRect().left()
            >= shapes[0]->sceneBoundingRect().right());

    // A second request for the selection connects nothing twice: one press, one copy.
    QCOMPARE(controller->selection(), frame);
    select({shapes[1]});
    emit frame->mirroredBottom();
    // Four objects and one copy make five. A doubled connection would mirror twice and give six.
    QCOMPARE(page()->objects().size(), 5);

    // Leaving text editing ends the selection.
    select({shapes[2]});
    emit frame->textSelectionDisabled();
    QVERIFY(frame->selectedObjects().isEmpty());

    // Links followed from the selection's badge.
    QSignalSpy messages(controller, &ViewController::userMessage);
    emit frame->hyperLinkClicked(QStringLiteral("txt://Read page two"), 1);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(), QStringLiteral("Message: Read page two"));
    BPage *second = document()->addPage(QString(), QStringLiteral("Default"));
    // The page shown and the document's current page are separate settings, so both go back to the
    // first page before the link is followed.
    controller->setPage(document()->page(0));
    document()->setCurrentPage(0);
    select({shapes[0]});
    // The number counts from zero, so 1 means the second page. Following the link must move both
    // the document and the controller there.
    emit frame->hyperLinkClicked(QStringLiteral("pidx://1"), 2);
    QCOMPARE(document()->currentPage(), second);
    QCOMPARE(page(), second);
    QVERIFY(frame->selectedObjects().isEmpty());
}

TAVRIN_TEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
