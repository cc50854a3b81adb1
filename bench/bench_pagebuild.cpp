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

#include <QElapsedTimer>
#include <QPainterPath>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <memory>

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

qint64 buildOnce(const QString &description, bool mark)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    BPage *page = document->addPage(QString(), QString());
    PageContentReader reader(document.get(), nullptr, false);
    reader.setMarkReported(mark);
    QElapsedTimer clock;
    clock.start();
    reader.readPage(description, page);
    const qint64 elapsed = clock.nsecsElapsed();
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
    qint64 plain = 0;
    qint64 marked = 0;
    for (auto _ : state) {
        // Alternated, so that a busy moment of the machine weighs on both alike.
        const qint64 without = buildOnce(description, false);
        const qint64 with = buildOnce(description, true);
        if (without < 0 || with < 0) {
            state.SkipWithError("the page was not built whole");
            return;
        }
        plain += without;
        marked += with;
    }
    const double runs = double(qMax<qint64>(state.iterations(), 1));
    state.counters["unmarked_ms"] = double(plain) / 1e6 / runs;
    state.counters["marked_ms"] = double(marked) / 1e6 / runs;
    state.counters["overhead_pct"] = plain > 0 ? 100.0 * double(marked - plain) / double(plain) : 0;
    state.counters["overhead_goal_pct"] = kOverheadGoalPercent;
}

BENCHMARK(buildStrokePage)->Iterations(5)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
