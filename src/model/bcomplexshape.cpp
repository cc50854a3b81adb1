/*
 * Builds solids, angles and coordinate systems out of path parts that copy the shape's pen and
 * brush when they are made, so both are set first. A solid picks its builder in the constructor;
 * during the drag, mouse moves delete the parts and call the builder again, until finishCreation()
 * hands the pointer over to BGroup. Builders draw from a local origin and take negative widths and
 * heights, whose signs decide which edges are dotted. Records match parts by object id.
 */
#include "bcomplexshape.h"

#include "bpath.h"

#include <QDebug>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QtMath>

namespace {
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");
const QString kPageId = QStringLiteral("pageId");
const QString kChildPrefix = QStringLiteral("Sub");

// Parts keep their fill and dotting when the shape's colour or pen style changes.
constexpr quint32 kDottedPartLocks
        = BObject::LockBrushColor | BObject::LockBrushStyle | BObject::LockPenStyle;
constexpr int kAngleLabelPointSize = 22;

// Coordinate systems: sizes in screen pixels, divided by the view's zoom.
constexpr double kAxisMargin = 50;
constexpr double kTickLength = 10;
constexpr double kArrowLength = 25;
constexpr double kLabelPointSize = 10;
constexpr double kLabelGap = 5;
constexpr double kLabelDrop = 17;
constexpr double kOriginLabelDrop = 29;
constexpr int kYTicksEachSide = 4;
constexpr int kYTickDivisions = 9;
constexpr int kXTicksLeft = 8;
constexpr int kXTicksRight = 7;
constexpr int kXTickDivisions = 17;
constexpr int kZTicksEachSide = 5;
constexpr double kArrowSpread = 18;
constexpr double kZArrowLow = 12;
constexpr double kZArrowHigh = 48;

// The moveTo opens a new subpath, so edges gathered in one path are not joined to each other.
void addEdge(QPainterPath &path, const QPointF &from, const QPointF &to)
{
    path.moveTo(from);
    path.lineTo(to);
}

// The cubic from (x1, y) to (x2, y) whose control points lie at height bulge.
void addHalfEllipse(QPainterPath &path, double x1, double x2, double y, double bulge)
{
    // Both control points share one height, so the curve covers three quarters of the way to it:
    // with y = 0 and bulge = 20 it turns at 15.
    path.moveTo(x1, y);
    path.cubicTo(x1, bulge, x2, bulge, x2, y);
}

// Scene y grows downwards, hence the minus: polar(10, 90) is (0, -10), straight up.
QPointF polar(double length, double degreesAboveRight)
{
    const double radians = qDegreesToRadians(degreesAboveRight);
    return QPointF(length * qCos(radians), -length * qSin(radians));
}
} // namespace

BComplexShape::BComplexShape(ToolSelection::Tools type, const QRectF &rect, ToolSelection *tools)
    : BGroup(QString())
    , m_tools(tools ? tools : ToolSelection::instance())
{
    setData(ToolSelection::ID_TODELETE, true);
    const ToolSelection::ToolParams params = m_tools->currentParams();
    QPen shapePen = pen();
    shapePen.setColor(params.strokeColor);
    shapePen.setWidth(params.width);
    shapePen.setJoinStyle(Qt::RoundJoin);
    shapePen.setCapStyle(Qt::RoundCap);
    setPen(shapePen);
    if (params.fillColor.isValid())
        setBrush(QBrush(params.fillColor, Qt::SolidPattern));

    // Both sides must be zero to stop here, which leaves the shape without type and builder; width
    // 0 with height 50 still builds.
    if (rect.width() == 0 && rect.height() == 0)
        return;
    // The translation carries the position, so builders draw from (0, 0) and a later event->pos()
    // gives width and height directly.
    setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
    setObjectType(type);
    m_builder = builderForType(type);
    (this->*m_builder)(QRectF(0, 0, rect.width(), rect.height()));
}

BComplexShape::BComplexShape(ToolSelection::Tools type, const QString &objectId)
    : BGroup(objectId)
{
    setObjectType(type);
}

BComplexShape::BComplexShape(const BComplexShape &other)
    : BGroup(other)
    , m_creating(false)
    , m_tools(other.m_tools)
{
    setObjectType(other.objectType());
    recordCreationTime();
    setData(ToolSelection::ID_TODELETE, false);
}

BObject *BComplexShape::clone() const
{
    return new BComplexShape(*this);
}

