/*
 * Checks how InkformPieChart collects a sketch and turns it into a chart. An outline opens a
 * chart, lines through or from its centre add angles, and numbers and descriptions are filed under
 * the angle at which they stand; buildObjects then makes one value per sector. Some tests draw
 * with the rig, others write angles, rectangles and texts straight into the chart's record to
 * reach one step alone. Finished or withdrawn sketches are reported by recognitionFinished, and
 * strokes that belong to no chart by processAuxilaryObjects. The test of the missing reader has to
 * run first.
 */
#include "chartsketchrig.h"
#include "common/testenvironment.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/bpath.h"
#include "objects/chart.h"
#include "recognition/inkform/inkformpiechart.h"
#include "records/toolselection.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

// Turning a finished pie sketch into a chart: sectors between the radii, numbers written side
// by side, descriptions as labels, and where the chart lands.
class TestInkformPieChart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before any reading: once the reader's plugin is loaded, it stays for the run.
    void readerThatCannotStartSaysWhy();
    void wholeSketchWithTheEngine();
    void outlinesAreClassifiedByShape();
    void sectorsAndValues_data();
    void sectorsAndValues();
    void chartSitsOnTheOutlinesSquare();
    void incompleteChartStaysPending();
    // A sketch with radii and no number at all becomes a chart of the sectors as drawn.
    void radiiAloneGiveTheDrawnShares_data();
    void radiiAloneGiveTheDrawnShares();
    void strayDescriptionStrokeNeedsAChart();
    void resetTakesThePendingDescription();
    void outlinesAndRadii_data();
    void outlinesAndRadii();
    void strokesDeletedElsewhereAreNotReported();

private:
    // Left at its defaults when the build sends no signal, so a test that expects values fails on
    // an empty list.
    struct Built
    {
        ChartData data;
        BObjectList removed;
        QPointF position;
    };
    static Built build(InkformPieChart &pie);
};

TestInkformPieChart::Built TestInkformPieChart::build(InkformPieChart &pie)
{
    // The signal carries a BObjectList, and the spy can record an argument only if its type is
    // known to the meta-object system.
    qRegisterMetaType<BObjectList>();
    // The spy is set up before the build, since the result comes only by the signal: argument 0
    // the new objects, argument 1 the strokes they replace.
    QSignalSpy finished(&pie, &InkformRecognizer::recognitionFinished);
    pie.buildObjects();
    Built result;
    if (finished.count() != 1)
        return result;
    const BObjectList added = finished.first().at(0).value<BObjectList>();
    auto *chart = added.isEmpty() ? nullptr : dynamic_cast<Chart *>(added.first());
    if (chart) {
        result.data = chart->chartData();
        // Data and position are read before the chart is deleted. The position is where the
        // chart's own origin falls in the scene.
        result.position = chart->sceneTransform().map(QPointF(0, 0));
        delete chart;
    }
    result.removed = finished.first().at(1).value<BObjectList>();
    return result;
}

namespace {
// A chart of 200 x 200 at (0, 0): angles about its centre (100, 100).
QSharedPointer<InkformPieChart::ChartInfo> startChart(InkformPieChart &pie, BPath *outline)
{
    // Goes past the recognition of shapes: the rectangle counts as the outline whatever the stroke
    // looks like. What is returned is the recogniser's own record and no copy, so the angles and
    // texts a test writes into it are the ones the build uses.
    pie.addOutline(outline, QRectF(0, 0, 200, 200));
    return pie.charts().last();
}

// A number's rectangle centred on the x given, inside the sector of the angle.
QRectF numberAt(double angle, double xCentre)
{
    // Only y follows from the angle; x is set freely, so that the order from left to right can
    // differ from the order by angle. For straight down and an x of 120 the point is (100, 160)
    // and the rectangle starts at (115, 155).
    const QPointF p(100 + 60 * std::cos(angle), 100 + 60 * std::sin(angle));
    return QRectF(xCentre - 5, p.y() - 5, 10, 10);
}
} // namespace

namespace {
using SketchStrokes::roughEllipse;

const QRectF kOutline(100, 100, 300, 300);
// Must stay the middle of the outline above, because a radius is recognised by an end near the
// centre.
const QPointF kCentre(250, 250);

// From the centre to the rim in the direction given in screen degrees (0 right, 90 down).
QList<QPointF> radius(double degrees)
{
    // In screen coordinates y grows downwards, so a positive sine leads down and 90 degrees is six
    // o'clock. The line is 140 long against a radius of 150 and stops just short of the rim.
    const double a = degrees * M_PI / 180;
    return SketchStrokes::straightLine(kCentre,
                                       kCentre + QPointF(140 * std::cos(a), 140 * std::sin(a)));
}
} // namespace

