/*
 * Keeps a pan offset and a scale, and turns formulas and mouse input into path items of one scene.
 * Curves are sampled anew whenever offset or scale changes; strokes store their points with the
 * offset added and are merely shifted by a transform. The eraser maps strokes to scene
 * coordinates, cuts them there and maps the remaining pieces back. Items reach the scene only if
 * it is set when they are made, so the scene has to come first.
 */
#include "functionplotgraphicsview.h"

#include "core/formulaengine.h"
#include "core/formulafunction.h"
#include "core/formulakit.h"
#include "core/formulakitloader.h"
#include "formulascript.h"
#include "functionplotdata.h"
#include "functionplotgrid.h"
#include "functionplotpath.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QMouseEvent>

#include <cmath>

namespace {
constexpr double kEraserSize = 50.0;
// In scene units: at the default scale of 500/9 one step covers 0.09 on the formula's x axis.
constexpr double kSampleStep = 5.0;
constexpr double kMarkerOpacity = 0.5;
// Samples further off than this are drawn at this distance: the line looks the same, and
// the scene never meets coordinates near the limits of floating point.
constexpr double kFarCoordinate = 1.0e6;

struct ClipRange
{
    bool hit = false;
    double from = 0.0;
    double to = 1.0;
};

// The part of the segment a-b inside the rectangle, as parameters along it.
ClipRange clipSegment(const QPointF &a, const QPointF &b, const QRectF &rect)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // Each edge asks p * t <= q of the point a + t * (b - a). For a segment from x = 0 to 100 and
    // a rectangle from 20 to 70, the left edge gives -20 / -100, so from = 0.2, and the right edge
    // 70 / 100, so to = 0.7.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(),
                         rect.bottom() - a.y()};
    ClipRange range;
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge is either wholly beyond it or not limited by it;
        // dividing by zero is avoided too.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return range;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            // Entering after having left means a miss. Equal values still count as a hit, so
            // touching a corner is enough.
            if (r > range.to)
                return range;
            range.from = qMax(range.from, r);
        } else {
            if (r < range.from)
                return range;
            range.to = qMin(range.to, r);
        }
    }
    range.hit = true;
    return range;
}
} // namespace

FunctionPlotGraphicsView::FunctionPlotGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    m_grid = new FunctionPlotGrid(this, nullptr);
    m_grid->setPlotScale(m_scale);
    m_eraserRect = QRectF(0.0, 0.0, kEraserSize, kEraserSize);
}

FunctionPlotGraphicsView::~FunctionPlotGraphicsView()
{
    // Plots go first: m_engine is destroyed only after this body, so no compiled function outlives
    // its engine.
    clear();
    // A grid that was added to a scene is deleted by that scene.
    if (m_grid && !m_grid->scene())
        delete m_grid.data();
}

FormulaEngine *FunctionPlotGraphicsView::formulaEngine()
{
    // A failed load leaves m_engine null, so the next call tries again.
    if (!m_engine) {
        QString error;
        if (FormulaKit *kit = FormulaKitLoader::kit(&error)) {
            m_engine.reset(kit->createEngine());
            m_engineError.clear();
        } else {
            m_engineError = error;
        }
    }
    return m_engine.get();
}

QVector<FunctionPlotPath *> FunctionPlotGraphicsView::strokes() const
{
    QVector<FunctionPlotPath *> list;
    for (const QPointer<FunctionPlotPath> &stroke : m_strokes) {
        if (stroke)
            list.append(stroke.data());
    }
    return list;
}

void FunctionPlotGraphicsView::setStrokeColors(const QColor &pen, const QColor &marker)
{
    m_penColor = pen;
    m_markerColor = marker;
}

void FunctionPlotGraphicsView::createPlot(const QString &func)
{
    auto *plot = new FunctionPlotData(this, FormulaScript::script(func));
    // A formula that parses but cannot be called would only ever give an empty curve.
    if (!plot->error)
        recalcPlot(plot);
    // Read a second time because recalcPlot() sets it when a sample raises an exception. The path
    // is in no scene yet and goes with the record.
    if (plot->error) {
        delete plot;
        m_refusedFormula = func;
        emit plotCreationError();
    } else {
        m_plots.append(plot);
        if (scene() && plot->path)
            scene()->addItem(plot->path);
    }
    viewport()->update();
}

