/*
 * Splits strokes where they meet a square and keeps two lists of object records, looked up by
 * object id. erasePath() reads only the square and leaves the lists alone, so the owner first
 * places the square in the path's own coordinates and files the resulting records itself. clear()
 * has to run between gestures, because an id still listed keeps a new record for it from being
 * added.
 */
#include "strokeeraser.h"

#include "base/pathgeometry.h"

#include <QLineF>

namespace {
const QString kObjectId = QStringLiteral("objectId");
const QString kDeleteObject = QStringLiteral("deleteObject");
const QString kTempObject = QStringLiteral("tempObject");
const QString kOne = QStringLiteral("1");

int indexOfId(const BPropertiesList &records, const QString &id)
{
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).value(kObjectId) == id)
            return i;
    }
    return -1;
}

// A finished piece is kept unless it shrinks to a single pixel.
void closePiece(QPainterPath &piece, QVector<QPainterPath> &pieces)
{
    const QRect whole = piece.boundingRect().toRect();
    if (!(whole.width() == 0 && whole.height() == 0))
        pieces.append(piece);
    piece = QPainterPath();
}

bool hasCurve(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isCurveTo())
            return true;
    }
    return false;
}

bool hasLine(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isLineTo())
            return true;
    }
    return false;
}
bool strictlyInside(const QRectF &rect, const QPointF &point)
{
    return point.x() > rect.left() && point.x() < rect.right() && point.y() > rect.top()
           && point.y() < rect.bottom();
}
} // namespace

StrokeEraser::StrokeEraser(double size)
    : m_rect(0, 0, size, size)
{
}

StrokeEraser::~StrokeEraser() = default;

void StrokeEraser::setSize(double size)
{
    m_rect.setWidth(size);
    m_rect.setHeight(size);
}

void StrokeEraser::setPosition(const QPointF &topLeft)
{
    m_rect.moveTopLeft(topLeft);
}

