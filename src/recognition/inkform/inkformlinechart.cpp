/*
 * Collects strokes into line-chart sketches and turns complete sketches into charts. A stroke that
 * meets no single sketch must be an axis; within a sketch, its state decides what the next stroke
 * is: the second axis, then the chart line, then numbers. While the text-edit mode of
 * ToolSelection is on, strokes are taken as captions for the nearest sketch instead.
 * buildObjects() converts the sketches in which every point has a value and leaves the others
 * waiting in m_bases, while reset() gives up all of them.
 */
#include "inkformlinechart.h"

#include "base/pathgeometry.h"
#include "core/notification.h"
#include "inkformbarchart.h"
#include "inkformgeometry.h"
#include "objects/chart.h"
#include "objects/chartdata.h"
#include "records/toolselection.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int kLineAxisMinimum = 50;
constexpr double kLineAreaGrowth = 50.0;
constexpr double kLineSegmentMinimum = 1.5;
constexpr int kLineTurnDegrees = 45;
constexpr double kLinePointSpacing = 10.0;
} // namespace

InkformLineChart::InkformLineChart()
    : InkformRecognizer(nullptr)
{
}

LineStrokeInfo InkformLineChart::analyseLine(const QPainterPath &path, int templateIndex)
{
    const InkformBarChart::Line line
            = InkformBarChart::lineOf(templateIndex, path.controlPointRect().normalized());
    LineStrokeInfo info;
    if (!line.isLine)
        return info;
    info.isLine = true;
    info.lowerEnd = line.lower;
    info.upperEnd = line.upper;
    // Truncated to whole units: 49.9 becomes 49 and so fails the minimum of 50 that a first axis
    // must reach.
    info.length = static_cast<int>(line.length);
    info.angle = static_cast<int>(line.degrees);
    info.horizontal = line.horizontal;
    info.vertical = line.vertical;
    return info;
}

LineStrokeInfo InkformLineChart::analyseLine(const QPainterPath &path)
{
    return analyseLine(path, m_shapeRecognizer.recognize(flattenPath(path)));
}

bool InkformLineChart::handleStroke(BObject *stroke, const QPainterPath &path)
{
    if (ToolSelection::instance()->isInkformTextEditActive())
        return handleDescriptionStroke(stroke, path);
    return handleClassifiedStroke(stroke, path, m_shapeRecognizer.recognize(flattenPath(path)));
}

bool InkformLineChart::handleClassifiedStroke(BObject *stroke, const QPainterPath &path,
                                              int templateIndex)
{
    m_readFailure.clear();
    const QRectF box = path.controlPointRect().normalized();
    // Null both when no sketch is met and when several are, so a stroke lying across two sketches
    // is judged as the first axis of a new one.
    QSharedPointer<LineChartSketch> sketch = findChartBase(box);
    if (!sketch) {
        const LineStrokeInfo line = analyseLine(path, templateIndex);
        if (!line.isLine) {
            showError(failedMessage());
            return false;
        }
        if (line.length < kLineAxisMinimum) {
            showError(tr("Line for chart base is too short"));
            return false;
        }
        if (!line.horizontal && !line.vertical) {
            showError(tr("Lines for chart base should be only horizontal or vertical"));
            return false;
        }
        auto started = QSharedPointer<LineChartSketch>::create();
        started->hasHorizontalAxis = line.horizontal;
        started->hasVerticalAxis = line.vertical;
        started->area = box;
        // Kept apart from the area because readCaptions() divides the written strokes at this
        // line: axis captions above it, labels below.
        if (line.horizontal)
            started->horizontalAxisRect = box;
        started->strokes.append(stroke);
        m_bases.append(started);
        return true;
    }
    if (!sketch->hasHorizontalAxis || !sketch->hasVerticalAxis) {
        const LineStrokeInfo line = analyseLine(path, templateIndex);
        if (!line.isLine) {
            showError(tr("Please finish chart base with horizontal or vertical line"));
            return false;
        }
        if ((line.horizontal && !sketch->hasHorizontalAxis)
            || (line.vertical && !sketch->hasVerticalAxis)) {
            // The area gains 50 at the top and 50 on the right: a united box from (100, 50) to
            // (300, 200) becomes (100, 0) to (350, 200). Later strokes find the sketch through
            // this area, and valueColumns() gets its left and right edges.
            sketch->area
                    = sketch->area.united(box).adjusted(0, -kLineAreaGrowth, kLineAreaGrowth, 0);
            sketch->hasHorizontalAxis = sketch->hasVerticalAxis = true;
            sketch->strokes.append(stroke);
            if (line.horizontal)
                sketch->horizontalAxisRect = box;
            return true;
        }
        showError(failedMessage());
        return false;
    }
    // The first stroke after both axes has to be the chart line. Its x positions double as the
    // mark that this stage is done: while pointXs is empty, no number is accepted.
    if (sketch->pointXs.isEmpty()) {
        const QVector<double> xs = chartLinePoints(path);
        if (xs.size() < 2) {
            showError(tr("Can't recognize line chart with more than 1 edge"));
            return false;
        }
        sketch->pointXs = xs;
        sketch->strokes.append(stroke);
        return true;
    }
    if (addValue(sketch, stroke, path, box))
        return true;
    showError(failedMessage());
    return false;
}

