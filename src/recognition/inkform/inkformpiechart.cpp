/*
 * Collects pen strokes into pie sketches and turns the finished ones into Chart objects. Radii,
 * numbers and descriptions are filed by their angle in radians round the outline's centre, and are
 * matched to each other only when sectors() and sectorOf() run. The text-edit flag of
 * ToolSelection decides whether a stroke goes to handleDescriptionStroke() or to
 * handleClassifiedStroke(). buildObjects() first closes the description in progress, then takes
 * each finished sketch out of m_charts and leaves the others for more strokes.
 */
#include "inkformpiechart.h"

#include "base/pathgeometry.h"
#include "inkformgeometry.h"
#include "objects/chart.h"
#include "objects/chartdata.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kDescriptionDelayMs = 1500;
constexpr double kCenterZoneFactor = 0.3;
// The share by which a line may miss its expected length: for a radius of 100, lengths from 60 to
// 140 pass.
constexpr double kLengthTolerance = 0.4;
// Only marked for translation here; tr() looks it up when the message is shown.
const char *const kBadLength
        = QT_TRANSLATE_NOOP("InkformPieChart", "Line doesn't have proper length");
const QString kSeparator(67, QLatin1Char('='));
} // namespace

InkformPieChart::InkformPieChart()
    : InkformRecognizer(nullptr)
{
}

// Leaves the description strokes and the timer alone; reset() deals with both itself.
void InkformPieChart::clearDescriptionState()
{
    m_descriptionPending = false;
    m_cellMark = GuardedObject();
}

void InkformPieChart::addOutline(BObject *stroke, const QRectF &rect)
{
    auto chart = QSharedPointer<ChartInfo>::create();
    chart->rect = rect.normalized();
    // Cut to whole units: an outline of 205 by 105 gets a zone of 61 by 31.
    const QSizeF zone(static_cast<int>(kCenterZoneFactor * chart->rect.width()),
                      static_cast<int>(kCenterZoneFactor * chart->rect.height()));
    chart->centerZone = QRectF(QPointF(), zone);
    chart->centerZone.moveCenter(chart->rect.center());
    chart->objects.append(stroke);
    m_charts.append(chart);
}

bool InkformPieChart::handleStroke(BObject *stroke, const QPainterPath &path)
{
    if (ToolSelection::instance()->isInkformTextEditActive())
        return handleDescriptionStroke(stroke, path);
    return handleClassifiedStroke(stroke, path, m_shapeRecognizer.recognize(flattenPath(path)));
}

bool InkformPieChart::handleClassifiedStroke(BObject *stroke, const QPainterPath &path,
                                             int templateIndex)
{
    // A failure left by an earlier stroke must not be taken for this one's.
    m_readFailure.clear();
    const QRectF r = path.controlPointRect().normalized();
    // A radius drawn straight up or across has a box of no width, which meets no rectangle:
    // it is looked for with a pixel round it.
    const QRectF reach = r.adjusted(-0.5, -0.5, 0.5, 0.5);
    const bool outline = templateIndex == 1 || templateIndex == 12 || templateIndex == 15
                         || templateIndex == 16;
    if (outline && isFreeArea(r)) {
        addOutline(stroke, r);
        return true;
    }
    // An outline drawn over a chart is read as handwriting: a zero, most likely.
    QSharedPointer<ChartInfo> chart = findChart(reach);
    if (chart) {
        // Indices 2 and 3 are the straight lines; every other index is tried as a number.
        if (templateIndex == 2 || templateIndex == 3) {
            if (handleRadius(*chart, stroke, r, templateIndex))
                return true;
        } else if (handleNumber(*chart, stroke, path, r)) {
            return true;
        }
        // The handler has already shown its own message, so the general one is left out.
        if (m_refused)
            return false;
    }
    showError(failedMessage());
    return false;
}

