/*
 * Replays recorded drawing and checks the picture at chosen moments. The tests put paths on the
 * page of a document made fresh for each of them. Some record undo commands and let a
 * BObjectAnimation extract a group of steps from the undo stack; others ask a single
 * BPropertyAnimation for its value directly. A replay inspected part-way is started, paused and
 * moved with setCurrentTime(), so the result doesn't depend on the clock. Recording must come
 * before extractChanges(), which works from what the stack holds at that moment.
 */
#include "objects/bpropertyanimation.h"

#include "base/datastreamcodec.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/bobjectanimation.h"
#include "records/toolselection.h"

#include <QGraphicsItem>
#include <QSequentialAnimationGroup>
#include <QUndoStack>

#include <memory>

// How the replay draws each kind of stroke and shape again, and how erasing is replayed.
class TestReplaySteps : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and cleanup() after it, even after a failed one,
    // so no test sees another's objects or undo commands.
    void init();
    void cleanup();
    void arrowShowsItsHeadHalfWay();
    void segmentParallelAndWave();
    void straightLineTakesItsTimePerSegment();
    void softBrushReplaysInPieces();
    void roundOutlines();
    void erasuresMergeIntoOneFadingStep();
    void logNamesTheReplayedObjects();
    void speedChangeLeavesLaterStrokesWaiting();

private:
    // The returned pointer is for use within the current test; neither the helpers nor the tests
    // delete the path.
    BPath *addPath(ToolSelection::Tools tool, const QPainterPath &shape, int penWidth = 4);
    // One undo step that created these objects, as drawing them records it.
    void recordCreation(const QList<BPath *> &paths);
    // A failing check in here returns from this helper only, and the calling test runs on with the
    // failure recorded.
    void push(const BPropertiesList &undo, const BPropertiesList &redo);
    // The value of a fresh path step of the object at a progress.
    QPainterPath stepValue(BPath *path, qreal progress);

    // Replays are locals of the test functions, so they are destroyed before cleanup() releases
    // the document whose page they were given.
    std::unique_ptr<BDocument> document;
};

void TestReplaySteps::init()
{
    document = std::make_unique<BDocument>(BDocument::BoardDocument);
}

void TestReplaySteps::cleanup()
{
    document.reset();
}

BPath *TestReplaySteps::addPath(ToolSelection::Tools tool, const QPainterPath &shape, int penWidth)
{
    auto *path = new BPath(tool);
    path->setPath(shape, false);
    path->setPenWidth(penWidth);
    document->currentPage()->addObject(path);
    return path;
}

void TestReplaySteps::push(const BPropertiesList &undo, const BPropertiesList &redo)
{
    // The command goes onto the stack empty and is filled afterwards, first with its document and
    // then with the two property lists.
    auto *command = new BObjectListUndo(QStringLiteral("change"));
    QVERIFY(document->pushUndoCommand(command));
    command->setDocument(document.get());
    command->createUndoPoint(undo, redo);
}

void TestReplaySteps::recordCreation(const QList<BPath *> &paths)
{
    BPropertiesList undo;
    BPropertiesList redo;
    for (BPath *path : paths) {
        // Both lists grow in the same order, so their entries match path by path. All the paths
        // share one command; tests that need separate undo steps call this once per path.
        undo.append(path->takeUndoProperties());
        redo.append(path->properties(0));
    }
    push(undo, redo);
}

QPainterPath TestReplaySteps::stepValue(BPath *path, qreal progress)
{
    // The start text stays empty and the end text is the path's own outline. With a duration of
    // 1000, a progress of 0.25 becomes time 250.
    BPropertyAnimation step(path->objectId(), QStringLiteral("path"), QString(),
                            pathToBase64(path->path()), 1000);
    // The step is built with an object id rather than a pointer, so it gets the page before its
    // values are parsed.
    step.setPage(document->currentPage());
    if (!step.parseValues(true))
        return QPainterPath();
    step.setCurrentTime(static_cast<int>(1000 * progress));
    return step.currentValue().value<QPainterPath>();
}

