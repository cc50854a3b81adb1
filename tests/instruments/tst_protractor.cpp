/*
 * Plays real mouse gestures on three kinds of protractor, placed on a board window, and checks the
 * badge text, the arm limits, the mask and the lines handed over. A test creates its protractor as
 * a child of m_board and calls showAt() before any gesture, since that call puts the arms and the
 * angle back to their start. The rects a protractor reports belong to its unturned body, so the
 * helpers map them through bodyTransform() and then to the screen before they press. init() and
 * cleanup() give each data row a new board, which also starts the count of passed-on presses
 * afresh.
 */
#include "common/testenvironment.h"
#include "instruments/geoprotractor.h"
#include "instruments/instrumentpointer.h"
#include "instruments/protractor.h"
#include "instruments/protractortoggleable.h"

#include <QSignalSpy>
#include <QtMath>

#include <memory>

namespace {
// Plain integers, so that the data tables can carry a kind in an int column without a metatype of
// its own.
enum Kind { Half = 0, Geo = 1, Toggleable = 2 };

// Half has no case of its own: every value but Geo and Toggleable gives the plain Protractor. The
// result has two owners, the pointer and the parent widget. The pointer must go first, as it does
// when it is a local of the test, because the board would otherwise delete the child and the
// pointer would delete it again.
std::unique_ptr<Protractor> makeProtractor(int kind, QWidget *parent)
{
    switch (kind) {
    case Geo:
        return std::make_unique<GeoProtractor>(parent);
    case Toggleable:
        return std::make_unique<ProtractorToggleable>(parent);
    default:
        return std::make_unique<Protractor>(parent);
    }
}

// Takes a point of the unturned body and gives the screen position where that point is now, so a
// button can still be hit after a turn.
QPointF onTurned(const Protractor &protractor, const QPointF &unturned)
{
    return onScreen(&protractor, protractor.bodyTransform().map(unturned));
}

// Drags an arm's handle so that its centre ends `by` away from where it was pressed.
void dragHandle(Protractor &protractor, const QRect &handle, const QPointF &by)
{
    // Worked out once before the press, because the handle moves away under the drag. The release
    // repeats the point of the last move, so it adds no movement of its own.
    const QPointF grip = onTurned(protractor, QPointF(handle.center()));
    press(&protractor, grip);
    moveTo(&protractor, grip + by);
    release(&protractor, grip + by);
}

// Points arm A, then arm B, to the given directions (degrees counter-clockwise from the
// right), 250 pixels from the centre.
void setArms(Protractor &protractor, double a, double b)
{
    // The offsets below are differences in body coordinates, while dragHandle() adds them on the
    // screen. The two agree only while the protractor is unturned, so call setArms() before
    // turn().
    const QPointF centre = protractor.centre();
    const auto target = [centre](double degrees) {
        // Screen y grows downwards, hence the minus before the sine: 90 degrees gives the centre
        // plus (0, -250), straight up.
        return centre
               + 250 * QPointF(qCos(qDegreesToRadians(degrees)), -qSin(qDegreesToRadians(degrees)));
    };
    dragHandle(protractor, protractor.handleARect(),
               target(a) - QPointF(protractor.handleARect().center()));
    // Read after arm A's drag has ended, so the offset starts from where handle B is by then.
    dragHandle(protractor, protractor.handleBRect(),
               target(b) - QPointF(protractor.handleBRect().center()));
}

// Positive degrees turn clockwise on the screen. The gesture ends at the point that sweep()
// returns, so press and release enclose the whole arc.
void turn(Protractor &protractor, double degrees)
{
    const QPointF centre = onScreen(&protractor, protractor.centre());
    const QPointF grip = onTurned(protractor, QPointF(protractor.rotateRect().center()));
    press(&protractor, grip);
    release(&protractor, sweep(&protractor, centre, grip, degrees));
}
} // namespace

class TestProtractor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsWithArmsOnTheBaseLine_data();
    void startsWithArmsOnTheBaseLine();
    void badgeReadsTheArms_data();
    void badgeReadsTheArms();
    void armsKeepTheirLimits_data();
    void armsKeepTheirLimits();
    void okHandsOverTheArms_data();
    void okHandsOverTheArms();
    void geoProtractorCannotTurn();
    void badgeClickHidesTheAngle();
    void toggleSwitchesTheCircle();
    void pressesBesideItReachTheBoard();

