// Office import: placing 40 rendered pages of 4960 x 7016 pixels (A4 at 600 dpi) as new board
// pages, on the board as the main window binds it. Goals: under 2 s and less than 300 MB
// above the memory in use before.
#include "benchmain.h"
#include "benchmemory.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {
// Times ViewController::importedOfficePages on a list of PNG files and reports time and memory as
// counters beside their goals. One page is rendered once and its bytes are written under 40 names,
// so preparing the input stays out of the measurement. The window, view and controller last for
// the whole benchmark, while each run gets its own document manager and folder. The view, manager
// and page are set before the import, and page and manager are taken away again before the manager
// goes out of scope.
const QSize kBoard(1920, 1080);
const QSize kRenderedPage(4960, 7016);
constexpr int kPages = 40;
constexpr double kGoalMs = 2000.0;
constexpr double kGoalExtraMb = 300.0;

// A page as pdftoppm writes it: white paper with lines of black text.
QByteArray renderedPageBytes()
{
    // Three bytes a pixel make 4960 x 7016 x 3 = 104,398,080 bytes, about 100 MB decoded. The 300
    // MB goal thus has room for about three such images at once, not for all 40.
    QImage page(kRenderedPage, QImage::Format_RGB888);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(60);
    painter.setFont(font);
    for (int line = 0; line < 90; ++line)
        painter.drawText(400, 500 + line * 70,
                         QStringLiteral("Line %1 of a handout rendered for the board").arg(line));
    painter.end();
    const QString path = QDir::temp().filePath(QStringLiteral("officepage.png"));
    page.save(path);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.remove();
    return bytes;
}

void placeRenderedPages(benchmark::State &state)
{
    const QByteArray page = renderedPageBytes();
    QWidget window;
    window.resize(kBoard);
    ViewController *controller = ViewController::instance(&window);
    GraphicsView view(&window, ToolSelection::instance());
    view.resize(kBoard);
    controller->setView(&view);
    // This clock covers the import and its events alone, so place_ms is free of the set-up and
    // clean-up of each run.
    QElapsedTimer clock;
    double placing = 0;
    double extraMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BDocumentManager documents(controller);
        controller->setDocumentManager(&documents);
        controller->setPage(documents.document()->currentPage());
        // The import's folder lies in the program's temporary folder, as the media folder does.
        QTemporaryDir rendered(
                QDir(Settings::instance()->tempPath()).filePath(QStringLiteral("XXXXXX")));
        QStringList files;
        for (int i = 1; i <= kPages; ++i) {
            // The names run from -01.png to -40.png. Each file is closed when it leaves the loop
            // body, so its bytes are written out before the import reads it.
            QFile file(
                    rendered.filePath(QStringLiteral("-%1.png").arg(i, 2, 10, QLatin1Char('0'))));
            file.open(QIODevice::WriteOnly);
            file.write(page);
            files.append(file.fileName());
        }
        const double before = BenchMemory::residentMegabytes();
        BenchMemory::resetPeak();
        state.ResumeTiming();

        clock.start();
        controller->importedOfficePages(files);
        // Events already posted by the import are handled inside the timing, so work it puts off
        // still counts.
        QCoreApplication::processEvents();
        placing += clock.nsecsElapsed() / 1e6;

        state.PauseTiming();
        // VmHWM is the peak resident size in kB. A peak of 512,000 kB is 500 MB, and with 300 MB
        // before the import it gives 200. The largest run is kept, while place_ms is an average.
        extraMb = qMax(extraMb, BenchMemory::statusValue("VmHWM:") / 1024.0 - before);
        // The document starts with one page, so 41 are expected.
        if (documents.document()->pageCount() != kPages + 1)
            state.SkipWithError("The pages were not all placed");
        controller->setPage(nullptr);
        controller->setDocumentManager(nullptr);
        state.ResumeTiming();
    }
    state.counters["place_ms"] = placing / state.iterations();
    state.counters["goal_ms"] = kGoalMs;
    state.counters["extra_mb"] = extraMb;
    state.counters["goal_extra_mb"] = kGoalExtraMb;
}

BENCHMARK(placeRenderedPages)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
