// The screen recorder window: how long making and showing it keeps the GUI thread (it lists
// the encoder's sound sources), the longest stall of the event loop until the list arrives,
// and how long stopping a recording keeps the GUI thread. Once with Debian's ffmpeg against a
// private PulseAudio server on a private Xvfb, once with a stand-in encoder that answers its
// listing after 5 s. Goal: the window opens within 300 ms and stays responsive.
#include "benchmain.h"
#include "core/settings.h"
#include "media/screencamera.h"
#include "media/screencamerarecorder.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {
const QString kSoundScript = QStringLiteral(TAVRIN_TEST_COMMON_DIR "/sounddaemon.sh");

// The private servers the real encoder records from, made once for the whole run.
struct Servers
{
    QTemporaryDir folder;
    QProcess xvfb;
    QString pulse;
    QString display;

    Servers()
    {
        QProcess sound;
        sound.start(QStringLiteral("/bin/sh"), {kSoundScript, QStringLiteral("start"),
                                                folder.filePath(QStringLiteral("pulse"))});
        if (sound.waitForFinished(30000) && sound.exitCode() == 0)
            pulse = QString::fromLocal8Bit(sound.readAllStandardOutput()).trimmed();
        xvfb.setProgram(QStringLiteral("Xvfb"));
        xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                           QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
        xvfb.start();
        QByteArray number;
        while (xvfb.waitForStarted() && !number.contains('\n') && xvfb.waitForReadyRead(30000))
            number += xvfb.readAllStandardOutput();
        if (!number.trimmed().isEmpty())
            display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

    ~Servers()
    {
        QProcess::execute(QStringLiteral("/bin/sh"), {kSoundScript, QStringLiteral("stop"),
                                                      folder.filePath(QStringLiteral("pulse"))});
        xvfb.terminate();
        xvfb.waitForFinished(10000);
    }

    bool ready() const { return !pulse.isEmpty() && !display.isEmpty(); }
};

Servers &servers()
{
    Servers &running = BenchMain::kept<Servers>();
    return running;
}

// A stand-in encoder: its listing comes after the delay, a recording waits for "q".
QString slowEncoder(const QTemporaryDir &folder, int delaySeconds)
{
    const QString path = folder.filePath(QStringLiteral("slow-encoder.sh"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write(QStringLiteral("#!/bin/sh\n"
                                "for a in \"$@\"; do\n"
                                "  if [ \"$a\" = -sources ]; then sleep %1\n"
                                "    printf 'Auto-detected sources for pulse:\\n"
                                "  slow.monitor [Monitor of Slow] (none)\\n'; exit 0; fi\n"
                                "done\n"
                                "for a in \"$@\"; do out=\"$a\"; done\n"
                                "printf video > \"$out\"\n"
                                "dd bs=1 count=1 >/dev/null 2>&1\n")
                         .arg(delaySeconds)
                         .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Makes and shows the window, then runs the event loop until the sound list is filled,
// timing the longest pause between the ticks of a 10-ms timer.
void openWindow(benchmark::State &state, const QString &encoder)
{
    Settings::instance()->screenRecorderEncoder = encoder;
    double openMs = 0;
    double stallMs = 0;
    double listedMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto window = std::make_unique<ScreenCamera>(nullptr);
        window->showWidget();
        const double opened = clock.nsecsElapsed() / 1e6;
        auto *audio = window->findChild<QComboBox *>(QStringLiteral("cB_Audio"));
        QElapsedTimer tick;
        tick.start();
        qint64 longest = 0;
        QTimer beat;
        beat.setInterval(10);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, tick.nsecsElapsed());
            tick.restart();
        });
        beat.start();
        while (audio->count() < 2 && clock.elapsed() < 40000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const double listed = clock.nsecsElapsed() / 1e6;
        if (audio->count() < 2) {
            state.SkipWithError("the sound list was not filled");
            break;
        }
        openMs = std::max(openMs, opened);
        stallMs = std::max(stallMs, longest / 1e6);
        listedMs = std::max(listedMs, listed);
    }
    state.counters["open_ms"] = openMs;
    state.counters["stall_ms_max"] = stallMs;
    state.counters["list_filled_ms"] = listedMs;
    state.counters["goal_open_ms"] = 300;
}

// Starts a recording and times the GUI thread's share of stopping it, then the time until
// the encoder has finished its file.
void stopRecording(benchmark::State &state, const QString &encoder)
{
    Settings::instance()->screenRecorderEncoder = encoder;
    QTemporaryDir output;
    double stopMs = 0;
    double finishedMs = 0;
    int run = 0;
    for (auto _ : state) {
        ScreenCameraRecorder recorder;
        bool started = false;
        bool stopped = false;
        QObject::connect(&recorder, &ScreenCameraRecorder::started, [&] { started = true; });
        QObject::connect(&recorder, &ScreenCameraRecorder::stopped, [&] { stopped = true; });
        recorder.start(output.filePath(QStringLiteral("rec%1.avi").arg(++run)), QSize(640, 360),
                       QSize(640, 360), QString(), QStringLiteral("24"));
        QElapsedTimer wait;
        wait.start();
        while (!started && !stopped && wait.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // A second of picture, so that the encoder has something to finish.
        while (wait.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!started || stopped) {
            state.SkipWithError("the recording did not start");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        recorder.stop();
        const double blocked = clock.nsecsElapsed() / 1e6;
        while (!stopped && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        stopMs = std::max(stopMs, blocked);
        finishedMs = std::max(finishedMs, clock.nsecsElapsed() / 1e6);
    }
    state.counters["stop_gui_ms"] = stopMs;
    state.counters["stop_finished_ms"] = finishedMs;
}

void realEncoder(benchmark::State &state, void (*measure)(benchmark::State &, const QString &))
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) {
        state.SkipWithError("ffmpeg is not installed");
        return;
    }
    if (!servers().ready()) {
        state.SkipWithError("the private sound or X server did not start");
        return;
    }
    qputenv("PULSE_SERVER", servers().pulse.toLocal8Bit());
    qputenv("DISPLAY", servers().display.toLocal8Bit());
    measure(state, QStringLiteral("ffmpeg"));
}

void openWithFfmpeg(benchmark::State &state)
{
    realEncoder(state, openWindow);
}
BENCHMARK(openWithFfmpeg)->Iterations(3)->Unit(benchmark::kMillisecond);

void openWithSlowEncoder(benchmark::State &state)
{
    QTemporaryDir folder;
    openWindow(state, slowEncoder(folder, 5));
}
BENCHMARK(openWithSlowEncoder)->Iterations(1)->Unit(benchmark::kMillisecond);

void stopWithFfmpeg(benchmark::State &state)
{
    realEncoder(state, stopRecording);
}
BENCHMARK(stopWithFfmpeg)->Iterations(3)->Unit(benchmark::kMillisecond);

void stopWithSlowEncoder(benchmark::State &state)
{
    QTemporaryDir folder;
    stopRecording(state, slowEncoder(folder, 5));
}
BENCHMARK(stopWithSlowEncoder)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