bool InkformPieChart::handleRadius(ChartInfo &chart, BObject *stroke, const QRectF &r,
                                   int templateIndex)
{
    m_refused = false;
    // The box alone does not tell which diagonal was drawn, so the index picks it: 2 falls from
    // top left to bottom right, 3 joins bottom left and top right.
    const QPointF a = templateIndex == 2 ? r.bottomRight() : r.bottomLeft();
    const QPointF b = templateIndex == 2 ? r.topLeft() : r.topRight();
    const double length = QLineF(a, b).length();
    // The mean of the two half axes: 75 for an outline of 200 by 100.
    const double radius = (chart.rect.width() + chart.rect.height()) / 4;
    const QPointF centre = chart.rect.center();
    const bool aInside = chart.centerZone.contains(a);
    const bool bInside = chart.centerZone.contains(b);
    if (aInside || bInside) {
        const QPointF outer = bInside && !aInside ? a : b;
        if (std::abs(length / radius - 1) > kLengthTolerance) {
            m_refused = true;
            showError(tr(kBadLength));
            return false;
        }
        const double angle = directionAngle(centre, outer);
        // A second border at the same angle would make a sector of no width. m_refused stays
        // false, so the caller shows the general message.
        if (chart.angles.contains(angle))
            return false;
        chart.angles.append(angle);
        chart.objects.append(stroke);
        return true;
    }
    // With no end near the centre the line can only be a diameter. The flag is set ahead for the
    // two refusals below, which have their own messages, and cleared once the line passes.
    m_refused = true;
    if (!chart.centerZone.intersects(r.adjusted(-0.5, -0.5, 0.5, 0.5))) {
        showError(tr("Line endpoints should intersects center"));
        return false;
    }
    if (std::abs(length / (2 * radius) - 1) > kLengthTolerance) {
        showError(tr(kBadLength));
        return false;
    }
    m_refused = false;
    // A diameter is two radii, one angle for each end. An angle already there is passed over, not
    // refused, since the other end may still add a border.
    for (const QPointF &end : {a, b}) {
        const double angle = directionAngle(centre, end);
        if (!chart.angles.contains(angle))
            chart.angles.append(angle);
    }
    chart.objects.append(stroke);
    return true;
}

bool InkformPieChart::handleNumber(ChartInfo &chart, BObject *stroke, const QPainterPath &path,
                                   const QRectF &r)
{
    m_refused = false;
    m_textPath = path;
    const QString text = readText();
    static const QStringList strokesOnly{QStringLiteral("-"), QStringLiteral("|"),
                                         QStringLiteral("/"), QStringLiteral("\\")};
    // Nothing read, or a lone bar, is no number; the caller's general message answers it.
    if (text.isEmpty() || strokesOnly.contains(text))
        return false;
    bool ok = false;
    text.toDouble(&ok);
    if (!ok) {
        m_refused = true;
        showError(tr("Can't recognize digit, please try again"));
        return false;
    }
    const double angle = directionAngle(chart.rect.center(), r.center());
    qDebug() << "CURRENT OBJECT ANGLE:" << angle;
    // The digits of one number may be separate strokes, each filed under its own angle. At an
    // equal angle the new entry would replace the old one, so it is refused.
    if (chart.valueRects.contains(angle))
        return false;
    chart.valueRects.insert(angle, stroke && stroke->graphicsItem()
                                           ? stroke->graphicsItem()->sceneBoundingRect()
                                           : r);
    // Both maps need the same key: buildObjects() finds the text by the angle of its rectangle.
    chart.valueTexts.insert(angle, text);
    chart.objects.append(stroke);
    return true;
}

QSharedPointer<InkformPieChart::ChartInfo> InkformPieChart::findChart(const QRectF &area) const
{
    QSharedPointer<ChartInfo> found;
    for (const QSharedPointer<ChartInfo> &chart : m_charts) {
        if (!chart->rect.intersects(area))
            continue;
        if (found)
            return {};
        found = chart;
    }
    return found;
}

// Not the same as findChart() being null, which also happens when the area meets several charts;
// an outline drawn across two of them must not start a third.
bool InkformPieChart::isFreeArea(const QRectF &area) const
{
    for (const QSharedPointer<ChartInfo> &chart : m_charts) {
        if (chart->rect.intersects(area))
            return false;
    }
    return true;
}

