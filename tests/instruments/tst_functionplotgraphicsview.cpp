/*
 * Tests the plotting view alone, without the window around it, along with the translation and
 * checking of formulas. A formula becomes a script, the script must be plain arithmetic, and its
 * function is sampled into a path in scene pixels; a refused formula emits plotCreationError and
 * adds nothing. Curves and hand-drawn strokes share one pan and one scale, so the tests change
 * these between steps and compare positions before and after. The plot() helper reports refusal as
 * null, and mouse() sends events straight to the viewport.
 */
#include "common/testenvironment.h"
#include "core/formulafunction.h"
#include "instruments/formulascript.h"
#include "instruments/functionplotdata.h"
#include "instruments/functionplotgraphicsview.h"
#include "instruments/functionplotpath.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace {
// Pixels for one unit of x or y, about 55.56. On this scale pi lies about 174.5 pixels from the
// origin.
constexpr double kStartScale = 500.0 / 9.0;
const QSize kViewSize(981, 521);

// Scene x of every sign change of the curve, interpolated between its samples.
QVector<double> zeroCrossings(const QPainterPath &path)
{
    QVector<double> crossings;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPointF a = path.elementAt(i - 1);
        const QPointF b = path.elementAt(i);
        // Zero counts as positive. Points of nearly equal height are skipped, as the division
        // needs a difference. From (10, -2) to (15, 3) the result is 10 + 5 * -2 / -5 = 12.
        if ((a.y() < 0.0) != (b.y() < 0.0) && !qFuzzyCompare(a.y(), b.y()))
            crossings.append(a.x() + (b.x() - a.x()) * a.y() / (a.y() - b.y()));
    }
    return crossings;
}

// One pixel is allowed, since the crossing is estimated on a straight line between two samples.
bool hasCrossingNear(const QVector<double> &crossings, double x)
{
    for (double c : crossings)
        if (std::abs(c - x) < 1.0)
            return true;
    return false;
}
} // namespace

class TestFunctionPlotGraphicsView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void translation_data();
    void translation();
    void arithmeticOnly_data();
    void arithmeticOnly();
    void formulaValues_data();
    void formulaValues();
    void badFormulas_data();
    void badFormulas();
    void formulasReachOnlyTheMathsFunctions();
    void sineCrossesTheAxisAtMultiplesOfPi();
    void curvesFollowPanAndScale();
    void polesAndNonNumbersLeaveGaps();
    void strokesStayOnTheAxes();
    void eraserCutsStrokes();
    void clearKeepsPanAndScale();

private:
    FunctionPlotData *plot(const QString &formula);
    void mouse(QEvent::Type type, const QPoint &position);

    // Declared before the view, so if both were left to the destructor the view would still go
    // first.
    std::unique_ptr<QGraphicsScene> m_scene;
    std::unique_ptr<FunctionPlotGraphicsView> m_view;
};

void TestFunctionPlotGraphicsView::init()
{
    m_scene = std::make_unique<QGraphicsScene>();
    // A scene rectangle set by hand does not grow with its items, so a very tall curve cannot
    // shift what the view shows. It reaches from -2147483648 to 2147483647 in both directions.
    m_scene->setSceneRect(-2147483648.0, -2147483648.0, 4294967295.0, 4294967295.0);
    m_view = std::make_unique<FunctionPlotGraphicsView>();
    m_view->setScene(m_scene.get());
    // A scroll bar would take room from the viewport and change the visible width that the
    // sampling checks rely on.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->resize(kViewSize);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get(), kConditionDeadlineMs));
    m_view->addGrid();
    m_view->setScale(kStartScale);
    m_view->centerOn(0.0, 0.0);
}

void TestFunctionPlotGraphicsView::cleanup()
{
    // The view goes while the scene it shows, and the items in it, still exist.
    m_view.reset();
    m_scene.reset();
}

// Refusal is seen from the unchanged number of curves. New curves are added at the end, so the
// last one is the curve just made.
FunctionPlotData *TestFunctionPlotGraphicsView::plot(const QString &formula)
{
    const int before = m_view->plots().size();
    m_view->createPlot(formula);
    if (m_view->plots().size() == before)
        return nullptr;
    return m_view->plots().last();
}

