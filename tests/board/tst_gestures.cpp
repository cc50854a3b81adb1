/*
 * Checks how several fingers on a touch screen turn pages or switch to an eraser, first on a bare
 * GestureHandler and then through a shown GraphicsView. The handler tests build touch events by
 * hand and pass them straight in, while the two view tests let Qt Test deliver touches to the
 * viewport. A sequence runs from TouchBegin over TouchUpdate to TouchEnd, and its effect is read
 * from the handler and from the ToolSelection singleton: page signals, current tool and
 * parameters. ToolSelection and Settings outlive each test, so init() sets the parameters and the
 * gesture setting afresh, and each test picks its tool before it creates a handler or view.
 */
#include "board/gesturehandler.h"

#include "board/gestureeraser.h"
#include "board/gestureswipe.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bpage.h"

#include <QSignalSpy>
#include <QTouchDevice>

// Qt Test runs the private slots in the order they are declared. It calls init() and cleanup()
// around each test function, and around each data row of a test that has them.
class TestGestures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    // The _data suffix is what ties this table to the test of the same name; renaming one without
    // the other leaves the test without its rows.
    void swipeTurnsPageOnce_data();
    void swipeTurnsPageOnce();
    void swipeFiresOnFirstUpdateAndIgnoresReturn();
    void swipeOnlyWithSelectionTool();
    void nothingWithoutSetting();
    void palmEraserSwitchesAndRestores();
    void palmEraserEndsWithTouchEnd();
    void viewRunsPalmEraser();
    void viewTurnsPageWithSwipe();

private:
    // Created once in initTestCase() and passed with each touch event of the run.
    QTouchDevice *device = nullptr;
    std::unique_ptr<QWidget> window;
};

namespace {
// One touch point in plain form. The start is kept beside the current position because a movement
// is the difference between the two.
struct Finger
{
    int id;
    Qt::TouchPointState state;
    QPointF start;
    QPointF position;
};

// Turns the fingers into a Qt touch event. Screen and local coordinates get the same values, so
// the movement is the same whichever of the two is read.
QTouchEvent makeEvent(QEvent::Type type, QTouchDevice *device, const QVector<Finger> &fingers)
{
    QList<QTouchEvent::TouchPoint> points;
    Qt::TouchPointStates states;
    for (const Finger &finger : fingers) {
        QTouchEvent::TouchPoint point(finger.id);
        point.setState(finger.state);
        point.setStartScreenPos(finger.start);
        point.setScreenPos(finger.position);
        point.setStartPos(finger.start);
        point.setPos(finger.position);
        points.append(point);
        // The event's states are the union of its points' states: one finger released and two
        // stationary give both flags together.
        states |= finger.state;
    }
    return QTouchEvent(type, device, Qt::NoModifier, states, points);
}

// Three fingers placed side by side, each moved by its own offset.
QVector<Finger> hand(Qt::TouchPointState state, const QVector<QPointF> &offsets)
{
    QVector<Finger> fingers;
    for (int i = 0; i < offsets.size(); ++i) {
        // Fingers start at x 300, 340, 380 and so on, with their index as id. An offset of (-40,
        // 0) for finger 0 thus puts it at x 260, while its start stays at 300.
        const QPointF start(300 + 40 * i, 300);
        fingers.append({i, state, start, start + offsets.at(i)});
    }
    return fingers;
}

// Calls the handler directly, without Qt's event delivery, so the effect can be checked as soon as
// this returns. The event lives on the stack and ends with the call.
void send(GestureHandler &handler, QEvent::Type type, QTouchDevice *device,
          const QVector<Finger> &fingers)
{
    QTouchEvent event = makeEvent(type, device, fingers);
    handler.handleTouchEvent(&event);
}

// Three zero offsets leave the fingers where they started. The length matters as well: hand()
// makes one finger for each entry, so this is also what makes it a three-finger touch.
const QVector<QPointF> kResting{{0, 0}, {0, 0}, {0, 0}};

ToolSelection::ToolParams penParams()
{
    ToolSelection::ToolParams params;
    // Width, colour and style all differ from the 40, black and 0 that the eraser test expects
    // during the gesture. A parameter that was not restored would therefore show.
    params.width = 7;
    params.strokeColor = QColor(Qt::red);
    params.penStyle = int(Qt::DashLine);
    return params;
}
} // namespace

