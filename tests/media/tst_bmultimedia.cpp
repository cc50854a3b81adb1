#include "common/testenvironment.h"
#include "core/settings.h"
#include "media/bmultimedia.h"
#include "records/toolselection.h"
#include "model/objectkindregistry.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace {
// A short mono 16-bit PCM WAV of silence.
bool writeWav(const QString &path, int milliseconds)
{
    const quint32 rate = 8000;
    const quint32 samples = rate * quint32(milliseconds) / 1000;
    const quint32 dataBytes = samples * 2;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    file.write(QByteArray(int(dataBytes), '\0'));
    return file.error() == QFile::NoError;
}
} // namespace

class TestBMultimedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensAudioFile();
    void refusesWhatCannotOpen_data();
    void refusesWhatCannotOpen();
    void opensVideoAtItsOwnSize();
    void recordRoundTrip();
    void recordSpeedParsing_data();
    void recordSpeedParsing();
    void pageRebuildsAndOpensFromRecord();
    void controlsWithoutPlayer();

private:
    QString m_folder;
    QString m_wav;
};

void TestBMultimedia::initTestCase()
{
    // Inside the program's temporary folder, which records may name.
    m_folder = Settings::instance()->tempPath() + QStringLiteral("/media-test");
    QVERIFY(QDir().mkpath(m_folder));
    m_wav = m_folder + QStringLiteral("/tone.wav");
    QVERIFY(writeWav(m_wav, 400));
    BMultimedia::registerObjectKind();
}

void TestBMultimedia::opensAudioFile()
{
    BMultimedia media(QString(), false);
    media.setAutoplay(true);
    QVERIFY(media.openAt(QPointF(30, 40), QStringLiteral("file://") + m_wav, true));
    QCOMPARE(media.objectType(), int(ToolSelection::T_AUDIO_VLC));
    QVERIFY(!media.hasVideo());
    QVERIFY(media.player() != nullptr);
    QCOMPARE(media.sourcePath(), m_wav);
    QCOMPARE(media.mediaUrl(), QUrl::fromLocalFile(m_wav).toString());
    QCOMPARE(media.transform().dx(), 30.0);
    QCOMPARE(media.transform().dy(), 40.0);
    // The loudspeaker icon: a square of 48 pixels at scale 1.
    const int side = int(48 * Settings::instance()->uiScale);
    QCOMPARE(media.objectRect().size(), QSizeF(side, side));
    QVERIFY(media.loopPlayback());
    QVERIFY(media.isLocal());
    QVERIFY(!media.isCamera());
}

void TestBMultimedia::refusesWhatCannotOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/folder/clip.mp4");
    QTest::newRow("missing file URL") << QStringLiteral("file:///nonexistent/folder/clip.wav");
}

void TestBMultimedia::refusesWhatCannotOpen()
{
    QFETCH(QString, path);
    BMultimedia media(QString(), false);
    QVERIFY(media.openAt(QPointF(), m_wav, true));
    libvlc_media_player_t *player = media.player();
    QVERIFY(!media.openAt(QPointF(), path, true));
    // A failed opening leaves what was open alone.
    QCOMPARE(media.player(), player);
    QCOMPARE(media.sourcePath(), m_wav);
}

void TestBMultimedia::opensVideoAtItsOwnSize()
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed, so no video can be made");
    const QString video = m_folder + QStringLiteral("/clip.mkv");
    QProcess make;
    make.start(ffmpeg, {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("testsrc=size=160x120:rate=10:duration=1"),
                        QStringLiteral("-c:v"), QStringLiteral("mpeg4"), video});
    QVERIFY(make.waitForFinished(30000));
    QCOMPARE(make.exitCode(), 0);

    BMultimedia media(QString(), false);
    QVERIFY(media.openAt(QPointF(5, 5), video, true));
    QVERIFY(media.hasVideo());
    QCOMPARE(media.objectType(), int(ToolSelection::T_VIDEO_VLC));
    QCOMPARE(media.frameSize(), QSize(160, 120));
    QCOMPARE(media.objectRect(), QRectF(0, 0, 160, 120));
    QVERIFY(!media.isResolutionPending());
    // With autoplay off the first picture arrives and the player pauses on it.
    QTRY_VERIFY_WITH_TIMEOUT(media.playbackState() == 1, 10000);
    QVERIFY(media.autoplay());
    QCOMPARE(media.durationSeconds(), qint64(1));
    // The decoder wrote the test picture's colour bars into the frame.
    const QImage frame = media.frameImage();
    QVERIFY(frame.pixelColor(10, 10) != QColor(Qt::black)
            || frame.pixelColor(80, 10) != QColor(Qt::black));
}

