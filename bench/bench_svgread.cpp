// Reading SVG geometry: path data of 1,000,000 numbers in every command (goal: under 200 ms)
// and a point list of 100,000 points (goal: under 100 ms). Each run reports the path's
// element count or the number of points read.
#include "benchmain.h"
#include "formats/svg/svgpathdata.h"

#include <QPainterPath>
#include <QVector>

namespace {
constexpr int kPathNumbers = 1000000;
constexpr int kPoints = 100000;

// Commands of every kind with their numbers, repeated until the numbers are counted out.
QString longPathData()
{
    const QStringList pieces{
            QStringLiteral("M 10.5 20.25 "), QStringLiteral("L 30 -40.5 "),
            QStringLiteral("l 1e1 .5 "),     QStringLiteral("C 1 2 3 4 5 6 "),
            QStringLiteral("s 7,8 9,10 "),   QStringLiteral("Q 11 12 13 14 "),
            QStringLiteral("t 15 16 "),      QStringLiteral("A 25 25 0 0 1 60 20 "),
            QStringLiteral("h 5 v -5 "),     QStringLiteral("z ")};
    const int numbersPerRound = 2 + 2 + 2 + 6 + 4 + 4 + 2 + 7 + 2 + 0;
    QString data;
    data.reserve(kPathNumbers * 5);
    for (int n = 0; n < kPathNumbers; n += numbersPerRound) {
        for (const QString &piece : pieces)
            data += piece;
    }
    return data;
}

QString longPointList()
{
    QString points;
    points.reserve(kPoints * 14);
    for (int i = 0; i < kPoints; ++i)
        points += QString::number(i * 0.37, 'f', 2) + QLatin1Char(',')
                  + QString::number(i % 500 * 1.5, 'f', 1) + QLatin1Char(' ');
    return points;
}

void parseLongPathData(benchmark::State &state)
{
    const QString data = longPathData();
    int elements = 0;
    for (auto _ : state) {
        QPainterPath path;
        parsePathData(path, data);
        elements = path.elementCount();
        benchmark::DoNotOptimize(elements);
    }
    state.counters["elements"] = elements;
    state.counters["goal_ms"] = 200.0;
}

void readLongPointList(benchmark::State &state)
{
    const QString text = longPointList();
    int read = 0;
    for (auto _ : state) {
        QVector<QPointF> points;
        putPointsFromString(points, text, QStringLiteral(" "), QStringLiteral(","));
        read = points.size();
        benchmark::DoNotOptimize(read);
    }
    state.counters["points"] = read;
    state.counters["goal_ms"] = 100.0;
}
} // namespace

BENCHMARK(parseLongPathData)->Unit(benchmark::kMillisecond);
BENCHMARK(readLongPointList)->Unit(benchmark::kMillisecond);

TAVRIN_BENCHMARK_MAIN()