private:
    void kinds();
    std::unique_ptr<PressCountingBoard> m_board;
};

void TestProtractor::init()
{
    // createAngle carries this list type, and QSignalSpy can record an argument only when its type
    // is known to the metatype system.
    qRegisterMetaType<QList<QLineF>>();
    m_board = std::make_unique<PressCountingBoard>();
    m_board->resize(1100, 900);
    m_board->move(160, 80);
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get(), kConditionDeadlineMs));
}

void TestProtractor::cleanup()
{
    m_board.reset();
}

// Shared column and rows for tests that run on all three kinds. It is not a slot, so Qt Test does
// not run it as a test.
void TestProtractor::kinds()
{
    QTest::addColumn<int>("kind");
    // The cast matters: the column is declared as int, and Qt Test rejects a row value of another
    // type.
    QTest::newRow("half circle") << int(Half);
    QTest::newRow("geo") << int(Geo);
    QTest::newRow("toggleable") << int(Toggleable);
}

void TestProtractor::startsWithArmsOnTheBaseLine_data()
{
    kinds();
}

void TestProtractor::startsWithArmsOnTheBaseLine()
{
    QFETCH(int, kind);
    auto protractor = makeProtractor(kind, m_board.get());
    // A null point asks for the centre of the board: (1100 - 800) / 2 = 150 and (900 - 800) / 2 =
    // 50.
    protractor->showAt(QPoint());
    QVERIFY(protractor->isVisible());
    QCOMPARE(protractor->size(), QSize(800, 800));
    QCOMPARE(protractor->pos(), QPoint(150, 50));
    QCOMPARE(protractor->angleText(), QStringLiteral("0°"));
    // Both arms start out pointing left, one on the other, which is why the badge reads 0°. The
    // single pixel of tolerance allows for rects in whole pixels.
    for (const QRect &handle : {protractor->handleARect(), protractor->handleBRect()}) {
        QVERIFY(qAbs(handle.center().y() - protractor->centre().y()) <= 1);
        QVERIFY(handle.center().x() < protractor->centre().x() - 300);
    }

    // After use, showing it again starts afresh.
    setArms(*protractor, 60, 120);
    protractor->showAt(QPoint(20, 30));
    QCOMPARE(protractor->pos(), QPoint(20, 30));
    QCOMPARE(protractor->angleText(), QStringLiteral("0°"));
}

void TestProtractor::badgeReadsTheArms_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("text");
    // Arm B a quarter turn clockwise from arm A.
    QTest::newRow("half circle, right angle") << int(Half) << 90.0 << 0.0 << QStringLiteral("90°");
    // The geo protractor measures counter-clockwise from arm A to arm B: 0 - 90 + 360 = 270. The
    // half circle shows the smaller of the two angles, 360 - 270 = 90.
    QTest::newRow("geo, right angle") << int(Geo) << 90.0 << 0.0 << QStringLiteral("270°");
    // Arm B 200° counter-clockwise from arm A.
    QTest::newRow("half circle folds") << int(Half) << 170.0 << 10.0 << QStringLiteral("160°");
    QTest::newRow("geo does not fold") << int(Geo) << 170.0 << 10.0 << QStringLiteral("200°");
    // A new toggleable protractor is still in half circle mode here, yet it reads 10 - 170 + 360 =
    // 200 where the plain one gives 160.
    QTest::newRow("toggleable does not fold")
            << int(Toggleable) << 170.0 << 10.0 << QStringLiteral("200°");
    QTest::newRow("geo, below the base line")
            << int(Geo) << 300.0 << 180.0 << QStringLiteral("240°");
}

void TestProtractor::badgeReadsTheArms()
{
    QFETCH(int, kind);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, text);
    auto protractor = makeProtractor(kind, m_board.get());
    protractor->showAt(QPoint(100, 50));
    setArms(*protractor, a, b);
    QCOMPARE(protractor->angleText(), text);
}

