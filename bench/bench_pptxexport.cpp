// Exporting a 100-page lesson (each page a 1920 x 1080 picture and 50 strokes) as a PPTX
// presentation at 1920 x 1080: every page rendered through the main window's page renderer,
// encoded as JPEG and written as its slide. Goals: under 10 s, and the resident memory less
// than 200 MB above where it stood before the export (peak_MB), since pages are rendered and
// written one at a time.
#include "app/mainwindow.h"
#include "benchinputs.h"
#include "benchmain.h"
#include "benchmemory.h"
#include "benchwindow.h"
#include "formats/pptx/libopcwrapper.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr double kExportGoalMs = 10000.0;
constexpr double kPeakGoalMb = 200.0;

void hundredPagesAsPptx(benchmark::State &state)
{
    std::unique_ptr<MainWindow> window = BenchWindow::touchWindow();
    QTemporaryDir folder;
    BDocument *document = window->documents()->document();
    BenchInputs::fillLesson(document, QDir(folder.path()));
    const QString file = QDir(folder.path()).filePath(QStringLiteral("lesson.pptx"));
    LibopcWrapper writer;
    double worstMs = 0;
    double peakMb = 0;
    bool written = true;
    for (auto _ : state) {
        const qint64 before = BenchMemory::statusValue("VmRSS:");
        BenchMemory::resetPeak();
        QElapsedTimer timer;
        timer.start();
        QSize size = BenchInputs::kBoard;
        written = written
                  && writer.createPresentation(
                          file, document->pageCount(),
                          [&](int index) {
                              QImage image(BenchInputs::kBoard, QImage::Format_ARGB32);
                              image.fill(Qt::white);
                              QPainter painter(&image);
                              window->renderPage(document->page(index), painter, image.rect(),
                                                 QRectF());
                              return image;
                          },
                          size, 96);
        worstMs = qMax(worstMs, timer.nsecsElapsed() / 1e6);
        peakMb = qMax(peakMb, (BenchMemory::statusValue("VmHWM:") - before) / 1024.0);
    }
    if (!written)
        state.SkipWithError(qPrintable(writer.errorString()));
    state.counters["worst_ms"] = worstMs;
    state.counters["goal_ms"] = kExportGoalMs;
    state.counters["peak_MB"] = peakMb;
    state.counters["goal_peak_MB"] = kPeakGoalMb;
    state.counters["file_MB"] = QFileInfo(file).size() / 1048576.0;
}
} // namespace

BENCHMARK(hundredPagesAsPptx)->Unit(benchmark::kMillisecond)->Iterations(2);

TAVRIN_QUIET_BENCHMARK_MAIN();
