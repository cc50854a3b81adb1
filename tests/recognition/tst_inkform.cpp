/*
 * Feeds strokes and tool changes to the Inkform singleton and checks, from the log of a fake
 * recogniser, what arrives there and in which order. The fake is registered for the bar chart
 * tool, is created when that tool is first set, and is reached again through barRecognizer(). The
 * controller, the tool selection and the text reader are shared between tests, so init and cleanup
 * put them back to a known state. A reading waits in an event loop of its own, so timers and
 * further input can arrive in the middle of it.
 */
#include "recognition/inkform/inkform.h"

#include "common/handwritingglyphs.h"
#include "common/sketchstrokes.h"
#include "common/testenvironment.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/bpath.h"
#include "recognition/inkform/inkformflowchart.h"
#include "recognition/inkform/inkformgeometry.h"
#include "recognition/inkform/inkformrecognizer.h"
#include "records/toolselection.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {
constexpr int kReadTimeoutMs = 30000;

// A recogniser that writes down what reaches it and reads handwriting for strokes it is told
// to read.
class ReadingRecognizer : public InkformRecognizer
{
public:
    // Logs the stroke before a reading and the text after it, so entries between the two show what
    // came in meanwhile. Strokes listed in refused are answered with false, the sign that the
    // recogniser does not take them.
    bool handleStroke(BObject *stroke, const QPainterPath &path) override
    {
        log.append(QStringLiteral("stroke %1").arg(names.value(stroke)));
        if (stroke == readFor) {
            m_textPath = path;
            log.append(QStringLiteral("read %1").arg(readText()));
        }
        return !refused.contains(stroke);
    }
    void buildObjects() override { log.append(QStringLiteral("build")); }
    void reset() override { log.append(QStringLiteral("reset")); }
    // Starts a reading without a stroke or the controller and returns the text after the fix-up.
    QString read(const QPainterPath &path)
    {
        m_textPath = path;
        return readText();
    }

    QStringList log;
    QHash<BObject *, QString> names;
    // While this is nullptr, strokes are just logged and no reading starts.
    BObject *readFor = nullptr;
    QList<BObject *> refused;
};

// Returns a reference to the pointer, so the registered factory can set it and the tests can read
// it. It stays null until the bar chart tool is first set; after that the same recogniser serves
// the remaining tests.
ReadingRecognizer *&barRecognizer()
{
    static ReadingRecognizer *made = nullptr;
    return made;
}

// Joins the strokes of the text into one path. Each begins with its own move, so the pen lifts
// between them are kept.
QPainterPath written(const QString &text)
{
    HandwritingGlyphs::Hand hand;
    hand.height = 60;
    hand.origin = QPointF(50, 50);
    QPainterPath path;
    for (const QPainterPath &stroke : HandwritingGlyphs::writePaths(text, hand))
        path.addPath(stroke);
    return path;
}
} // namespace

// The Inkform controller and what its recognisers share: the geometry helpers, the text read
// with its numeral fix-up, the routing of strokes and the input held back during a read.
class TestInkform : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void directions_data();
    void directions();
    void degreeDifferences_data();
    void degreeDifferences();
    void numeralFixUp_data();
    void numeralFixUp();
    void engineReadsWrittenNumbers_data();
    void engineReadsWrittenNumbers();
    void textStrokesFollowTheTool();
    void toolChangesResetOnce();
    void inputDuringAReadWaitsForIt();

private:
    ReadingRecognizer *bar();
};

void TestInkform::initTestCase()
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    Settings::instance()->hrLanguage.clear();
    // Just stores the factory; it runs when the controller first needs a recogniser for this tool.
    Inkform::registerRecognizer(ToolSelection::T_INKFORM_BAR_CHART, []() -> InkformRecognizer * {
        barRecognizer() = new ReadingRecognizer();
        return barRecognizer();
    });
}

void TestInkform::init()
{
    // The pen is no Inkform tool, so no chart tool is left selected from the test before.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
}

void TestInkform::cleanup()
{
    // An empty function gives the reading back to the engine, which engineReadsWrittenNumbers
    // needs after the fixed readings of numeralFixUp.
    InkformRecognizer::setTextReader({});
    ToolSelection::instance()->setInkformTextEditActive(false);
    if (barRecognizer())
        barRecognizer()->log.clear();
}

// Sets the tool at the controller directly, past ToolSelection, and empties the log so that a test
// sees its own entries alone. The recogniser exists for certain only after setTool.
ReadingRecognizer *TestInkform::bar()
{
    Inkform::instance()->setTool(ToolSelection::T_INKFORM_BAR_CHART);
    barRecognizer()->log.clear();
    return barRecognizer();
}

