/*
 * Plays mouse input into a MultiClick item and checks what the item collects: a path of corners,
 * handwritten strokes, or segments between node pictures. The tool type given before start()
 * decides which of these it gathers and which input makes it signal that it has finished. The
 * start position counts as a first press, so several tests go straight on to a move or a release.
 * Events are sent directly to the item in a bare scene, with no view or window involved. Tool and
 * pen settings come from the ToolSelection singleton, which is set anew before each test.
 */
#include "board/multiclick.h"

#include "common/testenvironment.h"
#include "records/toolselection.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

class TestMultiClick : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pointToPointCloseOrCorner_data();
    void pointToPointCloseOrCorner();
    void pointToPointDoubleClickFinishes();
    void wordTapBecomesShortStroke();
    void forceDiagramResults();
    void forcePressOnEmptySpaceFinishes();
    void forceTipIsGrabbedAgain();
    void forcePaintingShowsResultantWithTwoArrows();
    void rubberBandSnapsOntoNode();
    void zoomedViewHalvesPictures();
    void coincidentSegmentGivesZeroRecord();
    void releaseWithoutSegmentIsIgnored();
    void toolChangeFinishes();

private:
    // The scale is handed on to start(); 0.5 gives node pictures of half the size.
    MultiClick *startItem(QGraphicsScene &scene, int tool, const QPointF &pos, double scale = 1.0);
};

namespace {
// Fills in an event and sends it to the item, which must already be in a scene. The item position
// is derived from the scene position, so the two agree whichever one a handler reads. A move
// reports no changed button but the left one held, a release the left one changed and none held,
// and a press the left one as both.
void sendMouse(QGraphicsItem *item, QEvent::Type type, const QPointF &scenePos,
               Qt::MouseButtons buttons = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePos);
    event.setPos(item->mapFromScene(scenePos));
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : buttons);
    item->scene()->sendEvent(item, &event);
}

void press(QGraphicsItem *item, const QPointF &pos)
{
    sendMouse(item, QEvent::GraphicsSceneMousePress, pos);
}

void move(QGraphicsItem *item, const QPointF &pos)
{
    sendMouse(item, QEvent::GraphicsSceneMouseMove, pos);
}

void release(QGraphicsItem *item, const QPointF &pos)
{
    sendMouse(item, QEvent::GraphicsSceneMouseRelease, pos);
}

void click(QGraphicsItem *item, const QPointF &pos)
{
    press(item, pos);
    release(item, pos);
}

// Gives one point for each path element. For straight lines that is one per corner; a curve would
// add its control points.
QVector<QPointF> pathPoints(const QPainterPath &path)
{
    QVector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(QPointF(path.elementAt(i).x, path.elementAt(i).y));
    return points;
}

// Looks for a pixel of exactly this colour and stops at the first. Pixels blended with the
// background do not count.
bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}
} // namespace

void TestMultiClick::init()
{
    // The singleton outlives each test, and toolChangeFinishes() leaves another tool in it, so
    // tool and pen are set every time.
    ToolSelection *tools = ToolSelection::instance();
    // The item finishes on every tool change, so the tool is set before any item exists.
    tools->setCurrentTool(ToolSelection::T_MULTICLICK);
    ToolSelection::ToolParams params;
    // Width and colour show up in mainPen() for the point to point tool, while the force tool is
    // expected to use black and a width of 4.
    params.width = 6;
    params.strokeColor = QColor(Qt::darkGreen);
    tools->setCurrentParams(params, false);
}

MultiClick *TestMultiClick::startItem(QGraphicsScene &scene, int tool, const QPointF &pos,
                                      double scale)
{
    auto *item = new MultiClick;
    item->setToolType(tool);
    item->start(pos, scale);
    // The scene owns the item from here on and deletes it at the end of the test, so the callers
    // must not.
    scene.addItem(item);
    return item;
}

void TestMultiClick::pointToPointCloseOrCorner_data()
{
    QTest::addColumn<QPointF>("last");
    QTest::addColumn<bool>("finished");

    // The closing square reaches 10 units to each side of the start at (0, 0), edge included:
    // (-10, 10) still closes, while (11, 0) does not.
    QTest::newRow("near the start closes") << QPointF(5, -4) << true;
    QTest::newRow("on the square's edge closes") << QPointF(-10, 10) << true;
    QTest::newRow("just outside adds a corner") << QPointF(11, 0) << false;
}

