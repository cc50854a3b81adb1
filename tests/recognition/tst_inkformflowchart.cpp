/*
 * Sketches flow charts through InkformFlowChart and checks both the recording of strokes and the
 * life of the built objects. A stroke goes in through offer(), which tells whether it was kept;
 * buildObjects then emits recognitionFinished with the new objects, shapes before connectors, and
 * the strokes they replace. After that the tests move, resize or delete built objects, emitting
 * the items' signals by hand, and look at where connectors and notes end up. Ownership is split:
 * m_strokes covers the pen strokes, while built objects belong to the scene once added to it and
 * otherwise to the test.
 */
#include "recognition/inkform/inkformflowchart.h"

#include "common/sketchstrokes.h"
#include "common/testenvironment.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "records/toolselection.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <memory>

using SketchStrokes::pathOf;
using SketchStrokes::roughRectangle;
using SketchStrokes::straightLine;

namespace {
// The boxes leave a gap from y 200 to y 300, and the connector used with them runs from 205 to
// 295, so each end stops 5 short of its box.
const QRectF kUpper(100, 100, 200, 100);
const QRectF kLower(100, 300, 200, 100);

// Mapped to the scene, because a moved connector may change its position and not its path. The
// path must have at least one element.
QPointF lineStart(BPath *line)
{
    return line->sceneTransform().map(line->path().elementAt(0));
}

QPointF lineEnd(BPath *line)
{
    // The last element is the end point for straight and curved paths alike.
    const QPainterPath &path = line->path();
    return line->sceneTransform().map(QPointF(path.elementAt(path.elementCount() - 1)));
}

bool near(const QPointF &a, const QPointF &b, double tolerance = 3.0)
{
    return QLineF(a, b).length() <= tolerance;
}
} // namespace

// Flow charts sketched with the pen: shapes and connectors recorded and refused, the chart
// built, and the built objects kept linked as they are moved, resized and deleted.
class TestInkformFlowChart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buildsShapesAndTheConnectorBetweenThem();
    void movingAShapeReroutesItsConnector();
    void aDraggedConnectorSnapsBack();
    void deletingShapesTakesConnectorsAndNotesAlong();
    void refusedStrokes_data();
    void refusedStrokes();
    void connectorTouchingTwoShapesWaitsForALaterShape();
    void unmatchedShapeIsBuiltAsAProcessBox();
    void secondBuildRemovesOnlyTheNewStrokes();
    void noteFollowsTheShapesSize();
    void deletedStrokesAndObjectsAreSkipped();

private:
    // A stroke object offered to the recogniser with its path; true when it is kept.
    bool offer(const QList<QPointF> &points, BPath **stroke = nullptr);
    // The upper and lower rectangle and a line from one to the other, then the build; the
    // built objects are put on the scene.
    BObjectList buildTwoLinkedShapes();

    // Made anew for each test function and data row, so recorded strokes and links don't carry
    // over.
    std::unique_ptr<InkformFlowChart> m_flow;
    std::unique_ptr<QGraphicsScene> m_scene;
    // Guarded pointers, because a test may delete a stroke itself; the entry then reads as null.
    QList<QPointer<BPath>> m_strokes;
};

void TestInkformFlowChart::init()
{
    m_flow = std::make_unique<InkformFlowChart>();
    m_scene = std::make_unique<QGraphicsScene>(0, 0, 1000, 800);
}

void TestInkformFlowChart::cleanup()
{
    // The scene deletes the items still on it, and does so while the recogniser they are linked to
    // exists. Tests that don't free their built shapes rely on this.
    m_scene.reset();
    m_flow.reset();
    // Deleting null does nothing, so strokes that are already gone need no check.
    for (const QPointer<BPath> &stroke : qAsConst(m_strokes))
        delete stroke.data();
    m_strokes.clear();
}

bool TestInkformFlowChart::offer(const QList<QPointF> &points, BPath **stroke)
{
    // The object carries only its tool type; the geometry reaches the recogniser through the
    // separate path argument.
    auto *object = new BPath(ToolSelection::T_INKFORM_FLOW_CHART);
    // Registered before the recogniser sees it, so that a refused stroke is freed as well. The
    // caller's pointer is also set in either case.
    m_strokes.append(object);
    if (stroke)
        *stroke = object;
    return m_flow->handleStroke(object, pathOf(points));
}

