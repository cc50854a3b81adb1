/*
 * Checks the shapes that BComplexShape puts together from BPath parts: part 0 holds the solid
 * lines, and part 1, where there is one, the dotted lines or an angle's label. Solids come from
 * drawn(), which sets the shared tool parameters and builds the shape from a rectangle; angles and
 * coordinate systems come from their setup calls. Outlines are judged by counting subpaths, by
 * points they share and by bounds, in the shape's own coordinates. The remaining tests follow the
 * parts through dragging, style changes, records, undo and cloning. A drag replaces the parts, so
 * a pointer from part() must not be kept across one.
 */
#include "common/testenvironment.h"
#include "records/recordcodec.h"
#include "model/bcomplexshape.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "pagefixture.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include <memory>


namespace {
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");

// The result is still in its creating state, as after a mouse press. A negative h makes a shape
// that points upward. The dark blue pen is the old colour that undoRecordNamesParts() expects
// back.
std::unique_ptr<BComplexShape> drawn(ToolSelection::Tools type, double w, double h)
{
    ToolSelection::ToolParams params;
    params.width = 3;
    params.strokeColor = Qt::darkBlue;
    ToolSelection::instance()->setCurrentParams(params, false);
    return std::make_unique<BComplexShape>(type, QRectF(10, 20, w, h), ToolSelection::instance());
}

BPath *part(BComplexShape *shape, int index)
{
    // The index must exist: a dihedral, for one, has no part 1.
    return static_cast<BPath *>(shape->children().at(index));
}

// Each subpath of a path as its list of points; an edge of no length is a single point.
QList<QPolygonF> subpaths(const QPainterPath &path)
{
    QList<QPolygonF> result;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo())
            result.append(QPolygonF());
        // last() is valid because a painter path begins with a move. Curves add their control
        // points too, so for them the list is not the outline. Move, line, line, move, line gives
        // lists of 3 and 2 points.
        result.last().append(QPointF(element));
    }
    return result;
}

// True for a path without subpaths, so callers check the number of subpaths first.
bool everySubpathTouches(const QPainterPath &path, const QPointF &point)
{
    for (const QPolygonF &polygon : subpaths(path)) {
        if (!polygon.contains(point))
            return false;
    }
    return true;
}
} // namespace

class TestBComplexShape : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void cubeDotsItsHiddenEdges_data();
    void cubeDotsItsHiddenEdges();
    void cylinderDotsTheBackHalf();
    void roundSolidsHaveFixedHeight();
    void upwardConeHasAnEmptyDottedPart();
    void dihedralHasNoDottedPart();
    void dragRebuildsUntilRelease();
    void angle_data();
    void angle();
    void angleNeedsTwoLines();
    void coordinateSystemsFollowTheZoom();
    void partsFollowPenButKeepTheirDots();
    void recordRebuildsTheParts();
    void recordAddsMissingParts();
    void undoRecordNamesParts();
    void copyIsFinished();
};

void TestBComplexShape::initTestCase()
{
    // German writes a decimal comma, so geometry or records that wrongly depended on the default
    // locale would show up in the comparisons.
    QLocale::setDefault(QLocale(QLocale::German));
}

void TestBComplexShape::cubeDotsItsHiddenEdges_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    // Together the two counts make a cube's twelve edges, less those that have no length: 3 + 9 =
    // 12, and 1 + 8 = 9 in the flat row.
    QTest::addColumn<int>("dottedEdges");
    QTest::addColumn<int>("solidEdges");
    // For w = 100 the back face is shifted by 15 both ways, hence the corner (15, 100 - 15). Its
    // height is h - 15: 85 in the first row, 0 in the flat one and -10 in the last, where it lies
    // the other way up.
    QTest::addColumn<QPointF>("commonPoint");
    // Down and right: the three back edges meeting at the back face's lower-left corner.
    QTest::newRow("down right") << 100.0 << 100.0 << 3 << 9 << QPointF(15, 85);
    // Flat: the back face has no height and hides one edge; three visible edges have no
    // length either and leave no trace in the outline.
    QTest::newRow("flat") << 100.0 << 15.0 << 1 << 8 << QPointF(15, 0);
    // Up: the back face's left and top edges and the upper-left connector.
    QTest::newRow("up") << 100.0 << 5.0 << 3 << 9 << QPointF(15, 0);
}