void TestMultiClick::pointToPointCloseOrCorner()
{
    QFETCH(QPointF, last);
    QFETCH(bool, finished);

    QGraphicsScene scene;
    MultiClick *item = startItem(scene, ToolSelection::T_PEN_POINT2POINT, QPointF(0, 0));
    QSignalSpy finish(item, &MultiClick::finishMultiClickAdd);
    // Collecting even in a scene that no window has activated.
    QVERIFY(item->isActive());
    QCOMPARE(item->mainPen().width(), 6);
    QCOMPARE(item->mainPen().color(), QColor(Qt::darkGreen));
    QCOMPARE(item->mainPen().capStyle(), Qt::RoundCap);

    // The start gave the corner (0, 0) and each click adds another, so three corners stand before
    // the click under test.
    click(item, QPointF(100, 0));
    click(item, QPointF(100, 100));
    QCOMPARE(finish.count(), 0);
    click(item, last);

    QCOMPARE(finish.count(), finished ? 1 : 0);
    // A closing click is replaced by the start itself, so (5, -4) ends the path in (0, 0). A click
    // outside the square is kept as the fourth corner, and the item goes on collecting.
    const QVector<QPointF> expected
            = finished ? QVector<QPointF>{{0, 0}, {100, 0}, {100, 100}, {0, 0}}
                       : QVector<QPointF>{{0, 0}, {100, 0}, {100, 100}, last};
    QCOMPARE(pathPoints(item->path()), expected);
    QVERIFY(item->boundingRect().contains(QRectF(0, 0, 100, 100)));
}

void TestMultiClick::pointToPointDoubleClickFinishes()
{
    QGraphicsScene scene;
    MultiClick *item = startItem(scene, ToolSelection::T_PEN_POINT2POINT, QPointF(0, 0));
    QSignalSpy finish(item, &MultiClick::finishMultiClickAdd);
    click(item, QPointF(100, 0));
    // The point (100, 0) is far outside the closing square, so it is the double click and not the
    // position that ends the item.
    sendMouse(item, QEvent::GraphicsSceneMouseDoubleClick, QPointF(100, 0));
    QCOMPARE(finish.count(), 1);
}

void TestMultiClick::wordTapBecomesShortStroke()
{
    QGraphicsScene scene;
    MultiClick *item = startItem(scene, ToolSelection::T_TEXT_WORD, QPointF(10, 10));
    QSignalSpy finish(item, &MultiClick::finishMultiClickAdd);
    // The press that started the item ends as a tap.
    release(item, QPointF(12, 12));
    press(item, QPointF(50, 50));
    move(item, QPointF(60, 55));
    release(item, QPointF(70, 50));

    const QList<QPainterPath> strokes = item->strokes();
    QCOMPARE(strokes.size(), 2);
    // A tap has just its starting point, so a second one is placed 1 unit to the right and down,
    // at (11, 11). Release positions are not added: neither (12, 12) nor (70, 50) appears in a
    // stroke.
    QCOMPARE(pathPoints(strokes.at(0)), QVector<QPointF>({{10, 10}, {11, 11}}));
    QCOMPARE(pathPoints(strokes.at(1)), QVector<QPointF>({{50, 50}, {60, 55}}));
    // This tool keeps each stroke as a path of its own and leaves path() empty.
    QVERIFY(item->path().isEmpty());
    QCOMPARE(finish.count(), 0);
    // A double click is no reason to end word handwriting.
    sendMouse(item, QEvent::GraphicsSceneMouseDoubleClick, QPointF(70, 50));
    QCOMPARE(finish.count(), 0);
}

