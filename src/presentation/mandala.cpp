/*
 * Collects freehand strokes from mouse or fingers and repeats them around the centre of an area.
 * Drawing input extends paths and marks them dirty; the next paint adds the new pieces and their
 * symmetric copies to the canvas. paths() later builds full outlines from the same strokes through
 * the same copyTransform, so the result matches the picture. setArea must come first, since it
 * makes the canvas and places the buttons. Strokes live on when Apply emits finished, whereas
 * Close, a tool change or a scale change drops them before that signal.
 */
#include "mandala.h"

#include "core/settings.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTouchEvent>
#include <QTransform>

#include <limits>

namespace {
// One size for the four buttons, and the gap the row keeps from the area's edges.
constexpr int kButtonSize = 48;
constexpr int kButtonGap = 25;
constexpr int kButtonBottomMargin = 50;
constexpr double kSegmentClipMargin = 4.0;
constexpr double kPenWidth = 4.0;
constexpr double kAxisPenWidth = 2.0;

const QString kSettingsIcon = QStringLiteral(":/icons/icons/Tools/Mandala/Settings.png");
const QString kClearIcon = QStringLiteral(":/icons/icons/Tools/Mandala/Clear.png");
const QString kCloseIcon = QStringLiteral(":/icons/icons/Tools/Mandala/close.png");
const QString kApplyIcon = QStringLiteral(":/icons/icons/Tools/Mandala/Apply.png");

QPixmap buttonIcon(const QString &path)
{
    const QPixmap picture(path);
    if (picture.isNull())
        return picture;
    return picture.scaled(kButtonSize, kButtonSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

Mandala::Mandala(QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_pen(Qt::black, kPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
    , m_axisPen(Qt::darkGray, kAxisPenWidth, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin)
{
    // The extended style option makes Qt fill in exposedRect precisely, which paint uses as its
    // clip.
    setFlags(ItemIsSelectable | ItemIsFocusable | ItemUsesExtendedStyleOption);
    setAcceptTouchEvents(true);

    m_settingsIcon = buttonIcon(kSettingsIcon);
    m_clearIcon = buttonIcon(kClearIcon);
    m_closeIcon = buttonIcon(kCloseIcon);
    m_applyIcon = buttonIcon(kApplyIcon);
    // layoutButtons only moves these rectangles, so their size has to be set here.
    for (QRectF *rect : {&m_settingsRect, &m_clearRect, &m_closeRect, &m_applyRect})
        rect->setSize(QSizeF(kButtonSize, kButtonSize));

    // Each row holds mode, copy count, first ray angle and step. Count times step is 360 in each
    // row (16 times 22.5 for STAR), which copyTransform relies on to make its last copy the
    // unturned stroke.
    m_modeTable = {
            {HORIZONTAL, 2, 0.0, 180.0},    {VERTICAL, 2, -90.0, 180.0}, {QUAD, 4, -90.0, 90.0},
            {QUAD_DIAGONAL, 4, 45.0, 90.0}, {QUAD_STAR, 8, 45.0, 45.0},  {STAR, 16, 45.0, 22.5},
    };

    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &Mandala::onScaleChanged);
}

QString Mandala::modeText(int mode)
{
    switch (mode) {
    case HORIZONTAL:
        return QStringLiteral("Modes::HORIZONTAL");
    case VERTICAL:
        return QStringLiteral("Modes::VERTICAL");
    case QUAD:
        return QStringLiteral("Modes::QUAD");
    case QUAD_DIAGONAL:
        return QStringLiteral("Modes::QUAD_DIAGONAL");
    case QUAD_STAR:
        return QStringLiteral("Modes::QUAD_STAR");
    case STAR:
        return QStringLiteral("Modes::STAR");
    default:
        return QStringLiteral("Unsupported mode");
    }
}

void Mandala::setArea(const QRectF &area)
{
    // Qt needs this call before the value behind boundingRect changes, or its scene index would go
    // stale.
    prepareGeometryChange();
    m_area = area;
    m_paths.clear();
    m_drawing = false;
    m_canvas = QPixmap(area.size().toSize());
    if (!m_canvas.isNull())
        m_canvas.fill(m_backgroundColor);
    layoutButtons();
}

void Mandala::switchTool(bool restore)
{
    ToolSelection *tools = ToolSelection::instance();
    if (!restore) {
        m_previousTool = tools->currentTool();
        tools->setCurrentTool(ToolSelection::T_MANDALA);
        return;
    }
    if (m_previousTool == ToolSelection::T_NONE) {
        qDebug().noquote() << QStringLiteral("Warning, mandala old tool mismatch, got none.");
        return;
    }
    const auto previous = static_cast<ToolSelection::Tools>(m_previousTool);
    // The stored tool is cleared before the switch, so a nested restore started by the tool change
    // would end at the check above.
    m_previousTool = ToolSelection::T_NONE;
    tools->setCurrentTool(previous);
}

// The parameter hides QObject's disconnect, hence the qualified call. UniqueConnection keeps a
// repeated connect from running onToolChanged twice for one change.
void Mandala::connectToolSelection(bool disconnect)
{
    ToolSelection *tools = ToolSelection::instance();
    if (disconnect)
        QObject::disconnect(tools, &ToolSelection::currentToolChanged, this,
                            &Mandala::onToolChanged);
    else
        connect(tools, &ToolSelection::currentToolChanged, this, &Mandala::onToolChanged,
                Qt::UniqueConnection);
}

void Mandala::setMode(int mode)
{
    // The strokes drawn so far keep their own mode, as the canvas shows them.
    m_mode = mode;
    update();
}

void Mandala::setMirror(bool mirror)
{
    m_mirror = mirror;
}

// After switching on, new strokes get group 0 until setPenColor opens group 1. Switching off drops
// the colours but leaves the ids already stored in strokes.
void Mandala::setColorGroups(bool on)
{
    m_colorGroups = on;
    if (!on) {
        m_groupCounter = 0;
        m_colorTable.clear();
    }
}

void Mandala::setPenColor(const QColor &color)
{
    m_pen.setColor(color);
    if (m_colorGroups) {
        ++m_groupCounter;
        m_colorTable.insert(m_groupCounter, color);
    }
}

void Mandala::clear()
{
    m_paths.clear();
    m_drawing = false;
    m_groupCounter = 0;
    m_colorTable.clear();
}

// The pointer leads into m_modeTable, which is filled only in the constructor, so it stays valid
// for the object's life. Callers must handle null for a mode without a row.
const MandalaModeData *Mandala::modeData(int mode) const
{
    for (const MandalaModeData &data : m_modeTable) {
        if (data.mode == mode)
            return &data;
    }
    return nullptr;
}

QTransform Mandala::copyTransform(int copy, const MandalaModeData &data, bool mirror) const
{
    const QPointF centre = m_area.center();
    QTransform transform;
    // QTransform applies the latest call first: a point is shifted so that the centre is the
    // origin, then mirrored, turned and shifted back. In HORIZONTAL with mirror, a point 10 right
    // and 5 above the centre goes to 10 left, 5 above, and the half turn brings it to 10 right, 5
    // below: a reflection in the horizontal axis.
    transform.translate(centre.x(), centre.y());
    transform.rotate((copy + 1) * data.step);
    // The last copy is the stroke itself, so it is never mirrored.
    if (mirror && copy < data.count - 1)
        transform.scale(data.mode == HORIZONTAL ? -1.0 : 1.0, data.mode == VERTICAL ? -1.0 : 1.0);
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

QVector<MandalaPath> Mandala::finalPaths() const
{
    QVector<MandalaPath> result;
    // Group ids start at 0, so -1 makes the first usable stroke open a record, and result.last()
    // below has one to return.
    int previousGroup = -1;
    for (int i = 0; i < m_paths.size(); ++i) {
        const MandalaPath &stroke = m_paths.at(i);
        const MandalaModeData *data = modeData(stroke.mode);
        if (!data) {
            qDebug().noquote() << QStringLiteral("Error, unable retrieve mode data.");
            continue;
        }
        qDebug().noquote() << QStringLiteral("---- path:") << i << QStringLiteral("color group id:")
                           << stroke.colorGroup;
        // Only neighbouring strokes are merged: groups 1, 1, 2, 1 give three records, 1, 2 and 1,
        // which keeps the drawing order.
        if (stroke.colorGroup != previousGroup) {
            MandalaPath record;
            record.colorGroup = stroke.colorGroup;
            result.append(record);
            previousGroup = stroke.colorGroup;
        }
        QPainterPath &output = result.last().path;
        for (int copy = 0; copy < data->count; ++copy)
            output.addPath(copyTransform(copy, *data, stroke.mirror).map(stroke.path));
    }
    return result;
}

QList<QPair<QPainterPath, int>> Mandala::paths() const
{
    QList<QPair<QPainterPath, int>> result;
    for (const MandalaPath &record : finalPaths())
        result.append(qMakePair(record.path, record.colorGroup));
    return result;
}

QColor Mandala::pathColor(int groupId) const
{
    qDebug().noquote() << QStringLiteral("--- getPathColor") << groupId;
    // With three groups the table answers for ids 1 and 2. Id 3 falls through to the pen, which
    // holds the same colour because setPenColor sets both together. Id 0 gets the pen's colour
    // too.
    if (!m_colorTable.isEmpty() && groupId > 0 && groupId < m_colorTable.size())
        return m_colorTable.value(groupId);
    return m_pen.color();
}

void Mandala::drawAxes(QPainter *painter, int mode, const QRectF &rect, const QPen &pen) const
{
    painter->save();
    painter->setPen(pen);
    const MandalaModeData *data = modeData(mode);
    if (!data) {
        qDebug().noquote() << QStringLiteral("Error, unsupported mode:") << modeText(mode);
        painter->restore();
        return;
    }
    // The line to the corner is half the diagonal long and setAngle keeps that length, so a ray
    // reaches the edge at any angle: 500 in an 800 by 600 area, whose sides lie 400 and 300 away.
    QLineF ray(rect.center(), rect.topLeft());
    ray.setAngle(0.0);
    QVector<QLineF> rays;
    rays.reserve(data->count);
    for (int k = 0; k < data->count; ++k) {
        ray.setAngle(data->axisStart + k * data->step);
        rays.append(ray);
    }
    painter->drawLines(rays);
    painter->restore();
}

void Mandala::drawPathSegment(QPainter *painter, MandalaPath &stroke) const
{
    const MandalaModeData *mode = modeData(stroke.mode);
    if (!mode)
        return;
    const MandalaModeData &data = *mode;
    const QPainterPath &path = stroke.path;
    const int count = path.elementCount();
    QPainterPath segment;
    // Painting resumes at the last point already drawn so that the pieces join. With 6 elements
    // and renderedUpTo at 3, the segment runs over points 3, 4 and 5, and the index becomes 5.
    segment.moveTo(path.elementAt(stroke.renderedUpTo));
    for (int k = stroke.renderedUpTo + 1; k < count; ++k)
        segment.lineTo(path.elementAt(k));
    stroke.renderedUpTo = count - 1;

    // A straight horizontal or vertical piece has a rectangle without area. The margin opens it
    // and leaves room for half the 4-unit pen and its square caps.
    const QRectF clip = segment.controlPointRect().normalized().adjusted(
            -kSegmentClipMargin, -kSegmentClipMargin, kSegmentClipMargin, kSegmentClipMargin);
    painter->setClipRect(clip);
    for (int copy = 0; copy < data.count; ++copy) {
        painter->setTransform(copyTransform(copy, data, stroke.mirror));
        // The clip follows the transform, so each copy only touches its own patch of canvas.
        painter->setClipRect(clip, Qt::ReplaceClip);
        painter->drawPath(segment);
    }
}

void Mandala::updateCanvas()
{
    if (!m_drawing || m_paths.isEmpty() || m_paths.last().path.elementCount() < 2
        || m_canvas.isNull())
        return;
    if (!modeData(m_mode)) {
        qDebug().noquote() << QStringLiteral("Error, unable retrieve mode data.");
        return;
    }
    QPainter painter(&m_canvas);
    painter.setPen(m_pen);
    painter.setRenderHint(QPainter::Antialiasing);
    // Several fingers can extend different strokes between two paints, so the whole list is
    // checked.
    for (int i = m_paths.size() - 1; i >= 0; --i) {
        MandalaPath &stroke = m_paths[i];
        if (!stroke.dirty)
            continue;
        drawPathSegment(&painter, stroke);
        stroke.dirty = false;
    }
}

QRectF Mandala::boundingRect() const
{
    return m_area;
}

void Mandala::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    updateCanvas();
    if (option && option->exposedRect.width() > 0 && option->exposedRect.height() > 0)
        painter->setClipRect(option->exposedRect);
    // The canvas sits at the item's origin because strokes are drawn into it in item coordinates.
    // The axes are painted over it and never become part of its pixels.
    painter->drawPixmap(QPointF(0, 0), m_canvas);
    drawAxes(painter, m_mode, m_area, m_axisPen);

    painter->save();
    painter->drawPixmap(m_settingsRect.topLeft(), m_settingsIcon);
    painter->drawPixmap(m_clearRect.topLeft(), m_clearIcon);
    painter->drawPixmap(m_closeRect.topLeft(), m_closeIcon);
    painter->drawPixmap(m_applyRect.topLeft(), m_applyIcon);
    painter->restore();
}

void Mandala::layoutButtons()
{
    const double right = m_area.x() + m_area.width();
    const double bottom = m_area.y() + m_area.height();
    const double top = bottom - 2 * kButtonSize - kButtonBottomMargin;
    // Clear comes first and each next button starts 73 further right, its own 48 plus the 25 gap.
    // For an area of 1000 by 800 at the origin the left edges are 687, 760, 833 and 906, and the
    // top is 654.
    double left
            = right - m_settingsRect.width() - m_clearRect.width() - 4 * kButtonSize - kButtonGap;
    QRectF *previous = nullptr;
    for (QRectF *rect : {&m_clearRect, &m_settingsRect, &m_closeRect, &m_applyRect}) {
        if (previous)
            left = previous->left() + previous->width() + kButtonSize + kButtonGap - rect->width();
        rect->moveTopLeft(QPointF(left, top));
        previous = rect;
    }
}

bool Mandala::handleButtonPress(const QPointF &position)
{
    if (m_settingsRect.contains(position)) {
        emit showSettings();
        return true;
    }
    if (m_clearRect.contains(position)) {
        // clear() leaves the pixels alone, so the canvas is wiped here.
        if (!m_canvas.isNull())
            m_canvas.fill(m_backgroundColor);
        clear();
        update();
        return true;
    }
    if (m_closeRect.contains(position)) {
        hide();
        // The strokes go before finished is emitted, so a receiver finds none to turn into
        // objects; the Apply branch below keeps them for paths().
        m_paths.clear();
        emit finished();
        return true;
    }
    if (m_applyRect.contains(position)) {
        hide();
        emit finished();
        return true;
    }
    return false;
}

void Mandala::startPath(const QPointF &position, int touchId)
{
    MandalaPath stroke;
    stroke.path.moveTo(position);
    stroke.touchId = touchId;
    stroke.mode = m_mode;
    stroke.mirror = m_mirror;
    if (m_colorGroups)
        stroke.colorGroup = m_groupCounter;
    m_paths.append(stroke);
}

void Mandala::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (handleButtonPress(event->pos()) || m_touching)
        return;
    m_drawing = true;
    startPath(event->pos(), -1);
}

void Mandala::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_touching || !m_drawing || m_paths.isEmpty())
        return;
    MandalaPath &stroke = m_paths.last();
    stroke.path.lineTo(event->pos());
    stroke.dirty = true;
    update();
}

void Mandala::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    m_drawing = false;
}

