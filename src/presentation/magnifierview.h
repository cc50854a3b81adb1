#ifndef MAGNIFIERVIEW_H
#define MAGNIFIERVIEW_H

#include <QGraphicsView>
#include <QPoint>
#include <QRectF>

// The view inside the magnifier's lens: the board's current page, drawn with the board's
// transform times the zoom. Presses never reach the page; dragging moves the lens instead.
class MagnifierView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit MagnifierView(QWidget *parent = nullptr);

    // The board view's visible scene rectangle, over which the page background is laid out.
    void setVisibleArea(const QRectF &area) { m_visibleArea = area; }
    QRectF visibleArea() const { return m_visibleArea; }
    // The board's zoom, by which tiled background pictures keep their size on screen.
    void setBoardZoom(double zoom) { m_boardZoom = zoom; }

signals:
    void moveRequest(QPoint point);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void drawTiles(QPainter *painter, const QPixmap &picture);

    QPoint m_dragAnchor;
    QRectF m_visibleArea;
    double m_boardZoom = 1.0;
};

#endif // MAGNIFIERVIEW_H
