/*
 * Opens tool windows through ToolSelection or the controller, then emits the signals those windows
 * send when the user is done, and checks what appears on the page. The window, view, controller
 * and document come from BoardRig: the board is built once, and each test gets a new document and
 * the pen tool. Because the windows and the view stay between tests, a test that shows an
 * instrument or zooms the view generally puts it back at its end. Positions go out as screen
 * points and are compared in scene coordinates, with small tolerances.
 */
#include "board/viewcontroller.h"
#include "boardrig.h"

#include "board/graphicsview.h"
#include "board/selection.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "instruments/compass.h"
#include "instruments/coordinatesettingswidget.h"
#include "instruments/geoprotractor.h"
#include "instruments/protractor.h"
#include "instruments/ruler.h"
#include "instruments/triangle.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bcomplexshape.h"
#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "objects/bobjectanimation.h"
#include "objects/chart.h"
#include "objects/chartconfig.h"
#include "objects/chartdata.h"
#include "objects/replaywidget.h"
#include "objects/table.h"
#include "objects/tableconfig.h"
#include "media/physicalshowclassic.h"
#include "media/screencamera.h"
#include "ocr_speech/sttwidget.h"
#include "presentation/mandala.h"
#include "presentation/slideshow.h"
#include "presentation/slideshowwidget.h"
#include "recognition/handwriting/handrecognitiontext.h"
#include "widgets/dialogs/themewidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

// The tool windows the controller opens on request, and the page objects it makes of what they
// hand back: each result lands on the current page as one undo step.
class TestToolLaunchers : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rulerIsMadeOnceAndItsLineIsOneUndoStep();
    void instrumentsArePlacedWhereAsked();
    void setSquaresAreTheirOwnInstruments();
    void compassSpans_data();
    void compassSpans();
    void compassPieIsASector();
    void lineDrawnRightToLeftKeepsItsDirection();
    void onlyThePlainProtractorFoldsItsAngle();
    void coordinateSystemsFromTheDialog();
    void newTableIsPlacedSelectedAndOneStep();
    void chartIsAddedOrEditedAsTheEditorSays();
    void borderFillRecoloursTheTopmostShape();
    void borderFillFindsNoShape();
    void voteSettingsOnlyTellTheTeacher();
    void replayBarSitsAboveTheClassicBar();
    void resultsWithoutAPageAddNothing();
    void mandalaTakesOverThePageAndGivesItBack();
    void mandalaColourGroupsBecomeAGroup();
    void recognisedTextLandsAsText();
    void emptyRecognitionSaysSo();
    void slideShowSetUpNeedsASlideShow();
    void windowsOfLayersAboveNeedTheirMaker();
    void cameraAndRecorderAreMadeOnce();
    void speechWindowIsMadeOnceAndItsTextLands();

private:
    void drawOnViewport(const QList<QPoint> &points);
    QPoint screenPoint(const QPointF &scenePoint) const;
    // Counts the steps on the document's stack. Tests read it just before the action and compare
    // the difference, so steps from their set-up do not matter.
    int undoSteps() const { return document()->undoStack()->count(); }
    QList<BObject *> objectsOfType(int type);
};

void TestToolLaunchers::initTestCase()
{
    buildBoard(QSize(800, 600), QSize(1000, 700), true);
    window->show();
    // Screen positions are only meaningful once the window is really shown, and screenPoint
    // depends on them.
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
}

void TestToolLaunchers::init()
{
    openDocument(QRectF(0, 0, 800, 600));
    // ToolSelection is shared by all the tests, so a tool chosen in one would otherwise still be
    // active in the next.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
}

void TestToolLaunchers::cleanup()
{
    closeDocument();
}

// The instruments report in screen coordinates, so scene points take the way back through the
// view. mapFromScene rounds to whole pixels, which is one reason later comparisons allow a small
// difference.
QPoint TestToolLaunchers::screenPoint(const QPointF &scenePoint) const
{
    return view->mapToGlobal(view->mapFromScene(scenePoint));
}

// Keeps the order of the page's object list. Tests that take the first, second or last result rely
// on it.
QList<BObject *> TestToolLaunchers::objectsOfType(int type)
{
    QList<BObject *> found;
    for (BObject *object : page()->objects())
        if (object->objectType() == type)
            found.append(object);
    return found;
}

