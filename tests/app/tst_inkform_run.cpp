// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/handwritingglyphs.h"
#include "common/programrun.h"
#include "common/sessiontoolsrig.h"
#include "common/sketchstrokes.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "recognition/inkform/moderninkformdialog.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"

#include <QFile>
#include <QHash>
#include <QLineF>

#include <cmath>

namespace {
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
} // namespace

// The real program on a virtual screen: the bar-chart tool chosen on the Inkform palette,
// opened from the Presentation Tools tile, refuses a base line that is too short and a line
// that is neither horizontal nor vertical, with its messages. Sketches drawn with the pointer
// at the pace of a hand become a mind map and a pie chart with the palette's start button.
class TestInkformRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void barChartToolRefusesWrongLines();
    void mindMapFromAHandDrawnSketch();
    void pieChartFromAHandDrawnSketch();

private:
    // Starts the program and opens the palette from the panel's tile; the log's path.
    QString startWithPalette(ProgramRun &run);
    void drawStroke(const QList<QPointF> &points);
    void drawText(const QString &text, const QPointF &origin, double height);
    // Where the handle, the page button, the tile and the palette's button are: the same
    // window laid out here at the same size.
    void measureLayout();

    VirtualScreen m_screen;
    QPoint m_handle;
    QPoint m_presentation;
    // A point of that button's dark face, clear of its white icon.
    QPoint m_presentationFace;
    QPoint m_tile;
    QPoint m_barChart;
    QPoint m_mindMap;
    QPoint m_pieChart;
    QPoint m_start;
};

void TestInkformRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measureLayout();
}

void TestInkformRun::measureLayout()
{
    Settings::instance()->classicMode = false;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    const auto centre
            = [](QWidget *widget) { return widget->mapToGlobal(widget->rect().center()); };
    PullOutWidget *handle = window.handles().at(1);
    QCOMPARE(handle->kind(), int(PullOutWidget::SessionTools));
    m_handle = centre(handle);
    SessionToolsDialog *panel = SessionToolsRig::pullOutPanel(&window);
    QVERIFY(panel);
    CustomWidget *button = panel->menuButtons().value(2);
    QVERIFY(button && button->text() == QStringLiteral("Presentation\nTools"));
    m_presentation = centre(button);
    m_presentationFace = button->mapToGlobal(QPoint(3, 3));
    QVERIFY(window.grab().toImage().pixelColor(button->mapTo(&window, QPoint(3, 3)))
            != QColor(Qt::white));
    MainWindowRig::click(button);
    QWidget *page = panel->currentPage();
    QVERIFY(page && page->isVisible());
    SessionItemTile *tile = SessionToolsRig::tile(page, QStringLiteral("Inkform"));
    QVERIFY(tile);
    m_tile = centre(tile);
    MainWindowRig::click(tile);
    ModernInkformDialog *palette = nullptr;
    QTRY_VERIFY((palette = window.findChild<ModernInkformDialog *>()) && palette->isVisible());
    auto *bar = palette->findChild<CustomWidget *>(QStringLiteral("barChart"));
    QVERIFY(bar);
    m_barChart = centre(bar);
    m_mindMap = centre(palette->findChild<CustomWidget *>(QStringLiteral("mindMap")));
    m_pieChart = centre(palette->findChild<CustomWidget *>(QStringLiteral("pieChart")));
    m_start = centre(palette->findChild<CustomWidget *>(QStringLiteral("startRecognition")));
}

