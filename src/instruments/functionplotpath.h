#ifndef FUNCTIONPLOTPATH_H
#define FUNCTIONPLOTPATH_H

#include <QColor>
#include <QGraphicsItem>
#include <QObject>
#include <QPainterPath>

// One line of the function plotter: a plotted curve or a pen or marker stroke, drawn with a
// round-capped pen of its own colour and width.
class FunctionPlotPath : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    FunctionPlotPath(const QColor &colour, double width, double opacity,
                     QGraphicsItem *parent = nullptr);

    QColor colour() const { return m_colour; }
    double width() const { return m_width; }
    QPainterPath path() const { return m_path; }
    void setPath(const QPainterPath &path);
    // Announces a coming change of the path's extent to the scene.
    void announceGeometryChange() { prepareGeometryChange(); }
    // Extends the path by a straight segment.
    void lineTo(const QPointF &point);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    QColor m_colour;
    double m_width;
    QPainterPath m_path;
};

#endif // FUNCTIONPLOTPATH_H
