// Tables: the cells the tool makes, splitting and merging them, the borders derived from
// them and dragged, shading and the menu, drops into cells, and a table's way through its
// record and a saved document.
#include "objects/table.h"

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "objects/controlicon.h"
#include "objects/objecteditingaccess.h"
#include "objects/tableborder.h"
#include "objects/tablecell.h"
#include "objects/tablecellselector.h"
#include "objects/tablecellshade.h"
#include "storage/native/tavrinfile.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace {
// What the board would be told; it shows its frame unless told otherwise.
class FakeBoard : public ObjectEditingAccess
{
public:
    // Registering in the constructor lets a test install the board just by declaring it. Declared
    // before the table, it is destroyed after it and so stays registered while the table goes.
    FakeBoard() { ObjectEditingAccess::setRegistered(this); }
    ~FakeBoard() override { ObjectEditingAccess::setRegistered(nullptr); }
    bool isSelectionVisible() const override { return frameShown; }
    // One entry for each call, so a test can check how often the board was told as well as what.
    void reportObjectsChanged(const BObjectList &objects) override { reports.append(objects); }
    BObjectList selectedObjects() const override { return selected; }
    void clearSelection() override { selected.clear(); }
    void showMessage(const QString &message) override { messages.append(message); }
    void startCellTextEditing(TableCell *cell, BObject *text) override
    {
        editedCell = cell;
        editedText = text;
    }
    void finishCellTextEditing() override { ++finishedEditing; }

    // Cleared by a test before it presses, to act as a board that shows no frame.
    bool frameShown = true;
    QList<BObjectList> reports;
    BObjectList selected;
    QStringList messages;
    TableCell *editedCell = nullptr;
    BObject *editedText = nullptr;
    int finishedEditing = 0;
};

// Keeps the order of cells(), so a comparison with a list of rectangles checks the order of the
// cells too.
QList<QRectF> rectsOf(const Table &table)
{
    QList<QRectF> rects;
    for (TableCell *cell : table.cells())
        rects.append(cell->rect());
    return rects;
}

// Finds the first border of the given direction on a line, in the table's own units. The position
// is compared exactly, without the pixel of tolerance the walk below allows. Borders that share a
// line but not a stretch of it cannot be told apart here, and the result is null when none lies on
// the line.
TableBorder *borderAt(const Table &table, bool vertical, qreal line)
{
    for (TableBorder *border : table.borders()) {
        if (border->vertical == vertical && (vertical ? border->p1.x() : border->p1.y()) == line)
            return border;
    }
    return nullptr;
}

// A table of the given cells, owned by the caller.
std::unique_ptr<Table> tableOf(const QList<QRectF> &rects)
{
    auto table = std::make_unique<Table>();
    QVector<TableCell *> cells;
    for (const QRectF &rect : rects)
        cells.append(new TableCell(nullptr, rect));
    // Passing true would move the cells to the table's corner, as
    // handedOverCellsAreShiftedToTheCorner() shows. The lists given here start at (0, 0), so there
    // is nothing to shift.
    table->setCells(cells, false);
    return table;
}

QString plainText(BObject *object)
{
    // A null object and one that is no text both give an empty string, so a lost text fails the
    // comparison instead of crashing the test.
    auto *text = dynamic_cast<BText *>(object);
    return text ? text->toPlainText() : QString();
}

// A pointer event given to the scene, which finds the item under the pointer as for a view.
void sendMouse(QGraphicsScene &scene, QEvent::Type type, const QPointF &at, const QPointF &last)
{
    QGraphicsSceneMouseEvent event(type);
    // Qt's convention: a move names no button of its own but lists the held one, while a release
    // names the left button and no longer lists it as held.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setButtonDownScenePos(Qt::LeftButton, at);
    event.setScenePos(at);
    event.setLastScenePos(last);
    // Delivered directly and not queued, so the table has reacted by the time this returns.
    QCoreApplication::sendEvent(&scene, &event);
}

// The borders as the walk over the cells derives them: for each cell and each of its sides
// without a border, a border of that side, extended by passes over all cells in order that
// start again at the first cell whenever a cell's corner continued the border.
struct WalkedBorder
{
    bool vertical;
    // p1 is the upper or left end and p2 the lower or right one; joining cells move the two only
    // apart.
    QPointF p1;
    QPointF p2;
    // Places in the list of rectangles, in the order the cells joined; the test compares that
    // order too.
    QList<int> cells;
};