// y grows downwards, so below is +pi/2. The ends of the ranges are fixed too: left is -pi, not pi,
// and right is 360 degrees, not 0. A negative angle is brought round, as -pi/2 gives 270.
void TestInkform::directions_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("degrees");
    QTest::newRow("right") << QPointF(10, 0) << 0.0 << 360.0;
    QTest::newRow("below") << QPointF(0, 10) << M_PI_2 << 90.0;
    QTest::newRow("left") << QPointF(-10, 0) << -M_PI << 180.0;
    QTest::newRow("above") << QPointF(0, -10) << -M_PI_2 << 270.0;
}

void TestInkform::directions()
{
    QFETCH(QPointF, to);
    QFETCH(double, angle);
    QFETCH(double, degrees);
    const double found = directionAngle(QPointF(0, 0), to);
    QVERIFY2(std::abs(found - angle) < 1e-9, qPrintable(QString::number(found)));
    // Passes on the angle just found, not the expected one, so the two helpers are checked as a
    // chain.
    QVERIFY(std::abs(directionDegrees(found) - degrees) < 1e-9);
    QCOMPARE(pointDistance(QPointF(0, 0), to), 10.0);
}

// The difference is the shorter way round the circle in whole degrees: 350 and 10 are 20 apart,
// not 340, and the 0.9 between 10.9 and 10.0 counts as 0.
void TestInkform::degreeDifferences_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("difference");
    QTest::newRow("across the seam") << 350.0 << 10.0 << 20.0;
    QTest::newRow("under a degree") << 10.9 << 10.0 << 0.0;
    QTest::newRow("opposite") << 90.0 << 270.0 << 180.0;
}

void TestInkform::degreeDifferences()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, difference);
    QCOMPARE(degreeDifference(a, b), difference);
}

// A single character that looks like a digit becomes that digit, but just outside text mode.
// Longer text stays as read, so Oo does not turn into 00, and T has no digit to become.
void TestInkform::numeralFixUp_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<bool>("textMode");
    QTest::addColumn<QString>("text");
    QTest::newRow("O as a number") << "O" << false << "0";
    QTest::newRow("O in text mode") << "O" << true << "O";
    QTest::newRow("g") << "g" << false << "9";
    QTest::newRow("} ") << "}" << false << "3";
    QTest::newRow("no 7 entry") << "T" << false << "T";
    QTest::newRow("longer text") << "Oo" << false << "Oo";
}

void TestInkform::numeralFixUp()
{
    QFETCH(QString, reading);
    QFETCH(bool, textMode);
    QFETCH(QString, text);
    // The fake reader ignores the strokes it is given, so an empty path is enough below.
    InkformRecognizer::setTextReader([reading](const QList<QPainterPath> &) { return reading; });
    ToolSelection::instance()->setInkformTextEditActive(textMode);
    ReadingRecognizer recognizer;
    QSignalSpy ready(&recognizer, &InkformRecognizer::textIsReady);
    QCOMPARE(recognizer.read(QPainterPath()), text);
    QCOMPARE(ready.count(), 1);
}

void TestInkform::engineReadsWrittenNumbers_data()
{
    QTest::addColumn<QString>("written");
    QTest::newRow("0") << "0";
    QTest::newRow("10") << "10";
}

void TestInkform::engineReadsWrittenNumbers()
{
    QFETCH(QString, written);
    ReadingRecognizer recognizer;
    QString read;
    // The read waits for the engine in its own loop; a watchdog ends a read that never returns.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Sends the recogniser's own ready signal, which ends the loop the read waits in. A silent
    // engine then shows up as a failed comparison, not as a test that hangs.
    connect(&watchdog, &QTimer::timeout, &recognizer,
            [&recognizer]() { emit recognizer.textIsReady(); });
    watchdog.start(kReadTimeoutMs);
    // The leading :: is needed because the fetched variable of the same name hides the function.
    read = recognizer.read(::written(written));
    QCOMPARE(read, written);
}

void TestInkform::textStrokesFollowTheTool()
{
    Inkform *inkform = Inkform::instance();
    // Without a current recogniser nothing takes a stroke.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    // Lives on the stack, which works because the controller hands strokes back through
    // recognitionFinished and does not delete them.
    BPath stroke(ToolSelection::T_INKFORM_FLOW_CHART);
    QVERIFY(!inkform->handleTextStroke(&stroke, QPainterPath()));

    // The bar chart's description reading comes with its own recogniser: refused, unseen.
    ReadingRecognizer *recognizer = bar();
    QVERIFY(!inkform->handleTextStroke(&stroke, QPainterPath()));
    QVERIFY(recognizer->log.isEmpty());

    // The flow chart takes text strokes as any other stroke.
    inkform->setTool(ToolSelection::T_INKFORM_FLOW_CHART);
    auto *flow = qobject_cast<InkformFlowChart *>(inkform->currentRecognizer());
    QVERIFY(flow);
    QVERIFY(inkform->handleTextStroke(
            &stroke, SketchStrokes::pathOf(SketchStrokes::roughRectangle(QRectF(0, 0, 200, 100)))));
    QCOMPARE(flow->shapes().size(), 1);
    QSignalSpy finished(inkform, &Inkform::recognitionFinished);
    inkform->clear();
    QCOMPARE(finished.count(), 1);
    // clear() ends the drawing, and the stroke taken above comes back in the second argument of
    // the signal.
    QCOMPARE(finished.first().at(1).value<BObjectList>(), BObjectList{&stroke});
}

