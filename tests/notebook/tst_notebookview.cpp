/*
 * Drives the notebook view with simulated presses, drags and double-clicks, and checks what its
 * tools leave in the object list and the scene. Two rigs supply between them the notebook and a
 * board with a document. The board matters because an anchor stores a link to the place the board
 * shows, and followLink() turns such a link back into the signals setPageTo and centerViewOn. The
 * board is built once in initTestCase(), while document, page ids and notebook are renewed for
 * each test, so objects and pages of one test do not reach the next.
 */
#include "board/boardrig.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bimage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "notebookrig.h"
#include "notebook/notesmanager.h"

#include <QSignalSpy>
#include <QTest>

class TestNotebookView : public QObject, private BoardRig, private NotebookRig
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void penDrawsThinBlackInk();
    void tapLeavesDot();
    void textStartsAtPointerAndEmptyTextGoes();
    void eraserCutsStrokeInTwo();
    void eraserRemovesAnchorOnlyUnderPointer();
    void selectMovesPickedObjects();
    void editedTextTakesTheDrag();
    void rubberBandPicksAll();
    void roamPansWithoutDrawing();
    void anchorLinksToBoardPlace();
    void followLink_data();
    void followLink();
    void doubleClickOnAnchorAsksBoard();
    void blockedPaintingFollowsNothing();

private:
    BPath *drawStroke(const QPoint &from, const QPoint &to);
    BObject *placeAnchor(const QPoint &at);

    // Ids of the three pages by index, refreshed in init() because each test opens a new document.
    QString m_pageIds[3];
};

void TestNotebookView::initTestCase()
{
    buildBoard(QSize(640, 480), QSize(640, 480), true);
}

void TestNotebookView::init()
{
    // The large scene rectangle leaves room to scroll, so a test can bring a chosen point such as
    // (120, 40) to the view's corner.
    openDocument(QRectF(-10000, -10000, 20000, 20000));
    document()->appendPage(QString(), QString());
    document()->appendPage(QString(), QString());
    // The document opens with one page, so two more make the three that the link tests count on.
    QCOMPARE(document()->pageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        m_pageIds[i] = document()->pages().at(i)->id();
        document()->pages().at(i)->setSceneRect(-10000, -10000, 20000, 20000);
    }
    buildNotebook();
}

void TestNotebookView::cleanup()
{
    // Settings outlives the test; left set, the flag would stop link following in later tests.
    Settings::instance()->paintingUiBlocked = false;
    // Taken down in the reverse order of init(), the notebook before the document.
    dropNotebook();
    closeDocument();
}

// Gives the new stroke, or null when the drag did not add exactly one object or the added one is
// no BPath. Callers check the pointer, because QVERIFY returns without a value and so cannot be
// used in here. The pen stays selected afterwards.
BPath *TestNotebookView::drawStroke(const QPoint &from, const QPoint &to)
{
    notebook->setTool(BoardInBoardEdge::Pen);
    const int before = notebook->objects().size();
    drag(from, to);
    if (notebook->objects().size() != before + 1)
        return nullptr;
    return dynamic_cast<BPath *>(notebook->objects().last());
}

// A tap is enough to place an anchor, and the new object is the last in the list. The anchor tool
// stays selected, so callers choose the tool they need next.
BObject *TestNotebookView::placeAnchor(const QPoint &at)
{
    notebook->setTool(BoardInBoardEdge::Anchor);
    press(at);
    release(at);
    return notebook->objects().last();
}

void TestNotebookView::penDrawsThinBlackInk()
{
    ToolSelection *tools = ToolSelection::instance();
    ToolSelection::ToolParams board;
    // The board gets a pen that differs from the notebook's in width and colour, 12 and red
    // against 3 and black. Ink taken from the board's settings would show, and so would a notebook
    // that writes its own pen back to them.
    board.width = 12;
    board.strokeColor = QColor(Qt::red);
    tools->setCurrentParams(board, false);

    BPath *stroke = drawStroke(QPoint(100, 100), QPoint(300, 180));
    QVERIFY(stroke);
    QCOMPARE(stroke->objectType(), int(ToolSelection::T_PEN_PEN));
    QVERIFY(!stroke->isDrawing());
    QCOMPARE(stroke->pen().widthF(), 3.0);
    QCOMPARE(stroke->pen().color(), QColor(Qt::black));
    // The stroke follows the pointer in scene coordinates, which are the view's here.
    const QRectF bounds = stroke->sceneBoundingRect();
    QVERIFY2(bounds.contains(QPointF(100, 100)) && bounds.contains(QPointF(300, 180)),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())));
    // A bare line between the ends would have two elements, a move and a line, so the path must
    // hold more than the end points.
    QVERIFY(stroke->path().elementCount() > 5);

    // The board's pen is as it was.
    QCOMPARE(tools->currentParams().width, 12);
    QCOMPARE(tools->currentParams().strokeColor, QColor(Qt::red));
    QVERIFY(tools->currentParams().cacheAllowed);
}