void TestReplaySteps::arrowShowsItsHeadHalfWay()
{
    QPainterPath shape;
    shape.moveTo(100, 100);
    shape.lineTo(300, 100);
    BPath *arrow = addPath(ToolSelection::T_LINE_ARROW, shape, 5);
    // The shaft is 200 long from x = 100, so at half progress it ends at x = 200, and the head is
    // expected there rather than at the final end.
    const QPainterPath half = stepValue(arrow, 0.5);
    // Shaft from the start to the middle, then two head strokes from the middle.
    QCOMPARE(half.elementCount(), 6);
    const QPointF middle(200, 100);
    QCOMPARE(QPointF(half.elementAt(0)), QPointF(100, 100));
    QCOMPARE(QPointF(half.elementAt(1)), middle);
    // Collects the product of both tips' vertical offsets from the shaft; it ends negative only if
    // the tips lie on opposite sides.
    double sides = 1.0;
    // Elements 3 and 5 are the tips; the element before each is the move back to the middle of the
    // line.
    for (int head : {3, 5}) {
        QCOMPARE(QPointF(half.elementAt(head - 1)), middle);
        const QPointF tip = half.elementAt(head);
        QVERIFY(qAbs(QLineF(middle, tip).length() - 20.0) < 1e-6);
        // Turned 30 degrees back from the shaft.
        QVERIFY(tip.x() < middle.x());
        // angleTo() measures in one turning direction from 0 to 360, so one order of the lines
        // gives 30 and the other 330, depending on the side of the tip. Either order may match.
        QVERIFY(qAbs(QLineF(middle, tip).angleTo(QLineF(middle, QPointF(100, 100))) - 30.0) < 1e-6
                || qAbs(QLineF(middle, QPointF(100, 100)).angleTo(QLineF(middle, tip)) - 30.0)
                           < 1e-6);
        sides *= tip.y() - middle.y();
    }
    QVERIFY(sides < 0);
}

void TestReplaySteps::segmentParallelAndWave()
{
    // interpolateLine() gets the shape, progress and pen width as arguments, so this step needs no
    // page, real object or duration.
    BPropertyAnimation step(QStringLiteral("x"), QStringLiteral("path"), QString(), QString(), 0);
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(200, 0);

    // Circles of pen width + 2 at both ends of the drawn part.
    const auto segment = step.interpolateLine(ToolSelection::T_LINE_SEGMENT, 0.5, QVariant(),
                                              QVariant::fromValue(line), 4)
                                 .value<QPainterPath>();
    // Half of 200 is drawn, from 0 to 100. The circles have radius 4 + 2 = 6, which gives x from
    // -6 to 106, a width of 112, and a height of 12.
    QCOMPARE(segment.boundingRect(), QRectF(-6, -6, 112, 12));

    // The second line of a parallel pair is drawn to the same fraction.
    QPainterPath pair;
    pair.moveTo(0, 50);
    pair.lineTo(100, 50);
    pair.moveTo(0, 0);
    pair.lineTo(100, 0);
    const auto parallel = step.interpolateLine(ToolSelection::T_LINE_PARALLEL, 0.25, QVariant(),
                                               QVariant::fromValue(pair), 2)
                                  .value<QPainterPath>();
    // The result lists the lines in the reverse of the input order: the one at y = 0, added last,
    // comes first. A quarter of 100 puts both ends at x = 25.
    QCOMPARE(parallel.elementCount(), 4);
    QCOMPARE(QPointF(parallel.elementAt(1)), QPointF(25, 0));
    QCOMPARE(QPointF(parallel.elementAt(2)), QPointF(0, 50));
    QCOMPARE(QPointF(parallel.elementAt(3)), QPointF(25, 50));

    // A wave is quadratic pieces, one unit of six pen widths each, alternating sides.
    const auto wave = step.interpolateLine(ToolSelection::T_LINE_WAVE, 0.6, QVariant(),
                                           QVariant::fromValue(line), 2)
                              .value<QPainterPath>();
    QList<double> sides;
    // QPainterPath stores a quadratic piece as a cubic: one CurveToElement with the first control
    // point, then two data elements. Counting the first kind gives one entry per piece, and its y
    // tells the side.
    for (int i = 1; i < wave.elementCount(); ++i) {
        if (wave.elementAt(i).type == QPainterPath::CurveToElement)
            sides.append(wave.elementAt(i).y);
    }
    // 0.6 of 200 is 120, and a unit is 6 * 2 = 12, so ten pieces fit exactly and the wave ends at
    // x = 120.
    QCOMPARE(sides.size(), 10);
    for (int i = 0; i < sides.size(); ++i) {
        QVERIFY(sides.at(i) != 0.0);
        if (i > 0)
            QVERIFY(sides.at(i) * sides.at(i - 1) < 0);
    }
    QVERIFY(qAbs(wave.currentPosition().x() - 120) < 1e-6);
}

