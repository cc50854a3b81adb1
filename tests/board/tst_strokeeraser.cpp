/*
 * Runs an eraser square over hand-made strokes and checks two separate results: the pieces left of
 * a path, and the before and after records gathered for undo. The cutting tests set a size and a
 * position, pass a path to erasePath, and compare the returned pieces point by point. The record
 * tests cut nothing: they feed undo and redo records by hand, in the order a gesture would produce
 * them, and read both lists back. The eraser keeps those lists from one call to the next until
 * clear, so each test builds an eraser of its own.
 */
#include "board/strokeeraser.h"

#include "base/pathgeometry.h"
#include "common/testenvironment.h"

#include <QPainterPath>

using Polyline = QVector<QPointF>;
// The data table carries the expected pieces through QVariant, so their type has to be known to
// Qt's meta-type system before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(QVector<Polyline>)

class TestStrokeEraser : public QObject
{
    Q_OBJECT
private slots:
    void cutsStrokes_data();
    void cutsStrokes();
    void curvedStrokeLeavesNothingInside();
    void sizeAndPosition();
    void firstBeforeStateWins();
    void redoRecordsFollowTheGesture();
    void pieceMadeAndErasedAgainLeavesNoTrace();
    void clearEmptiesBothLists();
};

namespace {
// The points must not be empty, because the path starts at the first one.
QPainterPath polyline(const Polyline &points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

// The points of a piece, which must be one move followed by lines.
Polyline piecePoints(const QPainterPath &path)
{
    Polyline points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // A curve, or a second move inside one piece, gives an empty list. Expected pieces have
        // points, so such a piece fails the comparison.
        if (i == 0 ? !element.isMoveTo() : !element.isLineTo())
            return Polyline();
        points.append(QPointF(element.x, element.y));
    }
    return points;
}

// A deletion carries deleteObject and no objectType; a full record is the other way round. The
// temporary mark is independent of both and stands for an object first made during the gesture.
BProperties record(const QString &id, bool deletion, bool temporary)
{
    BProperties properties;
    properties.insert(QStringLiteral("objectId"), id);
    if (deletion)
        properties.insert(QStringLiteral("deleteObject"), QStringLiteral("1"));
    else
        properties.insert(QStringLiteral("objectType"), QStringLiteral("T_PEN_PEN"));
    if (temporary)
        properties.insert(QStringLiteral("tempObject"), QStringLiteral("1"));
    return properties;
}

QStringList ids(const BPropertiesList &records)
{
    QStringList result;
    for (const BProperties &properties : records)
        result.append(properties.value(QStringLiteral("objectId")));
    return result;
}

// The records of one object as the controller hands them over when the eraser cuts it into
// the given pieces.
void recordCut(StrokeEraser &eraser, const QString &stroke, bool strokeIsTemporary,
               const QStringList &pieces)
{
    // Undoing a cut deletes the pieces and restores the stroke; redoing it does the opposite. Both
    // lists therefore get the same objects in the same order, pieces first and the stroke last.
    for (const QString &piece : pieces) {
        eraser.addUndoProperties(record(piece, true, true));
        eraser.addRedoProperties(record(piece, false, true));
    }
    eraser.addUndoProperties(record(stroke, false, strokeIsTemporary));
    eraser.addRedoProperties(record(stroke, true, strokeIsTemporary));
}
} // namespace

