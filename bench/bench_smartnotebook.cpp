// Saving and opening a SMART Notebook lesson of 100 pages, each with three 1024 x 768 pictures
// (300 files in all) and 50 strokes. Besides the time, each run reports the size of the
// package and how far the resident memory rose above where it stood before the run (peak_MB):
// an open unpacks the pictures into the media folder and decodes none of them before its page
// is shown. Each figure is printed beside its goal.
#include "benchinputs.h"
#include "benchmain.h"
#include "benchmemory.h"
#include "formats/smart/smartfile.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "records/pagebackground.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int kPages = 100;
constexpr int kPicturesPerPage = 3;
const QSize kPictureSize(1024, 768);
// Goals: open and save each under 3 s; an open within 150 MB of where the program stood.
constexpr double kSaveGoalMs = 3000.0;
constexpr double kOpenGoalMs = 3000.0;
constexpr double kOpenPeakGoalMb = 150.0;
// A page asking for a huge canvas stays within 100 MB.
constexpr double kHugeCanvasPeakGoalMb = 100.0;

// A photo-like picture of its own for every file, cheap to make.
QImage picture(int seed)
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x / 8 + seed * 23 + (x * y) % 13) % 256, (y / 5 + seed) % 256,
                           ((x + y) / 12 + seed * 7) % 256);
    }
    return image;
}

struct Fixture
{
    Fixture()
    {
        document = std::make_unique<BDocument>(BDocument::BoardDocument);
        // The shared lesson's sizes: three pictures and 50 strokes of small steps a page.
        QRandomGenerator random(11);
        for (int i = 0; i < kPages; ++i) {
            BPage *page = i == 0 ? document->currentPage()
                                 : document->addPage(QString(), QStringLiteral("Default"));
            for (int p = 0; p < kPicturesPerPage; ++p) {
                const QString file
                        = QDir(folder.path())
                                  .filePath(QStringLiteral("photo%1-%2.jpg").arg(i).arg(p));
                picture(i * kPicturesPerPage + p).save(file, "JPEG", 85);
                page->addImage(QRectF(QPointF(p * 300, p * 200), kPictureSize), file, QString(),
                               false);
            }
            for (int s = 0; s < BenchInputs::kStrokesPerPage; ++s) {
                QVector<QPointF> points;
                QPointF point(random.bounded(kPictureSize.width()),
                              random.bounded(kPictureSize.height()));
                for (int n = 0; n < BenchInputs::kPointsPerStroke; ++n) {
                    point += QPointF(random.bounded(9) - 4, random.bounded(9) - 4);
                    points.append(point);
                }
                page->addPath(points);
            }
        }
        saver.setDocument(document.get());
        saver.save(file());
    }

    QString file() const { return folder.filePath(QStringLiteral("lesson.notebook")); }

    QTemporaryDir folder;
    std::unique_ptr<BDocument> document;
    SmartFile saver;
};

Fixture *fixtureInstance = nullptr;

void dropFixture()
{
    delete fixtureInstance;
    fixtureInstance = nullptr;
}

Fixture &fixture()
{
    if (!fixtureInstance) {
        fixtureInstance = new Fixture;
        qAddPostRoutine(dropFixture);
    }
    return *fixtureInstance;
}

void saveNotebook(benchmark::State &state)
{
    Fixture &data = fixture();
    const QString target = data.folder.filePath(QStringLiteral("saved.notebook"));
    qint64 peak = 0;
    for (auto _ : state) {
        BenchMemory::resetPeak();
        const qint64 base = BenchMemory::statusValue("VmRSS:");
        if (!data.saver.save(target))
            state.SkipWithError("save failed");
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") - base);
    }
    state.counters["peak_MB"] = double(peak) / 1024.0;
    state.counters["file_MB"] = double(QFileInfo(target).size()) / (1024.0 * 1024.0);
    state.counters["goal_ms"] = kSaveGoalMs;
}

void openNotebook(benchmark::State &state)
{
    Fixture &data = fixture();
    SmartFile opener;
    qint64 peak = 0;
    int pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
        opener.setDocument(document.get());
        BenchMemory::resetPeak();
        const qint64 base = BenchMemory::statusValue("VmRSS:");
        state.ResumeTiming();
        if (!opener.load(data.file()))
            state.SkipWithError("open failed");
        state.PauseTiming();
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") - base);
        pages = document->pageCount();
        document.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = double(peak) / 1024.0;
    state.counters["peak_goal_MB"] = kOpenPeakGoalMb;
    state.counters["goal_ms"] = kOpenGoalMs;
}

// A 300-byte page whose header asks for a 100000 x 100000 background canvas: the page is read
// without its background, and the memory must not follow the size asked for.
void openHugeCanvasPage(benchmark::State &state)
{
    const QByteArray page = QByteArrayLiteral(
            "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100000\" "
            "height=\"100000\"><title>p</title><defs><pattern id=\"p\"><image width=\"8\" "
            "height=\"8\" xlink:href=\"data:;base64,\"/><rect width=\"8\" height=\"8\"/>"
            "</pattern></defs><rect x=\"0\" y=\"0\" fill=\"url(#p)\"/>"
            "<g class=\"foreground\"/></svg>");
    SmartFile reader;
    qint64 peak = 0;
    bool background = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
        reader.setDocument(document.get());
        BenchMemory::resetPeak();
        const qint64 base = BenchMemory::statusValue("VmRSS:");
        state.ResumeTiming();
        reader.readPage(document->currentPage(), page);
        state.PauseTiming();
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") - base);
        background = background || !document->currentPage()->background().pixmap().isNull();
        document.reset();
        state.ResumeTiming();
    }
    if (background)
        state.SkipWithError("the huge canvas was allocated");
    state.counters["page_bytes"] = page.size();
    state.counters["peak_MB"] = double(peak) / 1024.0;
    state.counters["peak_goal_MB"] = kHugeCanvasPeakGoalMb;
}
} // namespace

BENCHMARK(openHugeCanvasPage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(saveNotebook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(openNotebook)->Unit(benchmark::kMillisecond)->Iterations(3);

TAVRIN_QUIET_BENCHMARK_MAIN();