void TestToolLaunchers::rulerIsMadeOnceAndItsLineIsOneUndoStep()
{
    ToolSelection *tools = ToolSelection::instance();
    tools->showMathTool(ToolSelection::MMT_RULER);
    // Asking again must show the same ruler, so the window still has one Ruler child afterwards.
    tools->showMathTool(ToolSelection::MMT_RULER);
    QCOMPARE(window->findChildren<Ruler *>().size(), 1);
    Ruler *ruler = controller->ruler();
    QVERIFY(ruler && ruler->isVisible());

    QSignalSpy published(controller, &ViewController::documentUpdate);
    const int before = undoSteps();
    // Emitting the ruler's signal takes the place of drawing along its edge. The rest of the path,
    // from screen points to an object on the page, is the controller's own.
    emit ruler->createLine(QLineF(screenPoint(QPointF(100, 100)), screenPoint(QPointF(300, 100))));
    const QList<BObject *> lines = objectsOfType(ToolSelection::T_LINE_LINE);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(undoSteps(), before + 1);
    QVERIFY(published.count() >= 1);
    const QRectF bounds = lines.first()->graphicsItem()->sceneBoundingRect();
    // The bounding rectangle includes the width of the pen, and the end points were rounded to
    // pixels, so each side may be off by less than 5.
    QVERIFY(qAbs(bounds.left() - 100) < 5 && qAbs(bounds.right() - 300) < 5);

    tools->hideRuler();
    QVERIFY(!ruler->isVisible());
}

void TestToolLaunchers::instrumentsArePlacedWhereAsked()
{
    controller->showRuler(QPoint(200, 150));
    QCOMPARE(controller->ruler()->pos(), QPoint(200, 150));
    // The point (0, 0) means that no place was asked for, and the ruler is centred in the window.
    // The centre of its body is measured, not that of the whole widget.
    controller->showRuler(QPoint(0, 0));
    const QPointF centre = controller->ruler()->pos() + controller->ruler()->bodyCentre();
    QVERIFY(qAbs(centre.x() - window->width() / 2.0) <= 1.0);
    QVERIFY(qAbs(centre.y() - window->height() / 2.0) <= 1.0);
}

void TestToolLaunchers::setSquaresAreTheirOwnInstruments()
{
    // Hiding instruments never made does nothing.
    controller->hideCompass();
    controller->hideProtractor();
    controller->hideGeoProtractor();
    controller->hideProtractorToggleable();

    // The 30 and 45 degree set squares are two separate Triangle objects. Each is made when first
    // asked for, so the second pointer is still null after the first request.
    ToolSelection::instance()->showMathTool(ToolSelection::MMT_SETQUARD_30);
    Triangle *thirty = controller->setSquare();
    QVERIFY(thirty && thirty->isVisible());
    QCOMPARE(thirty->acuteAngle(), 30.0);
    QVERIFY(!controller->triangleSquare());

    ToolSelection::instance()->showMathTool(ToolSelection::MMT_SETQUARD_45);
    Triangle *fortyFive = controller->triangleSquare();
    QVERIFY(fortyFive && fortyFive->isVisible());
    QCOMPARE(fortyFive->acuteAngle(), 45.0);

    // Hiding one set square must leave the other on screen.
    ToolSelection::instance()->hideTriangleSquare();
    QVERIFY(!fortyFive->isVisible());
    QVERIFY(thirty->isVisible());
    thirty->hide();
}

void TestToolLaunchers::compassSpans_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("type");
    // A span of 360 degrees or more, in either direction, becomes a circle: -360 and 400 both do.
    // Anything shorter stays an arc, even at 359.
    QTest::newRow("full turn backwards") << -360.0 << int(ToolSelection::T_SHAPE_CIRCLE);
    QTest::newRow("more than a turn") << 400.0 << int(ToolSelection::T_SHAPE_CIRCLE);
    QTest::newRow("just short of a turn") << 359.0 << int(ToolSelection::T_SHAPE_ARC);
    QTest::newRow("quarter") << 90.0 << int(ToolSelection::T_SHAPE_ARC);
}

