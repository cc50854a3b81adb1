/*
 * Collects pen strokes into bar-chart sketches and turns the finished ones into Chart objects. A
 * stroke is either a level line that opens a sketch, an upright line that adds a bar, or a written
 * number, which is read at once and stored by its x position. Numbers are matched to bars only
 * later, when isComplete() and buildObjects() divide the width of the sketch into one column per
 * bar. Title and label strokes are merely stored when written and are read during buildObjects().
 * Strokes are held through guards, as they can be deleted elsewhere meanwhile.
 */
#include "inkformbarchart.h"

#include "base/pathgeometry.h"
#include "inkformgeometry.h"
#include "objects/chart.h"
#include "objects/chartdata.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QGraphicsItem>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kBarMinimumLength = 20.0;
constexpr double kBarReach = 50.0;
constexpr double kBarBandWidthFactor = 1.3;
constexpr double kBarBandExtraHeight = 5.0;

// Drops the fraction, so 3.7 becomes 3 and -3.7 becomes -3.
double towardZero(double value)
{
    return std::trunc(value);
}
} // namespace

InkformBarChart::InkformBarChart()
    : InkformRecognizer(nullptr)
{
}

InkformBarChart::Line InkformBarChart::lineOf(int templateIndex, const QRectF &box)
{
    Line line;
    if (templateIndex != 2 && templateIndex != 3)
        return line;
    // The template tells which diagonal of the box the stroke follows, and the lower end comes
    // first. A level line therefore reads just above 180 or just below 360 degrees and an upright
    // one near 270, so the ranges below need no opposite directions. Each allows a tilt of up to
    // 10 degrees.
    line.isLine = true;
    line.lower = templateIndex == 2 ? box.bottomRight() : box.bottomLeft();
    line.upper = templateIndex == 2 ? box.topLeft() : box.topRight();
    line.length = pointDistance(line.lower, line.upper);
    line.degrees = directionDegrees(directionAngle(line.lower, line.upper));
    line.horizontal = (line.degrees >= 180 && line.degrees <= 190)
                      || (line.degrees >= 350 && line.degrees <= 360);
    line.vertical = line.degrees >= 260 && line.degrees <= 280;
    return line;
}

// Whole units make the result usable as a key: strokes centred at 100.2 and 100.9 both give 100
// and count as the same position.
double InkformBarChart::centreX(const QRectF &box)
{
    return towardZero(box.x() + box.width() / 2);
}

QRectF InkformBarChart::boxOf(BObject *stroke)
{
    // Where the stroke is on the page, moved or not.
    QGraphicsItem *item = stroke ? stroke->graphicsItem() : nullptr;
    // Without a graphics item the box is empty at the origin, so its centre reads as (0, 0).
    return item ? item->sceneBoundingRect() : QRectF();
}

