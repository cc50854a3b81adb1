/*
 * Drives the slicer by handing it made-up mouse events and reading back its vertices, its mode and
 * the signals it sends. Each test starts with a fresh scene, a frame as the target and a slicer
 * already started, so that left presses add vertices at once. A right click or double click closes
 * an outline of three or more, after which presses edit it instead of adding to it. Accept sends
 * the outline together with the state of the move toggle.
 */
#include "common/testenvironment.h"
#include "presentation/imageslicer.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>

using PointList = QList<QPointF>;

// Reaches the pointer handling as the scene would deliver it to the item.
class PointerSlicer : public ImageSlicer
{
public:
    using ImageSlicer::mouseDoubleClickEvent;
    using ImageSlicer::mouseMoveEvent;
    using ImageSlicer::mousePressEvent;
    using ImageSlicer::mouseReleaseEvent;

    // Positions are in the slicer's own coordinates and the handlers are called directly, without
    // the scene choosing a receiver. The release ends the gesture, so that no drag is left open
    // for the next call.
    void press(const QPointF &point, Qt::MouseButton button = Qt::LeftButton)
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setPos(point);
        event.setButton(button);
        mousePressEvent(&event);
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setPos(point);
        release.setButton(button);
        mouseReleaseEvent(&release);
    }
    // One move covers the whole way. The move and the release carry just a position: their buttons
    // and last position keep their defaults, so the slicer has to remember from the press what is
    // being dragged.
    void drag(const QPointF &from, const QPointF &to)
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setPos(from);
        event.setButton(Qt::LeftButton);
        mousePressEvent(&event);
        QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
        move.setPos(to);
        mouseMoveEvent(&move);
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setPos(to);
        mouseReleaseEvent(&release);
    }
    // Sends the double click alone, without the ordinary press that comes before it in real use
    // and that would place one more vertex.
    void doubleClick(const QPointF &point)
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
        event.setPos(point);
        event.setButton(Qt::LeftButton);
        mouseDoubleClickEvent(&event);
    }
    PointList anchors() const
    {
        PointList points;
        for (int i = 0; i < handleCount(); ++i)
            points.append(handleAnchor(i));
        return points;
    }
};

// The slicer over a selected picture: vertices placed with the pointer make a closed outline
// that goes out on accept, with the move toggle beside it.
class TestImageSlicer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void acceptSendsTheOutline_data();
    void acceptSendsTheOutline();
    void closingNeedsThreeVertices_data();
    void closingNeedsThreeVertices();
    void closedOutlineIsEdited();
    void buttonsTakeThePressFirst();

private:
    void place(const PointList &points);

    QGraphicsScene *scene = nullptr;
    QGraphicsRectItem *frame = nullptr;
    PointerSlicer *slicer = nullptr;
};

void TestImageSlicer::init()
{
    scene = new QGraphicsScene(QRectF(0, 0, 800, 600));
    // The frame item stays at the scene's origin, so its rectangle reads the same in scene
    // coordinates; the points pressed in the tests lie inside it.
    frame = scene->addRect(QRectF(50, 40, 400, 300), QPen(Qt::NoPen));
    slicer = new PointerSlicer();
    slicer->setTargetItem(frame);
    slicer->start();
}

void TestImageSlicer::cleanup()
{
    // The scene owns the frame and deletes it too. The other pointers are set anew by the next
    // init().
    delete scene;
    scene = nullptr;
}

void TestImageSlicer::place(const PointList &points)
{
    for (const QPointF &point : points)
        slicer->press(point);
}

void TestImageSlicer::acceptSendsTheOutline_data()
{
    QTest::addColumn<PointList>("vertices");
    QTest::addColumn<int>("moveClicks");
    QTest::addColumn<bool>("move");
    const PointList triangle{{150, 200}, {300, 150}, {260, 300}};
    QTest::newRow("three vertices, still adding") << triangle << 0 << false;
    QTest::newRow("move switched on") << triangle << 1 << true;
    QTest::newRow("move switched on and off") << triangle << 2 << false;
    // Accept still sends its signal with too few vertices, but with an empty list of paths; the
    // move state goes along unchanged.
    QTest::newRow("two vertices give no slice") << PointList{{150, 200}, {300, 150}} << 1 << true;
}

void TestImageSlicer::acceptSendsTheOutline()
{
    QFETCH(PointList, vertices);
    QFETCH(int, moveClicks);
    QFETCH(bool, move);
    QList<QPair<QVector<QPainterPath>, bool>> slices;
    connect(slicer, &ImageSlicer::imageSlices, this,
            [&slices](QVector<QPainterPath> paths, bool move) {
                slices.append({paths, move});
            });
    place(vertices);
    // A vertex sits on the point pressed, whatever its icon size.
    QCOMPARE(slicer->anchors(), vertices);
    for (int i = 0; i < moveClicks; ++i)
        slicer->press(slicer->moveButtonRect().center());
    // Presses on the move button are taken by the button and add no vertex.
    QCOMPARE(slicer->handleCount(), vertices.size());
    slicer->press(slicer->acceptButtonRect().center());

    QCOMPARE(slices.count(), 1);
    const QVector<QPainterPath> paths = slices.first().first;
    QCOMPARE(slices.first().second, move);
    if (vertices.size() < 3) {
        QVERIFY(paths.isEmpty());
        return;
    }
    QCOMPARE(paths.size(), 1);
    const QPolygonF outline = paths.first().toFillPolygon();
    QVERIFY(outline.isClosed());
    // This contains() looks for an equal point in the polygon's list, so the vertex must be there
    // exactly; the path's contains() below asks about the area.
    for (const QPointF &vertex : vertices)
        QVERIFY(outline.contains(vertex));
    QVERIFY(paths.first().contains(QPointF(240, 220)));
    // This point lies in the triangle's bounding box but outside the triangle, so a plain
    // rectangle would fail here.
    QVERIFY(!paths.first().contains(QPointF(160, 290)));
}

