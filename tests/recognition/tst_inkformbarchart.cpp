/*
 * Feeds pen strokes to an InkformBarChart and checks which ones it keeps, which message goes with
 * a refusal, and what chart comes out. Several cases call handleClassifiedStroke with the template
 * index already chosen and let ChartSketchRig supply the readings, so their results don't hang on
 * handwriting recognition; the last case sends its strokes through handleStroke and the engine.
 * Order matters: a base must exist before its bars, and bars before their numbers. Results arrive
 * through the recognitionFinished signal, whose first argument lists added objects and whose
 * second lists strokes to remove. The message and the text-edit mode sit outside the recogniser
 * and outlast a single call.
 */
#include "chartsketchrig.h"
#include "common/testenvironment.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/bpath.h"
#include "objects/chart.h"
#include "recognition/inkform/inkformbarchart.h"
#include "records/toolselection.h"

#include <QSignalSpy>

#include <cmath>

namespace {
// A straight stroke of the length given, leaning the degrees given up from the horizontal
// (rising to the right), its lower end at the point given.
QPainterPath leaning(QPointF from, double length, double degrees)
{
    // Scene y grows downwards, so the sine is subtracted below to make a positive angle rise. For
    // length 100 and 9.9 degrees the end lies about 98.5 to the right and 17.2 up.
    const double a = degrees * M_PI / 180;
    QPainterPath path(from);
    path.lineTo(from + QPointF(length * std::cos(a), -length * std::sin(a)));
    return path;
}

// Compared as a whole string with the last message, both for a leaning first stroke and for a
// level line drawn across a finished sketch.
const QString kOblique = QStringLiteral("Only vertical or horizontal lines are accepted");
} // namespace

// Bar-chart sketches: which strokes make a base, a bar or a value, how the numbers over a
// bar join, how labels fall into words, and a whole sketch read by the engine.
class TestInkformBarChart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lines_data();
    void lines();
    void barsAndValues();
    void labelsFallIntoWords();
    void strayDescriptionStrokeIsRemoved();
    void startBuildsOnlyCompleteSketches();
    void wholeSketchWithTheEngine();

private:
    // One emission of recognitionFinished, flattened so that it outlives the chart it came with.
    // Without a chart in the emission, data keeps its default state.
    struct Built
    {
        ChartData data;
        // Strokes named for removal. They are not deleted by build(), so a test may still compare
        // them with its own pointers.
        BObjectList removed;
    };
    static QList<Built> build(InkformBarChart &bar);
};

// Returns one entry per emission, so the size of the list tells how many sketches were built. No
// event loop runs here: the spy sees only what buildObjects emits before it returns.
QList<TestInkformBarChart::Built> TestInkformBarChart::build(InkformBarChart &bar)
{
    QSignalSpy finished(&bar, &InkformRecognizer::recognitionFinished);
    bar.buildObjects();
    QList<Built> result;
    for (const QList<QVariant> &call : qAsConst(finished)) {
        Built built;
        const BObjectList added = call.at(0).value<BObjectList>();
        // Only the first added object is looked at; an empty list or another type of object gives
        // null and leaves the entry without chart data.
        if (auto *chart = added.isEmpty() ? nullptr : dynamic_cast<Chart *>(added.first())) {
            // The data has to be copied out before the chart is deleted on the next line, as
            // nothing else in the test frees it.
            built.data = chart->chartData();
            delete chart;
        }
        built.removed = call.at(1).value<BObjectList>();
        result.append(built);
    }
    return result;
}

void TestInkformBarChart::initTestCase()
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    // Emptied once and not set again in this class, so the cases all start from the same language
    // setting.
    Settings::instance()->hrLanguage.clear();
}

