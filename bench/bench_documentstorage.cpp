// Saving and opening a native document of 100 pages, each with 50 strokes and one 1920 x 1080
// picture, with and without a password. Opening counts until every picture is decoded.
// Besides the time, each run reports the size of the file and how far the resident memory
// rose above where it stood before the run (peak_MB): a protected save holds the package
// once, not twice.
#include "benchinputs.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "storage/native/tavrinfile.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
const QString kPassword = QStringLiteral("Klasse 7b");

void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

// Resident and peak resident memory in kB; the peak can be reset for the next measurement.
qint64 statusValue(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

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

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

bool picturesLoading(BDocument *document)
{
    for (BPage *page : document->pages()) {
        for (BObject *object : page->objectList()) {
            auto *image = dynamic_cast<BImage *>(object);
            if (image && image->loadState() == BImage::Loading)
                return true;
        }
    }
    return false;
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
        resetPeak();
        const qint64 base = statusValue("VmRSS:");
        if (!data.saver.save(target, password))
            state.SkipWithError("save failed");
        peak = qMax(peak, statusValue("VmHWM:") - base);
    }
    report(state, peak, target);
}

void openDocument(benchmark::State &state)
{
    const QString password = state.range(0) ? kPassword : QString();
    Fixture &data = fixture();
    TavrinFile opener;
    qint64 peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
        opener.setDocument(document.get());
        resetPeak();
        const qint64 base = statusValue("VmRSS:");
        state.ResumeTiming();
        if (!opener.load(data.file(password), password, true))
            state.SkipWithError("open failed");
        while (picturesLoading(document.get()))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.PauseTiming();
        peak = qMax(peak, statusValue("VmHWM:") - base);
        document.reset();
        state.ResumeTiming();
    }
    report(state, peak, data.file(password));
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
} // namespace

int main(int argc, char **argv)
{
    // Keep the run away from the user's settings and documents.
    QTemporaryDir documents;
    qputenv("qorvDocumentLocation", documents.path().toLocal8Bit());
    QApplication app(argc, argv);
    qInstallMessageHandler(dropMessages);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
