/*
 * Lets the user draw a polygon over a graphics item and emits it as a painter path. Presses first
 * add vertices; a right click or double click closes the outline, after which vertices can be
 * moved, inserted or removed and the whole shape dragged. The vertex list is the source of truth,
 * and the segments are a cache built on demand and emptied whenever a vertex of the closed outline
 * changes. Accepting or cancelling only emits a signal: hiding the overlay is left to the
 * receiver.
 */
#include "imageslicer.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionGraphicsItem>

namespace {
constexpr int kIconSize = 32;
// Half the nominal handle size: a new vertex's icon is centred on the pointer.
const QPointF kHandleOffset(kIconSize / 2, kIconSize / 2);
constexpr int kButtonGap = 15;
constexpr qreal kSamePoint = 1e-12;
const QString kIconFolder = QStringLiteral(":/icons/icons/Tools/ImageSlicer/");

QPixmap loadIcon(const QString &name, const QColor &fallback)
{
    QPixmap icon(kIconFolder + name);
    if (!icon.isNull())
        return icon.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Without its picture the control must still be seen and hit at its usual size.
    qDebug() << "Image slicer icon missing:" << name;
    QPixmap drawn(kIconSize, kIconSize);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(fallback);
    // The inset of 2 keeps the 2 pixel wide outline inside the pixmap.
    painter.drawEllipse(QRectF(2, 2, kIconSize - 4, kIconSize - 4));
    return drawn;
}

// Compares each axis separately with a tolerance so small that only practically identical points
// count as the same.
bool differ(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) > kSamePoint || qAbs(a.y() - b.y()) > kSamePoint;
}
} // namespace

QRectF SliceHandle::rect() const
{
    // Without an icon the rectangle is empty and contains no point, so such a handle cannot be
    // hit.
    const QSizeF size = icon ? QSizeF(icon->size()) : QSizeF();
    return QRectF(pos, size);
}

// The alignments run row by row through a three by three grid, so 5 is the middle of the right
// edge: pos + (32, 16) for a 32 by 32 icon. As the result depends on the icon's size, the selected
// and unselected pictures need equal proportions, or swapping them would shift the vertex.
QPointF SliceHandle::anchor() const
{
    const int w = icon ? icon->width() : 0;
    const int h = icon ? icon->height() : 0;
    switch (alignment) {
    case 0:
        return pos;
    case 1:
        return pos + QPointF(w / 2, 0);
    case 2:
        return pos + QPointF(w, 0);
    case 3:
        return pos + QPointF(0, h / 2);
    case 4:
        return pos + QPointF(w / 2, h / 2);
    case 5:
        return pos + QPointF(w, h / 2);
    case 6:
        return pos + QPointF(0, h);
    case 7:
        return pos + QPointF(w / 2, h);
    case 8:
        return pos + QPointF(w, h);
    default:
        qDebug() << "Error, unsupported allignment.";
        return pos;
    }
}

