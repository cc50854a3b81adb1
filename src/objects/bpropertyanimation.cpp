/*
 * Animates one property of one object, from values decoded out of record texts. parseValues must
 * succeed first: it picks the start and end values by property name and may replace the duration.
 * On each tick interpolated then computes the value in between, with paths drawn according to the
 * object's tool, and onBaseValueChanged sends it on together with the property name and object id.
 * A paint brush is the exception to values depending on progress alone, since brushPiece also
 * reads and advances the progress stored in the brush object.
 */
#include "bpropertyanimation.h"

#include "base/datastreamcodec.h"
#include "model/boardviewaccess.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "records/recordcodec.h"
#include "records/toolselection.h"

#include <QBrush>
#include <QDebug>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace {
constexpr int kTimePerHtmlState = 80;
// A fraction of the whole length, so a full outline is traced in 200 pieces.
constexpr double kOutlineStep = 0.005;
constexpr int kArrowHeadExtra = 15;
constexpr int kSegmentEndExtra = 2;
constexpr int kWaveUnitPerPenWidth = 6;
// Upper bound in bytes, 8 MiB, for the unpacked size a text state may claim.
constexpr quint32 kLargestHtmlState = 8 * 1024 * 1024;
const QString kPath = QStringLiteral("path");
const QString kBrush = QStringLiteral("brush");
const QString kPen = QStringLiteral("pen");
const QString kTransform = QStringLiteral("transform");
const QString kHtmlText = QStringLiteral("htmlText");
const QStringList kProgressKeys{QStringLiteral("fileSource"), QStringLiteral("pixmap"),
                                QStringLiteral("deleteObject"),
                                QStringLiteral("animationEraserParent")};
// Recorded states are joined to this head, and parseValues closes the body and html tags after
// them.
const QString kHtmlHead = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
        "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" />"
        "<style type=\"text/css\">\np, li { white-space: pre-wrap; }\n</style></head>");

// Text states may come from a peer's change set; one that claims an absurd size is dropped
// rather than allocated.
QByteArray uncompressState(const QByteArray &compressed)
{
    if (compressed.size() < 4)
        return QByteArray();
    // Data from qCompress starts with the unpacked size in four bytes, highest first, so 00 00 10
    // 00 claims 4096. The casts to quint8 keep bytes above 127 from being sign-extended.
    const quint32 claimed
            = (quint32(quint8(compressed.at(0))) << 24) | (quint32(quint8(compressed.at(1))) << 16)
              | (quint32(quint8(compressed.at(2))) << 8) | quint32(quint8(compressed.at(3)));
    if (claimed > kLargestHtmlState) {
        qDebug() << "Animation text state too large, skipped:" << claimed;
        return QByteArray();
    }
    return qUncompress(compressed);
}

// Curve elements are logged and left out; round outlines go through traceOutline instead.
void appendElement(QPainterPath &path, const QPainterPath::Element &element)
{
    if (element.isMoveTo())
        path.moveTo(element.x, element.y);
    else if (element.isLineTo())
        path.lineTo(element.x, element.y);
    else
        qDebug() << "Warning: animating curved element.";
}

// Reveals the elements of the target path in equal shares of the progress.
QPainterPath revealPath(const QPainterPath &from, const QPainterPath &to, qreal progress)
{
    // With fewer than two elements there is nothing to reveal, and a single one would make the
    // share below divide by zero.
    const int count = to.elementCount();
    if (count < 2)
        return to;
    // Fully revealed, a path drawn from nothing is its target.
    if (progress >= 1.0 && from.elementCount() == 0 && to.elementAt(0).isMoveTo())
        return to;
    QPainterPath result = from;
    if (result.elementCount() == 0)
        result.moveTo(to.elementAt(0));
    // Five elements give a share of 0.25. At a progress of 0.6, elements 1 and 2 are complete, and
    // t = (0.6 - 0.5) / 0.25 = 0.4 places the tip between elements 2 and 3.
    const qreal share = 1.0 / (count - 1);
    int k = 1;
    for (; k < count && progress >= k * share; ++k)
        appendElement(result, to.elementAt(k));
    if (progress < 1.0 && k < count) {
        const QPointF a = to.elementAt(k - 1);
        const QPointF b = to.elementAt(k);
        const qreal t = (progress - (k - 1) * share) / share;
        result.lineTo(a + (b - a) * t);
    }
    return result;
}

