// Saving and opening a native document of 100 pages, each with 50 strokes and one 1920 x 1080
// picture, with and without a password. Opening counts until the first page is painted at
// 1920 x 1080 (first_page_ms); switching to a page that was never shown counts building its
// objects and painting it with its picture decoded. Besides the time, each run reports the
// size of the file and how far the resident memory rose above where it stood before the run
// (peak_MB): a protected save holds the package once, not twice, and an open keeps the
// pictures of the pages not shown packed. Each figure is printed beside its goal.
#include "benchinputs.h"
#include "benchmain.h"
#include "benchmemory.h"
#include "benchwindow.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/picturecache.h"
#include "storage/native/tavrinfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
const QString kPassword = QStringLiteral("Klasse 7b");
// Goals: a save in half of the 1.49 s it took when every picture was deflated again; an open
// within 150 MB of the empty program and its first page within 300 ms; a page not yet
// decoded within 100 ms.
constexpr double kSaveGoalMs = 745.0;
constexpr double kOpenPeakGoalMb = 150.0;
constexpr double kFirstPageGoalMs = 300.0;
constexpr double kSwitchGoalMs = 100.0;

struct Fixture
{
    Fixture()
    {
        document = std::make_unique<BDocument>(BDocument::BoardDocument);
        BenchInputs::fillLesson(document.get(), QDir(folder.path()));
        saver.setDocument(document.get());
        for (const QString &password : {QString(), kPassword})
            saver.save(file(password), password);
    }

    QString file(const QString &password) const
    {
        return folder.filePath(password.isEmpty() ? QStringLiteral("lesson.tavrin")
                                                  : QStringLiteral("locked.tavrin"));
    }

    QTemporaryDir folder;
    std::unique_ptr<BDocument> document;
    TavrinFile saver;
};

Fixture *fixtureInstance = nullptr;

// The lesson goes with the application: a document outliving it would free its pages' scenes
// after Qt has shut down.
void dropFixture()
{
    delete fixtureInstance;
    fixtureInstance = nullptr;
}

Fixture &fixture()
{
    if (!fixtureInstance) {
        BenchWindow::withProgramRegistrations();
        fixtureInstance = new Fixture;
        qAddPostRoutine(dropFixture);
    }
    return *fixtureInstance;
}

// Whether a picture of the page is still being decoded.
bool picturesLoading(BPage *page)
{
    for (BObject *object : page->objectList()) {
        auto *image = dynamic_cast<BImage *>(object);
        if (image && image->loadState() == BImage::Loading)
            return true;
    }
    return false;
}

// Paints the page as a full-HD board shows it.
void showPage(BPage *page)
{
    static QImage board(BenchInputs::kBoard, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&board);
    page->render(&painter, QRectF(board.rect()), QRectF(QPointF(0, 0), BenchInputs::kBoard));
}

void report(benchmark::State &state, qint64 peakKb, const QString &file)
{
    state.counters["peak_MB"] = double(peakKb) / 1024.0;
    state.counters["file_MB"] = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
}

void saveDocument(benchmark::State &state)
{
    const QString password = state.range(0) ? kPassword : QString();
    Fixture &data = fixture();
    const QString target = data.folder.filePath(QStringLiteral("saved.tavrin"));
    qint64 peak = 0;
    for (auto _ : state) {
        BenchMemory::resetPeak();
        const qint64 base = BenchMemory::statusValue("VmRSS:");
        if (!data.saver.save(target, password))
            state.SkipWithError("save failed");
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") - base);
    }
    report(state, peak, target);
    state.counters["goal_ms"] = kSaveGoalMs;
}

void openDocument(benchmark::State &state)
{
    const QString password = state.range(0) ? kPassword : QString();
    Fixture &data = fixture();
    TavrinFile opener;
    qint64 peak = 0;
    double firstPageMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
        opener.setDocument(document.get());
        BenchMemory::resetPeak();
        const qint64 base = BenchMemory::statusValue("VmRSS:");
        QElapsedTimer clock;
        clock.start();
        state.ResumeTiming();
        if (!opener.load(data.file(password), password, true))
            state.SkipWithError("open failed");
        while (picturesLoading(document->currentPage()))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        showPage(document->currentPage());
        state.PauseTiming();
        firstPageMs = qMax(firstPageMs, clock.nsecsElapsed() / 1e6);
        peak = qMax(peak, BenchMemory::statusValue("VmHWM:") - base);
        document.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    report(state, peak, data.file(password));
    state.counters["first_page_ms"] = firstPageMs;
    state.counters["first_page_goal_ms"] = kFirstPageGoalMs;
    state.counters["peak_goal_MB"] = kOpenPeakGoalMb;
}

// Pages shown one after another, each for the first time since the open; the decoded pictures
// stay within the cache's budget.
void switchToNewPage(benchmark::State &state)
{
    Fixture &data = fixture();
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    TavrinFile opener;
    opener.setDocument(document.get());
    if (!opener.load(data.file(QString()), QString(), true)) {
        state.SkipWithError("open failed");
        return;
    }
    while (picturesLoading(document->currentPage()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    int next = 0;
    double worstMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        document->setCurrentPage(next);
        showPage(document->currentPage());
        const double ms = clock.nsecsElapsed() / 1e6;
        worstMs = qMax(worstMs, ms);
        state.SetIterationTime(ms / 1000.0);
        next = (next + 7) % document->pageCount();
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["goal_ms"] = kSwitchGoalMs;
    state.counters["decoded_MB"]
            = double(PictureCache::instance()->decodedBytes()) / (1024.0 * 1024.0);
    document.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BENCHMARK(saveDocument)
        ->ArgName("protected")
        ->Arg(0)
        ->Arg(1)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
BENCHMARK(openDocument)
        ->ArgName("protected")
        ->Arg(0)
        ->Arg(1)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
BENCHMARK(switchToNewPage)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
