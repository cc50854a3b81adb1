#include "chartdata.h"

#include "base/datastreamcodec.h"

#include <QRandomGenerator>

namespace {
constexpr int kHueTurn = 83;
// Registered once so that string-based connections can carry the record.
[[maybe_unused]] const int kChartDataTypeId = qRegisterMetaType<ChartData>("ChartData");
} // namespace

QString ChartData::toBase64() const
{
    return valueToBase64(*this);
}

ChartData ChartData::fromBase64(const QString &text)
{
    const QByteArray bytes = fromBase64Text(text);
    QDataStream stream(bytes);
    ChartData data;
    stream >> data;
    return data;
}

QDataStream &operator<<(QDataStream &stream, const ChartData &data)
{
    stream << data.backgroundColor << data.opacity << data.title << data.labels << data.type
           << data.values << data.colors << data.pieBorder << data.flatPie;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ChartData &data)
{
    // Each field is read into a fresh value, so a short stream leaves the stream's own
    // empty values rather than the defaults.
    QColor background;
    double opacity = 0.0;
    QString title;
    QStringList labels;
    qint32 type = 0;
    QList<double> values;
    QVector<QColor> colors;
    bool pieBorder = false;
    bool flatPie = false;
    stream >> background >> opacity >> title >> labels >> type >> values >> colors >> pieBorder
            >> flatPie;
    data.backgroundColor = background;
    data.opacity = opacity;
    data.title = title;
    data.labels = labels;
    data.type = type;
    data.values = values;
    data.colors = colors;
    data.pieBorder = pieBorder;
    data.flatPie = flatPie;
    data.axisTitles.clear();
    return stream;
}

QColor chartSeriesColor()
{
    return QColor(232, 0, 0, 255);
}

QColor nextChartColor(const QColor &color)
{
    if (!color.isValid())
        return chartSeriesColor();
    const int hue = color.hsvHue();
    const int turned = hue < 0 ? kHueTurn - 1 : (hue + kHueTurn) % 360;
    QRandomGenerator *random = QRandomGenerator::global();
    const int saturation = 255 - int(random->generate() % 128);
    const int value = 255 - int(random->generate() % 32);
    return QColor::fromHsv(turned, saturation, value, 255);
}
