/*
 * Sends pointer input to the on-screen triangle and reads back its size and position, the lines it
 * reports and the presses that reach the board beneath. Each test and data row gets a newly shown
 * board from init, and builds its own Triangle on it at (20, 30). One test pulls the resize icon;
 * the other presses, moves and releases once, and its leg column decides whether a line, a drag or
 * a press on the board is expected.
 */
#include "common/testenvironment.h"
#include "instruments/disciplinecontrolicon.h"
#include "instruments/instrumentpointer.h"
#include "instruments/triangle.h"

#include <QSignalSpy>
#include <QtMath>

#include <memory>

class TestTriangle : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sizeKeepsItsProportions_data();
    void sizeKeepsItsProportions();
    void drawsAlongEitherLeg_data();
    void drawsAlongEitherLeg();

private:
    std::unique_ptr<PressCountingBoard> m_board;
};

void TestTriangle::init()
{
    m_board = std::make_unique<PressCountingBoard>();
    m_board->resize(1600, 1400);
    m_board->move(110, 40);
    m_board->show();
    // The tests send input and map to global coordinates, so the window has to be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get(), kConditionDeadlineMs));
}

void TestTriangle::cleanup()
{
    m_board.reset();
}

void TestTriangle::sizeKeepsItsProportions_data()
{
    QTest::addColumn<double>("acute");
    QTest::addColumn<QSizeF>("initial");
    QTest::addColumn<QSizeF>("wider");
    QTest::newRow("45 degrees") << 45.0 << QSizeF(400, 400) << QSizeF(460, 460);
    // The height follows the width through the angle: 692 * tan(30°) is about 400 and 752 *
    // tan(30°) about 434.
    QTest::newRow("30 degrees") << 30.0 << QSizeF(692, 400) << QSizeF(752, 434);
}

void TestTriangle::sizeKeepsItsProportions()
{
    QFETCH(double, acute);
    QFETCH(QSizeF, initial);
    QFETCH(QSizeF, wider);
    Triangle square(acute, m_board.get());
    square.showAt(QPoint(20, 30));
    QCOMPARE(square.bodyRect().size(), initial);
    const QPoint pivot = square.mapToParent(square.pivot().toPoint());

    auto *resize = square.findChild<DisciplineControlIcon *>(QStringLiteral("resizeIcon"));
    QVERIFY(resize);
    // The distance has to be a multiple of 10, because the loop ends on equality: -40 takes four
    // steps, while 45 would be stepped over.
    const auto pull = [resize](int by) {
        QPointF point = onScreen(resize, QRectF(resize->rect()).center());
        press(resize, point);
        const int step = by > 0 ? 10 : -10;
        for (int moved = 0; moved != by; moved += step) {
            point += QPointF(step, 0);
            moveTo(resize, point);
        }
        release(resize, point);
    };
    pull(-40);
    QCOMPARE(square.bodyRect().size(), initial);
    // The pull below the smallest size is not carried over: 400 + 60 gives 460, not 420.
    pull(60);
    QCOMPARE(square.bodyRect().size(), wider);
    // It grows about its pivot.
    QCOMPARE(square.mapToParent(square.pivot().toPoint()), pivot);

    square.showAt(QPoint(20, 30));
    QCOMPARE(square.bodyRect().size(), initial);
}

