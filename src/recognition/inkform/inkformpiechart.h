#ifndef INKFORMPIECHART_H
#define INKFORMPIECHART_H

#include "inkformrecognizer.h"

#include <QMap>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVector>

// The Inkform recogniser of the pie-chart tool: outlines, radii and handwritten numbers make
// an unfinished chart; descriptions written in the text-edit mode label its sectors; the start
// command replaces every chart with a number in each sector by a pie Chart object.
class InkformPieChart : public InkformRecognizer
{
    Q_OBJECT
public:
    struct ChartInfo
    {
        QRectF rect;
        QRectF centerZone;
        QVector<double> angles;
        QMap<double, QRectF> valueRects;
        QMap<double, QString> valueTexts;
        QMap<double, QString> descriptions;
        // The chart's strokes; one deleted elsewhere reads as null and is not reported.
        QList<GuardedObject> objects;
    };
    struct Sector
    {
        double from = 0.0;
        double to = 0.0;
        double value = 0.0;
        QString valueText;
        bool hasValue = false;
        QMap<double, QString> valueParts;
    };

    InkformPieChart();

    bool handleStroke(BObject *stroke, const QPainterPath &path) override;
    void buildObjects() override;
    void reset() override;

    // A stroke drawn in the text-edit mode: a cell mark that starts a description on a chart,
    // or a stroke of the description being written.
    bool handleDescriptionStroke(BObject *stroke, const QPainterPath &path);
    // Reads the pending description and stores it with its chart, or drops it with a message.
    void finishDescription();
    void clearDescriptionState();
    // The one chart whose outline rectangle meets the area; null for none or several.
    QSharedPointer<ChartInfo> findChart(const QRectF &area) const;
    bool isFreeArea(const QRectF &area) const;
    // Every sector of the chart has a number.
    bool isComplete(ChartInfo &chart) const;

    // One stroke with its shape template index (an ellipse, hexagon or pentagon outline, a
    // straight line, or handwriting): true keeps it as part of a chart.
    bool handleClassifiedStroke(BObject *stroke, const QPainterPath &path, int templateIndex);
    // Starts a chart with its outline stroke.
    void addOutline(BObject *stroke, const QRectF &rect);
    QList<QSharedPointer<ChartInfo>> charts() const { return m_charts; }
    bool isDescriptionPending() const { return m_descriptionPending; }
    BObject *cellMark() const { return m_cellMark.get(); }
    BObjectList descriptionStrokes() const { return GuardedObject::living(m_textObjects); }

    // The sectors between neighbouring radii, the wrap-around sector last; sorts the angles.
    static QVector<Sector> sectors(ChartInfo &chart);
    // Each sector's share of the circle in percent, as its radii were drawn, in sector order.
    static QList<double> drawnShares(ChartInfo &chart);
    // Index of the sector that holds the angle, -1 for none.
    static int sectorOf(const QVector<Sector> &sectors, double angle);

private:
    void startDescriptionTimer();
    // Takes the cell mark and the description strokes off the board and shows the message.
    void dropDescription(const QString &message);
    bool handleRadius(ChartInfo &chart, BObject *stroke, const QRectF &r, int templateIndex);
    bool handleNumber(ChartInfo &chart, BObject *stroke, const QPainterPath &path, const QRectF &r);

    QList<QSharedPointer<ChartInfo>> m_charts;
    GuardedObject m_cellMark;
    double m_descriptionAngle = 0.0;
    bool m_descriptionPending = false;
    QRectF m_descriptionAnchor;
    QTimer m_descriptionTimer;
    bool m_timerReady = false;
    // The last stroke was refused with its own message.
    bool m_refused = false;
};

#endif // INKFORMPIECHART_H
