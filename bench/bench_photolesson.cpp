// A lesson of 30 phone photos (JPEG, 4032 x 3024, a few megabytes each) as page backgrounds:
// built on the touch window as the Browse item sets a background (the photo read on a worker
// and handed to the page), saved in the native format and opened again until its first page
// is painted with its photo. Each step reports its time and the resident memory the process
// reached (peak_MB, from the start of the process), beside its goal: at most 600 MB at any
// time, the save within 10 s and the open within 5 s on two cores.
#include "benchmain.h"
#include "benchmemory.h"
#include "benchwindow.h"
#include "board/viewcontroller.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "records/pagebackground.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/native/tavrinfile.h"
#include "ui/classic/classicbarcommon.h"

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
constexpr int kPhotos = 30;
const QSize kPhotoSize(4032, 3024);
constexpr double kPeakGoalMb = 600.0;
constexpr double kSaveGoalS = 10.0;
constexpr double kOpenGoalS = 5.0;

// A photo as a phone writes it: a gradient of its own under grain that JPEG cannot smooth away.
QString writePhoto(const QDir &folder, int index)
{
    QImage photo(kPhotoSize, QImage::Format_RGB32);
    QRandomGenerator random{quint32(index + 1)};
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = int(random.bounded(40));
            line[x] = qRgb((x / 16 + index * 8 + grain) % 256, (y / 12 + grain) % 256,
                           (index * 37 + grain + (x + y) / 32) % 256);
        }
    }
    const QString path
            = folder.filePath(QStringLiteral("IMG_%1.jpg").arg(index, 4, 10, QLatin1Char('0')));
    photo.save(path, "JPEG", 92);
    return path;
}

void waitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// The page painted as a full-HD board shows it.
void showPage(BPage *page)
{
    static QImage board(QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&board);
    page->render(&painter, QRectF(board.rect()), QRectF(0, 0, 1920, 1080));
}

double peakMegabytes()
{
    return BenchMemory::statusValue("VmHWM:") / 1024.0;
}

void photoLesson(benchmark::State &state)
{
    QTemporaryDir folder;
    QStringList photos;
    qint64 photoBytes = 0;
    for (int i = 0; i < kPhotos; ++i) {
        photos << writePhoto(QDir(folder.path()), i);
        photoBytes += QFileInfo(photos.last()).size();
    }
    const QString lesson = folder.filePath(QStringLiteral("photos.tavrin"));
    double buildPeak = 0;
    double savePeak = 0;
    double openPeak = 0;
    double saveSeconds = 0;
    double openSeconds = 0;
    for (auto _ : state) {
        std::unique_ptr<MainWindow> window = BenchWindow::touchWindow();
        BDocument *document = window->documents()->document();
        BenchMemory::resetPeak();
        for (int i = 0; i < kPhotos; ++i) {
            if (i > 0)
                document->addPage(QString(), QString());
            BPage *page = document->currentPage();
            waitFor([page] { return ViewController::getInstance()->currentPage() == page; });
            ClassicBarCommon::setBackgroundImage(photos.at(i));
            waitFor([page] { return page->background().hasPixmap(); });
            if (!page->background().hasPixmap())
                state.SkipWithError("a photo did not become its page's background");
            QCoreApplication::processEvents();
        }
        buildPeak = qMax(buildPeak, peakMegabytes());

        BenchMemory::resetPeak();
        TavrinFile saver;
        saver.setDocument(document);
        QElapsedTimer clock;
        clock.start();
        if (!saver.save(lesson, QString()))
            state.SkipWithError("save failed");
        saveSeconds = clock.nsecsElapsed() / 1e9;
        savePeak = qMax(savePeak, peakMegabytes());
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        BenchMemory::resetPeak();
        auto opened = std::make_unique<BDocument>(BDocument::BoardDocument);
        TavrinFile opener;
        opener.setDocument(opened.get());
        clock.restart();
        if (!opener.load(lesson, QString(), true))
            state.SkipWithError("open failed");
        BPage *first = opened->currentPage();
        first->shownBackground();
        waitFor([first] { return !first->isDecodingBackground(); });
        showPage(first);
        if (first->background().isReleased())
            state.SkipWithError("the first page's photo was not decoded");
        openSeconds = clock.nsecsElapsed() / 1e9;
        openPeak = qMax(openPeak, peakMegabytes());
        opened.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["photos_MB"] = double(photoBytes) / (1 << 20);
    state.counters["file_MB"] = double(QFileInfo(lesson).size()) / (1 << 20);
    state.counters["build_peak_MB"] = buildPeak;
    state.counters["save_peak_MB"] = savePeak;
    state.counters["open_peak_MB"] = openPeak;
    state.counters["peak_goal_MB"] = kPeakGoalMb;
    state.counters["save_s"] = saveSeconds;
    state.counters["save_goal_s"] = kSaveGoalS;
    state.counters["open_first_page_s"] = openSeconds;
    state.counters["open_goal_s"] = kOpenGoalS;
}

BENCHMARK(photoLesson)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
