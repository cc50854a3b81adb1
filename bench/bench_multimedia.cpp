// Video on the page: a generated 10-s 1920 x 1080 30-fps H.264 clip played by a media object,
// each finished frame shown and painted on the GUI thread as the board would (frames painted
// per second, GUI-thread milliseconds per frame, repaint requests waiting at once), and the
// time to make a media object and open a local file on the GUI thread.
#include "benchmain.h"
#include "media/bmultimedia.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
QString makeClip(const QString &folder)
{
    const QString path = folder + QStringLiteral("/hd.mp4");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc=size=1920x1080:rate=30"), QStringLiteral("-t"),
                  QStringLiteral("10"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                  QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                  QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path});
    if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitCode() != 0)
        return QString();
    return path;
}

const QString &clip()
{
    static QTemporaryDir folder;
    static const QString path = makeClip(folder.path());
    return path;
}

// Shows and paints every frame the object announces, timing the GUI thread's share.
class FramePainter : public QObject
{
public:
    FramePainter(BMultimedia *media)
        : m_media(media)
        , m_canvas(1920, 1080, QImage::Format_RGB32)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_media || event->type() != QEvent::Type(BMultimedia::FrameReady))
            return false;
        // Any other repaint request queued for the object is delivered here, inside this one:
        // the depth reached is the number waiting at once.
        ++m_depth;
        pendingMax = std::max(pendingMax, m_depth);
        QCoreApplication::sendPostedEvents(m_media, BMultimedia::FrameReady);
        --m_depth;
        QElapsedTimer clock;
        clock.start();
        static_cast<QObject *>(m_media)->event(event);
        QPainter painter(&m_canvas);
        m_media->paint(&painter, nullptr, nullptr);
        painter.end();
        times.push_back(clock.nsecsElapsed());
        return true;
    }

    std::vector<qint64> times;
    int pendingMax = 0;

private:
    BMultimedia *m_media;
    int m_depth = 0;
    QImage m_canvas;
};

void openLocalFile(benchmark::State &state)
{
    if (clip().isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    // The first object of the program also makes the shared libvlc instance.
    QElapsedTimer clock;
    clock.start();
    auto first = std::make_unique<BMultimedia>(QString(), false);
    first->setFileSourceAt(QPointF(), clip(), true);
    const double firstMs = clock.nsecsElapsed() / 1e6;
    std::vector<qint64> times;
    for (auto _ : state) {
        clock.start();
        BMultimedia media(QString(), false);
        const bool opened = media.setFileSourceAt(QPointF(), clip(), true);
        times.push_back(clock.nsecsElapsed());
        benchmark::DoNotOptimize(opened);
        media.close();
    }
    std::sort(times.begin(), times.end());
    state.counters["first_ms"] = firstMs;
    state.counters["median_ms"] = times[times.size() / 2] / 1e6;
    state.counters["worst_ms"] = times.back() / 1e6;
}
BENCHMARK(openLocalFile)->Iterations(10)->Unit(benchmark::kMillisecond);
void playbackFrames(benchmark::State &state)
{
    if (clip().isEmpty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    double framesPerSecond = 0;
    double meanMs = 0;
    double worstMs = 0;
    int pendingMax = 0;
    for (auto _ : state) {
        BMultimedia media(QString(), false);
        media.setAutoplay(true);
        FramePainter painter(&media);
        media.installEventFilter(&painter);
        if (!media.setFileSourceAt(QPointF(), clip(), true)) {
            state.SkipWithError("the clip does not open");
            return;
        }
        // Four seconds of playback once it runs.
        QElapsedTimer wait;
        wait.start();
        while (painter.times.size() < 5 && wait.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        painter.times.clear();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 4000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        pendingMax = painter.pendingMax;
        const double seconds = clock.elapsed() / 1000.0;
        framesPerSecond = painter.times.size() / seconds;
        qint64 sum = 0;
        qint64 worst = 0;
        for (qint64 t : painter.times) {
            sum += t;
            worst = std::max(worst, t);
        }
        meanMs = painter.times.empty() ? 0 : sum / 1e6 / painter.times.size();
        worstMs = worst / 1e6;
        media.removeEventFilter(&painter);
        media.close();
    }
    state.counters["frames_per_s"] = framesPerSecond;
    state.counters["gui_ms_per_frame"] = meanMs;
    state.counters["gui_ms_worst"] = worstMs;
    state.counters["frame_events_pending_max"] = pendingMax;
}
BENCHMARK(playbackFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