void TestNotebookView::tapLeavesDot()
{
    notebook->setTool(BoardInBoardEdge::Pen);
    press(QPoint(200, 200));
    release(QPoint(200, 200));
    QCOMPARE(notebook->objects().size(), 1);
    auto *dot = dynamic_cast<BPath *>(notebook->objects().first());
    QVERIFY(dot);
    QCOMPARE(dot->pen().widthF(), 3.0);
    const QRectF outline = dot->path().boundingRect();
    // Width and height are added because a dot may be flat in one direction. A QRectF without
    // width or height contains no point, so the outline is widened by 2 before the next check.
    QVERIFY(outline.width() + outline.height() > 0);
    QVERIFY(outline.adjusted(-2, -2, 2, 2).contains(QPointF(200, 200)));
    // The finished dot is measured by its ink, so a press a little way off misses it.
    const QRectF bounds = dot->sceneBoundingRect();
    QVERIFY(bounds.width() < 12 && bounds.height() < 12);
    notebook->setTool(BoardInBoardEdge::Select);
    // The dot is under 12 pixels wide, so a press 30 pixels away in x and y must pick nothing.
    press(QPoint(230, 230));
    release(QPoint(230, 230));
    QVERIFY(notebook->currentObjects().isEmpty());
    press(QPoint(200, 200));
    release(QPoint(200, 200));
    QCOMPARE(notebook->currentObjects(), QList<BObject *>{dot});
}

void TestNotebookView::textStartsAtPointerAndEmptyTextGoes()
{
    notebook->setTool(BoardInBoardEdge::Text);
    press(QPoint(600, 50));
    release(QPoint(600, 50));
    QCOMPARE(notebook->objects().size(), 1);
    auto *text = dynamic_cast<BText *>(notebook->objects().first());
    QVERIFY(text);
    // Copied now, because the next press deletes this object and its pointer must not be followed
    // after that; the id then tells the two texts apart.
    const QString firstId = text->objectId();
    // Near the right edge the text is narrow: view width - x - 5.
    QCOMPARE(text->textWidth(), 800.0 - 600.0 - 5.0);
    QCOMPARE(text->sceneBoundingRect().topLeft(), QPointF(600, 50));
    QVERIFY(text->textInteractionFlags() & Qt::TextEditable);
    QCOMPARE(notebook->currentObjects(), QList<BObject *>{text});

    // A press elsewhere ends the editing; a text left empty is deleted.
    press(QPoint(100, 400));
    release(QPoint(100, 400));
    // The press removed the empty first text and, with the text tool still active, started a
    // second one, so the count stays at 1.
    QCOMPARE(notebook->objects().size(), 1);
    auto *second = dynamic_cast<BText *>(notebook->objects().first());
    QVERIFY(second);
    QVERIFY(second->objectId() != firstId);
    QCOMPARE(second->sceneBoundingRect().topLeft(), QPointF(100, 400));
    // With content in it, this text has to outlive the end of editing.
    second->setPlainText(QStringLiteral("Hausaufgabe"));
    notebook->setTool(BoardInBoardEdge::Select);
    press(QPoint(700, 500));
    release(QPoint(700, 500));
    QCOMPARE(notebook->objects().size(), 1);
    QCOMPARE(second->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!second->isEditing());
}