void TestReplaySteps::straightLineTakesItsTimePerSegment()
{
    QPainterPath shape;
    shape.moveTo(0, 0);
    shape.lineTo(100, 0);
    shape.lineTo(100, 100);
    shape.lineTo(0, 100);
    BPath *line = addPath(ToolSelection::T_LINE_LINE, shape);
    // With a recorded time of 0, the duration expected below has to come from the shape itself.
    line->setAnimationCreationTime(0);
    recordCreation({line});
    BObjectAnimation replay(document->currentPage(), nullptr);
    replay.extractChanges(document->undoStack(), {});
    QCOMPARE(replay.stepCount(), 1);
    // Three segments at 250 ms each.
    QCOMPARE(replay.group()->animationAt(0)->duration(), 750);
}

void TestReplaySteps::softBrushReplaysInPieces()
{
    QPainterPath shape;
    shape.moveTo(0, 0);
    // A zigzag of 40 elements, one move and 39 lines, so the size of a replayed piece can be told
    // from its element count.
    for (int i = 1; i < 40; ++i)
        shape.lineTo(i * 10, (i % 2) * 10);
    BPath *brush = addPath(ToolSelection::T_PEN_PAINT_BRUSH, shape, 12);
    brush->setAnimationCreationTime(1000);
    recordCreation({brush});
    BObjectAnimation replay(document->currentPage(), nullptr);
    replay.extractChanges(document->undoStack(), {});
    QCOMPARE(replay.stepCount(), 1);
    // Starting makes the replay active and pausing keeps the clock from moving it, so each
    // setCurrentTime() below sets the position exactly. The stroke's 1000 ms make time 500 a
    // progress of 0.5.
    replay.start();
    replay.pause();

    // Each value is only the new piece: the bounding corners, then the elements since the last.
    replay.group()->setCurrentTime(500);
    QCOMPARE(brush->drawProgress(), 0.5);
    const int firstHalf = brush->path().elementCount();
    // The order of the jumps matters: the value at 750 covers just the quarter since 500, so it
    // must have fewer elements than the first half.
    QVERIFY(firstHalf > 10 && firstHalf < 40);
    replay.group()->setCurrentTime(750);
    QCOMPARE(brush->drawProgress(), 0.75);
    QVERIFY(brush->path().elementCount() < firstHalf);
    QVERIFY(brush->graphicsItem()->isVisible());

    // Going back to the beginning starts over from nothing.
    replay.group()->setCurrentTime(100);
    QCOMPARE(brush->drawProgress(), 0.1);
    QCOMPARE(QPointF(brush->path().elementAt(0)), QPointF(0, 0));
    // A repeated run paints from nothing again.
    replay.group()->setCurrentTime(900);
    // Moving to 900 first leaves progress that the reset has to clear.
    replay.restoreInitialSettings(true);
    QCOMPARE(brush->drawProgress(), 0.0);
    replay.stop();
    // During the replay the object's path holds just a piece; this puts the whole outline back.
    replay.restoreFinalSettings();
    QCOMPARE(brush->path(), shape);
}