void TestBMultimedia::recordRoundTrip()
{
    BMultimedia source(QStringLiteral("media-1"), false);
    QVERIFY(source.openAt(QPointF(), m_wav, true));
    source.setLoopPlayback(false);
    source.setAutoplay(true);
    source.setPlaybackRate(2.0);
    const BProperties record = source.properties();
    QCOMPARE(record.value(QStringLiteral("fileSource")), m_wav);
    QCOMPARE(record.value(QStringLiteral("hasVlcMedia")), QStringLiteral("1"));
    QCOMPARE(record.value(QStringLiteral("loopPlayback")), QStringLiteral("0"));
    QCOMPARE(record.value(QStringLiteral("autoPlay")), QStringLiteral("1"));
    QCOMPARE(record.value(QStringLiteral("playbackSpeed")), QStringLiteral("2"));
    QCOMPARE(record.value(QStringLiteral("defaultVolume")), QStringLiteral("100"));
    QVERIFY(record.contains(QStringLiteral("mediaState")));

    BMultimedia copy(QStringLiteral("media-1"), false);
    copy.setProperties(record);
    QCOMPARE(copy.sourcePath(), m_wav);
    QVERIFY(!copy.loopPlayback());
    QVERIFY(copy.autoplay());
    const BProperties again = copy.properties();
    QCOMPARE(again.value(QStringLiteral("playbackSpeed")), QStringLiteral("2"));
    QCOMPARE(again.value(QStringLiteral("loopPlayback")), QStringLiteral("0"));
    // A second report leaves out what did not change.
    QVERIFY(!copy.properties().contains(QStringLiteral("playbackSpeed")));
}

void TestBMultimedia::recordSpeedParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("number") << QStringLiteral("0.5") << QStringLiteral("0.5");
    QTest::newRow("not a number") << QStringLiteral("abc") << QStringLiteral("1");
    QTest::newRow("negative") << QStringLiteral("-2") << QStringLiteral("1");
}

void TestBMultimedia::recordSpeedParsing()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    BMultimedia media(QString(), false);
    media.setPlaybackRate(3.0);
    BProperties record;
    record.insert(QStringLiteral("playbackSpeed"), text);
    media.setProperties(record);
    QCOMPARE(media.properties().value(QStringLiteral("playbackSpeed")), stored);
}

void TestBMultimedia::pageRebuildsAndOpensFromRecord()
{
    BMultimedia source(QStringLiteral("media-2"), false);
    QVERIFY(source.openAt(QPointF(), m_wav, true));
    const BProperties record = source.properties();

    ObjectKindRegistry *registry = ObjectKindRegistry::instance();
    const ObjectKindRegistry::Kind *kind = registry->kind(ToolSelection::T_AUDIO_VLC);
    QVERIFY(kind && kind->build && kind->finish);
    ObjectKindRequest request;
    request.type = ToolSelection::T_AUDIO_VLC;
    request.id = QStringLiteral("media-2");
    request.record = record;
    std::unique_ptr<BObject> built(kind->build(request));
    auto *media = dynamic_cast<BMultimedia *>(built.get());
    QVERIFY(media);
    // Objects read from documents wait on their first picture.
    QVERIFY(!media->autoplay());
    media->setProperties(record);
    kind->finish(media, record);
    QVERIFY(media->player() != nullptr);
    QCOMPARE(media->objectType(), int(ToolSelection::T_AUDIO_VLC));
    QCOMPARE(media->sourcePath(), m_wav);

    // A file dropped on the page goes through the kind's file loader.
    std::unique_ptr<BObject> loaded(registry->kind(ToolSelection::T_MULTIMEDIA)->build(request));
    QVERIFY(registry->kind(ToolSelection::T_MULTIMEDIA)
                    ->loadFile(loaded.get(), QRectF(10, 20, 0, 0), m_wav, false));
    QVERIFY(!registry->kind(ToolSelection::T_MULTIMEDIA)
                     ->loadFile(loaded.get(), QRectF(), m_folder + QStringLiteral("/none.wav"),
                                false));
}

void TestBMultimedia::controlsWithoutPlayer()
{
    BMultimedia media(QString(), false);
    QCOMPARE(media.playbackState(), -1);
    QVERIFY(!media.isPlaying());
    QCOMPARE(media.currentTimeSeconds(), qint64(-1));
    QCOMPARE(media.playbackRate(), 1.0);
    QVERIFY(media.mediaUrl().isEmpty());
    QVERIFY(media.takeErrorLog().isEmpty());
    media.play();
    media.pauseToggle();
    media.stop();
    media.close();
    media.seekTo(0.5f);
    media.setVolume(30);
    // Without a player the volume request is not taken.
    QCOMPARE(media.volume(), 100);
    media.setPlaceholderFrame(QRectF(0, 0, 64, 48), Qt::black);
    QCOMPARE(media.objectRect(), QRectF(0, 0, 64, 48));
    QCOMPARE(media.frameSize(), QSize(64, 48));
    QCOMPARE(media.frameImage().pixelColor(3, 3), QColor(Qt::black));
}

TAVRIN_TEST_MAIN(TestBMultimedia)
#include "tst_bmultimedia.moc"