// These tools are drawn by interpolateLine from a few end points. T_LINE_LINE and T_LINE_ARC
// belong to the same group but need their whole path, so revealPath and traceOutline handle them.
bool isStraightLineTool(int type)
{
    return ToolSelection::toolGroup(type) == ToolSelection::T_LINE
           && type != ToolSelection::T_LINE_LINE && type != ToolSelection::T_LINE_ARC;
}

bool isRoundOutline(int type)
{
    return type == ToolSelection::T_SHAPE_ELLIPSE || type == ToolSelection::T_SHAPE_CIRCLE
           || type == ToolSelection::T_LINE_ARC;
}

// Shapes with round outlines are traced along their length rather than element by element.
QPainterPath traceOutline(const QPainterPath &from, const QPainterPath &to, qreal progress,
                          bool close)
{
    QPainterPath result = from;
    if (result.elementCount() == 0 && to.elementCount() > 0)
        result.moveTo(to.pointAtPercent(0));
    const qreal total = to.length();
    if (total <= 0)
        return result;
    // Progress covers the length the target has beyond the start path. From an empty start, 0.5
    // gives a reach of 0.5 and about 100 points along the outline.
    const qreal reach = (total - from.length()) * progress / total;
    for (int k = 0; k * kOutlineStep < reach && k * kOutlineStep <= 1.0; ++k)
        result.lineTo(to.pointAtPercent(k * kOutlineStep));
    // Tracing from nothing ends one step short of the full length, so a closed shape gets a final
    // line back to its first point. An arc stays open.
    if (close && progress >= 1.0 && result.elementCount() > 0) {
        result.moveTo(result.elementAt(result.elementCount() - 1));
        result.lineTo(result.elementAt(0));
    }
    return result;
}
} // namespace

BPropertyAnimation::BPropertyAnimation(const QString &objectId, const QString &propertyName,
                                       const QString &fromText, const QString &toText,
                                       int baseDuration, const QString &extraText)
    : m_objectId(objectId)
    , m_propertyName(propertyName)
    , m_fromText(fromText)
    , m_toText(toText)
    , m_baseDuration(baseDuration)
    , m_extraText(extraText)
{
    // Qt rejects negative durations, so they are raised to 0. The base duration is stored apart
    // from the running one, which lets the replay's speed be changed repeatedly from the same
    // figure.
    setDuration(qMax(0, baseDuration));
    connect(this, &QVariantAnimation::valueChanged, this, &BPropertyAnimation::onBaseValueChanged);
}

// Looks the object up anew on each call and returns null if it is not there. A step without a page
// of its own uses the page in view.
BObject *BPropertyAnimation::object() const
{
    BPage *page = m_page ? m_page.data() : BoardViewAccess::pageInView();
    return page ? page->objectById(m_objectId) : nullptr;
}