void TestInkformPieChart::initTestCase()
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    Settings::instance()->hrLanguage.clear();
}

void TestInkformPieChart::readerThatCannotStartSaysWhy()
{
    QTemporaryDir withoutPlugin;
    // An empty folder stands in for a missing plugin. This works only as long as no test before it
    // has loaded the reader.
    OcrEngineLoader::setFolder(withoutPlugin.path());
    ChartSketchRig rig(ToolSelection::T_INKFORM_PIE_CHART);
    InkformPieChart pie;
    BPath *outline = rig.stroke(roughEllipse(kOutline));
    // The outline is added directly, so the number is the first stroke here for which the reader
    // is needed.
    pie.addOutline(outline, kOutline);
    BPath *two = rig.written(QStringLiteral("2"), QPointF(300, 150), 40).first();
    // Drops any older message, so that the one read below belongs to this refusal.
    ChartSketchRig::lastMessage();
    QVERIFY(!pie.handleClassifiedStroke(two, two->path(), -1));
    const QString message = ChartSketchRig::lastMessage();
    // The message has two parts, the usual refusal and, on the next line, the reason with the name
    // of the plugin's file.
    QVERIFY2(message.startsWith(QStringLiteral("Failed to recognize drawn object\n")),
             qPrintable(message));
    QVERIFY2(message.contains(OcrEngineLoader::pluginFileName()), qPrintable(message));
    QCOMPARE(pie.charts().size(), 1);
    // The refused stroke leaves no trace: the chart has no number and still holds only its
    // outline, and the pen stroke can be tried again.
    QVERIFY(pie.charts().first()->valueRects.isEmpty());
    QCOMPARE(GuardedObject::living(pie.charts().first()->objects), BObjectList{outline});
    // This class has no cleanup between tests, so the folder must be put back here for the engine
    // test that follows.
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));

    // With the reader back, a stroke that reads as nothing is refused without a reason.
    rig.readAllAs(QString());
    QVERIFY(!pie.handleClassifiedStroke(two, two->path(), -1));
    // The whole text is compared, not only its start: here the reader works and simply finds
    // nothing, so no second line may follow.
    QCOMPARE(ChartSketchRig::lastMessage(), QStringLiteral("Failed to recognize drawn object"));
}

void TestInkformPieChart::wholeSketchWithTheEngine()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_PIE_CHART);
    InkformPieChart pie;
    BObjectList sketch;
    const auto draw = [&](BPath *stroke) {
        // Noted before it is handled, so that the list is the complete sketch for the comparison
        // with the removed strokes.
        sketch.append(stroke);
        const bool kept = pie.handleStroke(stroke, stroke->path());
        return kept;
    };
    QVERIFY(draw(rig.stroke(roughEllipse(kOutline))));
    QCOMPARE(pie.charts().size(), 1);
    // The radii cut the circle from 150 over 180 to 275 degrees, from there to 30, and from 30 to
    // 150. The last sector holds six o'clock itself; counting starts at the radius that closes it,
    // so it comes third.
    for (const double degrees : {-85.0, 30.0, 150.0})
        QVERIFY2(draw(rig.stroke(radius(degrees))), qPrintable(ChartSketchRig::lastMessage()));
    // Sectors from six o'clock clockwise: upper left, upper right, bottom.
    const QList<QPair<QString, QPointF>> numbers{{QStringLiteral("2"), QPointF(170, 170)},
                                                 {QStringLiteral("3"), QPointF(300, 170)},
                                                 {QStringLiteral("5"), QPointF(240, 320)}};
    for (const auto &number : numbers) {
        for (BPath *stroke : rig.written(number.first, number.second, 40))
            QVERIFY2(draw(stroke), qPrintable(number.first + ChartSketchRig::lastMessage()));
    }
    const Built built = build(pie);
    // Type 0 is the pie; the values follow the order of the sectors and not the order in which the
    // numbers were written.
    QCOMPARE(built.data.type, 0);
    QCOMPARE(built.data.values, (QList<double>{2, 3, 5}));
    QCOMPARE(built.removed.size(), sketch.size());
    for (BObject *stroke : sketch)
        QVERIFY(built.removed.contains(stroke));
    QVERIFY(pie.charts().isEmpty());
}

