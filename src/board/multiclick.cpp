/*
 * Collects a shape made by several clicks or drags and shows it while it grows: connected
 * segments, forces from one point, a point-to-point path or handwritten strokes. start clears the
 * old state and creates the first segment; after that a press adds or picks up a segment, moves
 * drag the end of currentLink, and the release snaps it and moves the OK button. The
 * finishMultiClickAdd signal ends the shape, sent for the OK button, a closed path, a tool change,
 * a timeout or lost focus. The list links owns the segments, with the OK button as its first
 * entry.
 */
#include "multiclick.h"

#include "records/toolselection.h"
#include "model/shapeoutlines.h"

#include <QApplication>
#include <QDebug>
#include <QFocusEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLineF>
#include <QPainter>

namespace {
const QString kNodePicture = QStringLiteral(":/icons/icons/cursor/multiClickBlueNode.png");
const QString kForceTipPicture = QStringLiteral(":/icons/icons/cursor/multiClickBlackNode.png");
const QString kOkPicture = QStringLiteral(":/icons/icons/cursor/multiClickOk.png");

constexpr int kNodeSize = 15;
constexpr int kBaseLineWidth = 4;
constexpr int kMinimumPenWidth = 2;
constexpr int kWordStrokeTimeoutMs = 1000;
// Half the side of the square around the first corner that closes a point-to-point shape.
constexpr double kCloseDistance = 10.0;
// Side of the stand-in pictures drawn when the resource pictures are missing.
constexpr int kStandInNodeSide = 30;
constexpr int kStandInOkSide = 40;

bool isSet(const QPointF &point)
{
    return !point.isNull();
}

// A null picture gives QSizeF(), whose sides are -1 and not 0. Only the OK link has a null end
// picture, so loops over links leave that link out before they measure ends.
QSizeF pictureSize(const QPixmap *picture)
{
    return picture ? QSizeF(picture->size()) : QSizeF();
}

QRectF pictureRect(const QPointF &topLeft, const QPixmap *picture)
{
    return QRectF(topLeft, pictureSize(picture));
}

// Nodes still have to be clickable when a build lacks the cursor pictures.
QPixmap standInPicture(const QString &name)
{
    const bool ok = name == kOkPicture;
    const int side = ok ? kStandInOkSide : kStandInNodeSide;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (ok) {
        painter.setBrush(QColor(39, 174, 96));
        painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(
                QPolygonF({QPointF(side * 0.28, side * 0.52), QPointF(side * 0.45, side * 0.68),
                           QPointF(side * 0.74, side * 0.34)}));
    } else {
        painter.setBrush(name == kNodePicture ? QColor(41, 128, 185) : QColor(Qt::black));
        painter.drawEllipse(QRectF(side * 0.2, side * 0.2, side * 0.6, side * 0.6));
    }
    return picture;
}

QPixmap loadPicture(const QString &name, double scale)
{
    QPixmap picture(name);
    if (picture.isNull())
        picture = standInPicture(name);
    if (scale != 1.0)
        picture = picture.scaled(int(picture.width() * scale), int(picture.height() * scale),
                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

MultiClickResult resultFromLine(const QLineF &line, int kind)
{
    MultiClickResult result;
    result.point = line.p1();
    result.delta = line.p2() - line.p1();
    result.kind = kind;
    return result;
}
} // namespace

QPointF MultiClickLink::startCentre() const
{
    const QSizeF size = pictureSize(startPicture);
    return start + QPointF(size.width() / 2, size.height() / 2);
}

QPointF MultiClickLink::endCentre() const
{
    const QSizeF size = pictureSize(endPicture);
    return end + QPointF(size.width() / 2, size.height() / 2);
}

bool MultiClickLink::centresCoincide() const
{
    const QPointF from = startCentre();
    const QPointF to = endCentre();
    return qAbs(from.x() - to.x()) <= 1e-12 && qAbs(from.y() - to.y()) <= 1e-12;
}

// Returns the point on the line that lies half the end picture's width before the end centre: with
// centres 100 apart and a picture 30 wide, the tip lies 85 from the start. Coinciding centres have
// no direction to shorten along, so the start is returned.
QPointF MultiClickLink::tip() const
{
    const QPointF from = startCentre();
    const QPointF to = endCentre();
    if (centresCoincide())
        return from;
    QLineF line(from, to);
    line.setLength(line.length() - pictureSize(endPicture).width() / 2);
    return line.p2();
}

MultiClick::MultiClick(QObject *parent)
    : QObject(parent)
{
    loadPictures();
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setFlag(QGraphicsItem::ItemIsFocusable, true);
    setFlag(QGraphicsItem::ItemIsMovable, false);
    active = true;
    nodeSize = kNodeSize;
    baseLineWidth = kBaseLineWidth;
    scale = 1.0;
    componentPen = QPen(QColor(Qt::red), baseLineWidth, Qt::DashLine);
    resultantPen = QPen(QColor(Qt::blue), baseLineWidth, Qt::SolidLine);
    equilibrantPen = QPen(QColor(Qt::red), baseLineWidth, Qt::SolidLine);
    // Signal joined to signal: changing the tool ends the drawing just as a click on the OK button
    // does, and so does the word timer below.
    connect(ToolSelection::instance(), &ToolSelection::currentToolChanged, this,
            &MultiClick::finishMultiClickAdd);
    connect(&finishTimer, &QTimer::timeout, this, &MultiClick::finishMultiClickAdd);
}

MultiClick::~MultiClick()
{
    qDeleteAll(links);
}

// Links point at these three members, not at copies, so loading into them at a new scale changes
// the pictures of existing links without leaving a pointer dangling.
void MultiClick::loadPictures()
{
    nodePicture = loadPicture(kNodePicture, scale);
    forceTipPicture = loadPicture(kForceTipPicture, scale);
    okPicture = loadPicture(kOkPicture, scale);
}

// The bounds only grow until reset empties them. prepareGeometryChange has to come before the
// change so that the scene can still find the item by its old rectangle.
void MultiClick::growBounds(const QRectF &rect)
{
    const QRectF grown = bounds.united(rect);
    if (grown == bounds)
        return;
    prepareGeometryChange();
    bounds = grown;
}

QPointF MultiClick::okPosition() const
{
    return okLink ? okLink->start : QPointF();
}

// The copies still point at this item's pictures, so they must not outlive it.
QList<MultiClickLink> MultiClick::segments() const
{
    QList<MultiClickLink> result;
    for (const MultiClickLink *link : links) {
        if (link != okLink)
            result.append(*link);
    }
    return result;
}

void MultiClick::start(const QPointF &scenePos, double newScale)
{
    if (newScale != scale) {
        scale = newScale;
        nodeSize = int(kNodeSize * scale);
        // At scale 0.25 the nodes shrink to 3 and the width would be 1, so the minimum of 2
        // applies.
        const int auxiliaryWidth = qMax(kMinimumPenWidth, int(baseLineWidth * scale));
        componentPen.setWidth(auxiliaryWidth);
        resultantPen.setWidth(auxiliaryWidth);
        equilibrantPen.setWidth(auxiliaryWidth);
        loadPictures();
    }

    const ToolSelection::ToolParams params = ToolSelection::instance()->currentParams();
    pen = QPen(params.strokeColor);
    pen.setWidth(int(params.width * scale));

    reset();
    active = true;

    if (m_toolType == ToolSelection::T_PEN_POINT2POINT
        || m_toolType == ToolSelection::T_TEXT_WORD) {
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        m_path.moveTo(scenePos);
    }

    prepareGeometryChange();
    // The OK button is stored as an ordinary link without an end picture, always at index 0. Hence
    // links.size() - 1 is the number of segments and links.at(1) is the first one, on which the
    // force code relies.
    links.append(new MultiClickLink{scenePos, QPointF(), &okPicture, nullptr});
    growBounds(pictureRect(scenePos, &okPicture));
    okLink = links.first();

    QPixmap *endPicture = &nodePicture;
    if (m_toolType == ToolSelection::T_PHYSICAL_FORCE) {
        pen.setColor(Qt::black);
        pen.setWidth(int(baseLineWidth * scale));
        endPicture = &forceTipPicture;
    }
    if (pen.width() < kMinimumPenWidth)
        pen.setWidth(kMinimumPenWidth);

    // Links store the top left corner of a picture, so half its size is taken off to centre it on
    // the click. Start and end are equal at first; dragging then pulls the end away.
    const QPointF node = scenePos - QPointF(nodePicture.width() / 2.0, nodePicture.height() / 2.0);
    addSegment(node, &nodePicture, node, endPicture);
    currentLink = links.last();

    placeOkButton();
    setFocus();
}

// The two link pointers are cleared with the list, since they point into it, and the timer is
// stopped so that an old word's timeout cannot finish the new drawing.
void MultiClick::reset()
{
    prepareGeometryChange();
    qDeleteAll(links);
    links.clear();
    currentLink = nullptr;
    okLink = nullptr;
    bounds = QRectF();
    m_path = QPainterPath();
    m_strokes.clear();
    finishTimer.stop();
}

void MultiClick::addSegment(const QPointF &start, QPixmap *startPicture, const QPointF &end,
                            QPixmap *endPicture)
{
    prepareGeometryChange();
    links.append(new MultiClickLink{start, end, startPicture, endPicture});
    growBounds(pictureRect(start, startPicture));
    if (endPicture && end != start)
        growBounds(pictureRect(end, endPicture));
}

void MultiClick::placeOkButton()
{
    if (!okLink || !currentLink) {
        qDebug() << "Node is null";
        return;
    }
    const QSizeF endSize = pictureSize(currentLink->endPicture);
    // An end at (200, 100) with a 30 by 30 picture puts the button at (230, 85), just right of the
    // node and half its height up.
    okLink->start = QPointF(currentLink->end.x() + endSize.width(),
                            currentLink->end.y() - endSize.height() * 0.5);
    growBounds(pictureRect(okLink->start, &okPicture));
}

// Adds the forces as vectors from the first one's start. With the origin at (0, 0) and tips at
// (30, 0) and (0, 40) the line ends at (30, 40). Fewer than three links means fewer than two
// forces, which gives an empty line.
QLineF MultiClick::resultantLine() const
{
    if (links.size() < 3)
        return QLineF();
    const QPointF origin = links.at(1)->startCentre();
    QPointF sum;
    for (const MultiClickLink *link : links) {
        if (link != okLink)
            sum += link->tip() - origin;
    }
    return QLineF(origin, origin + sum);
}

// The resultant and its opposite are drawn outside the nodes, so the bounds must hold them
// before the next paint.
void MultiClick::growForForces()
{
    if (m_toolType != ToolSelection::T_PHYSICAL_FORCE || links.size() <= 2)
        return;
    const QLineF resultant = resultantLine();
    QLineF equilibrant = resultant;
    // A negative length turns the line round its first point, so a resultant from the origin to
    // (30, 40) gives an opposite ending at (-30, -40).
    equilibrant.setLength(-resultant.length());
    // The margin covers the arrow heads, whose size paint takes from the same sum of pen width and
    // node size.
    const double margin = pen.widthF() + nodeSize;
    for (const QLineF &line : {resultant, equilibrant}) {
        growBounds(QRectF(line.p1(), line.p2())
                           .normalized()
                           .adjusted(-margin, -margin, margin, margin));
    }
}

// Builds the records in a fixed order: the first force, then the resultant and equilibrant, then
// with exactly two forces the two parallelogram sides, then the other forces. Two forces thus give
// six records. Plain segments give one record each.
QList<MultiClickResult> MultiClick::results() const
{
    QList<MultiClickResult> records;
    const bool force = m_toolType == ToolSelection::T_PHYSICAL_FORCE;
    const int forces = links.size() - 1;
    bool first = true;
    for (const MultiClickLink *link : links) {
        if (link == okLink)
            continue;
        MultiClickResult record;
        record.kind = force ? MultiClickResult::Force : MultiClickResult::Segment;
        const QPointF from = link->startCentre();
        const QPointF to = force ? link->tip() : link->endCentre();
        // A segment that was never dragged still gets its record, with point and delta left at the
        // MultiClickResult defaults.
        if (!link->centresCoincide()) {
            record.point = from;
            record.delta = to - from;
        }
        records.append(record);

        // A single force has no resultant: no zero-length arrows for it.
        if (force && first && forces >= 2) {
            const QLineF resultant = resultantLine();
            QLineF equilibrant = resultant;
            equilibrant.setLength(-resultant.length());
            records.append(resultFromLine(resultant, MultiClickResult::Resultant));
            records.append(resultFromLine(equilibrant, MultiClickResult::Equilibrant));
            if (forces == 2) {
                records.append(resultFromLine(QLineF(links.at(1)->tip(), resultant.p2()),
                                              MultiClickResult::ParallelogramSide));
                records.append(resultFromLine(QLineF(links.at(2)->tip(), resultant.p2()),
                                              MultiClickResult::ParallelogramSide));
            }
        }
        first = false;
    }
    return records;
}

QRectF MultiClick::boundingRect() const
{
    return bounds;
}

void MultiClick::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    if (m_toolType == ToolSelection::T_TEXT_WORD) {
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        for (const QPainterPath &stroke : qAsConst(m_strokes))
            painter->drawPath(stroke);
        if (!m_path.isEmpty())
            painter->drawPath(m_path);
        return;
    }

    if (m_toolType == ToolSelection::T_PEN_POINT2POINT) {
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(m_path);
        // The path holds only the corners already released; the line to the moving pointer is
        // drawn separately. currentLink stays set in this mode because mouseReleaseEvent returns
        // before clearing it.
        if (currentLink && m_path.elementCount() > 0) {
            const QPainterPath::Element last = m_path.elementAt(m_path.elementCount() - 1);
            painter->drawLine(QPointF(last.x, last.y), currentLink->endCentre());
        }
        return;
    }

    const bool force = m_toolType == ToolSelection::T_PHYSICAL_FORCE;
    const int arrowSize = pen.width() + nodeSize;
    if (force && links.size() > 2) {
        const QLineF resultant = resultantLine();
        painter->setPen(resultantPen);
        painter->drawLine(resultant);
        painter->drawPath(arrowHeadPath(arrowSize, resultant));
        QLineF equilibrant = resultant;
        equilibrant.setLength(-resultant.length());
        painter->setPen(equilibrantPen);
        painter->drawLine(equilibrant);
        painter->drawPath(arrowHeadPath(arrowSize, equilibrant));
        if (links.size() == 3) {
            painter->setPen(componentPen);
            painter->drawLine(QLineF(links.at(1)->tip(), resultant.p2()));
            painter->drawLine(QLineF(links.at(2)->tip(), resultant.p2()));
        }
    }

    for (const MultiClickLink *link : qAsConst(links)) {
        if (link == okLink)
            continue;
        if (isSet(link->start) && isSet(link->end)) {
            painter->setPen(pen);
            const QLineF line(link->startCentre(), link->endCentre());
            painter->drawLine(line);
            if (force && line.length() > pictureSize(link->endPicture).width())
                painter->drawPath(arrowHeadPath(arrowSize, QLineF(line.p1(), link->tip())));
        }
        if (isSet(link->start) && link->startPicture)
            painter->drawPixmap(link->start, *link->startPicture);
        if (isSet(link->end) && link->endPicture)
            painter->drawPixmap(link->end, *link->endPicture);
    }
    if (okLink)
        painter->drawPixmap(okLink->start, okPicture);
}

void MultiClick::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF pos = event->scenePos();
    growBounds(QRectF(pos, QSizeF(pen.widthF(), pen.widthF())));

