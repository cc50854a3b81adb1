/*
 * Exercises the selection frame on real pages: its geometry, its scaling with the view's zoom, its
 * hyperlink badge, what it accepts from a page and how it edits text in place. Tests either build
 * a page and a frame on the stack or, where undo steps and published records matter, go through
 * the shared ViewController and its document. An object goes on the page first, then reaches the
 * frame through addObject or selectFromPage, and removeSelectedItems ends the selection. Tests
 * that use the shared controller empty its frame and unset its page before they return, because
 * both outlive them.
 */
#include "board/selection.h"

#include "board/graphicsview.h"
#include "board/selectiontexteditor.h"
#include "board/viewcontroller.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <QUndoStack>
#include <QWidget>

namespace {
// Stands in for the text format bar: records what the frame asks of it.
class FakeTextEditor : public SelectionTextEditor
{
public:
    void setTextItem(BText *text, Selection *) override { boundText = text; }
    void finishEditing() override
    {
        // Counted rather than flagged, so that a test can tell one finish from two for the same
        // edit.
        ++finished;
        boundText = nullptr;
    }
    void moveTo(const QPointF &point) override { lastMove = point; }
    bool isUnderCursor() const override { return false; }
    QWidget *barWidget() override { return &bar; }

    BText *boundText = nullptr;
    int finished = 0;
    QPointF lastMove;
    QWidget bar;
};
} // namespace

class TestSelection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void frameAndHandlesAroundObject();
    void narrowObjectWidensMargin();
    void zoomKeepsHandleScreenSize();
    void badgeShowsHyperlink();
    void hyperlinkTypes_data();
    void hyperlinkTypes();
    void laserAndMindMapLinesAreNeverSelected();
    void objectMarkedForDeletionIsRemovedUndoably();
    void emptyingKeepsLastSelection();
    void textEditingInPlace();
    void textAtTheViewEdgeIsEditedAFewLettersWide_data();
    void textAtTheViewEdgeIsEditedAFewLettersWide();
    void emptyTextLeavesTheBoard_data();
    void emptyTextLeavesTheBoard();

private:
    BObject *addPath(BPage *page, int type, const QRectF &rect);
    // Made once in initTestCase and shared by the tests that need a document. Undo steps can carry
    // over from one test to the next, so those tests compare with a count taken beforehand.
    std::unique_ptr<BDocumentManager> documents;
};

// Puts a rectangular path of the given tool type on the page and makes it selectable. The type
// arrives as an int and is cast to the tool enum. Callers use the returned object but do not
// delete it.
BObject *TestSelection::addPath(BPage *page, int type, const QRectF &rect)
{
    auto *path = new BPath(ToolSelection::Tools(type));
    QPainterPath shape;
    shape.addRect(rect);
    path->setPath(shape, false);
    page->addObject(path);
    // QGraphicsItem ignores setSelected(true) on an item without this flag, so the checks on
    // isSelected depend on it.
    path->setFlag(QGraphicsItem::ItemIsSelectable);
    return path;
}

void TestSelection::initTestCase()
{
    ViewController *controller = ViewController::instance(nullptr);
    documents = std::make_unique<BDocumentManager>(controller);
    controller->setDocumentManager(documents.get());
}

void TestSelection::frameAndHandlesAroundObject()
{
    BPage page;
    // Declared after the page so that it is destroyed first: a QGraphicsScene deletes the items
    // still on it, and this frame lives on the stack.
    Selection frame;
    page.addItem(&frame);
    BObject *object = addPath(&page, ToolSelection::T_PEN_PEN, QRectF(100, 100, 200, 100));
    QSignalSpy selected(&frame, &Selection::isItemSelected);
    frame.addObject(object, false);
    QVERIFY(frame.isVisible());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toBool(), true);
    QVERIFY(object->graphicsItem()->isSelected());

    // Margin: circle width plus half the snap toggle width, all at scale 1.
    const double m = 17 + 20 * 0.5;
    // Read from the item instead of assumed to be 200 by 100, since an item's bounds can also take
    // in the width of its outline.
    const QRectF objects = object->graphicsItem()->sceneBoundingRect();
    QCOMPARE(frame.frameRect(), objects.adjusted(-m, -m, m, m));
    // Walks the handle ids as plain numbers, so it relies on the order of the enum between TopLeft
    // and BottomRight.
    for (int key = Selection::TopLeft; key <= Selection::BottomRight; ++key)
        QCOMPARE(frame.handleRect(key).size(), QSizeF(17, 17));
    const QRectF content = frame.frameRect();
    QCOMPARE(frame.handleRect(Selection::TopLeft).topLeft(), content.topLeft());
    QCOMPARE(frame.handleRect(Selection::BottomRight).bottomRight(), content.bottomRight());
    QCOMPARE(frame.snapToggleRectangle().size(), QSizeF(20, 20));
    // The toggle is 20 wide and starts 30 to the left of the rotate handle, which leaves a gap of
    // 10 between the two.
    QCOMPARE(frame.snapToggleRectangle().x(), frame.handleRect(Selection::Rotate).x() - 30);
    QVERIFY(!frame.isBadgeVisible());
    QCOMPARE(frame.boundingRect(), content);
}