void TestToolLaunchers::compassSpans()
{
    QFETCH(double, span);
    QFETCH(int, type);
    ToolSelection::instance()->showMathTool(ToolSelection::MMT_COMPASSES);
    Compass *compass = controller->compass();
    QVERIFY(compass);
    const int before = undoSteps();
    // A QRect made from two corner points includes both, so in an unscaled view 200 to 400 is 201
    // pixels wide. The bounds check below leaves room for that and for the pen.
    const QRect screenRect(screenPoint(QPointF(200, 200)), screenPoint(QPointF(400, 400)));
    emit compass->createArc(screenRect, 0.0, span);
    QCOMPARE(page()->objects().size(), 1);
    QCOMPARE(page()->objects().first()->objectType(), type);
    QCOMPARE(undoSteps(), before + 1);
    const QRectF bounds = page()->objects().first()->graphicsItem()->sceneBoundingRect();
    // An arc need not fill its square, so the test only asks that the result stays within it.
    QVERIFY(bounds.right() <= 402 && bounds.left() >= 198);
    compass->hide();
}

void TestToolLaunchers::compassPieIsASector()
{
    controller->showCompass(QPoint(0, 0));
    const QRect screenRect(screenPoint(QPointF(200, 200)), screenPoint(QPointF(400, 400)));
    emit controller->compass()->createPie(screenRect, 0.0, 90.0);
    QCOMPARE(objectsOfType(ToolSelection::T_SHAPE_PIE).size(), 1);
    // The object was found by its type, so the cast to BPath holds.
    auto *pie = static_cast<BPath *>(objectsOfType(ToolSelection::T_SHAPE_PIE).first());
    // The sector starts at the centre and comes back to it.
    const QPainterPath outline = pie->path();
    // Path elements are in the item's own coordinates and have to be mapped before they can be
    // compared with the page. The square runs from 200 to 400, so its centre is (300, 300).
    const QPointF first = pie->mapToScene(outline.elementAt(0));
    const QPointF last = pie->mapToScene(outline.elementAt(outline.elementCount() - 1));
    QVERIFY(QLineF(first, QPointF(300, 300)).length() < 3);
    QVERIFY(QLineF(last, QPointF(300, 300)).length() < 3);
    controller->hideCompass();
}

void TestToolLaunchers::lineDrawnRightToLeftKeepsItsDirection()
{
    controller->showRuler(QPoint(0, 0));
    emit controller->ruler()->createLine(
            QLineF(screenPoint(QPointF(400, 200)), screenPoint(QPointF(100, 200))));
    const QList<BObject *> lines = objectsOfType(ToolSelection::T_LINE_LINE);
    QCOMPARE(lines.size(), 1);
    auto *line = static_cast<BPath *>(lines.first());
    const QPainterPath outline = line->path();
    const QPointF start = line->mapToScene(outline.elementAt(0));
    const QPointF end = line->mapToScene(outline.elementAt(outline.elementCount() - 1));
    // The bounding rectangle would be the same for both directions, so the order of the path's
    // points is checked: from x = 400 down to x = 100.
    QVERIFY2(start.x() > end.x(), "the line runs from its first point to its second");
    controller->hideRuler();
}

