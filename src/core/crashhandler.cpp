#include "crashhandler.h"

#include "logger.h"

#include <QDateTime>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 62;
constexpr int kMaxListeners = 16;
// Room for the handler, the unwinder and the symbol look-up after a stack overflow.
constexpr size_t kAlternateStackSize = 256 * 1024;
constexpr int kLineCapacity = 256;
constexpr qint64 kSecondsPerDay = 86400;

const char kCrashDetected[] = "Crash detected";
const char kBacktraceBegin[] = ".Backtrace begin";
const char kBacktraceEnd[] = ".Backtrace end";

// Everything the signal handler reads lives here, outside the object, so that a crash after
// the main window (and with it the handler object) is gone still finds it.
std::atomic<int> g_logDescriptor{-1};
std::atomic<long> g_utcOffsetSeconds{0};
std::atomic<CrashHandler::CrashListener> g_listeners[kMaxListeners];
std::atomic<long> g_crashingThread{0};
bool g_installed = false;
alignas(16) char g_alternateStack[kAlternateStackSize];
CrashHandler *g_instance = nullptr;

int outputDescriptor()
{
    const int descriptor = g_logDescriptor.load();
    return descriptor >= 0 ? descriptor : STDERR_FILENO;
}

void writeAll(int descriptor, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        size -= size_t(written);
    }
}

// "yyyy-MM-dd hh:mm:ss: " of the current local time.
size_t writeTimePrefix(char *out)
{
    const qint64 now = qint64(::time(nullptr)) + g_utcOffsetSeconds.load();
    CrashHandler::formatTime(now, out);
    out[CrashHandler::kTimeLength] = ':';
    out[CrashHandler::kTimeLength + 1] = ' ';
    return CrashHandler::kTimeLength + 2;
}

void writeLogLine(const char *text)
{
    char line[kLineCapacity];
    size_t length = writeTimePrefix(line);
    const size_t textLength = ::strnlen(text, kLineCapacity - length - 1);
    ::memcpy(line + length, text, textLength);
    length += textLength;
    line[length++] = '\n';
    writeAll(outputDescriptor(), line, length);
}

void writeBacktrace()
{
    void *frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    const int descriptor = outputDescriptor();
    for (int i = 0; i < count; ++i) {
        char prefix[CrashHandler::kTimeLength + 3];
        size_t length = writeTimePrefix(prefix);
        prefix[length++] = '\t';
        writeAll(descriptor, prefix, length);
        // Writes "module(symbol+offset) [address]" and the line end, without allocating.
        ::backtrace_symbols_fd(&frames[i], 1, descriptor);
    }
}

[[noreturn]] void endWithDefaultAction(int signalNumber)
{
    struct sigaction action;
    ::memset(&action, 0, sizeof(action));
    action.sa_handler = SIG_DFL;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);

    sigset_t pending;
    ::sigemptyset(&pending);
    ::sigaddset(&pending, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &pending, nullptr);
    ::raise(signalNumber);
    // Only reached when the default action does not end the process.
    ::_exit(128 + signalNumber);
}

void handleCrashSignal(int signalNumber, siginfo_t *, void *)
{
    const long self = ::syscall(SYS_gettid);
    long expected = 0;
    if (!g_crashingThread.compare_exchange_strong(expected, self)) {
        // A fault inside the report itself: give up on the report.
        if (expected == self)
            endWithDefaultAction(signalNumber);
        // Another thread is reporting; it ends the process when it is done.
        for (;;)
            ::pause();
    }

    const int savedErrno = errno;
    writeLogLine(kCrashDetected);
    for (auto &slot : g_listeners) {
        if (CrashHandler::CrashListener listener = slot.load())
            listener(signalNumber);
    }
    writeLogLine(kBacktraceBegin);
    writeBacktrace();
    writeLogLine(kBacktraceEnd);
    // The process ends next; the report must be on disk, not only in the page cache.
    if (g_logDescriptor.load() >= 0)
        ::fsync(g_logDescriptor.load());
    errno = savedErrno;
    endWithDefaultAction(signalNumber);
}

void putDigits(char *out, qint64 value, int digits)
{
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}
} // namespace

CrashHandler *CrashHandler::instance(QObject *parent)
{
    if (!g_instance)
        g_instance = new CrashHandler(parent);
    else
        install();
    return g_instance;
}

CrashHandler::CrashHandler(QObject *parent)
    : QObject(parent)
{
    install();
}

CrashHandler::~CrashHandler()
{
    // The handlers stay installed; they only need what install() left in static storage.
    if (g_instance == this)
        g_instance = nullptr;
}

void CrashHandler::install()
{
    // The offset of the moment of installing: the handler may not consult the time zone.
    g_utcOffsetSeconds.store(QDateTime::currentDateTime().offsetFromUtc());

    Logger *logger = Logger::instance();
    const int logDescriptor = logger->level() == Logger::NoLog ? -1 : logger->fileDescriptor();
    // A private duplicate stays valid after the logger closes its file, and it is not handed
    // to programs the application starts.
    const int duplicate = logDescriptor >= 0 ? ::fcntl(logDescriptor, F_DUPFD_CLOEXEC, 0) : -1;
    const int previous = g_logDescriptor.exchange(duplicate);
    if (previous >= 0)
        ::close(previous);

    if (g_installed)
        return;
    g_installed = true;

    // The first call loads the unwinder library, which allocates; never do it in the handler.
    void *frame = nullptr;
    ::backtrace(&frame, 1);

    // A stack overflow leaves no stack to run the handler on; this thread gets a spare one.
    stack_t alternate;
    alternate.ss_sp = g_alternateStack;
    alternate.ss_size = kAlternateStackSize;
    alternate.ss_flags = 0;
    ::sigaltstack(&alternate, nullptr);

    struct sigaction action;
    ::memset(&action, 0, sizeof(action));
    action.sa_sigaction = handleCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigemptyset(&action.sa_mask);
    for (int signalNumber : kCrashSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

bool CrashHandler::addCrashListener(CrashListener listener)
{
    if (!listener)
        return false;
    for (auto &slot : g_listeners) {
        CrashListener empty = nullptr;
        if (slot.compare_exchange_strong(empty, listener))
            return true;
    }
    return false;
}

void CrashHandler::removeCrashListener(CrashListener listener)
{
    for (auto &slot : g_listeners) {
        CrashListener expected = listener;
        slot.compare_exchange_strong(expected, nullptr);
    }
}

void CrashHandler::formatTime(qint64 localSeconds, char *out)
{
    // Days since 1970-01-01 to a civil date, for the proleptic Gregorian calendar.
    qint64 days = localSeconds / kSecondsPerDay;
    qint64 secondOfDay = localSeconds % kSecondsPerDay;
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --days;
    }
    days += 719468; // shifts the epoch to 0000-03-01
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra
            = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthIndex = (5 * dayOfYear + 2) / 153; // March is 0
    const qint64 day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const qint64 month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const qint64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    putDigits(out, qBound<qint64>(0, year, 9999), 4);
    out[4] = '-';
    putDigits(out + 5, month, 2);
    out[7] = '-';
    putDigits(out + 8, day, 2);
    out[10] = ' ';
    putDigits(out + 11, secondOfDay / 3600, 2);
    out[13] = ':';
    putDigits(out + 14, secondOfDay / 60 % 60, 2);
    out[16] = ':';
    putDigits(out + 17, secondOfDay % 60, 2);
}

#include "moc_crashhandler.cpp"
