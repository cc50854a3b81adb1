/*
 * Drives InkformLineChart with strokes built from coordinates and checks the chart data that comes
 * out. A sketch grows in one order: the two axes, then the chart line, then numbers and captions,
 * and last buildObjects, whose result arrives through the recognitionFinished signal. Some tests
 * pick the class index themselves and call handleClassifiedStroke, others let handleStroke find
 * out what a stroke is. The last message, the reader's settings and the tool selection are shared
 * by the whole program, so what one step leaves there can reach the next.
 */
#include "chartsketchrig.h"
#include "common/testenvironment.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/bpath.h"
#include "objects/chart.h"
#include "recognition/inkform/inkformlinechart.h"
#include "records/toolselection.h"

#include <QSignalSpy>

#include <cmath>

namespace {
// A line as a hand draws it: from the start, one straight run per direction (screen degrees:
// 0 right, 90 down), each of the length given, with a point every 4 units.
QList<QPointF> polyline(QPointF start, const QList<double> &directions, double length)
{
    // The start point is in the list before the first run, and each run adds int(length / 4)
    // steps, so a length that is no multiple of 4 is cut: 150 gives 37 steps or 148 units, and two
    // such runs make 75 points.
    QList<QPointF> points{start};
    for (const double degrees : directions) {
        const double a = degrees * M_PI / 180;
        const QPointF step(4 * std::cos(a), 4 * std::sin(a));
        for (int i = 0; i < int(length / 4); ++i)
            points.append(points.last() + step);
    }
    return points;
}
} // namespace

// Line-chart sketches: the two axes, the points of the drawn line, the captions and labels,
// and a whole sketch read by the engine.
class TestInkformLineChart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void axes_data();
    void axes();
    void linePoints_data();
    void linePoints();
    void captionsAndLabels();
    void wholeSketchWithTheEngine();

private:
    static ChartData build(InkformLineChart &line, BObjectList *removed = nullptr);
    // Axes from (100, 400): a horizontal one 400 long and a vertical one 250 high.
    static void drawAxes(ChartSketchRig &rig, InkformLineChart &line);
};

ChartData TestInkformLineChart::build(InkformLineChart &line, BObjectList *removed)
{
    // The spy has to be listening before buildObjects, because the result is handed over only by
    // the signal: argument 0 holds the new objects, argument 1 the strokes they replace. Without
    // exactly one signal the caller gets empty chart data and its removed list stays untouched.
    QSignalSpy finished(&line, &InkformRecognizer::recognitionFinished);
    line.buildObjects();
    ChartData data;
    if (finished.count() != 1)
        return data;
    const BObjectList added = finished.first().at(0).value<BObjectList>();
    if (auto *chart = added.isEmpty() ? nullptr : dynamic_cast<Chart *>(added.first())) {
        data = chart->chartData();
        // No board takes the chart over here, so it is deleted once its data has been copied.
        delete chart;
    }
    if (removed)
        *removed = finished.first().at(1).value<BObjectList>();
    return data;
}

void TestInkformLineChart::drawAxes(ChartSketchRig &rig, InkformLineChart &line)
{
    // Both axes are a few units off true, as a hand draws them, and both go in with index 3. Which
    // of them is the horizontal one therefore has to come from the path and not from the index.
    BPath *horizontal = rig.line({100, 402}, {500, 400});
    BPath *vertical = rig.line({102, 404}, {100, 150});
    QVERIFY(line.handleClassifiedStroke(horizontal, horizontal->path(), 3));
    QVERIFY(line.handleClassifiedStroke(vertical, vertical->path(), 3));
}

void TestInkformLineChart::initTestCase()
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    Settings::instance()->hrLanguage.clear();
}

void TestInkformLineChart::axes_data()
{
    // The first axis from (100, 400) to the right, then the second one up from its left end.
    QTest::addColumn<double>("firstLength");
    QTest::addColumn<double>("secondLength");
    QTest::addColumn<QString>("message");
    // The two rows stand on either side of the least length of 50 for the first axis. The second
    // axis has no such limit: 10 is enough. The refused row ends before the second length is used.
    QTest::newRow("first of 49.9") << 49.9 << 0.0 << "Line for chart base is too short";
    QTest::newRow("first of 50, second of 10") << 50.0 << 10.0 << "";
}

