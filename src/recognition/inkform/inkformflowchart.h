#ifndef INKFORMFLOWCHART_H
#define INKFORMFLOWCHART_H

#include "guardedobject.h"
#include "inkformrecognizer.h"
#include "recognition/shapes/flowshapesrecognizer.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSharedPointer>
#include <QWeakPointer>

class BPath;
class BText;

// The Inkform recogniser of the flow-chart tool. Closed figures become sketched shapes, straight
// strokes connectors between them; the start command replaces them by flow-chart symbols and
// straight connector lines. The built objects stay linked through dynamic properties
// ("beginEndpointShape", "endEndpointShape", "connectedLines", "noteObject"), all guarded
// references, so that moving a shape re-routes its connectors and deleting it takes them along.
class InkformFlowChart : public InkformRecognizer
{
    Q_OBJECT
public:
    struct FlowChartLine;

    struct FlowChartItem
    {
        GuardedObject object;
        QPainterPath path;
        int kind = -1;
        // The path's box, normalised; grown by 10 on every side when asked.
        QRectF rect(bool grown) const;
    };

    struct FlowChartShape : FlowChartItem
    {
        QList<QSharedPointer<FlowChartLine>> lines;
        void addLine(const QSharedPointer<FlowChartLine> &line) { lines.append(line); }
    };

    struct FlowChartLine : FlowChartItem
    {
        QRectF beginArea;
        QRectF endArea;
        QWeakPointer<FlowChartShape> begin;
        QWeakPointer<FlowChartShape> end;
        void setBeginShape(const QSharedPointer<FlowChartShape> &shape) { begin = shape; }
        void setEndShape(const QSharedPointer<FlowChartShape> &shape) { end = shape; }
        QSharedPointer<FlowChartShape> beginShape() const { return begin.toStrongRef(); }
        QSharedPointer<FlowChartShape> endShape() const { return end.toStrongRef(); }
    };

    InkformFlowChart();

    bool handleStroke(BObject *stroke, const QPainterPath &path) override;
    void buildObjects() override;
    void reset() override;

    // Every recorded shape whose grown box meets the area, in drawing order.
    QList<QSharedPointer<FlowChartShape>> shapesAt(const QRectF &area) const;
    // A straight connector line between the facing sides of the two boxes.
    static BPath *createConnector(const QRectF &from, const QRectF &to);

    // The shape's note: the one made before, or a new text inside the shape, inset by 5,
    // handed to the board as an auxiliary item. Null for no shape.
    BText *noteForShape(BPath *shape);

    QList<QSharedPointer<FlowChartShape>> shapes() const { return m_shapes; }
    QList<QSharedPointer<FlowChartLine>> lines() const { return m_lines; }
    BObjectList strokes() const { return GuardedObject::living(m_strokes); }

    // The links of built objects; null or empty when missing or deleted.
    static BPath *endpointShape(QObject *connector, const char *property);
    static QList<BPath *> connectedLines(QObject *shape);
    static QObject *note(QObject *shape);

public slots:
    void onShapeMoved(QPointF positionDelta);
    void onShapeResized();
    void onObjectsDeleted(BObjectList objects);

private:
    // Lays the connector again between its two shapes as they are now.
    static void reroute(BPath *connector);

    FlowShapesRecognizer m_flowRecognizer;
    QList<QSharedPointer<FlowChartLine>> m_lines;
    QList<QSharedPointer<FlowChartShape>> m_shapes;
    QList<GuardedObject> m_strokes;
};

#endif // INKFORMFLOWCHART_H