void TestMultiClick::forceDiagramResults()
{
    QGraphicsScene scene;
    const QPointF origin(100, 100);
    MultiClick *item = startItem(scene, ToolSelection::T_PHYSICAL_FORCE, origin);
    QSignalSpy finish(item, &MultiClick::finishMultiClickAdd);
    QCOMPARE(item->mainPen().color(), QColor(Qt::black));
    QCOMPARE(item->mainPen().width(), 4);

    // The first arrow follows the pointer while the starting press is held.
    move(item, QPointF(200, 100));
    QCOMPARE(item->segments().first().endCentre(), QPointF(200, 100));
    release(item, QPointF(200, 100));
    // A press on the origin node starts a second arrow from it.
    press(item, origin);
    move(item, QPointF(100, 300));
    release(item, QPointF(100, 300));
    QCOMPARE(finish.count(), 0);

    const QList<MultiClickLink> segments = item->segments();
    QCOMPARE(segments.size(), 2);
    QCOMPARE(segments.at(1).startCentre(), origin);
    const QPointF tip1 = segments.at(0).tip();
    const QPointF tip2 = segments.at(1).tip();
    // The tips stop where the lines enter the end pictures.
    const double half = item->nodePictureSize().width() / 2.0;
    QCOMPARE(tip1, QPointF(200 - half, 100));
    QCOMPARE(tip2, QPointF(100, 300 - half));

    const QList<MultiClickResult> results = item->results();
    QCOMPARE(results.size(), 6);
    // Kind 1 is a force, 2 the resultant, 3 its opposite and 4 a side of the parallelogram. The
    // first force comes ahead of the sums and the second one last, so the indexes below depend on
    // this order.
    const QVector<int> kinds{1, 2, 3, 4, 4, 1};
    for (int i = 0; i < kinds.size(); ++i)
        QCOMPARE(results.at(i).kind, kinds.at(i));
    QCOMPARE(results.at(0).point, origin);
    QCOMPARE(results.at(0).delta, tip1 - origin);
    // With h for half a picture, the forces are (100 - h, 0) and (0, 200 - h), which gives the sum
    // (100 - h, 200 - h).
    const QPointF sum = (tip1 - origin) + (tip2 - origin);
    QCOMPARE(results.at(1).point, origin);
    QCOMPARE(results.at(1).delta, sum);
    QCOMPARE(results.at(2).point, origin);
    QCOMPARE(results.at(2).delta, -sum);
    QCOMPARE(results.at(3).point, tip1);
    // The side that starts at the first tip has to end where the resultant ends.
    QCOMPARE(results.at(3).point + results.at(3).delta, origin + sum);
    QCOMPARE(results.at(4).point, tip2);
    QCOMPARE(results.at(5).delta, tip2 - origin);

    // A third force drops the parallelogram.
    press(item, origin);
    move(item, QPointF(0, 100));
    release(item, QPointF(0, 100));
    QVector<int> threeKinds;
    for (const MultiClickResult &result : item->results())
        threeKinds.append(result.kind);
    // The resultant and its opposite stay, still right after the first force, and the other two
    // forces follow.
    QCOMPARE(threeKinds, QVector<int>({1, 2, 3, 1, 1}));
}

void TestMultiClick::forcePressOnEmptySpaceFinishes()
{
    QGraphicsScene scene;
    MultiClick *item = startItem(scene, ToolSelection::T_PHYSICAL_FORCE, QPointF(100, 100));
    QSignalSpy finish(item, &MultiClick::finishMultiClickAdd);
    move(item, QPointF(200, 100));
    release(item, QPointF(200, 100));
    // The point (400, 400) is on neither node. For the force tool such a press ends the item,
    // whereas the rubber band tool starts a new segment there.
    press(item, QPointF(400, 400));
    QCOMPARE(finish.count(), 1);
    QCOMPARE(item->segments().size(), 1);
    // A single force has no resultant to report.
    QCOMPARE(item->results().size(), 1);
}

void TestMultiClick::forceTipIsGrabbedAgain()
{
    QGraphicsScene scene;
    MultiClick *item = startItem(scene, ToolSelection::T_PHYSICAL_FORCE, QPointF(100, 100));
    move(item, QPointF(200, 100));
    release(item, QPointF(200, 100));
    // The press is 2 units off the end centre in both directions, near enough to take hold of that
    // node. The segment is changed in place, so there is still one.
    press(item, QPointF(202, 98));
    move(item, QPointF(250, 150));
    release(item, QPointF(250, 150));
    QCOMPARE(item->segments().size(), 1);
    QCOMPARE(item->segments().first().endCentre(), QPointF(250, 150));
}

void TestMultiClick::forcePaintingShowsResultantWithTwoArrows()
{
    QGraphicsScene scene;
    MultiClick *item = startItem(scene, ToolSelection::T_PHYSICAL_FORCE, QPointF(100, 100));
    move(item, QPointF(200, 100));
    release(item, QPointF(200, 100));
    // Source and target rectangles are equal, so one scene unit is one pixel and nothing is
    // scaled.
    auto render = [&]() {
        QImage image(400, 400, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 400, 400), QRectF(0, 0, 400, 400));
        return image;
    };
    // One force has nothing to be added to, so no blue may appear before the second arrow is
    // drawn.
    QVERIFY(!hasColour(render(), QColor(Qt::blue)));

    press(item, QPointF(100, 100));
    move(item, QPointF(100, 300));
    release(item, QPointF(100, 300));
    const QImage image = render();
    QVERIFY(hasColour(image, QColor(Qt::blue)));
    QVERIFY(hasColour(image, QColor(Qt::red)));
    // The resultant points down and to the right, its opposite up and to the left.
    QVERIFY(item->boundingRect().contains(QPointF(60, 60)));
}