void TestInkformPieChart::outlinesAreClassifiedByShape()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_PIE_CHART);
    InkformPieChart pie;
    BPath *outline = rig.stroke(roughEllipse(kOutline));
    QVERIFY(pie.handleStroke(outline, outline->path()));
    QCOMPARE(pie.charts().size(), 1);
    // The outline shakes like a hand's, so its box is only about 300 wide.
    QVERIFY(std::abs(pie.charts().first()->rect.width() - 300) < 5);

    // A small ellipse inside the chart is handwriting: read as a zero, it is a number.
    rig.readAllAs(QStringLiteral("O"));
    BPath *zero = rig.stroke(roughEllipse(QRectF(300, 150, 20, 30), 36));
    // Closed like an outline, but small and inside an existing chart, so it must not open a second
    // one. The count of charts below would show that.
    QVERIFY(pie.handleStroke(zero, zero->path()));
    QCOMPARE(pie.charts().size(), 1);
    QCOMPARE(pie.charts().first()->valueTexts.values(), QStringList{QStringLiteral("0")});

    // A text that is no number is refused with its own message.
    rig.readAllAs(QStringLiteral("A"));
    BPath *letter = rig.stroke(roughEllipse(QRectF(150, 300, 20, 30), 36));
    QVERIFY(!pie.handleStroke(letter, letter->path()));
    QCOMPARE(ChartSketchRig::lastMessage(),
             QStringLiteral("Can't recognize digit, please try again"));
}

void TestInkformPieChart::sectorsAndValues_data()
{
    QTest::addColumn<QList<double>>("angles");
    // Number angle -> text, with the number's x centre.
    QTest::addColumn<QList<double>>("numberAngles");
    QTest::addColumn<QList<double>>("numberCentres");
    QTest::addColumn<QStringList>("numberTexts");
    QTest::addColumn<QList<double>>("values");

    // Screen angles in radians with y downwards, so down is positive. Left is given as minus pi,
    // below the angle of every radius in the table, which matters for the last row.
    const double right = 0.0;
    const double down = M_PI_2;
    const double up = -M_PI_2;
    const double left = -M_PI;
    // A single radius leaves one sector, the full circle. By angle the pieces come as 2 and 1.5,
    // but the one at x 110 stands to the left of the one at 120, so they join to 1.52.
    QTest::newRow("one radius, pieces read left to right")
            << QList<double>{right} << QList<double>{down, down + 0.1} << QList<double>{120, 110}
            << QStringList{"2", "1.5"} << QList<double>{1.52};
    // Joined from left to right the text is 1.52.5, which is no number. The sector still gets a
    // value, and that is 0.
    QTest::newRow("pieces that make no number give 0")
            << QList<double>{right} << QList<double>{down, down + 0.1} << QList<double>{110, 120}
            << QStringList{"1.5", "2.5"} << QList<double>{0};
    // The first sector runs from up over right to down and holds the 30. The second goes on from
    // down over left to up, across the point where the angles jump, and must still catch the 70 at
    // minus pi.
    QTest::newRow("two radii, wrap-around sector last")
            << QList<double>{up, down} << QList<double>{right, left} << QList<double>{160, 40}
            << QStringList{"30", "70"} << QList<double>{30, 70};
}

void TestInkformPieChart::sectorsAndValues()
{
    QFETCH(QList<double>, angles);
    QFETCH(QList<double>, numberAngles);
    QFETCH(QList<double>, numberCentres);
    QFETCH(QStringList, numberTexts);
    QFETCH(QList<double>, values);

    InkformPieChart pie;
    // The outline can live on the stack because building only reports the strokes it has used;
    // deleting them is left to the receiver of the signal.
    BPath outline(ToolSelection::T_INKFORM_PIE_CHART);
    auto chart = startChart(pie, &outline);
    chart->angles = QVector<double>::fromList(angles);
    for (int i = 0; i < numberAngles.size(); ++i) {
        // Rectangle and text of one piece are kept in two maps under the same angle, so both must
        // be filled with the same key. The angle chooses the sector, the rectangle the place
        // within the number.
        chart->valueRects.insert(numberAngles.at(i),
                                 numberAt(numberAngles.at(i), numberCentres.at(i)));
        chart->valueTexts.insert(numberAngles.at(i), numberTexts.at(i));
    }
    const Built built = build(pie);
    QCOMPARE(built.data.values, values);
    // There is one label for each value even though nothing was described here.
    QCOMPARE(built.data.labels.size(), values.size());
    QVERIFY(built.data.title.isEmpty());
    QCOMPARE(built.data.backgroundColor, QColor(Qt::transparent));
    // The numbers were put in without strokes, so the outline is the only one to report.
    QCOMPARE(built.removed, BObjectList{&outline});
    QVERIFY(pie.charts().isEmpty());
}