// Returns the borders and fills sides with, for each cell, the index of its left, top, right and
// bottom border. Take two cells 100 x 30 side by side. The first cell's top runs from (0, 0) to
// (100, 0); the second cell's top-left corner meets that end, so the border grows to (200, 0) and
// lists both. The second cell's left side joins the first one's right side at x = 100, and five
// borders come out in all.
QList<WalkedBorder> walkBorders(const QList<QRectF> &rects, QList<QVector<int>> *sides)
{
    // Edges up to and including one pixel apart count as the same. A cell only a pixel across
    // therefore has corners that match each other, which could keep the walk going for ever.
    auto near = [](qreal a, qreal b) { return std::abs(a - b) <= 1.0; };
    auto same = [&](const QPointF &a, const QPointF &b) {
        return near(a.x(), b.x()) && near(a.y(), b.y());
    };
    QList<WalkedBorder> borders;
    sides->clear();
    // -1 marks a side that has no border yet.
    for (int i = 0; i < rects.size(); ++i)
        sides->append(QVector<int>(4, -1));
    for (int i = 0; i < rects.size(); ++i) {
        for (int side = 0; side < 4; ++side) {
            if ((*sides)[i][side] >= 0)
                continue;
            const QRectF r = rects.at(i);
            const QPointF tl = r.topLeft(), tr(r.x() + r.width(), r.y());
            const QPointF bl(r.x(), r.y() + r.height()), br(r.x() + r.width(), r.y() + r.height());
            WalkedBorder b;
            b.vertical = side == 0 || side == 2;
            // Left and top start at the top-left corner, right at the top-right one and bottom at
            // the bottom-left one, so p1 always comes before p2.
            b.p1 = side == 0 || side == 1 ? tl : side == 2 ? tr : bl;
            b.p2 = side == 0 ? bl : side == 1 ? tr : br;
            b.cells.append(i);
            // The border is appended only after it has been extended, but nothing else is appended
            // meanwhile, so this is the place it will get.
            const int index = borders.size();
            (*sides)[i][side] = index;
            // Repeats until a whole pass over the cells changes nothing.
            bool changed = true;
            while (changed) {
                changed = false;
                for (int c = 0; c < rects.size(); ++c) {
                    const QRectF q = rects.at(c);
                    const QPointF qtl = q.topLeft(), qtr(q.x() + q.width(), q.y());
                    const QPointF qbl(q.x(), q.y() + q.height()),
                            qbr(q.x() + q.width(), q.y() + q.height());
                    int joined = -1;
                    if (!b.vertical) {
                        // A cell below the line continues it with its top edge, one above the line
                        // with its bottom edge. Only the first match counts, so a cell moves one
                        // end at a time.
                        if (same(qtl, b.p2)) {
                            b.p2 = qtr;
                            joined = 1;
                        } else if (same(qtr, b.p1)) {
                            b.p1 = qtl;
                            joined = 1;
                        } else if (same(qbl, b.p2)) {
                            b.p2 = qbr;
                            joined = 3;
                        } else if (same(qbr, b.p1)) {
                            b.p1 = qbl;
                            joined = 3;
                        }
                    } else {
                        // The same for a vertical line: a cell to its right continues it with the
                        // left edge, a cell to its left with the right edge.
                        if (same(qtl, b.p2)) {
                            b.p2 = qbl;
                            joined = 0;
                        } else if (same(qbl, b.p1)) {
                            b.p1 = qtl;
                            joined = 0;
                        } else if (same(qtr, b.p2)) {
                            b.p2 = qbr;
                            joined = 2;
                        } else if (same(qbr, b.p1)) {
                            b.p1 = qtr;
                            joined = 2;
                        }
                    }
                    if (joined >= 0) {
                        b.cells.append(c);
                        (*sides)[c][joined] = index;
                        changed = true;
                        // Leaves the pass with changed set, so the next one starts at the first
                        // cell: cells already passed may fit the longer border now.
                        break;
                    }
                    // Cells that lie along the border without extending it, such as those across
                    // the line, join through the checks below. These do not restart the pass, as
                    // the ends stay where they are.
                    const int nearSide = b.vertical ? 0 : 1;
                    const int farSide = b.vertical ? 2 : 3;
                    const qreal line = b.vertical ? b.p1.x() : b.p1.y();
                    // The position across the line has a pixel of tolerance, but the stretch along
                    // it is compared exactly: a cell that sticks out past an end by any amount
                    // does not join yet.
                    const bool inside
                            = b.vertical ? b.p1.y() <= q.y() && q.y() + q.height() <= b.p2.y()
                                         : b.p1.x() <= q.x() && q.x() + q.width() <= b.p2.x();
                    const qreal nearEdge = b.vertical ? q.x() : q.y();
                    const qreal farEdge = b.vertical ? q.x() + q.width() : q.y() + q.height();
                    // Asking for a side without a border keeps a cell from joining again through
                    // the same side, which lets the passes come to an end.
                    if ((*sides)[c][nearSide] < 0 && near(nearEdge, line) && inside) {
                        b.cells.append(c);
                        (*sides)[c][nearSide] = index;
                        changed = true;
                    }
                    // Not an else: in a cell two pixels across or less both sides can be near the
                    // line, and the cell is then listed twice.
                    if ((*sides)[c][farSide] < 0 && near(farEdge, line) && inside) {
                        b.cells.append(c);
                        (*sides)[c][farSide] = index;
                        changed = true;
                    }
                }
            }
            borders.append(b);
        }
    }
    return borders;
}

// A cell that a split leaves at least this wide and high, so the walk above ends.
constexpr int kSplittable = 8;
} // namespace

class TestTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void toolTableIsAGridOfCells();
    void handedOverCellsAreShiftedToTheCorner();
    void splittingCells_data();
    void splittingCells();
    void bordersFollowTheCells();
    void draggedBorderPushesACellThatGetsTooSmall();
    void pointerDragOfAScaledTable();
    void framelessTableIgnoresPresses();
    void mergeJoinsCellsThatFillTheirBox();
    void mergeCancelledLeavesCells();
    void shadeAndMenu();
    void dropsIntoCells();
    void editedTextGrowsItsRow();
    void recordRoundTrip();
    void recordKeepsOrDropsCells();
    void savedDocumentBringsTableBack_data();
    void savedDocumentBringsTableBack();
    void bordersMatchTheCellWalk_data();
    void bordersMatchTheCellWalk();
    void cellsAPixelHighStillGetBorders();
    void damagedContentKeepsTheCells_data();
    void damagedContentKeepsTheCells();
    void mergeIconsStandOutOnAnyPage_data();
    void mergeIconsStandOutOnAnyPage();
};

void TestTable::initTestCase()
{
    // Reading a record or a saved document has to create tables from data alone, so the kind must
    // be known before those tests run.
    Table::registerObjectKind();
}

void TestTable::toolTableIsAGridOfCells()
{
    // Rows come first, then columns. The tool selection is shared, so each test that builds a
    // table through the tool sets the size it needs beforehand.
    ToolSelection::instance()->setTableSize(3, 2);
    // The size passed in has no effect: the grid comes from the tool's rows and columns, with
    // cells of 100 x 30.
    Table table(QPointF(40, 25), QSizeF(999, 999), QStringLiteral("tab001"));
    QCOMPARE(table.objectType(), int(ToolSelection::T_TABLE));
    // The cells run down one column before the next begins: the cell in the second row and second
    // column is number 1 * 3 + 1 = 4, at (100, 30).
    QCOMPARE(rectsOf(table), (QList<QRectF>{{0, 0, 100, 30},
                                            {0, 30, 100, 30},
                                            {0, 60, 100, 30},
                                            {100, 0, 100, 30},
                                            {100, 30, 100, 30},
                                            {100, 60, 100, 30}}));
    QCOMPARE(table.tableRect(), QRect(0, 0, 200, 90));
    QCOMPARE(table.transform(), QTransform::fromTranslate(40, 25));
    for (TableCell *cell : table.cells()) {
        QCOMPARE(cell->parentItem(), &table);
        QCOMPARE(cell->table(), &table);
    }
    // The controller's form of the constructor takes the rectangle's corner.
    ToolSelection::instance()->setTableSize(1, 4);
    Table fromRect(QRectF(5, 6, 200, 100), QString());
    // Four columns of 100 make 400 x 30; the rectangle's own 200 x 100 is not used.
    QCOMPARE(fromRect.tableRect(), QRect(0, 0, 400, 30));
    QCOMPARE(fromRect.transform(), QTransform::fromTranslate(5, 6));
}