void TestNotebookView::eraserCutsStrokeInTwo()
{
    // The strokes are 250 pixels apart, so the eraser working at y = 300 does not reach the other
    // one.
    BPath *first = drawStroke(QPoint(100, 300), QPoint(500, 300));
    BPath *other = drawStroke(QPoint(100, 50), QPoint(500, 50));
    QVERIFY(first && other);

    notebook->setTool(BoardInBoardEdge::Eraser);
    press(QPoint(300, 300));
    release(QPoint(300, 300));

    const QList<BObject *> objects = notebook->objects();
    QCOMPARE(objects.size(), 3);
    QVERIFY(!objects.contains(first));
    // The untouched stroke keeps its place; the two pieces go to the end.
    QCOMPARE(objects.first(), static_cast<BObject *>(other));
    const QRectF left = objects.at(1)->graphicsItem()->sceneBoundingRect();
    const QRectF right = objects.at(2)->graphicsItem()->sceneBoundingRect();
    QCOMPARE(objects.at(1)->objectType(), int(ToolSelection::T_PEN_PEN));
    QCOMPARE(objects.at(2)->objectType(), int(ToolSelection::T_PEN_PEN));
    // Either piece may come first, so the ends are compared through qMin and qMax. The gap must
    // reach at least from 285 to 315, ink width included, while the outer ends stay near 100 and
    // 500.
    QVERIFY(qMin(left.right(), right.right()) < 285);
    QVERIFY(qMax(left.left(), right.left()) > 315);
    QVERIFY(qMin(left.left(), right.left()) < 110);
    QVERIFY(qMax(left.right(), right.right()) > 490);

    // Dragging the eraser along wipes the rest of that line.
    drag(QPoint(90, 300), QPoint(520, 300));
    // The drag ran from 90 to 520, past both ends of the line at 100 and 500, so no stub may
    // remain.
    QCOMPARE(notebook->objects(), QList<BObject *>{other});
}

void TestNotebookView::eraserRemovesAnchorOnlyUnderPointer()
{
    BObject *anchor = placeAnchor(QPoint(100, 300));
    const QRectF bounds = anchor->graphicsItem()->sceneBoundingRect();
    QVERIFY(bounds.contains(QPointF(100, 300)));
    // The anchor hangs from the tapped point by its top-left corner, within a pixel. The presses
    // below rely on that and on a width above 20: (90, 290) is outside it, (110, 310) inside.
    QVERIFY(qAbs(bounds.left() - 100) <= 1 && qAbs(bounds.top() - 300) <= 1);
    QVERIFY(bounds.width() > 20);

    notebook->setTool(BoardInBoardEdge::Eraser);
    // The square touches the anchor, the pointer is outside it.
    press(QPoint(90, 290));
    release(QPoint(90, 290));
    QCOMPARE(notebook->objects(), QList<BObject *>{anchor});

    press(QPoint(110, 310));
    release(QPoint(110, 310));
    QVERIFY(notebook->objects().isEmpty());
    QVERIFY(notebookPage->items().isEmpty());
}

void TestNotebookView::selectMovesPickedObjects()
{
    BPath *stroke = drawStroke(QPoint(100, 100), QPoint(200, 100));
    BObject *anchor = placeAnchor(QPoint(400, 400));
    QVERIFY(stroke);
    const QPointF anchorAt = anchor->graphicsItem()->sceneBoundingRect().topLeft();

    notebook->setTool(BoardInBoardEdge::Select);
    // One drag both picks and moves: (150, 100) lies on the stroke, and the way to (180, 140) is
    // 30 right and 40 down. The move goes into the item's transform, which is the identity for a
    // fresh stroke.
    drag(QPoint(150, 100), QPoint(180, 140));
    QCOMPARE(notebook->currentObjects(), QList<BObject *>{stroke});
    QCOMPARE(stroke->transform().dx(), 30.0);
    QCOMPARE(stroke->transform().dy(), 40.0);
    QCOMPARE(anchor->graphicsItem()->sceneBoundingRect().topLeft(), anchorAt);
}

void TestNotebookView::editedTextTakesTheDrag()
{
    notebook->setTool(BoardInBoardEdge::Text);
    press(QPoint(100, 100));
    release(QPoint(100, 100));
    auto *text = dynamic_cast<BText *>(notebook->objects().last());
    QVERIFY(text);
    text->setPlainText(QStringLiteral("ein langer Satz zum Markieren"));
    const QTransform placed = text->transform();

    // Double-clicking a picked text with the select tool edits it again; a drag in it then
    // selects text instead of moving the object.
    notebook->setTool(BoardInBoardEdge::Select);
    // A press on an empty spot ends the editing that began when the text was placed. The text has
    // content, so it stays.
    press(QPoint(700, 500));
    release(QPoint(700, 500));
    QVERIFY(!text->isEditing());
    doubleClick(QPoint(110, 110));
    QVERIFY(text->isEditing());
    QVERIFY(text->textInteractionFlags() & Qt::TextEditable);
    drag(QPoint(105, 110), QPoint(160, 110));
    QCOMPARE(text->transform(), placed);
}