void TestInkformLineChart::axes()
{
    QFETCH(double, firstLength);
    QFETCH(double, secondLength);
    QFETCH(QString, message);
    ChartSketchRig rig(ToolSelection::T_INKFORM_LINE_CHART);
    InkformLineChart line;
    QPainterPath first(QPointF(100, 400));
    first.lineTo(100 + firstLength, 401);
    // The result is thrown away on purpose: this drops a message left by an earlier step, so that
    // the comparison below sees only what this stroke caused.
    ChartSketchRig::lastMessage();
    QCOMPARE(line.handleClassifiedStroke(rig.stroke(first), first, 3), message.isEmpty());
    QCOMPARE(ChartSketchRig::lastMessage(), message);
    if (!message.isEmpty()) {
        QVERIFY(line.bases().isEmpty());
        return;
    }
    QVERIFY(line.bases().first()->hasHorizontalAxis);
    QVERIFY(!line.bases().first()->hasVerticalAxis);

    // A second horizontal line does not finish the base; a short vertical one does.
    QPainterPath again(QPointF(110, 401));
    again.lineTo(140, 399);
    // The refusal must leave the half-finished base as it was, since the vertical line that
    // follows still has to complete it.
    QVERIFY(!line.handleClassifiedStroke(rig.stroke(again), again, 3));
    QCOMPARE(ChartSketchRig::lastMessage(), QStringLiteral("Failed to recognize drawn object"));
    QPainterPath second(QPointF(101, 402));
    second.lineTo(102, 402 - secondLength);
    QVERIFY(line.handleClassifiedStroke(rig.stroke(second), second, 3));
    const QSharedPointer<LineChartSketch> sketch = line.bases().first();
    QVERIFY(sketch->hasHorizontalAxis && sketch->hasVerticalAxis);
    QCOMPARE(sketch->horizontalAxisRect, first.controlPointRect());
    // Both boxes, grown 50 up and 50 to the right.
    QCOMPARE(sketch->area, QRectF(100, 402 - secondLength - 50, 100, secondLength + 50));
}

void TestInkformLineChart::linePoints_data()
{
    QTest::addColumn<QList<double>>("directions");
    QTest::addColumn<int>("points");
    // Runs 30 degrees up and 30 down: turns of 60 at each of the three corners.
    QTest::newRow("turns of 60") << QList<double>{330, 30, 330, 30} << 5;
    // Four runs again, but none of the corners counts and only the two ends remain. The turn that
    // makes a point thus lies above 40 and at or below 60 degrees.
    QTest::newRow("turns of 40") << QList<double>{340, 20, 340, 20} << 2;
    QTest::newRow("straight diagonal") << QList<double>{315} << 2;
}

void TestInkformLineChart::linePoints()
{
    QFETCH(QList<double>, directions);
    QFETCH(int, points);
    const QList<QPointF> drawn = polyline(QPointF(120, 350), directions, 60);
    // The expected points come from the static function alone; further down the same stroke goes
    // through a whole sketch and must store the same list.
    const QVector<double> xs = InkformLineChart::chartLinePoints(SketchStrokes::pathOf(drawn));
    QCOMPARE(xs.size(), points);
    QCOMPARE(xs.first(), drawn.first().x());
    QCOMPARE(xs.last(), drawn.last().x());

    // On a sketch the line takes its points; one that gives a single point is refused.
    ChartSketchRig rig(ToolSelection::T_INKFORM_LINE_CHART);
    InkformLineChart line;
    drawAxes(rig, line);
    // This stroke is only 5 units wide. Its refusal must not spoil the axes, because the real
    // chart line is drawn on the same sketch right after it.
    BPath *dot = rig.stroke(QList<QPointF>{{200, 300}, {203, 302}, {205, 300}});
    QVERIFY(!line.handleClassifiedStroke(dot, dot->path(), -1));
    QCOMPARE(ChartSketchRig::lastMessage(),
             QStringLiteral("Can't recognize line chart with more than 1 edge"));
    BPath *chartLine = rig.stroke(drawn);
    QVERIFY(line.handleClassifiedStroke(chartLine, chartLine->path(), -1));
    QCOMPARE(line.bases().first()->pointXs, xs);
}

