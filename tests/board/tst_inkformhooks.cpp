/*
 * Feeds sketch strokes, recognition results and flow-chart notes to the board's controller and
 * checks what ends up on the page, on the scene alone, or nowhere. Most signals are emitted by
 * hand on the shared Inkform instance, so no test has to wait for a real recognition timer. The
 * recogniser, the current tool and the text-edit mode outlive a document, while init() and
 * cleanup() give each test a document of its own. Flow-chart tests draw through sketch(), which
 * takes the controller's own path for a finished stroke, and buildTwoLinkedShapes() turns three
 * such strokes into page objects.
 */
#include "board/viewcontroller.h"
#include "boardrig.h"

#include "board/selection.h"
#include "common/sketchstrokes.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "objects/chart.h"
#include "recognition/inkform/inkform.h"
#include "recognition/inkform/inkformflowchart.h"
#include "recognition/inkform/inkformpiechart.h"
#include "records/toolselection.h"

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QUndoStack>

// Sketch recognition results, flow-chart notes and charts drawn as pictures, through the
// board's controller.
class TestInkformHooks : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pieChartReplacesItsStrokes();
    void auxiliaryObjectsOnlyTouchTheScene();
    void descriptionTimeoutWaitsForPenUp();
    void flowChartNoteIsMadeOnce();
    void flowChartNoteNeedsOneShape();
    void renderedChartShowsNothingElse();
    void finishedStrokesReachTheFlowChart();
    void deletingABuiltShapeTakesItsConnector();
    void undoingABuiltChartLeavesNoDanglingLinks();
    void strokesGoneWithTheirDocumentAreNotReportedAgain();

private:
    QStringList publishedIds(const QSignalSpy &spy, const QString &key, const QString &value) const;
    void pressScene(QEvent::Type type);
    QImage renderChartImage(Chart *chart);
    // A flow-chart stroke drawn on the scene and finished as the board finishes it.
    QPointer<BPath> sketch(const QList<QPointF> &points);
    // Two rectangles one above the other and a line between them, built on the page.
    bool buildTwoLinkedShapes();
    QList<BPath *> pageObjectsOfType(int type) const;
};

void TestInkformHooks::initTestCase()
{
    buildBoard(QSize(640, 480), QSize(800, 600), false);
}

void TestInkformHooks::init()
{
    openDocument(QRectF(0, 0, 1000, 800));
    // The result is not needed; the controller has to have asked for its Inkform before a test
    // emits signals on the shared instance.
    controller->getInkform();
}

void TestInkformHooks::cleanup()
{
    // A failed check returns from its test at once, possibly with this mode still on, so it is
    // switched off here for the next test.
    ToolSelection::instance()->setInkformTextEditActive(false);
    // The selection is emptied while the page and its objects still exist, so closeDocument() has
    // to come after it.
    controller->selection()->removeSelectedItems();
    closeDocument();
}

// The first argument of each spied call is a list of records. Ids are collected in publishing
// order and repeats are kept, so comparing with an exact list also catches an object that was
// reported twice.
QStringList TestInkformHooks::publishedIds(const QSignalSpy &spy, const QString &key,
                                           const QString &value) const
{
    QStringList ids;
    for (const QList<QVariant> &call : spy) {
        for (const BProperties &record : call.at(0).value<BPropertiesList>()) {
            if (record.value(key) == value)
                ids.append(record.value(QStringLiteral("objectId")));
        }
    }
    return ids;
}

// sendEvent() delivers the event before it returns, so the scene has handled the press or release
// when the next line of the test runs.
void TestInkformHooks::pressScene(QEvent::Type type)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(Qt::LeftButton);
    // buttons() tells what is held after the event: a release carries none, although button()
    // still names the left button that went up.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setScenePos(QPointF(900, 700));
    QApplication::sendEvent(page(), &event);
}

