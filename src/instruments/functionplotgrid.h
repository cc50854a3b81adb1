#ifndef FUNCTIONPLOTGRID_H
#define FUNCTIONPLOTGRID_H

#include <QGraphicsItem>
#include <QObject>
#include <QRectF>

class FunctionPlotGraphicsView;
class QWidget;

// The coordinate system behind the plotted curves: a grid line at every whole unit, both
// axes with arrowheads, numbered ticks, degree marks along the top and bottom edges and a
// dot at the origin. It follows the view's scale and pan offset.
class FunctionPlotGrid : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit FunctionPlotGrid(FunctionPlotGraphicsView *view, QGraphicsItem *parent = nullptr);

    double plotScale() const { return m_scale; }
    void setViewRect(QWidget *view);
    void setRect(const QRectF &rect);
    // Announces to the scene that the grid must be drawn anew, as before a pan step.
    void announceGeometryChange() { prepareGeometryChange(); }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

public slots:
    void setPlotScale(double scale);

private:
    double m_scale = 1.0;
    QWidget *m_sizingView = nullptr;
    QRectF m_rect;
    FunctionPlotGraphicsView *m_view = nullptr;
};

#endif // FUNCTIONPLOTGRID_H
