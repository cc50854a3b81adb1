#ifndef CHARTITEM_H
#define CHARTITEM_H

#include <QGraphicsWidget>
#include <QSizeF>

struct ChartData;

// The diagram of a chart object: a pie, or value axes with a dashed grid and upright
// category labels under bars, lines, bubbles or an area. It reads its chart's record in
// place, works out its scale once at the first paint and keeps itself square.
class ChartItem : public QGraphicsWidget
{
public:
    ChartItem(QGraphicsItem *parent, ChartData *data);

    void setData(ChartData *data);
    void setChartSize(const QSizeF &size);
    QSizeF chartSize() const { return m_chartSize; }

    void setGeometry(const QRectF &rect) override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // The layout values, read by the tests and the painting alike.
    bool isLayoutComputed() const { return m_layoutComputed; }
    double axisMinimum() const { return m_axisMinimum; }
    double axisMaximum() const { return m_axisMaximum; }
    double step() const { return m_step; }
    double zeroY() const { return m_zeroY; }
    double plotHeight() const { return m_plotHeight; }
    double scale() const { return m_scale; }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF &constraint = QSizeF()) const override;

private:
    void computeLayout(QPainter *painter);
    void drawGrid(QPainter *painter);
    void drawBars(QPainter *painter);
    void drawLines(QPainter *painter);
    void drawBubbles(QPainter *painter);
    void drawArea(QPainter *painter);
    void drawPie(QPainter *painter);
    double slotWidth() const;
    double slotCentre(int position) const;
    // How many positions the diagram draws: the labels, as far as there are values.
    int positionCount() const;
    int elideWidth() const;

    QSizeF m_chartSize = QSizeF(-1, -1);
    bool m_layoutComputed = false;
    ChartData *m_data = nullptr;
    double m_minimumValue = 0.0;
    double m_maximumValue = 0.0;
    double m_tickLabelWidth = 0.0;
    double m_labelHeight = 0.0;
    double m_categoryLabelExtent = 0.0;
    double m_plotWidth = -1.0;
    double m_plotHeight = -1.0;
    double m_originX = 0.0;
    double m_baseY = 0.0;
    double m_step = 0.0;
    double m_axisMaximum = 0.0;
    double m_axisMinimum = 0.0;
    double m_zeroY = 0.0;
    double m_scale = 0.0;
    int m_labelBoxWidth = 60;
};

// The value rounded up (ceilToStep) or down (floorToStep) to a whole number of steps; a value
// that lies on a step already, or a negative maximum (positive minimum) within one step of
// zero, stays as it is.
double ceilToStep(double value, double step);
double floorToStep(double value, double step);

#endif // CHARTITEM_H