// Five strokes on the page and one on the scene alone are reported as recognised together with one
// chart. The page has to end with just the chart, and the published records have to match that
// change exactly.
void TestInkformHooks::pieChartReplacesItsStrokes()
{
    BObjectList strokes;
    QStringList strokeIds;
    for (int i = 0; i < 5; ++i) {
        BPath *stroke = addPath(QRectF(100 + 10 * i, 100, 50, 50));
        strokes.append(stroke);
        strokeIds.append(stroke->objectId());
    }
    // A sketch stroke that only ever lived on the scene goes too, and is not left behind.
    QPointer<BPath> sketchOnly = new BPath(ToolSelection::T_INKFORM_PIE_CHART);
    page()->addGraphicsItem(sketchOnly);
    auto *chart = new Chart(QRectF(100, 100, 325, 325), QString());

    // Spying starts after the strokes were added, so the records hold only what the replacement
    // publishes.
    QSignalSpy published(controller, &ViewController::documentUpdate);
    emit Inkform::instance()->recognitionFinished({chart},
                                                  strokes + BObjectList{sketchOnly.data()});

    const QList<BObject *> objects = page()->objects();
    QCOMPARE(objects.size(), 1);
    QCOMPARE(objects.first(), chart);
    // A QPointer becomes null only when its object is destroyed, so this proves more than the
    // stroke having left the scene.
    QVERIFY(sketchOnly.isNull());
    QStringList removed
            = publishedIds(published, QStringLiteral("deleteObject"), QStringLiteral("1"));
    // Both lists are sorted because the order in which strokes are deleted does not matter here.
    removed.sort();
    strokeIds.sort();
    // Equality also shows that the scene-only stroke was not published as deleted: its id is
    // missing from strokeIds.
    QCOMPARE(removed, strokeIds);
    QCOMPARE(publishedIds(published, QStringLiteral("objectType"), QStringLiteral("T_CHART")),
             QStringList{chart->objectId()});
}

// The first list of the signal puts objects on the scene and the second takes them off. Neither
// step may reach the page's objects or be published.
void TestInkformHooks::auxiliaryObjectsOnlyTouchTheScene()
{
    auto *mark = new BPath(ToolSelection::T_INKFORM_PIE_CHART);
    QSignalSpy published(controller, &ViewController::documentUpdate);
    emit Inkform::instance()->processAuxilaryObjects({mark}, {});
    QCOMPARE(mark->scene(), page());
    QVERIFY(page()->objects().isEmpty());

    emit Inkform::instance()->processAuxilaryObjects({}, {mark});
    QVERIFY(!mark->scene());
    QCOMPARE(published.count(), 0);
    // Taking the mark off the scene does not destroy it, so the test still owns it and deletes it.
    delete mark;
}