// Any refusal, or a build that doesn't emit exactly once, gives an empty list, so callers check
// for three objects before indexing: upper box, lower box, connector.
BObjectList TestInkformFlowChart::buildTwoLinkedShapes()
{
    if (!offer(roughRectangle(kUpper)) || !offer(roughRectangle(kLower))
        || !offer(straightLine(QPointF(200, 205), QPointF(200, 295))))
        return {};
    QSignalSpy finished(m_flow.get(), &InkformRecognizer::recognitionFinished);
    m_flow->buildObjects();
    if (finished.count() != 1)
        return {};
    const BObjectList built = finished.first().at(0).value<BObjectList>();
    // From here on the scene owns the objects, and their scene rectangles and positions can be
    // used by the tests.
    for (BObject *object : built)
        m_scene->addItem(object->graphicsItem());
    return built;
}

void TestInkformFlowChart::buildsShapesAndTheConnectorBetweenThem()
{
    BPath *upperStroke = nullptr;
    QVERIFY(offer(roughRectangle(kUpper), &upperStroke));
    QVERIFY(offer(roughRectangle(kLower)));
    QVERIFY(offer(straightLine(QPointF(200, 205), QPointF(200, 295))));
    QCOMPARE(m_flow->shapes().size(), 2);
    QCOMPARE(m_flow->lines().size(), 1);
    // The connector finds its shapes as soon as it is drawn, before any build.
    QCOMPARE(m_flow->lines().first()->beginShape(), m_flow->shapes().first());
    QCOMPARE(m_flow->lines().first()->endShape(), m_flow->shapes().last());

    QSignalSpy finished(m_flow.get(), &InkformRecognizer::recognitionFinished);
    m_flow->buildObjects();
    QCOMPARE(finished.count(), 1);
    const BObjectList built = finished.first().at(0).value<BObjectList>();
    const BObjectList removed = finished.first().at(1).value<BObjectList>();
    QCOMPARE(removed.size(), 3);
    // Strokes are named in the order in which they were drawn.
    QCOMPARE(removed.first(), upperStroke);
    QCOMPARE(built.size(), 3);
    QCOMPARE(built.at(0)->objectType(), int(ToolSelection::T_FLOWSHAPE_PROCESS));
    QCOMPARE(built.at(1)->objectType(), int(ToolSelection::T_FLOWSHAPE_PROCESS));
    QCOMPARE(built.at(2)->objectType(), int(ToolSelection::T_FLOWSHAPE_LINE));
    QVERIFY(m_flow->shapes().isEmpty() && m_flow->lines().isEmpty());

    // From the middle of the upper box's bottom to the middle of the lower box's top; the
    // boxes are the sketches' boxes grown by 10.
    auto *connector = dynamic_cast<BPath *>(built.at(2));
    // The rough rectangle doesn't keep exactly to its nominal sides, so the expected box is taken
    // from the sketched path. Nominally it spans 90 to 310 across and 90 to 210 down, which puts
    // the connector's start near (200, 210).
    const QRectF upperBox
            = pathOf(roughRectangle(kUpper)).controlPointRect().adjusted(-10, -10, 10, 10);
    const QRectF lowerBox
            = pathOf(roughRectangle(kLower)).controlPointRect().adjusted(-10, -10, 10, 10);
    QVERIFY2(near(lineStart(connector), QPointF(upperBox.center().x(), upperBox.bottom())),
             qPrintable(QStringLiteral("%1,%2 %3,%4")
                                .arg(lineStart(connector).x())
                                .arg(lineStart(connector).y())
                                .arg(upperBox.center().x())
                                .arg(upperBox.bottom())));
    QVERIFY(near(lineEnd(connector), QPointF(lowerBox.center().x(), lowerBox.top())));
    QCOMPARE(InkformFlowChart::endpointShape(connector, "beginEndpointShape"), built.at(0));
    QCOMPARE(InkformFlowChart::endpointShape(connector, "endEndpointShape"), built.at(1));
    QCOMPARE(InkformFlowChart::connectedLines(dynamic_cast<BPath *>(built.at(0))),
             QList<BPath *>{connector});
    // These objects were not put on the scene, so the test has to free them.
    qDeleteAll(built);
}