void TestInkformBarChart::lines_data()
{
    // The first stroke on an empty board, as shape template 2 or 3.
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<int>("templateIndex");
    // An empty message stands for a stroke that is accepted; lines() derives the expected return
    // value and the number of bases from it.
    QTest::addColumn<QString>("message");
    QTest::newRow("base of 19.9") << leaning({100, 300}, 19.9, 0) << 3
                                  << "Line is too short - 19.9, min - 20 pixels";
    QTest::newRow("base of 20") << leaning({100, 300}, 20, 0) << 3 << "";
    QTest::newRow("9.9 degrees up") << leaning({100, 300}, 100, 9.9) << 3 << "";
    // The limit for a level line lies between 9.9 and 10.1 degrees, and the two falling rows below
    // check the same limit on the other side.
    QTest::newRow("10.1 degrees up") << leaning({100, 300}, 100, 10.1) << 3 << kOblique;
    // Falling to the right: from the lower right end to the upper left one.
    QTest::newRow("9.9 degrees down") << leaning({100, 300}, 100, -9.9) << 2 << "";
    QTest::newRow("10.1 degrees down") << leaning({100, 300}, 100, -10.1) << 2 << kOblique;
    // At 88 degrees the stroke is 2 off the vertical, which passes the direction check. It is then
    // taken as a bar and fails for want of a base, hence the different message.
    QTest::newRow("vertical, no base")
            << leaning({100, 300}, 100, 88) << 3 << "Can't find chart base";
}

void TestInkformBarChart::lines()
{
    QFETCH(QPainterPath, path);
    QFETCH(int, templateIndex);
    QFETCH(QString, message);
    ChartSketchRig rig(ToolSelection::T_INKFORM_BAR_CHART);
    InkformBarChart bar;
    // lastMessage is static, so a text from an earlier row could outlive that row's recogniser. It
    // is read off before the stroke because accepted rows expect an empty one.
    ChartSketchRig::lastMessage();
    QCOMPARE(bar.handleClassifiedStroke(rig.stroke(path), path, templateIndex), message.isEmpty());
    QCOMPARE(ChartSketchRig::lastMessage(), message);
    // A refused stroke must not leave a half-made base behind.
    QCOMPARE(bar.bases().size(), message.isEmpty() ? 1 : 0);
}

void TestInkformBarChart::barsAndValues()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_BAR_CHART);
    InkformBarChart bar;
    // A base from 100 to 400 and bars at 150 and 300.
    const auto line = [&](QPointF from, QPointF to) {
        // Base and bars go in with the same template index 3, so it is the direction of the stroke
        // that decides between them.
        BPath *stroke = rig.line(from, to);
        return bar.handleClassifiedStroke(stroke, stroke->path(), 3);
    };
    QVERIFY(line({100, 402}, {400, 400}));
    QVERIFY(line({150, 404}, {151, 250}));
    QVERIFY(line({300, 404}, {301, 300}));
    // The bars lean by one pixel: the recorded x is that of the lower end, 150 and 300, not of the
    // top at 151 and 301.
    QCOMPARE(bar.bases().first()->barXs, (QVector<double>{150, 300}));
    // The area reaches 50 above the highest bar top at 250, so the number strokes at y 230 to 242
    // fall inside it.
    QCOMPARE(bar.bases().first()->area.top(), 200.0);

    // A bar on the same x, and a horizontal line over the sketch, are refused.
    QVERIFY(!line({150, 405}, {150.9, 350}));
    QCOMPARE(ChartSketchRig::lastMessage(),
             QStringLiteral("Please draw chart bar not so close to other"));
    QVERIFY(!line({120, 300}, {380, 299}));
    QCOMPARE(ChartSketchRig::lastMessage(), kOblique);

    // "2" and "5" as two strokes over the first bar, "7" over the second; a lone "-" and a
    // second stroke on a taken x are refused.
    rig.readAs({{QRectF(130, 200, 15, 60), QStringLiteral("2")},
                {QRectF(145, 200, 20, 60), QStringLiteral("5")},
                {QRectF(290, 200, 20, 60), QStringLiteral("7")},
                {QRectF(200, 200, 20, 60), QStringLiteral("-")}});
    // Draws a small hook 8 wide around x; its form is irrelevant, since the reading comes from the
    // rectangle it lies in. For x = 138 it covers 134 to 142, inside the rectangle from 130 to 145
    // that reads "2". The index -1 means that no shape template matched.
    const auto value = [&](double x) {
        BPath *stroke = rig.stroke(QList<QPointF>{{x - 4, 230}, {x + 4, 236}, {x - 4, 242}});
        return bar.handleClassifiedStroke(stroke, stroke->path(), -1);
    };
    QVERIFY(value(138));
    QVERIFY(value(158));
    QVERIFY(!value(210));
    QCOMPARE(ChartSketchRig::lastMessage(), QStringLiteral("Failed to recognize drawn object"));
    QVERIFY(!value(158));
    QVERIFY(value(300));
    // Outside the sketch there is nothing to write a number in.
    QVERIFY(!value(700));

    const QList<Built> built = build(bar);
    QCOMPARE(built.size(), 1);
    QCOMPARE(built.first().data.type, 1);
    // The strokes at 138 and 158 both lie nearer the bar at 150 than the one at 300, so "2" and
    // "5" join to 25 and "7" stands alone.
    QCOMPARE(built.first().data.values, (QList<double>{25, 7}));
    QVERIFY(built.first().data.title.isEmpty());
    // There is one label per bar even when nothing was written under the base.
    QCOMPARE(built.first().data.labels, (QStringList{QString(), QString()}));
    // The base, two bars and three number strokes. The five refused strokes are not among them.
    QCOMPARE(built.first().removed.size(), 6);
    QVERIFY(bar.bases().isEmpty());
}