void TestStrokeEraser::cutsStrokes_data()
{
    QTest::addColumn<Polyline>("stroke");
    QTest::addColumn<QVector<Polyline>>("pieces");
    QTest::addColumn<bool>("cut");

    // The eraser square is (80, 30, 40, 40) in every row.
    QTest::newRow("through") << Polyline{{0, 50}, {200, 50}}
                             << QVector<Polyline>{{{0, 50}, {80, 50}}, {{120, 50}, {200, 50}}}
                             << true;
    // The pieces keep the direction and order of the stroke, so the right-hand part comes first
    // here.
    QTest::newRow("through backwards")
            << Polyline{{200, 50}, {0, 50}}
            << QVector<Polyline>{{{200, 50}, {120, 50}}, {{80, 50}, {0, 50}}} << true;
    QTest::newRow("inside") << Polyline{{90, 45}, {110, 55}, {95, 60}} << QVector<Polyline>{}
                            << true;
    QTest::newRow("outside") << Polyline{{0, 0}, {50, 0}, {50, 20}}
                             << QVector<Polyline>{{{0, 0}, {50, 0}, {50, 20}}} << false;
    QTest::newRow("ends inside") << Polyline{{0, 50}, {100, 50}}
                                 << QVector<Polyline>{{{0, 50}, {80, 50}}} << true;
    QTest::newRow("starts inside")
            << Polyline{{100, 50}, {200, 50}} << QVector<Polyline>{{{120, 50}, {200, 50}}} << true;
    // The first line enters at x = 80. The second runs down x = 100 and leaves at the lower edge,
    // y = 30 + 40 = 70, so the corner at (100, 40) is lost.
    QTest::newRow("passes in and out over several points")
            << Polyline{{0, 40}, {100, 40}, {100, 100}}
            << QVector<Polyline>{{{0, 40}, {80, 40}}, {{100, 70}, {100, 100}}} << true;
    // This line follows x + y = 110 and meets the square at its corner (80, 30) alone. That counts
    // as a cut, although the two pieces share the point and no length is lost.
    QTest::newRow("touches a corner")
            << Polyline{{60, 50}, {100, 10}}
            << QVector<Polyline>{{{60, 50}, {80, 30}}, {{80, 30}, {100, 10}}} << true;
    // What remains runs from x = 79.8 to the edge at 80. Both ends round to 80, so the rest is
    // dropped, yet the stroke still counts as cut.
    QTest::newRow("rest rounds to one pixel")
            << Polyline{{79.8, 50}, {100, 50}} << QVector<Polyline>{} << true;
}

void TestStrokeEraser::cutsStrokes()
{
    QFETCH(Polyline, stroke);
    QFETCH(QVector<Polyline>, pieces);
    QFETCH(bool, cut);

    StrokeEraser eraser(40);
    eraser.setPosition(QPointF(80, 30));
    // Starting from the opposite value makes the test fail if erasePath leaves the flag unwritten.
    bool wasCut = !cut;
    const QVector<QPainterPath> result = eraser.erasePath(polyline(stroke), &wasCut);
    QCOMPARE(wasCut, cut);
    QCOMPARE(result.size(), pieces.size());
    for (int i = 0; i < pieces.size(); ++i)
        QCOMPARE(piecePoints(result.at(i)), pieces.at(i));
}

void TestStrokeEraser::curvedStrokeLeavesNothingInside()
{
    StrokeEraser eraser(40);
    eraser.setPosition(QPointF(80, 30));
    QPainterPath stroke(QPointF(0, 100));
    // The curve peaks at (100, 40), inside the square, and crosses x = 80 and x = 120 at about y =
    // 42. It goes in and out through the sides, which leaves two pieces.
    stroke.quadTo(QPointF(100, -20), QPointF(200, 100));
    bool cut = false;
    const QVector<QPainterPath> pieces = eraser.erasePath(stroke, &cut);
    QVERIFY(cut);
    QCOMPARE(pieces.size(), 2);
    // Piece ends lie on the eraser's edge, and QRectF::contains counts edge points as inside.
    // Shrinking the square by half a unit lets those ends pass.
    const QRectF inner = eraser.rect().adjusted(0.5, 0.5, -0.5, -0.5);
    for (const QPainterPath &piece : pieces) {
        for (int i = 0; i < piece.elementCount(); ++i) {
            QVERIFY(!piece.elementAt(i).isCurveTo());
            QVERIFY(!inner.contains(QPointF(piece.elementAt(i).x, piece.elementAt(i).y)));
        }
    }
    QCOMPARE(pieces.first().elementAt(0).x, 0.0);
    // The outer ends must survive the cut: the last piece stops where the flattened stroke stops.
    QCOMPARE(pieces.last().currentPosition(), flattenPath(stroke).currentPosition());
}

void TestStrokeEraser::sizeAndPosition()
{
    StrokeEraser eraser(50);
    QCOMPARE(eraser.rect(), QRectF(0, 0, 50, 50));
    eraser.setPosition(QPointF(10, 20));
    // The position is the top left corner, so a new size grows or shrinks the square from there
    // and not around its centre.
    eraser.setSize(30);
    QCOMPARE(eraser.rect(), QRectF(10, 20, 30, 30));
    eraser.setPosition(QPointF(-5, 7));
    QCOMPARE(eraser.rect(), QRectF(-5, 7, 30, 30));
}