void TestTable::handedOverCellsAreShiftedToTheCorner()
{
    auto *text = new BText(QRectF(0, 0, 40, 20), QStringLiteral("moved"));
    Table table;
    // A table built without arguments has no cells, and its rectangle is a null one.
    QCOMPARE(table.tableRect(), QRect());
    table.setCells({new TableCell(nullptr, QRectF(40, 25, 100, 30), text),
                    new TableCell(nullptr, QRectF(140, 25, 60, 30))},
                   true);
    // The corner (40, 25) moves out of the cells and into the table's transform, so 140 becomes
    // 100 while everything keeps its place on the page.
    QCOMPARE(rectsOf(table), (QList<QRectF>{{0, 0, 100, 30}, {100, 0, 60, 30}}));
    QCOMPARE(table.transform(), QTransform::fromTranslate(40, 25));
    QCOMPARE(table.tableRect(), QRect(0, 0, 160, 30));
    // The text follows its cell, so it stays where it was on the page.
    QCOMPARE(text->mapToScene(QPointF(0, 0)), QPointF(40, 25));
    // A cell's content follows directly after its cell, and an empty cell contributes only itself.
    QCOMPARE(table.childObjects(),
             (QList<BObject *>{table.cells().at(0), text, table.cells().at(1)}));
}

void TestTable::splittingCells_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QRectF>("start");
    QTest::addColumn<QList<QRectF>>("result");
    // The odd pixel goes to the first part, 51 and 50, so the edges stay on whole pixels and the
    // parts meet without a gap.
    QTest::newRow("column of an odd width")
            << 0 << QRectF(0, 0, 101, 30) << QList<QRectF>{{0, 0, 51, 30}, {51, 0, 50, 30}};
    QTest::newRow("row of an odd height")
            << 1 << QRectF(0, 0, 100, 31) << QList<QRectF>{{0, 0, 100, 16}, {0, 16, 100, 15}};
    // The pieces come row by row, unlike the cells of a new table, which come column by column.
    QTest::newRow("two by two") << 2 << QRectF(0, 0, 100, 30)
                                << QList<QRectF>{{0, 0, 50, 15},
                                                 {50, 0, 50, 15},
                                                 {0, 15, 50, 15},
                                                 {50, 15, 50, 15}};
}

void TestTable::splittingCells()
{
    QFETCH(int, operation);
    QFETCH(QRectF, start);
    QFETCH(QList<QRectF>, result);
    FakeBoard board;
    auto table = tableOf({start});
    TableCell *cell = table->cells().first();
    if (operation == 0)
        cell->addColumn();
    else if (operation == 1)
        cell->addRow();
    else
        cell->split2x2();
    QCOMPARE(rectsOf(*table), result);
    // The cell that is split stays the same object and becomes the first piece, so pointers to it
    // remain valid.
    QCOMPARE(table->cells().first(), cell);
    // One report for one operation, even when it makes three new cells at once.
    QCOMPARE(board.reports.size(), 1);
    QCOMPARE(board.reports.first(), (BObjectList{table.get()}));
}

void TestTable::bordersFollowTheCells()
{
    ToolSelection::instance()->setTableSize(2, 2);
    // Braces, because with parentheses this line would declare a function.
    Table table{QPointF(), QSizeF(), QString()};
    // Two rows and two columns share their inner edges: three horizontal and three vertical lines
    // instead of four borders for each cell.
    QCOMPARE(table.borders().size(), 6);
    for (qreal y : {0.0, 30.0, 60.0}) {
        TableBorder *border = borderAt(table, false, y);
        QVERIFY(border);
        QCOMPARE(border->p1, QPointF(0, y));
        QCOMPARE(border->p2, QPointF(200, y));
    }
    for (qreal x : {0.0, 100.0, 200.0}) {
        TableBorder *border = borderAt(table, true, x);
        QVERIFY(border);
        QCOMPARE(border->p1, QPointF(x, 0));
        QCOMPARE(border->p2, QPointF(x, 60));
    }
    // An inner line belongs to the cells on both of its sides, two above and two below.
    QCOMPARE(borderAt(table, false, 30)->cells.size(), 4);
    QCOMPARE(borderAt(table, true, 100)->cells.size(), 4);

    TableCell *topLeft = table.cells().first();
    // Halves the top-left cell at y = 15.
    table.addRow(topLeft);
    TableBorder *shortBorder = borderAt(table, false, 15);
    QVERIFY(shortBorder);
    // The new line ends at the split cell's right edge, since no neighbour has an edge at that
    // height.
    QCOMPARE(shortBorder->p2.x() - shortBorder->p1.x(), 100.0);
    QCOMPARE(shortBorder->cells.size(), 2);
    // Looked up again after the split, which derives the borders anew; the line at x = 100 must
    // still be one piece, although three cells now touch it from the left.
    TableBorder *middle = borderAt(table, true, 100);
    QCOMPARE(middle->p1, QPointF(100, 0));
    QCOMPARE(middle->p2, QPointF(100, 60));
    // Every cell knows its four borders, and each of them lists the cell.
    for (TableCell *cell : table.cells()) {
        for (int side = TableCell::Left; side <= TableCell::Bottom; ++side) {
            TableBorder *border = cell->cellBorder(TableCell::Side(side));
            QVERIFY(border);
            QVERIFY(border->cells.contains(cell));
        }
    }

    middle->moveBy(QPointF(10, 0), false);
    int wide = 0;
    int narrow = 0;
    for (TableCell *cell : table.cells()) {
        if (cell->rect().x() == 0 && cell->rect().width() == 110)
            ++wide;
        if (cell->rect().x() == 110 && cell->rect().width() == 90)
            ++narrow;
    }
    // Left of the line are the two halves and the lower cell, right of it the two cells that were
    // not split.
    QCOMPARE(wide, 3);
    QCOMPARE(narrow, 2);
    // A border that ends at the moved line follows it, while those that run across the whole table
    // keep their ends.
    QCOMPARE(shortBorder->p2, QPointF(110, 15));
    for (qreal y : {0.0, 30.0, 60.0}) {
        QCOMPARE(borderAt(table, false, y)->p1, QPointF(0, y));
        QCOMPARE(borderAt(table, false, y)->p2, QPointF(200, y));
    }
    // A move along the border changes nothing.
    middle->moveBy(QPointF(0, 25), false);
    // Only the part of the offset across the border counts; a vertical border ignores y.
    QCOMPARE(middle->p1, QPointF(110, 0));
}