void TestGestures::initTestCase()
{
    window = std::make_unique<QWidget>();
    // The controller is set up with this window before any test runs; the window is a member so
    // that it lives as long as the test object.
    ViewController::instance(window.get());
    device = QTest::createTouchDevice();
}

void TestGestures::init()
{
    Settings::instance()->useGestures = true;
    // The palm tests choose their pen after this call and still expect width 7 at the end, so they
    // also rely on the parameters surviving a change of tool.
    ToolSelection::instance()->setCurrentParams(penParams(), false);
}

void TestGestures::cleanup()
{
    // The setting belongs to a singleton, so it is switched off again here even when a check ended
    // the test early.
    Settings::instance()->useGestures = false;
}

void TestGestures::swipeTurnsPageOnce_data()
{
    // The offsets are the movement of each finger since it was put down; the other two columns are
    // how often each page signal must have come after one update.
    QTest::addColumn<QVector<QPointF>>("offsets");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");

    QTest::newRow("right 60") << QVector<QPointF>{{60, 0}, {60, 0}, {60, 0}} << 1 << 0;
    // The mean is (40 + 50 + 70) / 3, about 53, just beyond the distance that turns a page. The
    // first finger alone, at 40, would not reach it.
    QTest::newRow("left mean 53") << QVector<QPointF>{{-40, 0}, {-50, 0}, {-70, 0}} << 0 << 1;
    // The mean is (40 + 40 + 70) / 3 = 50 exactly, which must not turn the page: the distance has
    // to be exceeded, not just reached.
    QTest::newRow("left mean 50") << QVector<QPointF>{{-40, 0}, {-40, 0}, {-70, 0}} << 0 << 0;
    // Screen y grows downwards, so -30 is upwards. The direction is about 27 degrees above the
    // horizontal and still counts as a swipe to the right.
    QTest::newRow("slanted right") << QVector<QPointF>{{60, -30}, {60, -30}, {60, -30}} << 1 << 0;
    // The first finger goes straight up: its angle of exactly 90 degrees turns no page.
    QTest::newRow("first finger at 90")
            << QVector<QPointF>{{0, -20}, {90, -20}, {90, -20}} << 0 << 0;
}

void TestGestures::swipeTurnsPageOnce()
{
    QFETCH(QVector<QPointF>, offsets);
    QFETCH(int, next);
    QFETCH(int, previous);

    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    GestureHandler handler;
    QSignalSpy nextSpy(tools, &ToolSelection::requestNextPage);
    QSignalSpy previousSpy(tools, &ToolSelection::requestPreviousPage);

    send(handler, QEvent::TouchBegin, device, hand(Qt::TouchPointPressed, kResting));
    // Putting three fingers down is enough to start the gesture; the page turns only with a later
    // movement.
    QCOMPARE(handler.currentGesture(), int(GestureHandler::SwipeGesture));
    send(handler, QEvent::TouchUpdate, device, hand(Qt::TouchPointMoved, offsets));
    QCOMPARE(nextSpy.count(), next);
    QCOMPARE(previousSpy.count(), previous);

    // Going on in the same direction within the same touch sequence turns nothing more.
    QVector<QPointF> further;
    // Doubling keeps the direction and lengthens the way: the 60 of the first row becomes 120.
    for (const QPointF &offset : offsets)
        further.append(offset * 2);
    send(handler, QEvent::TouchUpdate, device, hand(Qt::TouchPointMoved, further));
    // Rows that expect no turn are left out, because doubling can carry them over the distance: a
    // mean of 50 becomes 100.
    if (next + previous > 0) {
        QCOMPARE(nextSpy.count(), next);
        QCOMPARE(previousSpy.count(), previous);
    }
    send(handler, QEvent::TouchEnd, device, hand(Qt::TouchPointReleased, further));
    QCOMPARE(handler.currentGesture(), int(GestureHandler::NoGesture));
    // The end of the touch must clear what the swipe has gathered, with -1 as the angle when there
    // is none, or the next sequence would start from old positions.
    QVERIFY(handler.swipeGesture()->referencePositions().isEmpty());
    QCOMPARE(handler.swipeGesture()->swipeAngle(), -1.0);
    QCOMPARE(tools->currentTool(), ToolSelection::T_SELECTION);
}