QString TestInkformRun::startWithPalette(ProgramRun &run)
{
    if (!m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"))
        return QString();
    const QString log = run.userFolder() + QStringLiteral("ulvek-current.log");
    m_screen.drag(m_handle, m_handle + QPoint(240, 0), 6);
    QImage shot;
    const QPoint button = m_presentationFace;
    if (!m_screen.waitForScreen(
                [button](const QImage &screen) {
                    return QColor(screen.pixel(button)) != QColor(Qt::white);
                },
                &shot, QStringLiteral("inkform-run-panel-failure.png")))
        return QString();
    // Its slide has settled once the screen stands still.
    m_screen.settle(QImage());
    m_screen.clickAndSettle(m_presentation);
    m_screen.click(m_tile);
    if (!ProgramRun::waitForText(log, QStringLiteral("Selecting tool: T_INKFORM_PIE_CHART")))
        return QString();
    return log;
}

void TestInkformRun::drawStroke(const QList<QPointF> &points)
{
    QList<QPoint> onScreen;
    for (const QPointF &point : points)
        onScreen.append(point.toPoint());
    QVERIFY(m_screen.stroke(onScreen));
}

void TestInkformRun::drawText(const QString &text, const QPointF &origin, double height)
{
    HandwritingGlyphs::Hand hand;
    hand.height = height;
    hand.origin = origin;
    for (const HandwritingGlyphs::Stroke &stroke : HandwritingGlyphs::write(text, hand))
        drawStroke(stroke);
}

void TestInkformRun::barChartToolRefusesWrongLines()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    const QString log = run.userFolder() + QStringLiteral("ulvek-current.log");

    // The panel comes out as a finger pulls its handle; then its page, tile and the palette.
    m_screen.drag(m_handle, m_handle + QPoint(240, 0), 6);
    QImage shot;
    const QPoint button = m_presentationFace;
    QVERIFY2(m_screen.waitForScreen(
                     [button](const QImage &screen) {
                         return QColor(screen.pixel(button)) != QColor(Qt::white);
                     },
                     &shot, QStringLiteral("inkform-run-panel-failure.png")),
             "the panel did not come out; screen saved as inkform-run-panel-failure.png");
    // Its slide has settled once the screen stands still.
    m_screen.settle(QImage());
    m_screen.clickAndSettle(m_presentation);
    m_screen.click(m_tile);
    QVERIFY2(ProgramRun::waitForText(log, QStringLiteral("Selecting tool: T_INKFORM_PIE_CHART")),
             "the Inkform tile did not choose the pie-chart tool");
    m_screen.click(m_barChart);
    QVERIFY2(ProgramRun::waitForText(log, QStringLiteral("Selecting tool: T_INKFORM_BAR_CHART")),
             "the palette's button did not choose the bar-chart tool");

    // At zoom 1 screen pixels are board units.
    m_screen.drag(QPoint(900, 600), QPoint(910, 600));
    QVERIFY2(ProgramRun::waitForText(
                     log,
                     QStringLiteral("Inkform message: Line is too short - 10, min - 20 pixels")),
             qPrintable(ProgramRun::readText(log).right(2000)));
    m_screen.drag(QPoint(800, 700), QPoint(900, 700));
    m_screen.drag(QPoint(1100, 700), QPoint(1200, 600));
    QVERIFY2(ProgramRun::waitForText(
                     log, QStringLiteral("Inkform message: Only vertical or horizontal lines are "
                                         "accepted")),
             qPrintable(ProgramRun::readText(log).right(2000)));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

namespace {
// A hand's circle: its radius swells and shrinks as it goes round, and its end runs a little
// past its start.
QList<QPointF> unevenCircle(const QPointF &centre, double radius)
{
    QList<QPointF> points;
    constexpr int kSamples = 90;
    for (int i = 0; i <= kSamples + 4; ++i) {
        const double a = 2 * M_PI * i / kSamples - M_PI / 2;
        const double r = radius * (1 + 0.06 * std::sin(3 * a) + 0.03 * std::cos(5 * a));
        points.append(centre + QPointF(r * std::cos(a), r * std::sin(a)));
    }
    return points;
}

// A hand's straight line: it bows a few pixels to one side on its way.
QList<QPointF> bowedLine(const QPointF &from, const QPointF &to)
{
    const QLineF line(from, to);
    const QPointF normal = QPointF(-line.dy(), line.dx()) / line.length();
    QList<QPointF> points;
    constexpr int kSteps = 30;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        points.append(line.pointAt(t) + normal * (4 * std::sin(M_PI * t)));
    }
    return points;
}

// The number of distinct strong hues that each fill a good part of the area; the samples of
// each hue go to the text, which tells what was seen when the count is wrong.
int filledColours(const QImage &screen, const QRect &area, QString *seen = nullptr)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(screen.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 3) {
        for (int x = inside.left(); x <= inside.right(); x += 3) {
            const QColor seen(screen.pixel(x, y));
            const int spread = std::max({seen.red(), seen.green(), seen.blue()})
                               - std::min({seen.red(), seen.green(), seen.blue()});
            if (spread < 60)
                continue;
            // Slices are shaded: their hue tells them apart, not their exact colour.
            ++counts[QRgb(seen.hslHue() / 30)];
        }
    }
    int colours = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        colours += it.value() > 120 ? 1 : 0;
        if (seen)
            *seen += QStringLiteral("hue %1: %2; ").arg(it.key() * 30).arg(it.value());
    }
    return colours;
}

