#ifndef INKFORMLINECHART_H
#define INKFORMLINECHART_H

#include "inkformrecognizer.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

struct ChartData;

// One line-chart sketch under construction: two axes, then the chart line, then a written
// number for each of its points; captions and labels come from the text-edit mode.
struct LineChartSketch
{
    bool hasHorizontalAxis = false;
    bool hasVerticalAxis = false;
    // The first axis's box; with both axes, both boxes grown 50 up and 50 to the right.
    QRectF area;
    QVector<double> pointXs;
    QVector<double> valueXs;
    QMap<double, QString> valueTexts;
    QList<GuardedObject> descriptionStrokes;
    QStringList axisTexts;
    QStringList labels;
    QRectF horizontalAxisRect;
    QList<GuardedObject> strokes;
};

// A stroke read as a straight line, lengths and directions in whole units.
struct LineStrokeInfo
{
    bool isLine = false;
    QPointF lowerEnd;
    QPointF upperEnd;
    int length = 0;
    int angle = 0;
    bool horizontal = false;
    bool vertical = false;
};

// The Inkform recogniser of the line-chart tool: two axes, a poly-line whose ends and sharp
// turns are the chart's points, and a written number over each point make a sketch; the
// start command turns every sketch with a number for each point into a line Chart.
class InkformLineChart : public InkformRecognizer
{
    Q_OBJECT
public:
    InkformLineChart();

    bool handleStroke(BObject *stroke, const QPainterPath &path) override;
    void buildObjects() override;
    void reset() override;

    // The stroke with its shape template index: true keeps it as part of a sketch.
    bool handleClassifiedStroke(BObject *stroke, const QPainterPath &path, int templateIndex);
    bool handleDescriptionStroke(BObject *stroke, const QPainterPath &path);

    QSharedPointer<LineChartSketch> findChartBase(const QRectF &box) const;
    LineStrokeInfo analyseLine(const QPainterPath &path);
    static LineStrokeInfo analyseLine(const QPainterPath &path, int templateIndex);
    // Adds the point unless it lies within 10 of the last one.
    static bool appendPoint(QList<QPointF> &points, const QPointF &point);
    // The x of the line's ends and of every turn sharper than 45 degrees, in drawing order.
    static QVector<double> chartLinePoints(const QPainterPath &path);
    bool isComplete(const QSharedPointer<LineChartSketch> &sketch) const;
    void readCaptions(const QSharedPointer<LineChartSketch> &sketch, ChartData &data);
    void groupLabelStrokes(const BObjectList &strokes, const ChartData &data);

    QVector<QSharedPointer<LineChartSketch>> bases() const { return m_bases; }
    QList<BObjectList> labelGroups() const { return m_labelGroups; }

private:
    bool addValue(const QSharedPointer<LineChartSketch> &sketch, BObject *stroke,
                  const QPainterPath &path, const QRectF &box);

    QVector<QSharedPointer<LineChartSketch>> m_bases;
    QList<BObjectList> m_labelGroups;
};

#endif // INKFORMLINECHART_H