void InkformPieChart::startDescriptionTimer()
{
    // Connected only once: a second connection would run the slot twice for each timeout.
    if (!m_timerReady) {
        m_timerReady = true;
        m_descriptionTimer.setSingleShot(true);
        m_descriptionTimer.setInterval(kDescriptionDelayMs);
        connect(&m_descriptionTimer, &QTimer::timeout, this,
                &InkformRecognizer::descriptionTimerTimeout);
    }
    // Starting a running timer begins the wait anew, so it counts from the last stroke.
    m_descriptionTimer.start();
}

// The first point alone tells a mark from writing: on a chart it sets a cell mark, elsewhere it
// continues the description in progress.
bool InkformPieChart::handleDescriptionStroke(BObject *stroke, const QPainterPath &path)
{
    const QPointF first = path.elementCount() > 0 ? QPointF(path.elementAt(0)) : QPointF();
    const QRectF p = QRectF(first, QSizeF(1, 1)).normalized();
    QSharedPointer<ChartInfo> chart;
    if (m_descriptionPending) {
        if (!findChart(p)) {
            m_textObjects.append(stroke);
            startDescriptionTimer();
            return true;
        }
        // A new cell mark: the description so far ends here.
        if (m_textObjects.isEmpty()) {
            // The earlier mark got no text, and the new one takes its place below, so it leaves
            // the board.
            if (m_cellMark)
                emit processAuxilaryObjects({}, {m_cellMark.get()});
        } else {
            finishDescription();
        }
        chart = findChart(p);
    } else {
        m_descriptionAnchor = p;
        chart = findChart(p);
        if (!chart) {
            // With no description in progress, a stroke off the charts has nothing to label and is
            // taken away.
            BObjectList dropped{stroke};
            if (m_cellMark)
                dropped.append(m_cellMark.get());
            emit processAuxilaryObjects({}, dropped);
            m_cellMark = GuardedObject();
            showError(tr("Select cell for description"));
            return false;
        }
    }
    if (!chart)
        return false;
    m_cellMark = stroke;
    m_descriptionAnchor = p;
    m_descriptionPending = true;
    // The mark decides which sector gets the label; where the text is written does not matter.
    m_descriptionAngle = directionAngle(chart->rect.center(), p.center());
    qDebug() << "CURRENT DESCRIPTION ANGLE:" << m_descriptionAngle;
    showError(tr("Creating new description"));
    return true;
}

void InkformPieChart::finishDescription()
{
    if (!m_descriptionPending)
        return;
    // Stopped first, or it could still fire for a description already dealt with.
    m_descriptionTimer.stop();
    const QString text = readText();
    if (text.isEmpty()) {
        dropDescription(QStringLiteral("Text is empty!"));
        return;
    }
    QSharedPointer<ChartInfo> chart = findChart(m_descriptionAnchor);
    if (!chart) {
        dropDescription(QStringLiteral("ChartInfo not found!"));
        return;
    }
    // Text at an equal angle replaces the earlier one. From here on the mark and the strokes
    // belong to the chart and leave the board with it.
    chart->descriptions.insert(m_descriptionAngle, text);
    if (m_cellMark)
        chart->objects.append(m_cellMark);
    chart->objects.append(m_textObjects);
    m_textObjects.clear();
    m_cellMark = GuardedObject();
    m_descriptionPending = false;
}

void InkformPieChart::dropDescription(const QString &message)
{
    // Gathered before the members are cleared below.
    BObjectList dropped;
    if (m_cellMark)
        dropped.append(m_cellMark.get());
    dropped.append(GuardedObject::living(m_textObjects));
    if (!dropped.isEmpty())
        emit processAuxilaryObjects({}, dropped);
    m_textObjects.clear();
    m_cellMark = GuardedObject();
    m_descriptionPending = false;
    showError(message);
}