    if (m_toolType == ToolSelection::T_TEXT_WORD) {
        finishTimer.stop();
        m_path.moveTo(pos);
        return;
    }
    if (m_toolType == ToolSelection::T_PEN_POINT2POINT)
        return;

    const bool force = m_toolType == ToolSelection::T_PHYSICAL_FORCE;
    bool nodeHit = false;
    QPointF node;
    // Going backwards lets the newest of overlapping nodes take the click. The OK button is at
    // index 0 and so comes last, giving way to a node that covers it.
    for (int i = links.size() - 1; i >= 0; --i) {
        MultiClickLink *link = links.at(i);
        if (link == okLink) {
            if (pictureRect(link->start, link->startPicture).contains(pos)) {
                emit finishMultiClickAdd();
                return;
            }
            continue;
        }
        // Pressing a force's tip picks up that force again for dragging, and no segment is added.
        if (force && pictureRect(link->end, link->endPicture).contains(pos)) {
            currentLink = link;
            return;
        }
        if (pictureRect(link->start, link->startPicture).contains(pos)) {
            node = link->start;
            nodeHit = true;
            break;
        }
        if (!force && pictureRect(link->end, link->endPicture).contains(pos)) {
            node = link->end;
            nodeHit = true;
            break;
        }
    }

    // Forces may start only at the common origin, so a click on neither a tip nor the origin ends
    // the drawing.
    if (force && !nodeHit) {
        emit finishMultiClickAdd();
        return;
    }

