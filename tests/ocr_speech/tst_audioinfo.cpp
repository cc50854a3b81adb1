/*
 * Tests the meter that turns recorded audio blocks into a level from 0 to 100 and gathers them
 * into utterances for speech recognition. The tests call writeData() directly with built blocks,
 * so no sound device is needed and time is counted in bytes. After start(), a block updates the
 * level, and in automatic mode that level decides whether the block is kept. An utterance leaves
 * through dataToRecognition after ten quiet blocks, at thirty seconds of sound, or at stop();
 * manual mode waits for stop().
 */
#include "common/testenvironment.h"
#include "ocr_speech/audioinfo.h"

#include <QSignalSpy>
#include <QtEndian>

#include <cstring>

namespace {
// 16000 samples a second, one channel and two bytes a sample make 32000 bytes a second, the figure
// behind the durations in these tests. Tests of other formats change single fields of it.
AudioFormat captureFormat()
{
    AudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setByteOrder(AudioFormat::LittleEndian);
    format.setSampleType(AudioFormat::SignedInt);
    return format;
}

// A block of 16-bit little-endian samples, all quiet but one sample of the given value.
QByteArray block16(qint16 peak, int samples = 160)
{
    QByteArray data(samples * 2, '\0');
    // The offset is in bytes: with 160 samples the peak lands at byte 160, which is sample 80, the
    // middle of the block. The sample count must be even, or the peak would straddle two samples.
    qToLittleEndian<qint16>(peak, data.data() + samples);
    return data;
}
} // namespace

class TestAudioInfo : public QObject
{
    Q_OBJECT
private slots:
    void levelFollowsTheFormat_data();
    void levelFollowsTheFormat();
    void unknownFormatLeavesTheLevelAlone();
    void automaticModeCutsUtterancesAfterTenQuietBlocks();
    void stoppingAutomaticModeSendsTheSpeechSoFar();
    void manualModeKeepsEverythingUntilStopped();
    void thresholdDecidesWhatCountsAsSpeech();
    void endlessNoiseIsCutEveryThirtySeconds();
};

void TestAudioInfo::levelFollowsTheFormat_data()
{
    QTest::addColumn<int>("sampleSize");
    QTest::addColumn<int>("sampleType");
    QTest::addColumn<int>("byteOrder");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("level");

    const int little = AudioFormat::LittleEndian;
    const int big = AudioFormat::BigEndian;
    QByteArray half16(4, '\0');
    // The peak is the second sample, behind a silent one, so the level has to come from the
    // loudest sample: 16384 of about 32768 is 50.
    qToLittleEndian<qint16>(-16384, half16.data() + 2);
    QTest::newRow("16-bit signed, negative half scale")
            << 16 << int(AudioFormat::SignedInt) << little << half16 << 50;
    QByteArray full16(2, '\0');
    // The absolute value 32768 is one more than the largest positive sample, 32767, so the level
    // has to be held at 100.
    qToLittleEndian<qint16>(-32768, full16.data());
    QTest::newRow("16-bit signed, most negative sample is capped")
            << 16 << int(AudioFormat::SignedInt) << little << full16 << 100;
    QByteArray bigEndian(2, '\0');
    // 3277 is a tenth of full scale. Its bytes are 0C CD; taken in the wrong order they would read
    // as -13044, a level near 40, so a mix-up shows.
    qToBigEndian<qint16>(3277, bigEndian.data());
    QTest::newRow("16-bit signed, big-endian")
            << 16 << int(AudioFormat::SignedInt) << big << bigEndian << 10;
    QTest::newRow("8-bit unsigned counts raw values")
            << 8 << int(AudioFormat::UnSignedInt) << little << QByteArray(1, char(0xFF)) << 100;
    QTest::newRow("8-bit signed by absolute value")
            << 8 << int(AudioFormat::SignedInt) << little << QByteArray(1, char(-64)) << 50;
    QByteArray quarterFloat(4, '\0');
    const float quarter = -0.25f;
    quint32 raw = 0;
    // The bits of the float are copied into an integer so that they can be written in a fixed byte
    // order on any machine. Copying with memcpy avoids reading a float through an integer pointer.
    std::memcpy(&raw, &quarter, sizeof raw);
    qToLittleEndian<quint32>(raw, quarterFloat.data());
    QTest::newRow("32-bit float scaled to full range")
            << 32 << int(AudioFormat::Float) << little << quarterFloat << 25;
    QTest::newRow("silence") << 16 << int(AudioFormat::SignedInt) << little << QByteArray(320, '\0')
                             << 0;
}

