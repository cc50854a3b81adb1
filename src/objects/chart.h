#ifndef CHART_H
#define CHART_H

#include "chartdata.h"
#include "model/bobject.h"

#include <QGraphicsWidget>
#include <QVector>

class ChartItem;
class QGraphicsProxyWidget;
class QLabel;

// A page object that shows one small data series as a pie, bar, line, bubble or area chart
// with its title above and a legend beside it. Everything it shows is its ChartData; the
// title, the diagram and the legend are child items rebuilt whenever the record changes.
class Chart : public BObject, public QGraphicsWidget
{
public:
    explicit Chart(const QString &id);
    Chart(const Chart &other);
    Chart(const QRectF &rect, const QString &id);
    Chart(const QPointF &position, const QSizeF &size, const ChartData &data, const QString &id);
    ~Chart() override;

    // BObject.
    BObject *clone() const override;
    BProperties properties(int mode = 0) override;
    void addedToPage() override;
    void setupItem() override;
    void setProperties(const BProperties &properties) override;

    // QGraphicsItem.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    void setChartData(const ChartData &data);
    ChartData chartData() const { return m_data; }
    // Centres a chart of the default 325-pixel size on the point.
    void moveCenterTo(qreal x, qreal y);
    // Puts the record's opacity back after the selection or a drag changed it.
    void updateOpacity();
    // The colour at the position, generating the missing ones up to it.
    QColor colorAt(int position);

    ChartItem *chartItem() const { return m_chartItem; }
    QLabel *titleLabel() const { return m_titleLabel; }
    // Two per legend row: the swatch, then the label.
    QVector<QGraphicsProxyWidget *> legendItems() const { return m_legendItems; }

    // Lets pages build charts from records (undo, files, change sets).
    static void registerObjectKind();

private:
    void rebuildItems();
    void clearItems();
    void ensureColors();
    QGraphicsProxyWidget *addLegendRow(const QColor &color, const QString &text);

    ChartData m_data;
    QLabel *m_titleLabel = nullptr;
    QGraphicsProxyWidget *m_titleProxy = nullptr;
    ChartItem *m_chartItem = nullptr;
    QVector<QGraphicsProxyWidget *> m_legendItems;
};

#endif // CHART_H