// Follows Qt's convention: a move names no button but lists the held one, and a release names the
// button but no longer lists it. sendEvent() returns after the event is handled, so a test can
// check the result on its next line.
void TestFunctionPlotGraphicsView::mouse(QEvent::Type type, const QPoint &position)
{
    const Qt::MouseButtons buttons
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, m_view->viewport()->mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &event);
}

void TestFunctionPlotGraphicsView::translation_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("script");

    QTest::newRow("sine") << "sin(x)"
                          << "function f(x) { return Math.sin(x); }";
    QTest::newRow("power") << "pow(x,2)-3"
                           << "function f(x) { return Math.pow(x,2)-3; }";
    QTest::newRow("arcsine") << "arcsin(x/2)"
                             << "function f(x) { return Math.asin(x/2); }";
    QTest::newRow("spaces") << "sin( x ) + 2 * x"
                            << "function f(x) { return Math.sin(x)+2*x; }";
    QTest::newRow("cotangent") << "2*cot(x)"
                               << "function f(x) { return 2*1/Math.tan(x); }";
    QTest::newRow("reciprocal cotangent") << "1/cot(x)"
                                          << "function f(x) { return 1/1/Math.tan(x); }";
    QTest::newRow("secant and cosecant") << "sec(x)+csc(x)"
                                         << "function f(x) { return 1/Math.cos(x)+1/Math.sin(x); }";
    QTest::newRow("arccotangent") << "arccot(x)"
                                  << "function f(x) { return 1/Math.atan(x); }";
    QTest::newRow("natural logarithm") << "ln(x)"
                                       << "function f(x) { return Math.log(x); }";
    // Evaluated from left to right this is ln(x) / ln(2), which gives 3 for x = 8.
    QTest::newRow("logarithm to a base") << "log(2,x)"
                                         << "function f(x) { return 1/Math.log(2)*Math.log(x); }";
    // Only a number is taken as the base. Otherwise the name stays as typed, and since no such
    // function is defined the formula fails later, when it is called.
    QTest::newRow("logarithm to a variable base") << "log(x,10)"
                                                  << "function f(x) { return log(x,10); }";
    QTest::newRow("pi") << "pi"
                        << "function f(x) { return Math.PI; }";
    // Function names are matched in either case but the variable is not: X stays X, a name the
    // function does not define.
    QTest::newRow("upper case") << "SIN(X)"
                                << "function f(x) { return Math.sin(X); }";
    // A bare return gives no number, so an empty formula yields an empty curve rather than an
    // error.
    QTest::newRow("empty") << ""
                           << "function f(x) { return ; }";
}

void TestFunctionPlotGraphicsView::translation()
{
    QFETCH(QString, formula);
    QFETCH(QString, script);
    QCOMPARE(FormulaScript::script(formula), script);
}

void TestFunctionPlotGraphicsView::arithmeticOnly_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("arithmetic");

    QTest::newRow("translated functions") << "Math.sin(x)+1/Math.log(2)*Math.log(x)" << true;
    QTest::newRow("numbers") << "2.5e-3*x+.5" << true;
    // The check looks at form, not meaning. Undefined names pass here and fail only when the
    // function is called.
    QTest::newRow("unknown name") << "X+y" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("member of Math outside the maths") << "Math.constructor" << false;
    QTest::newRow("Math alone") << "Math" << false;
    QTest::newRow("member of a name") << "x.constructor" << false;
    // The first point ends the number 2 and the second begins a member access, so a point after a
    // digit cannot simply be accepted.
    QTest::newRow("member of a number") << "2..constructor" << false;
    QTest::newRow("member of a bracket") << "(x).valueOf(x)" << false;
    QTest::newRow("this") << "this" << false;
    QTest::newRow("eval") << "eval(x)" << false;
    QTest::newRow("new") << "new(x)" << false;
    QTest::newRow("assignment") << "x=1" << false;
    QTest::newRow("statement") << "1;x" << false;
    QTest::newRow("string") << "'a'" << false;
    QTest::newRow("brackets") << "[x]" << false;
    QTest::newRow("braces") << "x}" << false;
    // The script language would read a line break as mere space, but the check does not let it
    // through.
    QTest::newRow("line break") << "x\n" << false;
    QTest::newRow("exponent") << "1E+5*x-3e2" << true;
    // After the e and its sign there must be a digit; here a name follows.
    QTest::newRow("exponent without digits") << "2e+x" << false;
    QTest::newRow("number then letter") << "2x" << false;
    // 131072 repeats make more than 262000 characters. Length alone must not cause a refusal, nor
    // may it exhaust the checker.
    QTest::newRow("long sum") << QStringLiteral("1+").repeated(128 * 1024) + "1" << true;
    // The member comes at the very end, so the check has to read the whole text before it answers.
    QTest::newRow("long sum ending in a member")
            << QStringLiteral("1+").repeated(128 * 1024) + "x.constructor" << false;
    // The brackets match, but 100 levels are refused: nesting has a limit that the flat sum above
    // does not meet.
    QTest::newRow("deep nesting") << QString(100, QLatin1Char('(')) + "x"
                                             + QString(100, QLatin1Char(')'))
                                  << false;
}