void FunctionPlotGraphicsView::recalcPlot(FunctionPlotData *plot)
{
    if (!plot || !plot->path || !plot->function || !m_engine)
        return;
    const double w = width();
    // QRect::right() is left + width - 1, so this is minus half the width: a view 800 wide starts
    // at -400.
    double sx = (geometry().left() - geometry().right() - 1) * 0.5;
    QPainterPath path;
    bool started = false;
    const auto addSample = [&](double y) {
        // A value that is not finite is left out without ending the line, so its neighbours are
        // joined directly.
        if (!std::isfinite(y))
            return;
        // Scene y grows downward, hence the minus signs: with offset 0 and scale 50 a value of 2
        // lands at -100.
        const double sy = qBound(-kFarCoordinate, -m_offsetY - y * m_scale, kFarCoordinate);
        if (started) {
            path.lineTo(sx, sy);
        } else {
            path.moveTo(sx, sy);
            started = true;
        }
    };
    bool thrown = false;
    // Turns scene x back into formula x: with offset 100 and scale 50, sx = 0 stands for x = 2.
    const auto sample
            = [&]() { return plot->function->value((m_offsetX + sx) / m_scale, &thrown); };

    const auto raised = [&]() {
        if (!thrown)
            return false;
        qDebug() << "Exception!";
        plot->error = true;
        return true;
    };

    const double first = sample();
    if (!raised()) {
        addSample(first);
        // For a width of 800 the samples run from -400 to 4005, far past the right edge at 400.
        while (sx < 5.0 * w + 5.0) {
            sx += kSampleStep;
            const double y = sample();
            if (raised())
                break;
            addSample(y);
        }
    }
    // After an exception this holds the samples taken before it.
    plot->path->setPath(path);
}

void FunctionPlotGraphicsView::setScale(double scale)
{
    m_scale = scale;
    if (m_grid)
        m_grid->setPlotScale(scale);
    // Strokes are left out, so they keep their size and place when the scale changes.
    for (FunctionPlotData *plot : qAsConst(m_plots))
        recalcPlot(plot);
    viewport()->update();
}

void FunctionPlotGraphicsView::addGrid()
{
    if (!m_grid || !scene())
        return;
    // Each call takes the view's present size, while the item is added only if it is not in this
    // scene yet.
    m_grid->setViewRect(this);
    if (m_grid->scene() != scene())
        scene()->addItem(m_grid);
}

void FunctionPlotGraphicsView::clear()
{
    // The item's destructor takes it out of its scene; a stroke that went with the scene is null
    // here.
    for (const QPointer<FunctionPlotPath> &stroke : qAsConst(m_strokes))
        delete stroke.data();
    m_strokes.clear();
    for (FunctionPlotData *plot : qAsConst(m_plots))
        delete plot;
    m_plots.clear();
    viewport()->update();
}

QTransform FunctionPlotGraphicsView::panTransform() const
{
    // Undoes the offset that was added when the point was stored: a point pressed at 30 with
    // offset 10 is kept as 40 and shows at 20 once the offset is 20.
    return QTransform::fromTranslate(-m_offsetX, -m_offsetY);
}

void FunctionPlotGraphicsView::addStroke(FunctionPlotPath *stroke)
{
    // Needed here because a pan updates only strokes already in the list.
    stroke->setTransform(panTransform());
    m_strokes.append(stroke);
    if (scene())
        scene()->addItem(stroke);
}

void FunctionPlotGraphicsView::moveCenterPoint(const QPointF &delta)
{
    // The grid reads the offsets while painting, so the scene must hear of the change before they
    // move.
    if (m_grid)
        m_grid->announceGeometryChange();
    // The offset runs against the drag: 10 to the right lowers it by 10, and the y axis, drawn at
    // -m_offsetX, moves 10 to the right.
    m_offsetX -= delta.x();
    m_offsetY -= delta.y();
    const QTransform pan = panTransform();
    for (const QPointer<FunctionPlotPath> &stroke : qAsConst(m_strokes)) {
        if (stroke)
            stroke->setTransform(pan);
    }
    for (FunctionPlotData *plot : qAsConst(m_plots))
        recalcPlot(plot);
    viewport()->update();
}

