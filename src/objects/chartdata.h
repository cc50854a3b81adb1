#ifndef CHARTDATA_H
#define CHARTDATA_H

#include <QColor>
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// Everything a chart shows: one small series with its labels, colours, title and look.
// The editor and the sketch recognisers fill it; the chart object keeps it in its record.
struct ChartData
{
    enum ChartType { Pie = 0, Bar = 1, Lines = 2, Bubbles = 3, Area = 4 };

    QStringList labels;
    QList<double> values;
    QVector<QColor> colors;
    QString title = QStringLiteral("Chart");
    qint32 type = Pie;
    QColor backgroundColor = QColor(Qt::gray);
    double opacity = 0.7;
    bool pieBorder = false;
    bool flatPie = false;
    // Captions of a line chart: the value axis, then the category axis. Not stored.
    QStringList axisTitles;

    // The record text of the "content" key: the Base64 text of the stream form.
    QString toBase64() const;
    // Reads as far as the text holds; fields that could not be read stay as the stream
    // leaves them (zero, empty, invalid colour). damaged tells whether anything was missing
    // or could not be taken.
    static ChartData fromBase64(const QString &text, bool *damaged = nullptr);
};

// The stream form leaves the axis titles out. Reading never trusts a count beyond the bytes
// left, and takes numbers that are not finite as 0; either sets the stream's status.
QDataStream &operator<<(QDataStream &stream, const ChartData &data);
QDataStream &operator>>(QDataStream &stream, ChartData &data);

// The colour of a bar, line, bubble or area series and of a pie's first slice.
QColor chartSeriesColor();
// The colour after c: its hue turned by 83 degrees, with a random saturation and value.
QColor nextChartColor(const QColor &color);

Q_DECLARE_METATYPE(ChartData)

#endif // CHARTDATA_H
