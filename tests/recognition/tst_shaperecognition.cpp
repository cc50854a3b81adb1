/*
 * Feeds strokes built from points to ShapeRecognition::recognize() and checks the shape type it
 * returns, the moves it read, the outline it offers and the lines it logs. The log tells whether a
 * pattern was found outright or by the count of common moves, which the returned type alone does
 * not show. The logger is shared by the tests and must be verbose for those checks, so it is set
 * up before the first LogCapture and restored after each test. The helpers that reduce and name
 * moves are tested directly at the end.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/logger.h"
#include "recognition/shapes/shaperecognition.h"
#include "records/toolselection.h"

#include <QTest>

#include <cmath>

using Move = ShapeRecognition::MoveType;

namespace {
// Needs at least one point, since first() is called on the list; a single point gives a path with
// only a starting position.
QPainterPath polyline(const QVector<QPointF> &points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

// A circle of radius 150 about (300, 300) from the start angle, clockwise on screen or not.
QPainterPath circle(double startDegrees, bool clockwise)
{
    QPainterPath path;
    // Both 0 and 360 are included, so the stroke ends where it began. Neighbouring points are one
    // degree apart, about 2.6 units at this radius.
    for (int i = 0; i <= 360; ++i) {
        // The y axis points down on screen, so a growing angle runs clockwise.
        const double degrees = startDegrees + (clockwise ? i : -i);
        const double radians = degrees * M_PI / 180.0;
        const QPointF point(300 + 150 * std::cos(radians), 300 + 150 * std::sin(radians));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}
} // namespace

// Reading a stroke as the compass directions the pen took, and naming its shape from them.
class TestShapeRecognition : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void rectangleFromAnyCorner_data();
    void rectangleFromAnyCorner();
    void straightStrokeIsALineByCommonMoves();
    void circleFromAnyStart_data();
    void circleFromAnyStart();
    void strokesWithoutConfirmedMoves_data();
    void strokesWithoutConfirmedMoves();
    void debugLinesOnlyWhenVerbose();
    void moveHelpers();
};

void TestShapeRecognition::initTestCase()
{
    // The logger takes the message handler over when it is made: first, so the capture keeps
    // it afterwards.
    Logger::instance()->setArguments({QStringLiteral("test"), QStringLiteral("--log=Verbose")});
}

// One test turns verbose logging off; setting it here brings it back even if that test fails
// halfway.
void TestShapeRecognition::cleanup()
{
    Logger::instance()->setArguments({QStringLiteral("test"), QStringLiteral("--log=Verbose")});
}

void TestShapeRecognition::rectangleFromAnyCorner_data()
{
    QTest::addColumn<QPainterPath>("stroke");
    const QPointF a(100, 100), b(400, 100), c(400, 300), d(100, 300);
    QTest::newRow("clockwise from the top left") << polyline({a, b, c, d, a});
    QTest::newRow("anticlockwise from the top left") << polyline({a, d, c, b, a});
    QTest::newRow("clockwise from the bottom right") << polyline({c, d, a, b, c});
}

void TestShapeRecognition::rectangleFromAnyCorner()
{
    QFETCH(QPainterPath, stroke);
    ShapeRecognition recognition;
    QCOMPARE(recognition.recognize(stroke), int(ToolSelection::T_SHAPE_RECTANGLE));
    // Each name is followed by a space, so without SkipEmptyParts the split would give a fifth,
    // empty part.
    QCOMPARE(recognition.lastPatternText().split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 4);
    // The outline runs through the four turns and closes.
    const QPainterPath outline = recognition.shapePath();
    QCOMPARE(outline.elementCount(), 5);
    QCOMPARE(QPointF(outline.elementAt(4)), QPointF(outline.elementAt(0)));
    // The corners come from where the turns were noticed, not from the drawn corners, so the
    // outline may be somewhat smaller than the drawn 300 x 200.
    QVERIFY(outline.boundingRect().width() > 250 && outline.boundingRect().height() > 150);
}

void TestShapeRecognition::straightStrokeIsALineByCommonMoves()
{
    LogCapture log;
    ShapeRecognition recognition;
    QCOMPARE(recognition.recognize(polyline({{200, 100}, {200, 300}})),
             int(ToolSelection::T_LINE_LINE));
    // The moves are reported with repeats collapsed, although the match logged below counts two
    // common moves.
    QCOMPARE(recognition.lastPatternText(), QStringLiteral("M_DOWN "));
    // Matched by the common-move count: the pattern M_DOWN, M_DOWN shares two moves.
    QVERIFY(log.contains(QStringLiteral("By probability Current pattern:")));
    QVERIFY(!log.contains(QStringLiteral("Found pattern")));
    QVERIFY(log.lines.contains(QStringLiteral("Common 2")));
    // The outline is the degenerate line from the move's point back to itself.
    const QPainterPath outline = recognition.shapePath();
    QVERIFY(outline.elementCount() >= 1);
    // The only move has its point 10 units below the start at (200, 100), and a line from a point
    // to itself has no extent.
    QCOMPARE(outline.boundingRect(), QRectF(200, 110, 0, 0));
}

void TestShapeRecognition::circleFromAnyStart_data()
{
    QTest::addColumn<QPainterPath>("stroke");
    for (int start : {0, 45, 100, 200, 290})
        QTest::addRow("clockwise from %d", start) << circle(start, true);
    QTest::newRow("anticlockwise from 30") << circle(30, false);
}

void TestShapeRecognition::circleFromAnyStart()
{
    QFETCH(QPainterPath, stroke);
    ShapeRecognition recognition;
    QCOMPARE(recognition.recognize(stroke), int(ToolSelection::T_SHAPE_ELLIPSE));
    QVERIFY(!recognition.shapePath().isEmpty());
}

void TestShapeRecognition::strokesWithoutConfirmedMoves_data()
{
    QTest::addColumn<QPainterPath>("stroke");
    QTest::addColumn<QString>("logged");
    QTest::newRow("length 10") << polyline({{50, 50}, {60, 50}}) << "Empty moves!";
    // This path has one element and no length, the smallest stroke passed in here.
    QTest::newRow("a dot") << QPainterPath(QPointF(50, 50)) << "Empty moves!";
    // Each 10-unit step turns: right, down, right, down ... never two alike in a row.
    QVector<QPointF> stairs{{0, 0}};
    // Even steps go right and odd ones down, 200 units of pen travel in all. That is as long as
    // the straight stroke recognised as a line, so it is the constant turning and not the length
    // that leaves no moves.
    for (int i = 0; i < 20; ++i)
        stairs << stairs.last() + (i % 2 ? QPointF(0, 10) : QPointF(10, 0));
    QTest::newRow("alternating steps") << polyline(stairs) << "Empty moves!";
}

void TestShapeRecognition::strokesWithoutConfirmedMoves()
{
    QFETCH(QPainterPath, stroke);
    QFETCH(QString, logged);
    LogCapture log;
    ShapeRecognition recognition;
    // A result of 0 means no shape, and it comes with both the moves and the outline empty.
    QCOMPARE(recognition.recognize(stroke), 0);
    QVERIFY(recognition.moves().isEmpty());
    QVERIFY(recognition.shapePath().isEmpty());
    QVERIFY(log.lines.contains(logged));
}

void TestShapeRecognition::debugLinesOnlyWhenVerbose()
{
    // Must come before the strokes below: one is recognised and one has no moves, so both outcomes
    // are checked for silence.
    Logger::instance()->setArguments({QStringLiteral("test")});
    LogCapture log;
    ShapeRecognition recognition;
    QCOMPARE(recognition.recognize(circle(0, true)), int(ToolSelection::T_SHAPE_ELLIPSE));
    QCOMPARE(recognition.recognize(polyline({{50, 50}, {55, 50}})), 0);
    // Has to be read before verbose logging returns, because the same capture goes on collecting
    // afterwards. The joined lines show what was logged if the check fails.
    QVERIFY2(log.lines.isEmpty(), qPrintable(log.lines.join(QLatin1Char('\n'))));

    Logger::instance()->setArguments({QStringLiteral("test"), QStringLiteral("--log=Verbose")});
    // Started where two directions meet, the eight directions occur once each.
    QCOMPARE(recognition.recognize(circle(30, true)), int(ToolSelection::T_SHAPE_ELLIPSE));
    QVERIFY(log.contains(QStringLiteral("-- Detected pattern:")));
    QVERIFY(log.contains(QStringLiteral("Found pattern \"T_SHAPE_ELLIPSE\"")));
}

void TestShapeRecognition::moveHelpers()
{
    ShapeRecognition recognition;
    using R = ShapeRecognition;
    // Only neighbouring repeats are merged: the M_UP after M_LEFT stays, because the pen took that
    // direction anew.
    QCOMPARE(recognition.removesDuplicatedMoves({R::M_UP, R::M_UP, R::M_LEFT, R::M_UP, R::M_UP}),
             (QList<Move>{R::M_UP, R::M_LEFT, R::M_UP}));
    QVERIFY(recognition.removesDuplicatedMoves({}).isEmpty());

    ShapeRecognition::Pattern mixed;
    mixed.type = ToolSelection::T_SHAPE_RECTANGLE;
    // Straight and diagonal moves alternate, so dropping one sort brings equal moves of the other
    // sort together. Each point has the number of its move, which shows below which points were
    // kept.
    mixed.moves = {R::M_UP, R::M_UP_LEFT, R::M_UP, R::M_UP_LEFT, R::M_DOWN_LEFT, R::M_LEFT};
    mixed.points = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    const ShapeRecognition::Pattern straight = recognition.simplifyMovesType(mixed);
    // The diagonals go first, leaving M_UP, M_UP, M_LEFT, and the repeat is merged after that. The
    // type and the points are not carried over.
    QCOMPARE(straight.type, 0);
    QCOMPARE(straight.moves, (QList<Move>{R::M_UP, R::M_LEFT}));
    QVERIFY(straight.points.isEmpty());
    const ShapeRecognition::Pattern diagonal = recognition.simplifyMovesDiagonalType(mixed);
    QCOMPARE(diagonal.moves, (QList<Move>{R::M_UP_LEFT, R::M_DOWN_LEFT}));
    // The points of all three diagonal moves stay, while the two equal moves became one. Moves and
    // points therefore differ in length here and cannot be paired by index.
    QCOMPARE(diagonal.points, (QList<QPointF>{{2, 2}, {4, 4}, {5, 5}}));

    const QList<QPair<Move, Move>> opposites{{R::M_UP, R::M_DOWN},
                                             {R::M_LEFT, R::M_RIGHT},
                                             {R::M_UP_LEFT, R::M_DOWN_RIGHT},
                                             {R::M_UP_RIGHT, R::M_DOWN_LEFT}};
    // Checked in both directions, so that a pair entered one way only is noticed.
    for (const auto &pair : opposites) {
        QCOMPARE(R::oppositeMove(pair.first), pair.second);
        QCOMPARE(R::oppositeMove(pair.second), pair.first);
    }
    QCOMPARE(R::oppositeMove(R::M_INVALID), R::M_INVALID);

    // Two functions give a name to a move, and they must agree for each value from 0 to 8; the
    // first value beyond has an empty name.
    for (int value = 0; value <= 8; ++value)
        QCOMPARE(R::moveName(Move(value)), R::moveTypeName(Move(value)));
    QCOMPARE(R::moveName(R::M_DOWN_RIGHT), QStringLiteral("M_DOWN_RIGHT"));
    QVERIFY(R::moveName(Move(9)).isEmpty());
    // Nothing is merged for the text: all six moves appear, with a space after the last one too.
    QCOMPARE(R::patternText(mixed),
             QStringLiteral("M_UP M_UP_LEFT M_UP M_UP_LEFT M_DOWN_LEFT M_LEFT "));
    QCOMPARE(recognition.patterns().size(), 17);
}

TAVRIN_TEST_MAIN(TestShapeRecognition)
#include "tst_shaperecognition.moc"