ImageSlicer::ImageSlicer(QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_acceptIcon(loadIcon(QStringLiteral("accept.png"), QColor(39, 174, 96)))
    , m_cancelIcon(loadIcon(QStringLiteral("cancel.png"), QColor(255, 82, 82)))
    , m_moveIcon(loadIcon(QStringLiteral("move.png"), QColor(Qt::gray)))
    , m_moveActiveIcon(loadIcon(QStringLiteral("moveActive.png"), QColor(2, 180, 254)))
    , m_clearIcon(loadIcon(QStringLiteral("clear.png"), QColor(255, 193, 7)))
    , m_unselectedIcon(loadIcon(QStringLiteral("unselected.png"), QColor(0, 120, 215)))
    , m_selectedIcon(loadIcon(QStringLiteral("selected.png"), QColor(2, 180, 254)))
{
    // ItemUsesExtendedStyleOption makes Qt fill in the exact exposedRect that paint clips to.
    setFlags(ItemIgnoresParentOpacity | ItemDoesntPropagateOpacityToChildren
             | ItemUsesExtendedStyleOption | ItemContainsChildrenInShape);
    // Handles and buttons only borrow their icons; the pixmaps are members of the slicer and must
    // keep their place as long as a handle points to them.
    m_acceptButton.icon = &m_acceptIcon;
    m_cancelButton.icon = &m_cancelIcon;
    m_moveButton.icon = &m_moveIcon;
    m_clearButton.icon = &m_clearIcon;
}

void ImageSlicer::setTargetItem(QGraphicsItem *item)
{
    // As a child item the slicer shares the target's coordinates as long as it stays at position
    // (0, 0), which is why the target's bounding rectangle can be used unconverted.
    setParentItem(item);
    if (!item)
        return;
    setFrameRect(item->boundingRect());
    m_sliceRect = item->boundingRect();
}

void ImageSlicer::setFrameRect(const QRectF &rect)
{
    // Must precede the assignment, because boundingRect returns m_frameRect and the scene has to
    // learn of the change beforehand.
    prepareGeometryChange();
    m_frameRect = rect;
    const qreal y = rect.y() + kIconSize;
    qreal x = rect.x() + kButtonGap;
    // The buttons stand in a row with a step of 32 + 15 = 47: for a frame starting at 0 they lie
    // at x = 15, 62, 109 and 156.
    for (SliceHandle *button : {&m_acceptButton, &m_cancelButton, &m_moveButton, &m_clearButton}) {
        button->pos = QPointF(x, y);
        x += kIconSize + kButtonGap;
    }
}

void ImageSlicer::start()
{
    clear();
    show();
}

// Returns to adding vertices. The move button keeps its state, so the choice also survives start.
void ImageSlicer::clear()
{
    m_adding = true;
    m_handles.clear();
    m_lines.clear();
    m_dragged = -1;
    update();
}

void ImageSlicer::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (option && option->exposedRect.width() > 0 && option->exposedRect.height() > 0)
        painter->setClipRect(option->exposedRect);

    for (const SliceHandle &handle : qAsConst(m_handles))
        painter->drawPixmap(handle.pos, *handle.icon);

    if (!m_adding) {
        painter->save();
        painter->setPen(QPen(Qt::white, 4));
        painter->drawLines(outlineLines());
        painter->restore();
    }

    // Drawn last, so that the buttons cover vertices and lines, matching their priority in
    // mousePressEvent.
    for (const SliceHandle *button :
         {&m_acceptButton, &m_cancelButton, &m_moveButton, &m_clearButton})
        painter->drawPixmap(button->pos, *button->icon);
}

const QVector<QLineF> &ImageSlicer::outlineLines()
{
    // An empty cache means it must be rebuilt. Four distinct vertices give three joining segments
    // and a closing one; the closing one is left out when the last vertex lies on the first.
    if (m_lines.isEmpty() && !m_handles.isEmpty()) {
        for (int i = 0; i + 1 < m_handles.size(); ++i)
            m_lines.append(QLineF(m_handles.at(i).anchor(), m_handles.at(i + 1).anchor()));
        const QPointF first = m_handles.first().anchor();
        const QPointF last = m_handles.last().anchor();
        if (differ(first, last))
            m_lines.append(QLineF(last, first));
    }
    return m_lines;
}

// Where icons overlap, the vertex with the lowest index wins; -1 means none was hit.
int ImageSlicer::handleAt(const QPointF &point) const
{
    for (int i = 0; i < m_handles.size(); ++i) {
        if (!m_handles.at(i).locked && m_handles.at(i).rect().contains(point))
            return i;
    }
    return -1;
}

SliceHandle ImageSlicer::newHandle(const QPointF &point) const
{
    SliceHandle handle;
    handle.icon = &m_selectedIcon;
    // A press at (100, 50) puts the icon at (84, 34), and the centre alignment brings the anchor
    // of a 32 by 32 icon back to (100, 50).
    handle.pos = point - kHandleOffset;
    handle.alignment = 4;
    return handle;
}

QPolygonF ImageSlicer::anchorPolygon() const
{
    QPolygonF polygon;
    for (const SliceHandle &handle : m_handles)
        polygon.append(handle.anchor());
    return polygon;
}

void ImageSlicer::invalidateLines()
{
    m_lines.clear();
    update();
}

