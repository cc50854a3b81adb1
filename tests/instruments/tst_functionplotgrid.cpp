/*
 * Checks the plotter's grid by recording its paint calls instead of comparing pixels. Each test
 * gets a fresh view and recording device from init(), calls paint(), and then reads the lines,
 * texts and ellipses the engine collected. Expected positions are computed around the origin from
 * the view size and scale that init() sets, so changing either one changes the expected counts and
 * coordinates. A pan has to be applied before paint(), because the records show the grid as it
 * stood at that moment.
 */
#include "common/testenvironment.h"
#include "instruments/functionplotgraphicsview.h"
#include "instruments/functionplotgrid.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <memory>

namespace {
// The pen is a copy taken when the line is drawn, so later pen changes do not alter it.
struct Line
{
    QLine line;
    QPen pen;
};

// The baseline's x plus the width is the right edge of the text, which is how the pan test finds
// right-aligned labels.
struct Text
{
    QString text;
    QPointF baseline;
    double width = 0.0;
};

struct Ellipse
{
    QRectF rect;
    QPen pen;
    QBrush brush;
};

// Keeps what the grid draws, in the painter's own coordinates, with the pen of each line.
class RecordingEngine : public QPaintEngine
{
public:
    // With all features claimed, QPainter passes shapes on untransformed and leaves the transform
    // to the engine, which ignores it here.
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // QPainter flags only the state that changed, so pen and brush must be remembered for the draw
    // calls that follow.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        if (state.state() & QPaintEngine::DirtyBrush)
            m_brush = state.brush();
    }
    // Pure virtual in QPaintEngine, so it must be defined even though pixmaps are not recorded.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            linesDrawn.append({lines[i], m_pen});
    }
    // toLine() rounds to whole pixels, so lines from both overloads share one list and compare as
    // integers.
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            linesDrawn.append({lines[i].toLine(), m_pen});
    }
    void drawEllipse(const QRectF &rect) override { ellipses.append({rect, m_pen, m_brush}); }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        texts.append({item.text(), p, QFontMetricsF(item.font()).horizontalAdvance(item.text())});
    }

    QList<Line> linesDrawn;
    QList<Text> texts;
    QList<Ellipse> ellipses;

private:
    QPen m_pen;
    QBrush m_brush;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but must hand out a pointer through which painting
    // changes the records.
    mutable RecordingEngine engine;

protected:
    // The fixed 96 dpi keeps point-sized fonts independent of the real screen: 12 pt comes to 12 x
    // 96 / 72 = 16 pixels.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }
};

// Pixels per unit, about 55.56: nine units span 500 pixels.
const double kScale = 500.0 / 9.0;
} // namespace

// The plotter's coordinate system, drawn as the teacher sees it on a 981 x 521 plot.
class TestFunctionPlotGrid : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void gridLinesAndDegreeMarksAtEveryUnit();
    void originIsARedDotWithABlackRim();
    void yAxisFollowsThePan();

private:
    // Paints the grid as the plot view shows it now.
    void paint();

    std::unique_ptr<FunctionPlotGraphicsView> m_view;
    // Fetched from m_view again in every init(), since cleanup() destroys the view.
    FunctionPlotGrid *m_grid = nullptr;
    std::unique_ptr<RecordingDevice> m_device;
};

void TestFunctionPlotGrid::init()
{
    m_view = std::make_unique<FunctionPlotGraphicsView>();
    m_view->resize(981, 521);
    m_grid = m_view->grid();
    QVERIFY(m_grid);
    m_grid->setViewRect(m_view.get());
    m_grid->setPlotScale(kScale);
    // The origin is the middle of the view, so the edges lie at half its size: 981 / 2 = 490.5 and
    // 521 / 2 = 260.5.
    QCOMPARE(m_grid->boundingRect(), QRectF(-490.5, -260.5, 981, 521));
    m_device = std::make_unique<RecordingDevice>();
}

void TestFunctionPlotGrid::cleanup()
{
    m_device.reset();
    m_view.reset();
}

void TestFunctionPlotGrid::paint()
{
    // Painting ends when the painter leaves scope; the records stay in m_device until cleanup().
    QPainter painter(m_device.get());
    m_grid->paint(&painter, nullptr, nullptr);
}