void TestTable::draggedBorderPushesACellThatGetsTooSmall()
{
    auto table = tableOf({{0, 0, 100, 30}, {100, 0, 30, 30}, {130, 0, 100, 30}});
    // The middle cell would shrink from 30 to 15. Instead its left border is pushed along by the
    // same 15, from 100 to 85, so the cell keeps its width; the first cell gives up the room and
    // the last one grows to 115.
    borderAt(*table, true, 130)->moveBy(QPointF(-15, 0), false);
    QCOMPARE(rectsOf(*table), (QList<QRectF>{{0, 0, 85, 30}, {85, 0, 30, 30}, {115, 0, 115, 30}}));
}

void TestTable::pointerDragOfAScaledTable()
{
    FakeBoard board;
    QGraphicsScene scene;
    auto table = tableOf({{0, 0, 100, 30}, {100, 0, 100, 30}});
    scene.addItem(table.get());
    table->setTransform(QTransform::fromScale(2, 1));
    TableBorder *middle = borderAt(*table, true, 100);

    // The table is drawn twice as wide, so scene x = 200 is the border at 100 in the table's
    // units.
    sendMouse(scene, QEvent::GraphicsSceneMousePress, {200, 15}, {200, 15});
    QVERIFY(middle->dragged);
    QCOMPARE(table->activeBorder(), middle);
    // The distance dragged is the step from the last position to this one, 10 pixels on the scene.
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, {210, 15}, {200, 15});
    QVERIFY(table->bordersMoved());
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, {210, 15}, {210, 15});
    QVERIFY(!middle->dragged);
    // Ten pixels on the scene are five in the table's own units.
    QCOMPARE(rectsOf(*table), (QList<QRectF>{{0, 0, 105, 30}, {105, 0, 95, 30}}));
    // The press selected the cell under it, the release reported the drag once.
    QVERIFY(table->anyCellFlagged());
    QCOMPARE(board.reports.size(), 1);
    // addItem() had handed the table to the scene; this gives it back to the unique_ptr alone.
    scene.removeItem(table.get());
}

void TestTable::framelessTableIgnoresPresses()
{
    FakeBoard board;
    board.frameShown = false;
    QGraphicsScene scene;
    auto table = tableOf({{0, 0, 100, 30}, {100, 0, 100, 30}});
    scene.addItem(table.get());
    // The point lies exactly on the middle border, where a press on a table with a frame would
    // begin a drag.
    sendMouse(scene, QEvent::GraphicsSceneMousePress, {100, 15}, {100, 15});
    QVERIFY(!table->anyCellFlagged());
    QVERIFY(!table->isBorderDragged());
    scene.removeItem(table.get());
}

void TestTable::mergeJoinsCellsThatFillTheirBox()
{
    FakeBoard board;
    QGraphicsScene scene;
    auto table = tableOf({{0, 0, 100, 30}, {100, 0, 100, 30}});
    scene.addItem(table.get());
    TableCell *first = table->cells().at(0);
    // Guarded pointers, for the cell and for its content, because the merge destroys both and a
    // plain pointer could not show it.
    QPointer<TableCell> second = table->cells().at(1);
    auto *content = new BText(QRectF(0, 0, 50, 20), QStringLiteral("gone"));
    QPointer<BText> secondContent = content;
    second->setTextObject(content, true);

    first->mergeCell();
    QVERIFY(table->isMerging());
    TableCellSelector *selector = table->selector();
    QVERIFY(selector);
    // The frame still covers just the one cell, so there is nothing to accept yet.
    QVERIFY(!selector->acceptIcon()->isVisible());
    // Stands for a drag of the icon that moves the frame's right edge: 3 is that edge, as 4 is the
    // lower one in mergeCancelledLeavesCells().
    emit selector->arrowIcons().at(2)->moved(3, QPoint(100, 0));
    QCOMPARE(selector->frameRect(), QRectF(0, 0, 200, 30));
    QVERIFY(selector->isMergeable());
    QVERIFY(selector->acceptIcon()->isVisible());
    // The two cells cover the frame completely, 100 x 30 each in 200 x 30, which makes them
    // mergeable.
    QCOMPARE(selector->mergedRect(), QRectF(0, 0, 200, 30));

    // 5 is the accept icon's number; the cancel icon sends 6.
    emit selector->acceptIcon()->released(5);
    // The cell that began the merge takes the whole rectangle; the other cell goes together with
    // its text.
    QCOMPARE(rectsOf(*table), (QList<QRectF>{{0, 0, 200, 30}}));
    QVERIFY(!second);
    QVERIFY(!secondContent);
    QVERIFY(!table->isMerging());
    QVERIFY(!table->anyCellFlagged());
    QCOMPARE(table->borders().size(), 4);
    QCOMPARE(board.reports.size(), 1);
    // Waited for in the event loop, since the selector need not be gone yet when its own icon's
    // signal returns.
    QTRY_VERIFY(!table->selector());
    scene.removeItem(table.get());
}