void TestAudioInfo::levelFollowsTheFormat()
{
    QFETCH(int, sampleSize);
    QFETCH(int, sampleType);
    QFETCH(int, byteOrder);
    QFETCH(QByteArray, data);
    QFETCH(int, level);

    AudioFormat format = captureFormat();
    format.setSampleSize(sampleSize);
    format.setSampleType(AudioFormat::SampleType(sampleType));
    format.setByteOrder(AudioFormat::Endian(byteOrder));
    // The meter is given the format when it is built, so all changes to the format come first.
    AudioInfo meter(format);
    QSignalSpy updates(&meter, &AudioInfo::update);
    meter.start();
    QCOMPARE(meter.writeData(data.constData(), data.size()), qint64(data.size()));
    QCOMPARE(meter.level(), level);
    // One write makes one update, and the signal carries the same value that level() returns.
    QCOMPARE(updates.count(), 1);
    QCOMPARE(updates.first().first().toInt(), level);
}

void TestAudioInfo::unknownFormatLeavesTheLevelAlone()
{
    AudioFormat format = captureFormat();
    // 24-bit samples are not handled: the full-scale value is 0, and loud data, here 100 samples
    // of three bytes, leaves the level where it was.
    format.setSampleSize(24);
    AudioInfo meter(format);
    QCOMPARE(meter.maximumAmplitude(), 0u);
    const QByteArray loud(300, char(0x7F));
    meter.start();
    meter.writeData(loud.constData(), loud.size());
    QCOMPARE(meter.level(), 0);
}

// Follows one utterance from silence to silence. A peak of 300 is 0.9% of full scale and gives
// level 0, which is not above the threshold 0; a peak of 20000 gives about 61.
void TestAudioInfo::automaticModeCutsUtterancesAfterTenQuietBlocks()
{
    AudioInfo meter(captureFormat());
    meter.setIsAutoRecognition(true);
    QSignalSpy utterances(&meter, &AudioInfo::dataToRecognition);
    meter.start();

    // Below 1% of full scale counts as quiet with the default threshold 0.
    const QByteArray quiet = block16(300);
    const QByteArray speech = block16(20000);
    for (int i = 0; i < 3; ++i)
        meter.writeData(quiet.constData(), quiet.size());
    QVERIFY(meter.bufferedData().isEmpty());
    meter.writeData(speech.constData(), speech.size());
    // Nine quiet blocks are one too few to end the utterance; the tenth, written after the check,
    // sends it.
    for (int i = 0; i < 9; ++i)
        meter.writeData(quiet.constData(), quiet.size());
    QCOMPARE(utterances.count(), 0);
    meter.writeData(quiet.constData(), quiet.size());
    QCOMPARE(utterances.count(), 1);
    // The speech block and the ten quiet blocks after it, nothing from before.
    QCOMPARE(utterances.first().first().toByteArray().size(), 11 * speech.size());
    QVERIFY(meter.bufferedData().isEmpty());

    // Quiet after the utterance is dropped again.
    meter.writeData(quiet.constData(), quiet.size());
    QVERIFY(meter.bufferedData().isEmpty());
    // Stopping with an empty buffer sends nothing, so the count stays at 1.
    meter.stop();
    QCOMPARE(utterances.count(), 1);
}

void TestAudioInfo::stoppingAutomaticModeSendsTheSpeechSoFar()
{
    AudioInfo meter(captureFormat());
    meter.setIsAutoRecognition(true);
    QSignalSpy utterances(&meter, &AudioInfo::dataToRecognition);
    meter.start();
    // The peak is negative, which has to count as speech just as a positive one does. No quiet
    // follows, so stop() has to send the two blocks itself.
    const QByteArray speech = block16(-20000);
    meter.writeData(speech.constData(), speech.size());
    meter.writeData(speech.constData(), speech.size());
    meter.stop();
    QCOMPARE(utterances.count(), 1);
    QCOMPARE(utterances.first().first().toByteArray(), speech + speech);
}

