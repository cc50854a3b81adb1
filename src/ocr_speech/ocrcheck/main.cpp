// Loads one OCR language in a process of its own, for the language updater: a damaged
// download that brings the recognition engine down ends this process, never the program.
//
//   tavrin_ocrcheck <folder> <language code>
//
// Exit code 0 when the engine loads the language from "<folder>/<code>.traineddata".
#include "ocr_speech/ocrlanguagecheck.h"

#include <QCoreApplication>
#include <QStringList>

#include <malloc.h>
#include <sys/resource.h>

namespace {
// Far more than the engine needs for any real language; a file that makes it ask for
// gigabytes then fails here at once instead of taking the computer's memory.
constexpr rlim_t kMostAddressSpace = rlim_t(1) << 30;
constexpr rlim_t kMostCpuSeconds = 60;

// A build with AddressSanitizer or ThreadSanitizer has reserved terabytes of address space for
// its shadow memory before main(): any limit on it fails every later allocation. Such a build
// checks memory itself, and the time limit still holds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kLimitAddressSpace = false;
#else
constexpr bool kLimitAddressSpace = true;
#endif

void limit(int resource, rlim_t most)
{
    rlimit current{};
    if (getrlimit(resource, &current) != 0)
        return;
    if (current.rlim_max != RLIM_INFINITY && current.rlim_max < most)
        most = current.rlim_max;
    current.rlim_cur = most;
    setrlimit(resource, &current);
}
} // namespace

int main(int argc, char *argv[])
{
    // Bounded before anything else runs: every thread's memory arena counts in the address
    // space, so a few are enough.
    mallopt(M_ARENA_MAX, 2);
    qputenv("OMP_THREAD_LIMIT", "1");
    if (kLimitAddressSpace)
        limit(RLIMIT_AS, kMostAddressSpace);
    limit(RLIMIT_CPU, kMostCpuSeconds);
    limit(RLIMIT_CORE, 0);
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    return OcrLanguageCheck::folderLoads(arguments.at(1), arguments.at(2)) ? 0 : 1;
}