void TestGestures::swipeFiresOnFirstUpdateAndIgnoresReturn()
{
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    GestureHandler handler;
    QSignalSpy nextSpy(tools, &ToolSelection::requestNextPage);
    QSignalSpy previousSpy(tools, &ToolSelection::requestPreviousPage);

    send(handler, QEvent::TouchBegin, device, hand(Qt::TouchPointPressed, kResting));
    send(handler, QEvent::TouchUpdate, device,
         hand(Qt::TouchPointMoved, {{30, 0}, {30, 0}, {30, 0}}));
    // A mean of 30 is too short, so the gesture stays open and the next update can still complete
    // it.
    QCOMPARE(nextSpy.count(), 0);
    send(handler, QEvent::TouchUpdate, device,
         hand(Qt::TouchPointMoved, {{70, 0}, {70, 0}, {70, 0}}));
    QCOMPARE(nextSpy.count(), 1);
    send(handler, QEvent::TouchUpdate, device,
         hand(Qt::TouchPointMoved, {{90, 0}, {90, 0}, {90, 0}}));
    // Moving back in the same sequence cancels rather than turning back.
    send(handler, QEvent::TouchUpdate, device,
         hand(Qt::TouchPointMoved, {{-60, 0}, {-60, 0}, {-60, 0}}));
    // Neither the further way to 90 nor the return to -60 adds a turn, although -60 would be far
    // enough for a previous page in a fresh sequence.
    QCOMPARE(nextSpy.count(), 1);
    QCOMPARE(previousSpy.count(), 0);
    send(handler, QEvent::TouchEnd, device,
         hand(Qt::TouchPointReleased, {{-60, 0}, {-60, 0}, {-60, 0}}));

    // A new sequence may swipe again.
    send(handler, QEvent::TouchBegin, device, hand(Qt::TouchPointPressed, kResting));
    send(handler, QEvent::TouchUpdate, device,
         hand(Qt::TouchPointMoved, {{-60, 0}, {-60, 0}, {-60, 0}}));
    // The spies count over the whole test, so this one signal comes from the second sequence.
    QCOMPARE(previousSpy.count(), 1);
}

