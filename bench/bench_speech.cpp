// Speech to text: loading the recogniser's model (done on the GUI thread when the window opens),
// decoding a 10-s utterance spoken by espeak-ng (real-time factor beside its goal), and the
// memory the utterance cutter holds after 10 minutes of manual recording and of automatic
// listening to a noisy room.
#include "benchmain.h"
#include "benchmemory.h"
#include "common/spokenutterance.h"
#include "ocr_speech/audioinfo.h"
#include "ocr_speech/stt.h"
#include "ocr_speech/sttaudioinput.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

namespace {
constexpr double kRealTimeFactorGoal = 0.5;
constexpr int kBytesPerSecond = 16000 * 2;

void BM_LoadModel(benchmark::State &state)
{
    bool ready = true;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        STT stt;
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        ready = ready && stt.isReady();
    }
    if (!ready)
        state.SkipWithError("the speech model is not installed");
}
BENCHMARK(BM_LoadModel)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Decode10sUtterance(benchmark::State &state)
{
    QTemporaryDir folder;
    QByteArray utterance = SpokenUtterance::make(
            folder.path(),
            QStringLiteral("open the door and close the window, then take out your books and "
                           "read the first page aloud"));
    if (utterance.isEmpty()) {
        state.SkipWithError("espeak-ng and sox are needed");
        return;
    }
    // Cut or padded with silence to exactly ten seconds.
    utterance.resize(10 * kBytesPerSecond);
    STT stt;
    if (!stt.isReady()) {
        state.SkipWithError("the speech model is not installed");
        return;
    }
    QString heard;
    QObject::connect(&stt, &STT::detectedText, &stt,
                     [&heard](const QString &text) { heard = text; });
    double seconds = 0;
    for (auto _ : state) {
        QEventLoop wait;
        const QMetaObject::Connection done
                = QObject::connect(&stt, &STT::sttStatusChanged, &wait, [&wait](bool working) {
                      if (!working)
                          wait.quit();
                  });
        QTimer::singleShot(120000, &wait, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        stt.addData(utterance);
        wait.exec();
        seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        QObject::disconnect(done);
    }
    state.counters["real_time_factor"] = seconds / 10.0;
    state.counters["goal_rtf"] = kRealTimeFactorGoal;
    state.SetLabel(heard.toStdString());
}
BENCHMARK(BM_Decode10sUtterance)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten minutes of 100-ms blocks of noise well above the threshold, written into the cutter set
// up as the capture controller sets it up; the held bytes and the process's memory are printed.
void listenTenMinutes(benchmark::State &state, bool automatic)
{
    STTAudioInput input(SpeechModel{QString(), QString(), QString()}, nullptr);
    AudioInfo meter(input.captureFormat());
    meter.setIsAutoRecognition(automatic);
    qint64 sent = 0;
    QObject::connect(&meter, &AudioInfo::dataToRecognition,
                     [&sent](const QByteArray &data) { sent += data.size(); });
    QByteArray block(kBytesPerSecond / 10, '\0');
    auto *samples = reinterpret_cast<qint16 *>(block.data());
    quint32 seed = 1;
    for (int i = 0; i < block.size() / 2; ++i) {
        seed = seed * 1664525u + 1013904223u;
        samples[i] = qint16(int(seed >> 16) % 8000 - 4000);
    }
    double startMb = 0;
    double heldMb = 0;
    double largestHeldMb = 0;
    for (auto _ : state) {
        meter.start();
        startMb = BenchMemory::residentMegabytes();
        for (int tenth = 0; tenth < 6000; ++tenth) {
            meter.writeData(block.constData(), block.size());
            largestHeldMb = qMax(largestHeldMb, meter.bufferedBytes() / 1048576.0);
        }
        heldMb = meter.bufferedBytes() / 1048576.0;
        state.counters["rss_growth_mb"] = BenchMemory::residentMegabytes() - startMb;
        meter.stop();
    }
    state.counters["held_mb"] = heldMb;
    state.counters["largest_held_mb"] = largestHeldMb;
    state.counters["sent_mb"] = sent / 1048576.0;
}

void BM_TenMinutesManualRecording(benchmark::State &state)
{
    listenTenMinutes(state, false);
}
BENCHMARK(BM_TenMinutesManualRecording)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TenMinutesAutomaticNoise(benchmark::State &state)
{
    listenTenMinutes(state, true);
}
BENCHMARK(BM_TenMinutesAutomaticNoise)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

TAVRIN_QUIET_BENCHMARK_MAIN()