void TestBComplexShape::cubeDotsItsHiddenEdges()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, dottedEdges);
    QFETCH(int, solidEdges);
    QFETCH(QPointF, commonPoint);
    auto cube = drawn(ToolSelection::T_3DSHAPE_CUBE, w, h);
    QCOMPARE(cube->objectType(), int(ToolSelection::T_3DSHAPE_CUBE));
    // The rectangle's corner goes into the transform, so the parts' points start from (0, 0).
    QCOMPARE(cube->transform(), QTransform::fromTranslate(10, 20));
    QVERIFY(cube->isCreating());
    // The mark is there from the start; dragRebuildsUntilRelease() shows a move clearing it.
    QVERIFY(cube->data(ToolSelection::ID_TODELETE).toBool());
    QCOMPARE(cube->childCount(), 2);
    const QPainterPath dotted = part(cube.get(), 1)->path();
    QCOMPARE(subpaths(dotted).size(), dottedEdges);
    // The count alone would accept any three edges; the shared corner tells that the right ones
    // are dotted.
    QVERIFY(everySubpathTouches(dotted, commonPoint));
    QCOMPARE(subpaths(part(cube.get(), 0)->path()).size(), solidEdges);
    QCOMPARE(part(cube.get(), 1)->pen().style(), Qt::DotLine);
    QCOMPARE(part(cube.get(), 0)->pen().style(), Qt::SolidLine);
    // The solid part takes the shape's pen unchanged, while the dotted one differs in its line
    // style.
    QCOMPARE(part(cube.get(), 0)->pen(), cube->pen());
}

void TestBComplexShape::cylinderDotsTheBackHalf()
{
    // At h = 0.3 w the bottom ellipse sits at the top: the top ellipse's upper half is hidden.
    auto flat = drawn(ToolSelection::T_3DSHAPE_CYLINDER, 100, 30);
    const QRectF flatDotted = part(flat.get(), 1)->path().boundingRect();
    QVERIFY(flatDotted.bottom() <= 0.001);
    QVERIFY(flatDotted.top() < -1);

    auto tall = drawn(ToolSelection::T_3DSHAPE_CYLINDER, 100, 31);
    // One unit taller, 31 - 0.3 * 100 = 1, puts the bottom ellipse 1 below the top one, and now
    // its far half is dotted, reaching down to y = 1.
    const QRectF tallDotted = part(tall.get(), 1)->path().boundingRect();
    QVERIFY(tallDotted.top() < 1 && tallDotted.bottom() >= 1 - 0.001);
    QCOMPARE(subpaths(part(tall.get(), 0)->path()).size(), 5);
}

void TestBComplexShape::roundSolidsHaveFixedHeight()
{
    for (ToolSelection::Tools type :
         {ToolSelection::T_3DSHAPE_SPHERE, ToolSelection::T_3DSHAPE_THREEPYRAMID}) {
        for (double h : {10.0, 300.0}) {
            // The height follows the width: 80 wide gives 80 high, whether the drag covered 10 or
            // 300.
            auto shape = drawn(type, 80, h);
            const QRectF bounds = part(shape.get(), 0)->path().boundingRect();
            QCOMPARE(bounds.height(), 80.0);
            QCOMPARE(bounds.top(), 0.0);
        }
        // Only the sign of h matters: -5 turns the shape upward by the full 80.
        auto up = drawn(type, 80, -5);
        QCOMPARE(part(up.get(), 0)->path().boundingRect().top(), -80.0);
    }
}

void TestBComplexShape::upwardConeHasAnEmptyDottedPart()
{
    auto cone = drawn(ToolSelection::T_3DSHAPE_CONE, 60, -40);
    QCOMPARE(cone->childCount(), 2);
    // The part is kept although it has nothing to draw, so index 1 remains valid for an upward
    // cone.
    QVERIFY(part(cone.get(), 1)->path().isEmpty());
    auto frustum = drawn(ToolSelection::T_3DSHAPE_ROUNDTABLE, 60, -40);
    // Its base ellipse stays whole; the top's far half is hidden instead.
    QCOMPARE(subpaths(part(frustum.get(), 0)->path()).size(), 5);
    // 0.15 * 40 = 6, and with a tenth of slack the dotted half has to end at or above y = -5.4.
    QVERIFY(part(frustum.get(), 1)->path().boundingRect().bottom() <= -0.9 * 0.15 * 40);
}

void TestBComplexShape::dihedralHasNoDottedPart()
{
    auto dihedral = drawn(ToolSelection::T_3DSHAPE_DIHEDRAL, 50, 50);
    // No empty second part here, unlike the upward cone.
    QCOMPARE(dihedral->childCount(), 1);
    QCOMPARE(subpaths(part(dihedral.get(), 0)->path()).size(), 2);
}