void TestTable::mergeCancelledLeavesCells()
{
    FakeBoard board;
    // After addRow on the top-left cell of a 2 x 2 table: three cells fill the top row's box.
    auto table = tableOf({{0, 0, 100, 15},
                          {0, 15, 100, 15},
                          {100, 0, 100, 30},
                          {0, 30, 100, 30},
                          {100, 30, 100, 30}});
    table->initMergeCell(table->cells().first());
    TableCellSelector *selector = table->selector();
    // The frame starts as the first cell, 100 x 15, and takes in the second one with this step.
    selector->iconMoved(4, QPoint(0, 15));
    selector->iconMoved(3, QPoint(100, 0));
    // The three cells cover 1500 + 1500 + 3000 = 6000 square units, just what the frame of 200 x
    // 30 holds. Different cell heights do not matter as long as no part of the box stays empty.
    QVERIFY(selector->isMergeable());
    QCOMPARE(selector->mergedRect(), QRectF(0, 0, 200, 30));
    // Half of a further cell inside the frame marks nothing more.
    selector->iconMoved(4, QPoint(0, 15));
    QVERIFY(selector->isMergeable());
    QCOMPARE(selector->mergedRect(), QRectF(0, 0, 200, 30));

    emit selector->cancelIcon()->released(6);
    // Cancelling takes back the marks on the cells and tells the board nothing, because no cell
    // has changed.
    QCOMPARE(table->cells().size(), 5);
    QVERIFY(!table->anyCellFlagged());
    QVERIFY(!table->isMerging());
    QVERIFY(board.reports.isEmpty());
}

void TestTable::shadeAndMenu()
{
    FakeBoard board;
    auto table = tableOf({{0, 0, 100, 30}});
    TableCell *cell = table->cells().first();
    auto *text = new BText(QRectF(0, 0, 50, 20), QStringLiteral("hidden"));
    cell->setTextObject(text, true);

    // Fills a new menu for each call, since the entry for shading changes its text with the cell's
    // state.
    auto entries = [cell] {
        QMenu menu;
        cell->fillMenu(&menu);
        QStringList texts;
        for (QAction *action : menu.actions())
            texts.append(action->text());
        return texts;
    };
    // The order matters to the rest of the test, which picks the removal by place 3 and the
    // shading by place 4.
    QCOMPARE(entries(), (QStringList{"Add column", "Add row", "Split 2x2", "Remove cell", "Shade",
                                     "Merge", "Edit"}));
    cell->shadeCell();
    QVERIFY(cell->isShaded());
    // Shading only hides the content; the text stays in its cell and comes back when the shade is
    // lifted.
    QVERIFY(!text->isVisible());
    QCOMPARE(entries().at(4), QStringLiteral("Unshade"));
    QCOMPARE(board.reports.size(), 1);
    cell->shadeCell();
    QVERIFY(text->isVisible());
    // The ring of 6 x 6 sits in the middle of the cell: (100 - 6) / 2 = 47 and (30 - 6) / 2 = 12.
    QCOMPARE(cell->shade()->ringRect(), QRectF(47, 12, 6, 6));

    // A menu entry runs once the menu has closed, so a removed cell is not still running it.
    QMenu menu;
    cell->fillMenu(&menu);
    menu.actions().at(3)->trigger();
    QCOMPARE(table->cells().size(), 1);
    QTRY_COMPARE(table->cells().size(), 0);
    // A table may lose its last cell; no borders are left over that would point to it.
    QVERIFY(table->borders().isEmpty());

    LogCapture log;
    TableCell loose(QRectF(0, 0, 10, 10));
    // A cell made without a table writes a log line instead of following a null pointer.
    loose.shadeCell();
    QVERIFY(log.contains(
            QStringLiteral("Info: calling TableCell::shadeCell() while table is null.")));
}

void TestTable::dropsIntoCells()
{
    FakeBoard board;
    BPage page;
    auto *table = new Table();
    table->setCells({new TableCell(nullptr, QRectF(0, 0, 100, 30))}, false);
    // The page takes the table over, which is why it is made with new and not deleted here.
    page.addObject(table);
    TableCell *cell = table->cells().first();
    auto *first = new BText(QRectF(300, 300, 40, 20), QStringLiteral("one"));
    auto *second = new BText(QRectF(400, 300, 40, 20), QStringLiteral("two"));
    page.addObject(first);
    page.addObject(second);

    board.selected = {first, second};
    // The event may be null here: what is dropped is taken from the board's selection.
    cell->dropSelection(nullptr, QPointF());
    // Two objects at once are refused with one message, and neither is put into the cell.
    QVERIFY(!cell->textObject());
    QCOMPARE(board.messages.size(), 1);
    QVERIFY(board.messages.first().startsWith(QStringLiteral("Table cell support only single")));

    board.selected = {first};
    cell->dragEnterSelection(nullptr, QPointF());
    // Entering with a selection marks the cell as the target; the drop takes the mark away again.
    QVERIFY(cell->isCellSelected());
    cell->dropSelection(nullptr, QPointF());
    QCOMPARE(cell->textObject(), first);
    // The object moves from the page's list into the cell, so it is held in one place and not in
    // two.
    QVERIFY(!page.objects().contains(first));
    QCOMPARE(first->parentItem(), cell);
    QVERIFY(!cell->isCellSelected());
    QVERIFY(board.selected.isEmpty());
    // Both are reported: the object, which left the page, and the table, which gained it.
    QCOMPARE(board.reports.last(), (BObjectList{first, table}));

    // A cell that shows something takes nothing more.
    board.selected = {second};
    cell->dropSelection(nullptr, QPointF());
    QCOMPARE(cell->textObject(), first);
    // A refused object stays on the page.
    QVERIFY(page.objects().contains(second));

    // Dragged out again, the object goes back onto the page instead of being destroyed.
    first->setParentItem(nullptr);
    // The object is taken off the cell first, as it would be after a drag; the cell then lets go
    // of it and hands it to the page.
    cell->selectionDraggedOut(nullptr, QPointF());
    QVERIFY(!cell->textObject());
    QVERIFY(page.objects().contains(first));
    QVERIFY(first->flags() & QGraphicsItem::ItemIsSelectable);
}