void TestAudioInfo::manualModeKeepsEverythingUntilStopped()
{
    AudioInfo meter(captureFormat());
    meter.setIsAutoRecognition(false);
    QSignalSpy utterances(&meter, &AudioInfo::dataToRecognition);
    meter.start();
    QByteArray all;
    for (int i = 0; i < 25; ++i) {
        // Silent and loud blocks alternate, starting with a silent one. Automatic mode would drop
        // that first block; manual mode has to keep all 25 in order.
        const QByteArray data = block16(i % 2 ? 20000 : 0);
        meter.writeData(data.constData(), data.size());
        all += data;
    }
    QCOMPARE(utterances.count(), 0);
    meter.stop();
    QCOMPARE(utterances.count(), 1);
    QCOMPARE(utterances.first().first().toByteArray(), all);

    // A new start begins with an empty recording.
    meter.start();
    // Had start() left the old recording in the buffer, this stop would send it a second time.
    meter.stop();
    QCOMPARE(utterances.count(), 1);
}

void TestAudioInfo::thresholdDecidesWhatCountsAsSpeech()
{
    AudioInfo meter(captureFormat());
    meter.setIsAutoRecognition(true);
    // At threshold 50 a peak of 10000, level 30, is dropped, while one of 30000, level 91, starts
    // an utterance.
    meter.setThreshold(50);
    meter.start();
    const QByteArray medium = block16(10000); // about 30%
    meter.writeData(medium.constData(), medium.size());
    QVERIFY(meter.bufferedData().isEmpty());
    const QByteArray loud = block16(30000);
    meter.writeData(loud.constData(), loud.size());
    QCOMPARE(meter.bufferedData(), loud);
}

void TestAudioInfo::endlessNoiseIsCutEveryThirtySeconds()
{
    AudioInfo meter(captureFormat());
    meter.setIsAutoRecognition(true);
    QSignalSpy utterances(&meter, &AudioInfo::dataToRecognition);
    meter.start();
    // 40 s of a noisy room in 100-ms blocks of random samples, always above the threshold 0.
    const int bytesPerSecond = 16000 * 2;
    // A tenth of a second is 3200 bytes, or 1600 samples; 400 such blocks make the 40 seconds.
    QByteArray block(bytesPerSecond / 10, '\0');
    auto *samples = reinterpret_cast<qint16 *>(block.data());
    quint32 seed = 12345;
    int largest = 0;
    for (int tenth = 0; tenth < 400; ++tenth) {
        for (int i = 0; i < block.size() / 2; ++i) {
            // The fixed seed and the wrap-around of unsigned arithmetic give the same noise on
            // every run. The next line maps it to -3000 to 2999, at most about 9% of full scale.
            seed = seed * 1664525u + 1013904223u;
            samples[i] = qint16(int(seed >> 16) % 6000 - 3000);
        }
        meter.writeData(block.constData(), block.size());
        largest = qMax(largest, meter.bufferedBytes());
        // The cut comes with block 300, when tenth is 299 and exactly 30 seconds have been
        // written.
        QCOMPARE(utterances.count(), tenth + 1 < 300 ? 0 : 1);
    }
    QCOMPARE(utterances.first().first().toByteArray().size(), 30 * bytesPerSecond);
    // The buffer is measured after each write, so this limit shows that it does not go on growing
    // while the noise lasts.
    QVERIFY2(largest < 31 * bytesPerSecond, qPrintable(QString::number(largest)));
    // The ten seconds after the cut are the next utterance, sent when listening stops.
    QCOMPARE(meter.bufferedBytes(), 10 * bytesPerSecond);
    meter.stop();
    QCOMPARE(utterances.count(), 2);
    QCOMPARE(utterances.last().first().toByteArray().size(), 10 * bytesPerSecond);
}

TAVRIN_TEST_MAIN(TestAudioInfo)
#include "tst_audioinfo.moc"