BComplexShape::Builder BComplexShape::builderForType(int type)
{
    switch (type) {
    case ToolSelection::T_3DSHAPE_CUBE:
        return &BComplexShape::buildCube;
    case ToolSelection::T_3DSHAPE_CYLINDER:
        return &BComplexShape::buildCylinder;
    case ToolSelection::T_3DSHAPE_ROUNDTABLE:
        return &BComplexShape::buildRoundTable;
    case ToolSelection::T_3DSHAPE_CONE:
        return &BComplexShape::buildCone;
    case ToolSelection::T_3DSHAPE_THREEPYRAMID:
        return &BComplexShape::buildThreePyramid;
    case ToolSelection::T_3DSHAPE_FOURPYRAMID:
        return &BComplexShape::buildFourPyramid;
    case ToolSelection::T_3DSHAPE_SPHERE:
        return &BComplexShape::buildSphere;
    case ToolSelection::T_3DSHAPE_HEMISPHERE:
        return &BComplexShape::buildHemisphere;
    case ToolSelection::T_3DSHAPE_DIHEDRAL:
        return &BComplexShape::buildDihedral;
    default:
        qFatal("BComplexShape: unsupported type");
    }
    return nullptr;
}

// Once m_creating is false, pointer events go to BGroup. The mouse release, a change of parent and
// the setup functions all end here, so it may run more than once.
void BComplexShape::finishCreation()
{
    recordCreationTime();
    m_creating = false;
    setData(ToolSelection::ID_TODELETE, false);
}

// Parts.

BPath *BComplexShape::makeSolidChild(const QPainterPath &path)
{
    auto *part = new BPath(ToolSelection::T_LINE, QString(), nullptr, m_tools);
    part->setPath(path, true);
    part->setPen(pen());
    part->setBrush(brush());
    part->setFlag(QGraphicsItem::ItemIgnoresParentOpacity, true);
    part->finishDrawing();
    return part;
}

BPath *BComplexShape::makeDottedChild(const QPainterPath &path)
{
    // Starts from the solid part, so colour and width match, then replaces the line style and
    // fill. The locks come last, once the values they are to keep are in place.
    BPath *part = makeSolidChild(path);
    part->setPenStyle(Qt::DotLine);
    part->setBrushStyle(Qt::NoBrush);
    part->setStyleLocks(kDottedPartLocks);
    return part;
}

// Both parts are added even if one path is empty, as the dotted one is for a three-sided pyramid
// dragged down.
void BComplexShape::addParts(const QPainterPath &solid, const QPainterPath &dotted)
{
    addChild(makeSolidChild(solid));
    addChild(makeDottedChild(dotted));
}

// Solids.

void BComplexShape::buildCube(const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    // The back face is the front face moved by (e, -e). With w = h = 100, e is 15, the front face
    // runs from (0, 15) to (85, 100) and the back face from (15, 0) to (100, 85).
    const double e = 0.15 * w;
    const QList<QLineF> edges{
            QLineF(0, e, w - e, e), QLineF(w - e, e, w - e, h), QLineF(w - e, h, 0, h),
            QLineF(0, h, 0, e),     QLineF(0, e, e, 0),         QLineF(e, 0, w, 0),
            QLineF(w, 0, w, h - e), QLineF(w - e, e, w, 0),     QLineF(w - e, h, w, h - e),
            QLineF(0, h, e, h - e), QLineF(w, h - e, e, h - e), QLineF(e, h - e, e, 0)};
    // Edge numbers from 1, as E1 to E12 in drawing order.
    QList<int> hidden;
    // The dotted edges meet in the hidden corner. For w = h = 100 that is (15, 85), where edges
    // 10, 11 and 12 end; with h below e it is (15, 0), where 5, 6 and 12 end. A negative width
    // makes e negative, and edge 2 takes the place of 12. At h == e a single edge is dotted.
    if (w > 0) {
        hidden << 12;
        if (h > e)
            hidden << 10 << 11;
        if (h < e)
            hidden << 5 << 6;
    } else {
        hidden << 2;
        if (h > e)
            hidden << 3 << 9;
        if (h < e)
            hidden << 1 << 8;
    }
    QPainterPath solid;
    QPainterPath dotted;
    for (int i = 0; i < edges.size(); ++i) {
        QPainterPath &target = hidden.contains(i + 1) ? dotted : solid;
        addEdge(target, edges.at(i).p1(), edges.at(i).p2());
    }
    addParts(solid, dotted);
}