// The same timeout signal is sent twice, once with the button held and once after the release.
// Only the second may end the pending description.
void TestInkformHooks::descriptionTimeoutWaitsForPenUp()
{
    Inkform *inkform = Inkform::instance();
    inkform->setTool(ToolSelection::T_INKFORM_PIE_CHART);
    auto *pie = qobject_cast<InkformPieChart *>(inkform->currentRecognizer());
    QVERIFY(pie);
    auto *outline = new BPath(ToolSelection::T_INKFORM_PIE_CHART);
    // The outline spans 100 to 300 in both directions, so the mark that starts at (150, 150) below
    // begins on this chart.
    pie->addOutline(outline, QRectF(100, 100, 200, 200));

    // A cell mark starting on the chart starts a description.
    ToolSelection::instance()->setInkformTextEditActive(true);
    auto *mark = new BPath(ToolSelection::T_INKFORM_PIE_CHART);
    page()->addGraphicsItem(mark);
    QPainterPath markPath(QPointF(150, 150));
    markPath.lineTo(160, 160);
    QVERIFY(pie->handleDescriptionStroke(mark, markPath));
    QVERIFY(pie->isDescriptionPending());

    // The press lands at (900, 700), far from chart and mark: a button held anywhere on the scene
    // is enough to delay the reading.
    pressScene(QEvent::GraphicsSceneMousePress);
    emit inkform->descriptionTimerTimeout();
    QVERIFY(pie->isDescriptionPending());
    QCOMPARE(mark->scene(), page());

    // After the release the description is read: without strokes it is empty and dropped.
    pressScene(QEvent::GraphicsSceneMouseRelease);
    emit inkform->descriptionTimerTimeout();
    QVERIFY(!pie->isDescriptionPending());
    QVERIFY(!pie->cellMark());
    QVERIFY(!mark->scene());
    // Dropping the description only took the mark off the scene; deleting it is left to the test.
    delete mark;

    pie->reset();
    QVERIFY(pie->charts().isEmpty());
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

// The first call makes a note and selects it in place of the shape. The second call, with the
// shape selected again, has to find that same note instead of making another.
void TestInkformHooks::flowChartNoteIsMadeOnce()
{
    BPath *shape = addRectangleShape(controller, QRectF(100, 100, 200, 120), true);
    Inkform::instance()->setTool(ToolSelection::T_INKFORM_FLOW_CHART);
    Selection *frame = controller->selection();
    frame->addObject(shape, true);

    controller->addNoteToFlowChartShape();
    QCOMPARE(frame->selectedObjects().size(), 1);
    auto *note = dynamic_cast<BText *>(frame->selectedObjects().first());
    QVERIFY(note);
    // The two classes are compared through BObject, the base they share.
    QVERIFY(note != static_cast<BObject *>(shape));
    QCOMPARE(note->scene(), page());
    QVERIFY(!page()->objects().contains(note));
    // The width follows the shape's scene bounds, which an outline can make larger than the 200
    // asked for: bounds of 202 would give a text width of 192.
    QCOMPARE(note->textWidth(), shape->sceneBoundingRect().width() - 10);
    QVERIFY(note->sceneBoundingRect().top() >= shape->sceneBoundingRect().top() + 4);

    // The first call left the note selected, so the shape has to be selected anew before the
    // second one.
    frame->removeSelectedItems();
    frame->addObject(shape, true);
    controller->addNoteToFlowChartShape();
    QCOMPARE(frame->selectedObjects(), BObjectList{note});
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

// Two selected shapes, and then a selected text, are both refused. An unchanged selection shows
// it, since a new note would have taken the selection over.
void TestInkformHooks::flowChartNoteNeedsOneShape()
{
    BPath *first = addRectangleShape(controller, QRectF(100, 100, 100, 100), true);
    BPath *second = addRectangleShape(controller, QRectF(300, 100, 100, 100), true);
    BText *text
            = static_cast<BText *>(page()->addText(QRectF(500, 100, 100, 40), QStringLiteral("t")));
    Inkform::instance()->setTool(ToolSelection::T_INKFORM_FLOW_CHART);
    Selection *frame = controller->selection();

    frame->addObject(first, true);
    frame->addObject(second, true);
    controller->addNoteToFlowChartShape();
    QCOMPARE(frame->selectedObjects(), (BObjectList{first, second}));

    frame->removeSelectedItems();
    frame->addObject(text, true);
    controller->addNoteToFlowChartShape();
    QCOMPARE(frame->selectedObjects(), BObjectList{text});
    // property() gives an invalid QVariant for a name that was never set, so no note was attached
    // to the shape.
    QVERIFY(!first->property("noteObject").isValid());
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

// The image starts fully transparent, so a pixel with alpha above zero was painted by
// renderChart().
QImage TestInkformHooks::renderChartImage(Chart *chart)
{
    QImage image(1000, 800, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    controller->renderChart(&painter, chart);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

// The chart is rendered under a cover, from a page that is not shown, and alone. All three images
// have to be equal pixel for pixel, and the pages must keep their objects in order.
void TestInkformHooks::renderedChartShowsNothingElse()
{
    ChartData data;
    data.values = {1, 2, 3};
    data.labels = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // As recognised pie charts are: whatever lies under the chart would show through.
    data.backgroundColor = Qt::transparent;
    auto *chart = new Chart(QPointF(100, 100), QSizeF(325, 325), data, QString());
    controller->addToCurrentPage(chart, true);
    BPath *cover = addRectangleShape(controller, QRectF(150, 150, 200, 200), true);
    cover->setBrush(QBrush(QColor(1, 254, 3)));
    const QList<BObject *> before = page()->objects();

    const QImage covered = renderChartImage(chart);
    QCOMPARE(page()->objects(), before);

    // The same chart on another page, with the cover on the page shown.
    BPage *other = document()->appendPage(QString(), QString());
    auto *elsewhere = new Chart(QPointF(100, 100), QSizeF(325, 325), chart->chartData(), QString());
    other->addObject(elsewhere);
    const QImage fromOtherPage = renderChartImage(elsewhere);
    QCOMPARE(page()->objects(), before);
    QCOMPARE(other->objects(), QList<BObject *>{elsewhere});

    page()->removeObject(cover, true);
    const QImage alone = renderChartImage(chart);
    // Three blank images would be equal too. The chart covers 325 x 325 = 105625 pixels from (100,
    // 100), and more than 1000 of them must be painted for the comparison to mean anything.
    int drawn = 0;
    for (int y = 100; y < 425; ++y) {
        for (int x = 100; x < 425; ++x)
            drawn += qAlpha(alone.pixel(x, y)) > 0 ? 1 : 0;
    }
    QVERIFY(drawn > 1000);
    QCOMPARE(covered, alone);
    QCOMPARE(fromOtherPage, alone);
}

// Detection may delete the stroke, so the result is a QPointer, and callers have to expect it to
// be null.
QPointer<BPath> TestInkformHooks::sketch(const QList<QPointF> &points)
{
    Inkform::instance()->setTool(ToolSelection::T_INKFORM_FLOW_CHART);
    auto *stroke = new BPath(ToolSelection::T_INKFORM_FLOW_CHART);
    const QPainterPath path = SketchStrokes::pathOf(points);
    stroke->setPath(path, false);
    // The stroke is on the scene before detection starts, as a stroke drawn with the pen would be.
    page()->addGraphicsItem(stroke);
    controller->doInkformDetection(path, 0, stroke);
    return stroke;
}

bool TestInkformHooks::buildTwoLinkedShapes()
{
    sketch(SketchStrokes::roughRectangle(QRectF(100, 100, 200, 100)));
    sketch(SketchStrokes::roughRectangle(QRectF(100, 300, 200, 100)));
    // The rectangles end at y = 200 and begin at y = 300, so the line from 205 to 295 stops five
    // short of each and still has to count as linking them.
    sketch(SketchStrokes::straightLine(QPointF(200, 205), QPointF(200, 295)));
    Inkform::instance()->buildObjects();
    return pageObjectsOfType(ToolSelection::T_FLOWSHAPE_PROCESS).size() == 2
           && pageObjectsOfType(ToolSelection::T_FLOWSHAPE_LINE).size() == 1;
}

// Matches come in page order. The cast gives null for an object that is no BPath, so ask only for
// types drawn as paths.
QList<BPath *> TestInkformHooks::pageObjectsOfType(int type) const
{
    QList<BPath *> found;
    for (BObject *object : page()->objects()) {
        if (object->objectType() == type)
            found.append(dynamic_cast<BPath *>(object));
    }
    return found;
}

void TestInkformHooks::finishedStrokesReachTheFlowChart()
{
    // A shape is kept on the scene, not on the page; a connector touching nothing is deleted.
    QPointer<BPath> shape = sketch(SketchStrokes::roughRectangle(QRectF(100, 100, 200, 100)));
    // The first stroke made the tool's recogniser; the next ones reuse it.
    InkformRecognizer *recognizer = Inkform::instance()->currentRecognizer();
    QVERIFY(qobject_cast<InkformFlowChart *>(recognizer));
    QPointer<BPath> loose
            = sketch(SketchStrokes::straightLine(QPointF(600, 500), QPointF(800, 500)));
    QCOMPARE(shape->scene(), page());
    QVERIFY(page()->objects().isEmpty());
    // The loose line may already be deleted or just be off the scene here; the next check waits
    // for its deletion.
    QVERIFY(!loose || !loose->scene());
    QTRY_VERIFY(loose.isNull());
    QCOMPARE(Inkform::instance()->currentRecognizer(), recognizer);
    QCOMPARE(Inkform::instance()->recognizer(ToolSelection::T_INKFORM_FLOW_CHART), recognizer);

    // In the text-edit mode a stroke stays whatever its recogniser makes of it.
    ToolSelection::instance()->setInkformTextEditActive(true);
    QPointer<BPath> written
            = sketch(SketchStrokes::straightLine(QPointF(600, 600), QPointF(800, 600)));
    // Runs any deletion that was put off with deleteLater(), so a stroke wrongly given up would be
    // gone before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(written);
    QCOMPARE(written->scene(), page());
    ToolSelection::instance()->setInkformTextEditActive(false);
    // The written stroke belongs to no page, so the test removes and deletes it itself.
    page()->removeGraphicsItem(written);
    delete written.data();

    // Choosing another tool withdraws the sketch.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    QTRY_VERIFY(shape.isNull());
}

// The line links both shapes, so removing one of them has to take the line along and leave the
// other shape.
void TestInkformHooks::deletingABuiltShapeTakesItsConnector()
{
    QVERIFY(buildTwoLinkedShapes());
    BPath *upper = pageObjectsOfType(ToolSelection::T_FLOWSHAPE_PROCESS).first();
    controller->removeSceneObjects({upper});
    QCOMPARE(pageObjectsOfType(ToolSelection::T_FLOWSHAPE_PROCESS).size(), 1);
    QVERIFY(pageObjectsOfType(ToolSelection::T_FLOWSHAPE_LINE).isEmpty());
}

void TestInkformHooks::undoingABuiltChartLeavesNoDanglingLinks()
{
    QUndoStack *stack = document()->undoStack();
    const int before = stack->index();
    QVERIFY(buildTwoLinkedShapes());
    // Without a new step the loop below would not run and the test would prove nothing.
    QVERIFY(stack->index() > before);
    // Back step by step; after each, the shapes left are moved and their links read.
    while (stack->index() > before) {
        stack->undo();
        for (BPath *shape : pageObjectsOfType(ToolSelection::T_FLOWSHAPE_PROCESS)) {
            shape->moveBy(20, 0);
            // The signal is emitted by hand with the same offset as the move, so whatever follows
            // a moved shape reacts after every undo step.
            emit shape->itemMoved(QPointF(20, 0));
            for (BPath *line : InkformFlowChart::connectedLines(shape))
                QVERIFY(page()->objects().contains(line));
        }
    }
    QVERIFY(pageObjectsOfType(ToolSelection::T_FLOWSHAPE_LINE).isEmpty());
}

void TestInkformHooks::strokesGoneWithTheirDocumentAreNotReportedAgain()
{
    sketch(SketchStrokes::roughRectangle(QRectF(100, 100, 200, 100)));
    QPointer<BPath> second = sketch(SketchStrokes::roughRectangle(QRectF(100, 300, 200, 100)));
    QVERIFY(second);
    closeDocument();
    // Deletion can be put off, so the stroke has to be really gone before the next document opens.
    QTRY_VERIFY(second.isNull());
    openDocument(QRectF(0, 0, 1000, 800));

    QSignalSpy finished(Inkform::instance(), &Inkform::recognitionFinished);
    // Leaving the flow-chart tool ends the sketch and reports it once; the strokes, its second
    // argument, must be empty because they went with the first document.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.first().at(1).value<BObjectList>().isEmpty());
    QVERIFY(page()->objects().isEmpty());
}

TAVRIN_TEST_MAIN(TestInkformHooks)
#include "tst_inkformhooks.moc"
