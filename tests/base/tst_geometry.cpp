#include "base/datastreamcodec.h"
#include "base/pathgeometry.h"
#include "base/transformparts.h"
#include "common/testenvironment.h"

#include <QPainterPath>
#include <QTransform>

#include <cmath>

class TestGeometry : public QObject
{
    Q_OBJECT
private slots:
    void decompose_data();
    void decompose();
    void decomposeCentre();

    void percentAtPoint_data();
    void percentAtPoint();

    void curvePointsSampling();
    void flattenReplacesCurvesByLines();
    void flattenedCurveEndsAtItsEndPoint_data();
    void flattenedCurveEndsAtItsEndPoint();
    void appendSkipsOriginMoves();
    void pointsAlongPathMatchQt();
    void pointsAlongPathStayBounded();
    void strokedOutlineKeepsEmptyPath();
};

void TestGeometry::decompose_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<double>("angle");

    QTest::newRow("translation") << QTransform::fromTranslate(5, 7) << 5.0 << 7.0 << 1.0 << 1.0
                                 << 0.0;
    QTest::newRow("mirrored horizontally")
            << QTransform::fromScale(-1, 1) << 0.0 << 0.0 << -1.0 << 1.0 << 0.0;
    QTest::newRow("mirrored vertically")
            << QTransform::fromScale(1, -1) << 0.0 << 0.0 << 1.0 << -1.0 << 0.0;
    QTest::newRow("quarter turn") << QTransform().rotate(90) << 0.0 << 0.0 << 1.0 << 1.0 << 270.0;
    QTest::newRow("scaled and moved")
            << QTransform(2, 0, 0, 3, 4, 6) << 4.0 << 6.0 << 2.0 << 3.0 << 0.0;
}

void TestGeometry::decompose()
{
    QFETCH(QTransform, transform);
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(double, scaleX);
    QFETCH(double, scaleY);
    QFETCH(double, angle);
    const TransformParts parts = decomposeTransform(transform, QRectF(0, 0, 10, 10));
    QCOMPARE(parts.dx, dx);
    QCOMPARE(parts.dy, dy);
    QVERIFY(qAbs(parts.scaleX - scaleX) < 1e-9);
    QVERIFY(qAbs(parts.scaleY - scaleY) < 1e-9);
    QVERIFY(qAbs(parts.angle - angle) < 1e-9);
}

void TestGeometry::decomposeCentre()
{
    const TransformParts parts
            = decomposeTransform(QTransform(2, 0, 0, 1, 10, 20), QRectF(0, 0, 10, 4));
    QCOMPARE(parts.centerX, 20.0);
    QCOMPARE(parts.centerY, 22.0);
}

void TestGeometry::percentAtPoint_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("expected");

    QPainterPath corner;
    corner.moveTo(0, 0);
    corner.lineTo(10, 0);
    corner.lineTo(10, 10);
    QTest::newRow("on the second segment") << corner << QPointF(10, 5) << 0.75;
    QTest::newRow("at the start") << corner << QPointF(0, 0) << 0.0;
    QTest::newRow("off the path") << corner << QPointF(5, 5) << -1.0;
    QTest::newRow("past the end") << corner << QPointF(10, 20) << -1.0;

    QPainterPath curved;
    curved.moveTo(0, 0);
    curved.cubicTo(5, 5, 10, 5, 10, 0);
    curved.lineTo(20, 0);
    QTest::newRow("curve before the point") << curved << QPointF(15, 0) << -1.0;

    QTest::newRow("empty path") << QPainterPath() << QPointF(0, 0) << -1.0;
    QPainterPath point;
    point.moveTo(3, 3);
    QTest::newRow("path without length") << point << QPointF(3, 3) << -1.0;
    QPainterPath still;
    still.moveTo(3, 3);
    still.lineTo(3, 3);
    QTest::newRow("zero-length line") << still << QPointF(3, 3) << -1.0;
}

void TestGeometry::percentAtPoint()
{
    QFETCH(QPainterPath, path);
    QFETCH(QPointF, point);
    QFETCH(double, expected);
    const double result = pathPercentAtPoint(path, point);
    QVERIFY(!std::isnan(result));
    QCOMPARE(result, expected);
}

void TestGeometry::curvePointsSampling()
{
    // Closer than two units: only the start point.
    const QVector<QPointF> short_
            = curvePoints(QPointF(0, 0), QPointF(0.5, 1), QPointF(1.5, 1), QPointF(1.9, 0.5));
    QCOMPARE(short_, QVector<QPointF>{QPointF(0, 0)});

    // A cubic 20 units wide gives ten steps, from the start to the end.
    const QVector<QPointF> cubic
            = curvePoints(QPointF(0, 0), QPointF(0, 10), QPointF(20, 10), QPointF(20, 0));
    QCOMPARE(cubic.size(), 11);
    QCOMPARE(cubic.first(), QPointF(0, 0));
    QVERIFY(qAbs(cubic.last().x() - 20) < 1e-6);
    QVERIFY(qAbs(cubic.at(5).y() - 7.5) < 1e-6);

    // An end at the origin stands for a quadratic curve through the two controls.
    const QVector<QPointF> quadratic
            = curvePoints(QPointF(0, 0), QPointF(10, 10), QPointF(20, 0), QPointF(0, 0));
    QCOMPARE(quadratic.size(), 11);
    QVERIFY(qAbs(quadratic.at(5).y() - 5.0) < 1e-6);
}