void TestSelection::narrowObjectWidensMargin()
{
    BPage page;
    Selection frame;
    page.addItem(&frame);
    BObject *object = addPath(&page, ToolSelection::T_PEN_PEN, QRectF(100, 100, 10, 100));
    frame.addObject(object, false);
    const QRectF objects = object->graphicsItem()->sceneBoundingRect();
    const double m = 27.0;
    // The margin grows by half of what the object lacks to a width of 80, up to 2.1 times the
    // normal margin. For a width of 10 the growth gives 27 + 35 = 62, so the cap of 56.7 applies;
    // above a width of 20.6 the growth is the smaller value.
    const double widened = qMin(2.1 * m, m + (80 - objects.width()) / 2);
    QVERIFY(widened > m);
    QCOMPARE(frame.frameRect(), objects.adjusted(-widened, -widened, widened, widened));
}

void TestSelection::zoomKeepsHandleScreenSize()
{
    BPage page;
    Selection frame;
    page.addItem(&frame);
    GraphicsView view(nullptr, ToolSelection::instance());
    view.resize(400, 300);
    view.setScene(&page);
    view.setSelection(&frame);
    BObject *object = addPath(&page, ToolSelection::T_PEN_PEN, QRectF(0, 0, 200, 100));
    frame.addObject(object, false);
    // At zoom 2 one scene unit covers two screen pixels, so scene sizes are halved: a handle of 17
    // becomes 8.5 and the margin of 27 becomes 13.5.
    view.setZoom(2.0, false);
    QCOMPARE(frame.handleScaleFactor(), 0.5);
    QCOMPARE(frame.handleRect(Selection::Top).size(), QSizeF(8.5, 8.5));
    const QRectF objects = object->graphicsItem()->sceneBoundingRect();
    QCOMPARE(frame.frameRect(), objects.adjusted(-13.5, -13.5, 13.5, 13.5));
}

void TestSelection::badgeShowsHyperlink()
{
    BPage page;
    Selection frame;
    page.addItem(&frame);
    BObject *object = addPath(&page, ToolSelection::T_PEN_PEN, QRectF(0, 0, 200, 100));
    object->setHyperlink(QStringLiteral("https://example.org"));
    frame.addObject(object, false);
    // Selecting a linked object does not show the badge yet; updateHyperlink has to look the link
    // up first.
    QVERIFY(!frame.isBadgeVisible());
    frame.updateHyperlink(QPointF(10, 10));
    QVERIFY(frame.isBadgeVisible());
    QCOMPARE(frame.hyperlinkKind(), 3);
    const QRectF content = frame.frameRect();
    // The badge is 58 by 32, centred on the frame, with its top on the frame's bottom edge.
    QCOMPARE(frame.handleRect(Selection::Badge),
             QRectF(content.center().x() - 29, content.bottom(), 58, 32));
    // The bounds reach 42 below the frame, the badge's height of 32 and 10 more, and stay as they
    // were on the other three sides.
    QCOMPARE(frame.boundingRect(), content.adjusted(0, 0, 0, 10 + 32));
    // A fresh selection hides the badge until the link is looked up again.
    frame.prepareSelection(false);
    QVERIFY(!frame.isBadgeVisible());
    QCOMPARE(frame.boundingRect(), frame.frameRect());
}