void TestBComplexShape::dragRebuildsUntilRelease()
{
    QGraphicsScene scene;
    auto cube = drawn(ToolSelection::T_3DSHAPE_CUBE, 2, 2);
    scene.addItem(cube.get());
    const QString firstPart = part(cube.get(), 0)->objectId();

    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setPos(QPointF(80, 40));
    scene.sendEvent(cube.get(), &move);
    QCOMPARE(cube->childCount(), 2);
    // A move builds new parts with new ids instead of changing the old ones.
    QVERIFY(part(cube.get(), 0)->objectId() != firstPart);
    // The event position is in item coordinates, so it gives the size directly, whatever the
    // shape's place in the scene.
    QCOMPARE(part(cube.get(), 0)->path().boundingRect(), QRectF(0, 0, 80, 40));
    QVERIFY(!cube->data(ToolSelection::ID_TODELETE).toBool());

    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setPos(QPointF(80, 40));
    scene.sendEvent(cube.get(), &release);
    QVERIFY(!cube->isCreating());

    const QString builtPart = part(cube.get(), 0)->objectId();
    // After the release a further move must change nothing, and an unchanged part id proves that
    // no rebuild took place.
    move.setPos(QPointF(200, 200));
    scene.sendEvent(cube.get(), &move);
    QCOMPARE(part(cube.get(), 0)->objectId(), builtPart);
    // Ends the ownership that the scene took in addItem(), leaving the unique_ptr as the only
    // owner.
    scene.removeItem(cube.get());

    // A shape from a record has no builder: a drag never builds it anew.
    BComplexShape loaded(ToolSelection::T_3DSHAPE_CUBE, QStringLiteral("loaded"));
    scene.addItem(&loaded);
    // Still creating, so it is the lack of a builder and not the state that keeps the move below
    // from making parts.
    QVERIFY(loaded.isCreating());
    scene.sendEvent(&loaded, &move);
    QCOMPARE(loaded.childCount(), 0);
    scene.removeItem(&loaded);
}

void TestBComplexShape::angle_data()
{
    QTest::addColumn<double>("secondAngle");
    QTest::addColumn<bool>("fold");
    QTest::addColumn<QString>("label");
    // Tells whether the arc passes through 180 degrees. Folding 270 turns it into the 90 on the
    // other side, which does not; 180 itself is not above the limit and stays as it is.
    QTest::addColumn<bool>("arcBehind");
    QTest::newRow("270 unfolded") << 270.0 << false << QStringLiteral("270") << true;
    QTest::newRow("270 folded") << 270.0 << true << QStringLiteral("90") << false;
    QTest::newRow("180 never folds") << 180.0 << true << QStringLiteral("180") << true;
}

void TestBComplexShape::angle()
{
    QFETCH(double, secondAngle);
    QFETCH(bool, fold);
    QFETCH(QString, label);
    QFETCH(bool, arcBehind);
    const QPointF vertex(200, 200);
    const QLineF first(vertex, vertex + QPointF(100, 0));
    QLineF second(vertex, vertex + QPointF(100, 0));
    // setAngle() keeps the length of 100 and turns counterclockwise on screen, so 270 points
    // straight down.
    second.setAngle(secondAngle);

    BComplexShape angle(ToolSelection::T_LINE_ANGLE, QString());
    angle.setupAngle({first, second}, fold);
    QVERIFY(!angle.isCreating());
    QCOMPARE(angle.childCount(), 2);
    QCOMPARE(part(&angle, 1)->objectType(), int(ToolSelection::T_LINE_ANGLE));
    QCOMPARE(angle.pen().capStyle(), Qt::RoundCap);

    // The label stands halfway along the bisector of the swept angle.
    const double swept = fold && secondAngle > 180 ? secondAngle - 360 : secondAngle;
    // Folded, 270 becomes 270 - 360 = -90 and the bisector stands at -45; unfolded it stands at
    // 135.
    QLineF bisector(vertex, vertex + QPointF(100, 0));
    bisector.setAngle(swept / 2);
    QFont font;
    font.setPointSize(22);
    QPainterPath expected;
    expected.addText(bisector.pointAt(0.5), font, label + QChar(0x00B0));
    // Text outlines match only if font, size and position all agree. pointAt(0.5) is 50 units from
    // the vertex.
    QCOMPARE(part(&angle, 1)->path(), expected);

    // An arc through 180 degrees reaches behind the vertex (radius 25), a folded one does not.
    const QRectF solid = part(&angle, 0)->path().boundingRect();
    // With radius 25 an arc behind the vertex reaches x = 200 - 25 = 175, past the limit of 180; a
    // folded one goes no further left than 200.
    QCOMPARE(solid.left() < vertex.x() - 20, arcBehind);
}