bool InkformLineChart::addValue(const QSharedPointer<LineChartSketch> &sketch, BObject *stroke,
                                const QPainterPath &path, const QRectF &box)
{
    m_textPath = path;
    const QString text = readText();
    if (!InkformBarChart::isNumber(text))
        return false;
    const double x = InkformBarChart::centreX(box);
    // The centre x is the key of valueTexts. A second number with exactly the same centre would
    // overwrite the first text while valueXs listed the position twice, so it is refused.
    if (sketch->valueXs.contains(x))
        return false;
    sketch->valueXs.append(x);
    sketch->valueTexts.insert(x, text);
    sketch->strokes.append(stroke);
    return true;
}

bool InkformLineChart::appendPoint(QList<QPointF> &points, const QPointF &point)
{
    // Points closer than 10 to the last kept one are dropped. The result tells chartLinePoints()
    // whether to store the x as well, which keeps both lists in step.
    if (!points.isEmpty() && pointDistance(points.last(), point) < kLinePointSpacing)
        return false;
    points.append(point);
    return true;
}

// Keeps the start, the turns and the end of the stroke. For (0, 100), (10, 90), (20, 80), (30,
// 90), (40, 100) the first direction is 315 degrees; the segment to (30, 90) runs at 45, a
// difference of 90, so x 30 is stored. The end lies 14 further on and is kept too, which gives 0,
// 30, 40.
QVector<double> InkformLineChart::chartLinePoints(const QPainterPath &path)
{
    QList<QPointF> points;
    QVector<double> xs;
    const auto add = [&points, &xs](const QPointF &point) {
        if (appendPoint(points, point))
            xs.append(point.x());
    };
    QPointF prev(0, 0);
    bool hasDirection = false;
    double direction = 0.0;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF e(element.x, element.y);
        if (element.isMoveTo()) {
            prev = e;
            add(e);
        } else if (element.isLineTo()) {
            // Segments of 1.5 or less are too short to give a dependable direction and are not
            // judged, though prev still moves on.
            if (pointDistance(prev, e) > kLineSegmentMinimum) {
                const double degrees = directionDegrees(directionAngle(prev, e));
                if (!hasDirection) {
                    // The reference is the first segment after a turn, not the one just before, so
                    // a slow bend of small steps also counts once it has added up to more than 45
                    // degrees.
                    direction = degrees;
                    hasDirection = true;
                } else if (degreeDifference(degrees, direction) > kLineTurnDegrees) {
                    hasDirection = false;
                    add(e);
                }
            }
            prev = e;
        }
    }
    if (path.elementCount() > 0) {
        const QPainterPath::Element last = path.elementAt(path.elementCount() - 1);
        // The end is offered even without a turn, so a straight stroke gives two points. One that
        // ends less than 10 from its start gives a single point, and handleClassifiedStroke()
        // refuses it.
        add(QPointF(last.x, last.y));
    }
    return xs;
}

QSharedPointer<LineChartSketch> InkformLineChart::findChartBase(const QRectF &box) const
{
    QSharedPointer<LineChartSketch> found;
    for (const QSharedPointer<LineChartSketch> &sketch : m_bases) {
        if (!sketch->area.intersects(box))
            continue;
        if (found)
            return {};
        found = sketch;
    }
    return found;
}

bool InkformLineChart::isComplete(const QSharedPointer<LineChartSketch> &sketch) const
{
    if (sketch->pointXs.isEmpty())
        return false;
    // Sorted in a copy, since a line drawn from right to left stores its x positions in falling
    // order.
    QVector<double> positions = sketch->pointXs;
    std::sort(positions.begin(), positions.end());
    QVector<ValueColumn> columns = InkformBarChart::valueColumns(
            positions, sketch->area.left(), sketch->area.left() + sketch->area.width());
    InkformBarChart::assignValues(columns, sketch->valueXs, sketch->valueTexts);
    return std::all_of(columns.cbegin(), columns.cend(),
                       [](const ValueColumn &column) { return column.hasText; });
}