void TestTable::editedTextGrowsItsRow()
{
    FakeBoard board;
    QGraphicsScene scene;
    auto table = tableOf({{0, 0, 100, 30}, {0, 30, 100, 30}, {0, 60, 100, 30}});
    scene.addItem(table.get());
    table->setTransform(QTransform::fromTranslate(50, 20));
    TableCell *cell = table->cells().first();

    // The cell is empty, so editing first has to make a text for it.
    cell->editCell();
    auto *text = dynamic_cast<BText *>(cell->textObject());
    QVERIFY(text);
    QCOMPARE(board.editedCell, cell);
    QCOMPARE(board.editedText, text);
    QVERIFY(cell->isEditing());
    // While edited the text stands on the scene where the cell shows it.
    QVERIFY(!text->parentItem());
    QCOMPARE(text->transform(), QTransform::fromTranslate(50, 20));

    text->setPlainText(QStringLiteral("first line\nsecond line\nthird line"));
    // The row reaches the foot of the last line; the text's empty margin under it may hang
    // over the border.
    QTextDocument *document = text->document();
    const qreal height
            = document->documentLayout()->blockBoundingRect(document->lastBlock()).bottom();
    // Makes sure the test can tell the cases apart: the row has to grow beyond its 30, and the
    // foot of the last line differs from the text's full height.
    QVERIFY(height > 30 && height < text->boundingRect().height());
    // Called by hand in place of the editor, to let the cell measure its text.
    cell->textChanged();
    QCOMPARE(cell->rect().height(), height);
    // The rows below make room, none squeezed to less than 20 and none apart from the next.
    const QRectF second = table->cells().at(1)->rect();
    QCOMPARE(second.y(), height);
    QVERIFY(second.height() > 20);
    QCOMPARE(table->cells().at(2)->rect().y(), second.bottom());
    // The last row moves down as a whole and keeps its height.
    QCOMPARE(table->cells().at(2)->rect().height(), 30.0);

    cell->textEditFinished();
    QCOMPARE(board.finishedEditing, 1);
    QVERIFY(!cell->isEditing());
    QCOMPARE(text->parentItem(), cell);
    // As a child of the cell again the text takes its position from there, so its own transform
    // goes back to none.
    QCOMPARE(text->transform(), QTransform());
    // The text wraps at the cell's width.
    QCOMPARE(text->textWidth(), 100.0);

    // Only an empty cell or a text is edited in place.
    auto *picture = new BGroup(QString());
    table->cells().at(2)->setTextObject(picture, true);
    // Cleared so that a pointer left from the first edit is not taken for a new call.
    board.editedCell = nullptr;
    table->cells().at(2)->editCell();
    QVERIFY(!board.editedCell);
    QCOMPARE(table->cells().at(2)->textObject(), picture);
    scene.removeItem(table.get());
}

void TestTable::recordRoundTrip()
{
    ToolSelection::instance()->setTableSize(1, 3);
    Table table(QPointF(10, 10), QSizeF(), QStringLiteral("tab001"));
    table.cells().at(1)->shadeCell();
    table.cells().at(2)->setTextObject(
            new BText(QRectF(0, 0, 50, 20), QStringLiteral("in the cell")), true);
    const BProperties record = table.properties(1);
    QVERIFY(record.contains(QStringLiteral("content")));
    QVERIFY(record.contains(QStringLiteral("geometry")));

    BPage page;
    // The page builds the table from the record alone, using the kind registered at the start.
    auto *copy = dynamic_cast<Table *>(page.applyProperties(record));
    QVERIFY(copy);
    QCOMPARE(copy->objectId(), QStringLiteral("tab001"));
    QCOMPARE(copy->cells().size(), 3);
    QCOMPARE(page.objects().size(), 1);
    for (int i = 0; i < 3; ++i) {
        // The ids must survive, since later records find their cells by them.
        QCOMPARE(copy->cells().at(i)->objectId(), table.cells().at(i)->objectId());
        QCOMPARE(copy->cells().at(i)->rect(), table.cells().at(i)->rect());
        // Only the second cell was shaded, so the state has to be stored for each cell.
        QCOMPARE(copy->cells().at(i)->isShaded(), i == 1);
    }
    QCOMPARE(plainText(copy->cells().at(2)->textObject()), QStringLiteral("in the cell"));
    // The restored text must hang on its cell; otherwise it would not move with the table.
    QCOMPARE(copy->cells().at(2)->textObject()->graphicsItem()->parentItem(), copy->cells().at(2));
    QCOMPARE(copy->tableRect(), QRect(0, 0, 300, 30));
    // One row of three cells has two horizontal and four vertical borders. They are derived again
    // from the restored cells.
    QCOMPARE(copy->borders().size(), 6);
}

void TestTable::recordKeepsOrDropsCells()
{
    ToolSelection::instance()->setTableSize(1, 3);
    Table table{QPointF(), QSizeF(), QString()};
    table.cells().at(0)->setTextObject(new BText(QRectF(0, 0, 50, 20), QStringLiteral("x")), true);
    // Turns null when the text is destroyed, which tells deleting it from merely taking it out of
    // the cell.
    QPointer<BText> content = dynamic_cast<BText *>(table.cells().at(0)->textObject());
    // Taken before any change, so that the table can be brought back from it at the end.
    const BProperties whole = table.properties(0);

    // A change record without cells leaves them all.
    table.setProperties({{QStringLiteral("objectId"), table.objectId()}});
    QCOMPARE(table.cells().size(), 3);

    // A record that lists two of the three cells deletes the third; a cell recorded empty
    // lets go of what it showed.
    Table other{QPointF(), QSizeF(), QString()};
    // The ids are taken over crosswise: the record lists the table's second cell first, so
    // matching cells by their place would go wrong.
    other.cells().at(0)->setObjectId(table.cells().at(1)->objectId());
    other.cells().at(1)->setObjectId(table.cells().at(0)->objectId());
    BProperties partial = other.properties(0);
    other.removeCell(other.cells().at(2));
    partial = other.properties(0);
    table.setProperties(partial);
    QCOMPARE(table.cells().size(), 2);
    QVERIFY(!table.cells().at(0)->textObject());
    // Once a record says the cell is empty, nothing else holds the text, and it is destroyed.
    QVERIFY(!content);

    // The whole record brings the third cell back, with its text.
    table.setProperties(whole);
    QCOMPARE(table.cells().size(), 3);
    // The first text is gone by now, so this one is built anew from the record.
    QCOMPARE(plainText(table.cells().at(0)->textObject()), QStringLiteral("x"));
}