    const QPointF half(nodePicture.width() / 2.0, nodePicture.height() / 2.0);
    // The end is centred under the pointer. The start is the node that was hit or, for a click on
    // empty ground, the same place, which begins a separate piece of zero length.
    addSegment(nodeHit ? node : pos - half, &nodePicture, pos - half,
               force ? &forceTipPicture : &nodePicture);
    currentLink = links.last();
    growForForces();
}

void MultiClick::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // currentLink must stay set in the word mode too, or this return would drop the stroke's
    // points.
    if (!currentLink)
        return;
    const QPointF pos = event->scenePos();
    const QSizeF endSize = pictureSize(currentLink->endPicture);
    currentLink->end = pos - QPointF(endSize.width() / 2, endSize.height() / 2);
    growBounds(QRectF(pos, QSizeF(pen.widthF(), pen.widthF())));
    const QSizeF startSize = pictureSize(currentLink->startPicture);
    growBounds(QRectF(pos - QPointF(startSize.width() / 2, startSize.height() / 2), startSize));
    if (m_toolType == ToolSelection::T_TEXT_WORD && (event->buttons() & Qt::LeftButton))
        m_path.lineTo(pos);
    growForForces();
    update();
}

void MultiClick::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF pos = event->scenePos();

    if (m_toolType == ToolSelection::T_TEXT_WORD) {
        // A tap leaves only the moveTo in the path, which draws nothing; the short line makes it a
        // visible dot.
        if (m_path.elementCount() <= 1)
            m_path.lineTo(pos - QPointF(1, 1));
        m_strokes.append(m_path);
        m_path = QPainterPath();
        finishTimer.start(kWordStrokeTimeoutMs);
        update();
        return;
    }

    if (m_toolType == ToolSelection::T_PEN_POINT2POINT) {
        // The first release falls near the first corner itself, so at least one line must exist
        // before closing is considered. With the first corner at (100, 100), a later release at
        // (108, 95) closes the shape, while one at (115, 100) adds a corner.
        if (m_path.elementCount() > 1) {
            const QPainterPath::Element first = m_path.elementAt(0);
            const QPointF firstPoint(first.x, first.y);
            const QRectF closeArea(firstPoint - QPointF(kCloseDistance, kCloseDistance),
                                   QSizeF(2 * kCloseDistance, 2 * kCloseDistance));
            if (closeArea.contains(pos)) {
                m_path.lineTo(firstPoint);
                update();
                qDebug() << "---- P2P finishing object creation";
                emit finishMultiClickAdd();
                return;
            }
        }
        m_path.lineTo(pos);
        growBounds(QRectF(pos, QSizeF(pen.widthF(), pen.widthF())));
        update();
        return;
    }

    if (currentLink) {
        // The current segment's own end sits under the pointer; snap only to another node.
        for (const MultiClickLink *link : qAsConst(links)) {
            if (link == okLink || link == currentLink)
                continue;
            if (pictureRect(link->end, link->endPicture).contains(pos))
                currentLink->end = link->end;
        }
    }
    // Must come before currentLink is cleared, because the button is placed next to that link's
    // end.
    placeOkButton();
    currentLink = nullptr;
    growForForces();
    update();
}

void MultiClick::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_toolType == ToolSelection::T_TEXT_WORD)
        return;
    if (m_toolType == ToolSelection::T_PEN_POINT2POINT)
        emit finishMultiClickAdd();
    // The base implementation calls mousePressEvent, so in the segment and force modes a fast
    // second click works like a normal press.
    QGraphicsItem::mouseDoubleClickEvent(event);
}

void MultiClick::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView *view = activeView;
    if (!view) {
        qDebug() << "Active viewport not set, using first view on list.";
        if (scene() && !scene()->views().isEmpty())
            view = scene()->views().first();
    }
    // Focus that passes to another item leaves the view itself focused, and the drawing goes on.
    // It ends when the view has lost the focus or no view is found.
    if (view && QApplication::focusWidget() == view)
        return;
    emit finishMultiClickAdd();
    QGraphicsItem::focusOutEvent(event);
}

#include "moc_multiclick.cpp"