void TestBComplexShape::angleNeedsTwoLines()
{
    // Has to exist before the call whose message it is to catch.
    LogCapture log;
    BComplexShape angle(ToolSelection::T_LINE_ANGLE, QString());
    angle.setupAngle({QLineF(0, 0, 10, 0)}, false);
    QVERIFY(log.contains(QStringLiteral("Not 2 lines")));
    // The one line given is still drawn, without an arc, and the label part exists but stays
    // empty.
    QCOMPARE(subpaths(part(&angle, 0)->path()).size(), 1);
    QVERIFY(part(&angle, 1)->path().isEmpty());
}

void TestBComplexShape::coordinateSystemsFollowTheZoom()
{
    const QRectF area(0, 0, 600, 400);
    BComplexShape plane(ToolSelection::T_SHAPE_2DCOORDSYSTEM, QString());
    plane.setupCoordinateSystem2D(area, 1, 0.5, 1.5);
    QVERIFY(!plane.isCreating());
    QCOMPARE(plane.childCount(), 1);
    // Dividing the width of 1 by the zoom of 1.5 keeps the line equally thick on screen.
    QCOMPARE(plane.pen().widthF(), 1 / 1.5);
    // The checks read elements by index, so they also fix the drawing order: the x axis comes
    // first, and the first y tick starts at element 4.
    const QPainterPath axes = part(&plane, 0)->path();
    // Margin trunc(50 / 1.5) = 33 on each side of the x axis.
    QCOMPARE(QPointF(axes.elementAt(0)), QPointF(33, 200));
    // 600 - 33 = 567, at half the area's height, 400 / 2 = 200.
    QCOMPARE(QPointF(axes.elementAt(1)), QPointF(567, 200));
    // The first y tick: trunc(10 / 1.5) = 6 long.
    const QLineF tick(axes.elementAt(4), axes.elementAt(5));
    QCOMPARE(tick.length(), 6.0);
    QCOMPARE(tick.angle(), 0.0);
    QCOMPARE(part(&plane, 0)->brush().style(), Qt::SolidPattern);

    BComplexShape space(ToolSelection::T_SHAPE_3DCOORDSYSTEM, QString());
    space.setupCoordinateSystem3D(area, 1, 1, 2, 1);
    QCOMPARE(space.childCount(), 2);
    const QPainterPath hidden = part(&space, 1)->path();
    QCOMPARE(subpaths(hidden).size(), 3);
    // (300, 200) is the middle of the area, where the three hidden half axes meet.
    QVERIFY(everySubpathTouches(hidden, QPointF(300, 200)));
    QCOMPARE(part(&space, 1)->pen().style(), Qt::DotLine);
}

void TestBComplexShape::partsFollowPenButKeepTheirDots()
{
    auto cube = drawn(ToolSelection::T_3DSHAPE_CUBE, 100, 100);
    cube->setPenColor(Qt::red);
    cube->setPenWidth(7);
    cube->setPenStyle(Qt::DashLine);
    // The brush reaches the solid part only; the checks below expect the dotted one to stay
    // unfilled.
    cube->setBrush(QBrush(Qt::yellow));
    BPath *solid = part(cube.get(), 0);
    BPath *dotted = part(cube.get(), 1);
    for (BPath *p : {solid, dotted}) {
        QCOMPARE(p->pen().color(), QColor(Qt::red));
        QCOMPARE(p->pen().widthF(), 7.0);
    }
    QCOMPARE(dotted->pen().style(), Qt::DotLine);
    QCOMPARE(dotted->brush().style(), Qt::NoBrush);
    QCOMPARE(solid->brush().color(), QColor(Qt::yellow));
}