void TestGeometry::flattenReplacesCurvesByLines()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.cubicTo(10, 10, 30, 10, 30, 0);
    path.moveTo(50, 50);
    path.lineTo(60, 60);
    const QPainterPath flat = flattenPath(path);
    int moves = 0;
    for (int i = 0; i < flat.elementCount(); ++i) {
        QVERIFY(flat.elementAt(i).type == QPainterPath::MoveToElement
                || flat.elementAt(i).type == QPainterPath::LineToElement);
        moves += flat.elementAt(i).type == QPainterPath::MoveToElement ? 1 : 0;
    }
    QCOMPARE(moves, 2);
    QVERIFY(flat.elementCount() > path.elementCount());
    QCOMPARE(QPointF(flat.elementAt(flat.elementCount() - 1)), QPointF(60, 60));
}

void TestGeometry::flattenedCurveEndsAtItsEndPoint_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("steps");
    // Step counts whose summed parameter falls just short of 1.
    QTest::newRow("nine steps") << 18.0 << 9;
    QTest::newRow("eleven steps") << 22.0 << 11;
    QTest::newRow("fifty steps") << 100.0 << 50;
    QTest::newRow("ten steps") << 20.0 << 10;
}

void TestGeometry::flattenedCurveEndsAtItsEndPoint()
{
    QFETCH(double, width);
    QFETCH(int, steps);
    const QPointF end(width, 0);
    const QVector<QPointF> points
            = curvePoints(QPointF(0, 0), QPointF(0, 10), QPointF(width, 10), end);
    QCOMPARE(points.size(), steps + 1);
    QCOMPARE(points.last(), end);

    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(0, 10, width, 10, width, 0);
    const QPainterPath flat = flattenPath(path);
    QCOMPARE(QPointF(flat.elementAt(flat.elementCount() - 1)), end);
}

void TestGeometry::appendSkipsOriginMoves()
{
    QPainterPath base;
    base.moveTo(5, 5);
    QPainterPath piece;
    piece.lineTo(10, 10); // starts with an implicit move to the origin
    const QPainterPath joined = appendFlattened(base, piece, true);
    QCOMPARE(joined.elementCount(), 2);
    QCOMPARE(QPointF(joined.elementAt(1)), QPointF(10, 10));
    QCOMPARE(appendFlattened(base, piece, false).elementAt(0).x, 0.0);
}

void TestGeometry::pointsAlongPathMatchQt()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(7.5, 0);
    path.lineTo(7.5, 3.2);
    path.moveTo(20, 20);
    path.lineTo(25, 25);
    const QVector<QPointF> points = pointsAlongPath(path, 1.0);
    QCOMPARE(points.size(), static_cast<int>(path.length()) + 1);
    for (int d = 0; d < points.size(); ++d) {
        const QPointF expected = path.pointAtPercent(path.percentAtLength(d));
        QVERIFY2(QLineF(points.at(d), expected).length() < 1e-6, qPrintable(QString::number(d)));
    }
}

// Paths from documents may span far more than a hand draws: their points are spread wider
// and their curves flattened, so that stamping along them ends.
void TestGeometry::pointsAlongPathStayBounded()
{
    QPainterPath line(QPointF(0, 0));
    for (int i = 1; i <= 8; ++i)
        line.lineTo(i % 2 ? 1e6 : 0, i * 1e5);
    const QVector<QPointF> linePoints = pointsAlongPath(line, 1.0);
    QVERIFY(linePoints.size() <= (1 << 20) + 1);
    QVERIFY(linePoints.size() > (1 << 19));

    QPainterPath curves(QPointF(0, 0));
    for (int i = 0; i < 50; ++i)
        curves.cubicTo(-1e6, 1e6, 1e6, -1e6, i % 2 ? 0 : 1e6, 1e6);
    const QVector<QPointF> curvePoints = pointsAlongPath(curves, 1.0);
    QVERIFY(!curvePoints.isEmpty());
    QVERIFY(curvePoints.size() <= (1 << 20) + 1);
    for (const QPointF &point : curvePoints)
        QVERIFY(std::abs(point.x()) <= 1e6 && std::abs(point.y()) <= 1e6);
}

void TestGeometry::strokedOutlineKeepsEmptyPath()
{
    QVERIFY(strokedOutline(QPainterPath(), QPen(Qt::black, 4)).isEmpty());
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(10, 0);
    const QRectF bounds = strokedOutline(line, QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap))
                                  .controlPointRect();
    QCOMPARE(bounds, QRectF(0, -2, 10, 4));
    // A pen without width still gives the line itself.
    QVERIFY(qAbs(strokedOutline(line, QPen(Qt::black, 0)).boundingRect().width() - 10.0) < 1e-6);
}

TAVRIN_TEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