void TestReplaySteps::roundOutlines()
{
    QPainterPath round;
    round.addEllipse(QRectF(0, 0, 200, 100));
    BPath *ellipse = addPath(ToolSelection::T_SHAPE_ELLIPSE, round);
    const QPainterPath half = stepValue(ellipse, 0.5);
    // The drawn half may differ from half the real circumference by three percent of the whole.
    QVERIFY2(qAbs(half.length() / round.length() - 0.5) < 0.03,
             qPrintable(QString::number(half.length() / round.length())));

    QPainterPath circleShape;
    circleShape.addEllipse(QRectF(0, 0, 100, 100));
    BPath *circle = addPath(ToolSelection::T_SHAPE_CIRCLE, circleShape);
    const QPainterPath whole = stepValue(circle, 1.0);
    // A fully drawn circle has to close on its starting point.
    QCOMPARE(QPointF(whole.elementAt(whole.elementCount() - 1)), QPointF(whole.elementAt(0)));

    QPainterPath arcShape;
    // arcTo() draws a line from the current position to the arc's start, so moving there first
    // keeps a stray line from the origin out of the shape.
    arcShape.arcMoveTo(QRectF(0, 0, 100, 100), 0);
    arcShape.arcTo(QRectF(0, 0, 100, 100), 0, 180);
    BPath *arc = addPath(ToolSelection::T_LINE_ARC, arcShape);
    const QPainterPath arcWhole = stepValue(arc, 1.0);
    // The half circle's ends are 100 apart, so a distance above 50 shows that the finished arc was
    // not closed like the circle.
    QVERIFY(QLineF(arcWhole.elementAt(arcWhole.elementCount() - 1), arcWhole.elementAt(0)).length()
            > 50);
}

void TestReplaySteps::erasuresMergeIntoOneFadingStep()
{
    QPainterPath shape;
    shape.addRect(0, 0, 300, 40);
    BPath *stroke = addPath(ToolSelection::T_PEN_PEN, shape);
    recordCreation({stroke});
    const BPage *page = document->currentPage();
    const BProperties strokeKeys{{QStringLiteral("objectId"), stroke->objectId()},
                                 {QStringLiteral("pageId"), page->id()}};

    // An earlier deletion of the stroke, taken back: its step goes with the erasures.
    BProperties deletion = strokeKeys;
    deletion.insert(QStringLiteral("deleteObject"), QStringLiteral("1"));
    BProperties undeleted = strokeKeys;
    undeleted.insert(QStringLiteral("deleteObject"), QStringLiteral("0"));
    push({undeleted}, {deletion});

    QStringList erasers;
    for (int i = 0; i < 3; ++i) {
        QPainterPath cut;
        // The cuts span x from 50 to 80, 130 to 160 and 210 to 240, and reach past the stroke's
        // top and bottom, so each goes right through it.
        cut.addRect(50 + i * 80, -10, 30, 60);
        BPath *eraser = addPath(ToolSelection::T_PEN_PEN, cut);
        eraser->setAnimationEraserParent(stroke->objectId());
        erasers.append(eraser->objectId());
        recordCreation({eraser});
    }

    BObjectAnimation replay(document->currentPage(), nullptr);
    replay.extractChanges(document->undoStack(), {});
    QList<BPropertyAnimation *> eraserSteps;
    for (int i = 0; i < replay.stepCount(); ++i) {
        // The cast is unchecked and relies on the group holding nothing but BPropertyAnimation
        // steps.
        auto *step = static_cast<BPropertyAnimation *>(replay.group()->animationAt(i));
        QVERIFY(!(step->objectId() == stroke->objectId()
                  && step->propertyName() == QLatin1String("deleteObject")));
        if (step->propertyName() == QLatin1String("animationEraserParent"))
            eraserSteps.append(step);
    }
    QCOMPARE(eraserSteps.size(), 1);
    BPropertyAnimation *step = eraserSteps.first();
    // The merged step belongs to the erased stroke, not to an eraser. It names the erasers in
    // drawing order and leads from the untouched outline to the cut one.
    QCOMPARE(step->objectId(), stroke->objectId());
    QCOMPARE(step->duration(), 500);
    QCOMPARE(step->eraserObjectIds(), erasers);
    QCOMPARE(pathFromBase64(step->fromText()), shape);
    QVERIFY(pathFromBase64(step->toText()) != shape);
    bool published = false;
    for (const BProperties &record : replay.animationProperties()) {
        if (record.value(QStringLiteral("propertyName"))
            == QLatin1String("animationEraserParent")) {
            QCOMPARE(record.value(QStringLiteral("animationEraserObjects")),
                     erasers.join(QLatin1Char(';')));
            published = true;
        }
    }
    QVERIFY(published);

    // Half-way the stroke is half faded while the eraser strokes show.
    replay.start();
    replay.pause();
    const int index = replay.group()->indexOfAnimation(step);
    // The group's time runs from its own start, so the durations of the earlier steps are added
    // up; 250 more is the middle of the 500 ms step.
    int before = 0;
    for (int i = 0; i < index; ++i)
        before += replay.group()->animationAt(i)->duration();
    replay.group()->setCurrentTime(before + 250);
    QVERIFY(qAbs(stroke->graphicsItem()->opacity() - 0.5) < 0.01);
    for (const QString &id : erasers) {
        QGraphicsItem *item = page->objectById(id)->graphicsItem();
        QVERIFY(item->isVisible());
        QCOMPARE(item->opacity(), 1.0);
    }
}