QVector<QPainterPath> StrokeEraser::erasePath(const QPainterPath &path, bool *cut) const
{
    QVector<QPainterPath> pieces;
    bool touched = false;
    // A stroke whose control points all stay clear of the square comes back whole, without the
    // walk; a stroke of lines alone is its own flattened form and is not copied.
    const QRectF reach = path.controlPointRect();
    // The control points enclose the curve, so a miss here is certain, while a hit may still prove
    // clear in the walk below. The comparisons are strict, so a stroke that only touches the edge
    // is walked.
    if (reach.right() < m_rect.left() || reach.left() > m_rect.right()
        || reach.bottom() < m_rect.top() || reach.top() > m_rect.bottom()) {
        const QPainterPath whole = hasCurve(path) ? flattenPath(path) : path;
        if (hasLine(whole) && !whole.boundingRect().toRect().isNull())
            pieces.append(whole);
        if (cut)
            *cut = false;
        return pieces;
    }

    const QPainterPath flat = flattenPath(path);
    // Edges in a fixed order, so crossings come back in a predictable sequence.
    const QLineF edges[4] = {QLineF(m_rect.topLeft(), m_rect.topRight()),
                             QLineF(m_rect.topRight(), m_rect.bottomRight()),
                             QLineF(m_rect.bottomRight(), m_rect.bottomLeft()),
                             QLineF(m_rect.bottomLeft(), m_rect.topLeft())};

    QPainterPath piece;
    QPointF previous(0, 0);
    const int count = flat.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = flat.elementAt(i);
        const QPointF point(element.x, element.y);
        if (element.isMoveTo()) {
            piece.moveTo(point);
        } else if (element.isLineTo()) {
            // A segment whose bounds miss the square can neither cross it nor lie in it.
            const QRectF segmentBounds = QRectF(previous, point).normalized();
            // Touching counts as near. QRectF::intersects() would not serve here: it is false for
            // a rectangle without width or height, which is what a vertical or horizontal segment
            // has for bounds.
            const bool nearSquare = segmentBounds.left() <= m_rect.right()
                                    && segmentBounds.right() >= m_rect.left()
                                    && segmentBounds.top() <= m_rect.bottom()
                                    && segmentBounds.bottom() >= m_rect.top();
            if (!nearSquare) {
                piece.lineTo(point);
                previous = point;
                continue;
            }

            const QLineF segment(previous, point);
            QPointF crossings[4];
            int crossingCount = 0;
            for (const QLineF &edge : edges) {
                QPointF crossing;
                if (segment.intersects(edge, &crossing) == QLineF::BoundedIntersection)
                    crossings[crossingCount++] = crossing;
            }

            if (crossingCount == 0) {
                // Both ends inside: the segment is erased and only the start of the next piece
                // moves along. QPainterPath replaces a trailing moveTo, so a run of inside samples
                // leaves no extra elements.
                if (m_rect.contains(previous) && m_rect.contains(point)) {
                    piece.moveTo(point);
                    touched = true;
                } else {
                    piece.lineTo(point);
                }
            } else if (crossingCount == 1) {
                // With a square from 0 to 10, the segment (5, 5) to (15, 5) crosses at (10, 5) and
                // starts a piece there; the reverse direction ends the piece at (10, 5), stores it
                // and leaves the pen on the edge.
                const QPointF crossing = crossings[0];
                // A sample lying on the square's edge is on neither side: the segment leaves
                // the square only when its end is not inside it.
                if (m_rect.contains(previous) && !strictlyInside(m_rect, point)) {
                    piece.moveTo(crossing);
                    piece.lineTo(point);
                } else {
                    piece.lineTo(crossing);
                    closePiece(piece, pieces);
                    piece.moveTo(crossing);
                }
                touched = true;
            } else {
                const QPointF first = crossings[0];
                const QPointF second = crossings[1];
                // Crossings come in edge order, not along the segment, so the distance from its
                // start sorts them. With a square from 0 to 10, (-5, 5) to (15, 5) lists the right
                // edge first, at distance 15, and the left second, at 5, so entry is (0, 5) and
                // exit (10, 5).
                const bool secondFarther = (second - previous).manhattanLength()
                                           > (first - previous).manhattanLength();
                const QPointF entry = secondFarther ? first : second;
                const QPointF exit = secondFarther ? second : first;
                piece.lineTo(entry);
                closePiece(piece, pieces);
                piece.moveTo(exit);
                piece.lineTo(point);
                touched = true;
            }
        }
        previous = point;
    }

    // The last piece is still open when the loop ends. A lone moveTo left by an erased end is
    // filtered out, so a stroke whose segments all lie inside the square gives an empty list with
    // cut true.
    if (!piece.isEmpty() && hasLine(piece) && !piece.boundingRect().toRect().isNull())
        pieces.append(piece);

    if (cut)
        *cut = touched;
    return pieces;
}

void StrokeEraser::addUndoProperties(const BProperties &properties)
{
    if (indexOfId(m_undoProperties, properties.value(kObjectId)) < 0)
        m_undoProperties.append(properties);
}

void StrokeEraser::addRedoProperties(const BProperties &properties)
{
    const QString id = properties.value(kObjectId);
    const bool isDeletion = properties.value(kDeleteObject) == kOne;
    const int found = indexOfId(m_redoProperties, id);
    const bool isTemporary = found >= 0 && m_redoProperties.at(found).value(kTempObject) == kOne;

    // An object recorded as temporary and then deleted cancels out: its records leave both lists
    // and the deletion is not stored. Any other record is added only when its id is new.
    if (isDeletion && found >= 0 && isTemporary) {
        const int undoIndex = indexOfId(m_undoProperties, id);
        if (undoIndex >= 0)
            m_undoProperties.removeAt(undoIndex);
        m_redoProperties.removeAt(found);
        return;
    }
    if (found < 0)
        m_redoProperties.append(properties);
}

void StrokeEraser::clear()
{
    m_redoProperties.clear();
    m_undoProperties.clear();
}