void TestTable::savedDocumentBringsTableBack_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    // German writes a comma in decimal numbers; a file whose numbers followed the user's locale
    // would not read back the same.
    QTest::newRow("German") << QLocale(QLocale::German);
}

void TestTable::savedDocumentBringsTableBack()
{
    QFETCH(QLocale, locale);
    // The default locale holds for the whole process, so the end of the test sets it back to C.
    QLocale::setDefault(locale);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("table.tavrin"));
    QStringList ids;
    {
        // The document and its writer live in a block of their own, so the loaded table can share
        // nothing with the saved one.
        BDocument document(BDocument::BoardDocument);
        BPage *page = document.currentPage();
        QVERIFY(page);
        ToolSelection::instance()->setTableSize(2, 2);
        // The fraction in 12.5 is there for the locales: it has to come back exactly.
        auto *table = new Table(QPointF(12.5, 40), QSizeF(), QStringLiteral("tab001"));
        page->addObject(table);
        table->cells().at(0)->setTextObject(
                new BText(QRectF(0, 0, 80, 20), QStringLiteral("Größe 1,5")), true);
        table->cells().at(3)->setTextObject(
                new BText(QRectF(0, 0, 80, 20), QStringLiteral("two words")), true);
        // One cell becomes four, so the table has 4 + 3 = 7. The new pieces go to the end of the
        // list, which keeps the cell with the second text at place 3.
        table->split2x2(table->cells().at(1));
        for (TableCell *cell : table->cells())
            ids.append(cell->objectId());
        TavrinFile writer;
        writer.setDocument(&document);
        QVERIFY(writer.save(file, QString()));
    }
    BDocument loaded(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&loaded);
    // Connected before loading, so an error reported during the load is not missed.
    QSignalSpy failures(&reader, &IOPages::loadError);
    reader.load(file, QString(), true);
    QCOMPARE(failures.count(), 0);
    auto *table = dynamic_cast<Table *>(loaded.currentPage()->objectById(QStringLiteral("tab001")));
    QVERIFY(table);
    QCOMPARE(table->cells().size(), 7);
    QStringList loadedIds;
    for (TableCell *cell : table->cells())
        loadedIds.append(cell->objectId());
    // Compared as lists: the order of the cells has to survive the file as well as their ids.
    QCOMPARE(loadedIds, ids);
    QCOMPARE(plainText(table->cells().at(0)->textObject()), QStringLiteral("Größe 1,5"));
    QCOMPARE(plainText(table->cells().at(3)->textObject()), QStringLiteral("two words"));
    // The first quarter of the split cell, which was 100 x 30 at (0, 30).
    QCOMPARE(table->cells().at(1)->rect(), QRectF(0, 30, 50, 15));
    QCOMPARE(table->transform(), QTransform::fromTranslate(12.5, 40));
    QLocale::setDefault(QLocale::c());
}

void TestTable::bordersMatchTheCellWalk_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<quint32>("seed");
    // Fixed seeds give the same edits on each run, so a failing step can be repeated.
    QTest::newRow("3 x 3, splits and removals") << 3 << 1u;
    QTest::newRow("6 x 6, another order") << 6 << 2u;
    QTest::newRow("12 x 12, many edits") << 12 << 3u;
}

// After every edit the table's borders, their cell lists and every cell's four borders are
// those of the plain walk over the cells: the index it uses changes the speed, not the result.
void TestTable::bordersMatchTheCellWalk()
{
    QFETCH(int, side);
    QFETCH(quint32, seed);
    FakeBoard board;
    ToolSelection::instance()->setTableSize(side, side);
    Table table{QPointF(), QSizeF(), QString()};
    QRandomGenerator random(seed);
    // Each step makes at most one edit and then compares everything, so a failure points at the
    // edit that caused it.
    for (int step = 0; step < 40; ++step) {
        const QVector<TableCell *> cells = table.cells();
        TableCell *cell = cells.at(int(random.bounded(cells.size())));
        const QRectF r = cell->rect();
        switch (random.bounded(5)) {
        case 0:
            // 16 is the least width that still leaves two halves of 8; a narrower cell is left
            // alone in this step.
            if (r.width() >= 2 * kSplittable)
                table.addColumn(cell);
            break;
        case 1:
            if (r.height() >= 2 * kSplittable)
                table.addRow(cell);
            break;
        case 2:
            if (r.width() >= 2 * kSplittable && r.height() >= 2 * kSplittable)
                table.split2x2(cell);
            break;
        case 3:
            // Keeps at least two cells, so there is always a cell and a border to pick in the next
            // step.
            if (cells.size() > 2)
                table.removeCell(cell);
            break;
        default: {
            // A border dragged a little, which leaves edges off the grid of the others.
            TableBorder *border = table.borders().at(int(random.bounded(table.borders().size())));
            // The same offset serves both directions, because a border uses only the part that
            // runs across it.
            border->moveBy(QPointF(3, 3), false);
            // The walk knows nothing but the cells, so after the drag the borders are derived from
            // the cells again before the two are compared.
            table.updateBorders();
            break;
        }
        }

        QList<QRectF> rects;
        for (TableCell *each : table.cells())
            rects.append(each->rect());
        QList<QVector<int>> sides;
        const QList<WalkedBorder> walked = walkBorders(rects, &sides);
        const QVector<TableBorder *> borders = table.borders();
        // From here on the borders are compared place by place, so the order in which they are
        // found must agree as well.
        QCOMPARE(borders.size(), walked.size());
        for (int b = 0; b < borders.size(); ++b) {
            QCOMPARE(borders.at(b)->vertical, walked.at(b).vertical);
            QCOMPARE(borders.at(b)->p1, walked.at(b).p1);
            QCOMPARE(borders.at(b)->p2, walked.at(b).p2);
            // Turns the cell pointers into places in the list, the form in which the walk keeps
            // its cells.
            QList<int> listed;
            for (TableCell *each : borders.at(b)->cells)
                listed.append(table.cells().indexOf(each));
            QCOMPARE(listed, walked.at(b).cells);
        }
        for (int c = 0; c < table.cells().size(); ++c) {
            for (int s = 0; s < 4; ++s) {
                TableBorder *border = table.cells().at(c)->cellBorder(TableCell::Side(s));
                // indexOf() gives the border's place in the list, the number the walk stored for
                // this side.
                QCOMPARE(borders.indexOf(border), sides.at(c).at(s));
            }
        }
    }
}