void TestGestures::swipeOnlyWithSelectionTool()
{
    ToolSelection *tools = ToolSelection::instance();
    // The selection tool stays set throughout and the fingers move by 80, well past the distance,
    // so the number of fingers is what prevents the turn.
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    GestureHandler handler;
    QSignalSpy nextSpy(tools, &ToolSelection::requestNextPage);
    // Two or four fingers are no swipe.
    send(handler, QEvent::TouchBegin, device, hand(Qt::TouchPointPressed, {{0, 0}, {0, 0}}));
    send(handler, QEvent::TouchUpdate, device, hand(Qt::TouchPointMoved, {{80, 0}, {80, 0}}));
    send(handler, QEvent::TouchEnd, device, hand(Qt::TouchPointReleased, {{80, 0}, {80, 0}}));
    send(handler, QEvent::TouchBegin, device,
         hand(Qt::TouchPointPressed, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
    send(handler, QEvent::TouchUpdate, device,
         hand(Qt::TouchPointMoved, {{80, 0}, {80, 0}, {80, 0}, {80, 0}}));
    QCOMPARE(nextSpy.count(), 0);
    // Checked while the four fingers are still down, so it shows that no gesture was started, not
    // that one has ended.
    QCOMPARE(handler.currentGesture(), int(GestureHandler::NoGesture));
}

void TestGestures::nothingWithoutSetting()
{
    // Overrides what init() has just set. It comes before the handlers are created, so they see
    // the setting off from the start.
    Settings::instance()->useGestures = false;
    ToolSelection *tools = ToolSelection::instance();
    // With the setting on, three fingers would start a swipe under the first tool and the eraser
    // under the second, so both ways are covered.
    for (ToolSelection::Tools tool : {ToolSelection::T_SELECTION, ToolSelection::T_PEN_PEN}) {
        tools->setCurrentTool(tool);
        GestureHandler handler;
        QSignalSpy nextSpy(tools, &ToolSelection::requestNextPage);
        send(handler, QEvent::TouchBegin, device, hand(Qt::TouchPointPressed, kResting));
        send(handler, QEvent::TouchUpdate, device,
             hand(Qt::TouchPointMoved, {{80, 0}, {80, 0}, {80, 0}}));
        QCOMPARE(nextSpy.count(), 0);
        QCOMPARE(tools->currentTool(), tool);
        QVERIFY(handler.gestureTouchIds().isEmpty());
        // Id 1 is one of the fingers just sent; it would count as left over if the handler had
        // recorded it.
        const QTouchEvent::TouchPoint point(1);
        QVERIFY(!handler.isLeftoverGestureTouch(point));
    }
}

void TestGestures::palmEraserSwitchesAndRestores()
{
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    GestureHandler handler;

    send(handler, QEvent::TouchBegin, device, hand(Qt::TouchPointPressed, kResting));
    // The switch comes with the press itself, before any finger has moved.
    QCOMPARE(tools->currentTool(), ToolSelection::T_ERASER_LINE);
    QCOMPARE(tools->currentParams().width, 40);
    QCOMPARE(tools->currentParams().strokeColor, QColor(Qt::black));
    QCOMPARE(tools->currentParams().penStyle, 0);
    QVERIFY(handler.eraserGesture()->isActive());
    QCOMPARE(handler.currentGesture(), int(GestureHandler::EraserGesture));
    QCOMPARE(handler.gestureTouchIds(), QVector<int>({0, 1, 2}));

    // One finger lifts: the event still carries all three, so the eraser stays.
    QVector<Finger> lifting = hand(Qt::TouchPointStationary, kResting);
    lifting[0].state = Qt::TouchPointReleased;
    send(handler, QEvent::TouchUpdate, device, lifting);
    QCOMPARE(tools->currentTool(), ToolSelection::T_ERASER_LINE);

    // The two fingers left bring the pen and its parameters back.
    QVector<Finger> rest = hand(Qt::TouchPointMoved, kResting).mid(1);
    send(handler, QEvent::TouchUpdate, device, rest);
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QCOMPARE(tools->currentParams().width, 7);
    QCOMPARE(tools->currentParams().strokeColor, QColor(Qt::red));
    QCOMPARE(tools->currentParams().penStyle, int(Qt::DashLine));
    QVERIFY(!handler.eraserGesture()->isActive());
    QCOMPARE(handler.currentGesture(), int(GestureHandler::NoGesture));
    QCOMPARE(handler.gestureTouchIds(), QVector<int>({1, 2}));

    // The remaining fingers stay quiet until the finishing window has passed.
    QTouchEvent::TouchPoint second(1);
    QVERIFY(handler.isGestureFinishing());
    QVERIFY(!handler.isLeftoverGestureTouch(second));
    // Called by hand in place of waiting for the timer. Only from here on do the recorded fingers
    // count as left over, until each is forgotten by its id.
    handler.onGestureFinishedTimerExpired();
    QVERIFY(handler.isLeftoverGestureTouch(second));
    handler.forgetTouchId(second);
    QVERIFY(!handler.isLeftoverGestureTouch(second));
    QCOMPARE(handler.gestureTouchIds(), QVector<int>({2}));
}

void TestGestures::palmEraserEndsWithTouchEnd()
{
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_HIGHTLIGHTER);
    GestureHandler handler;
    send(handler, QEvent::TouchBegin, device, hand(Qt::TouchPointPressed, kResting));
    // A small movement of the whole hand keeps the eraser on.
    send(handler, QEvent::TouchUpdate, device, hand(Qt::TouchPointMoved, {{5, 5}, {5, 5}, {5, 5}}));
    QCOMPARE(tools->currentTool(), ToolSelection::T_ERASER_LINE);
    send(handler, QEvent::TouchEnd, device, hand(Qt::TouchPointReleased, {{5, 5}, {5, 5}, {5, 5}}));
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_HIGHTLIGHTER);
    QCOMPARE(tools->currentParams().width, 7);
    QCOMPARE(handler.currentGesture(), int(GestureHandler::NoGesture));
    // The remembered tool is cleared once it has been put back, so it cannot be restored a second
    // time.
    QCOMPARE(handler.eraserGesture()->previousToolValue(), 0);
}