void TestStrokeEraser::firstBeforeStateWins()
{
    StrokeEraser eraser(40);
    BProperties first = record(QStringLiteral("a"), false, false);
    first.insert(QStringLiteral("path"), QStringLiteral("first"));
    BProperties later = first;
    // Both records have the id "a" and differ only in path, which shows which of them was kept.
    later.insert(QStringLiteral("path"), QStringLiteral("later"));
    eraser.addUndoProperties(first);
    eraser.addUndoProperties(later);
    eraser.addUndoProperties(record(QStringLiteral("b"), false, false));
    QCOMPARE(ids(eraser.undoProperties()), QStringList({"a", "b"}));
    QCOMPARE(eraser.undoProperties().first().value(QStringLiteral("path")),
             QStringLiteral("first"));
}

void TestStrokeEraser::redoRecordsFollowTheGesture()
{
    StrokeEraser eraser(40);
    recordCut(eraser, QStringLiteral("stroke"), false, {"p1", "p2"});
    QCOMPARE(ids(eraser.undoProperties()), QStringList({"p1", "p2", "stroke"}));
    QCOMPARE(ids(eraser.redoProperties()), QStringList({"p1", "p2", "stroke"}));
    // The record has no deleteObject key, so undo brings the stroke back and does not delete it.
    QCOMPARE(eraser.undoProperties().last().value(QStringLiteral("deleteObject")), QString());
    QCOMPARE(eraser.redoProperties().last().value(QStringLiteral("deleteObject")),
             QStringLiteral("1"));

    // A deletion of a stored object that already has its "after" record is not added twice,
    // and a later full record does not replace it.
    eraser.addRedoProperties(record(QStringLiteral("stroke"), true, false));
    eraser.addRedoProperties(record(QStringLiteral("stroke"), false, false));
    QCOMPARE(ids(eraser.redoProperties()), QStringList({"p1", "p2", "stroke"}));
    QCOMPARE(eraser.redoProperties().last().value(QStringLiteral("deleteObject")),
             QStringLiteral("1"));

    // A deletion of an object without a redo record yet is appended.
    eraser.addRedoProperties(record(QStringLiteral("other"), true, false));
    QCOMPARE(ids(eraser.redoProperties()), QStringList({"p1", "p2", "stroke", "other"}));
}

void TestStrokeEraser::pieceMadeAndErasedAgainLeavesNoTrace()
{
    StrokeEraser eraser(40);
    recordCut(eraser, QStringLiteral("stroke"), false, {"p1", "p2"});
    // The eraser moves on over p1, which only exists since this gesture began.
    recordCut(eraser, QStringLiteral("p1"), true, {"p3"});
    // Erasing the temporary p1 removes it from both lists, since it existed neither before the
    // gesture nor after it. The stroke's own records stay, and p3 goes to the end.
    QCOMPARE(ids(eraser.undoProperties()), QStringList({"p2", "stroke", "p3"}));
    QCOMPARE(ids(eraser.redoProperties()), QStringList({"p2", "stroke", "p3"}));
    // Entry i of both lists concerns the same object, as one undo step needs them.
    const BPropertiesList undo = eraser.undoProperties();
    const BPropertiesList redo = eraser.redoProperties();
    for (int i = 0; i < undo.size(); ++i)
        QCOMPARE(undo.at(i).value("objectId"), redo.at(i).value("objectId"));
    // Entry 0 is now p2: undo deletes it, redo makes it again as a temporary object.
    QCOMPARE(undo.at(0).value("deleteObject"), QStringLiteral("1"));
    QCOMPARE(redo.at(0).value("tempObject"), QStringLiteral("1"));
}

void TestStrokeEraser::clearEmptiesBothLists()
{
    StrokeEraser eraser(40);
    recordCut(eraser, QStringLiteral("stroke"), false, {"p1"});
    eraser.clear();
    QVERIFY(eraser.undoProperties().isEmpty());
    QVERIFY(eraser.redoProperties().isEmpty());
    // A new gesture records the same object afresh.
    eraser.addUndoProperties(record(QStringLiteral("stroke"), false, false));
    QCOMPARE(eraser.undoProperties().size(), 1);
}

TAVRIN_TEST_MAIN(TestStrokeEraser)
#include "tst_strokeeraser.moc"