// Each row pairs a link with the number expected for it. Schemes and file suffixes match in
// capitals too, a file with some other suffix gives 0, and a link without a known scheme gives -1.
void TestSelection::hyperlinkTypes_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("type");
    QTest::newRow("message") << "TXT://hello" << 1;
    QTest::newRow("page") << "pidx://3" << 2;
    QTest::newRow("web") << "ihttps://example.org" << 3;
    QTest::newRow("sound") << "file:///tmp/a.MP3" << 4;
    QTest::newRow("board document") << "file:///tmp/a.notebook" << 5;
    QTest::newRow("other file") << "file:///tmp/a.pdf" << 0;
    // The parts after the scheme need not be numbers for the link to count as a location.
    QTest::newRow("location") << "pos://here,abc,1" << 6;
    QTest::newRow("nothing") << "ftp://x" << -1;
    QTest::newRow("sound in capitals") << "FILE://a.WAV" << 4;
    QTest::newRow("notebook") << "file://x.notebook" << 5;
    QTest::newRow("web inside the board") << "ihttps://x" << 3;
    QTest::newRow("named position") << "pos://start" << 6;
    QTest::newRow("no scheme") << "example.org" << -1;
}

void TestSelection::hyperlinkTypes()
{
    QFETCH(QString, link);
    QFETCH(int, type);
    QCOMPARE(Selection::hyperlinkType(link), type);
}

void TestSelection::laserAndMindMapLinesAreNeverSelected()
{
    BPage page;
    Selection frame;
    page.addItem(&frame);
    BObject *pen = addPath(&page, ToolSelection::T_PEN_PEN, QRectF(0, 0, 50, 50));
    BObject *laser = addPath(&page, ToolSelection::T_PEN_LASER, QRectF(60, 0, 50, 50));
    BObject *line = addPath(&page, ToolSelection::T_MINDMAP_LINE, QRectF(120, 0, 50, 50));
    // Selects all three directly in the scene, past the frame, so that selectFromPage is what has
    // to leave two of them out.
    for (BObject *object : {pen, laser, line})
        object->graphicsItem()->setSelected(true);
    // Confirms that the scene did select the laser path; otherwise its absence from the frame
    // would prove nothing.
    QVERIFY(laser->graphicsItem()->isSelected());
    frame.selectFromPage(&page, false);
    QCOMPARE(frame.selectedObjects(), BObjectList{pen});
}

void TestSelection::objectMarkedForDeletionIsRemovedUndoably()
{
    ViewController *controller = ViewController::instance();
    BDocument *document = documents->document();
    BPage *page = document->currentPage();
    QVERIFY(page);
    controller->setPage(page);
    BObject *keep = addPath(page, ToolSelection::T_PEN_PEN, QRectF(0, 0, 50, 50));
    BObject *gone = addPath(page, ToolSelection::T_PEN_PEN, QRectF(60, 0, 50, 50));
    // Kept up front because the checks after the removal look the object up by its id.
    const QString goneId = gone->objectId();
    keep->graphicsItem()->setSelected(true);
    // The object is marked but not selected, so selectFromPage has to find it by its mark and not
    // through the scene's selection.
    gone->graphicsItem()->setData(ToolSelection::ID_TODELETE, true);
    const int undoCount = document->undoStack()->count();
    QSignalSpy published(controller, &ViewController::documentUpdate);

    Selection *frame = controller->selection();
    frame->selectFromPage(page, false);
    QCOMPARE(frame->selectedObjects(), BObjectList{keep});
    QVERIFY(!page->objectById(goneId));
    QCOMPARE(document->undoStack()->count(), undoCount + 1);
    // Commands are indexed from 0, so the one pushed after undoCount others sits at index
    // undoCount.
    QCOMPARE(document->undoStack()->command(undoCount)->text(), QStringLiteral("Object removed"));
    QCOMPARE(published.count(), 1);
    const BPropertiesList records = published.first().first().value<BPropertiesList>();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value(QStringLiteral("deleteObject")), QStringLiteral("1"));

    // Undo brings the removed object back.
    document->undoStack()->undo();
    QVERIFY(page->objectById(goneId));
    // The frame and the controller are shared, so this selection must not reach the next test.
    frame->removeSelectedItems();
    controller->setPage(nullptr);
}

void TestSelection::emptyingKeepsLastSelection()
{
    BPage page;
    Selection frame;
    page.addItem(&frame);
    QSignalSpy selected(&frame, &Selection::isItemSelected);
    frame.removeSelectedItems();
    // Emptying a frame that holds nothing still reports false, so listeners get a signal either
    // way.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.takeFirst().first().toBool(), false);

    BObject *object = addPath(&page, ToolSelection::T_PEN_PEN, QRectF(0, 0, 50, 50));
    frame.addObject(object, false);
    frame.removeSelectedItems();
    QVERIFY(!frame.isVisible());
    QVERIFY(!object->graphicsItem()->isSelected());
    QCOMPARE(frame.lastSelectedObjects(), BObjectList{object});
    // A second emptying has no objects to remember and must not replace the remembered list with
    // an empty one.
    frame.removeSelectedItems();
    QCOMPARE(frame.lastSelectedObjects(), BObjectList{object});
}