void TestToolLaunchers::onlyThePlainProtractorFoldsItsAngle()
{
    // A reflex angle: folding takes the smaller side, so the two protractors disagree.
    const QList<QLineF> arms{ QLineF(screenPoint(QPointF(300, 300)), screenPoint(QPointF(300, 200))),
                              QLineF(screenPoint(QPointF(300, 300)), screenPoint(QPointF(400, 300))) };
    controller->showProtractor(QPoint(0, 0));
    controller->showGeoProtractor(QPoint(0, 0));
    // A selected object is put on the page first, to show that making an angle clears the
    // selection.
    controller->selection()->addObject(addPath(QRectF(10, 10, 20, 20)), false);
    const int before = undoSteps();
    emit controller->protractor()->createAngle(arms);
    QVERIFY(controller->selection()->selectedObjects().isEmpty());
    auto *geo = window->findChild<GeoProtractor *>();
    QVERIFY(geo);
    emit geo->createAngle(arms);
    const QList<BObject *> angles = objectsOfType(ToolSelection::T_LINE_ANGLE);
    // Angles are listed in the order they were made: the plain protractor's first, the geometry
    // protractor's second.
    QCOMPARE(angles.size(), 2);
    QCOMPARE(undoSteps(), before + 2);

    // A reference angle built with folding off from the same arms, given directly in page
    // coordinates. It is never added to the page, so the test deletes it itself.
    auto *expected = new BComplexShape(ToolSelection::T_LINE_ANGLE, QString());
    QList<QLineF> pageArms{ QLineF(300, 300, 300, 200), QLineF(300, 300, 400, 300) };
    expected->setupAngle(pageArms, false);
    const QRectF unfolded = expected->boundingRect();
    delete expected;
    // Equal bounds would mean that both protractors treated the angle alike. Only the second is
    // held to the unfolded reference; for the first it is enough that it differs.
    QVERIFY(angles.at(0)->graphicsItem()->boundingRect() != angles.at(1)->graphicsItem()->boundingRect());
    QCOMPARE(angles.at(1)->graphicsItem()->boundingRect(), unfolded);
    controller->hideProtractor();
    controller->hideGeoProtractor();
}

void TestToolLaunchers::coordinateSystemsFromTheDialog()
{
    ToolSelection::instance()->showMathTool(ToolSelection::MMT_COORDINATE_SYSTEM);
    auto *dialog = window->findChild<CoordinateSettingsWidget *>();
    QVERIFY(dialog && dialog->isVisible());
    // The first argument picks the system: 0 gives the two-dimensional one and 1 the
    // three-dimensional one.
    emit dialog->coordSystem(0, 1, 1, 1);
    emit dialog->coordSystem(1, 2, 2, 2);
    QCOMPARE(objectsOfType(ToolSelection::T_SHAPE_2DCOORDSYSTEM).size(), 1);
    QCOMPARE(objectsOfType(ToolSelection::T_SHAPE_3DCOORDSYSTEM).size(), 1);
    dialog->hide();
}

void TestToolLaunchers::newTableIsPlacedSelectedAndOneStep()
{
    // The size is set before the picker opens and is used when the table is made: 2 by 3 gives the
    // 6 cells checked below.
    ToolSelection::instance()->setTableSize(2, 3);
    ToolSelection::instance()->showMiniTool(ToolSelection::MT_TABLE);
    TableConfig *picker = controller->tableConfig();
    QVERIFY(picker);
    const int before = undoSteps();
    emit picker->createTable();
    // The picker's request is queued.
    QTRY_COMPARE(objectsOfType(ToolSelection::T_TABLE).size(), 1);
    auto *table = static_cast<Table *>(objectsOfType(ToolSelection::T_TABLE).first());
    // Placing and selecting the new table must not add steps of their own.
    QCOMPARE(undoSteps(), before + 1);
    QCOMPARE(table->cells().size(), 6);
    // The table lands centred in the view by the size it is drawn at.
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    QVERIFY2((table->sceneBoundingRect().center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("table centred at %1,%2")
                                .arg(table->sceneBoundingRect().center().x())
                                .arg(table->sceneBoundingRect().center().y())));
    // The new table has to be the only selected object.
    QCOMPARE(controller->selection()->selectedObjects(), BObjectList{ table });
}

void TestToolLaunchers::chartIsAddedOrEditedAsTheEditorSays()
{
    ToolSelection::instance()->showMiniTool(ToolSelection::MT_CHART);
    ChartConfig *editor = controller->chartConfig();
    QVERIFY(editor);
    // The editor hands its result over as ChartData. With no chart set for editing, createChart
    // adds a new one.
    ChartData data;
    data.title = QStringLiteral("Marks");
    data.labels = QStringList{ QStringLiteral("A") };
    data.values = QList<double>{ 3.0 };
    emit editor->createChart(data);
    QList<BObject *> charts = objectsOfType(ToolSelection::T_CHART);
    QCOMPARE(charts.size(), 1);
    auto *chart = static_cast<Chart *>(charts.first());
    // Centred on the view by the size it is drawn at.
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    QVERIFY2((chart->sceneBoundingRect().center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("chart centred at %1,%2")
                                .arg(chart->sceneBoundingRect().center().x())
                                .arg(chart->sceneBoundingRect().center().y())));

    const int before = undoSteps();
    // From here the same signal changes this chart and adds none. The count stays at one, the
    // title changes in place, and the edit is one undo step.
    editor->setEditedChart(chart);
    data.title = QStringLiteral("Marks, edited");
    emit editor->createChart(data);
    QCOMPARE(objectsOfType(ToolSelection::T_CHART).size(), 1);
    QCOMPARE(chart->chartData().title, QStringLiteral("Marks, edited"));
    QCOMPARE(undoSteps(), before + 1);

    // Opening the editor for a new chart must drop the chart edited before, or the next result
    // would overwrite it.
    controller->showChart();
    QVERIFY(!editor->isEditingChart());
    editor->hideWidget();
}