void TestFunctionPlotGraphicsView::arithmeticOnly()
{
    QFETCH(QString, expression);
    QFETCH(bool, arithmetic);
    QCOMPARE(FormulaScript::isArithmetic(expression), arithmetic);
}

void TestFunctionPlotGraphicsView::formulaValues_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("sine") << "sin(x)" << M_PI / 2 << 1.0;
    QTest::newRow("cotangent") << "cot(x)" << 1.0 << 1.0 / std::tan(1.0);
    QTest::newRow("twice the cotangent") << "2*cot(x)" << 1.0 << 2.0 / std::tan(1.0);
    QTest::newRow("reciprocal cotangent") << "1/cot(x)" << 1.0 << 1.0 / std::tan(1.0);
    QTest::newRow("arccotangent") << "arccot(x)" << 1.0 << 1.0 / std::atan(1.0);
    QTest::newRow("secant") << "sec(x)" << 0.0 << 1.0;
    QTest::newRow("logarithm to base 10") << "log(10,x)" << 100.0 << 2.0;
    QTest::newRow("logarithm to base 2") << "log(2,x)" << 8.0 << 3.0;
    QTest::newRow("natural logarithm") << "ln(x)" << M_E << 1.0;
    QTest::newRow("power of x") << "pow(x,2)-3" << 2.0 << 1.0;
    QTest::newRow("power to x") << "pow(0.5,x)" << 2.0 << 0.25;
    // At x = 1 this is the arcsine of one half, which is pi / 6.
    QTest::newRow("arcsine") << "arcsin(x/2)" << 1.0 << M_PI / 6;
    QTest::newRow("pi") << "pi" << 0.0 << M_PI;
}

void TestFunctionPlotGraphicsView::formulaValues()
{
    QFETCH(QString, formula);
    QFETCH(double, x);
    QFETCH(double, y);
    FunctionPlotData *data = plot(formula);
    QVERIFY(data);
    QVERIFY(!data->error);
    // The function works in plain units; scale and pan come in only when the path is made.
    const double value = data->function->value(x, nullptr);
    QVERIFY2(std::abs(value - y) < 1e-9, qPrintable(QString::number(value)));
    QVERIFY(!data->path->path().isEmpty());
}

void TestFunctionPlotGraphicsView::badFormulas_data()
{
    QTest::addColumn<QString>("formula");

    // Scripts that do not parse or are not plain arithmetic are refused at once.
    QTest::newRow("double operator") << "2**x";
    QTest::newRow("unbalanced bracket") << "sin(x";
    QTest::newRow("closing bracket") << "x)";
    QTest::newRow("number before name") << "3x";
    QTest::newRow("keypad 2x") << "2x";
    QTest::newRow("script member") << "x.constructor";
    QTest::newRow("script statement") << "x;while(1){}";
    // Names that are not defined parse and fail when called: refused as well.
    QTest::newRow("upper-case variable") << "SIN(X)";
    QTest::newRow("variable base of a logarithm") << "log(x,10)";
    QTest::newRow("other letter") << "y*x";
    QTest::newRow("calling a number") << "2(x)";
    QTest::newRow("calling a bracket") << "2(x+1)";
}