void TestProtractor::armsKeepTheirLimits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("target"); // from the centre
    QTest::addColumn<QPointF>("reached");
    // Only the height is cut off: x stays at -150 while y goes from 200 back to 0.
    QTest::newRow("half circle stops at the base line")
            << int(Half) << QPointF(-150, 200) << QPointF(-150, 0);
    QTest::newRow("geo goes below it") << int(Geo) << QPointF(-150, 200) << QPointF(-150, 200);
    // The direction is kept and only the length shrinks, from 600 to 320.8.
    QTest::newRow("length is limited") << int(Half) << QPointF(0, -600) << QPointF(0, -320.8);
    QTest::newRow("geo length is limited") << int(Geo) << QPointF(600, 0) << QPointF(320.8, 0);
}

void TestProtractor::armsKeepTheirLimits()
{
    QFETCH(int, kind);
    QFETCH(QPointF, target);
    QFETCH(QPointF, reached);
    auto protractor = makeProtractor(kind, m_board.get());
    protractor->showAt(QPoint(100, 50));
    const QPointF centre = protractor->centre();
    dragHandle(*protractor, protractor->handleARect(),
               centre + target - QPointF(protractor->handleARect().center()));
    const QPointF end = QPointF(protractor->handleARect().center()) - centre;
    // The handle's centre is a whole pixel and cannot hit 320.8 exactly, so a distance of up to
    // one pixel passes.
    QVERIFY2(QLineF(end, reached).length() <= 1.0,
             qPrintable(QStringLiteral("%1, %2").arg(end.x()).arg(end.y())));
    // The mask follows the handle, so it can be grabbed again.
    QVERIFY(protractor->maskPolygon().containsPoint(
            protractor->bodyTransform().map(QPointF(protractor->handleARect().center())),
            Qt::OddEvenFill));
}

void TestProtractor::okHandsOverTheArms_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("turnBy");
    QTest::newRow("half circle") << int(Half) << 0.0;
    QTest::newRow("half circle turned a quarter") << int(Half) << 90.0;
    // 450 is a full turn and a quarter. The test compares angle() with 450 itself, so the angle
    // has to add up past 360 and not wrap.
    QTest::newRow("toggleable turned past a full turn") << int(Toggleable) << 450.0;
}

void TestProtractor::okHandsOverTheArms()
{
    QFETCH(int, kind);
    QFETCH(double, turnBy);
    auto protractor = makeProtractor(kind, m_board.get());
    protractor->showAt(QPoint(100, 50));
    // Arm A upwards, arm B left along the base line.
    setArms(*protractor, 90, 180);
    if (turnBy != 0.0) {
        turn(*protractor, turnBy);
        // After the turn the transparent corners are the board's again.
        QVERIFY(protractor->mask().contains(protractor->centre().toPoint()));
        QVERIFY(!protractor->mask().contains(QPoint(5, 5)));
    }
    // The pointer arrives in whole pixels, so the turn may be a little off.
    QVERIFY2(qAbs(protractor->angle() - turnBy) < 0.5,
             qPrintable(QString::number(protractor->angle())));

    QSignalSpy angles(protractor.get(), &Protractor::createAngle);
    // A press alone is enough: the signal is expected before any release.
    press(protractor.get(), onTurned(*protractor, QPointF(protractor->okRect().center())));
    QCOMPARE(angles.count(), 1);
    QVERIFY(protractor->isVisible());
    const auto lines = angles.first().first().value<QList<QLineF>>();
    QCOMPARE(lines.size(), 2);
    const QPointF centre = onScreen(protractor.get(), protractor->centre());
    for (const QLineF &line : lines)
        QVERIFY(QLineF(line.p1(), centre).length() <= 1.0);
    // Arm A pointed up and arm B left before the turn; both turned clockwise with it.
    const auto direction = [](const QLineF &line) { return std::fmod(line.angle() + 360, 360); };
    // QLineF counts angles counter-clockwise, so a clockwise turn is subtracted. Adding 720 keeps
    // the operand of fmod positive: for arm B turned by 450, 180 - 450 + 720 = 450, which folds to
    // 90.
    const double expectedA = std::fmod(90 - turnBy + 720, 360);
    const double expectedB = std::fmod(180 - turnBy + 720, 360);
    QVERIFY2(qAbs(direction(lines.at(0)) - expectedA) < 1.0,
             qPrintable(QString::number(direction(lines.at(0)))));
    QVERIFY2(qAbs(direction(lines.at(1)) - expectedB) < 1.0,
             qPrintable(QString::number(direction(lines.at(1)))));
    // The length that setArms() gave the arm has to survive the turn.
    QVERIFY(qAbs(lines.at(0).length() - 250) <= 1.5);
}