void BComplexShape::buildCylinder(const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    // b has the sign of w. With w = 100 and h = 200 it is 15, and the bottom ellipse lies at yb =
    // 170 with its halves pulled to 185 and 155; the half at 155 is dotted.
    const double b = 0.15 * w;
    const double yb = h - 2 * b;
    QPainterPath solid;
    QPainterPath dotted;
    addEdge(solid, QPointF(0, 0), QPointF(0, yb));
    addEdge(solid, QPointF(w, 0), QPointF(w, yb));
    // Of each ellipse, the half that bulges upward (to the smaller y) is the back one.
    const bool bottomHidden = yb > 0;
    // qMin picks the upward half whatever the sign of b. The loops below compute their values by
    // the same expressions, so comparing doubles with == finds it.
    const double topUp = qMin(b, -b);
    const double bottomUp = qMin(yb + b, yb - b);
    for (double bulge : {b, -b})
        addHalfEllipse(!bottomHidden && bulge == topUp ? dotted : solid, 0, w, 0, bulge);
    for (double bulge : {yb + b, yb - b})
        addHalfEllipse(bottomHidden && bulge == bottomUp ? dotted : solid, 0, w, yb, bulge);
    addParts(solid, dotted);
}

void BComplexShape::buildRoundTable(const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    // Taken from the shorter side and without sign. For w = 200 and h = 100, d is 15: the top rim
    // runs from x = 50 to 150 at y = -15, above the rectangle, and the foot lies at y = 70.
    const double d = 0.15 * qMin(qAbs(w), qAbs(h));
    const double yb = h - 2 * d;
    QPainterPath solid;
    QPainterPath dotted;
    addEdge(solid, QPointF(w / 4, -d), QPointF(0, yb));
    addEdge(solid, QPointF(3 * w / 4, -d), QPointF(w, yb));
    addHalfEllipse(h > 0 ? solid : dotted, w / 4, 3 * w / 4, -d, -1.5 * d);
    addHalfEllipse(solid, w / 4, 3 * w / 4, -d, -0.5 * d);
    addHalfEllipse(solid, 0, w, yb, yb + d);
    addHalfEllipse(h > 0 ? dotted : solid, 0, w, yb, yb - d);
    addParts(solid, dotted);
}

void BComplexShape::buildCone(const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    const double d = 0.1 * qMin(qAbs(w), qAbs(h));
    const double yb = h - 2 * d;
    QPainterPath solid;
    QPainterPath dotted;
    addEdge(solid, QPointF(w / 2, 0), QPointF(0, yb));
    addEdge(solid, QPointF(w / 2, 0), QPointF(w, yb));
    addHalfEllipse(solid, 0, w, yb, yb + d);
    addHalfEllipse(h > 0 ? dotted : solid, 0, w, yb, yb - d);
    addParts(solid, dotted);
}

void BComplexShape::buildThreePyramid(const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    // The height gives the direction and the width the size: w = 100 and h = 30 make u = 100, so
    // the corners are (0, 0), (100, 0) and (50, 100) and the inner point is (65, 15).
    const double u = h > 0 ? qAbs(w) : -qAbs(w);
    QPainterPath solid;
    QPainterPath dotted;
    solid.moveTo(0, 0);
    solid.lineTo(w, 0);
    solid.lineTo(w / 2, u);
    solid.lineTo(0, 0);
    const QPointF inner(0.65 * w, 0.15 * u);
    QPainterPath &innerEdges = h > 0 ? solid : dotted;
    for (const QPointF &corner : {QPointF(w, 0), QPointF(w / 2, u), QPointF(0, 0)})
        addEdge(innerEdges, inner, corner);
    addParts(solid, dotted);
}

void BComplexShape::buildFourPyramid(const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    const QPointF apex(w / 2, 0);
    const QPointF left(0, 1.15 * h);
    const QPointF front(0.15 * w, 1.3 * h);
    const QPointF right(w, 1.15 * h);
    const QPointF back(0.85 * w, h);
    QPainterPath solid;
    QPainterPath dotted;
    const bool down = h > 0;
    addEdge(solid, left, front);
    addEdge(solid, front, right);
    // Dragged down, the three edges that meet at the back corner are dotted; dragged up, the edge
    // from the front corner to the apex is the one dotted.
    addEdge(down ? dotted : solid, right, back);
    addEdge(down ? dotted : solid, back, left);
    addEdge(solid, left, apex);
    addEdge(solid, right, apex);
    addEdge(down ? dotted : solid, back, apex);
    addEdge(down ? solid : dotted, front, apex);
    addParts(solid, dotted);
}

