// Building a page of 5,000 pen strokes from a document's records, as a page of an opened
// lesson is built when first shown: once as an appended page (objects left unreported) and
// once as an opened one, whose objects start reported as read. The marking's share of the
// build is printed beside its goal (at most 20 %).
#include "benchmain.h"
#include "benchwindow.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "storage/native/pagecontentreader.h"

#include <QPainterPath>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {
constexpr int kStrokes = 5000;
constexpr double kOverheadGoalPercent = 20.0;

// The page description of the strokes, each of 30 points, as the writer stores them.
QString strokePage()
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("page"));
    for (int i = 0; i < kStrokes; ++i) {
        // Ids of their own: made-up short ids of 5,000 objects may meet.
        BPath stroke(ToolSelection::T_PEN_PEN, QStringLiteral("stroke%1").arg(i));
        QPainterPath path;
        const QPointF start((i % 100) * 12.0, (i / 100) * 15.0);
        path.moveTo(start);
        for (int p = 1; p < 30; ++p)
            path.lineTo(start + QPointF(p * 0.4, (p % 5) * 1.5));
        stroke.setPath(path, false);
        stroke.finishDrawing();
        BObject::writePropertiesXml(&writer, stroke.fullProperties(1));
    }
    writer.writeEndElement();
    return text;
}

// The processor time of this thread: on a busy machine the wall clock also counts the time
// other programs held the processor, which would swamp a difference of a few per cent.
qint64 threadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : double(values[values.size() / 2]);
}

qint64 buildOnce(const QString &description, bool mark)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    BPage *page = document->addPage(QString(), QString());
    PageContentReader reader(document.get(), nullptr, false);
    reader.setMarkReported(mark);
    const qint64 start = threadNanoseconds();
    reader.readPage(description, page);
    const qint64 elapsed = threadNanoseconds() - start;
    if (page->objects().size() != kStrokes)
        return -1;
    document.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

void buildStrokePage(benchmark::State &state)
{
    BenchWindow::withProgramRegistrations();
    const QString description = strokePage();
    std::vector<qint64> plain;
    std::vector<qint64> marked;
    for (auto _ : state) {
        // Alternated, so that a busy moment of the machine weighs on both alike.
        const qint64 without = buildOnce(description, false);
        const qint64 with = buildOnce(description, true);
        if (without < 0 || with < 0) {
            state.SkipWithError("the page was not built whole");
            return;
        }
        plain.push_back(without);
        marked.push_back(with);
    }
    // Medians, so that one run disturbed by the machine does not decide the figure.
    const double unmarkedMs = median(plain) / 1e6;
    const double markedMs = median(marked) / 1e6;
    state.counters["unmarked_ms"] = unmarkedMs;
    state.counters["marked_ms"] = markedMs;
    state.counters["overhead_pct"]
            = unmarkedMs > 0 ? 100.0 * (markedMs - unmarkedMs) / unmarkedMs : 0;
    state.counters["overhead_goal_pct"] = kOverheadGoalPercent;
}

BENCHMARK(buildStrokePage)->Iterations(11)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