void TestFunctionPlotGraphicsView::badFormulas()
{
    QFETCH(QString, formula);
    // Drawn first so that the refusal can be shown to leave this curve and the scene's item count
    // as they were.
    FunctionPlotData *earlier = plot(QStringLiteral("x"));
    QVERIFY(earlier);
    const int items = m_view->scene()->items().size();
    QSignalSpy errors(m_view.get(), &FunctionPlotGraphicsView::plotCreationError);
    QVERIFY(!plot(formula));
    QCOMPARE(errors.count(), 1);
    // The view keeps the text as typed, so that a message can name the formula.
    QCOMPARE(m_view->refusedFormula(), formula);
    QCOMPARE(m_view->plots(), QVector<FunctionPlotData *>{earlier});
    QCOMPARE(m_view->scene()->items().size(), items);
    // The engine is left ready for the next formula.
    FunctionPlotData *next = plot(QStringLiteral("x"));
    QVERIFY(next);
    QVERIFY(!next->path->path().isEmpty());
}

void TestFunctionPlotGraphicsView::formulasReachOnlyTheMathsFunctions()
{
    // Names of the script engine's own globals mean nothing inside a formula: calling one
    // fails, so the formula is refused.
    QSignalSpy errors(m_view.get(), &FunctionPlotGraphicsView::plotCreationError);
    for (const QString &formula :
         {QStringLiteral("print(x)"), QStringLiteral("Object(x)"), QStringLiteral("gc(x)"),
          QStringLiteral("parseInt(x)"), QStringLiteral("isNaN(x)")}) {
        QVERIFY2(!plot(formula), qPrintable(formula));
    }
    QCOMPARE(errors.count(), 5);
    QVERIFY(m_view->plots().isEmpty());
    // The engine's own constant is merely no finite number: an empty curve.
    FunctionPlotData *infinity = plot(QStringLiteral("Infinity"));
    QVERIFY(infinity);
    QVERIFY(infinity->path->path().isEmpty());
    // Made directly from a finished script, without the view's createPlot(). The object itself has
    // to refuse what is no arithmetic: it sets its error and makes no path.
    auto refused = std::make_unique<FunctionPlotData>(
            m_view.get(), QStringLiteral("var f = function(x) { return Math.constructor; }"));
    QVERIFY(refused->error);
    QVERIFY(!refused->path);
    // After all these refusals an ordinary formula must still be drawn.
    QVERIFY(plot(QStringLiteral("sin(x)")));
}

void TestFunctionPlotGraphicsView::sineCrossesTheAxisAtMultiplesOfPi()
{
    FunctionPlotData *data = plot(QStringLiteral("sin(x)"));
    QVERIFY(data);
    const QPainterPath path = data->path->path();
    // Sampling starts at the left edge, which is 981 / 2 = 490.5 pixels left of the centred
    // origin.
    QCOMPARE(path.elementAt(0).x, -kViewSize.width() / 2.0);
    const QVector<double> crossings = zeroCrossings(path);
    const double halfTurn = M_PI * kStartScale;
    QVERIFY(hasCrossingNear(crossings, 0.0));
    QVERIFY(hasCrossingNear(crossings, halfTurn));
    QVERIFY(hasCrossingNear(crossings, -halfTurn));
    QCOMPARE(data->path->colour(), QColor(Qt::black));
    QCOMPARE(data->path->width(), 2.0);
    // Samples every 5 pixels from the left edge to five widths to the right.
    QVERIFY(path.elementCount() > kViewSize.width());
}

void TestFunctionPlotGraphicsView::curvesFollowPanAndScale()
{
    m_view->setCurveColor(Qt::red);
    FunctionPlotData *sine = plot(QStringLiteral("sin(x)"));
    // The colour is read when a curve is made; changing it later must not recolour the sine.
    m_view->setCurveColor(Qt::blue);
    FunctionPlotData *line = plot(QStringLiteral("pi"));
    QVERIFY(sine && line);
    QCOMPARE(sine->path->colour(), QColor(Qt::red));
    QCOMPARE(line->path->colour(), QColor(Qt::blue));
    // Scene y grows downwards, so a constant of pi lies at about -174.5.
    QCOMPARE(line->path->path().elementAt(0).y, -M_PI * kStartScale);

    m_view->moveCenterPoint(QPointF(50, 20));
    // The offset is the opposite of the movement: content moved by (50, 20) gives (-50, -20).
    QCOMPARE(m_view->offsetX(), -50.0);
    QCOMPARE(m_view->offsetY(), -20.0);
    // zeroCrossings() looks for the line y = 0, but the pan has put the axis at y = 20. Shifting
    // the path up by 20 brings it back, and the crossing at the origin is found at x = 50.
    QVERIFY(hasCrossingNear(zeroCrossings(sine->path->path().translated(0, -20)), 50.0));
    QCOMPARE(line->path->path().elementAt(0).y, 20.0 - M_PI * kStartScale);

    m_view->setScale(100.0);
    // The pan is in pixels and does not grow with the scale, so the crossing at pi moves to 50 +
    // 314.2 = 364.2.
    QVERIFY(hasCrossingNear(zeroCrossings(sine->path->path().translated(0, -20)),
                            50.0 + M_PI * 100.0));
    QCOMPARE(line->path->path().elementAt(0).y, 20.0 - M_PI * 100.0);
}