void TestNotebookView::rubberBandPicksAll()
{
    BPath *a = drawStroke(QPoint(100, 100), QPoint(150, 120));
    BPath *b = drawStroke(QPoint(200, 200), QPoint(250, 230));
    BObject *c = placeAnchor(QPoint(300, 100));
    BPath *outside = drawStroke(QPoint(600, 500), QPoint(650, 520));
    QVERIFY(a && b && outside);
    // The anchor's transform may already carry its place on the page, unlike a fresh stroke's, so
    // its move is measured against this value.
    const double anchorX = c->graphicsItem()->transform().dx();

    notebook->setTool(BoardInBoardEdge::Select);
    // Starting on an empty spot, the drag spans a selection rectangle instead of moving something.
    // The stroke near (600, 500) lies outside it.
    drag(QPoint(20, 20), QPoint(500, 300));
    const QList<BObject *> picked = notebook->currentObjects();
    QCOMPARE(picked.size(), 3);
    QVERIFY(picked.contains(a) && picked.contains(b) && picked.contains(c));

    // Dragging one of them moves them together.
    drag(QPoint(125, 110), QPoint(135, 130));
    // The drag began at (125, 110), the middle of the first stroke, and went 10 right and 20 down.
    QCOMPARE(a->transform().dy(), 20.0);
    QCOMPARE(b->transform().dy(), 20.0);
    QCOMPARE(c->graphicsItem()->transform().dx(), anchorX + 10.0);
    QCOMPARE(outside->transform(), QTransform());
}

void TestNotebookView::roamPansWithoutDrawing()
{
    notebook->setTool(BoardInBoardEdge::Roam);
    QVERIFY(notebook->isPanMode());
    drag(QPoint(300, 300), QPoint(200, 250));
    QVERIFY(notebook->objects().isEmpty());
    // The page follows the pointer 100 left and 50 up, so the scene point (100, 50) arrives at the
    // view's corner.
    QCOMPARE(notebook->mapToScene(QPoint(0, 0)), QPointF(100, 50));

    // The board's tool does not switch the notebook's panning.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    QVERIFY(notebook->isPanMode());
    notebook->setTool(BoardInBoardEdge::Pen);
    QVERIFY(!notebook->isPanMode());
}

void TestNotebookView::anchorLinksToBoardPlace()
{
    document()->setCurrentPage(2);
    controller->setPage(document()->currentPage());
    view->moveViewportTo(QPointF(120, 40));
    QCOMPARE(view->mapToScene(view->pos()), QPointF(120, 40));

    // After the scheme come the position as x and y with the letter x between them, an underscore,
    // the page index counted from 0, an at sign and the page id. Here that is (120, 40) on the
    // third page.
    const QString expected = QStringLiteral("notes://120x40_2@") + m_pageIds[2];
    QCOMPARE(notebook->pageLink(), expected);
    BObject *anchor = placeAnchor(QPoint(50, 50));
    QCOMPARE(anchor->objectType(), int(ToolSelection::T_IMAGE));
    QCOMPARE(anchor->hyperlink(), expected);

    // Without a document there is no link.
    closeDocument();
    LogCapture log;
    QCOMPARE(notebook->pageLink(), QString());
    QVERIFY(log.contains(QStringLiteral("Error: document is null.")));
    // cleanup() closes the document, so one is opened again for it.
    openDocument();
}