void TestInkformFlowChart::movingAShapeReroutesItsConnector()
{
    const BObjectList built = buildTwoLinkedShapes();
    QCOMPARE(built.size(), 3);
    auto *upper = dynamic_cast<BPath *>(built.at(0));
    auto *lower = dynamic_cast<BPath *>(built.at(1));
    auto *connector = dynamic_cast<BPath *>(built.at(2));
    // Beside the upper shape: the direction is under 45 degrees, so right side to left side.
    const QPointF delta(400, -180);
    // The move comes before the signal, so the rerouting done during the emit meets the shape at
    // its new place. The centres are then about (200, 150) and (600, 170): 400 across against 20
    // down, clearly a sideways connection.
    lower->moveBy(delta.x(), delta.y());
    emit lower->itemMoved(delta);
    const QRectF from = upper->sceneBoundingRect();
    const QRectF to = lower->sceneBoundingRect();
    QVERIFY(near(lineStart(connector), QPointF(from.right(), from.center().y())));
    QVERIFY(near(lineEnd(connector), QPointF(to.left(), to.center().y())));
}

void TestInkformFlowChart::aDraggedConnectorSnapsBack()
{
    const BObjectList built = buildTwoLinkedShapes();
    QCOMPARE(built.size(), 3);
    auto *connector = dynamic_cast<BPath *>(built.at(2));
    // Both ends are noted before the drag; as neither shape moves, the connector must return to
    // exactly these points.
    const QPointF start = lineStart(connector);
    const QPointF end = lineEnd(connector);
    connector->moveBy(150, 40);
    emit connector->itemMoved(QPointF(150, 40));
    QVERIFY(near(lineStart(connector), start));
    QVERIFY(near(lineEnd(connector), end));
}

void TestInkformFlowChart::deletingShapesTakesConnectorsAndNotesAlong()
{
    const BObjectList built = buildTwoLinkedShapes();
    QCOMPARE(built.size(), 3);
    auto *upper = dynamic_cast<BPath *>(built.at(0));
    auto *lower = dynamic_cast<BPath *>(built.at(1));
    auto *connector = dynamic_cast<BPath *>(built.at(2));
    // Attached before the first noteForShape call, since creating the note emits this signal.
    QSignalSpy auxiliary(m_flow.get(), &InkformRecognizer::processAuxilaryObjects);
    BText *note = m_flow->noteForShape(upper);
    QVERIFY(note);
    // A second call returns the existing note and emits nothing, so the count below stays at 1.
    QCOMPARE(m_flow->noteForShape(upper), note);
    QCOMPARE(auxiliary.count(), 1);

    QSignalSpy finished(m_flow.get(), &InkformRecognizer::recognitionFinished);
    // One shape: its connector goes and its note leaves the scene.
    m_flow->onObjectsDeleted({upper});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).value<BObjectList>(), BObjectList{connector});
    QCOMPARE(auxiliary.count(), 2);
    QCOMPARE(auxiliary.last().at(1).value<BObjectList>(), BObjectList{note});

    // Both shapes together: the common connector is named once.
    finished.clear();
    // The connector is named again because the first announcement did not unlink it. It stands in
    // the lists of both shapes, yet must appear once, or whoever deletes the reported objects
    // would meet it twice.
    m_flow->onObjectsDeleted({upper, lower});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).value<BObjectList>(), BObjectList{connector});

    // The connector itself: it leaves both shapes' lists, and the shapes stay.
    finished.clear();
    m_flow->onObjectsDeleted({connector});
    // Deleting a connector drags nothing else along, so there is nothing to report.
    QCOMPARE(finished.count(), 0);
    QVERIFY(InkformFlowChart::connectedLines(upper).isEmpty());
    QVERIFY(InkformFlowChart::connectedLines(lower).isEmpty());
    // The note was never put on this scene, so it is freed by hand.
    delete note;
    qDeleteAll(built);
}