void TestToolLaunchers::borderFillRecoloursTheTopmostShape()
{
    ToolSelection *tools = ToolSelection::instance();
    auto *bottom = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    auto *middle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    auto *top = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    int z = 0;
    for (BPath *shape : { bottom, middle, top }) {
        // All three rectangles cover x and y from 100 to 300, so the press at (100, 200) lies on
        // the left border of each. Only their stacking decides which one is recoloured.
        shape->makeRectangle(QRectF(100, 100, 200, 200));
        shape->finishDrawing();
        shape->setPenColor(Qt::black);
        controller->addToCurrentPage(shape, true);
        // The values are 1, 2 and 3, so the shape named top is drawn last and is the one to be
        // found.
        shape->setZValue(++z);
    }
    // The shapes are grouped so that the fill has to reach a child and not stop at the group.
    BObject *group = page()->addGroup({ bottom, middle, top });
    QVERIFY(group);
    tools->setCurrentTool(ToolSelection::T_FILL_BORDER);
    // The colour comes from the parameters of the current tool, so the tool must be chosen before
    // they are read and changed.
    ToolSelection::ToolParams params = tools->currentParams();
    params.strokeColor = Qt::red;
    tools->setCurrentParams(params, false);
    LogCapture log;
    const int before = undoSteps();
    // Pressed through the scene's tool dispatch, as the pointer would.
    QVERIFY(controller->checkTools(QPointF(100, 200)));
    QCOMPARE(top->pen().color(), QColor(Qt::red));
    QCOMPARE(middle->pen().color(), QColor(Qt::black));
    QCOMPARE(bottom->pen().color(), QColor(Qt::black));
    QCOMPARE(undoSteps(), before + 1);
    QVERIFY(!log.contains(QStringLiteral("Border fill is not available")));
}

void TestToolLaunchers::borderFillFindsNoShape()
{
    auto *picture = new BImage(QString());
    QPixmap pixels(100, 100);
    pixels.fill(Qt::blue);
    // The picture covers 50 to 150 both ways. A fill at (100, 100) hits it but finds no shape,
    // while (600, 500) hits nothing at all, and each case has its own log line.
    picture->setPixmap(QPointF(50, 50), pixels);
    controller->addToCurrentPage(picture, true);
    LogCapture log;
    controller->borderFill(QPointF(100, 100), Qt::red);
    QVERIFY(log.contains(QStringLiteral("Info: border fill unable to find shape object under mouse")));
    controller->borderFill(QPointF(600, 500), Qt::red);
    QVERIFY(log.contains(QStringLiteral("Info: border fill no items at pos")));
}

void TestToolLaunchers::voteSettingsOnlyTellTheTeacher()
{
    QSignalSpy said(controller, &ViewController::userMessage);
    // Counting the child widgets before and after shows that the request opened no window,
    // whatever its class might be.
    const int windows = window->findChildren<QWidget *>().size();
    controller->showVoteSettings();
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.first().at(0).toString(),
             QStringLiteral("This is a vote object, and it can only be edited by a teacher"));
    QCOMPARE(window->findChildren<QWidget *>().size(), windows);
}