void TestBComplexShape::recordRebuildsTheParts()
{
    auto cube = drawn(ToolSelection::T_3DSHAPE_CUBE, 100, 100);
    cube->finishCreation();
    BPage page;
    const BProperties record = cube->properties(0);
    BObject *built = page.applyProperties(record);
    auto *copy = dynamic_cast<BComplexShape *>(built);
    QVERIFY(copy);
    QCOMPARE(copy->objectType(), int(ToolSelection::T_3DSHAPE_CUBE));
    QCOMPARE(copy->objectId(), cube->objectId());
    QCOMPARE(copy->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // The parts' ids travel in the record along with their outlines and pens.
        QCOMPARE(part(copy, i)->objectId(), part(cube.get(), i)->objectId());
        QCOMPARE(part(copy, i)->path(), part(cube.get(), i)->path());
        QCOMPARE(part(copy, i)->pen(), part(cube.get(), i)->pen());
        // Only with this parent do the parts move along with the shape.
        QCOMPARE(part(copy, i)->graphicsItem()->parentItem(), copy->graphicsItem());
    }
    QCOMPARE(page.objects().size(), 1);

    // The same record again updates the parts in place.
    page.applyProperties(record);
    // Parts added a second time would make this 4.
    QCOMPARE(copy->childCount(), 2);
}

void TestBComplexShape::recordAddsMissingParts()
{
    LogCapture log;
    BComplexShape shape(ToolSelection::T_3DSHAPE_CONE, QStringLiteral("cone"));
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(5, 5);
    BPath source(ToolSelection::T_LINE, QStringLiteral("part-a"));
    source.setPath(line);
    BProperties record{{kObjectId, QStringLiteral("cone")}};
    const BProperties partRecord = source.properties(0);
    // A part's record is embedded in the shape's under a numbered prefix: "objectId" of the first
    // part becomes "Sub0_objectId".
    for (auto it = partRecord.constBegin(); it != partRecord.constEnd(); ++it)
        record.insert(QStringLiteral("Sub0_") + it.key(), it.value());
    // A part without an id is logged and left out; it must not stop the first part from being
    // read.
    record.insert(QStringLiteral("Sub1_pen"), QStringLiteral("no id"));
    shape.setProperties(record);
    // The record holds no type for the shape, so the one given to the constructor has to remain.
    QCOMPARE(shape.objectType(), int(ToolSelection::T_3DSHAPE_CONE));
    QCOMPARE(shape.childCount(), 1);
    QCOMPARE(part(&shape, 0)->objectId(), QStringLiteral("part-a"));
    QCOMPARE(part(&shape, 0)->path(), line);
    QVERIFY(log.contains(QStringLiteral("Unable to read sub item id. Error")));
}

void TestBComplexShape::undoRecordNamesParts()
{
    auto cube = drawn(ToolSelection::T_3DSHAPE_CUBE, 100, 100);
    QVERIFY(cube->takeUndoProperties().isEmpty());
    // Sets the state that the second properties() call is compared with. Only after that second
    // call is there something to undo.
    cube->properties(0);
    cube->setPenColor(Qt::green);
    cube->properties(0);
    const BProperties undo = cube->takeUndoProperties();
    QVERIFY(undo.contains(QStringLiteral("pen")));
    // Ids and types are included although they did not change, because the undo record has to tell
    // which part each old value belongs to.
    QCOMPARE(undo.value(QStringLiteral("Sub1_objectId")), part(cube.get(), 1)->objectId());
    QCOMPARE(undo.value(QStringLiteral("Sub0_objectType")), QStringLiteral("T_LINE"));
    // Undo restores what changed, the parts' old colour, and none of their geometry.
    QCOMPARE(penFromBase64(undo.value(QStringLiteral("Sub0_pen"))).color(), QColor(Qt::darkBlue));
    QVERIFY(!undo.contains(QStringLiteral("Sub0_path")));
}

void TestBComplexShape::copyIsFinished()
{
    // The original is still being created, so the checks show that the copy does not inherit that
    // state or its mark.
    auto cube = drawn(ToolSelection::T_3DSHAPE_SPHERE, 40, 40);
    std::unique_ptr<BObject> copy(cube->clone());
    auto *shape = static_cast<BComplexShape *>(copy.get());
    QCOMPARE(shape->objectType(), int(ToolSelection::T_3DSHAPE_SPHERE));
    QVERIFY(!shape->isCreating());
    QVERIFY(!shape->data(ToolSelection::ID_TODELETE).toBool());
    QCOMPARE(shape->childCount(), 2);
    QCOMPARE(part(shape, 0)->path(), part(cube.get(), 0)->path());
    // The locks keep a dotted part dotted when the pen style changes, so the copy needs them too.
    QCOMPARE(part(shape, 1)->styleLocks(), part(cube.get(), 1)->styleLocks());
}

TAVRIN_TEST_MAIN(TestBComplexShape)
#include "tst_bcomplexshape.moc"