void BComplexShape::buildSphere(const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    const double u = h > 0 ? qAbs(w) : -qAbs(w);
    QPainterPath solid;
    QPainterPath dotted;
    solid.addEllipse(QRectF(0, 0, w, u));
    // The dotted half is the upper one in either direction: 25 against 75 for u = 100, and -75
    // against -25 for u = -100.
    const double hiddenBulge = h > 0 ? 0.25 * u : 0.75 * u;
    for (double bulge : {0.75 * u, 0.25 * u})
        addHalfEllipse(bulge == hiddenBulge ? dotted : solid, 0, w, u / 2, bulge);
    addParts(solid, dotted);
}

void BComplexShape::buildHemisphere(const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    const double u = h > 0 ? qAbs(w) : -qAbs(w);
    QPainterPath solid;
    QPainterPath dotted;
    addHalfEllipse(solid, 0, w, 0.75 * u, 0);
    addHalfEllipse(solid, 0, w, 0.75 * u, u);
    addHalfEllipse(h > 0 ? dotted : solid, 0, w, 0.75 * u, 0.5 * u);
    addParts(solid, dotted);
}

void BComplexShape::buildDihedral(const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    QPainterPath solid;
    solid.moveTo(0, 0);
    solid.lineTo(w / 2, 0.35 * h);
    solid.lineTo(w, 0);
    solid.lineTo(w, 0.65 * h);
    solid.lineTo(w / 2, h);
    solid.lineTo(0, 0.65 * h);
    solid.lineTo(0, 0);
    addEdge(solid, QPointF(w / 2, 0.35 * h), QPointF(w / 2, h));
    addChild(makeSolidChild(solid));
}

// Angles and coordinate systems.

void BComplexShape::setupAngle(const QList<QLineF> &lines, bool fold)
{
    QPainterPath solid;
    QPainterPath label;
    for (const QLineF &line : lines)
        addEdge(solid, line.p1(), line.p2());

    if (lines.size() == 2) {
        const QLineF &first = lines.at(0);
        const QLineF &second = lines.at(1);
        // angleTo() counts counterclockwise from 0 up to 360. With fold, 300 becomes -60, which
        // arcTo() sweeps clockwise and the label shows as 60.
        qreal angle = first.angleTo(second);
        if (fold && angle > 180)
            angle -= 360;
        const QPointF vertex = second.p1();
        QLineF bisector = second;
        // The shorter line sets the scale: for lines of 100 and 80 the arc's radius is about 20
        // and the label starts 40 from the vertex.
        bisector.setLength(qMin(first.length(), second.length()));
        bisector.setAngle(first.angle() + angle / 2);
        const int radius = int(QLineF(vertex, bisector.pointAt(0.25)).length());
        const QRectF arcRect(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius);
        const QLineF rightward(vertex, vertex + QPointF(1, 0));
        // Amounts to the first line's own angle from 3 o'clock, where Qt's arcs start counting,
        // give or take a full turn. First line at 30 degrees, second at 90: 300 - 270 = 30.
        const qreal start = second.angleTo(first) - second.angleTo(rightward);
        // Without this move arcTo() would draw a line from the last edge's end to the arc.
        solid.arcMoveTo(arcRect, start);
        solid.arcTo(arcRect, start, angle);

        QFont font;
        font.setPointSize(kAngleLabelPointSize);
        label.addText(bisector.pointAt(0.5), font,
                      QString::number(qAbs(angle), 'f', 0) + QChar(0x00B0));
    } else {
        qDebug() << "Not 2 lines";
    }

    setPenJoinStyle(Qt::RoundJoin);
    setPenCapStyle(Qt::RoundCap);
    addChild(makeSolidChild(solid));
    BPath *text = makeDottedChild(label);
    text->setObjectType(ToolSelection::T_LINE_ANGLE);
    addChild(text);
    finishCreation();
}

void BComplexShape::setupCoordinateSystem2D(const QRectF &area, double scaleX, double scaleY,
                                            double viewScale)
{
    buildCoordinateSystem(area, scaleX, scaleY, 0, viewScale, false);
}

void BComplexShape::setupCoordinateSystem3D(const QRectF &area, double scaleX, double scaleY,
                                            double scaleZ, double viewScale)
{
    buildCoordinateSystem(area, scaleX, scaleY, scaleZ, viewScale, true);
}