void TestMultiClick::rubberBandSnapsOntoNode()
{
    QGraphicsScene scene;
    MultiClick *item = startItem(scene, ToolSelection::T_LINE_RUBBER_BAND, QPointF(0, 0));
    move(item, QPointF(100, 0));
    release(item, QPointF(100, 0));
    press(item, QPointF(300, 300));
    // The pointer stops 3 and 4 units away from the node at (100, 0), so the end jumps to that
    // centre and both segments share it.
    move(item, QPointF(103, 4));
    release(item, QPointF(103, 4));

    const QList<MultiClickLink> segments = item->segments();
    QCOMPARE(segments.size(), 2);
    QCOMPARE(segments.at(1).end, segments.at(0).end);
    const QSize node = item->nodePictureSize();
    // The position is one picture width to the right of the last end and half a picture height
    // above it.
    QCOMPARE(item->okPosition(), segments.at(0).end + QPointF(node.width(), -node.height() * 0.5));

    const QList<MultiClickResult> results = item->results();
    QCOMPARE(results.size(), 2);
    QCOMPARE(results.at(1).kind, 0);
    QCOMPARE(results.at(1).point, QPointF(300, 300));
    // Counted from the snapped end: (100, 0) - (300, 300) = (-200, -300). Unlike a force, this
    // line is not shortened at the node picture.
    QCOMPARE(results.at(1).delta, QPointF(-200, -300));
}

void TestMultiClick::zoomedViewHalvesPictures()
{
    QGraphicsScene scene;
    // This item does not enter a scene and so has no owner, which is why it is deleted by hand. It
    // is not started either and reports the size without any scale.
    auto *plain = new MultiClick;
    const QSize full = plain->nodePictureSize();
    delete plain;
    MultiClick *item = startItem(scene, ToolSelection::T_PHYSICAL_FORCE, QPointF(0, 0), 0.5);
    QCOMPARE(item->nodePictureSize(), full / 2);
    QCOMPARE(item->componentLinePen().width(), 2);
    QCOMPARE(item->resultantLinePen().width(), 2);
    QCOMPARE(item->equilibrantLinePen().width(), 2);
    QCOMPARE(item->componentLinePen().style(), Qt::DashLine);
    QCOMPARE(item->currentNodeSize(), 7);
    // The main pen never gets thinner than 2.
    QCOMPARE(item->mainPen().width(), 2);
}

void TestMultiClick::coincidentSegmentGivesZeroRecord()
{
    QGraphicsScene scene;
    MultiClick *item = startItem(scene, ToolSelection::T_LINE_RUBBER_BAND, QPointF(50, 50));
    release(item, QPointF(50, 50));
    const QList<MultiClickResult> results = item->results();
    // Start and end coincide at (50, 50). The segment still yields a record, but its point and
    // delta are both (0, 0) and do not tell where the click was.
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().point, QPointF());
    QCOMPARE(results.first().delta, QPointF());
}

void TestMultiClick::releaseWithoutSegmentIsIgnored()
{
    QGraphicsScene scene;
    MultiClick *item = startItem(scene, ToolSelection::T_LINE_RUBBER_BAND, QPointF(0, 0));
    // This ends the press that came with start(), so the next release finds no segment in hand.
    release(item, QPointF(0, 0));
    const QPointF ok = item->okPosition();
    // The message has to be announced before the release that prints it. Qt Test also fails the
    // test if it does not come, which shows that the release took this way out.
    QTest::ignoreMessage(QtDebugMsg, "Node is null");
    release(item, QPointF(500, 500));
    move(item, QPointF(600, 600));
    // Neither the extra release nor the move without a press may shift the position or add a
    // segment.
    QCOMPARE(item->okPosition(), ok);
    QCOMPARE(item->segments().size(), 1);
}

void TestMultiClick::toolChangeFinishes()
{
    QGraphicsScene scene;
    MultiClick *item = startItem(scene, ToolSelection::T_LINE_RUBBER_BAND, QPointF(0, 0));
    QSignalSpy finish(item, &MultiClick::finishMultiClickAdd);
    // The item learns of the change through the singleton and finishes without a further mouse
    // event.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    QCOMPARE(finish.count(), 1);
}

// The meta-object code for the class is included below, since the class is declared in this source
// file and not in a header.
TAVRIN_TEST_MAIN(TestMultiClick)
#include "tst_multiclick.moc"
