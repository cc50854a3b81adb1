// Start-up as a new user sees it: the time from starting the process to its main window being
// mapped (and so exposed) on an X display of 1920 x 1080, for the program and, side by side,
// for a bare Qt widget window started the same way. The goal is a ratio of at most 1.6. Each
// run starts with empty settings, documents and temporary folders; the medians are reported.
// A second figure starts the program with automatic updates on, whose check must not slow
// the start: at most 1.1 times the plain start, timed in the same rounds.
// The benchmark runs its own Xvfb, so it needs no display of the machine.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <vector>

namespace {
// The program's first window against a bare window.
constexpr double kGoalRatio = 1.6;
// A start with automatic updates on against a plain start of the program.
constexpr double kGoalUpdatesRatio = 1.1;
constexpr int kRuns = 9;
constexpr int kWindowWaitMs = 30000;
constexpr int kExitWaitMs = 10000;

// A private X server and a connection that sees every top-level window being mapped.
class Display
{
public:
    bool start()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        m_server.start();
        if (!m_server.waitForStarted())
            return false;
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(kWindowWaitMs))
            number += m_server.readAllStandardOutput();
        m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        if (number.trimmed().isEmpty())
            return false;
        m_connection = xcb_connect(m_name.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
        m_typeAtom = atom("_NET_WM_WINDOW_TYPE");
        m_normalAtom = atom("_NET_WM_WINDOW_TYPE_NORMAL");
        m_pidAtom = atom("_NET_WM_PID");
        xcb_flush(m_connection);
        return true;
    }

    ~Display()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_server.terminate();
        m_server.waitForFinished(kExitWaitMs);
    }

    QString name() const { return m_name; }

    // Drops what earlier runs left in the queue.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            free(event);
    }

    // Waits until the process maps a normal top-level window (splash screens, menus and
    // tool tips do not count); false when none comes in time.
    bool waitForWindowOf(qint64 pid, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event) {
                if (xcb_connection_has_error(m_connection))
                    return false;
                pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
                poll(&descriptor, 1, 50);
                continue;
            }
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            const bool found
                    = mapped && !map->override_redirect && isNormalWindowOf(map->window, pid);
            free(event);
            if (found)
                return true;
        }
        return false;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name),
                nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return result;
    }

    std::vector<uint32_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        std::vector<uint32_t> values;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 32),
                nullptr);
        if (reply && reply->format == 32) {
            const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
        return values;
    }

    bool isNormalWindowOf(xcb_window_t window, qint64 pid)
    {
        const std::vector<uint32_t> owner = property(window, m_pidAtom, XCB_ATOM_CARDINAL);
        if (owner.empty() || qint64(owner.front()) != pid)
            return false;
        // The first type is the window's own; Qt lists "normal" after a splash's type as the
        // fallback for window managers that know no splash screens.
        const std::vector<uint32_t> types = property(window, m_typeAtom, XCB_ATOM_ATOM);
        return !types.empty() && types.front() == m_normalAtom;
    }

    QProcess m_server;
    QString m_name;
    xcb_connection_t *m_connection = nullptr;
    xcb_atom_t m_typeAtom = XCB_ATOM_NONE;
    xcb_atom_t m_normalAtom = XCB_ATOM_NONE;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

// Milliseconds from starting the program until its main window is mapped; -1 on failure.
// The settings text, when given, is the program's settings file at the start.
double timeToFirstWindow(Display &display, const QString &program,
                         const QByteArray &settings = QByteArray())
{
    // A new user: empty home, settings, documents and temporary folders, and no keyring.
    QTemporaryDir home;
    QTemporaryDir documents;
    QTemporaryDir temporary;
    if (!settings.isEmpty()) {
        const QString folder = documents.path() + QStringLiteral("/Tavrin");
        QFile file(folder + QStringLiteral("/settings.data"));
        if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly)
            || file.write(settings) != settings.size())
            return -1;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("qorvDocumentLocation"), documents.path());
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    display.drain();
    QElapsedTimer clock;
    clock.start();
    process.start();
    if (!process.waitForStarted())
        return -1;
    const bool shown = display.waitForWindowOf(process.processId(), kWindowWaitMs);
    const double ms = clock.nsecsElapsed() / 1e6;
    process.terminate();
    if (!process.waitForFinished(kExitWaitMs)) {
        process.kill();
        process.waitForFinished(kExitWaitMs);
    }
    return shown ? ms : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::unique_ptr<Display> g_display;

// The program started with the settings text beside a bare window, the medians as counters.
// With a second settings text, a start with those settings is timed in the same rounds too,
// and compared with the first.
void measureStartup(benchmark::State &state, const QByteArray &settings,
                    const QByteArray &comparedSettings = QByteArray())
{
    if (!g_display) {
        g_display = std::make_unique<Display>();
        if (!g_display->start()) {
            state.SkipWithError("no Xvfb display could be started");
            return;
        }
    }
    const bool compared = !comparedSettings.isEmpty();
    std::vector<double> bare;
    std::vector<double> program;
    std::vector<double> other;
    for (auto _ : state) {
        // Side by side, so that the load of the machine weighs on all alike.
        const double bareMs = timeToFirstWindow(*g_display, QStringLiteral(BARE_WINDOW_EXECUTABLE));
        const double programMs
                = timeToFirstWindow(*g_display, QStringLiteral(TAVRIN_EXECUTABLE), settings);
        const double otherMs
                = compared ? timeToFirstWindow(*g_display, QStringLiteral(TAVRIN_EXECUTABLE),
                                               comparedSettings)
                           : 0;
        if (bareMs < 0 || programMs < 0 || otherMs < 0) {
            state.SkipWithError("a window did not appear");
            return;
        }
        bare.push_back(bareMs);
        program.push_back(programMs);
        other.push_back(otherMs);
        state.SetIterationTime((compared ? otherMs : programMs) / 1000.0);
    }
    const double bareMedian = median(bare);
    const double programMedian = median(program);
    state.counters["bare_ms"] = bareMedian;
    state.counters["tavrin_ms"] = programMedian;
    state.counters["ratio"] = bareMedian > 0 ? programMedian / bareMedian : 0;
    state.counters["goal_ratio"] = kGoalRatio;
    if (!compared)
        return;
    const double otherMedian = median(other);
    state.counters["updates_ms"] = otherMedian;
    state.counters["updates_ratio"] = programMedian > 0 ? otherMedian / programMedian : 0;
    state.counters["goal_updates_ratio"] = kGoalUpdatesRatio;
}

void startupToFirstWindow(benchmark::State &state)
{
    measureStartup(state, QByteArray());
}

// A school with automatic updates on, beside a plain start; the update server's address
// answers nothing.
void startupWithAutomaticUpdates(benchmark::State &state)
{
    measureStartup(state, QByteArray(),
                   "[General]\nautoUpdate=true\nappVersionUrl=http://127.0.0.1:9/updates.xml\n");
}

BENCHMARK(startupToFirstWindow)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(startupWithAutomaticUpdates)
        ->UseManualTime()
        ->Iterations(kRuns)
        ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    g_display.reset();
    return 0;
}