void TestInkformBarChart::labelsFallIntoWords()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_BAR_CHART);
    InkformBarChart bar;
    BPath *base = rig.line({100, 402}, {400, 400});
    QVERIFY(bar.handleClassifiedStroke(base, base->path(), 3));
    for (const double x : {150.0, 250.0, 350.0}) {
        BPath *stroke = rig.line({x, 404}, {x + 1, 300});
        QVERIFY(bar.handleClassifiedStroke(stroke, stroke->path(), 3));
    }
    rig.readAllAs(QStringLiteral("4"));
    for (const double x : {150.0, 250.0, 350.0}) {
        BPath *stroke = rig.stroke(QList<QPointF>{{x - 4, 270}, {x + 4, 276}, {x - 4, 282}});
        QVERIFY(bar.handleClassifiedStroke(stroke, stroke->path(), -1));
    }
    // Two words under the base, written in the text-edit mode; the title above it.
    ToolSelection::instance()->setInkformTextEditActive(true);
    // This word spans 180 to 220, halfway between the bars at 150 and 250, and is expected under
    // the second bar. The next one is centred on 350, the third bar.
    BPath *first = rig.line({180, 430}, {220, 440});
    BPath *second = rig.line({330, 430}, {370, 440});
    BPath *title = rig.line({200, 100}, {260, 110});
    for (BPath *stroke : {first, second, title})
        QVERIFY(bar.handleStroke(stroke, stroke->path()));
    // Labels and title are first kept in one list on the base; they are told apart only when the
    // chart is built.
    QCOMPARE(bar.bases().first()->descriptionStrokes.size(), 3);
    // Set after the strokes were handed over and still effective, because the text is read during
    // the build. Until here each reading would have been "4".
    rig.readAs({{QRectF(170, 420, 60, 30), QStringLiteral("ONE")},
                {QRectF(320, 420, 60, 30), QStringLiteral("TWO")},
                {QRectF(190, 90, 80, 30), QStringLiteral("TITLE")}});

    const QList<Built> built = build(bar);
    QCOMPARE(built.size(), 1);
    QCOMPARE(bar.labelGroups(), (QList<BObjectList>{{}, {first}, {second}}));
    QCOMPARE(built.first().data.labels,
             (QStringList{QString(), QStringLiteral("ONE"), QStringLiteral("TWO")}));
    QCOMPARE(built.first().data.title, QStringLiteral("TITLE"));
    QCOMPARE(built.first().data.values, (QList<double>{4, 4, 4}));
    for (BPath *stroke : {first, second, title})
        QVERIFY(built.first().removed.contains(stroke));
    QVERIFY(!ToolSelection::instance()->isInkformTextEditActive());
}

void TestInkformBarChart::strayDescriptionStrokeIsRemoved()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_BAR_CHART);
    InkformBarChart bar;
    // Must be attached before the stroke is handed over, as the signal comes from within that
    // call.
    QSignalSpy finished(&bar, &InkformRecognizer::recognitionFinished);
    BPath *stray = rig.line({100, 100}, {140, 120});
    QVERIFY(!bar.handleDescriptionStroke(stray, stray->path()));
    QCOMPARE(ChartSketchRig::lastMessage(),
             QStringLiteral("Can't find chart base for description"));
    // The refused text stroke is also reported for removal, so it does not stay on the board as
    // ink that belongs to no chart.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).value<BObjectList>(), BObjectList{stray});
}