void TestInkformPieChart::chartSitsOnTheOutlinesSquare()
{
    InkformPieChart pie;
    BPath outline(ToolSelection::T_INKFORM_PIE_CHART);
    pie.addOutline(&outline, QRectF(0, 0, 200, 100));
    auto chart = pie.charts().last();
    // One radius makes one sector, so both descriptions below compete for a single label.
    chart->angles = {0.0};
    chart->valueRects.insert(1.0, QRectF(40, 40, 10, 10));
    chart->valueTexts.insert(1.0, QStringLiteral("5"));
    // Descriptions in no ordinary sector: the one with the greatest angle is the label.
    chart->descriptions.insert(0.5, QStringLiteral("first"));
    chart->descriptions.insert(2.0, QStringLiteral("last"));
    const Built built = build(pie);
    QCOMPARE(built.data.labels, QStringList{QStringLiteral("last")});
    // Centred at (50, 50): the middle of the square of side 100 at the top-left corner.
    QCOMPARE(built.position, QPointF(50 - 162.5, 50 - 162.5));
}

void TestInkformPieChart::radiiAloneGiveTheDrawnShares_data()
{
    QTest::addColumn<QList<double>>("angles");
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("one radius") << QList<double>{0.0} << QList<double>{100};
    // From minus 90 to 0 degrees is 90 of 360, or 25; the remaining 270 degrees give 75.
    QTest::newRow("two radii, a quarter and the rest")
            << QList<double>{-M_PI_2, 0.0} << QList<double>{25, 75};
    // The angles are not in rising order on purpose. Sorted they are -180, -90 and 90 degrees, and
    // the shares follow in that order: 90, 180 and the last 90 degrees, which wrap round.
    QTest::newRow("three radii") << QList<double>{-M_PI_2, M_PI_2, -M_PI}
                                 << QList<double>{25, 50, 25};
}

void TestInkformPieChart::radiiAloneGiveTheDrawnShares()
{
    QFETCH(QList<double>, angles);
    QFETCH(QList<double>, values);
    InkformPieChart pie;
    BPath outline(ToolSelection::T_INKFORM_PIE_CHART);
    auto chart = startChart(pie, &outline);
    chart->angles = QVector<double>::fromList(angles);
    // No number is given for any sector, and this is what makes the build fall back on the drawn
    // angles.
    const Built built = build(pie);
    QCOMPARE(built.data.values, values);
    QCOMPARE(built.removed, BObjectList{&outline});
    QVERIFY(pie.charts().isEmpty());
}

void TestInkformPieChart::incompleteChartStaysPending()
{
    InkformPieChart pie;
    BPath outline(ToolSelection::T_INKFORM_PIE_CHART);
    auto chart = startChart(pie, &outline);
    chart->angles = {-M_PI_2, M_PI_2};
    // One of the two sectors has a number and the other has none. That differs from a sketch with
    // no numbers at all: the missing one might still be written, so the build sends nothing and
    // keeps the chart.
    chart->valueRects.insert(0.0, numberAt(0.0, 160));
    chart->valueTexts.insert(0.0, QStringLiteral("4"));
    QSignalSpy finished(&pie, &InkformRecognizer::recognitionFinished);
    pie.buildObjects();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(pie.charts().size(), 1);

    // Withdrawing the sketch hands back every stroke of the chart.
    pie.reset();
    QCOMPARE(finished.count(), 1);
    // The spy saw nothing before this, so the one signal comes from the withdrawal, which uses the
    // same signal as a finished chart.
    QCOMPARE(finished.first().at(1).value<BObjectList>(), BObjectList{&outline});
    QVERIFY(pie.charts().isEmpty());
}