void TestInkformFlowChart::refusedStrokes_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::newRow("connector touching no shape")
            << straightLine(QPointF(500, 500), QPointF(700, 500));
    // Nominally the boxes are 12 apart, from x 300 to 312, and that is too close; a distance of 25
    // is accepted in connectorTouchingTwoShapesWaitsForALaterShape.
    QTest::newRow("shape within 10 of the recorded one")
            << roughRectangle(QRectF(kUpper.right() + 12, kUpper.top(), 150, 100));
    QTest::newRow("shape over the recorded one") << roughRectangle(kUpper.adjusted(20, 20, 0, 0));
}

void TestInkformFlowChart::refusedStrokes()
{
    QFETCH(QList<QPointF>, points);
    QVERIFY(offer(roughRectangle(kUpper)));
    // Watches the ordinary result signal: a refusal shows in the return value alone and must not
    // ask for anything to be added or removed.
    QSignalSpy errors(m_flow.get(), &InkformRecognizer::recognitionFinished);
    QVERIFY(!offer(points));
    QCOMPARE(m_flow->strokes().size(), 1);
    QCOMPARE(m_flow->shapes().size(), 1);
    QVERIFY(m_flow->lines().isEmpty());
    QCOMPARE(errors.count(), 0);
}

void TestInkformFlowChart::connectorTouchingTwoShapesWaitsForALaterShape()
{
    QVERIFY(offer(roughRectangle(QRectF(100, 100, 100, 80))));
    QVERIFY(offer(roughRectangle(QRectF(225, 100, 100, 80))));
    // Begins in the gap between the two (both grown boxes), ends far below at nothing.
    QVERIFY(offer(straightLine(QPointF(212, 190), QPointF(212, 400))));
    // The start at x 212 lies 12 from one box and 13 from the other, so neither is chosen. The
    // stroke is still kept, as a later shape may attach to it.
    QVERIFY(!m_flow->lines().first()->beginShape());
    QSignalSpy finished(m_flow.get(), &InkformRecognizer::recognitionFinished);
    m_flow->buildObjects();
    BObjectList built = finished.first().at(0).value<BObjectList>();
    QCOMPARE(built.size(), 2);
    // The connector is not built, but its stroke is removed together with those of the two boxes.
    QCOMPARE(finished.first().at(1).value<BObjectList>().size(), 3);
    qDeleteAll(built);

    // The same connector with a shape drawn later at its free end is built.
    QVERIFY(offer(roughRectangle(QRectF(100, 100, 100, 80))));
    QVERIFY(offer(roughRectangle(QRectF(225, 100, 100, 80))));
    QVERIFY(offer(straightLine(QPointF(212, 190), QPointF(212, 400))));
    QVERIFY(offer(roughRectangle(QRectF(160, 405, 100, 80))));
    // The new box begins at y 405, 5 below the free end at 400, and is attached when it is drawn.
    // The start stays open.
    QVERIFY(m_flow->lines().first()->endShape());
    QVERIFY(!m_flow->lines().first()->beginShape());
    finished.clear();
    m_flow->buildObjects();
    built = finished.first().at(0).value<BObjectList>();
    // Attached at one end only: still no connector.
    QCOMPARE(built.size(), 3);
    qDeleteAll(built);
}

void TestInkformFlowChart::unmatchedShapeIsBuiltAsAProcessBox()
{
    // A pen going to and fro all over a box, which matches no symbol, a rectangle below it
    // and a connector between them.
    QList<QPointF> scribble;
    // A fixed start value gives the same scribble on each run, so the match result doesn't vary.
    // The unsigned multiplication wraps around by definition.
    unsigned state = 7;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        // Sixteen bits of the state scaled to the range 0 to 1, both ends included.
        return double((state >> 8) & 0xffff) / 0xffff;
    };
    for (int i = 0; i < 800; ++i)
        scribble.append(QPointF(50 + next() * 500, next() * 350));
    QVERIFY(offer(scribble));
    // A kind of -1 marks a shape without a matching symbol; it is recorded like any other and can
    // take connectors.
    QCOMPARE(m_flow->shapes().first()->kind, -1);
    QVERIFY(offer(roughRectangle(QRectF(200, 500, 200, 100))));
    // Starts 12 below the scribble's lower limit of 350 and ends 5 above the rectangle at 500,
    // close enough to attach at both ends.
    QVERIFY(offer(straightLine(QPointF(300, 362), QPointF(300, 495))));
    QSignalSpy finished(m_flow.get(), &InkformRecognizer::recognitionFinished);
    m_flow->buildObjects();
    const BObjectList built = finished.first().at(0).value<BObjectList>();
    QCOMPARE(built.size(), 3);
    QCOMPARE(built.first()->objectType(), int(ToolSelection::T_FLOWSHAPE_PROCESS));
    QCOMPARE(built.last()->objectType(), int(ToolSelection::T_FLOWSHAPE_LINE));
    qDeleteAll(built);
}