// Adding rows to one cell until it is a pixel high, or none, ends with every cell bordered:
// a cell that small must not continue its own border again and again.
void TestTable::cellsAPixelHighStillGetBorders()
{
    FakeBoard board;
    ToolSelection::instance()->setTableSize(2, 2);
    Table table{QPointF(), QSizeF(), QString()};
    // Each step halves the first cell and rounds up: 30, 15, 8, 4, 2, 1. From then on a cell of
    // height 1 splits into 1 and 0, so the last cell added is empty.
    for (int i = 0; i < 7; ++i)
        table.addRow(table.cells().first());
    QCOMPARE(table.cells().first()->rect().height(), 1.0);
    QCOMPARE(table.cells().last()->rect().height(), 0.0);
    for (TableCell *cell : table.cells()) {
        for (int s = 0; s < 4; ++s)
            QVERIFY(cell->cellBorder(TableCell::Side(s)));
    }
    // A cell this small may be listed for both of its sides, hence twice the number of cells; a
    // border that kept continuing itself would pass this bound.
    for (TableBorder *border : table.borders())
        QVERIFY(border->cells.size() <= table.cells().size() * 2);
}

void TestTable::damagedContentKeepsTheCells_data()
{
    QTest::addColumn<QByteArray>("content");
    QByteArray huge;
    // Announces the largest 32-bit count of cells and then ends, so a reader cannot rely on the
    // count.
    QDataStream(&huge, QIODevice::WriteOnly) << qint32(2147483647);
    QTest::newRow("a count of cells with nothing after it") << huge;
    QByteArray cut;
    {
        // The block ends the stream before more bytes are appended to the array it writes to.
        QDataStream stream(&cut, QIODevice::WriteOnly);
        stream << qint32(3) << QStringLiteral("objectId: nothing\n");
    }
    // The length is given because the bytes begin with zeros, which would end a plain string at
    // once. A streamed string starts with four bytes of length, so three break off inside it.
    cut.append("\x00\x00\x01", 3);
    QTest::newRow("the second cell cut short") << cut;
}

// A damaged "content" keeps the cells the table has and tells the teacher once, naming the
// table in the log; the next document's damage is told again.
void TestTable::damagedContentKeepsTheCells()
{
    QFETCH(QByteArray, content);
    FakeBoard board;
    // A message already given waits for the event loop before it is given again.
    QCoreApplication::processEvents();
    ToolSelection::instance()->setTableSize(1, 3);
    Table table{QPointF(), QSizeF(), QStringLiteral("damaged-table")};
    const QList<QRectF> before = rectsOf(table);
    // The table's content travels in its record as base64 text.
    BProperties record{{QStringLiteral("objectId"), table.objectId()},
                       {QStringLiteral("content"), QString::fromLatin1(content.toBase64())}};
    LogCapture log;
    table.setProperties(record);
    // The same damage a second time, without the event loop in between, must not give a second
    // message.
    table.setProperties(record);
    // Compares the three cells the table had and leaves open whether further ones follow them.
    QCOMPARE(rectsOf(table).mid(0, 3), before);
    QCOMPARE(table.borders().isEmpty(), false);
    const QString message
            = QStringLiteral("A table in this document is damaged; its cells were kept.");
    QCOMPARE(board.messages, QStringList{message});
    QVERIFY(log.contains(QStringLiteral("damaged-table")));

    // Running the event loop ends the period in which a repeated message is held back.
    QCoreApplication::processEvents();
    table.setProperties(record);
    QCOMPARE(board.messages, QStringList({message, message}));
}

void TestTable::mergeIconsStandOutOnAnyPage_data()
{
    QTest::addColumn<QColor>("page");
    QTest::newRow("white page") << QColor(Qt::white);
    QTest::newRow("black page") << QColor(Qt::black);
}

// Grabbed over a white or a black page, the accept and the cancel icon each hold pixels far
// from the page's lightness: a teacher always sees how to take or leave a merge.
void TestTable::mergeIconsStandOutOnAnyPage()
{
    QFETCH(QColor, page);
    FakeBoard board;
    // The scene is as large as the picture below, so one unit is one pixel and an icon's place on
    // the scene is its place in the picture.
    QGraphicsScene scene(0, 0, 400, 200);
    scene.setBackgroundBrush(page);
    ToolSelection::instance()->setTableSize(2, 2);
    auto *table = new Table(QPointF(100, 60), QSizeF(), QString());
    scene.addItem(table);
    table->initMergeCell(table->cells().first());
    TableCellSelector *selector = table->selector();
    // Widens the frame over the second cell, because the accept icon shows only for cells that can
    // be merged.
    selector->iconMoved(3, QPoint(100, 0));
    QVERIFY(selector->isMergeable());
    QVERIFY(selector->acceptIcon()->isVisible());

    QImage picture(400, 200, QImage::Format_ARGB32);
    picture.fill(page);
    {
        // The painter has its own block, so that it has finished before the pixels are read.
        QPainter painter(&picture);
        scene.render(&painter, QRectF(picture.rect()), scene.sceneRect());
    }
    for (ControlIcon *icon : {selector->acceptIcon(), selector->cancelIcon()}) {
        // The area in scene units, which can be used directly as pixel positions.
        const QRect area = icon->mapRectToScene(icon->boundingRect()).toRect();
        QCOMPARE(area.size(), QSize(24, 24));
        int standingOut = 0;
        // The loops include the last row and column, since bottom() and right() of a QRect still
        // lie inside it.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Lightness runs from 0 to 255. On the white page a pixel has to be below 128 to
                // count, on the black page above 127.
                if (std::abs(picture.pixelColor(x, y).lightness() - page.lightness()) > 127)
                    ++standingOut;
            }
        }
        // More than 24 of the 24 x 24 = 576 pixels, so a few stray dots are not enough.
        QVERIFY2(standingOut > 24, qPrintable(QString::number(standingOut)));
    }
    // Deleting the table also takes it out of the scene, which would otherwise have deleted it.
    delete table;
}

TAVRIN_TEST_MAIN(TestTable)
#include "tst_table.moc"