void TestNotebookView::followLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("page"); // -1: no page change
    QTest::addColumn<bool>("moves");
    QTest::addColumn<QString>("logged");

    // A # with a digit stands for the id of that page and is filled in by followLink(). Qt Test
    // calls this data function before init() creates the document, so the ids are not known yet.
    // An empty last column means that the log is not checked, not that it must be empty.
    auto row
            = [](const char *name, const QString &link, int page, bool moves,
                 const QString &logged) { QTest::newRow(name) << link << page << moves << logged; };
    // The id wins over the index: index 0 with the id of page 2 leads to page 2. The rows with an
    // unknown id show the fallback to the index, and to page 0 when the index is out of range as
    // well.
    row("page by id", "notes://120x40_0@#2", 2, true, QString());
    // A position with a fraction sends no centerViewOn, yet the page still changes.
    row("fraction moves nothing", "notes://12.5x40_0@#1", 1, false, QString());
    row("unknown id, index kept", "notes://1x2_1@page.gone", 1, true,
        "Info: page by id not found.");
    row("unknown id, index out of range", "notes://1x2_99@page.gone", 0, true,
        "Info: page number out of bound.");
    row("upper-case scheme", "NOTES://120x40_1@page.gone", 1, false, QString());
    // From here on the links cannot be read, so neither signal may be sent.
    row("empty", "", -1, false, "Error: hyperlink is empty.");
    row("other scheme", "pidx://3", -1, false, "Error: hyperlink schema invalid.");
    row("no page part", "notes://120x40", -1, false, "Error: hyperlink malformed.");
    row("no position separator", "notes://120_1@p", -1, false,
        "Error: hyperlink position malformed.");
    row("no page id", "notes://1x2_3", -1, false, "Error: hyperlink page info malformed.");
    row("page number not a number", "notes://1x2_a@page.gone", -1, false,
        "Error: unable to conver page number");
}

void TestNotebookView::followLink()
{
    QFETCH(QString, link);
    QFETCH(int, page);
    QFETCH(bool, moves);
    QFETCH(QString, logged);
    for (int i = 0; i < 3; ++i)
        link.replace(QStringLiteral("#%1").arg(i), m_pageIds[i]);

    QSignalSpy pages(notebook, &BoardInBoardView::setPageTo);
    QSignalSpy positions(notebook, &BoardInBoardView::centerViewOn);
    LogCapture log;
    notebook->followLink(link);
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(log.lines.join('\n')));
    QCOMPARE(pages.size(), page < 0 ? 0 : 1);
    if (page >= 0)
        QCOMPARE(pages.first().first().toInt(), page);
    QCOMPARE(positions.size(), moves ? 1 : 0);
    if (moves) {
        // The rows that move use just two places, 120x40 and 1x2, so the expected point can be
        // told from the link.
        const QPointF expected
                = link.contains(QStringLiteral("120x40")) ? QPointF(120, 40) : QPointF(1, 2);
        QCOMPARE(positions.first().at(0).toPointF(), expected);
        QCOMPARE(positions.first().at(1).toBool(), true);
    }
}

void TestNotebookView::doubleClickOnAnchorAsksBoard()
{
    // Page and place are set first, because the anchor's link records what the board shows when it
    // is placed: page 1 at (300, 200).
    document()->setCurrentPage(1);
    controller->setPage(document()->currentPage());
    view->moveViewportTo(QPointF(300, 200));
    BObject *anchor = placeAnchor(QPoint(100, 100));
    QVERIFY(anchor->hasHyperlink());

    // The manager relays the notebook's requests to whoever listens: the board's controller.
    NotesManager *manager = NotesManager::instance();
    QCOMPARE(manager->view(), notebook);
    QSignalSpy pages(manager, &NotesManager::setPageTo);
    QSignalSpy positions(manager, &NotesManager::centerViewOn);
    notebook->setTool(BoardInBoardEdge::Select);
    // Ten pixels inside the anchor, whose corner is at (100, 100).
    doubleClick(QPoint(110, 110));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().first().toInt(), 1);
    QCOMPARE(positions.size(), 1);
    QCOMPARE(positions.first().first().toPointF(), QPointF(300, 200));

    // With another tool the double-click is only a click.
    notebook->setTool(BoardInBoardEdge::Pen);
    doubleClick(QPoint(110, 110));
    QCOMPARE(pages.size(), 1);
}

void TestNotebookView::blockedPaintingFollowsNothing()
{
    Settings::instance()->paintingUiBlocked = true;
    QSignalSpy pages(notebook, &BoardInBoardView::setPageTo);
    // The link is otherwise valid, with the index and the id of page 0, so the blocked setting is
    // the only reason for silence.
    notebook->followLink(QStringLiteral("notes://1x2_0@") + m_pageIds[0]);
    QCOMPARE(pages.size(), 0);
}

TAVRIN_TEST_MAIN(TestNotebookView)
#include "tst_notebookview.moc"