// The base handler is not called: it would ignore the press for an item that is neither movable
// nor selectable, and the moves and release that drive dragging would then not arrive.
void ImageSlicer::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->pos();
    m_dragged = -1;
    m_draggingOutline = false;

    // The buttons lie above the outline and take the press first.
    if (m_acceptButton.rect().contains(p)) {
        acceptSlices();
        return;
    }
    if (m_cancelButton.rect().contains(p)) {
        emit cancelImageSlicer();
        return;
    }
    if (m_moveButton.rect().contains(p)) {
        if (!m_moveButton.locked) {
            m_moveButton.selected = !m_moveButton.selected;
            m_moveButton.icon = m_moveButton.selected ? &m_moveActiveIcon : &m_moveIcon;
            update(m_moveButton.rect());
        }
        return;
    }
    if (m_clearButton.rect().contains(p)) {
        clear();
        return;
    }
    if (event->button() == Qt::RightButton && m_adding) {
        // Fewer than three vertices enclose nothing, so the attempt is dropped and adding starts
        // again.
        if (m_handles.size() < 3)
            clear();
        else
            m_adding = false;
        update();
        return;
    }

    const int under = handleAt(p);
    if (under < 0) {
        if (m_adding) {
            m_handles.append(newHandle(p));
            // The new vertex is held at once, so it can be adjusted before the button is released.
            // No segments are cached while adding, so there are none to invalidate.
            m_dragged = m_handles.size() - 1;
            update(m_handles.last().rect());
            return;
        }
        if (event->button() != Qt::LeftButton)
            return;
        // Built here too, so that a press before the first paint sees the same segments.
        const QVector<QLineF> lines = outlineLines();
        for (int i = 0; i < lines.size(); ++i) {
            // A segment's bounding box; a horizontal or vertical one is empty and never hit.
            if (QRectF(lines.at(i).p1(), lines.at(i).p2()).contains(p)) {
                // Segment i joins vertices i and i + 1, so the new one goes between them. For the
                // closing segment of four vertices, i = 3 and the insertion at 4 appends.
                m_handles.insert(i + 1, newHandle(p));
                invalidateLines();
                m_dragged = handleAt(p);
                return;
            }
        }
        // With the odd-even rule, an area that a self-crossing outline encloses twice counts as
        // outside.
        if (anchorPolygon().containsPoint(p, Qt::OddEvenFill)) {
            m_draggingOutline = true;
            m_lastDragPoint = p;
        }
        return;
    }

    m_dragged = under;
    if (event->button() == Qt::RightButton && !m_adding) {
        // A closed outline keeps at least three vertices.
        if (m_handles.size() >= 4) {
            const QPointF at = m_handles.at(under).pos;
            for (int i = 0; i < m_handles.size(); ++i) {
                if (!differ(m_handles.at(i).pos, at)) {
                    m_handles.remove(i);
                    break;
                }
            }
            // The removal shifted the later indices, so the stored one no longer fits.
            m_dragged = -1;
            invalidateLines();
        }
        return;
    }
    m_handles[under].icon = &m_selectedIcon;
    update(m_handles.at(under).rect());
}

void ImageSlicer::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->pos();
    if (m_dragged >= 0 && m_dragged < m_handles.size()) {
        m_handles[m_dragged].pos = p - kHandleOffset;
    } else if (m_draggingOutline) {
        const QPointF delta = p - m_lastDragPoint;
        for (SliceHandle &handle : m_handles)
            handle.pos += delta;
        // Each move is measured from the previous one, so the shifts add up to the pointer's whole
        // path.
        m_lastDragPoint = p;
    } else {
        return;
    }
    invalidateLines();
}

void ImageSlicer::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
    if (m_dragged >= 0 && m_dragged < m_handles.size()) {
        m_handles[m_dragged].icon = &m_unselectedIcon;
        update(m_handles.at(m_dragged).rect());
    }
    m_dragged = -1;
}

void ImageSlicer::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
    m_adding = false;
    // clear switches adding on again, so a double click with too few vertices starts over instead
    // of closing.
    if (m_handles.size() <= 2)
        clear();
    else
        update();
}

// Works without the outline having been closed first. With fewer than three vertices the signal
// still goes out, carrying an empty list, so the receiver must expect that.
void ImageSlicer::acceptSlices()
{
    QVector<QPainterPath> slices;
    if (m_handles.size() > 2) {
        QPainterPath outline(m_handles.first().anchor());
        for (int i = 1; i < m_handles.size(); ++i)
            outline.lineTo(m_handles.at(i).anchor());
        if (differ(m_handles.last().anchor(), m_handles.first().anchor()))
            outline.lineTo(m_handles.first().anchor());
        slices.append(outline);
    }
    emit imageSlices(slices, m_moveButton.selected);
}

#include "moc_imageslicer.cpp"