void TestImageSlicer::closingNeedsThreeVertices_data()
{
    QTest::addColumn<int>("vertices");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("closed");
    QTest::newRow("right click, two vertices") << 2 << false << false;
    QTest::newRow("double click, two vertices") << 2 << true << false;
    QTest::newRow("right click, three vertices") << 3 << false << true;
    QTest::newRow("double click, three vertices") << 3 << true << true;
}

void TestImageSlicer::closingNeedsThreeVertices()
{
    QFETCH(int, vertices);
    QFETCH(bool, doubleClick);
    QFETCH(bool, closed);
    const PointList points{{150, 200}, {300, 150}, {260, 300}};
    place(points.mid(0, vertices));
    if (doubleClick)
        slicer->doubleClick(QPointF(400, 250));
    else
        slicer->press(QPointF(400, 250), Qt::RightButton);
    QCOMPARE(slicer->isAdding(), !closed);
    // A closing click adds no vertex of its own. With too few vertices it throws away those
    // already placed, and adding starts over from none.
    QCOMPARE(slicer->handleCount(), closed ? vertices : 0);
}

void TestImageSlicer::closedOutlineIsEdited()
{
    place({{150, 150}, {350, 150}, {350, 300}, {250, 300}});
    slicer->press(QPointF(420, 250), Qt::RightButton);
    QVERIFY(!slicer->isAdding());

    // Four vertices may lose one; three are the least.
    slicer->press(QPointF(250, 300), Qt::RightButton);
    QCOMPARE(slicer->handleCount(), 3);
    // With three vertices left, a right click on one of them is ignored.
    slicer->press(QPointF(150, 150), Qt::RightButton);
    QCOMPARE(slicer->handleCount(), 3);

    // Only the closing side is slanted: a press in its box inserts a vertex after its first
    // end; the horizontal and vertical sides have empty boxes.
    slicer->press(QPointF(200, 200));
    // The closing side runs from the last vertex back to the first, so the new one goes to the end
    // of the list. The box reaches well beyond the line: at x 200 the side passes y 187.5, yet the
    // press at 200 still counts.
    QCOMPARE(slicer->anchors(), (PointList{{150, 150}, {350, 150}, {350, 300}, {200, 200}}));

    // Inside the outline but in no side's box, the whole outline is dragged.
    slicer->drag(QPointF(300, 170), QPointF(320, 160));
    // Each vertex moves by the pointer's way, 20 to the right and 10 up, so (150, 150) becomes
    // (170, 140).
    QCOMPARE(slicer->anchors(), (PointList{{170, 140}, {370, 140}, {370, 290}, {220, 190}}));

    // A vertex dragged alone follows the pointer.
    slicer->drag(QPointF(370, 140), QPointF(380, 60));
    QCOMPARE(slicer->handleAnchor(1), QPointF(380, 60));
    // The count shows that the press on a vertex took hold of it rather than inserting another.
    QCOMPARE(slicer->handleCount(), 4);
}

void TestImageSlicer::buttonsTakeThePressFirst()
{
    // The buttons stand in one row near the frame's top left.
    QCOMPARE(slicer->acceptButtonRect().topLeft(), QPointF(65, 72));
    // Buttons are spaced 47 apart, and clear stands three places after accept.
    QCOMPARE(slicer->clearButtonRect().left() - slicer->acceptButtonRect().left(), 3.0 * 47);

    QSignalSpy cancelled(slicer, &ImageSlicer::cancelImageSlicer);
    int accepted = 0;
    connect(slicer, &ImageSlicer::imageSlices, this, [&accepted] { ++accepted; });
    place({{150, 200}, {300, 150}, {260, 300}});
    // The outline has to be closed first, since a press would otherwise add a vertex rather than
    // drag one.
    slicer->press(QPointF(400, 250), Qt::RightButton);
    // Dragged over the cancel button, a vertex lies under it: the button still wins.
    slicer->drag(QPointF(150, 200), slicer->cancelButtonRect().center());
    slicer->press(slicer->cancelButtonRect().center());
    // A count of one also shows that letting go of the vertex over the button did not cancel by
    // itself. Cancelling sends no outline and leaves the vertices in place.
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(accepted, 0);
    QCOMPARE(slicer->handleCount(), 3);

    // Clearing drops even a closed outline and goes back to adding, so a new one can be started
    // without calling start() again.
    slicer->press(slicer->clearButtonRect().center());
    QCOMPARE(slicer->handleCount(), 0);
    QVERIFY(slicer->isAdding());
}

TAVRIN_TEST_MAIN(TestImageSlicer)
#include "tst_imageslicer.moc"