void InkformLineChart::buildObjects()
{
    ToolSelection::instance()->setInkformTextEditActive(false);
    // No increment here: a converted sketch is removed, which moves the next one to the same
    // index.
    for (int i = 0; i < m_bases.size();) {
        const QSharedPointer<LineChartSketch> sketch = m_bases.at(i);
        if (!isComplete(sketch)) {
            ++i;
            continue;
        }
        QVector<double> positions = sketch->pointXs;
        std::sort(positions.begin(), positions.end());
        QVector<ValueColumn> columns = InkformBarChart::valueColumns(
                positions, sketch->area.left(), sketch->area.left() + sketch->area.width());
        InkformBarChart::assignValues(columns, sketch->valueXs, sketch->valueTexts);
        QList<double> values;
        for (const ValueColumn &column : qAsConst(columns))
            values.append(column.value);

        auto *chart = new Chart(QString());
        chart->moveCenterTo(std::trunc(sketch->area.center().x()),
                            std::trunc(sketch->area.center().y()));
        chart->setSelected(true);
        ChartData data;
        data.type = 2;
        data.title.clear();
        data.backgroundColor = Qt::transparent;
        data.values = values;
        data.labels.clear();
        // data.values has to be filled by now: readCaptions() takes the number of labels from its
        // size.
        readCaptions(sketch, data);
        data.axisTitles = sketch->axisTexts;
        while (sketch->labels.size() < data.values.size())
            sketch->labels.append(QString());
        data.labels = sketch->labels;
        chart->setChartData(data);

        // The caption and label strokes go with the sketch; they never became page objects.
        BObjectList removed = GuardedObject::living(sketch->strokes);
        removed += GuardedObject::living(sketch->descriptionStrokes);
        m_bases.removeAt(i);
        emit recognitionFinished({chart}, removed);
    }
}

void InkformLineChart::readCaptions(const QSharedPointer<LineChartSketch> &sketch, ChartData &data)
{
    ToolSelection *tools = ToolSelection::instance();
    tools->setInkformTextEditActive(true);
    const QRectF axis = sketch->horizontalAxisRect;
    const double mid = axis.y() + axis.height() / 2;
    double top = axis.y();
    QList<QPair<BObject *, double>> upper;
    BObjectList lower;
    for (BObject *stroke : GuardedObject::living(sketch->descriptionStrokes)) {
        const QRectF r = InkformBarChart::boxOf(stroke);
        const double cy = r.y() + r.height() / 2;
        if (mid > cy) {
            upper.append({stroke, cy});
            top = std::min(top, r.y());
        } else {
            lower.append(stroke);
        }
    }
    sketch->axisTexts.clear();
    if (!upper.isEmpty()) {
        BObjectList first;
        BObjectList second;
        // A second pass, because top is final only when all upper strokes have been seen. With the
        // axis at y 200 and top at 40 the border is 120: a stroke centred at 60 goes to the first
        // caption, since 140 > 20, and one at 180 to the second.
        for (const auto &entry : qAsConst(upper)) {
            if (axis.y() - entry.second > entry.second - top)
                first.append(entry.first);
            else
                second.append(entry.first);
        }
        // Both are appended even if one group is empty, so axisTexts holds either two entries or
        // none and the second caption keeps its place.
        sketch->axisTexts.append(readGroup(first));
        sketch->axisTexts.append(readGroup(second));
        // Nothing failed: the captions as read, for the teacher to check.
        Notification::instance()->infoNotification(QStringLiteral("Inkform"),
                                                   sketch->axisTexts.first() + QStringLiteral(" : ")
                                                           + sketch->axisTexts.last());
    }
    sketch->labels.clear();
    if (!lower.isEmpty()) {
        if (data.values.size() <= 1)
            m_labelGroups = {lower};
        else
            groupLabelStrokes(lower, data);
        sketch->labels = InkformBarChart::readLabels(
                m_labelGroups, data.values.size(),
                [this](const BObjectList &group) { return readGroup(group); });
    }
    while (sketch->labels.size() < data.values.size())
        sketch->labels.append(QString());
    tools->setInkformTextEditActive(false);
}

void InkformLineChart::groupLabelStrokes(const BObjectList &strokes, const ChartData &data)
{
    m_labelGroups = InkformBarChart::groupStrokes(strokes, data.values.size());
}

bool InkformLineChart::handleDescriptionStroke(BObject *stroke, const QPainterPath &path)
{
    const QPointF c = path.controlPointRect().normalized().center();
    QSharedPointer<LineChartSketch> nearest;
    double best = std::numeric_limits<double>::max();
    for (const QSharedPointer<LineChartSketch> &sketch : qAsConst(m_bases)) {
        // Distance to the centre decides, not overlap, so a caption written well outside the axes
        // still finds its chart. On a tie the earlier sketch wins.
        const double distance = pointDistance(sketch->area.center(), c);
        if (distance < best) {
            best = distance;
            nearest = sketch;
        }
    }
    if (!nearest) {
        showError(tr("Can't find chart base for description"));
        // Deleted, not only taken off the scene: nothing else would ever free it.
        emit recognitionFinished({}, {stroke});
        return false;
    }
    nearest->descriptionStrokes.append(stroke);
    return true;
}

void InkformLineChart::reset()
{
    // The list is copied and cleared first, so receivers of these signals find no sketch left.
    const QVector<QSharedPointer<LineChartSketch>> sketches = m_bases;
    m_bases.clear();
    for (const QSharedPointer<LineChartSketch> &sketch : sketches) {
        BObjectList removed = GuardedObject::living(sketch->strokes);
        removed += GuardedObject::living(sketch->descriptionStrokes);
        emit recognitionFinished({}, removed);
    }
}

#include "moc_inkformlinechart.cpp"