void TestReplaySteps::logNamesTheReplayedObjects()
{
    QPainterPath a;
    a.moveTo(0, 0);
    a.lineTo(50, 50);
    QPainterPath b;
    b.moveTo(100, 0);
    b.lineTo(150, 50);
    BPath *first = addPath(ToolSelection::T_PEN_PEN, a);
    BPath *second = addPath(ToolSelection::T_PEN_PEN, b);
    first->setAnimationCreationTime(300);
    second->setAnimationCreationTime(300);
    recordCreation({first});
    recordCreation({second});
    // The capture has to exist before extractChanges(), during which the expected messages are
    // written.
    LogCapture log;
    BObjectAnimation replay(document->currentPage(), nullptr);
    replay.extractChanges(document->undoStack(), {});
    bool named = false;
    // qAsConst() keeps the loop from detaching a shared Qt container. Both ids must stand in the
    // same message.
    for (const QString &line : qAsConst(log.lines)) {
        if (line.contains(QLatin1String("Extracting changes for BObjectAnimation. Objects:"))
            && line.contains(first->objectId()) && line.contains(second->objectId()))
            named = true;
    }
    QVERIFY(named);
    QVERIFY(log.contains(QStringLiteral("animation count: 2")));
}

void TestReplaySteps::speedChangeLeavesLaterStrokesWaiting()
{
    QPainterPath a;
    a.moveTo(0, 0);
    a.lineTo(50, 50);
    a.lineTo(100, 0);
    QPainterPath b;
    b.moveTo(200, 0);
    b.lineTo(250, 50);
    b.lineTo(300, 0);
    BPath *first = addPath(ToolSelection::T_PEN_PEN, a);
    BPath *second = addPath(ToolSelection::T_PEN_PEN, b);
    first->setAnimationCreationTime(400);
    second->setAnimationCreationTime(400);
    recordCreation({first});
    recordCreation({second});
    BObjectAnimation replay(document->currentPage(), nullptr);
    replay.extractChanges(document->undoStack(), {});
    replay.start();
    replay.pause();
    // The first stroke takes the time up to 400, so 200 is half-way through it and before the
    // second one's turn.
    replay.group()->setCurrentTime(200);
    QVERIFY(first->graphicsItem()->isVisible());
    QVERIFY(!second->graphicsItem()->isVisible());
    replay.setSpeedMultiplier(2.0);
    // The second stroke's turn has not come: it stays hidden at any speed.
    QVERIFY(!second->graphicsItem()->isVisible());
    // Doubling the speed halves the times: position 200 becomes 100, still half-way through the
    // first stroke, which now takes 200.
    QCOMPARE(replay.group()->currentTime(), 100);
}

// The moc output is included below because the Q_OBJECT class is declared in this source file.
TAVRIN_TEST_MAIN(TestReplaySteps)
#include "tst_bpropertyanimation.moc"