int pixelsNear(const QImage &screen, const QRect &area, const QColor &colour, int tolerance)
{
    int count = 0;
    const QRect inside = area.intersected(screen.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 2) {
        for (int x = inside.left(); x <= inside.right(); x += 2) {
            const QColor seen(screen.pixel(x, y));
            if (std::abs(seen.red() - colour.red()) <= tolerance
                && std::abs(seen.green() - colour.green()) <= tolerance
                && std::abs(seen.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}
} // namespace

// Two ellipses and a stroke from one to the other, drawn as a hand draws them, give a map of
// two nodes: the nodes' green shows at the first ellipse and to its right.
void TestInkformRun::mindMapFromAHandDrawnSketch()
{
    ProgramRun run;
    const QString log = startWithPalette(run);
    QVERIFY2(!log.isEmpty(), "the Inkform palette did not open");
    m_screen.click(m_mindMap);
    QVERIFY2(ProgramRun::waitForText(log, QStringLiteral("Selecting tool: T_INKFORM_MIND_MAP")),
             "the palette's button did not choose the mind-map tool");

    const QRectF first(300, 300, 260, 150);
    const QRectF second = first.translated(480, 40);
    drawStroke(SketchStrokes::roughEllipse(first, 90));
    drawStroke(SketchStrokes::roughEllipse(second, 90));
    drawStroke(SketchStrokes::straightLine(first.center() + QPointF(70, 10),
                                           second.center() - QPointF(70, 0), 40));
    // The sketch stays in sight while it grows.
    QImage shot;
    const bool sketchShown = m_screen.waitForScreen(
            [first](const QImage &screen) {
                return pixelsNear(screen, first.adjusted(-6, -6, 6, 6).toRect(), Qt::black, 90)
                       > 40;
            },
            &shot, QStringLiteral("inkform-run-mindmap-sketch.png"));
    // A failure's message is cut short; the whole log tells what the program made of each stroke.
    if (!sketchShown) {
        QFile::remove(QStringLiteral("inkform-run-mindmap-sketch.log"));
        QFile::copy(log, QStringLiteral("inkform-run-mindmap-sketch.log"));
    }
    QVERIFY2(sketchShown, "the sketch's strokes vanished; screen saved as "
                          "inkform-run-mindmap-sketch.png, the program's log as "
                          "inkform-run-mindmap-sketch.log");
    m_screen.click(m_start);

    const QColor green(153, 204, 51);
    const QRect left = first.toRect();
    const QRect right(int(first.right()) + 20, 0, 1920 - int(first.right()) - 20, 1080);
    QVERIFY2(m_screen.waitForScreen(
                     [&](const QImage &screen) {
                         return pixelsNear(screen, left, green, 12) > 100
                                && pixelsNear(screen, right, green, 12) > 100;
                     },
                     &shot, QStringLiteral("inkform-run-mindmap-failure.png"), 30000),
             qPrintable(QStringLiteral("no two-node map; screen saved as "
                                       "inkform-run-mindmap-failure.png\n")
                        + ProgramRun::readText(log).right(3000)));
    QVERIFY(!ProgramRun::readText(log).contains(QStringLiteral("Inkform message:")));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

// An uneven circle, three radii that miss its centre by a few pixels and a number in each
// slice become a chart of three slices.
void TestInkformRun::pieChartFromAHandDrawnSketch()
{
    ProgramRun run;
    const QString log = startWithPalette(run);
    QVERIFY2(!log.isEmpty(), "the Inkform palette did not open");

    const QPointF centre(760, 480);
    constexpr double kRadius = 190;
    drawStroke(unevenCircle(centre, kRadius));
    // The outline stays in sight: its ink crosses the top of the circle.
    QImage outline;
    const QRect top(int(centre.x()) - 20, int(centre.y() - kRadius) - 25, 40, 50);
    QVERIFY2(m_screen.waitForScreen(
                     [&top](const QImage &screen) {
                         return pixelsNear(screen, top, Qt::black, 90) > 8;
                     },
                     &outline, QStringLiteral("inkform-run-pie-outline.png")),
             "the circle vanished; screen saved as inkform-run-pie-outline.png");
    const QList<double> radii{-90, 30, 150};
    const QList<QPointF> misses{{4, -3}, {-3, 5}, {5, 4}};
    for (int i = 0; i < radii.size(); ++i) {
        const double a = radii.at(i) * M_PI / 180;
        drawStroke(bowedLine(
                centre + misses.at(i),
                centre + QPointF((kRadius - 6) * std::cos(a), (kRadius - 6) * std::sin(a))));
    }
    // A number in the middle of each slice.
    const QStringList numbers{QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("5")};
    const QList<double> middles{-30, 90, 210};
    for (int i = 0; i < middles.size(); ++i) {
        const double a = middles.at(i) * M_PI / 180;
        const QPointF at = centre + QPointF(110 * std::cos(a), 110 * std::sin(a));
        drawText(numbers.at(i), at - QPointF(12, 22), 44);
        // The hand moves on once the number is read, as the teacher sees it taken.
        QVERIFY2(QTest::qWaitFor(
                         [&log, i]() {
                             return ProgramRun::readText(log).count(
                                            QStringLiteral("CURRENT OBJECT ANGLE:"))
                                    > i;
                         },
                         20000),
                 qPrintable(ProgramRun::readText(log).right(2000)));
    }
    QVERIFY2(!ProgramRun::readText(log).contains(QStringLiteral("Inkform message:")),
             qPrintable(ProgramRun::readText(log).right(3000)));
    m_screen.click(m_start);

    // The chart where the circle was: three slices, each filled with its own colour.
    QImage shot;
    const QRect area
            = QRectF(centre - QPointF(kRadius, kRadius), QSizeF(2 * kRadius, 2 * kRadius)).toRect();
    const bool shown = m_screen.waitForScreen(
            [&area](const QImage &screen) { return filledColours(screen, area) == 3; }, &shot,
            QStringLiteral("inkform-run-pie-failure.png"), 30000);
    QString hues;
    filledColours(shot, area, &hues);
    QVERIFY2(shown, qPrintable(QStringLiteral("no three-slice chart (%1); screen saved as "
                                              "inkform-run-pie-failure.png\n")
                                       .arg(hues)
                               + ProgramRun::readText(log).right(3000)));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestInkformRun)
#include "tst_inkform_run.moc"
