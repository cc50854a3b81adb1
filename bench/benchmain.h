#ifndef BENCHMAIN_H
#define BENCHMAIN_H

// The main function of every benchmark that needs a Qt application: the run keeps away from
// the user's settings and documents.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace BenchMain {
inline void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

// quiet drops the program's log lines, which would otherwise bury the figures.
inline int run(int argc, char **argv, bool quiet)
{
    QTemporaryDir documents;
    qputenv("qorvDocumentLocation", documents.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (quiet)
        qInstallMessageHandler(dropMessages);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
} // namespace BenchMain

#define TAVRIN_BENCHMARK_MAIN() \
    int main(int argc, char **argv) \
    { \
        return BenchMain::run(argc, argv, false); \
    }

#define TAVRIN_QUIET_BENCHMARK_MAIN() \
    int main(int argc, char **argv) \
    { \
        return BenchMain::run(argc, argv, true); \
    }

#endif // BENCHMAIN_H
