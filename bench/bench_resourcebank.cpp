// Listing a folder of 20,000 pictures in the resource bank: the time until the first page of
// tiles shows, and the longest stretch of GUI-thread work while the scan and the thumbnails
// run (the panel must stay responsive). Goals: first page within 1 s, no slice over 50 ms.
#include "benchmain.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {
constexpr int kFiles = 20000;

// One small picture written once, then copied: the folder is what a teacher's photo folder
// looks like to the scanner, only faster to make.
bool makeFolder(const QString &folder)
{
    const QString first = QDir(folder).filePath(QStringLiteral("photo00000.png"));
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    if (!picture.save(first))
        return false;
    for (int i = 1; i < kFiles; ++i) {
        if (!QFile::copy(first,
                         QDir(folder).filePath(
                                 QStringLiteral("photo%1.png").arg(i, 5, 10, QLatin1Char('0')))))
            return false;
    }
    return true;
}

bool allThumbnailsShown(const ResourceBankDialog &bank)
{
    const QList<CustomResourceFileWidget *> tiles = bank.tiles();
    return !tiles.isEmpty()
           && std::none_of(tiles.begin(), tiles.end(),
                           [](CustomResourceFileWidget *tile) { return tile->isLoading(); });
}

void listLargeFolder(benchmark::State &state)
{
    QTemporaryDir folder;
    if (!makeFolder(folder.path())) {
        state.SkipWithError("the folder could not be made");
        return;
    }
    QWidget board;
    board.resize(1200, 1300);
    auto *bank = new ResourceBankDialog(&board);
    bank->setGeometry(0, 0, 706, 1200);
    bank->show();
    board.show();
    QCoreApplication::processEvents();

    const QString expected = QStringLiteral("Items found: %1").arg(kFiles);
    double worstFirstPage = 0;
    double worstSlice = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        QElapsedTimer slice;
        double longest = 0;
        // A zero timer runs between two stretches of other work: the gap between its runs is
        // the longest the panel went without answering.
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&]() {
            longest = std::max(longest, double(slice.nsecsElapsed()) / 1e6);
            slice.restart();
        });
        clock.start();
        slice.start();
        probe.start();
        QMetaObject::invokeMethod(bank, "loadFiles", Q_ARG(QString, folder.path()));
        while (bank->form().labelTotalItems->text() != expected || bank->tiles().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double firstPage = double(clock.nsecsElapsed()) / 1e6;
        while (!allThumbnailsShown(*bank))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        probe.stop();
        worstFirstPage = std::max(worstFirstPage, firstPage);
        worstSlice = std::max(worstSlice, longest);
        // Listing the same folder again is ignored only while a scan runs; a click elsewhere
        // clears the path the bank compares with.
        QMetaObject::invokeMethod(bank, "clearContent");
    }
    state.counters["files"] = kFiles;
    state.counters["firstPage_ms"] = worstFirstPage;
    state.counters["goal_firstPage_ms"] = 1000;
    state.counters["longestSlice_ms"] = worstSlice;
    state.counters["goal_slice_ms"] = 50;
}
} // namespace

BENCHMARK(listLargeFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

TAVRIN_QUIET_BENCHMARK_MAIN();