QVector<InkformPieChart::Sector> InkformPieChart::sectors(ChartInfo &chart)
{
    // Neighbours in the list must be neighbours on the circle. Radii at 1, 2 and 4 give the
    // sectors 1 to 2, 2 to 4 and 4 to 1.
    std::sort(chart.angles.begin(), chart.angles.end());
    QVector<Sector> result;
    const int n = chart.angles.size();
    if (n == 1) {
        // A single radius bounds the whole circle, so from and to are equal.
        Sector only;
        only.from = only.to = chart.angles.first();
        result.append(only);
        return result;
    }
    for (int i = 0; i + 1 < n; ++i) {
        Sector sector;
        sector.from = chart.angles.at(i);
        sector.to = chart.angles.at(i + 1);
        result.append(sector);
    }
    if (n >= 2) {
        Sector wrap;
        wrap.from = chart.angles.last();
        wrap.to = chart.angles.first();
        result.append(wrap);
    }
    return result;
}

int InkformPieChart::sectorOf(const QVector<Sector> &sectors, double angle)
{
    for (int i = 0; i < sectors.size(); ++i) {
        const Sector &s = sectors.at(i);
        // The wrap-around sector, the one with from > to, takes whatever reaches it and so has to
        // come last. With radii at 1, 2 and 4, angle 3 gives index 1, while 5 and 0.5 both give 2.
        if ((s.from < angle && angle < s.to) || s.from > s.to || sectors.size() == 1)
            return i;
    }
    return -1;
}

bool InkformPieChart::isComplete(ChartInfo &chart) const
{
    // A side effect to know of: each check turns the text-edit mode off, so the next stroke is
    // read as part of a chart.
    ToolSelection::instance()->setInkformTextEditActive(false);
    // Fewer entries than radii cannot fill every sector; more are fine, as a number may take
    // several strokes. Without radii there are no sectors, and all_of() would be true for the
    // empty list.
    if (chart.valueRects.size() < chart.angles.size() || chart.angles.isEmpty())
        return false;
    QVector<Sector> parts = sectors(chart);
    for (auto it = chart.valueRects.cbegin(); it != chart.valueRects.cend(); ++it) {
        const int index = sectorOf(parts, it.key());
        if (index >= 0)
            parts[index].hasValue = true;
    }
    return std::all_of(parts.cbegin(), parts.cend(), [](const Sector &s) { return s.hasValue; });
}

QList<double> InkformPieChart::drawnShares(ChartInfo &chart)
{
    const QVector<Sector> parts = sectors(chart);
    QList<double> shares;
    for (const Sector &sector : parts) {
        double span = sector.to - sector.from;
        // The wrap-around sector from 4.71 to 1.57 spans -3.14, with a full turn added 3.14, which
        // is 50 percent. A lone radius spans 0 and gets the full 100.
        if (span <= 0)
            span += 2 * M_PI;
        // Percent of the circle, to one decimal: what the teacher drew, not a false precision.
        shares.append(std::round(span / (2 * M_PI) * 1000) / 10);
    }
    return shares;
}