void TestInkformFlowChart::secondBuildRemovesOnlyTheNewStrokes()
{
    QVERIFY(!buildTwoLinkedShapes().isEmpty());
    BPath *later = nullptr;
    QVERIFY(offer(roughRectangle(QRectF(500, 500, 150, 100)), &later));
    QSignalSpy finished(m_flow.get(), &InkformRecognizer::recognitionFinished);
    m_flow->buildObjects();
    // The three strokes of the first build must not be named again, as they were already handed
    // over for removal.
    QCOMPARE(finished.first().at(1).value<BObjectList>(), BObjectList{later});
    // Only buildTwoLinkedShapes puts its objects on the scene; this later shape is not on it and
    // needs its own delete.
    qDeleteAll(finished.first().at(0).value<BObjectList>());
    qDeleteAll(m_scene->items());
}

void TestInkformFlowChart::noteFollowsTheShapesSize()
{
    const BObjectList built = buildTwoLinkedShapes();
    QCOMPARE(built.size(), 3);
    auto *shape = dynamic_cast<BPath *>(built.first());
    // Scaled to 200 wide on the scene.
    const double width = shape->sceneBoundingRect().width();
    // setTransform replaces the earlier transform instead of adding to it, so the unscaled width
    // serves for both scalings in this test.
    shape->setTransform(QTransform::fromScale(200.0 / width, 1.0));
    QCOMPARE(shape->sceneBoundingRect().width(), 200.0);
    // Held by the test, since the note is not added to the scene here.
    std::unique_ptr<BText> note(m_flow->noteForShape(shape));
    QVERIFY(note);
    // The note keeps 5 free on either side: 200 - 2 * 5 = 190.
    QCOMPARE(note->textWidth(), 190.0);

    shape->setTransform(QTransform::fromScale(30.0 / width, 1.0));
    // Emitted by hand after the transform is in place; the note is fitted anew during this call.
    emit shape->itemResized();
    // The shape leaves 20 wide for its note, narrower than any text is laid out.
    QCOMPARE(note->textWidth(), BText::narrowestLayoutWidth(note->document()->defaultFont()));
    const QRectF r = shape->sceneBoundingRect();
    QVERIFY(near(note->scenePos(), r.topLeft() + QPointF(5, 5), 1.0));
    qDeleteAll(built);
}

void TestInkformFlowChart::deletedStrokesAndObjectsAreSkipped()
{
    BPath *first = nullptr;
    QVERIFY(offer(roughRectangle(kUpper), &first));
    QVERIFY(offer(roughRectangle(kLower)));
    // The first stroke goes with its page; a reset names only the other one.
    delete first;
    QSignalSpy finished(m_flow.get(), &InkformRecognizer::recognitionFinished);
    m_flow->reset();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).value<BObjectList>().size(), 1);

    // A deleted connector reads as none on its shapes, and moving them touches nothing freed.
    const BObjectList built = buildTwoLinkedShapes();
    QCOMPARE(built.size(), 3);
    auto *upper = dynamic_cast<BPath *>(built.at(0));
    // Deleted without onObjectsDeleted, so the shapes were not told and have to notice for
    // themselves that their connector is gone.
    delete built.at(2);
    QVERIFY(InkformFlowChart::connectedLines(upper).isEmpty());
    upper->moveBy(30, 0);
    emit upper->itemMoved(QPointF(30, 0));
    finished.clear();
    m_flow->onObjectsDeleted({upper});
    // With no living connector and no note on the shape, nothing has to go along with it and no
    // signal is sent.
    QCOMPARE(finished.count(), 0);
    // Freed one by one, since the list still holds the address of the deleted connector.
    delete built.at(0);
    delete built.at(1);
}

TAVRIN_TEST_MAIN(TestInkformFlowChart)
#include "tst_inkformflowchart.moc"
