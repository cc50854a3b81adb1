// The heavy screen tools on a 3840 x 2160 screen: a spotlight move step (mask and layout)
// of a round spot of side 1000, over 500 moves (goal: median under 8 ms); a free-hand capture
// from the grabbed picture to the emitted one (goal: under 100 ms); and dragging the
// magnifier's lens at zoom 2 over a page of 1000 strokes (goal: median under 16 ms a move).
#include "benchmain.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "presentation/magnifier.h"
#include "presentation/magnifierborder.h"
#include "presentation/magnifierview.h"
#include "presentation/magnifierwidget.h"
#include "presentation/screenwidget.h"
#include "presentation/spotlight.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// The tools are measured against this fixed rectangle instead of the attached display, so the
// figures stay comparable between machines with different screens.
const QRect kScreen(0, 0, 3840, 2160);
constexpr int kMoves = 500;

// Takes its own copy of the values, so sorting leaves the caller's times in the order they were
// taken. With an even count it returns the upper of the two middle values: for 500 times that is
// index 250, the 251st smallest.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Here buttons is the state after the event, so a release passes Qt::NoButton while a move during
// a drag passes Qt::LeftButton. Delivery is synchronous: the widget's handler has finished when
// this returns, which lets callers time a move by reading a clock around the call.
void send(QWidget *widget, QEvent::Type type, const QPoint &local, Qt::MouseButtons buttons)
{
    const QPoint global = widget->mapToGlobal(local);
    QMouseEvent event(type, local, local, global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class LargeScreenSpotlight : public Spotlight
{
protected:
    QRect screenGeometry() const override { return kScreen; }
};

// A capture overlay whose grab hands in a picture of the large screen and notes when.
class LargeScreenCapture : public ScreenWidget
{
public:
    // The gradient is painted here, before any grab, so its cost stays out of the time counted
    // from handedIn.
    LargeScreenCapture()
        : m_picture(kScreen.size())
    {
        QPainter painter(&m_picture);
        QLinearGradient gradient(0, 0, kScreen.width(), kScreen.height());
        gradient.setColorAt(0, QColor(30, 90, 160));
        gradient.setColorAt(1, QColor(220, 200, 40));
        painter.fillRect(m_picture.rect(), gradient);
    }
    // Started by grabScreen() and read when newScreenshot arrives; a further grab would restart
    // it, so the time runs from the latest one.
    QElapsedTimer handedIn;

protected:
    QPixmap grabScreen(const QRect &) const override
    {
        // The override has to be const, yet it must start the clock. The cast is valid because the
        // overlay itself is not created as a const object.
        const_cast<QElapsedTimer &>(handedIn).start();
        return m_picture;
    }
    // Matches m_picture, which has exactly one pixel for each unit of kScreen.
    double devicePixelRatioOfScreen() const override { return 1.0; }

private:
    QPixmap m_picture;
};

void spotlightMove(benchmark::State &state)
{
    LargeScreenSpotlight spotlight;
    spotlight.showSpotlight();
    QCoreApplication::processEvents();
    // The spot grows to a side of 1000 from its centre.
    const QRect spot = spotlight.spot();
    const QPoint centre(spot.left() + spot.width() / 2, spot.top() + spot.height() / 2);
    send(&spotlight, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    // Half the wanted side: 500 to the right of the centre makes a spot reaching 500 each way. The
    // spot_side counter reports the width that really came out.
    send(&spotlight, QEvent::MouseMove, centre + QPoint(500, 0), Qt::LeftButton);
    send(&spotlight, QEvent::MouseButtonRelease, centre + QPoint(500, 0), Qt::NoButton);
    // A press beside the ring moves the spot with the pointer.
    QPoint pointer = spotlight.spot().topLeft() - QPoint(200, 200);
    // Pressed once before the loop and released after it, so all the timed moves belong to a
    // single drag.
    send(&spotlight, QEvent::MouseButtonPress, pointer, Qt::LeftButton);
    std::vector<double> times;
    QElapsedTimer clock;
    for (auto _ : state) {
        for (int i = 0; i < kMoves; ++i) {
            // The pointer swings instead of running off: x gains 4 for 50 moves and loses it over
            // the next 50, y does the same by 3 over 30. It thus stays within 200 across and 90
            // down of its start.
            pointer += QPoint(i % 100 < 50 ? 4 : -4, i % 60 < 30 ? 3 : -3);
            clock.start();
            send(&spotlight, QEvent::MouseMove, pointer, Qt::LeftButton);
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    send(&spotlight, QEvent::MouseButtonRelease, pointer, Qt::NoButton);
    state.counters["spot_side"] = spotlight.spot().width();
    state.counters["move_median_ms"] = median(times);
    state.counters["median_goal_ms"] = 8.0;
}

void freeHandCapture(benchmark::State &state)
{
    double lastMs = 0;
    int width = 0;
    for (auto _ : state) {
        LargeScreenCapture overlay;
        overlay.setGeometry(kScreen);
        // Negative means no picture yet. It ends the wait below once set, and capture_ms shows -1
        // if nothing arrives within 10 s.
        double elapsed = -1;
        QObject::connect(&overlay, &ScreenWidget::newScreenshot, [&](const QPixmap &picture) {
            elapsed = overlay.handedIn.nsecsElapsed() / 1e6;
            width = picture.width();
        });
        overlay.makeScreenshot(ScreenWidget::ST_SELECTED);
        // A round outline of 400 points across most of the screen.
        const QPointF middle = QRectF(kScreen).center();
        QPoint at = (middle + QPointF(1500, 0)).toPoint();
        send(&overlay, QEvent::MouseButtonPress, at, Qt::LeftButton);
        for (int i = 1; i < 400; ++i) {
            // The centre is (1920, 1080), so the outline starts at (3420, 1080) and a quarter of
            // the way, at i = 100, reaches (1920, 2080). The last point stops one step short of
            // the start.
            const double angle = 2 * M_PI * i / 400;
            at = (middle + QPointF(1500 * std::cos(angle), 1000 * std::sin(angle))).toPoint();
            send(&overlay, QEvent::MouseMove, at, Qt::LeftButton);
        }
        send(&overlay, QEvent::MouseButtonRelease, at, Qt::NoButton);
        QElapsedTimer wait;
        wait.start();
        while (elapsed < 0 && wait.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        lastMs = elapsed;
    }
    state.counters["capture_ms"] = lastMs;
    state.counters["picture_width"] = width;
    state.counters["goal_ms"] = 100.0;
}

void magnifierDrag(benchmark::State &state)
{
    QWidget window;
    window.resize(1920, 1080);
    ViewController *controller = ViewController::instance(&window);
    auto *view = new GraphicsView(&window, ToolSelection::instance());
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setGeometry(0, 0, 1920, 1080);
    controller->setView(view);
    BPage page;
    PageBackground background;
    background.color = Qt::white;
    page.setBackground(background);
    // A fixed seed gives the same strokes on each run, so timings can be compared.
    QRandomGenerator random(5);
    for (int i = 0; i < 1000; ++i) {
        auto *stroke = new BPath(ToolSelection::T_PEN_PEN);
        QPainterPath path(QPointF(random.bounded(1920), random.bounded(1080)));
        // Adds 39 short segments, each going at most 4 pixels along either axis, so a stroke stays
        // close to its random start.
        for (int p = 1; p < 40; ++p)
            path.lineTo(path.currentPosition()
                        + QPointF(random.bounded(9) - 4, random.bounded(9) - 4));
        stroke->finishDrawing();
        stroke->setPath(path, false);
        page.addObject(stroke);
    }
    controller->setPage(&page);
    view->setSceneRect(0, 0, 1920, 1080);
    window.show();
    QCoreApplication::processEvents();

    Magnifier magnifier(&window);
    magnifier.setSourceView(view);
    magnifier.showMagnifier();
    MagnifierBorder *lens = magnifier.lens();
    lens->setCurrentScale(20);
    QCoreApplication::processEvents();
    const QPoint grip(lens->width() / 2, lens->width() / 2);
    send(lens, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    std::vector<double> times;
    QElapsedTimer clock;
    int step = 0;
    for (auto _ : state) {
        for (int i = 0; i < kMoves; ++i, ++step) {
            // An offset from the grip, not a running position: the lens moves along with the
            // pointer, so the grip is again under it before the next move. Each event therefore
            // shifts the lens by d, and the direction flips after 100 moves across and 40 down.
            const QPoint d(step % 200 < 100 ? 5 : -5, step % 80 < 40 ? 3 : -3);
            clock.start();
            // The lens follows the pointer and shows the page under its new place at once.
            send(lens, QEvent::MouseMove, grip + d, Qt::LeftButton);
            // Unlike update(), repaint() paints before returning, so drawing the magnified strokes
            // is part of the measured move.
            lens->innerWidget()->view()->viewport()->repaint();
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    send(lens, QEvent::MouseButtonRelease, grip, Qt::NoButton);
    state.counters["move_median_ms"] = median(times);
    state.counters["median_goal_ms"] = 16.0;
    magnifier.close();
    // The page is a local that is destroyed on return, ahead of the window declared before it, so
    // the controller has to let go of it first.
    controller->setPage(nullptr);
}
} // namespace

// One iteration is enough, since it already yields 500 timed moves for the median. The time the
// framework prints covers the whole iteration; the goal is compared with move_median_ms.
BENCHMARK(spotlightMove)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(freeHandCapture)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(magnifierDrag)->Unit(benchmark::kMillisecond)->Iterations(1);

TAVRIN_QUIET_BENCHMARK_MAIN()
