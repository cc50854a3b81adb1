#ifndef IMAGESLICER_H
#define IMAGESLICER_H

#include <QGraphicsObject>
#include <QLineF>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

// One vertex of the cut outline, or one of the slicer's buttons: an icon placed at pos, whose
// anchor point is picked by the alignment (0 top-left … 4 centre … 8 bottom-right).
struct SliceHandle
{
    const QPixmap *icon = nullptr;
    QPointF pos;
    int alignment = 4;
    bool selected = false;
    bool locked = false;

    QRectF rect() const;
    QPointF anchor() const;
};

// The overlay that cuts a piece out of a selected picture: the user places the vertices of a
// closed outline over it, may move, insert and remove them or drag the whole outline, and
// accepts; the outline goes out in the coordinates of the item the slicer is laid over.
class ImageSlicer : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit ImageSlicer(QGraphicsItem *parent = nullptr);

    // The slicer lies over the item and works inside its bounding rectangle; null detaches it.
    void setTargetItem(QGraphicsItem *item);
    void setSliceRect(const QRectF &rect) { m_sliceRect = rect; }
    QRectF sliceRect() const { return m_sliceRect; }
    // Starts over with no vertices and shows the overlay.
    void start();
    void clear();

    // What a test or the owner may read back of the outline being drawn.
    int handleCount() const { return m_handles.size(); }
    QPointF handleAnchor(int index) const { return m_handles.at(index).anchor(); }
    bool isAdding() const { return m_adding; }
    bool isMoveOn() const { return m_moveButton.selected; }
    // The buttons' icon rectangles in item coordinates.
    QRectF acceptButtonRect() const { return m_acceptButton.rect(); }
    QRectF cancelButtonRect() const { return m_cancelButton.rect(); }
    QRectF moveButtonRect() const { return m_moveButton.rect(); }
    QRectF clearButtonRect() const { return m_clearButton.rect(); }

    QRectF boundingRect() const override { return m_frameRect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

signals:
    void imageSlices(QVector<QPainterPath> slices, bool move);
    void cancelImageSlicer();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void setFrameRect(const QRectF &rect);
    void acceptSlices();
    int handleAt(const QPointF &point) const;
    SliceHandle newHandle(const QPointF &point) const;
    QPolygonF anchorPolygon() const;
    void invalidateLines();
    // The segments of the closed outline, rebuilt after any vertex changed.
    const QVector<QLineF> &outlineLines();

    QRectF m_frameRect;
    QRectF m_sliceRect;
    QVector<SliceHandle> m_handles;
    // Index into m_handles, so that inserting a vertex cannot leave it dangling.
    int m_dragged = -1;
    QVector<QLineF> m_lines;
    SliceHandle m_acceptButton;
    SliceHandle m_cancelButton;
    SliceHandle m_moveButton;
    SliceHandle m_clearButton;
    QPixmap m_acceptIcon;
    QPixmap m_cancelIcon;
    QPixmap m_moveIcon;
    QPixmap m_moveActiveIcon;
    QPixmap m_clearIcon;
    QPixmap m_unselectedIcon;
    QPixmap m_selectedIcon;
    QPointF m_lastDragPoint;
    bool m_adding = true;
    bool m_draggingOutline = false;
};

#endif // IMAGESLICER_H