// The default handler would treat a double click as another press; this override keeps the second
// click from starting a stroke or hitting a button again.
void Mandala::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    m_drawing = false;
}

bool Mandala::sceneEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        m_drawing = true;
        m_touching = true;
        const QList<QTouchEvent::TouchPoint> points
                = static_cast<QTouchEvent *>(event)->touchPoints();
        // Only a finger that comes down on a button presses it; a stroke that passes over
        // the button row keeps drawing instead of closing or clearing the mandala.
        if (points.size() == 1 && points.first().state() == Qt::TouchPointPressed
            && handleButtonPress(points.first().pos()))
            return true;
        for (const QTouchEvent::TouchPoint &point : points) {
            switch (point.state()) {
            case Qt::TouchPointPressed:
                startPath(point.pos(), point.id());
                return true;
            case Qt::TouchPointMoved:
                for (int i = m_paths.size() - 1; i >= 0; --i) {
                    MandalaPath &stroke = m_paths[i];
                    // A finger id can be used again after release, so the active flag keeps an old
                    // stroke from growing with a new finger.
                    if (stroke.active && stroke.touchId == point.id()) {
                        stroke.path.lineTo(point.pos());
                        stroke.dirty = true;
                    }
                }
                break;
            case Qt::TouchPointReleased:
                for (MandalaPath &stroke : m_paths) {
                    if (stroke.active && stroke.touchId == point.id())
                        stroke.active = false;
                }
                return true;
            default:
                break;
            }
        }
        update();
        return true;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_drawing = false;
        m_touching = false;
        // The touch sequence is over, so strokes whose release came with this event are closed
        // too.
        for (MandalaPath &stroke : m_paths)
            stroke.active = false;
        return true;
    default:
        return QGraphicsObject::sceneEvent(event);
    }
}

// The strokes are dropped first, so finished then reports an end without a result.
void Mandala::onToolChanged()
{
    clear();
    emit finished();
}

void Mandala::onScaleChanged()
{
    // The signal comes whether or not the mandala is on the board; only an active one ends.
    if (!isVisible())
        return;
    clear();
    emit finished();
}

#include "moc_mandala.cpp"