void TestTriangle::drawsAlongEitherLeg_data()
{
    // Points relative to the right-angle corner; the strips are 35 pixels wide and stop
    // 10 pixels before the hypotenuse (355 pixels long on the 45° square).
    QTest::addColumn<double>("acute");
    QTest::addColumn<QPointF>("pressAt");
    QTest::addColumn<QPointF>("moveTo");
    QTest::addColumn<int>("leg"); // -1 passed to the board, 0 drag, 1 top, 2 left
    QTest::addColumn<double>("end");
    QTest::newRow("top leg") << 45.0 << QPointF(100, 10) << QPointF(250, 20) << 1 << 250.0;
    QTest::newRow("top leg, clamped") << 45.0 << QPointF(100, 10) << QPointF(600, 10) << 1 << 355.0;
    QTest::newRow("left leg") << 45.0 << QPointF(10, 100) << QPointF(20, 300) << 2 << 300.0;
    QTest::newRow("left leg, clamped")
            << 45.0 << QPointF(10, 100) << QPointF(10, 900) << 2 << 355.0;
    // Movement along the leg is what counts: x stays at 10 while y runs to 200, so a line of no
    // length is still reported.
    QTest::newRow("corner belongs to the top leg")
            << 45.0 << QPointF(10, 10) << QPointF(10, 200) << 1 << 10.0;
    // The hypotenuse cuts the strip at its depth of 35 pixels: 692 - 60.6 - 10 is about 621.4.
    QTest::newRow("30 degrees, top leg clamped")
            << 30.0 << QPointF(100, 10) << QPointF(900, 10) << 1 << 692 - 35 / qTan(M_PI / 6) - 10;
    // The left leg ends in the other acute angle, 60°: 400 - 20.2 - 10 is about 369.8.
    QTest::newRow("30 degrees, left leg clamped")
            << 30.0 << QPointF(10, 100) << QPointF(10, 900) << 2 << 400 - 35 / qTan(M_PI / 3) - 10;
    // On the 45° square 100 + 150 = 250 is less than 400, so the point is in the body but in
    // neither strip; 300 + 300 in the next row lies outside.
    QTest::newRow("window drags") << 45.0 << QPointF(100, 150) << QPointF(130, 170) << 0 << 0.0;
    QTest::newRow("beyond the hypotenuse")
            << 45.0 << QPointF(300, 300) << QPointF(330, 320) << -1 << 0.0;
}

void TestTriangle::drawsAlongEitherLeg()
{
    QFETCH(double, acute);
    QFETCH(QPointF, pressAt);
    // This local hides the moveTo helper, so the call below has to be written ::moveTo.
    QFETCH(QPointF, moveTo);
    QFETCH(int, leg);
    QFETCH(double, end);
    Triangle square(acute, m_board.get());
    square.showAt(QPoint(20, 30));
    QSignalSpy lines(&square, &Triangle::createLine);
    const QPointF corner = square.bodyRect().topLeft();
    const QPoint pressed = (corner + pressAt).toPoint();

    press(&square, onScreen(&square, pressed));
    ::moveTo(&square, onScreen(&square, corner + moveTo));
    release(&square, onScreen(&square, corner + moveTo));

    if (leg == -1) {
        QCOMPARE(m_board->presses, 1);
        QCOMPARE(lines.count(), 0);
        QCOMPARE(square.pos(), QPoint(20, 30));
        return;
    }
    QCOMPARE(m_board->presses, 0);
    if (leg == 0) {
        QCOMPARE(lines.count(), 0);
        // For the drag row this is (20, 30) + (130, 170) - (100, 150) = (50, 50).
        QCOMPARE(square.pos(), (QPointF(20, 30) + moveTo - pressAt).toPoint());
        return;
    }
    QCOMPARE(lines.count(), 1);
    QCOMPARE(square.pos(), QPoint(20, 30));
    const QLineF line = lines.first().first().toLineF();
    // One pixel outside the leg, from the pressed point to the clamped pointer.
    const QPointF start = leg == 1 ? QPointF(pressed.x(), corner.y() - 1)
                                   : QPointF(corner.x() - 1, pressed.y());
    const QPointF stop = leg == 1 ? QPointF(corner.x() + end, corner.y() - 1)
                                  : QPointF(corner.x() - 1, corner.y() + end);
    // The ends of the 30 degree rows are fractions, so the points are rounded to whole pixels
    // before mapping.
    QCOMPARE(line.p1(), QPointF(square.mapToGlobal(start.toPoint())));
    QCOMPARE(line.p2(), QPointF(square.mapToGlobal(stop.toPoint())));
}

TAVRIN_TEST_MAIN(TestTriangle)
#include "tst_triangle.moc"