void TestToolLaunchers::replayBarSitsAboveTheClassicBar()
{
    QWidget classicBar(window.get());
    classicBar.setGeometry(0, window->height() - 80, window->width(), 80);
    classicBar.show();
    // The controller only gets a pointer to a bar that lives in this function. It is cleared right
    // after the call, before the first check, because a failing check returns at once and destroys
    // the bar.
    controller->_classicMenu = &classicBar;
    addPath(QRectF(10, 10, 50, 50));
    // Starting the replay has to clear the selection, so something must be selected first.
    controller->selection()->addObject(page()->objects().first(), false);
    QSignalSpy blocked(controller, &ViewController::setBlockUi);
    controller->showPageReplay();
    controller->_classicMenu = nullptr;
    QVERIFY(controller->selection()->selectedObjects().isEmpty());
    ReplayWidget *bar = window->findChild<ReplayWidget *>();
    QVERIFY(bar);
    QCOMPARE(bar->x(), int(window->width() / 2.0 - bar->width() / 2.0));
    // Half the bar's height is left free between the bar and the menu. In a window 700 high, a bar
    // of 60 above the 80 of the menu would sit at 700 - 90 - 80 = 530.
    QCOMPARE(bar->y(), int(window->height() - 1.5 * bar->height() - classicBar.height()));
    // The interface is blocked while the bar is open and released when it closes, one signal for
    // each.
    QCOMPARE(blocked.count(), 1);
    QVERIFY(blocked.first().at(0).toBool());
    bar->closeClicked();
    QCOMPARE(blocked.count(), 2);
    QVERIFY(!blocked.last().at(0).toBool());
    // Objects given to deleteLater are normally destroyed by the event loop. Running the pending
    // deletions here keeps the bar from lasting into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestToolLaunchers::resultsWithoutAPageAddNothing()
{
    // The windows are opened while a page exists and their results come after it has gone, as when
    // a document is closed with an editor still open. Each call has to return without a page to
    // write to.
    controller->showTable();
    controller->showChart();
    closeDocument();
    controller->createTable();
    controller->createChart(ChartData());
    controller->borderFill(QPointF(10, 10), Qt::red);
    // A new document gives the test a page to look at and gives cleanup one to close.
    openDocument(QRectF(0, 0, 800, 600));
    QVERIFY(page()->objects().isEmpty());
    controller->chartConfig()->hideWidget();
}

// Draws one stroke with the left button: a press at the first point, a move for each further point
// and a release at the last. The list must not be empty. The points are viewport pixels, not scene
// positions.
void TestToolLaunchers::drawOnViewport(const QList<QPoint> &points)
{
    QWidget *target = view->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, points.first(), target->mapToGlobal(points.first()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // QGraphicsView takes mouse input on its viewport, so the events go there. sendEvent delivers
    // at once, so all of them have been handled when the function returns.
    QApplication::sendEvent(target, &press);
    for (const QPoint &point : points.mid(1)) {
        // A move names no button of its own, but the left one is still listed as held. Without
        // that it would look like plain hovering and not like drawing.
        QMouseEvent move(QEvent::MouseMove, point, target->mapToGlobal(point), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, points.last(), target->mapToGlobal(points.last()),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void TestToolLaunchers::mandalaTakesOverThePageAndGivesItBack()
{
    ToolSelection *tools = ToolSelection::instance();
    BPath *before = addPath(QRectF(20, 20, 40, 40));
    // Panning belongs to the scroll tool, which the mandala takes over and gives back.
    tools->setCurrentTool(ToolSelection::T_CRUISE);
    const QTransform zoomed = QTransform::fromScale(1.5, 1.5);
    view->setTransform(zoomed);
    // The page keeps its own copy of the zoom, so the view and the page are set alike before the
    // mandala starts.
    page()->setViewTransform(zoomed);
    QVERIFY(view->isPanMode());

    tools->startMandala();
    Mandala *mandala = controller->mandala();
    QVERIFY(mandala && mandala->isVisible());
    QCOMPARE(int(tools->currentTool()), int(ToolSelection::T_MANDALA));
    // While the mandala runs, the page's objects are hidden and the view is unscaled. Both are
    // undone when it finishes.
    QVERIFY(!before->isVisible());
    QCOMPARE(view->transform(), QTransform());
    QVERIFY(!view->isPanMode());
    // A second start while it runs changes nothing.
    controller->startMandala();
    // Only the first path is listed. A second pass would find it already hidden, and a list built
    // anew then could no longer bring it back.
    QCOMPARE(mandala->hiddenObjects().size(), 1);

    drawOnViewport({ QPoint(300, 200), QPoint(320, 220), QPoint(340, 230) });
    QVERIFY(mandala->hasStrokes());
    // Read after drawing, so the difference below is what finishing adds: one step for the whole
    // figure.
    const int steps = undoSteps();
    emit mandala->finished();
    QVERIFY(!mandala->isVisible());
    // The tool that was active before has to return, and panning with it.
    QCOMPARE(int(tools->currentTool()), int(ToolSelection::T_CRUISE));
    QVERIFY(before->isVisible());
    QCOMPARE(view->transform(), zoomed);
    QVERIFY(view->isPanMode());
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    const QList<BObject *> strokes = objectsOfType(ToolSelection::T_PEN_PEN);
    // One is the path made at the start, the other is the mandala's figure. New objects come last,
    // so the last one is the figure.
    QCOMPARE(strokes.size(), 2);
    QCOMPARE(strokes.last()->pen().width(), 4);
    QCOMPARE(undoSteps(), steps + 1);
    // The view is shared with the tests that follow, and they expect it unscaled.
    view->resetTransform();
}

void TestToolLaunchers::mandalaColourGroupsBecomeAGroup()
{
    ToolSelection::instance()->startMandala();
    Mandala *mandala = controller->mandala();
    QVERIFY(mandala && mandala->isVisible());
    // With colour groups on, strokes are kept apart by pen colour, and each colour becomes one
    // child of a single group.
    mandala->setColorGroups(true);
    mandala->setPenColor(Qt::red);
    drawOnViewport({ QPoint(300, 200), QPoint(330, 210) });
    mandala->setPenColor(Qt::blue);
    drawOnViewport({ QPoint(200, 300), QPoint(210, 330) });
    emit mandala->finished();
    const QList<BObject *> groups = objectsOfType(ToolSelection::T_GROUP);
    QCOMPARE(groups.size(), 1);
    const QList<BObject *> children = static_cast<BGroup *>(groups.first())->allChildren();
    QCOMPARE(children.size(), 2);
    // The children follow the order in which the colours were first used, red and then blue.
    QCOMPARE(children.at(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(children.at(1)->pen().color(), QColor(Qt::blue));
    for (BObject *child : children)
        QCOMPARE(child->objectType(), int(ToolSelection::T_PEN_PEN));
}

void TestToolLaunchers::recognisedTextLandsAsText()
{
    HandRecognitionText recognizer(nullptr);
    controller->setHandwritingRecognizer(&recognizer);
    const int steps = undoSteps();
    emit recognizer.recognized(QStringLiteral("Hello"));
    // The recogniser lives in this function, so the controller lets go of it before the first
    // check that could return early.
    controller->setHandwritingRecognizer(nullptr);
    const QList<BObject *> texts = objectsOfType(ToolSelection::T_TEXT);
    QCOMPARE(texts.size(), 1);
    auto *text = static_cast<BText *>(texts.first());
    QCOMPARE(text->toPlainText(), QStringLiteral("Hello"));
    QVERIFY(text->isFromRecognition());
    // The text takes its font and colour from the settings, not from the current pen.
    QCOMPARE(text->font().family(), Settings::instance()->defaultFont.family());
    QCOMPARE(text->defaultTextColor(), Settings::instance()->textColor);
    // Only a place inside the visible part of the view is asked for, not an exact one.
    QVERIFY(view->viewport()->rect().contains(view->mapFromScene(text->scenePos())));
    QCOMPARE(undoSteps(), steps + 1);
}

void TestToolLaunchers::emptyRecognitionSaysSo()
{
    QSignalSpy said(controller, &ViewController::userMessage);
    // An empty result gives the user a message and adds no text object to the page.
    controller->textRecognized(QString());
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.first().at(0).toString(), QStringLiteral("Text not recognized."));
    QVERIFY(page()->objects().isEmpty());
}

void TestToolLaunchers::slideShowSetUpNeedsASlideShow()
{
    {
        // Each log capture has a block of its own, so its lines come from the calls made there.
        LogCapture log;
        controller->showSlideShowUi();
        QVERIFY(log.contains(QStringLiteral("Error, slide show controller is not set.")));
        QVERIFY(window->findChildren<SlideShowWidget *>().isEmpty());
    }
    SlideShow show;
    controller->setSlideShow(&show);
    // Opening the set-up has to clear the selection, as the replay does.
    controller->selection()->addObject(addPath(QRectF(10, 10, 20, 20)), false);
    controller->showSlideShowUi();
    QVERIFY(controller->selection()->selectedObjects().isEmpty());
    const QList<SlideShowWidget *> setups = window->findChildren<SlideShowWidget *>();
    QCOMPARE(setups.size(), 1);
    QVERIFY(setups.first()->isVisible());
    setups.first()->close();
    // The closed window leaves the widget tree only when its pending deletion has run, so this
    // must come before it is searched for again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->findChildren<SlideShowWidget *>().isEmpty());
    {
        LogCapture log;
        SlideShow other;
        controller->setSlideShow(&other);
        QVERIFY(log.contains(QStringLiteral("Warning, slide show already present.")));
        // Both slide shows are local to the test, so the controller is given null before they go
        // out of scope.
        controller->setSlideShow(nullptr);
    }
}

void TestToolLaunchers::windowsOfLayersAboveNeedTheirMaker()
{
    // The browser, the notebook, the text search and the split screen live above the board;
    // without the program's makers (as here) their launchers open nothing and say so.
    const int windows = window->findChildren<QWidget *>().size();
    LogCapture log;
    controller->showWebView(QString());
    controller->showBoardInBoard();
    controller->showTextSearch();
    controller->startSplitScreen();
    // The widget count shows that none of the launchers opened a window; the log is checked for
    // the browser's message.
    QCOMPARE(window->findChildren<QWidget *>().size(), windows);
    QVERIFY(log.contains(QStringLiteral("The web browser is not available")));
}

void TestToolLaunchers::cameraAndRecorderAreMadeOnce()
{
    ToolSelection *tools = ToolSelection::instance();
    tools->showMiniTool(ToolSelection::MT_PHYSICAL_SHOW);
    // As with the ruler, a second request must show the window already made.
    tools->showMiniTool(ToolSelection::MT_PHYSICAL_SHOW);
    const QList<PhysicalShowClassic *> cameras = window->findChildren<PhysicalShowClassic *>();
    QCOMPARE(cameras.size(), 1);
    // The window may appear only after the event loop has run, so the check is repeated until it
    // passes or times out.
    QTRY_VERIFY(cameras.first()->isVisible());
    // A picture taken with the camera lands on the page.
    QImage shot(40, 30, QImage::Format_ARGB32);
    shot.fill(Qt::green);
    // The signal carries a list of pictures, and the single one sent here becomes one image
    // object.
    emit cameras.first()->screens({ shot });
    QCOMPARE(objectsOfType(ToolSelection::T_IMAGE).size(), 1);
    cameras.first()->hide();

    tools->showMiniTool(ToolSelection::MT_SCREEN_CAMERA);
    tools->showMiniTool(ToolSelection::MT_SCREEN_CAMERA);
    const QList<ScreenCamera *> recorders = window->findChildren<ScreenCamera *>();
    QCOMPARE(recorders.size(), 1);
    QTRY_VERIFY(recorders.first()->isVisible());
    recorders.first()->hide();
}

void TestToolLaunchers::speechWindowIsMadeOnceAndItsTextLands()
{
    ToolSelection::instance()->showSTTWidget();
    // The speech window is also kept and shown again, not made a second time.
    ToolSelection::instance()->showSTTWidget();
    const QList<STTWidget *> windows = window->findChildren<STTWidget *>();
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first()->isVisible());
    // The spoken text takes the place of a real recognition run, so the test needs no microphone.
    emit windows.first()->textRecognized(QStringLiteral("hello class"));
    const QList<BObject *> texts = objectsOfType(ToolSelection::T_TEXT);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(static_cast<BText *>(texts.first())->toPlainText(), QStringLiteral("hello class"));
    windows.first()->closeSTTWidget();
}

TAVRIN_TEST_MAIN(TestToolLaunchers)
#include "tst_toollaunchers.moc"
