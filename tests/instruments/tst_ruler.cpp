/*
 * Draws along, turns, drags and resizes a ruler with mouse gestures and checks the lines it emits
 * and where it ends up. init() puts a new ruler at (100, 200) on a 1200 x 1000 board before every
 * test and data row. Most gesture points are derived from bodyRect(), pivot() or the icons' own
 * rects, so they follow the ruler when it moves or turns. Turning and resizing go through child
 * icons found by object name, while drawing and dragging press the ruler itself.
 */
#include "common/testenvironment.h"
#include "instruments/disciplinecontrolicon.h"
#include "instruments/instrumentpointer.h"
#include "instruments/ruler.h"

#include <QSignalSpy>

#include <memory>

class TestRuler : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void drawsAlongTheUpperEdge_data();
    void drawsAlongTheUpperEdge();
    void drawsAlongATurnedRuler();
    void pressOffTheBandDragsOrPassesOn();
    void resizeFollowsTheDirection_data();
    void resizeFollowsTheDirection();

private:
    std::unique_ptr<PressCountingBoard> m_board;
    // Owned by the board as its child, so it is valid only between init() and cleanup().
    Ruler *m_ruler = nullptr;
};

void TestRuler::init()
{
    m_board = std::make_unique<PressCountingBoard>();
    m_board->resize(1200, 1000);
    m_board->move(140, 60);
    m_ruler = new Ruler(m_board.get());
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get(), kConditionDeadlineMs));
    m_ruler->showAt(QPoint(100, 200));
}

void TestRuler::cleanup()
{
    m_board.reset();
}

void TestRuler::drawsAlongTheUpperEdge_data()
{
    // Offsets from the body's left end; the scale band runs from 20 to 280.
    QTest::addColumn<int>("pressAt");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("endAt");
    QTest::newRow("along the edge") << 50 << QList<int>{120, 200} << 200;
    // 250 is still on the scale, 400 is past its end and is held at 280.
    QTest::newRow("clamped at the far end") << 100 << QList<int>{250, 400} << 280;
    QTest::newRow("clamped at the zero mark") << 100 << QList<int>{40, -50} << 20;
    // No moves at all: the line starts and ends at 120, and it is still emitted.
    QTest::newRow("a release without moving") << 120 << QList<int>{} << 120;
}

void TestRuler::drawsAlongTheUpperEdge()
{
    QFETCH(int, pressAt);
    QFETCH(QList<int>, moves);
    QFETCH(int, endAt);
    QSignalSpy lines(m_ruler, &Ruler::createLine);
    const QPointF body = m_ruler->bodyRect().topLeft();
    const QPoint placed = m_ruler->pos();

    // Inside the upper 30 % of the body, a little below the edge.
    press(m_ruler, onScreen(m_ruler, body + QPointF(pressAt, 10)));
    // Starts at the press point, so a row without moves releases exactly there.
    QPointF last = onScreen(m_ruler, body + QPointF(pressAt, 10));
    for (int x : moves) {
        // The pointer sinks from 10 to 25 pixels below the edge, yet the line must stay level, one
        // pixel above the edge.
        last = onScreen(m_ruler, body + QPointF(x, 25));
        moveTo(m_ruler, last);
    }
    release(m_ruler, last);

    QCOMPARE(lines.count(), 1);
    const QLineF line = lines.first().first().toLineF();
    QCOMPARE(line.p1(), onScreen(m_ruler, body + QPointF(pressAt, -1)));
    QCOMPARE(line.p2(), onScreen(m_ruler, body + QPointF(endAt, -1)));
    // A press in the drawing band must not drag the ruler as well.
    QCOMPARE(m_ruler->pos(), placed);
}

void TestRuler::drawsAlongATurnedRuler()
{
    // A quarter turn counter-clockwise about the zero mark: the ruler points upwards and its
    // upper edge lies on the left.
    auto *rotate = m_ruler->findChild<DisciplineControlIcon *>(QStringLiteral("rotateIcon"));
    QVERIFY(rotate);
    const QPointF zero = onScreen(m_ruler, m_ruler->pivot());
    const QPointF grip = onScreen(rotate, QRectF(rotate->rect()).center());
    press(rotate, grip);
    release(rotate, sweep(rotate, zero, grip, -90));
    QVERIFY(qAbs(m_ruler->angle() + 90) < 0.01);

    QSignalSpy lines(m_ruler, &Ruler::createLine);
    // After the quarter turn, x along the ruler and y across it show as (y, -x) on the screen. So
    // (10, -30) is 30 pixels along the scale and 10 across, towards the body.
    press(m_ruler, zero + QPointF(10, -30));
    moveTo(m_ruler, zero + QPointF(25, -130));
    release(m_ruler, zero + QPointF(25, -130));

    QCOMPARE(lines.count(), 1);
    const QLineF line = lines.first().first().toLineF();
    // Both ends share one x although the pointer went from 10 to 25: its sideways movement is
    // dropped.
    QCOMPARE(line.p1(), zero + QPointF(-2, -30));
    QCOMPARE(line.p2(), zero + QPointF(-2, -130));
}