void TestFunctionPlotGraphicsView::polesAndNonNumbersLeaveGaps()
{
    // Every sample of an empty formula is not a number: no error and no curve.
    QSignalSpy errors(m_view.get(), &FunctionPlotGraphicsView::plotCreationError);
    FunctionPlotData *empty = plot(QString());
    QVERIFY(empty);
    QCOMPARE(errors.count(), 0);
    QVERIFY(empty->path->path().isEmpty());

    // The logarithm starts at the first positive sample.
    FunctionPlotData *log = plot(QStringLiteral("ln(x)"));
    QVERIFY(log);
    QVERIFY(log->path->path().elementAt(0).x > 0.0);
    // Samples run from -490.5 in steps of 5, so they fall on -0.5 and then 4.5. The latter is the
    // first with a logarithm.
    QVERIFY(log->path->path().elementAt(0).x < 5.0);

    // Huge values near a pole stay finite coordinates the scene can hold.
    FunctionPlotData *pole = plot(QStringLiteral("1/x"));
    QVERIFY(pole);
    const QRectF bounds = pole->path->boundingRect();
    QVERIFY(std::isfinite(bounds.height()));
    QVERIFY(bounds.height() <= 2.0e6 + 10);
}

void TestFunctionPlotGraphicsView::strokesStayOnTheAxes()
{
    m_view->setTool(FunctionPlotGraphicsView::Pen);
    m_view->setStrokeColors(Qt::red, Qt::yellow);
    m_view->setStrokeWidth(8.0);
    mouse(QEvent::MouseButtonPress, QPoint(100, 100));
    mouse(QEvent::MouseMove, QPoint(200, 100));
    mouse(QEvent::MouseButtonRelease, QPoint(200, 100));
    QCOMPARE(m_view->strokes().size(), 1);
    FunctionPlotPath *first = m_view->strokes().at(0);
    QCOMPARE(first->colour(), QColor(Qt::red));
    QCOMPARE(first->width(), 8.0);
    QCOMPARE(first->opacity(), 1.0);
    // Compared in scene coordinates, so the checks do not depend on whether a pan changes the path
    // or the item's transform.
    const QRectF firstPlace = first->sceneBoundingRect();

    m_view->moveCenterPoint(QPointF(50, 20));
    QCOMPARE(first->sceneBoundingRect(), firstPlace.translated(50, 20));

    m_view->setTool(FunctionPlotGraphicsView::Marker);
    mouse(QEvent::MouseButtonPress, QPoint(100, 100));
    mouse(QEvent::MouseMove, QPoint(200, 100));
    QCOMPARE(m_view->strokes().size(), 2);
    FunctionPlotPath *second = m_view->strokes().at(1);
    QCOMPARE(second->colour(), QColor(Qt::yellow));
    QCOMPARE(second->opacity(), 0.5);
    // Drawn over the same pixels after the pan, the new stroke must land where the first one was.
    // Applying the pan twice, or not at all, would put it 50 pixels aside.
    QCOMPARE(second->sceneBoundingRect(), firstPlace);

    m_view->moveCenterPoint(QPointF(-50, -20));
    // The opposite pan takes the first stroke back to its start and carries the second one 50 left
    // and 20 up.
    QCOMPARE(first->sceneBoundingRect(), firstPlace);
    QCOMPARE(second->sceneBoundingRect(), firstPlace.translated(-50, -20));

    // Dragging with the arrow pans; it never moves a curve or stroke off the axes.
    m_view->setTool(FunctionPlotGraphicsView::Arrow);
    mouse(QEvent::MouseButtonPress, QPoint(300, 300));
    mouse(QEvent::MouseMove, QPoint(330, 310));
    // The two pans before cancelled out, so the drag from (300, 300) to (330, 310) alone makes the
    // offset.
    QCOMPARE(m_view->offsetX(), -30.0);
    QCOMPARE(m_view->offsetY(), -10.0);
    QCOMPARE(first->sceneBoundingRect(), firstPlace.translated(30, 10));
}

