// Handwriting to text as the sketch recognisers use it: a request, then a wait for its answer.
// The first read of a run loads the engine plugin and the language data; later reads find the
// engine open. Each figure is printed beside its goal.
#include "benchmain.h"
#include "common/handwritingglyphs.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "recognition/handwriting/handrecognitiontext.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {
constexpr double kFirstReadGoalMs = 1000.0;
constexpr double kOpenReadGoalMs = 50.0;

QList<QPainterPath> writing(const QString &text)
{
    HandwritingGlyphs::Hand hand;
    hand.height = 48;
    hand.origin = QPointF(400, 300);
    hand.slantDegrees = 2;
    hand.wobble = 0.02;
    return HandwritingGlyphs::writePaths(text, hand);
}

// One request and the wait for its answer, in milliseconds; the text read comes back in *text.
double timedRead(HandRecognitionText &reader, const QList<QPainterPath> &paths, QString *text)
{
    QEventLoop wait;
    const QMetaObject::Connection answered = QObject::connect(
            &reader, &HandRecognitionText::recognized, &wait, [&wait, text](const QString &read) {
                *text = read;
                wait.quit();
            });
    QTimer::singleShot(30000, &wait, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    reader.recognize(paths);
    wait.exec();
    const double ms = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(answered);
    return ms;
}

void prepare()
{
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PLUGIN_DIR));
    Settings::instance()->hrLanguage.clear();
}

// Registered first, so that it is the first read of the run.
void BM_FirstReadLoadingTheEngine(benchmark::State &state)
{
    prepare();
    const QList<QPainterPath> digit = writing(QStringLiteral("7"));
    double ms = 0;
    QString text;
    for (auto _ : state) {
        HandRecognitionText reader(nullptr);
        ms = timedRead(reader, digit, &text);
        state.SetIterationTime(ms / 1000.0);
    }
    if (text != QLatin1String("7"))
        state.SkipWithError("the digit was not read");
    state.counters["first_read_ms"] = ms;
    state.counters["goal_ms"] = kFirstReadGoalMs;
}
BENCHMARK(BM_FirstReadLoadingTheEngine)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

void readWithTheEngineOpen(benchmark::State &state, const QString &written)
{
    prepare();
    HandRecognitionText reader(nullptr);
    const QList<QPainterPath> paths = writing(written);
    QString text;
    timedRead(reader, paths, &text);
    std::vector<double> times;
    for (auto _ : state) {
        const double ms = timedRead(reader, paths, &text);
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    if (text != written)
        state.SkipWithError("the writing was not read back");
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["goal_ms"] = kOpenReadGoalMs;
}

void BM_ReadOneDigit(benchmark::State &state)
{
    readWithTheEngineOpen(state, QStringLiteral("5"));
}
BENCHMARK(BM_ReadOneDigit)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadAThreeLetterWord(benchmark::State &state)
{
    readWithTheEngineOpen(state, QStringLiteral("HAT"));
}
BENCHMARK(BM_ReadAThreeLetterWord)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