void TestInkformPieChart::strayDescriptionStrokeNeedsAChart()
{
    InkformPieChart pie;
    BPath outline(ToolSelection::T_INKFORM_PIE_CHART);
    startChart(pie, &outline);
    QSignalSpy auxiliary(&pie, &InkformRecognizer::processAuxilaryObjects);
    auto *stray = new BPath(ToolSelection::T_INKFORM_PIE_CHART);
    // The path starts at (500, 500), far outside the chart's 200 x 200, so there is no sector that
    // a description could belong to.
    QPainterPath far(QPointF(500, 500));
    far.lineTo(510, 510);
    QVERIFY(!pie.handleDescriptionStroke(stray, far));
    QVERIFY(!pie.isDescriptionPending());
    QCOMPARE(auxiliary.count(), 1);
    // The refused stroke is handed back by this signal at once, and no description is left waiting
    // for more strokes. The test still owns the stroke and deletes it itself.
    QCOMPARE(auxiliary.first().at(1).value<BObjectList>(), BObjectList{stray});
    delete stray;

    // Two charts under one start point are no chart either.
    BPath second(ToolSelection::T_INKFORM_PIE_CHART);
    // The two outlines overlap from 150 to 200 both ways. The point (160, 160) lies in both and so
    // finds no chart, yet the area is not free either; (20, 20) lies only in the first.
    pie.addOutline(&second, QRectF(150, 150, 200, 200));
    QVERIFY(!pie.findChart(QRectF(160, 160, 1, 1)));
    QVERIFY(pie.findChart(QRectF(20, 20, 1, 1)));
    QVERIFY(!pie.isFreeArea(QRectF(160, 160, 1, 1)));
}

void TestInkformPieChart::resetTakesThePendingDescription()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_PIE_CHART);
    InkformPieChart pie;
    BPath *outline = rig.stroke(roughEllipse(QRectF(0, 0, 200, 200)));
    startChart(pie, outline);
    BPath *mark = rig.line(QPointF(150, 50), QPointF(160, 60));
    // A description takes two steps: a first stroke inside the chart marks the sector meant, and
    // after that strokes outside it are taken as the text. The second would be refused without the
    // first, like the stray stroke above.
    QVERIFY(pie.handleDescriptionStroke(mark, mark->path()));
    BPath *word = rig.line(QPointF(300, 50), QPointF(340, 60));
    QVERIFY(pie.handleDescriptionStroke(word, word->path()));
    QVERIFY(pie.isDescriptionPending());

    QSignalSpy finished(&pie, &InkformRecognizer::recognitionFinished);
    QSignalSpy timeouts(&pie, &InkformRecognizer::descriptionTimerTimeout);
    pie.reset();
    BObjectList removed;
    // The strokes are added up over all signals, so the test does not depend on whether the
    // outline and the pending description are reported together or apart.
    for (const QList<QVariant> &call : qAsConst(finished))
        removed += call.at(1).value<BObjectList>();
    QCOMPARE(removed.size(), 3);
    for (BPath *stroke : {outline, mark, word})
        QVERIFY(removed.contains(stroke));
    QVERIFY(!pie.isDescriptionPending());
    QVERIFY(!pie.cellMark());
    QVERIFY(pie.descriptionStrokes().isEmpty());
    // The description's delay passes without a timeout.
    QVERIFY(!timeouts.wait(1800));

    // A chart drawn there afterwards starts without a description.
    startChart(pie, rig.stroke(roughEllipse(QRectF(0, 0, 200, 200))));
    // Finishing with nothing pending must do nothing; text or a mark kept from before the reset
    // would turn up on the new chart.
    pie.finishDescription();
    QVERIFY(pie.charts().first()->descriptions.isEmpty());
}