void TestInkformLineChart::captionsAndLabels()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_LINE_CHART);
    InkformLineChart line;
    drawAxes(rig, line);
    // Each run is 148 long at 45 degrees, so the points lie at x 150, about 254.7 and about 359.3.
    // The turn of 90 degrees in the middle is sharp enough to count.
    BPath *chartLine = rig.stroke(polyline(QPointF(150, 350), {315, 45}, 150));
    QVERIFY(line.handleClassifiedStroke(chartLine, chartLine->path(), -1));
    QCOMPARE(line.bases().first()->pointXs.size(), 3);
    // The reader's answers are tied to rectangles, and each stroke below has to lie inside its
    // own: the first runs from (150, 310) to (158, 322), within x 140 to 160 and y 300 to 340.
    rig.readAs({{QRectF(140, 300, 20, 40), QStringLiteral("1")},
                {QRectF(250, 180, 20, 40), QStringLiteral("8")},
                {QRectF(360, 300, 20, 40), QStringLiteral("4")}});
    for (const QPointF at : {QPointF(150, 310), QPointF(260, 190), QPointF(370, 310)}) {
        BPath *stroke = rig.stroke(QList<QPointF>{at, at + QPointF(8, 6), at + QPointF(0, 12)});
        QVERIFY(line.handleClassifiedStroke(stroke, stroke->path(), -1));
    }
    // The value caption near the top, the category caption near the axis, one label below.
    ToolSelection::instance()->setInkformTextEditActive(true);
    BPath *valueCaption = rig.line({120, 120}, {180, 130});
    BPath *categoryCaption = rig.line({400, 370}, {460, 380});
    BPath *label = rig.line({240, 430}, {280, 440});
    for (BPath *stroke : {valueCaption, categoryCaption, label})
        QVERIFY(line.handleStroke(stroke, stroke->path()));
    // The captions were drawn before their texts are set here, so they cannot have been read yet:
    // that happens in buildObjects.
    rig.readAs({{QRectF(110, 110, 80, 30), QStringLiteral("MM")},
                {QRectF(390, 360, 80, 30), QStringLiteral("DAY")},
                {QRectF(230, 420, 60, 30), QStringLiteral("MON")}});
    ChartSketchRig::lastMessage();
    BObjectList removed;
    const ChartData data = build(line, &removed);
    QCOMPARE(data.type, 2);
    QCOMPARE(data.values, (QList<double>{1, 8, 4}));
    QCOMPARE(data.axisTitles, (QStringList{QStringLiteral("MM"), QStringLiteral("DAY")}));
    QCOMPARE(ChartSketchRig::lastMessage(), QStringLiteral("MM : DAY"));
    // One label stroke for three values: the empty word before the first gap, then the stroke.
    QCOMPARE(data.labels, (QStringList{QString(), QStringLiteral("MON"), QString()}));
    QVERIFY(data.title.isEmpty());
    // Two axes, the chart line, three numbers, two captions and one label.
    QCOMPARE(removed.size(), 9);
}

void TestInkformLineChart::wholeSketchWithTheEngine()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_LINE_CHART);
    InkformLineChart line;
    BObjectList sketch;
    const auto draw = [&](BPath *stroke) {
        // The stroke is noted before it is handled, so the list holds the complete sketch that the
        // build must later report as removed.
        sketch.append(stroke);
        return line.handleStroke(stroke, stroke->path());
    };
    QVERIFY2(draw(rig.line({100, 400}, {500, 404}, 40)), qPrintable(ChartSketchRig::lastMessage()));
    QVERIFY2(draw(rig.line({102, 406}, {100, 150}, 30)), qPrintable(ChartSketchRig::lastMessage()));
    QVERIFY2(draw(rig.stroke(polyline(QPointF(150, 350), {315, 45}, 180))),
             qPrintable(ChartSketchRig::lastMessage()));
    const QVector<double> points = line.bases().first()->pointXs;
    QCOMPARE(points.size(), 3);
    const QStringList digits{QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("3")};
    // The digits stand above the line: its ends are at y 350 and its peak at about 223, while the
    // digits start at 280 and 170. Their x comes from the recognised points, 8 to the left of
    // each.
    const QList<double> tops{280, 170, 280};
    for (int i = 0; i < digits.size(); ++i) {
        for (BPath *stroke : rig.written(digits.at(i), QPointF(points.at(i) - 8, tops.at(i)), 36))
            QVERIFY2(draw(stroke), qPrintable(digits.at(i) + ChartSketchRig::lastMessage()));
    }
    BObjectList removed;
    const ChartData data = build(line, &removed);
    QCOMPARE(data.type, 2);
    QCOMPARE(data.values, (QList<double>{2, 6, 3}));
    QVERIFY(data.axisTitles.isEmpty());
    // Equal sizes and the loop below together mean that each drawn stroke is reported and nothing
    // else is.
    QCOMPARE(removed.size(), sketch.size());
    for (BObject *stroke : sketch)
        QVERIFY(removed.contains(stroke));
}

TAVRIN_TEST_MAIN(TestInkformLineChart)
#include "tst_inkformlinechart.moc"
