#ifndef BENCHMAIN_H
#define BENCHMAIN_H

// The main function of every benchmark that needs a Qt application: the run keeps away from
// the user's settings and documents.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace BenchMain {
inline void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

inline std::vector<std::function<void()>> &endings()
{
    static std::vector<std::function<void()>> list;
    return list;
}

// An object a benchmark keeps across its runs (a board, servers), made on first use. It ends
// before the application object does: widgets and processes need the application to the end.
template<typename T>
T &kept()
{
    static T *object = nullptr;
    if (!object) {
        object = new T;
        endings().push_back([] {
            delete object;
            object = nullptr;
        });
    }
    return *object;
}

// Ends what kept() made, last made first; called before the application object goes.
inline void endKept()
{
    while (!endings().empty()) {
        const std::function<void()> ending = endings().back();
        endings().pop_back();
        ending();
    }
}

// quiet drops the program's log lines, which would otherwise bury the figures; setUp runs once
// the application exists, before the first benchmark.
inline int run(int argc, char **argv, bool quiet, const std::function<void()> &setUp = {})
{
    QTemporaryDir documents;
    qputenv("qorvDocumentLocation", documents.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (quiet)
        qInstallMessageHandler(dropMessages);
    if (setUp)
        setUp();
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    endKept();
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