void FunctionPlotGraphicsView::mousePressEvent(QMouseEvent *event)
{
    m_lastPosition = mapToScene(event->pos());
    emit pressed();
    switch (m_tool) {
    case Pen:
    case Marker: {
        auto *stroke = m_tool == Pen
                               ? new FunctionPlotPath(m_penColor, m_strokeWidth, 1.0)
                               : new FunctionPlotPath(m_markerColor, m_strokeWidth, kMarkerOpacity);
        QPainterPath path;
        // Just a start point until the mouse moves; cutPath() has a case for such a lone point.
        path.moveTo(m_lastPosition + QPointF(m_offsetX, m_offsetY));
        stroke->setPath(path);
        addStroke(stroke);
        break;
    }
    case Eraser:
        m_eraserRect.moveTopLeft(m_lastPosition);
        eraseAt();
        break;
    default:
        break;
    }
}

void FunctionPlotGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = mapToScene(event->pos());
    switch (m_tool) {
    case Arrow:
        // Panning alters the offsets and not the view's own transform, so p and m_lastPosition
        // stay comparable.
        moveCenterPoint(p - m_lastPosition);
        break;
    case Pen:
    case Marker:
        if (!m_strokes.isEmpty() && m_strokes.last())
            m_strokes.last()->lineTo(p + QPointF(m_offsetX, m_offsetY));
        break;
    case Eraser:
        m_eraserRect.moveTopLeft(p);
        eraseAt();
        break;
    default:
        break;
    }
    m_lastPosition = p;
}

void FunctionPlotGraphicsView::mouseReleaseEvent(QMouseEvent *)
{
    // A stroke ends when the moves stop; the next press starts a new one.
}

void FunctionPlotGraphicsView::eraseAt()
{
    // The loop adds and removes entries of m_strokes, so it walks a copy. New pieces already lie
    // outside the rectangle and need no second cut.
    const QVector<QPointer<FunctionPlotPath>> snapshot = m_strokes;
    const QTransform toStroke = panTransform().inverted();
    for (const QPointer<FunctionPlotPath> &stroke : snapshot) {
        if (!stroke)
            continue;
        bool cut = false;
        // The eraser rectangle is in scene coordinates, so the stroke is mapped there before the
        // cut.
        const QVector<QPainterPath> pieces
                = cutPath(stroke->transform().map(stroke->path()), m_eraserRect, &cut);
        if (!cut)
            continue;
        for (const QPainterPath &piece : pieces) {
            auto *rest = new FunctionPlotPath(stroke->colour(), stroke->width(), stroke->opacity());
            rest->setPath(toStroke.map(piece));
            addStroke(rest);
            // A newly added item would lie on top; this puts the piece next to the stroke it came
            // from.
            rest->stackBefore(stroke.data());
        }
        m_strokes.removeAll(stroke);
        delete stroke.data();
    }
    m_strokes.removeAll(QPointer<FunctionPlotPath>());
}

QVector<QPainterPath> FunctionPlotGraphicsView::cutPath(const QPainterPath &path,
                                                        const QRectF &rect, bool *cut)
{
    QVector<QPainterPath> pieces;
    bool touched = false;
    QPainterPath current;
    bool open = false;
    const auto flush = [&]() {
        if (current.elementCount() > 1)
            pieces.append(current);
        current = QPainterPath();
        open = false;
    };
    QPointF previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p(e.x, e.y);
        if (e.isMoveTo()) {
            flush();
            previous = p;
            // A start point without a line never reaches the segment test below. Inside the
            // rectangle it counts as touched and yields no piece, so the stroke vanishes.
            if (rect.contains(p)
                && (i + 1 >= path.elementCount() || path.elementAt(i + 1).isMoveTo()))
                touched = true;
            continue;
        }
        const ClipRange inside = clipSegment(previous, p, rect);
        if (!inside.hit) {
            if (!open) {
                current.moveTo(previous);
                open = true;
            }
            current.lineTo(p);
        } else {
            touched = true;
            const QPointF d = p - previous;
            // The part before the rectangle closes the current piece and the part behind it opens
            // the next: a segment from 0 to 100 across 20 to 70 ends one piece at 20 and starts
            // another at 70.
            if (inside.from > 0.0) {
                if (!open)
                    current.moveTo(previous);
                current.lineTo(previous + inside.from * d);
            }
            flush();
            if (inside.to < 1.0) {
                current.moveTo(previous + inside.to * d);
                current.lineTo(p);
                open = true;
            }
        }
        previous = p;
    }
    flush();
    if (cut)
        *cut = touched;
    return pieces;
}

#include "moc_functionplotgraphicsview.cpp"