// Decodes both texts into start and end values; false means the step has nothing to show and must
// not be played. Call it once per step, since a fresh line multiplies its base duration here.
// Fresh replaces the old value by a blank one.
bool BPropertyAnimation::parseValues(bool fresh)
{
    // Equal texts mean no change, except for text with recorded states, which may still differ in
    // between.
    if (m_fromText == m_toText && (m_propertyName != kHtmlText || m_extraText.isEmpty()))
        return false;
    if (m_propertyName == kPath) {
        BObject *target = object();
        if (target && target->objectType() == ToolSelection::T_PEN_LASER)
            return false;
        if (fresh && target && target->objectType() == ToolSelection::T_LINE_LINE) {
            // Each segment of a straight line gets the step's time.
            if (auto *line = dynamic_cast<BPath *>(target)) {
                // The count comes from the object's present path: 5 elements are 4 segments, so
                // 250 ms become 1000.
                m_baseDuration = qMax(0, line->path().elementCount() - 1) * m_baseDuration;
                setDuration(m_baseDuration);
            }
        }
        // Parallel and wave lines get a step when they are first drawn, not for later changes of
        // their path.
        if (!fresh && target
            && (target->objectType() == ToolSelection::T_LINE_PARALLEL
                || target->objectType() == ToolSelection::T_LINE_WAVE))
            return false;
        const QPainterPath from = fresh ? QPainterPath() : pathFromBase64(m_fromText);
        const QPainterPath to = pathFromBase64(m_toText);
        if (to.isEmpty() || from == to)
            return false;
        setStartValue(QVariant::fromValue(from));
        setEndValue(QVariant::fromValue(to));
        return true;
    }
    if (m_propertyName == kBrush) {
        // Colours alone are compared, so a change of brush style gives no step. A blank brush is
        // black, and so a fresh brush in opaque black gives none either.
        const QBrush from = fresh ? QBrush() : brushFromBase64(m_fromText);
        const QBrush to = brushFromBase64(m_toText);
        if (from.color() == to.color())
            return false;
        setStartValue(from.color());
        setEndValue(to.color());
        return true;
    }
    if (m_propertyName == kPen) {
        const QPen from = fresh ? QPen() : penFromBase64(m_fromText);
        const QPen to = penFromBase64(m_toText);
        // Colour goes before width: when both change, the step carries the colour. The receiver
        // tells the two apart by the type of the value.
        if (from.color() != to.color()) {
            setStartValue(from.color());
            setEndValue(to.color());
            return true;
        }
        if (from.width() == to.width())
            return false;
        setStartValue(from.width());
        setEndValue(to.width());
        return true;
    }
    if (m_propertyName == kTransform) {
        // A blank transform is the identity, so a fresh object that was not moved, turned or
        // scaled gets no step.
        const QTransform from = fresh ? QTransform() : transformFromBase64(m_fromText);
        const QTransform to = transformFromBase64(m_toText);
        if (from == to)
            return false;
        setStartValue(from);
        setEndValue(to);
        return true;
    }
    if (m_propertyName == kHtmlText) {
        // The states run from the old text through the recorded ones to the new text. Those that
        // are too large or do not unpack are skipped, and the rest still play.
        m_htmlStates = QStringList{m_fromText};
        const QStringList parts = m_extraText.split(QLatin1Char('#'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            const QByteArray body = uncompressState(QByteArray::fromBase64(part.toLatin1()));
            if (body.isEmpty())
                continue;
            m_htmlStates.append(kHtmlHead + QString::fromUtf8(body)
                                + QStringLiteral("</body></html>"));
        }
        // Repeating the final text holds it on screen for the last part of the step.
        for (int i = 0; i < 3; ++i)
            m_htmlStates.append(m_toText);
        // Replaces the duration given to the constructor: two recorded states make 1 + 2 + 3 = 6
        // entries and 480 ms.
        m_baseDuration = m_htmlStates.size() * kTimePerHtmlState;
        setDuration(m_baseDuration);
        const QString from = fresh ? QString() : m_fromText;
        // A fresh step compares the new text with an empty one, so equal old and new texts with
        // recorded states still pass; when not fresh they are refused here.
        if (from == m_toText)
            return false;
        setStartValue(from);
        setEndValue(m_toText);
        return true;
    }
    // The texts just give the animation a valid start and end; interpolated returns the bare
    // progress for these keys.
    if (kProgressKeys.contains(m_propertyName)) {
        setStartValue(m_fromText);
        setEndValue(m_toText);
        return true;
    }
    // Other keys have no way to be animated. addChangeSteps relies on this refusal when it offers
    // keys without sorting them first.
    return false;
}

// Chooses the computation by property name first and then by the type of the end value. Colours
// and whole numbers fall through to Qt's own interpolation.
QVariant BPropertyAnimation::interpolated(const QVariant &from, const QVariant &to,
                                          qreal progress) const
{
    if (kProgressKeys.contains(m_propertyName))
        return progress;
    if (m_propertyName == kHtmlText) {
        // The list is empty until parseValues has filled it.
        if (m_htmlStates.isEmpty())
            return QString();
        // Truncation picks the entry: with 6 states, a progress of 0.5 gives index 2, and the
        // final text is reached from 0.6 on.
        return m_htmlStates.at(static_cast<int>((m_htmlStates.size() - 1) * progress));
    }
    if (to.userType() == qMetaTypeId<QTransform>()) {
        const QTransform f = from.value<QTransform>();
        const QTransform t = to.value<QTransform>();
        // The nine matrix elements are blended one by one: an m31 going from 10 to 30 is 15 at a
        // progress of 0.25.
        auto mix = [progress](qreal a, qreal b) { return a * (1 - progress) + b * progress; };
        return QTransform(mix(f.m11(), t.m11()), mix(f.m12(), t.m12()), mix(f.m13(), t.m13()),
                          mix(f.m21(), t.m21()), mix(f.m22(), t.m22()), mix(f.m23(), t.m23()),
                          mix(f.m31(), t.m31()), mix(f.m32(), t.m32()), mix(f.m33(), t.m33()));
    }
    if (to.userType() == qMetaTypeId<QPainterPath>()) {
        // The object is needed for its tool and pen width; without it the value is an empty path.
        BObject *target = object();
        if (!target) {
            qDebug() << "Animation error: unable to find object" << m_objectId;
            return QVariant::fromValue(QPainterPath());
        }
        const int type = target->objectType();
        if (isStraightLineTool(type))
            return interpolateLine(ToolSelection::Tools(type), progress, from, to,
                                   target->pen().width());
        const QPainterPath toPath = to.value<QPainterPath>();
        if (type == ToolSelection::T_PEN_PAINT_BRUSH) {
            if (auto *brush = dynamic_cast<BPath *>(target))
                return QVariant::fromValue(brushPiece(brush, toPath, progress));
        }
        if (isRoundOutline(type))
            return QVariant::fromValue(traceOutline(from.value<QPainterPath>(), toPath, progress,
                                                    type != ToolSelection::T_LINE_ARC));
        return QVariant::fromValue(revealPath(from.value<QPainterPath>(), toPath, progress));
    }
    return QVariantAnimation::interpolated(from, to, progress);
}

// Returns the elements drawn since the progress stored in the brush and then stores the new one,
// so the next call continues from here and the result depends on the order of calls.
QPainterPath BPropertyAnimation::brushPiece(BPath *brush, const QPainterPath &to,
                                            qreal progress) const
{
    // Only the piece since the last value is handed on; a restart begins from nothing.
    double last = brush->drawProgress();
    if (last > progress) {
        last = 0.0;
        brush->setDrawProgress(0.0);
    }
    const int count = to.elementCount();
    QPainterPath piece;
    if (count == 0)
        return piece;
    // Pieces start at an even index and end at an odd one, so element pairs are not split. With 20
    // elements, going from 0.25 to 0.5 turns 5 into 4 and 10 into 11.
    int first = static_cast<int>(count * last);
    first -= first % 2;
    int lastIndex = static_cast<int>(count * progress);
    if (lastIndex % 2 == 0)
        ++lastIndex;
    // At full progress the index would lie past the end: 20 becomes 21 and is cut back to 19.
    lastIndex = qMin(lastIndex, count - 1);
    // Two elements at the rounded-down corners of the whole target's box open each piece, so even
    // a small piece spans the finished stroke's area. They are not part of the stroke itself.
    const QRectF bounds = to.boundingRect();
    piece.moveTo(std::floor(bounds.left()), std::floor(bounds.top()));
    piece.lineTo(std::floor(bounds.right()), std::floor(bounds.bottom()));
    for (int i = first; i <= lastIndex; ++i)
        appendElement(piece, to.elementAt(i));
    brush->setDrawProgress(progress);
    return piece;
}

// Redraws the line from its start point to the point reached so far. The start value is ignored,
// so a change of an existing line also grows from its beginning.
QVariant BPropertyAnimation::interpolateLine(ToolSelection::Tools tool, double progress,
                                             QVariant from, QVariant to, int penWidth) const
{
    Q_UNUSED(from)
    const QPainterPath target = to.value<QPainterPath>();
    const int count = target.elementCount();
    QPainterPath result;
    if (count < 2)
        return QVariant::fromValue(result);
    QPointF start;
    QPointF end;
    // Which elements hold the end points depends on the tool: the first two for a segment, the
    // first and last for a wave, and the last two otherwise.
    if (tool == ToolSelection::T_LINE_SEGMENT) {
        start = target.elementAt(0);
        end = target.elementAt(1);
    } else if (tool == ToolSelection::T_LINE_WAVE) {
        start = target.elementAt(0);
        end = target.elementAt(count - 1);
    } else {
        start = target.elementAt(count - 2);
        end = target.elementAt(count - 1);
    }
    const QPointF reached = start + (end - start) * progress;

    if (tool == ToolSelection::T_LINE_WAVE) {
        // The length of one arc follows the pen: a width of 3 gives 18.
        const double unit = kWaveUnitPerPenWidth * penWidth;
        QLineF line(start, reached);
        if (line.length() < unit)
            line.setLength(unit);
        const int whole = static_cast<int>(line.length());
        // A line of 90 with a unit of 18 gives a share of 0.2, hence five arcs. The fallback to
        // 1.0 covers a line of no length and a pen width of 0, where a share of 0 would keep the
        // loop from ending.
        double share = whole > 0 ? unit / whole : 1.0;
        if (share <= 0)
            share = 1.0;
        result.moveTo(start);
        bool negative = true;
        // Counted in whole pieces, so that rounding never adds one past the end.
        for (int k = 0; k * share < 1.0; ++k) {
            const double t = k * share;
            const QLineF piece(line.pointAt(t), line.pointAt(t + share));
            const QPointF middle = piece.pointAt(0.5);
            QLineF normal = QLineF(middle, piece.p2()).normalVector();
            // The control point lies one arc length off the middle, on alternating sides; the
            // curve itself swings out half as far, 9 for an arc of 18.
            normal.setLength(piece.length());
            const QPointF offset = normal.p2() - normal.p1();
            result.quadTo(negative ? middle - offset : middle + offset, piece.p2());
            negative = !negative;
        }
        return QVariant::fromValue(result);
    }

    result.moveTo(start);
    result.lineTo(reached);
    if (tool == ToolSelection::T_LINE_ARROW) {
        const QLineF shaft(start, reached);
        // At a progress of 0 the shaft has no length, and the division below would fail.
        if (shaft.length() > 0) {
            // acos gives angles up to half a turn, so the y comparison settles the other half. For
            // a shaft pointing right with a pen width of 5, the two barbs are 20 long and end
            // about 17.3 behind the tip, 10 above and 10 below it.
            double theta = std::acos((reached.x() - start.x()) / shaft.length());
            if (reached.y() >= start.y())
                theta = 2 * M_PI - theta;
            const double length = penWidth + kArrowHeadExtra;
            for (double a : {theta + M_PI / 3, theta + 2 * M_PI / 3}) {
                result.moveTo(reached);
                result.lineTo(reached.x() - length * std::sin(a),
                              reached.y() - length * std::cos(a));
            }
        }
    } else if (tool == ToolSelection::T_LINE_PARALLEL) {
        // The second of the two lines comes from the first two elements and grows at the same pace
        // as the one above.
        const QPointF a = target.elementAt(0);
        const QPointF b = target.elementAt(1);
        result.moveTo(a);
        result.lineTo(a + (b - a) * progress);
    } else if (tool == ToolSelection::T_LINE_SEGMENT) {
        // Both ends get a circle, the second moving with the tip; a pen width of 4 gives a radius
        // of 6.
        const double radius = penWidth + kSegmentEndExtra;
        result.addEllipse(start, radius, radius);
        result.addEllipse(reached, radius, radius);
    }
    return QVariant::fromValue(result);
}

// Keeps the order of arrival and drops duplicates, including those within the given list.
void BPropertyAnimation::addEraserObjectIds(const QStringList &ids)
{
    for (const QString &id : ids) {
        if (!m_eraserObjectIds.contains(id))
            m_eraserObjectIds.append(id);
    }
}

// Adds the property name and object id, so one slot can serve the steps of many objects.
void BPropertyAnimation::onBaseValueChanged(const QVariant &value)
{
    emit valueChanged(value, m_propertyName, m_objectId);
}

#include "moc_bpropertyanimation.cpp"