void TestInkformPieChart::outlinesAndRadii_data()
{
    // Lines as template 2 (from the bottom-right to the top-left corner of their rectangle)
    // or 3 (bottom-left to top-right), on a chart of 200 x 200 at (0, 0).
    QTest::addColumn<int>("templateIndex");
    QTest::addColumn<QRectF>("lineRect");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("angleCount");
    QTest::addColumn<QString>("message");
    const QString badLength = QStringLiteral("Line doesn't have proper length");
    // From (30, 30) to the centre (100, 100) is about 99, close to the radius of 100.
    QTest::newRow("radius from the centre") << 2 << QRectF(30, 30, 70, 70) << true << 1 << "";
    // About 28 long: one end is at the centre, so only the length speaks against it.
    QTest::newRow("radius far too short") << 2 << QRectF(80, 80, 20, 20) << false << 0 << badLength;
    // R is 100: 39 % too long is a radius still, 41 % is not.
    QTest::newRow("radius 39 % long") << 2 << QRectF(100, 100, 139, 1) << true << 1 << "";
    QTest::newRow("radius 41 % long") << 2 << QRectF(100, 100, 141, 1) << false << 0 << badLength;
    // Straight up and straight across: boxes of no width or height.
    QTest::newRow("radius straight up") << 2 << QRectF(100, 10, 0, 90) << true << 1 << "";
    QTest::newRow("radius straight across") << 2 << QRectF(100, 100, 90, 0) << true << 1 << "";
    // The index is the same as for the radii above, but at 190 long with both ends near the rim
    // the line counts as a diameter and adds two angles.
    QTest::newRow("diameter straight across") << 2 << QRectF(5, 100, 190, 0) << true << 2 << "";
    QTest::newRow("line away from the centre")
            << 3 << QRectF(0, 0, 40, 40) << false << 0
            << QStringLiteral("Line endpoints should intersects center");
    QTest::newRow("diameter through the centre")
            << 3 << QRectF(30, 30, 140, 140) << true << 2 << "";
    // About 707 long against a diameter of 200. It does pass through the centre zone, so the
    // refusal has to come from the length.
    QTest::newRow("diameter far too long")
            << 3 << QRectF(-200, -200, 500, 500) << false << 0 << badLength;
}

void TestInkformPieChart::outlinesAndRadii()
{
    QFETCH(int, templateIndex);
    QFETCH(QRectF, lineRect);
    QFETCH(bool, kept);
    QFETCH(int, angleCount);
    QFETCH(QString, message);

    InkformPieChart pie;
    BPath outline(ToolSelection::T_INKFORM_PIE_CHART);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, 200, 200));
    QVERIFY(pie.handleClassifiedStroke(&outline, circle, 1));
    QCOMPARE(pie.charts().size(), 1);
    // The zone is centred on (100, 100) and reaches 30 to each side, which is 30 % of the
    // outline's size in all.
    QCOMPARE(pie.charts().first()->centerZone, QRectF(70, 70, 60, 60));

    BPath line(ToolSelection::T_INKFORM_PIE_CHART);
    // Each row's path runs from the top-left to the bottom-right corner, also for template 3; the
    // rows differ in the box and the index.
    QPainterPath path(lineRect.topLeft());
    path.lineTo(lineRect.bottomRight());
    ChartSketchRig::lastMessage();
    QCOMPARE(pie.handleClassifiedStroke(&line, path, templateIndex), kept);
    QCOMPARE(ChartSketchRig::lastMessage(), message);
    QCOMPARE(pie.charts().first()->angles.size(), angleCount);
    // A refused line must not be held by the chart, or it would later be reported as one of its
    // strokes.
    QCOMPARE(pie.charts().first()->objects.contains(&line), kept);
    if (kept) {
        // The same line again adds no radius; a radius is refused, a diameter kept.
        const bool diameter = angleCount == 2;
        QCOMPARE(pie.handleClassifiedStroke(&line, path, templateIndex), diameter);
        QCOMPARE(pie.charts().first()->angles.size(), angleCount);
    }
}

void TestInkformPieChart::strokesDeletedElsewhereAreNotReported()
{
    InkformPieChart pie;
    BPath kept(ToolSelection::T_INKFORM_PIE_CHART);
    // Made with new because it has to die before the recogniser does, in the middle of the test.
    auto *gone = new BPath(ToolSelection::T_INKFORM_PIE_CHART);
    pie.addOutline(gone, QRectF(0, 0, 200, 200));
    pie.addOutline(&kept, QRectF(400, 0, 200, 200));
    // The outline went with its page; withdrawing the sketch names only the other stroke.
    delete gone;
    QSignalSpy finished(&pie, &InkformRecognizer::recognitionFinished);
    pie.reset();
    BObjectList removed;
    // Both charts are withdrawn by one reset, so the strokes are collected over however many
    // signals it sends.
    for (const QList<QVariant> &call : qAsConst(finished))
        removed += call.at(1).value<BObjectList>();
    QCOMPARE(removed, BObjectList{&kept});
}

TAVRIN_TEST_MAIN(TestInkformPieChart)
#include "tst_inkformpiechart.moc"
