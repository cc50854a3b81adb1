#ifndef CONTROLICON_H
#define CONTROLICON_H

#include <QColor>
#include <QGraphicsItem>
#include <QObject>
#include <QPixmap>
#include <QRect>

// A small picture on the scene that reports presses, drags and releases with its id: the
// arrows, accept and cancel icons of a table's merge frame.
class ControlIcon : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    ControlIcon(int id, QGraphicsItem *parent, const QString &pixmapPath);

    QRectF boundingRect() const override { return QRectF(m_rect); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    int id() const { return m_id; }
    QRect rect() const { return m_rect; }
    void moveTo(const QPoint &point);
    void moveBy(int dx, int dy);
    // Draws the picture in white on a disc of the colour with a light rim, so that the icon
    // stands out on light and on dark pages alike. An invalid colour draws the plain picture.
    void setBadgeColor(const QColor &color);
    QColor badgeColor() const { return m_badgeColor; }

signals:
    void pressed(int id);
    void released(int id);
    void moved(int id, QPoint delta);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int m_id = 0;
    QPixmap m_pixmap;
    QPixmap m_badgeGlyph;
    QColor m_badgeColor;
    QRect m_rect;
};

#endif // CONTROLICON_H