void TestInkformBarChart::startBuildsOnlyCompleteSketches()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_BAR_CHART);
    InkformBarChart bar;
    rig.readAllAs(QStringLiteral("9"));
    // Two sketches side by side; only the left one gets its number.
    BObjectList right;
    for (const double left : {100.0, 600.0}) {
        BPath *base = rig.line({left, 402}, {left + 200, 400});
        BPath *bars = rig.line({left + 100, 404}, {left + 101, 300});
        QVERIFY(bar.handleClassifiedStroke(base, base->path(), 3));
        QVERIFY(bar.handleClassifiedStroke(bars, bars->path(), 3));
        // Kept in drawing order, base before bar, because the list reported by reset() is compared
        // element by element.
        if (left > 100)
            right = {base, bars};
    }
    BPath *number = rig.stroke(QList<QPointF>{{196, 270}, {204, 276}, {196, 282}});
    QVERIFY(bar.handleClassifiedStroke(number, number->path(), -1));

    const QList<Built> built = build(bar);
    QCOMPARE(built.size(), 1);
    QCOMPARE(built.first().data.values, QList<double>{9});
    // The sketch without a number is not thrown away by the build; it stays recorded and can still
    // be completed.
    QCOMPARE(bar.bases().size(), 1);

    // Clear withdraws what is left.
    QSignalSpy finished(&bar, &InkformRecognizer::recognitionFinished);
    bar.reset();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).value<BObjectList>(), BObjectList{});
    QCOMPARE(finished.first().at(1).value<BObjectList>(), right);
    QVERIFY(bar.bases().isEmpty());
}

void TestInkformBarChart::wholeSketchWithTheEngine()
{
    ChartSketchRig rig(ToolSelection::T_INKFORM_BAR_CHART);
    InkformBarChart bar;
    BObjectList sketch;
    const auto draw = [&](BPath *stroke) {
        // Appended before it is handled, so that the list holds the whole sketch for the
        // comparison with the removed strokes at the end.
        sketch.append(stroke);
        return bar.handleStroke(stroke, stroke->path());
    };
    QVERIFY2(draw(rig.line({100, 400}, {500, 404}, 40)), qPrintable(ChartSketchRig::lastMessage()));
    const QList<double> xs{180, 300, 420};
    for (const double x : xs)
        QVERIFY2(draw(rig.line({x, 402}, {x + 2, 260}, 24)),
                 qPrintable(ChartSketchRig::lastMessage()));
    const QStringList digits{QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("2")};
    // The digits go in while text-edit mode is still off, since they have to become bar values.
    // They start at y 215, above the bar tops at 260.
    for (int i = 0; i < xs.size(); ++i) {
        for (BPath *stroke : rig.written(digits.at(i), QPointF(xs.at(i) - 10, 215), 36))
            QVERIFY2(draw(stroke), qPrintable(digits.at(i) + ChartSketchRig::lastMessage()));
    }
    ToolSelection::instance()->setInkformTextEditActive(true);
    for (BPath *stroke : rig.written(QStringLiteral("TEA"), QPointF(240, 120), 40))
        QVERIFY(draw(stroke));

    const QList<Built> built = build(bar);
    QCOMPARE(built.size(), 1);
    QCOMPARE(built.first().data.type, 1);
    QCOMPARE(built.first().data.values, (QList<double>{3, 5, 2}));
    QCOMPARE(built.first().data.title, QStringLiteral("TEA"));
    QCOMPARE(built.first().data.labels, (QStringList{QString(), QString(), QString()}));
    // Equal sizes together with the check of each stroke below mean that nothing drawn is left
    // over and nothing foreign is removed.
    QCOMPARE(built.first().removed.size(), sketch.size());
    for (BObject *stroke : sketch)
        QVERIFY(built.first().removed.contains(stroke));
}

// The class with Q_OBJECT is defined in this source file, so the code generated by moc has to be
// included after it.
TAVRIN_TEST_MAIN(TestInkformBarChart)
#include "tst_inkformbarchart.moc"
