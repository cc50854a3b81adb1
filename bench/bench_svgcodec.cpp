// Writing page objects as SVG: a group of 1,000 pen strokes of 100 points each (goal: under
// 200 ms), and a text of 10,000 characters in one run laid out into lines (goal: under
// 100 ms). Each run reports how many bytes it wrote, the text run how many lines; for
// comparison, finding the same breaks one character at a time is timed and its measurements
// counted.
#include "benchmain.h"
#include "model/bgroup.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "formats/svg/svgcodec.h"

#include <QFontMetrics>
#include <QXmlStreamWriter>

#include <cmath>
#include <memory>

namespace {
constexpr int kStrokes = 1000;
constexpr int kPointsPerStroke = 100;
constexpr int kTextCharacters = 10000;
constexpr int kTextWidth = 400;

void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

std::unique_ptr<BGroup> strokeGroup()
{
    auto group = std::make_unique<BGroup>(QStringLiteral("strokes"));
    for (int s = 0; s < kStrokes; ++s) {
        auto *stroke = new BPath(ToolSelection::T_PEN_PEN);
        stroke->setPen(QPen(Qt::blue, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QVector<QPointF> points;
        points.reserve(kPointsPerStroke);
        for (int i = 0; i < kPointsPerStroke; ++i)
            points.append(QPointF(s % 40 * 45 + i * 0.37 + 10 * std::sin(i * 0.2),
                                  s / 40 * 40 + 15 * std::cos(i * 0.13)));
        stroke->setPoints(points);
        stroke->finishDrawing();
        stroke->setZValue(s);
        group->addChild(stroke);
    }
    group->setTransform(QTransform::fromTranslate(12.5, 7.25));
    return group;
}

QString longText()
{
    const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog ");
    QString text;
    while (text.size() < kTextCharacters)
        text += words;
    text.truncate(kTextCharacters);
    return text;
}

std::unique_ptr<BText> textObject()
{
    auto text = std::make_unique<BText>(QRectF(0, 0, kTextWidth, 100), QString(),
                                        QStringLiteral("text"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    text->setFont(font);
    text->setPlainText(longText());
    text->setTextWidth(kTextWidth);
    return text;
}

// The widths that fitting a run one character at a time measures for the same text: the rest
// of the run for every line, then every beginning of it up to the first that does not fit.
int characterByCharacterMeasurements(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    int measured = 0;
    int start = 0;
    while (start < text.size()) {
        const QString rest = text.mid(start);
        ++measured;
        if (metrics.horizontalAdvance(rest) <= width)
            break;
        int length = 0;
        while (length < rest.size()) {
            ++measured;
            if (metrics.horizontalAdvance(rest.left(length + 1)) > width)
                break;
            ++length;
        }
        start += qMax(length, 1);
    }
    return measured;
}

void writeStrokeGroup(benchmark::State &state)
{
    qInstallMessageHandler(dropMessages);
    const std::unique_ptr<BGroup> group = strokeGroup();
    qint64 bytes = 0;
    for (auto _ : state) {
        QString out;
        QXmlStreamWriter writer(&out);
        SvgCodec codec;
        codec.writeObject(group.get(), &writer, QStringLiteral("path"), nullptr, {}, 1);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes"] = bytes;
    state.counters["goal_ms"] = 200.0;
    qInstallMessageHandler(nullptr);
}

void writeLongText(benchmark::State &state)
{
    qInstallMessageHandler(dropMessages);
    const std::unique_ptr<BText> text = textObject();
    qint64 bytes = 0;
    int lines = 0;
    for (auto _ : state) {
        QString out;
        QXmlStreamWriter writer(&out);
        SvgCodec codec;
        codec.writeObject(text.get(), &writer, QStringLiteral("path"), nullptr, {}, 1);
        bytes = out.size();
        // A line's element is the one without attributes.
        lines = out.count(QStringLiteral("<tspan>"));
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes"] = bytes;
    state.counters["lines"] = lines;
    state.counters["goal_ms"] = 100.0;
    qInstallMessageHandler(nullptr);
}

// The same breaks found one character at a time, for comparison.
void fitLinesCharacterByCharacter(benchmark::State &state)
{
    const QString text = longText();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    int measured = 0;
    for (auto _ : state)
        measured = characterByCharacterMeasurements(text, font, kTextWidth);
    state.counters["measurements"] = measured;
}
} // namespace

BENCHMARK(writeStrokeGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(writeLongText)->Unit(benchmark::kMillisecond);
BENCHMARK(fitLinesCharacterByCharacter)->Unit(benchmark::kMillisecond);

TAVRIN_BENCHMARK_MAIN()
