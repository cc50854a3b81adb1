#ifndef INKFORMBARCHART_H
#define INKFORMBARCHART_H

#include "inkformrecognizer.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

struct ChartData;

// One bar-chart sketch under construction: its base line, bars and written values, and the
// strokes written in the text-edit mode for its title and labels.
struct BarChartSketch
{
    // Grows with every bar (reaching 50 above it); the hit area of the sketch.
    QRectF area;
    // Around the base line: its sides bound the outer columns, its top divides title from labels.
    QRectF band;
    QVector<double> barXs;
    QVector<double> valueXs;
    QMap<double, QString> valueTexts;
    QList<GuardedObject> descriptionStrokes;
    QList<GuardedObject> strokes;
    QString title;
    QStringList labels;
};

// The stretch of page x that one bar (or line point) owns, and the number written in it.
struct ValueColumn
{
    double from = 0.0;
    double to = 0.0;
    double value = 0.0;
    QString text;
    bool hasText = false;
    QMap<double, QString> parts;
};

// The Inkform recogniser of the bar-chart tool: a horizontal base line, a vertical line per
// bar and a written number over each bar make a sketch; the start command turns every
// sketch with a number for each bar into a bar Chart, titled and labelled from the strokes
// written in the text-edit mode.
class InkformBarChart : public InkformRecognizer
{
    Q_OBJECT
public:
    // A stroke's straight-line reading: its ends as the shape template puts them.
    struct Line
    {
        bool isLine = false;
        QPointF lower;
        QPointF upper;
        double length = 0.0;
        // Direction from the lower to the upper end, degrees in (0, 360].
        double degrees = 0.0;
        bool horizontal = false;
        bool vertical = false;
    };
    // Reads groups of strokes together as one text.
    using GroupReader = std::function<QString(const BObjectList &group)>;

    InkformBarChart();

    bool handleStroke(BObject *stroke, const QPainterPath &path) override;
    void buildObjects() override;
    void reset() override;

    // The stroke with its shape template index: true keeps it as part of a sketch.
    bool handleClassifiedStroke(BObject *stroke, const QPainterPath &path, int templateIndex);
    // A stroke written in the text-edit mode: title or label of the nearest sketch.
    bool handleDescriptionStroke(BObject *stroke, const QPainterPath &path);

    // The one sketch whose area meets the box; null for none or several.
    QSharedPointer<BarChartSketch> findChartBase(const QRectF &box) const;
    bool isFreeArea(const QRectF &box) const;
    // Every bar has a number; sorts the bars.
    bool isComplete(const QSharedPointer<BarChartSketch> &sketch) const;
    void readCaptions(const QSharedPointer<BarChartSketch> &sketch, ChartData &data);
    void groupLabelStrokes(const BObjectList &strokes, const ChartData &data);

    QVector<QSharedPointer<BarChartSketch>> bases() const { return m_bases; }
    QList<BObjectList> labelGroups() const { return m_labelGroups; }

    // What both chart sketches share: straight lines, columns and their values, the words of
    // the labels and reading them.
    static Line lineOf(int templateIndex, const QRectF &box);
    // Columns around the sorted positions, the outer ones reaching lo and hi.
    static QVector<ValueColumn> valueColumns(const QVector<double> &positions, double lo,
                                             double hi);
    // Each value position into its column, the parts of each column joined left to right.
    static void assignValues(QVector<ValueColumn> &columns, const QVector<double> &valueXs,
                             const QMap<double, QString> &valueTexts);
    // The strokes in words for n labels: split at the n - 1 widest gaps.
    static QList<BObjectList> groupStrokes(const BObjectList &strokes, int n);
    // The labels of the groups, left to right, padded with empty ones up to count.
    static QStringList readLabels(const QList<BObjectList> &groups, int count,
                                  const GroupReader &read);
    // A number as the sketches take one: not a lone stroke sign, and convertible.
    static bool isNumber(const QString &text);
    static double centreX(const QRectF &box);
    static QRectF boxOf(BObject *stroke);

private:
    bool addValue(const QSharedPointer<BarChartSketch> &sketch, BObject *stroke,
                  const QPainterPath &path, const QRectF &box);

    QVector<QSharedPointer<BarChartSketch>> m_bases;
    QList<BObjectList> m_labelGroups;
};

#endif // INKFORMBARCHART_H
