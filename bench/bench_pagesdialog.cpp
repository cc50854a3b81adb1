// Rebuilding the pages dialog's thumbnails (initPages), as on opening a document or after an
// undo of a page change, and deleting the dialog with its thumbnails, as closing the window
// does. Preview rendering is not part of it: thumbnails show the pages' previews by pointer.
#include "benchmain.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "pages/custompagewidget.h"
#include "pages/pagecontainer.h"
#include "pages/pagesdialog.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// The lesson's pages, spread over a few groups as a teacher arranges a unit; the rebuild
// reads only a page's id, group and preview, so the pages stay empty.
constexpr int kGroups = 4;

std::unique_ptr<BDocument> lesson(int pages)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    document->setUndoRecording(false);
    for (int i = 1; i < pages; ++i) {
        const int group = i * kGroups / pages;
        document->addPage(QString(), group == 0 ? QStringLiteral("Default")
                                                : QStringLiteral("Unit %1").arg(group));
    }
    return document;
}

// What the event loop does after a rebuild: the layout and paint requests it posted, then the
// deletion of the old thumbnails.
void runPostedWork()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The whole rebuild, with the posted work it leaves and the old thumbnails' deletion.
void rebuildPagesDialog(benchmark::State &state)
{
    const int pages = int(state.range(0));
    std::unique_ptr<BDocument> document = lesson(pages);
    PagesDialog dialog;
    dialog.resize(dialog.width(), 900);
    dialog.show();
    dialog.setDocument(document.get());
    runPostedWork();
    for (auto _ : state) {
        dialog.initPages();
        runPostedWork();
    }
    if (dialog.pageWidgets().size() != pages)
        state.SkipWithError("the dialog does not show every page");
    state.counters["pages"] = pages;
    // 100 ms for 200 pages and 500 ms for 1,000: no faster growth than the pages.
    state.counters["goal_ms"] = pages * 0.5;
    state.counters["perPage_us"] = benchmark::Counter(
            pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    dialog.setDocument(nullptr);
    runPostedWork();
}

// For comparison: the same thumbnails added with one layout pass each, as a container
// without deferred layout does.
void addThumbnailsOnePassEach(benchmark::State &state)
{
    const int pages = int(state.range(0));
    QWidget parent;
    parent.resize(452, 900);
    auto *container = new PageContainer(&parent);
    container->setFixedWidth(452);
    parent.show();
    for (auto _ : state) {
        container->clear();
        runPostedWork();
        for (int i = 0; i < pages; ++i) {
            auto *widget = new CustomPageWidget;
            widget->setPageId(QString::number(i));
            const int group = i * kGroups / pages;
            widget->setPageGroup(QStringLiteral("Unit %1").arg(group));
            container->addWidget(widget, i);
        }
    }
    state.counters["pages"] = pages;
    container->clear();
    runPostedWork();
}

// Closing the window after a long document: the pages dialog goes with every thumbnail.
void deletePagesDialog(benchmark::State &state)
{
    const int pages = int(state.range(0));
    std::unique_ptr<BDocument> document = lesson(pages);
    QWidget window;
    window.resize(1280, 900);
    window.show();
    bool whole = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto *dialog = new PagesDialog(&window);
        dialog->resize(dialog->width(), 900);
        dialog->show();
        dialog->setDocument(document.get());
        runPostedWork();
        whole = whole && dialog->pageWidgets().size() == pages;
        state.ResumeTiming();
        delete dialog;
        runPostedWork();
    }
    if (!whole)
        state.SkipWithError("the dialog does not show every page");
    state.counters["pages"] = pages;
    // 20 ms for 200 pages and 100 ms for 1,000: no faster growth than the pages.
    state.counters["goal_ms"] = pages * 0.1;
    state.counters["perPage_us"] = benchmark::Counter(
            pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(rebuildPagesDialog)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(addThumbnailsOnePassEach)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(deletePagesDialog)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_BENCHMARK_MAIN()
