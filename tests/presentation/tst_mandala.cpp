/*
 * Drives a Mandala with synthetic mouse and touch events and compares the symmetric copies, the
 * colour records, the buttons and the effect on the current tool. Mouse tests put the item into
 * m_scene and send events to the scene, which hands them on; touch tests call the item's
 * sceneEvent() directly. paths() can be read without painting, but the canvas is brought up to
 * date by a paint, so tests that look for ink call paintScene() first. The tool selection is
 * shared by the whole program, and init() puts the pen back before each test or data row.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "presentation/mandala.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QTouchDevice>
#include <QTouchEvent>

using PointList = QList<QPointF>;

// Reaches the touch handling as the scene would deliver it to the item.
class TouchMandala : public Mandala
{
public:
    using Mandala::sceneEvent;
};

// Tests that use setUpScene() create the mandala with new, because the scene takes it over and
// deletes it. Those that work without a scene keep it on the stack.
class TestMandala : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void copiesFollowTheMode_data();
    void copiesFollowTheMode();
    void canvasShowsEveryCopyWhileDrawing();
    void colourGroupsGiveOneRecordPerRun_data();
    void colourGroupsGiveOneRecordPerRun();
    void clearForgetsStrokesAndColoursButKeepsMode();
    void strokesKeepTheSymmetryTheyWereDrawnWith();
    void buttonsLieInOneRowAboveTheBottom();
    void buttonsActOnPress_data();
    void buttonsActOnPress();
    void switchToolRemembersAndRestores();
    void toolOrScaleChangeEndsTheMandala();
    void touchDrawsOneStrokePerFinger();
    void touchStrokeOverTheButtonsKeepsDrawing();
    void unknownModeIsLoggedAndDrawsNothing();

private:
    // The centre is (100, 50); the expected coordinates of the copies are worked out from it.
    static constexpr QRectF kArea = QRectF(0, 0, 200, 100);

    // Replacing m_scene deletes the earlier scene with its items, so a mandala from a former call
    // must not be used afterwards.
    void setUpScene(Mandala *mandala, const QRectF &area = kArea)
    {
        m_scene.reset(new QGraphicsScene(area));
        m_scene->addItem(mandala);
        mandala->setArea(area);
    }
    // Fills the event as Qt does: a move has no triggering button while the left one is held, and
    // a release names the left button while none is held any more. The scene finds the item by the
    // press position and sends the move and release to the item that took the press.
    void mouse(QEvent::Type type, const QPointF &scenePos)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setButtonDownScenePos(Qt::LeftButton, scenePos);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        QCoreApplication::sendEvent(m_scene.get(), &event);
    }
    // Gives two points per copy, from and to; the release at the place of the last move adds no
    // third one.
    void stroke(const QPointF &from, const QPointF &to)
    {
        mouse(QEvent::GraphicsSceneMousePress, from);
        mouse(QEvent::GraphicsSceneMouseMove, to);
        mouse(QEvent::GraphicsSceneMouseRelease, to);
    }
    // The scene painted as the view would, so the item brings its canvas up to date.
    void paintScene()
    {
        // The pixels are not looked at, as the render is only there to make the item paint. The
        // image is declared before the painter, so the painter ends before its device is
        // destroyed.
        QImage image(kArea.size().toSize(), QImage::Format_ARGB32);
        QPainter painter(&image);
        m_scene->render(&painter, QRectF(image.rect()), kArea);
    }
    // Turned copies carry floating point error, so the coordinates are rounded to thousandths:
    // 89.99999 becomes 89999.99, is rounded to 90000 and read as 90.0.
    static PointList points(const QPainterPath &path)
    {
        PointList result;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPointF p = path.elementAt(i);
            result << QPointF(qRound(p.x() * 1000) / 1000.0, qRound(p.y() * 1000) / 1000.0);
        }
        return result;
    }
    // Anything but pure white counts, so a partly covered pixel at the edge of a line is ink too.
    static bool isInk(const QPixmap &canvas, int x, int y)
    {
        return canvas.toImage().pixelColor(x, y) != QColor(Qt::white);
    }

    std::unique_ptr<QGraphicsScene> m_scene;
};

void TestMandala::init()
{
    // The old scene and its mandala go before the tool changes, so a mandala still connected to
    // the tool selection does not hear of the change.
    m_scene.reset();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
}

void TestMandala::copiesFollowTheMode_data()
{
    // One stroke from (110, 40) to (130, 40) around the centre (100, 50); the last copy is
    // always the stroke itself.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<PointList>("expected");
    const PointList self{{110, 40}, {130, 40}};
    // A half turn takes (x, y) to (200 - x, 100 - y), so (110, 40) lands on (90, 60) and (130, 40)
    // on (70, 60).
    QTest::newRow("horizontal turns through the centre")
            << int(HORIZONTAL) << false << (PointList{{90, 60}, {70, 60}} + self);
    // Only y changes: 100 - 40 = 60.
    QTest::newRow("horizontal mirror reflects across the horizontal line")
            << int(HORIZONTAL) << true << (PointList{{110, 60}, {130, 60}} + self);
    // Only x changes: 200 - 110 = 90 and 200 - 130 = 70.
    QTest::newRow("vertical mirror reflects across the vertical line")
            << int(VERTICAL) << true << (PointList{{90, 40}, {70, 40}} + self);
    // A quarter turn takes the offset (dx, dy) from the centre to (-dy, dx). The start (110, 40)
    // has the offset (10, -10), which becomes (10, 10), (-10, 10) and (-10, -10), so its copies
    // start at (110, 60), (90, 60) and (90, 40).
    const PointList quad
            = PointList{{110, 60}, {110, 80}, {90, 60}, {70, 60}, {90, 40}, {90, 20}} + self;
    QTest::newRow("quad: four quarter turns") << int(QUAD) << false << quad;
    QTest::newRow("mirror changes nothing in quad") << int(QUAD) << true << quad;
    QTest::newRow("diagonal quad makes the same copies") << int(QUAD_DIAGONAL) << false << quad;
}

void TestMandala::copiesFollowTheMode()
{
    QFETCH(int, mode);
    QFETCH(bool, mirror);
    QFETCH(PointList, expected);
    auto *mandala = new Mandala;
    setUpScene(mandala);
    mandala->setMode(mode);
    mandala->setMirror(mirror);
    stroke({110, 40}, {130, 40});

    const QVector<MandalaPath> output = mandala->finalPaths();
    // Without a colour change there is one record in group 0, and finalPaths() and paths() have to
    // hold the same points in the same order.
    QCOMPARE(output.size(), 1);
    QCOMPARE(points(output.first().path), expected);
    const auto pairs = mandala->paths();
    QCOMPARE(pairs.size(), 1);
    QCOMPARE(points(pairs.first().first), expected);
    QCOMPARE(pairs.first().second, 0);
}

void TestMandala::canvasShowsEveryCopyWhileDrawing()
{
    auto *mandala = new Mandala;
    setUpScene(mandala);
    mandala->setMode(QUAD);
    // No release follows, so the canvas has to show a stroke that is still being drawn.
    mouse(QEvent::GraphicsSceneMousePress, {110, 40});
    mouse(QEvent::GraphicsSceneMouseMove, {130, 40});
    paintScene();
    const QPixmap canvas = mandala->canvas();
    // One probe sits halfway along each copy: the one from (110, 60) to (110, 80) is hit at (110,
    // 70). The point (150, 90) lies on none of them.
    QVERIFY(isInk(canvas, 120, 40));
    QVERIFY(isInk(canvas, 110, 70));
    QVERIFY(isInk(canvas, 80, 60));
    QVERIFY(isInk(canvas, 90, 30));
    QVERIFY(!isInk(canvas, 150, 90));

    // A setArea (a resized board) starts a fresh white canvas without strokes.
    mandala->setArea(kArea);
    QVERIFY(!mandala->hasStrokes());
    // No paint comes in between, so the white canvas does not depend on a repaint.
    QVERIFY(!isInk(mandala->canvas(), 120, 40));
}

void TestMandala::colourGroupsGiveOneRecordPerRun_data()
{
    QTest::addColumn<bool>("groups");
    QTest::addColumn<QList<int>>("expectedGroups");
    QTest::addColumn<QList<QColor>>("expectedColors");
    // Before the first colour change strokes are group 0 and take the pen colour at the end.
    QTest::newRow("colour groups on")
            << true << QList<int>{0, 1, 2} << QList<QColor>{Qt::blue, Qt::red, Qt::blue};
    QTest::newRow("colour groups off: one object in the last colour")
            << false << QList<int>{0} << QList<QColor>{Qt::blue};
}

void TestMandala::colourGroupsGiveOneRecordPerRun()
{
    QFETCH(bool, groups);
    QFETCH(QList<int>, expectedGroups);
    QFETCH(QList<QColor>, expectedColors);
    auto *mandala = new Mandala;
    setUpScene(mandala);
    mandala->setColorGroups(groups);
    stroke({110, 40}, {120, 40});
    // With colour groups on, each colour change opens a new group for the strokes that follow.
    // With them off, the four strokes stay in one record.
    mandala->setPenColor(Qt::red);
    stroke({110, 30}, {120, 30});
    stroke({110, 20}, {120, 20});
    mandala->setPenColor(Qt::blue);
    stroke({110, 10}, {120, 10});

    const auto output = mandala->paths();
    QList<int> groupIds;
    QList<QColor> colors;
    for (const auto &record : output) {
        groupIds << record.second;
        // Group 0 has no colour of its own, so it reports blue, the pen colour at this moment,
        // although its stroke was drawn before any colour was set.
        colors << mandala->pathColor(record.second);
    }
    QCOMPARE(groupIds, expectedGroups);
    QCOMPARE(colors, expectedColors);
    // Each record holds both copies of every stroke of its run.
    const int strokesInRedRun = groups ? 2 : 4;
    // With groups, the red run has 2 strokes * 2 copies * 2 points = 8 elements. Without them,
    // record 0 holds all strokes: 4 * 2 * 2 = 16. The two copies come from the mode a new mandala
    // starts in.
    QCOMPARE(output.at(groups ? 1 : 0).first.elementCount(), strokesInRedRun * 2 * 2);
}

void TestMandala::clearForgetsStrokesAndColoursButKeepsMode()
{
    auto *mandala = new Mandala;
    setUpScene(mandala);
    mandala->setMode(STAR);
    mandala->setColorGroups(true);
    // The two changes open groups 1 and 2. Group 1 gets no stroke but keeps its number, so the
    // stroke below is in group 2.
    mandala->setPenColor(Qt::red);
    mandala->setPenColor(Qt::green);
    stroke({110, 40}, {120, 40});
    QVERIFY(mandala->hasStrokes());
    QCOMPARE(mandala->paths().first().second, 2);

    mandala->clear();
    QVERIFY(!mandala->hasStrokes());
    QVERIFY(mandala->paths().isEmpty());
    QCOMPARE(mandala->mode(), int(STAR));
    // The colour table is gone: group 1 now takes the pen colour.
    QCOMPARE(mandala->pathColor(1), QColor(Qt::green));
    stroke({110, 40}, {120, 40});
    // The numbering starts again too, so a stroke drawn before the next colour change is in group
    // 0.
    QCOMPARE(mandala->paths().first().second, 0);
    // STAR was kept: it makes 16 copies of the two-point stroke.
    QCOMPARE(mandala->paths().first().first.elementCount(), 16 * 2);
}

// What the canvas shows is what Apply makes: a mode or mirror change applies to the strokes
// drawn after it, and the earlier ones keep theirs.
void TestMandala::strokesKeepTheSymmetryTheyWereDrawnWith()
{
    auto *mandala = new Mandala;
    setUpScene(mandala);
    mandala->setMode(STAR);
    mouse(QEvent::GraphicsSceneMousePress, {110, 40});
    mouse(QEvent::GraphicsSceneMouseMove, {130, 40});
    paintScene();
    mouse(QEvent::GraphicsSceneMouseRelease, {130, 40});
    // (80, 60) is the half turn of (120, 40), a point in the middle of the stroke.
    QVERIFY(isInk(mandala->canvas(), 80, 60));
    mandala->setMode(QUAD);
    QVERIFY(mandala->hasStrokes());
    stroke({110, 20}, {120, 25});
    // 16 copies of the first stroke and 4 of the second, two points each.
    QCOMPARE(mandala->paths().size(), 1);
    QCOMPARE(mandala->paths().first().first.elementCount(), 16 * 2 + 4 * 2);
    // None of the second stroke's four copies passes through (80, 60), so this ink still belongs
    // to the first stroke.
    QVERIFY(isInk(mandala->canvas(), 80, 60));

    // A stroke drawn before mirroring keeps its plain copies.
    auto *mirrored = new Mandala;
    // This deletes the first scene and the first mandala with it; only the new one may be used
    // from here on.
    setUpScene(mirrored);
    mirrored->setMode(HORIZONTAL);
    stroke({120, 30}, {150, 45});
    // Taken before the mirror is switched on, as the reference for the first half of the later
    // path.
    const QPainterPath plain = mirrored->paths().first().first;
    mirrored->setMirror(true);
    stroke({130, 70}, {160, 80});
    const QPainterPath both = mirrored->paths().first().first;
    // Two copies of two points per stroke make 4 elements, then 8. The later stroke is appended,
    // so the indexes of the earlier one stay the same.
    QCOMPARE(both.elementCount(), plain.elementCount() * 2);
    for (int i = 0; i < plain.elementCount(); ++i)
        QCOMPARE(QPointF(both.elementAt(i)), QPointF(plain.elementAt(i)));
    // The second stroke's turned copy is mirrored across the vertical through the centre
    // (100, 50): (130, 70) lands on (130, 30), where a plain half turn would give (70, 30).
    QCOMPARE(QPointF(both.elementAt(plain.elementCount())), QPointF(130, 30));
    // The first stroke's turned copy stays a plain half turn: (120, 30) on (80, 70).
    QCOMPARE(QPointF(both.elementAt(0)), QPointF(80, 70));
}

void TestMandala::buttonsLieInOneRowAboveTheBottom()
{
    // No scene is needed, because the button places follow from the area alone.
    Mandala mandala;
    mandala.setArea(QRectF(10, 20, 800, 600));
    // Right edge 810, bottom edge 620: left edges 73 apart, tops 146 above the bottom.
    QCOMPARE(mandala.clearButtonRect(), QRectF(497, 474, 48, 48));
    // Buttons 48 wide whose left edges are 73 apart leave 25 between them. The top is 620 - 146 =
    // 474.
    QCOMPARE(mandala.settingsButtonRect(), QRectF(570, 474, 48, 48));
    QCOMPARE(mandala.closeButtonRect(), QRectF(643, 474, 48, 48));
    QCOMPARE(mandala.applyButtonRect(), QRectF(716, 474, 48, 48));
    // The bounding rectangle keeps the offset (10, 20) of the area, so item coordinates match
    // those of the scene.
    QCOMPARE(mandala.boundingRect(), QRectF(10, 20, 800, 600));
}

void TestMandala::buttonsActOnPress_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("finishes");
    QTest::addColumn<bool>("keepsStrokes");
    QTest::addColumn<bool>("visibleAfter");
    QTest::newRow("settings") << "settings" << false << true << true;
    QTest::newRow("clear") << "clear" << false << false << true;
    QTest::newRow("close makes nothing") << "close" << true << false << false;
    // The strokes outlive finished(), so whoever receives the signal can still read paths(). After
    // close there is nothing left to read.
    QTest::newRow("apply keeps the strokes") << "apply" << true << true << false;
}

void TestMandala::buttonsActOnPress()
{
    QFETCH(QString, button);
    QFETCH(bool, finishes);
    QFETCH(bool, keepsStrokes);
    QFETCH(bool, visibleAfter);
    // An area of this size has its button row at y 454 to 502, well away from the stroke at y 40.
    const QRectF area(0, 0, 800, 600);
    auto *mandala = new Mandala;
    setUpScene(mandala, area);
    mouse(QEvent::GraphicsSceneMousePress, {110, 40});
    mouse(QEvent::GraphicsSceneMouseMove, {130, 40});
    paintScene();
    mouse(QEvent::GraphicsSceneMouseRelease, {130, 40});
    // The spies are created after the stroke, so they count only what the button press causes.
    QSignalSpy settings(mandala, &Mandala::showSettings);
    QSignalSpy finished(mandala, &Mandala::finished);

    const QRectF rect = button == QLatin1String("settings") ? mandala->settingsButtonRect()
                        : button == QLatin1String("clear")  ? mandala->clearButtonRect()
                        : button == QLatin1String("close")  ? mandala->closeButtonRect()
                                                            : mandala->applyButtonRect();
    mouse(QEvent::GraphicsSceneMousePress, rect.center());
    mouse(QEvent::GraphicsSceneMouseRelease, rect.center());

    QCOMPARE(settings.count(), button == QLatin1String("settings") ? 1 : 0);
    QCOMPARE(finished.count(), finishes ? 1 : 0);
    QCOMPARE(mandala->hasStrokes(), keepsStrokes);
    QCOMPARE(mandala->isVisible(), visibleAfter);
    // Clear is the one button that wipes the canvas. Close forgets the strokes but leaves the last
    // picture, so ink on the canvas does not prove that hasStrokes() is true.
    QCOMPARE(isInk(mandala->canvas(), 120, 40), button != QLatin1String("clear"));
    // A press on a button starts no stroke of its own.
    if (keepsStrokes)
        QCOMPARE(mandala->paths().first().first.elementCount(), 4);
}

void TestMandala::switchToolRemembersAndRestores()
{
    ToolSelection *tools = ToolSelection::instance();
    Mandala mandala;
    // With false the current tool is remembered and the mandala tool selected; with true the
    // remembered tool is given back and then forgotten.
    mandala.switchTool(false);
    QCOMPARE(tools->currentTool(), ToolSelection::T_MANDALA);
    // Pins the number itself, so renumbering the enum fails here.
    QCOMPARE(int(ToolSelection::T_MANDALA), 1800);
    mandala.switchTool(true);
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);

    // The tool is given back once; a second restore leaves the current tool alone.
    tools->setCurrentTool(ToolSelection::T_ERASER);
    // The capture has to exist before the call that logs.
    LogCapture log;
    mandala.switchTool(true);
    QVERIFY(log.contains(QStringLiteral("Warning, mandala old tool mismatch, got none.")));
    QCOMPARE(tools->currentTool(), ToolSelection::T_ERASER);
}

void TestMandala::toolOrScaleChangeEndsTheMandala()
{
    auto *mandala = new Mandala;
    setUpScene(mandala);
    mandala->switchTool(false);
    // Here false makes the connection and true cuts it. The mandala tool is selected beforehand,
    // so that switch cannot arrive over this connection as a change of tool.
    mandala->connectToolSelection(false);
    stroke({110, 40}, {120, 40});
    QSignalSpy finished(mandala, &Mandala::finished);

    ToolSelection::instance()->setCurrentTool(ToolSelection::T_ERASER);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!mandala->hasStrokes());

    // Only the link to the tool selection is cut: the next tool change goes unheard, while the
    // scale request further down still ends the mandala.
    mandala->connectToolSelection(true);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    QCOMPARE(finished.count(), 1);

    stroke({110, 40}, {120, 40});
    emit Settings::instance()->scaleUpdateRequest();
    QCOMPARE(finished.count(), 2);
    QVERIFY(!mandala->hasStrokes());

    // A mandala that is not on the board has nothing to end.
    mandala->hide();
    emit Settings::instance()->scaleUpdateRequest();
    QCOMPARE(finished.count(), 2);
}

namespace {
// Item and scene position are the same, which holds for a mandala that has not been moved from the
// scene's origin.
QTouchEvent::TouchPoint touchPoint(int id, Qt::TouchPointState state, const QPointF &pos)
{
    QTouchEvent::TouchPoint point(id);
    point.setState(state);
    point.setPos(pos);
    point.setScenePos(pos);
    return point;
}

// Static, because the events keep a pointer to the device and it has to outlive them.
QTouchDevice *touchScreen()
{
    static QTouchDevice device;
    device.setType(QTouchDevice::TouchScreen);
    return &device;
}

// Joins the states of all points into the event, as Qt does for a real one, and returns whether
// the item handled it. That matters most for TouchBegin, since Qt sends no further updates to an
// item that refuses it.
bool sendTouch(TouchMandala &mandala, QEvent::Type type,
               const QList<QTouchEvent::TouchPoint> &points)
{
    Qt::TouchPointStates states;
    for (const auto &p : points)
        states |= p.state();
    QTouchEvent event(type, touchScreen(), Qt::NoModifier, states, points);
    return mandala.sceneEvent(&event);
}
} // namespace

void TestMandala::touchDrawsOneStrokePerFinger()
{
    TouchMandala mandala;
    mandala.setArea(kArea);
    QVERIFY(sendTouch(mandala, QEvent::TouchBegin,
                      {touchPoint(1, Qt::TouchPointPressed, {110, 40})}));
    // A second finger arrives as an update with a pressed point, not as another TouchBegin. The
    // resting first finger is listed as stationary and adds no point.
    QVERIFY(sendTouch(mandala, QEvent::TouchUpdate,
                      {touchPoint(1, Qt::TouchPointStationary, {110, 40}),
                       touchPoint(2, Qt::TouchPointPressed, {110, 60})}));
    QVERIFY(sendTouch(mandala, QEvent::TouchUpdate,
                      {touchPoint(1, Qt::TouchPointMoved, {130, 40}),
                       touchPoint(2, Qt::TouchPointMoved, {130, 60})}));
    // The first finger lifts: later moves of its id extend nothing.
    QVERIFY(sendTouch(mandala, QEvent::TouchUpdate,
                      {touchPoint(1, Qt::TouchPointReleased, {130, 40})}));
    QVERIFY(sendTouch(mandala, QEvent::TouchUpdate,
                      {touchPoint(1, Qt::TouchPointMoved, {150, 40}),
                       touchPoint(2, Qt::TouchPointMoved, {150, 60})}));
    // The finger lifts where it already is, so its stroke stays at three points: x 110, 130 and
    // 150.
    QVERIFY(sendTouch(mandala, QEvent::TouchEnd,
                      {touchPoint(2, Qt::TouchPointReleased, {150, 60})}));

    const QPainterPath output = mandala.paths().first().first;
    // Two copies each of a two-point and a three-point stroke.
    QCOMPARE(output.elementCount(), 2 * 2 + 2 * 3);
    const PointList all = points(output);
    QVERIFY(all.contains(QPointF(130, 40)));
    // This point could come only from the late move of finger 1, since the half turns of finger 2
    // lie at (90, 40), (70, 40) and (50, 40).
    QVERIFY(!all.contains(QPointF(150, 40)));
    QVERIFY(all.contains(QPointF(150, 60)));
}

void TestMandala::touchStrokeOverTheButtonsKeepsDrawing()
{
    TouchMandala mandala;
    mandala.setArea(QRectF(0, 0, 800, 600));
    QSignalSpy finished(&mandala, &Mandala::finished);
    // In this area the middle of the button is (657, 478). The stroke starts 100 higher, at y 378,
    // above the row.
    const QPointF close = mandala.closeButtonRect().center();
    sendTouch(mandala, QEvent::TouchBegin,
              {touchPoint(1, Qt::TouchPointPressed, close - QPointF(0, 100))});
    sendTouch(mandala, QEvent::TouchUpdate, {touchPoint(1, Qt::TouchPointMoved, close)});
    sendTouch(mandala, QEvent::TouchEnd, {touchPoint(1, Qt::TouchPointReleased, close)});
    // Neither moving onto the button nor lifting there presses it; what counts is where the finger
    // came down.
    QCOMPARE(finished.count(), 0);
    QVERIFY(mandala.isVisible());
    QVERIFY(mandala.hasStrokes());

    // A finger that comes down on the button presses it.
    sendTouch(mandala, QEvent::TouchBegin, {touchPoint(2, Qt::TouchPointPressed, close)});
    QCOMPARE(finished.count(), 1);
    QVERIFY(!mandala.isVisible());
}

void TestMandala::unknownModeIsLoggedAndDrawsNothing()
{
    auto *mandala = new Mandala;
    setUpScene(mandala);
    mandala->setMode(42);
    // The unknown mode has no data, so the stroke below leaves no record and the log is the one
    // sign of the failure.
    QVERIFY(!mandala->modeData(42));
    LogCapture log;
    stroke({110, 40}, {120, 40});
    QVERIFY(mandala->paths().isEmpty());
    QVERIFY(log.contains(QStringLiteral("Error, unable retrieve mode data.")));
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    // drawAxes() gets the mode as an argument of its own and reports an unknown one with a
    // different message from that of the stroke.
    mandala->drawAxes(&painter, 42, QRectF(0, 0, 10, 10), QPen());
    QVERIFY(log.contains(QStringLiteral("Error, unsupported mode: Unsupported mode")));
    QCOMPARE(Mandala::modeText(QUAD_STAR), QStringLiteral("Modes::QUAD_STAR"));
}

TAVRIN_TEST_MAIN(TestMandala)
#include "tst_mandala.moc"