void TestSelection::textEditingInPlace()
{
    BPage page;
    Selection frame;
    page.addItem(&frame);
    FakeTextEditor editor;
    frame.setTextEditUi(&editor);
    auto *text = new BText(QRectF(50, 60, 200, 80), QStringLiteral("Hello"));
    page.addObject(text);
    text->setFlag(QGraphicsItem::ItemIsSelectable);
    // A turn of 30 degrees gives m12 = sin 30 = 0.5, so the zero checked during the edit cannot
    // come from a text that was straight to begin with.
    text->setTransform(QTransform().rotate(30));
    // Taken before the edit starts, since the text then gets the frame as its parent and loses its
    // rotation.
    const QPointF origin = text->mapToScene(QPointF(0, 0));
    QSignalSpy disabled(&frame, &Selection::textSelectionDisabled);

    // Has to come before addObject, which is the call that then opens the text for editing.
    frame.setEditTextModePending(true);
    frame.addObject(text, false);
    QVERIFY(frame.isEditTextMode());
    QCOMPARE(editor.boundText, text);
    QCOMPARE(text->parentItem(), &frame);
    QVERIFY(text->textInteractionFlags() & Qt::TextEditorInteraction);
    // The text is edited unrotated, where it stood, and its scene transform is kept.
    QCOMPARE(text->mapToScene(QPointF(0, 0)), origin);
    QCOMPARE(text->sceneTransform().m12(), 0.0);
    // While the text is shown straight, its rotation is kept in the item's data.
    QCOMPARE(text->data(ToolSelection::ID_ITEMTRANSFORMATION).value<QTransform>().m12(),
             QTransform().rotate(30).m12());

    frame.removeSelectedItems();
    QVERIFY(!frame.isEditTextMode());
    QCOMPARE(editor.finished, 1);
    QCOMPARE(disabled.count(), 1);
    QCOMPARE(text->parentItem(), nullptr);
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
    // A text with content is not marked for removal when its edit ends; emptyTextLeavesTheBoard
    // covers the empty one.
    QVERIFY(!text->data(ToolSelection::ID_TODELETE).toBool());
    QVERIFY(page.objects().contains(text));
}

void TestSelection::textAtTheViewEdgeIsEditedAFewLettersWide_data()
{
    QTest::addColumn<double>("room");
    QTest::newRow("1 px") << 1.0;
    QTest::newRow("8 px") << 8.0;
    QTest::newRow("50 px") << 50.0;
    // With negative room the text starts 30 beyond the wrapping edge, so the space left is below
    // zero and the minimum width has to take over.
    QTest::newRow("past the edge") << -30.0;
}

// A text being edited wraps at the view's edge; one that stands so near the edge that only a
// letter or two would fit is still laid out a few letters wide, and a long run typed into it
// lays out in a bounded number of lines.
void TestSelection::textAtTheViewEdgeIsEditedAFewLettersWide()
{
    QFETCH(double, room);
    BPage page;
    QGraphicsView view(&page);
    view.setObjectName(QStringLiteral("view"));
    view.resize(500, 300);
    view.show();
    // The viewport is measured below, so the window must be on screen with its final size first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Selection frame;
    page.addItem(&frame);
    FakeTextEditor editor;
    frame.setTextEditUi(&editor);
    const double right = view.mapToScene(view.viewport()->rect().topRight()).x();
    const double margin = Settings::instance()->textWidthMargin;
    // Places the left edge so that exactly the wanted room remains before the wrapping edge, which
    // lies one text margin inside the view.
    auto *text = new BText(QRectF(right - margin - room, 60, 200, 80), QString());
    page.addObject(text);
    text->setFlag(QGraphicsItem::ItemIsSelectable);

    frame.setEditTextModePending(true);
    frame.addObject(text, false);
    QCOMPARE(editor.boundText, text);
    const double narrowest = BText::narrowestLayoutWidth(text->document()->defaultFont());
    // Makes sure that the rows with 1 and 8 pixels of room really fall below the minimum width.
    QVERIFY(narrowest > 8.0);
    // Measured again from the item, whose bounds may start slightly off the rectangle it was
    // given; less than one unit of difference is accepted.
    const double left = right - margin - text->sceneBoundingRect().x();
    QVERIFY(qAbs(left - room) < 1.0);
    // With 1 pixel of room the minimum width wins; with 50 the larger of the two counts, which
    // depends on the default font.
    QCOMPARE(text->textWidth(), qMax(left, narrowest));

    const int letters = 4000;
    QString run;
    // The run has no spaces, so it can break only between letters, which is the case that yields
    // the most lines.
    while (run.size() < letters)
        run += QStringLiteral("abcdefghij");
    QTextCursor(text->document()).insertText(run);
    // Asking for the size makes the document lay itself out, so that the line count below covers
    // the inserted run.
    text->document()->size();
    // One letter to a line would give 4000 lines; the limit of 2000 demands an average of at least
    // two.
    QVERIFY2(text->laidOutLines() <= letters / 2,
             qPrintable(QStringLiteral("%1 lines").arg(text->laidOutLines())));
    frame.removeSelectedItems();
}

