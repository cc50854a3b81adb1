/*
 * Tests the object that passes sound from a recording input to an output, using a test sound
 * server in place of real devices. initTestCase starts that server first, because later tests look
 * up its monitor and record from it. The tests cover refused inputs, a pass-through measured in
 * bytes, the text that describes two differing formats, and stopping. Captured log lines show why
 * an input was refused, or that the formats matched.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "common/testmedia.h"
#include "common/testsounddaemon.h"
#include "media/kit/audioio.h"

#include <QAudioFormat>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {
// The monitor of the test sound server's null output: what is played there can be recorded.
const QString kMonitor = QStringLiteral("tavrin_null.monitor");

// Both sides of the format comparison start from this, so a data row differs from the reference
// only in what it sets afterwards.
QAudioFormat cdFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    return format;
}
} // namespace

class TestAudioIO : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyInputOpensNothing();
    void unknownInputOpensNothing();
    void inputNamesListTheMonitor();
    void passesTheMonitorToTheDefaultOutput();
    void formatMismatch_data();
    void formatMismatch();
    void stopWhenStoppedIsHarmless();

private:
    std::unique_ptr<TestSoundDaemon> m_sound;
    QTemporaryDir m_media;
};

void TestAudioIO::initTestCase()
{
    m_sound = std::make_unique<TestSoundDaemon>();
    QVERIFY2(m_sound->isRunning(), qPrintable(m_sound->error()));
}

void TestAudioIO::emptyInputOpensNothing()
{
    LogCapture log;
    AudioIO audio;
    audio.start(QString(), QString());
    QVERIFY(!audio.isRunning());
    // Exactly one message: an empty name has to end the start before anything else is reported.
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().startsWith(QStringLiteral("Audio start:")));
}

void TestAudioIO::unknownInputOpensNothing()
{
    LogCapture log;
    AudioIO audio;
    audio.start(QStringLiteral("no such microphone"), QString());
    QVERIFY(!audio.isRunning());
    QVERIFY(log.contains(QStringLiteral("Audio input not found: \"no such microphone\"")));
    // Right after the call the count would be 0 in any case; the wait gives a stream opened by
    // mistake time to deliver something.
    QTest::qWait(200);
    QCOMPARE(audio.bytesPassed(), 0);
}

void TestAudioIO::inputNamesListTheMonitor()
{
    const QStringList names = AudioIO::inputDeviceNames();
    QVERIFY2(names.contains(kMonitor), qPrintable(names.join(QLatin1Char(','))));
    QVERIFY(!names.contains(QString()));
}

void TestAudioIO::passesTheMonitorToTheDefaultOutput()
{
    const QString tone = QDir(m_media.path()).filePath(QStringLiteral("tone.wav"));
    QVERIFY(TestMedia::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("sine=frequency=440:sample_rate=44100"),
                               QStringLiteral("-t"), QStringLiteral("3"), tone}));
    LogCapture log;
    AudioIO audio;
    // An empty output name selects the default output, unlike an empty input name, which is
    // refused. Recording starts before the player, so the beginning of the tone is not missed.
    audio.start(kMonitor, QString());
    QVERIFY(audio.isRunning());
    QVERIFY(!log.contains(QStringLiteral("differ")));
    QProcess player;
    player.start(QStringLiteral("paplay"), {QStringLiteral("--device=tavrin_null"), tone});
    QVERIFY(player.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(audio.bytesPassed() > 44100, kConditionDeadlineMs);
    player.waitForFinished(10000);
    audio.stop();
    QVERIFY(!audio.isRunning());
    // Read after the stop, so an equal count 200 ms later shows that nothing is still being
    // passed.
    const qint64 passed = audio.bytesPassed();
    QTest::qWait(200);
    QCOMPARE(audio.bytesPassed(), passed);
}

void TestAudioIO::formatMismatch_data()
{
    QTest::addColumn<QAudioFormat>("output");
    QTest::addColumn<QString>("difference");
    QTest::newRow("same format") << cdFormat() << QString();
    QAudioFormat rate = cdFormat();
    rate.setSampleRate(48000);
    QTest::newRow("sample rate") << rate << QStringLiteral("sample rate 44100/48000");
    QAudioFormat mono = cdFormat();
    mono.setChannelCount(1);
    QTest::newRow("channels") << mono << QStringLiteral("channels 2/1");
    QAudioFormat floats = cdFormat();
    floats.setSampleSize(32);
    floats.setSampleType(QAudioFormat::Float);
    // The reference value comes before the slash and differences are joined by a comma. Sample
    // types appear as their enum numbers, SignedInt 1 and Float 3.
    QTest::newRow("float samples")
            << floats << QStringLiteral("sample size 16/32, sample type 1/3");
}

void TestAudioIO::formatMismatch()
{
    QFETCH(QAudioFormat, output);
    QFETCH(QString, difference);
    QCOMPARE(AudioIO::formatMismatch(cdFormat(), output), difference);
}

// The first stop meets an object that was never started, the second one that was just stopped.
void TestAudioIO::stopWhenStoppedIsHarmless()
{
    AudioIO audio;
    audio.stop();
    audio.stop();
    QVERIFY(!audio.isRunning());
}

TAVRIN_TEST_MAIN(TestAudioIO)
#include "tst_audioio.moc"
