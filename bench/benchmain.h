#ifndef BENCHMAIN_H
#define BENCHMAIN_H

// The main function of every benchmark that needs a Qt application: the run keeps away from
// the user's settings and documents.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#define TAVRIN_BENCHMARK_MAIN() \
    int main(int argc, char **argv) \
    { \
        QTemporaryDir documents; \
        qputenv("qorvDocumentLocation", documents.path().toLocal8Bit()); \
        QApplication app(argc, argv); \
        ::benchmark::Initialize(&argc, argv); \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv)) \
            return 1; \
        ::benchmark::RunSpecifiedBenchmarks(); \
        ::benchmark::Shutdown(); \
        return 0; \
    }

#endif // BENCHMAIN_H
