// Unpacking a 100 MB flipchart of 100 entries of 1 MB each (pictures that do not compress):
// the container scan with every entry unpacked and written to the raw folder (goal: 50 MB/s
// or more) and the memory it takes at its peak (goal: below the file size plus the largest
// entry plus 64 MB). Each run reports its speed and the growth of the process's peak memory.
#include "benchmain.h"
#include "formats/flipchart/flipchartconverter.h"
#include "formats/flipchart/flipchartgraph.h"

#include <QDataStream>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {
constexpr int kEntries = 100;
constexpr int kEntrySize = 1 << 20;

qint64 peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Written entry by entry, so that making the file costs no more than one entry of memory.
bool writeFlipchart(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setVersion(QDataStream::Qt_5_0);
    out.writeRawData(QByteArray(28, 'H').constData(), 28);
    QRandomGenerator generator(100);
    QByteArray picture(kEntrySize, Qt::Uninitialized);
    for (int i = 0; i < kEntries; ++i) {
        generator.fillRange(reinterpret_cast<quint32 *>(picture.data()), kEntrySize / 4);
        const QByteArray payload = qCompress(picture, 1);
        out << QStringLiteral("%1.png").arg(1000 + i) << QString() << QString() << QString()
            << qint32(0);
        out.writeRawData("\x00\x01", 2);
        out << qint64(payload.size());
        out.writeRawData(payload.constData(), payload.size());
    }
    return out.status() == QDataStream::Ok;
}

void unpackHundredMegabytes(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/large.flipchart");
    if (!writeFlipchart(path)) {
        state.SkipWithError("could not write the flipchart");
        return;
    }
    const qint64 fileSize = QFile(path).size();
    const qint64 before = peakMegabytes();
    for (auto _ : state) {
        FlipchartGraph graph;
        FlipchartConverter converter(folder.path() + QStringLiteral("/import"), &graph);
        benchmark::DoNotOptimize(converter.processFile(path));
    }
    state.SetBytesProcessed(state.iterations() * fileSize);
    state.counters["MB_per_s"] = benchmark::Counter(double(state.iterations()) * fileSize / 1e6,
                                                    benchmark::Counter::kIsRate);
    state.counters["goal_MB_per_s"] = 50;
    state.counters["file_MB"] = double(fileSize) / (1 << 20);
    state.counters["peak_growth_MB"] = double(peakMegabytes() - before);
    state.counters["goal_peak_MB"] = double(fileSize) / (1 << 20) + 1 + 64;
}
} // namespace

BENCHMARK(unpackHundredMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);

TAVRIN_QUIET_BENCHMARK_MAIN()