void TestFunctionPlotGraphicsView::eraserCutsStrokes()
{
    // With a pan in place a stroke's own coordinates may differ from those of the scene, so the
    // eraser has to cut in the right system.
    m_view->moveCenterPoint(QPointF(7, 3));
    m_view->setTool(FunctionPlotGraphicsView::Pen);
    m_view->setStrokeColors(QColor(QStringLiteral("#003399")), Qt::black);
    mouse(QEvent::MouseButtonPress, QPoint(100, 200));
    mouse(QEvent::MouseMove, QPoint(400, 200));
    // A press begins a new stroke even though the one before had no release.
    mouse(QEvent::MouseButtonPress, QPoint(600, 300));
    mouse(QEvent::MouseMove, QPoint(620, 310));
    QCOMPARE(m_view->strokes().size(), 2);

    // The eraser's square reaches 50 pixels right and down from the pointer.
    m_view->setTool(FunctionPlotGraphicsView::Eraser);
    mouse(QEvent::MouseButtonPress, QPoint(230, 180));
    const QRectF eraser = m_view->eraserRect();
    QCOMPARE(eraser.size(), QSizeF(50, 50));
    QCOMPARE(eraser.topLeft(), m_view->mapToScene(QPoint(230, 180)));

    const QVector<FunctionPlotPath *> strokes = m_view->strokes();
    // The square covers 230 to 280 across and 180 to 230 down, so it cuts the line at y = 200 into
    // 100 to 230 and 280 to 400. With the untouched short stroke that makes three.
    QCOMPARE(strokes.size(), 3);
    int pieces = 0;
    for (FunctionPlotPath *stroke : strokes) {
        QCOMPARE(stroke->colour(), QColor(QStringLiteral("#003399")));
        QCOMPARE(stroke->width(), 4.0);
        // The path's rectangle leaves out the line width, so the level pieces have a height of
        // about 0 and the slanted stroke one of 10. This tells them apart below.
        const QRectF place = stroke->transform().map(stroke->path()).boundingRect();
        if (place.height() < 1.0) {
            ++pieces;
            // A piece must lie wholly to one side of the square; the 0.01 is for rounding.
            QVERIFY(place.right() <= eraser.left() + 0.01 || place.left() >= eraser.right() - 0.01);
        }
    }
    QCOMPARE(pieces, 2);

    // A short stroke wholly under the square goes without pieces.
    mouse(QEvent::MouseButtonPress, QPoint(595, 295));
    QCOMPARE(m_view->strokes().size(), 2);
}

void TestFunctionPlotGraphicsView::clearKeepsPanAndScale()
{
    QVERIFY(plot(QStringLiteral("x")));
    m_view->setTool(FunctionPlotGraphicsView::Pen);
    mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    mouse(QEvent::MouseMove, QPoint(20, 20));
    // Pan and scale are both moved off their starting values, so a reset by clear() would show.
    m_view->moveCenterPoint(QPointF(100, 0));
    m_view->setScale(100.0);
    m_view->clear();
    QVERIFY(m_view->plots().isEmpty());
    QVERIFY(m_view->strokes().isEmpty());
    QCOMPARE(m_view->offsetX(), -100.0);
    QCOMPARE(m_view->plotScale(), 100.0);
    // Only curves and strokes went: the grid stays in the scene.
    QCOMPARE(m_scene->items().size(), 1);
    FunctionPlotData *line = plot(QStringLiteral("x"));
    // The new curve uses the kept pan: y = x crosses the axis at the origin, which lies 100 pixels
    // to the right.
    QVERIFY(hasCrossingNear(zeroCrossings(line->path->path()), 100.0));
}

TAVRIN_TEST_MAIN(TestFunctionPlotGraphicsView)
#include "tst_functionplotgraphicsview.moc"