void TestRuler::pressOffTheBandDragsOrPassesOn()
{
    QSignalSpy lines(m_ruler, &Ruler::createLine);
    // The transparent part of the square belongs to the board.
    press(m_ruler, onScreen(m_ruler, QPointF(40, 40)));
    QCOMPARE(m_board->presses, 1);

    // The lower part of the body drags the ruler and draws nothing.
    const QPointF grip = onScreen(m_ruler, m_ruler->bodyRect().topLeft() + QPointF(150, 90));
    QVERIFY(press(m_ruler, grip));
    moveTo(m_ruler, grip + QPointF(-20, 35));
    release(m_ruler, grip + QPointF(-20, 35));
    // (100, 200) plus the drag of (-20, 35).
    QCOMPARE(m_ruler->pos(), QPoint(80, 235));
    QCOMPARE(lines.count(), 0);
    QCOMPARE(m_board->presses, 1);
}

void TestRuler::resizeFollowsTheDirection_data()
{
    QTest::addColumn<double>("turn");
    QTest::addColumn<int>("pull");
    QTest::addColumn<double>("length");
    QTest::newRow("longer") << 0.0 << 100 << 400.0;
    // 300 - 50 would be 250, so the length stays at 300.
    QTest::newRow("never below the default") << 0.0 << -50 << 300.0;
    // After a half turn the ruler grows to the left, so a pull of -60 gives 300 + 60 = 360, while
    // +60 would shorten it.
    QTest::newRow("pointing left, pulled left") << -180.0 << -60 << 360.0;
    QTest::newRow("pointing left, pulled right") << -180.0 << 60 << 300.0;
}

void TestRuler::resizeFollowsTheDirection()
{
    QFETCH(double, turn);
    QFETCH(int, pull);
    QFETCH(double, length);
    if (turn != 0.0) {
        auto *rotate = m_ruler->findChild<DisciplineControlIcon *>(QStringLiteral("rotateIcon"));
        const QPointF grip = onScreen(rotate, QRectF(rotate->rect()).center());
        press(rotate, grip);
        release(rotate, sweep(rotate, onScreen(m_ruler, m_ruler->pivot()), grip, turn));
    }
    // Kept in board coordinates, because the widget itself may move or change size while the zero
    // mark has to stay in place.
    const QPoint zeroMark = m_ruler->mapToParent(m_ruler->pivot().toPoint());

    auto *resize = m_ruler->findChild<DisciplineControlIcon *>(QStringLiteral("resizeIcon"));
    QVERIFY(resize);
    QPointF point = onScreen(resize, QRectF(resize->rect()).center());
    press(resize, point);
    const int step = pull > 0 ? 10 : -10;
    // Moves in steps of 10 like a real drag. The loop ends only when it meets the pull exactly, so
    // a pull has to be a multiple of 10.
    for (int moved = 0; moved != pull; moved += step) {
        point += QPointF(step, 0);
        moveTo(resize, point);
    }
    release(resize, point);

    QCOMPARE(m_ruler->bodyRect().width(), length);
    QCOMPARE(m_ruler->bodyRect().height(), 120.0);
    QVERIFY(QLineF(m_ruler->mapToParent(m_ruler->pivot().toPoint()), zeroMark).length() <= 1.5);

    // Opening it again gives the default ruler, centred.
    m_ruler->showAt(QPoint());
    QCOMPARE(m_ruler->bodyRect().size(), QSizeF(300, 120));
    QCOMPARE(m_ruler->angle(), 0.0);
    // The middle of the 1200 x 1000 board. It is the body that is centred, so its offset inside
    // the widget is added.
    QCOMPARE(QPointF(m_ruler->pos()) + m_ruler->bodyCentre(), QPointF(600, 500));
}

TAVRIN_TEST_MAIN(TestRuler)
#include "tst_ruler.moc"