void TestInkform::toolChangesResetOnce()
{
    Inkform *inkform = Inkform::instance();
    ReadingRecognizer *recognizer = bar();
    // The same tool again changes nothing; leaving it for another tool resets its recogniser,
    // and coming back reuses it.
    inkform->setTool(ToolSelection::T_INKFORM_BAR_CHART);
    QCOMPARE(recognizer->log, QStringList{});
    inkform->setTool(ToolSelection::T_INKFORM_FLOW_CHART);
    QCOMPARE(recognizer->log, QStringList{QStringLiteral("reset")});
    // bar() also empties the log, so the next check counts just the reset that follows.
    // ToolSelection still holds the pen from init, which makes the choice below a real change.
    QCOMPARE(bar(), recognizer);
    // One choice of a tool resets the current recogniser once, however often the controller
    // was set up.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_INKFORM_BAR_CHART);
    QCOMPARE(recognizer->log, QStringList{QStringLiteral("reset")});
    // The choice leaves the controller without a recogniser until setTool is called, and that puts
    // the same instance back.
    QVERIFY(!inkform->currentRecognizer());
    QCOMPARE(bar(), recognizer);
}

void TestInkform::inputDuringAReadWaitsForIt()
{
    Inkform *inkform = Inkform::instance();
    ReadingRecognizer *recognizer = bar();
    InkformRecognizer::setTextReader(
            [](const QList<QPainterPath> &) { return QStringLiteral("7"); });
    BPath first(ToolSelection::T_INKFORM_BAR_CHART);
    auto *second = new BPath(ToolSelection::T_INKFORM_BAR_CHART);
    // Turns null if the stroke is deleted elsewhere, which makes the delete further down do
    // nothing in that case.
    QPointer<BPath> secondGuard(second);
    recognizer->names = {{&first, QStringLiteral("first")}, {second, QStringLiteral("second")}};
    recognizer->readFor = &first;
    recognizer->refused = {second};

    QSignalSpy finished(inkform, &Inkform::recognitionFinished);
    QSignalSpy descriptions(inkform, &Inkform::descriptionTimerTimeout);
    bool secondKept = false;
    // Arrives while the first stroke's read waits for its 100 ms timer.
    QTimer::singleShot(10, recognizer, [&]() {
        // A stroke that is held back is answered with true at once, before the recogniser has
        // judged it. The refusal shows later, through recognitionFinished.
        secondKept = inkform->handleStroke(second, QPainterPath());
        inkform->clear();
        emit recognizer->descriptionTimerTimeout();
        recognizer->log.append(QStringLiteral("input given"));
    });
    // Does not return before the text is read. Its inner event loop lets the 10 ms timer fire
    // first, so the log must show the input between the stroke and its reading.
    QVERIFY(inkform->handleStroke(&first, QPainterPath()));
    QVERIFY(secondKept);
    QCOMPARE(descriptions.count(), 0);
    QCOMPARE(recognizer->log,
             (QStringList{QStringLiteral("stroke first"), QStringLiteral("input given"),
                          QStringLiteral("read 7")}));

    // After the read, in the order given; the refused stroke is handed back to be deleted.
    QTRY_COMPARE(recognizer->log.size(), 5);
    // The first three entries were checked above. The held stroke comes next, and the reset comes
    // from the held clear().
    QCOMPARE(recognizer->log.mid(3),
             (QStringList{QStringLiteral("stroke second"), QStringLiteral("reset")}));
    // The timeout sent during the reading was not passed on then, as the count of 0 showed; it
    // arrives once, after the reading.
    QCOMPARE(descriptions.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).value<BObjectList>(), BObjectList{second});
    delete secondGuard.data();
    // With no stroke to read for, the next one starts no reading and leaves a single entry in the
    // log.
    recognizer->readFor = nullptr;
    recognizer->refused.clear();

    // Nothing is held any more: the next stroke is handled at once.
    recognizer->log.clear();
    QVERIFY(inkform->handleStroke(&first, QPainterPath()));
    QCOMPARE(recognizer->log, QStringList{QStringLiteral("stroke first")});
}

TAVRIN_TEST_MAIN(TestInkform)
#include "tst_inkform.moc"
