// Opening a native document of many blank pages, written by the program's own writer. The
// time per page (ms_per_page) must not grow with the number of pages.
#include "benchdocuments.h"
#include "benchmain.h"
#include "benchwindow.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/native/tavrinfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {
using BenchDocuments::blankDocument;

void openBlankPages(benchmark::State &state)
{
    BenchWindow::withProgramRegistrations();
    const int pages = int(state.range(0));
    const QString path = blankDocument(pages);
    if (path.isEmpty()) {
        state.SkipWithError("the document could not be written");
        return;
    }
    TavrinFile opener;
    qint64 nanoseconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
        opener.setDocument(document.get());
        QElapsedTimer clock;
        clock.start();
        state.ResumeTiming();
        if (!opener.load(path, QString(), true) || document->pageCount() != pages)
            state.SkipWithError("open failed");
        state.PauseTiming();
        nanoseconds += clock.nsecsElapsed();
        document.reset();
        // The pages of the document go with deferred deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["ms_per_page"]
            = double(nanoseconds) / 1e6 / double(pages * qMax<qint64>(state.iterations(), 1));
}

BENCHMARK(openBlankPages)
        ->ArgName("pages")
        ->Arg(500)
        ->Arg(2000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