void InkformPieChart::buildObjects()
{
    finishDescription();
    bool unfinished = false;
    // The index moves on only past a sketch that stays; when one is built and removed, the next
    // slides into its place.
    for (int i = 0; i < m_charts.size();) {
        QSharedPointer<ChartInfo> info = m_charts.at(i);
        // Radii without any number: the sectors take the sizes they were drawn at.
        const bool drawnOnly
                = !isComplete(*info) && !info->angles.isEmpty() && info->valueRects.isEmpty();
        if (!drawnOnly && !isComplete(*info)) {
            unfinished = true;
            ++i;
            continue;
        }
        QVector<Sector> parts = sectors(*info);
        if (drawnOnly) {
            const QList<double> shares = drawnShares(*info);
            for (int s = 0; s < parts.size(); ++s) {
                parts[s].value = shares.at(s);
                parts[s].valueText = QString::number(shares.at(s));
            }
        }
        for (auto it = info->valueRects.cbegin(); it != info->valueRects.cend(); ++it) {
            const int index = sectorOf(parts, it.key());
            if (index < 0)
                continue;
            const double centre = it.value().x() + it.value().width() / 2;
            // The map sorts by x, so the pieces join from left to right in whatever order they
            // were written: 1 at x 40 and 2 at x 55 make 12.
            parts[index].valueParts.insert(centre, info->valueTexts.value(it.key()));
        }
        for (Sector &sector : parts) {
            if (drawnOnly)
                break;
            for (const QString &piece : qAsConst(sector.valueParts))
                sector.valueText += piece;
            // Pieces that are numbers alone may not be one together: 1.5 and 2.5 join to 1.52.5,
            // and the sector counts as 0.
            bool ok = false;
            const double value = sector.valueText.toDouble(&ok);
            sector.value = ok ? value : 0.0;
        }
        qDebug().noquote() << kSeparator;
        for (const Sector &sector : qAsConst(parts))
            qDebug() << sector.from << sector.to << sector.value;
        for (auto it = info->descriptions.cbegin(); it != info->descriptions.cend(); ++it)
            qDebug() << it.key() << it.value();
        qDebug().noquote() << kSeparator;

        QStringList labels;
        QList<double> used;
        for (const Sector &sector : qAsConst(parts)) {
            // Every sector adds a label, if only an empty one, so that labels and values share
            // their index.
            QString label;
            for (auto it = info->descriptions.cbegin(); it != info->descriptions.cend(); ++it) {
                if (sector.from < it.key() && it.key() < sector.to) {
                    qDebug() << "ANGLES:" << sector.from << sector.to << it.key() << it.value();
                    label += it.value();
                    used.append(it.key());
                }
            }
            qDebug() << "ADDING SECTOR" << sector.value << label;
            labels.append(label);
        }
        // No angle passes the test above for the wrap-around sector, where from > to, or for a
        // lone one, where they are equal. Descriptions left over go to the last label, which is
        // that sector's.
        for (auto it = info->descriptions.cbegin(); it != info->descriptions.cend(); ++it) {
            if (!used.contains(it.key()) && !labels.isEmpty())
                labels.last() = it.value();
        }

        QList<double> values;
        for (const Sector &sector : qAsConst(parts))
            values.append(sector.value);
        auto *chart = new Chart(QString());
        // The centre is that of a square on the shorter side, set in the outline's top left
        // corner: 50, 50 for an outline of 200 by 100 at the origin.
        const int side = static_cast<int>(std::min(info->rect.width(), info->rect.height()));
        chart->moveCenterTo(static_cast<int>(info->rect.x() + side / 2),
                            static_cast<int>(info->rect.y() + side / 2));
        chart->setSelected(true);
        ChartData data;
        data.title.clear();
        data.labels = labels;
        data.backgroundColor = Qt::transparent;
        data.values = values;
        chart->setChartData(data);
        // Taken out before the signal, so that a slot finds the sketch gone; info still holds it
        // for the next line.
        m_charts.removeAt(i);
        emit recognitionFinished({chart}, GuardedObject::living(info->objects));
    }
    // A sketch the start leaves as it was says what it lacks, rather than nothing happening.
    if (unfinished)
        showError(tr("Draw radii from the centre of the circle, and write a number in every "
                     "sector or in none"));
}

void InkformPieChart::reset()
{
    // A description being written goes with the sketch it labels: its mark and strokes would
    // otherwise stay as ink no tool reaches, and a later chart there could take its text.
    m_descriptionTimer.stop();
    // These strokes join a chart's objects only in finishDescription(), so the loop over the
    // charts below would miss them.
    BObjectList description;
    if (m_cellMark)
        description.append(m_cellMark.get());
    description.append(GuardedObject::living(m_textObjects));
    m_textObjects.clear();
    clearDescriptionState();

    // The copy lets m_charts be emptied before the signals: a slot calling back finds no sketch
    // and cannot change the list being walked.
    const QList<QSharedPointer<ChartInfo>> charts = m_charts;
    m_charts.clear();
    for (const QSharedPointer<ChartInfo> &chart : charts)
        emit recognitionFinished({}, GuardedObject::living(chart->objects));
    if (!description.isEmpty())
        emit recognitionFinished({}, description);
}

#include "moc_inkformpiechart.cpp"