void TestSelection::emptyTextLeavesTheBoard_data()
{
    QTest::addColumn<bool>("stepBetween");
    // Made right before its edit: its making goes with it and the history is as before.
    QTest::newRow("made by its edit") << false;
    // Another step came after it was made: its removal is a step that Undo takes back.
    QTest::newRow("older text") << true;
}

void TestSelection::emptyTextLeavesTheBoard()
{
    QFETCH(bool, stepBetween);
    ViewController *controller = ViewController::instance();
    BDocument *document = documents->document();
    // Starts from an empty history, so the text's own step is the first one on the stack.
    document->undoStack()->clear();
    BPage *page = document->currentPage();
    controller->setPage(page);
    Selection *frame = controller->selection();
    FakeTextEditor editor;
    frame->setTextEditUi(&editor);
    const int before = document->undoStack()->count();
    auto *text = new BText(QRectF(50, 60, 200, 80), QString());
    controller->addToCurrentPage(text, false);
    text->setFlag(QGraphicsItem::ItemIsSelectable);
    if (stepBetween) {
        auto *shape = new BPath(ToolSelection::T_PEN_PEN);
        QPainterPath outline;
        outline.addRect(QRectF(0, 0, 10, 10));
        shape->setPath(outline, false);
        controller->addToCurrentPage(shape, false);
    }
    // Once the edit ends the text may be gone from the page, so later lookups go by this id.
    const QString id = text->objectId();
    QVERIFY(text->document()->isEmpty());
    frame->setEditTextModePending(true);
    frame->addObject(text, false);
    QCOMPARE(editor.boundText, text);
    const int steps = document->undoStack()->count();
    // Each addToCurrentPage call pushes one step: 1 for the text alone, 2 with the shape. Starting
    // the edit adds none.
    QCOMPARE(steps, before + (stepBetween ? 2 : 1));
    // Created after the objects were added, so that it counts what the removal publishes and not
    // their making.
    QSignalSpy published(controller, &ViewController::documentUpdate);

    frame->removeSelectedItems();
    QVERIFY(!page->objectById(id));
    QVERIFY(frame->selectedObjects().isEmpty());
    QVERIFY(!frame->lastSelectedObjects().contains(text));
    // Peers that heard of the text hear of its removal either way.
    QCOMPARE(published.count(), 1);
    const BPropertiesList records = published.first().first().value<BPropertiesList>();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value(QStringLiteral("deleteObject")), QStringLiteral("1"));
    QCOMPARE(records.first().value(QStringLiteral("objectId")), id);

    QUndoStack *stack = document->undoStack();
    if (stepBetween) {
        // The history goes from 2 steps to 3, and the new one at index 2 is the removal.
        QCOMPARE(stack->count(), steps + 1);
        QCOMPARE(stack->command(steps)->text(), QStringLiteral("Object removed"));
        stack->undo();
        QVERIFY(page->objectById(id));
    } else {
        // A QUndoStack also counts steps that were undone, so a return from 1 to 0 means the
        // making was dropped from the history, not just taken back.
        QCOMPARE(stack->count(), before);
        // No undo or redo brings the text back.
        while (stack->canUndo()) {
            stack->undo();
            QVERIFY(!page->objectById(id));
        }
        while (stack->canRedo()) {
            stack->redo();
            QVERIFY(!page->objectById(id));
        }
    }
    // The editor is local to this test while the controller's frame lives on, so the frame must
    // let go of it here.
    frame->setTextEditUi(nullptr);
    controller->setPage(nullptr);
}

TAVRIN_TEST_MAIN(TestSelection)
#include "tst_selection.moc"