bool InkformBarChart::isNumber(const QString &text)
{
    static const QStringList strokesOnly{QStringLiteral("-"), QStringLiteral("|"),
                                         QStringLiteral("/"), QStringLiteral("\\")};
    if (text.isEmpty() || strokesOnly.contains(text))
        return false;
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

bool InkformBarChart::handleStroke(BObject *stroke, const QPainterPath &path)
{
    // The mode is checked before the shape, so that a straight stroke within a label is not taken
    // for a bar or a base line.
    if (ToolSelection::instance()->isInkformTextEditActive())
        return handleDescriptionStroke(stroke, path);
    return handleClassifiedStroke(stroke, path, m_shapeRecognizer.recognize(flattenPath(path)));
}

bool InkformBarChart::handleClassifiedStroke(BObject *stroke, const QPainterPath &path,
                                             int templateIndex)
{
    // Forgets the failure of an earlier stroke before this one is judged.
    m_readFailure.clear();
    const QRectF box = path.controlPointRect().normalized();
    const Line line = lineOf(templateIndex, box);
    if (line.isLine) {
        if (line.length < kBarMinimumLength) {
            showError(tr("Line is too short - %1, min - 20 pixels").arg(line.length));
            return false;
        }
        if (line.horizontal && isFreeArea(box)) {
            auto sketch = QSharedPointer<BarChartSketch>::create();
            sketch->area = box;
            sketch->band = QRectF(0, 0, towardZero(kBarBandWidthFactor * box.width()),
                                  towardZero(box.height() + kBarBandExtraHeight));
            sketch->band.moveCenter(box.center());
            sketch->strokes.append(stroke);
            m_bases.append(sketch);
            return true;
        }
        if (line.vertical) {
            QSharedPointer<BarChartSketch> sketch = findChartBase(box);
            if (!sketch) {
                showError(tr("Can't find chart base"));
                return false;
            }
            const double x = centreX(box);
            // Two bars at the same whole x would share a column border and leave one column
            // without width, so the second is refused.
            if (sketch->barXs.contains(x)) {
                showError(tr("Please draw chart bar not so close to other"));
                return false;
            }
            sketch->barXs.append(x);
            // The area grows to 50 above the bar, so that a number written there meets it in
            // findChartBase(). A bar whose top is at y 120 takes the area up to y 70.
            sketch->area = sketch->area.united(box.adjusted(0, -kBarReach, 0, 0));
            sketch->strokes.append(stroke);
            return true;
        }
        showError(tr("Only vertical or horizontal lines are accepted"));
        return false;
    }
    // Whatever is not a straight line is tried as a number, but only if it lies on exactly one
    // sketch.
    QSharedPointer<BarChartSketch> sketch = findChartBase(box);
    if (sketch && addValue(sketch, stroke, path, box))
        return true;
    showError(failedMessage());
    return false;
}

bool InkformBarChart::addValue(const QSharedPointer<BarChartSketch> &sketch, BObject *stroke,
                               const QPainterPath &path, const QRectF &box)
{
    // readText() takes no argument; the path is handed over through this member and has to be set
    // first.
    m_textPath = path;
    const QString text = readText();
    if (!isNumber(text))
        return false;
    // Nothing is stored until both the text and the position have passed, so a refused stroke
    // leaves the sketch as it was.
    const double x = centreX(box);
    if (sketch->valueXs.contains(x))
        return false;
    sketch->valueXs.append(x);
    sketch->valueTexts.insert(x, text);
    sketch->strokes.append(stroke);
    return true;
}

QSharedPointer<BarChartSketch> InkformBarChart::findChartBase(const QRectF &box) const
{
    QSharedPointer<BarChartSketch> found;
    for (const QSharedPointer<BarChartSketch> &sketch : m_bases) {
        if (!sketch->area.intersects(box))
            continue;
        // A second hit makes the choice ambiguous. Areas grow with their bars, so sketches that
        // began apart can come to overlap.
        if (found)
            return {};
        found = sketch;
    }
    return found;
}

bool InkformBarChart::isFreeArea(const QRectF &box) const
{
    return std::none_of(m_bases.cbegin(), m_bases.cend(),
                        [&box](const QSharedPointer<BarChartSketch> &sketch) {
                            return sketch->area.intersects(box);
                        });
}

// Borders lie halfway between neighbours, which requires sorted positions. Bars at 100, 200 and
// 300 with lo 50 and hi 350 give the columns 50 to 150, 150 to 250 and 250 to 350.
QVector<ValueColumn> InkformBarChart::valueColumns(const QVector<double> &positions, double lo,
                                                   double hi)
{
    QVector<ValueColumn> columns;
    const int n = positions.size();
    for (int i = 0; i < n; ++i) {
        ValueColumn column;
        column.from = i == 0 ? lo : positions.at(i) - (positions.at(i) - positions.at(i - 1)) / 2;
        column.to = i == n - 1 ? hi : positions.at(i) + (positions.at(i + 1) - positions.at(i)) / 2;
        columns.append(column);
    }
    return columns;
}

void InkformBarChart::assignValues(QVector<ValueColumn> &columns, const QVector<double> &valueXs,
                                   const QMap<double, QString> &valueTexts)
{
    for (const double x : valueXs) {
        for (ValueColumn &column : columns) {
            // The left border belongs to the column and the right one does not, so a number
            // exactly on a border at 150 goes to the right-hand column alone. One outside lo to hi
            // lands in no column and is ignored.
            if (column.from <= x && x < column.to) {
                column.parts.insert(x, valueTexts.value(x));
                break;
            }
        }
    }
    for (ValueColumn &column : columns) {
        // The map is ordered by x, so digits written as separate strokes join in reading order:
        // "1" at 95 and "5" at 103 give "15".
        for (const QString &part : qAsConst(column.parts)) {
            column.text += part;
            column.hasText = true;
        }
        bool ok = false;
        const double value = column.text.toDouble(&ok);
        // Parts that are numbers singly may not form one together: "1.5" and "2.5" join to
        // "1.52.5", which counts as text but has the value 0.
        column.value = ok ? value : 0.0;
    }
}

bool InkformBarChart::isComplete(const QSharedPointer<BarChartSketch> &sketch) const
{
    // all_of over no columns is true, so without this check a bare base line would pass as
    // complete.
    if (sketch->barXs.isEmpty())
        return false;
    // The order is kept in the shared sketch although the method is const, and buildObjects()
    // relies on it when it forms the columns again.
    std::sort(sketch->barXs.begin(), sketch->barXs.end());
    QVector<ValueColumn> columns = valueColumns(sketch->barXs, sketch->band.left(),
                                                sketch->band.left() + sketch->band.width());
    assignValues(columns, sketch->valueXs, sketch->valueTexts);
    return std::all_of(columns.cbegin(), columns.cend(),
                       [](const ValueColumn &column) { return column.hasText; });
}

void InkformBarChart::buildObjects()
{
    ToolSelection::instance()->setInkformTextEditActive(false);
    // The index moves on only past a sketch that stays. Removing a finished one shifts the next
    // into its place.
    for (int i = 0; i < m_bases.size();) {
        const QSharedPointer<BarChartSketch> sketch = m_bases.at(i);
        if (!isComplete(sketch)) {
            ++i;
            continue;
        }
        QVector<ValueColumn> columns = valueColumns(sketch->barXs, sketch->band.left(),
                                                    sketch->band.left() + sketch->band.width());
        assignValues(columns, sketch->valueXs, sketch->valueTexts);
        QList<double> values;
        for (const ValueColumn &column : qAsConst(columns))
            values.append(column.value);

        auto *chart = new Chart(QString());
        chart->moveCenterTo(towardZero(sketch->area.center().x()),
                            towardZero(sketch->area.center().y()));
        chart->setSelected(true);
        ChartData data;
        data.type = 1;
        data.backgroundColor = Qt::transparent;
        data.values = values;
        // Needs data.values filled in already, because their number decides how many labels the
        // strokes are split into.
        readCaptions(sketch, data);
        data.title = sketch->title;
        while (sketch->labels.size() < data.values.size())
            sketch->labels.append(QString());
        data.labels = sketch->labels;
        chart->setChartData(data);

        // The title and label strokes go with the sketch; they never became page objects.
        BObjectList removed = GuardedObject::living(sketch->strokes);
        removed += GuardedObject::living(sketch->descriptionStrokes);
        // Taken out before the signal, so a slot that calls back into the recogniser no longer
        // finds this sketch. The local pointer keeps it alive until the end of the pass.
        m_bases.removeAt(i);
        emit recognitionFinished({chart}, removed);
    }
}

void InkformBarChart::readCaptions(const QSharedPointer<BarChartSketch> &sketch, ChartData &data)
{
    ToolSelection *tools = ToolSelection::instance();
    tools->setInkformTextEditActive(true);
    BObjectList titleStrokes;
    BObjectList labelStrokes;
    for (BObject *stroke : GuardedObject::living(sketch->descriptionStrokes)) {
        const QRectF r = boxOf(stroke);
        // y grows downwards, so a stroke is part of the title only if its bottom edge is above the
        // band. With the band's top at 195, a stroke from 150 to 180 is title and one from 150 to
        // 210 is label.
        if (sketch->band.top() > r.y() + r.height())
            titleStrokes.append(stroke);
        else
            labelStrokes.append(stroke);
    }
    sketch->title = readGroup(titleStrokes);
    sketch->labels.clear();
    if (!labelStrokes.isEmpty()) {
        // With a single value there is no gap to split at, and all the strokes form one label.
        if (data.values.size() <= 1)
            m_labelGroups = {labelStrokes};
        else
            groupLabelStrokes(labelStrokes, data);
        sketch->labels = readLabels(m_labelGroups, data.values.size(),
                                    [this](const BObjectList &group) { return readGroup(group); });
    }
    while (sketch->labels.size() < data.values.size())
        sketch->labels.append(QString());
    tools->setInkformTextEditActive(false);
}

// Strokes at x 10, 14, 60 and 64 have the gaps 0, 4, 46 and 4. For n = 2 only 46 is kept as a
// separator, which gives the groups 10, 14 and 60, 64.
QList<BObjectList> InkformBarChart::groupStrokes(const BObjectList &strokes, int n)
{
    QVector<double> positions;
    QMap<double, BObject *> byPosition;
    for (BObject *stroke : strokes) {
        const double x = boxOf(stroke).center().x();
        positions.append(x);
        byPosition.insert(x, stroke);
    }
    std::sort(positions.begin(), positions.end());
    QVector<double> gaps;
    for (int k = 0; k < positions.size(); ++k)
        gaps.append(k == 0 ? 0.0 : positions.at(k) - positions.at(k - 1));
    QVector<double> separators = gaps;
    std::sort(separators.begin(), separators.end());
    // Removes the narrowest gaps first. With fewer strokes than labels the leading 0 survives as
    // well: strokes at 10 and 60 with n = 3 keep 0 and 50, and the first group comes out empty.
    while (!separators.isEmpty() && separators.size() > std::max(0, n - 1))
        separators.removeFirst();

    QList<BObjectList> groups;
    BObjectList current;
    for (int k = 0; k < positions.size(); ++k) {
        // Gaps are compared by value, so one as wide as a separator splits too, and evenly spaced
        // strokes can give more than n groups.
        if (separators.contains(gaps.at(k))) {
            groups.append(current);
            current.clear();
        }
        current.append(byPosition.value(positions.at(k)));
    }
    groups.append(current);
    return groups;
}

void InkformBarChart::groupLabelStrokes(const BObjectList &strokes, const ChartData &data)
{
    m_labelGroups = groupStrokes(strokes, data.values.size());
}

QStringList InkformBarChart::readLabels(const QList<BObjectList> &groups, int count,
                                        const GroupReader &read)
{
    QMap<double, QString> texts;
    QVector<double> positions;
    for (const BObjectList &group : groups) {
        const QString text = read(group);
        double x = 0.0;
        // A group is placed by its first stroke. An empty one has no position of its own: at the
        // front it gets -100, later on a spot just right of the group before it, so that sorting
        // keeps its turn.
        if (!group.isEmpty())
            x = boxOf(group.first()).center().x();
        else
            x = positions.isEmpty() ? -100.0 : positions.last() + 0.1;
        texts.insert(x, text);
        positions.append(x);
    }
    std::sort(positions.begin(), positions.end());
    QStringList labels;
    for (const double x : qAsConst(positions))
        labels.append(texts.value(x));
    while (labels.size() < count)
        labels.append(QString());
    qDebug() << "Chart labels:" << labels;
    return labels;
}

bool InkformBarChart::handleDescriptionStroke(BObject *stroke, const QPainterPath &path)
{
    const QPointF c = path.controlPointRect().normalized().center();
    QSharedPointer<BarChartSketch> nearest;
    double best = std::numeric_limits<double>::max();
    for (const QSharedPointer<BarChartSketch> &sketch : qAsConst(m_bases)) {
        const double distance = pointDistance(sketch->area.center(), c);
        // The nearest centre wins however far away it is, since captions are written outside the
        // area. On a tie the older sketch is kept.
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

void InkformBarChart::reset()
{
    // Works on a copy with the member already cleared, so that slots reacting to the signals see
    // no sketches and cannot disturb the loop.
    const QVector<QSharedPointer<BarChartSketch>> sketches = m_bases;
    m_bases.clear();
    for (const QSharedPointer<BarChartSketch> &sketch : sketches) {
        BObjectList removed = GuardedObject::living(sketch->strokes);
        removed += GuardedObject::living(sketch->descriptionStrokes);
        emit recognitionFinished({}, removed);
    }
}

#include "moc_inkformbarchart.cpp"