void TestFunctionPlotGrid::gridLinesAndDegreeMarksAtEveryUnit()
{
    paint();
    const RecordingEngine &drawn = m_device->engine;
    QList<int> vertical;
    QList<int> horizontal;
    for (const Line &line : drawn.linesDrawn) {
        // The colour alone tells grid lines from the axes, which are drawn with another pen.
        if (line.pen.color() != QColor(Qt::lightGray))
            continue;
        QCOMPARE(line.pen.widthF(), 1.0);
        if (line.line.x1() == line.line.x2()) {
            QCOMPARE(line.line.y1(), -260);
            QCOMPARE(line.line.y2(), 260);
            vertical.append(line.line.x1());
        } else {
            horizontal.append(line.line.y1());
        }
    }
    QList<int> expected;
    // int() cuts towards zero after the shift by one pixel: k = 1 gives 54.56, so 54, and k = -1
    // gives -56.56, so -56. Zero is left out because the axis stands there.
    for (int k = -8; k <= 9; ++k) {
        if (k != 0)
            expected.append(int(k * kScale - 1));
    }
    QCOMPARE(vertical, expected);
    // The line for k = 9 falls just past the right edge.
    QVERIFY(vertical.last() > 490);
    // The walk starts one unit inside the top edge: the line for -5 would lie above it.
    expected.clear();
    // At the other end k = 5 gives 276, already below the bottom edge at 260.5.
    for (int k = -4; k <= 5; ++k) {
        if (k != 0)
            expected.append(int(k * kScale - 1));
    }
    QCOMPARE(horizontal, expected);

    QStringList degrees;
    for (const Text &text : drawn.texts) {
        if (text.text.endsWith(QChar(0x00B0)))
            degrees.append(text.text);
    }
    QStringList labels;
    for (int k = -5; k <= 6; ++k) {
        if (k != 0)
            labels << QString::number(k * 90) + QChar(0x00B0);
    }
    // Each mark is labelled at the top and at the bottom edge.
    QStringList both;
    // The two copies of a label must come one after the other, so the comparison also fixes the
    // drawing order.
    for (const QString &label : labels)
        both << label << label;
    QCOMPARE(degrees, both);
    QCOMPARE(degrees.first(), QString(QStringLiteral("-450") + QChar(0x00B0)));
    QCOMPARE(degrees.last(), QString(QStringLiteral("540") + QChar(0x00B0)));
}

void TestFunctionPlotGrid::originIsARedDotWithABlackRim()
{
    paint();
    const QList<Ellipse> &ellipses = m_device->engine.ellipses;
    QCOMPARE(ellipses.size(), 1);
    QCOMPARE(ellipses.first().rect, QRectF(-5, -5, 10, 10));
    QCOMPARE(ellipses.first().brush.color(), QColor(Qt::red));
    QCOMPARE(ellipses.first().brush.style(), Qt::SolidPattern);
    QCOMPARE(ellipses.first().pen.color(), QColor(Qt::black));
    QCOMPARE(ellipses.first().pen.widthF(), 3.0);
}

void TestFunctionPlotGrid::yAxisFollowsThePan()
{
    // The offset is the negated move, and the origin lands at x = 100.
    m_view->moveCenterPoint(QPointF(100, 0));
    QCOMPARE(m_view->offsetX(), -100.0);
    paint();
    const RecordingEngine &drawn = m_device->engine;

    bool axis = false;
    for (const Line &line : drawn.linesDrawn) {
        axis = axis
               || (line.line == QLine(100, -260, 100, 260) && line.pen.color() == Qt::black
                   && line.pen.widthF() == 3.0);
    }
    QVERIFY(axis);
    QCOMPARE(drawn.ellipses.first().rect, QRectF(95, -5, 10, 10));

    // The y labels end 10 pixels left of the axis, inside (40, 90).
    QMap<QString, double> yLabels;
    for (const Text &text : drawn.texts) {
        const double right = text.baseline.x() + text.width;
        // The right edge is expected at 100 - 10 = 90. The map keeps one entry for each text, so a
        // repeated label would not raise the count.
        if (qAbs(right - 90.0) < 1.0) {
            QVERIFY2(text.baseline.x() >= 40.0, qPrintable(text.text));
            yLabels.insert(text.text, text.baseline.y());
        }
    }
    // Nine labels match the rows from -4 to 5 without 0.
    QCOMPARE(yLabels.size(), 9);
    // One unit above the origin reads 1, one below reads -1.
    QVERIFY(yLabels.contains(QStringLiteral("1")) && yLabels.contains(QStringLiteral("-1")));
    QVERIFY(yLabels.value(QStringLiteral("1")) < 0);
    QVERIFY(yLabels.value(QStringLiteral("-1")) > 0);
    // The label's baseline need not sit exactly on its line at -55.6, hence the wide tolerance.
    QVERIFY(qAbs(yLabels.value(QStringLiteral("1")) + kScale) < 20.0);

    // The x labels read 1, 2, 3 ... right of the moved origin and -1, -2 ... left of it.
    double one = 0.0;
    double minusOne = 0.0;
    for (const Text &text : drawn.texts) {
        const double centre = text.baseline.x() + text.width / 2;
        // The band just below the x axis keeps out the y axis label "1", whose baseline is
        // negative.
        if (text.baseline.y() > 0 && text.baseline.y() < 40 && text.text == QLatin1String("1"))
            one = centre;
        if (text.baseline.y() > 0 && text.baseline.y() < 40 && text.text == QLatin1String("-1"))
            minusOne = centre;
    }
    // The labels are centred on their grid lines, at about 154.6 and 43.4. A label that was not
    // found leaves 0 and fails here.
    QVERIFY(qAbs(one - (100 + kScale - 1)) < 2.0);
    QVERIFY(qAbs(minusOne - (100 - kScale - 1)) < 2.0);
}

TAVRIN_TEST_MAIN(TestFunctionPlotGrid)
#include "tst_functionplotgrid.moc"