void BComplexShape::buildCoordinateSystem(const QRectF &area, double scaleX, double scaleY,
                                          double scaleZ, double viewScale, bool threeD)
{
    // Dividing by the zoom cancels the view's scaling; a zoom of 0 or less counts as 1. At zoom 2
    // the margin is 25, a tick 5 and an arrow 12, as int() drops the fraction.
    const double s = viewScale > 0 ? viewScale : 1.0;
    const int margin = int(kAxisMargin / s);
    const int tick = int(kTickLength / s);
    const int arrow = int(kArrowLength / s);
    // A font needs a size of at least one point.
    const int labelSize = qMax(1, int(kLabelPointSize / s));
    const double gap = kLabelGap / s;
    const double drop = kLabelDrop / s;
    const double originDrop = kOriginLabelDrop / s;
    const double cx = area.center().x();
    const double cy = area.center().y();
    const double width = area.width();
    const double height = area.height();

    QPen axisPen = pen();
    axisPen.setStyle(Qt::SolidLine);
    axisPen.setWidthF(1.0 / s);
    setPen(axisPen);

    QPainterPath solid;
    QPainterPath dotted;
    QPainterPath text;
    const QPointF origin(cx, cy);
    const QPointF xLow(area.left() + margin, cy);
    const QPointF xHigh(area.right() - margin, cy);
    const QPointF yLow(cx, area.bottom() - margin);
    const QPointF yHigh(cx, area.top() + margin);
    // Positive z points to the lower left and covers half the way to the margins: an area of 900
    // by 700 with margin 50 puts zHigh 200 left of and 150 below the origin.
    const QPointF zHigh(cx - (width / 2 - margin) / 2, cy + (height / 2 - margin) / 2);
    const QPointF zLow(cx + (width / 2 - margin) / 2, cy - (height / 2 - margin) / 2);
    if (threeD) {
        addEdge(solid, origin, xHigh);
        addEdge(solid, origin, yHigh);
        addEdge(dotted, origin, xLow);
        addEdge(dotted, origin, yLow);
        addEdge(solid, origin, zHigh);
        addEdge(dotted, origin, zLow);
    } else {
        addEdge(solid, xLow, xHigh);
        addEdge(solid, yLow, yHigh);
    }

    const QFont yFont(QStringLiteral("Times"), labelSize, QFont::Normal, false);
    const QFont xzFont(QStringLiteral("Arial"), labelSize);
    const QFontMetricsF yMetrics(yFont);
    const QFontMetricsF xzMetrics(xzFont);

    // Nine steps with four ticks on either side leave half a step free at both ends. At height
    // 1000 and margin 50 a step is 100, the ticks reach 400 from the centre and the axis 450.
    const double yStep = (height - 2 * margin) / kYTickDivisions;
    for (int i = -kYTicksEachSide; i <= kYTicksEachSide; ++i) {
        const double y = cy - i * yStep;
        addEdge(solid, QPointF(cx, y), QPointF(cx + tick, y));
        const QString label = QStringLiteral("%1").arg(i * scaleY);
        const double textWidth = yMetrics.horizontalAdvance(label);
        // The 0 moves further left and below the x axis; the x loop skips its own 0, so the origin
        // is labelled once.
        const QPointF at = i == 0 ? QPointF(cx - textWidth - drop, cy + originDrop)
                                  : QPointF(cx - textWidth - gap, y + gap);
        text.addText(at, yFont, label);
    }

    const double xStep = (width - 2 * margin) / kXTickDivisions;
    for (int i = -kXTicksLeft; i <= kXTicksRight; ++i) {
        const double x = cx + i * xStep;
        addEdge(solid, QPointF(x, cy - tick), QPointF(x, cy));
        if (i == 0)
            continue;
        const QString label = QStringLiteral("%1").arg(i * scaleX);
        text.addText(QPointF(x - xzMetrics.horizontalAdvance(label) / 2, cy + drop), xzFont, label);
    }

    if (threeD) {
        // Six parts for five ticks keep the last mark off the axis end. The point is multiplied
        // before it is divided, so no integer division takes place.
        const int parts = kZTicksEachSide + 1;
        for (int j = 1; j <= kZTicksEachSide; ++j) {
            const QPointF high = origin + (zHigh - origin) * j / parts;
            const QPointF low = origin + (zLow - origin) * j / parts;
            for (const auto &mark : {qMakePair(high, j * scaleZ), qMakePair(low, -j * scaleZ)}) {
                const QPointF &p = mark.first;
                addEdge(solid, p, p + QPointF(tick, tick));
                const QString label = QStringLiteral("%1").arg(mark.second);
                text.addText(QPointF(p.x() + tick - xzMetrics.horizontalAdvance(label) / 2,
                                     p.y() + tick + drop),
                             xzFont, label);
            }
        }
    }

    // Arrow heads: two strokes from each positive tip.
    addEdge(solid, yHigh, yHigh + polar(arrow, -90 - kArrowSpread));
    addEdge(solid, yHigh, yHigh + polar(arrow, -90 + kArrowSpread));
    addEdge(solid, xHigh, xHigh + polar(arrow, 180 - kArrowSpread));
    addEdge(solid, xHigh, xHigh + polar(arrow, 180 + kArrowSpread));
    if (threeD) {
        addEdge(solid, zHigh, zHigh + polar(arrow, kZArrowLow));
        addEdge(solid, zHigh, zHigh + polar(arrow, kZArrowHigh));
    }

    // The label glyphs are filled.
    setBrush(QBrush(Qt::SolidPattern));
    // The glyphs join the solid path and so take the brush set above; the axes and ticks are
    // two-point subpaths with no area to fill.
    solid.addPath(text);
    addChild(makeSolidChild(solid));
    if (threeD)
        addChild(makeDottedChild(dotted));
    finishCreation();
}