void TestGestures::viewRunsPalmEraser()
{
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    // Locals are destroyed in reverse order, so the page, which is the view's scene, outlives the
    // view.
    BPage page;
    GraphicsView view(nullptr, tools);
    Selection frame;
    // Nothing is selected: the frame is hidden, as the controller keeps it then.
    frame.hide();
    view.setSelection(&frame);
    view.setScene(&page);
    view.setPage(&page);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, kConditionDeadlineMs));
    QWidget *viewport = view.viewport();

    // The sequence object that touchEvent() returns sends its points when it is destroyed at the
    // end of the statement, so each such statement is one event.
    QTest::touchEvent(viewport, device)
            .press(0, QPoint(50, 50), viewport)
            .press(1, QPoint(100, 60), viewport)
            .press(2, QPoint(150, 50), viewport);
    QCOMPARE(tools->currentTool(), ToolSelection::T_ERASER_LINE);
    // The platform gives the fingers ids of its own; three were recorded.
    QCOMPARE(view.gestureHandler()->gestureTouchIds().size(), 3);
    // With the palm down the eraser follows the spread of the fingers.
    QTest::touchEvent(viewport, device)
            .move(0, QPoint(50, 80), viewport)
            .move(1, QPoint(100, 90), viewport)
            .move(2, QPoint(150, 80), viewport);
    // The outer fingers are at x 50 and 150, which makes 101 pixels with both ends counted.
    QCOMPARE(tools->currentParams().width, 101);
    QVERIFY(!view.palmEraserCenter().isNull());

    // The two stationary fingers keep this event at three points; the next one carries two and
    // brings the pen back.
    QTest::touchEvent(viewport, device)
            .release(0, QPoint(50, 80), viewport)
            .stationary(1)
            .stationary(2);
    QTest::touchEvent(viewport, device)
            .move(1, QPoint(100, 100), viewport)
            .move(2, QPoint(150, 100), viewport);
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QCOMPARE(tools->currentParams().width, 7);
    QVERIFY(view.palmEraserCenter().isNull());
    QCOMPARE(view.gestureHandler()->gestureTouchIds().size(), 2);
    QTest::touchEvent(viewport, device)
            .release(1, QPoint(100, 100), viewport)
            .release(2, QPoint(150, 100), viewport);
}

void TestGestures::viewTurnsPageWithSwipe()
{
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    BPage page;
    GraphicsView view(nullptr, tools);
    Selection frame;
    frame.hide();
    view.setSelection(&frame);
    view.setScene(&page);
    view.setPage(&page);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, kConditionDeadlineMs));
    QWidget *viewport = view.viewport();
    QSignalSpy nextSpy(tools, &ToolSelection::requestNextPage);

    QTest::touchEvent(viewport, device)
            .press(0, QPoint(50, 100), viewport)
            .press(1, QPoint(100, 100), viewport)
            .press(2, QPoint(150, 100), viewport);
    // The hand moves by 20, 40, 60 and 80. The third step is the first beyond 50 and turns the
    // page; the fourth must add nothing.
    for (int step = 1; step <= 4; ++step) {
        const int dx = 20 * step;
        QTest::touchEvent(viewport, device)
                .move(0, QPoint(50 + dx, 100), viewport)
                .move(1, QPoint(100 + dx, 100), viewport)
                .move(2, QPoint(150 + dx, 100), viewport);
    }
    // The fingers lift where the last step left them, 50 + 80 = 130 for the first, so the release
    // adds no movement.
    QTest::touchEvent(viewport, device)
            .release(0, QPoint(130, 100), viewport)
            .release(1, QPoint(180, 100), viewport)
            .release(2, QPoint(230, 100), viewport);
    QCOMPARE(nextSpy.count(), 1);
    QCOMPARE(view.gestureHandler()->currentGesture(), int(GestureHandler::NoGesture));
}

TAVRIN_TEST_MAIN(TestGestures)
#include "tst_gestures.moc"