void TestProtractor::geoProtractorCannotTurn()
{
    GeoProtractor protractor(m_board.get());
    protractor.showAt(QPoint(100, 50));
    // Where the others have their rotate button, the geo protractor is only body.
    const QPointF grip = onScreen(&protractor, QPointF(protractor.rotateRect().center()));
    press(&protractor, grip);
    moveTo(&protractor, grip + QPointF(30, 20));
    release(&protractor, grip + QPointF(30, 20));
    QCOMPARE(protractor.angle(), 0.0);
    // The gesture that turns the other kinds drags this one instead: (100, 50) plus (30, 20).
    QCOMPARE(protractor.pos(), QPoint(130, 70));
}

void TestProtractor::badgeClickHidesTheAngle()
{
    Protractor protractor(m_board.get());
    protractor.showAt(QPoint(100, 50));
    const QPointF badge = onScreen(&protractor, QPointF(protractor.angleBadgeRect().center()));
    press(&protractor, badge);
    release(&protractor, badge);
    QVERIFY(!protractor.isAngleShown());
    // The badge must still take a click at the same place while the angle is hidden, or it could
    // not be brought back.
    press(&protractor, badge);
    release(&protractor, badge);
    QVERIFY(protractor.isAngleShown());
}

void TestProtractor::toggleSwitchesTheCircle()
{
    ProtractorToggleable protractor(m_board.get());
    protractor.showAt(QPoint(100, 50));
    // Looks up the position at every call, because the toggle moves with the body: the second
    // click comes after a turn by 45 degrees.
    const auto toggle = [&protractor]() {
        const QPointF at = onTurned(protractor, QPointF(protractor.toggleRect().center()));
        press(&protractor, at);
        release(&protractor, at);
    };
    // The toggle beside the circle is inside the mask, so it can be reached.
    QVERIFY(protractor.mask().contains(protractor.toggleRect().center()));
    toggle();
    QVERIFY(protractor.isFullCircle());
    QVERIFY(protractor.mask().contains(protractor.toggleRect().center()));

    // In the full circle an arm may point below the base line, and it still turns.
    setArms(protractor, 300, 180);
    // Counter-clockwise from arm A at 300 to arm B at 180: 180 - 300 + 360 = 240.
    QCOMPARE(protractor.angleText(), QStringLiteral("240°"));
    turn(protractor, 45);
    QVERIFY(qAbs(protractor.angle() - 45) < 0.5);

    // Going back to the half circle drops the turn and lays both arms on the base line again,
    // since 300 degrees would not be allowed there.
    toggle();
    QVERIFY(!protractor.isFullCircle());
    QCOMPARE(protractor.angle(), 0.0);
    QCOMPARE(protractor.angleText(), QStringLiteral("0°"));
    QVERIFY(qAbs(protractor.handleARect().center().y() - protractor.centre().y()) <= 1);

    // The mode survives closing and opening again.
    toggle();
    protractor.close();
    protractor.showAt(QPoint(100, 50));
    QVERIFY(protractor.isFullCircle());
}

void TestProtractor::pressesBesideItReachTheBoard()
{
    Protractor protractor(m_board.get());
    protractor.showAt(QPoint(100, 50));
    // The corner of the square lies outside the half circle.
    press(&protractor, onScreen(&protractor, QPointF(5, 5)));
    QCOMPARE(m_board->presses, 1);
    // The close button hides it.
    press(&protractor, onScreen(&protractor, QPointF(protractor.closeRect().center())));
    QVERIFY(protractor.isHidden());
    // Still one: the protractor took the press on its close button and did not pass it on.
    QCOMPARE(m_board->presses, 1);
}

TAVRIN_TEST_MAIN(TestProtractor)
#include "tst_protractor.moc"