// Records.

BProperties BComplexShape::takeUndoProperties()
{
    BProperties record = BObject::takeUndoProperties();
    // An empty base record is returned as it is, so parts are named only along with a change of
    // the shape itself.
    if (record.isEmpty())
        return record;
    const QList<BObject *> parts = allChildren(false);
    for (int n = 0; n < parts.size(); ++n) {
        BObject *part = parts.at(n);
        part->clearTrackedProperties();
        const BProperties full = part->properties(0);
        // Keys read Sub0_objectId, Sub0_objectType, Sub0_pageId, then Sub1_ and so on.
        const QString prefix = kChildPrefix + QString::number(n) + QLatin1Char('_');
        for (const QString &key : {kObjectId, kObjectType, kPageId})
            record.insert(prefix + key, full.value(key));
    }
    return record;
}

void BComplexShape::setProperties(const BProperties &properties)
{
    // The group set-up names the object a group; the shape keeps its own kind.
    const int type = objectType();
    applyOwnProperties(properties);
    if (!properties.contains(kObjectType))
        setObjectType(type);

    const QMap<uint, BProperties> parts = splitChildProperties(properties);
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        const QString id = it.value().value(kObjectId);
        if (id.isEmpty()) {
            qDebug() << "Unable to read sub item id. Error";
            continue;
        }
        BObject *part = findChildById(id);
        if (!part) {
            // A part made here gets the record's id, so a later record finds it again; its look
            // comes from setProperties() below, which runs for found and new parts alike.
            auto *path = new BPath(ToolSelection::T_LINE, id, nullptr, m_tools);
            path->setFlag(QGraphicsItem::ItemIgnoresParentOpacity, true);
            path->finishDrawing();
            addChild(path);
            part = path;
        }
        part->setProperties(it.value());
    }
}

void BComplexShape::penChanged(const QPen &)
{
    // The pen style is left out, so dotted parts stay dotted; colour and width reach both kinds.
    const QPen shapePen = pen();
    for (BObject *part : children(false)) {
        part->setPenCapStyle(shapePen.capStyle());
        part->setPenColor(shapePen.color());
        part->setPenJoinStyle(shapePen.joinStyle());
        part->setPenDashOffset(shapePen.dashOffset());
        part->setPenWidthF(shapePen.widthF());
    }
}

// Pointer input while the shape is drawn.

void BComplexShape::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt hands the event over accepted, so returning keeps this item the mouse grabber and the
    // drag's moves arrive here.
    if (isBeingDrawn())
        return;
    BGroup::mousePressEvent(event);
}

void BComplexShape::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isBeingDrawn()) {
        BGroup::mouseMoveEvent(event);
        return;
    }
    // Old parts go first, or each move would add another set. The pointer's local position is the
    // new width and height, negative when dragged left or up.
    deleteAllChildren();
    setData(ToolSelection::ID_TODELETE, false);
    (this->*m_builder)(QRectF(0, 0, event->pos().x(), event->pos().y()));
}

void BComplexShape::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    finishCreation();
    BGroup::mouseReleaseEvent(event);
}

QVariant BComplexShape::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Gaining a parent, or losing one, also ends the drawing.
    if (change == ItemParentChange)
        finishCreation();
    return BGroup::itemChange(change, value);
}
