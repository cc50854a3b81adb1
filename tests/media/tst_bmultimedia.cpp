/*
 * Tests the multimedia page object against the real libvlc, with media made at start-up, a file
 * server for streams and a test sound server. initTestCase creates the folder, the files and the
 * object kind that later tests share. Tests open a source directly or through a saved record, then
 * poll with a deadline, because libvlc works on threads of its own. Two tests go deeper: one calls
 * the frame callbacks by hand, the other puts delaying functions into the libvlc function table so
 * that a stop meets a busy event handler.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "common/testmedia.h"
#include "common/testsounddaemon.h"
#include "core/settings.h"
#include "media/bmultimedia.h"
#include "media/vlclibrary.h"
#include "model/objectkindregistry.h"
#include "records/toolselection.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {
// Stands between the media object and libvlc: a question that libvlc's event handler asks the
// player is held until a stop of that player has begun, the moment a busy machine can pick.
struct HeldQuestions
{
    // The functions below replace plain C function pointers, which carry no object, so the state
    // they share has to be static.
    static inline std::thread::id guiThread;
    // Written on one thread and polled on another, like stopBegun, hence atomic.
    static inline std::atomic<bool> asked{false};
    static inline std::atomic<bool> stopBegun{false};
    // A copy of the function table taken before the replacements go in, so that forwarding reaches
    // libvlc and not these functions again. It is empty until the test fills it, and none of them
    // may be called before that.
    static inline std::optional<VlcLibrary> real;

    // Off the window's thread only: its own questions never meet its own stop.
    static void hold()
    {
        if (std::this_thread::get_id() == guiThread)
            return;
        asked = true;
        // The wait is bounded: if no stop begins within 3 seconds, the question goes through
        // without the extra 300 ms, so the handler's thread is not held for good.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!stopBegun && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Long enough for the stop to hold the player and wait for this handler.
        if (stopBegun)
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    static libvlc_time_t getTime(libvlc_media_player_t *player)
    {
        hold();
        return real->mediaPlayerGetTime(player);
    }
    static int getSize(libvlc_media_player_t *player, unsigned num, unsigned *x, unsigned *y)
    {
        hold();
        return real->videoGetSize(player, num, x, y);
    }
    static int trackCount(libvlc_media_player_t *player)
    {
        hold();
        return real->videoGetTrackCount(player);
    }
    static void setPause(libvlc_media_player_t *player, int pause)
    {
        hold();
        real->mediaPlayerSetPause(player, pause);
    }
    static void stop(libvlc_media_player_t *player)
    {
        // The flag goes up before the real stop is entered. In the other order a stop that waits
        // for the handler would leave hold() polling until its deadline.
        stopBegun = true;
        real->mediaPlayerStop(player);
    }
};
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
    void opensClipPausedOnItsFirstPicture();
    void streamResizesOnceToItsRealSize();
    void toneShowsTheAudioIcon();
    void suffixCaseDecidesAudio();
    void recordSourcePolicy_data();
    void recordSourcePolicy();
    void streamRecordOpensAgainAsStream();
    void passwordsStayOutOfTheLog();
    void recordWithoutVolumeRestoresFullVolume();
    void endOfClipLoopsOrStops();
    void framesAreHandedOverWhole();
    void paintingWhilePlayingIsSafe();
    void stopNeverWaitsForTheEventHandler_data();
    void stopNeverWaitsForTheEventHandler();

private:
    // The tests count on a clip of 640x360 that lasts 10 seconds; seekTo(0.9f), for one, then
    // lands at second 9.
    QString m_clip;
    QString m_tone;
    // Started once and kept as long as the test object, so the sound server is there for the
    // players of all tests.
    std::unique_ptr<TestSoundDaemon> m_sound;
    QString m_folder;
    QString m_wav;
};

void TestBMultimedia::initTestCase()
{
    // Inside the program's temporary folder, which records may name.
    m_folder = Settings::instance()->tempPath() + QStringLiteral("/media-test");
    QVERIFY(QDir().mkpath(m_folder));
    m_wav = m_folder + QStringLiteral("/tone.wav");
    QVERIFY(TestMedia::writeSilentWav(m_wav, 400));
    // Has to come before the tests that ask ObjectKindRegistry for a kind to build, finish or load
    // a file with.
    BMultimedia::registerObjectKind();
    m_sound = std::make_unique<TestSoundDaemon>();
    QVERIFY2(m_sound->isRunning(), qPrintable(m_sound->error()));
    m_clip = TestMedia::makeClip(m_folder);
    m_tone = TestMedia::makeTone(m_folder);
    // An empty path means that the file could not be made. After a failed initTestCase Qt runs
    // none of the test functions, so they can rely on these paths.
    QVERIFY(!m_clip.isEmpty() && !m_tone.isEmpty());
}

void TestBMultimedia::opensAudioFile()
{
    BMultimedia media(QString(), false);
    media.setAutoplay(true);
    // The file URL given here comes back from sourcePath() as a plain path, while mediaUrl()
    // returns a URL. The last argument is what isLocal() reports afterwards; the stream tests pass
    // false.
    QVERIFY(media.openAt(QPointF(30, 40), QStringLiteral("file://") + m_wav, true));
    QCOMPARE(media.objectType(), int(ToolSelection::T_AUDIO_VLC));
    QVERIFY(!media.hasVideo());
    QVERIFY(media.player() != nullptr);
    QCOMPARE(media.sourcePath(), m_wav);
    QCOMPARE(media.mediaUrl(), QUrl::fromLocalFile(m_wav).toString());
    // The opening position goes into the transform. The object's rectangle carries the size.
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
    // A sound is opened first so that there is something to lose: the refused path must not
    // replace or close the running player.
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
    // The position (5, 5) given to openAt does not show here, because the rectangle starts at the
    // object's own origin.
    QCOMPARE(media.objectRect(), QRectF(0, 0, 160, 120));
    QVERIFY(!media.isResolutionPending());
    // With autoplay off the first picture arrives and the player pauses on it.
    QTRY_VERIFY_WITH_TIMEOUT(media.playbackState() == 1, kConditionDeadlineMs);
    QVERIFY(media.autoplay());
    QCOMPARE(media.durationSeconds(), qint64(1));
    // The decoder writes the test picture's colour bars into the frame; the pause can come
    // before the picture has reached this thread.
    const auto showsBars = [&media] {
        // Fetched anew on each try: an image taken earlier keeps its old picture, so polling a
        // single one would never see the bars arrive.
        const QImage frame = media.frameImage();
        return frame.pixelColor(10, 10) != QColor(Qt::black)
               || frame.pixelColor(80, 10) != QColor(Qt::black);
    };
    QTRY_VERIFY_WITH_TIMEOUT(showsBars(), kConditionDeadlineMs);
    QCOMPARE(media.playbackState(), 1);
}

void TestBMultimedia::recordRoundTrip()
{
    BMultimedia source(QStringLiteral("media-1"), false);
    QVERIFY(source.openAt(QPointF(), m_wav, true));
    source.setLoopPlayback(false);
    source.setAutoplay(true);
    source.setPlaybackRate(2.0);
    // A report can leave out values that have not changed since the previous one, so it is taken
    // once and then read. A new call for each key could find the later ones missing.
    const BProperties record = source.properties();
    QCOMPARE(record.value(QStringLiteral("fileSource")), m_wav);
    QCOMPARE(record.value(QStringLiteral("hasVlcMedia")), QStringLiteral("1"));
    QCOMPARE(record.value(QStringLiteral("loopPlayback")), QStringLiteral("0"));
    QCOMPARE(record.value(QStringLiteral("autoPlay")), QStringLiteral("1"));
    QCOMPARE(record.value(QStringLiteral("playbackSpeed")), QStringLiteral("2"));
    QCOMPARE(record.value(QStringLiteral("defaultVolume")), QStringLiteral("100"));
    QVERIFY(record.contains(QStringLiteral("mediaState")));

    // Nothing is opened on the copy directly, so the path, loop and speed checked below come from
    // the record.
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
    QTest::addColumn<bool>("warns");
    QTest::newRow("number") << QStringLiteral("0.5") << QStringLiteral("0.5") << false;
    QTest::newRow("not a number") << QStringLiteral("abc") << QStringLiteral("1") << true;
    QTest::newRow("negative") << QStringLiteral("-2") << QStringLiteral("1") << true;
}

void TestBMultimedia::recordSpeedParsing()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(bool, warns);
    BMultimedia media(QString(), false);
    // 3 differs from the default of 1 and from the values in the rows. A bad text that falls back
    // to 1 can so be told from one that leaves the old speed in place.
    media.setPlaybackRate(3.0);
    BProperties record;
    record.insert(QStringLiteral("playbackSpeed"), text);
    LogCapture log;
    media.setProperties(record);
    // Comparing with the column also checks the opposite case, that a good number loads without
    // the warning.
    QCOMPARE(log.contains(QStringLiteral("Warning, uable to parse video playback speed.")), warns);
    QCOMPARE(media.properties().value(QStringLiteral("playbackSpeed")), stored);
}

void TestBMultimedia::pageRebuildsAndOpensFromRecord()
{
    BMultimedia source(QStringLiteral("media-2"), false);
    QVERIFY(source.openAt(QPointF(), m_wav, true));
    const BProperties record = source.properties();

    ObjectKindRegistry *registry = ObjectKindRegistry::instance();
    const ObjectKindRegistry::Kind *kind = registry->kind(ToolSelection::T_AUDIO_VLC);
    // The steps have a fixed order here: build makes the object from the request, setProperties
    // gives it the record, and finish comes last. The player is looked for only after finish.
    QVERIFY(kind && kind->build && kind->finish);
    ObjectKindRequest request;
    request.type = ToolSelection::T_AUDIO_VLC;
    request.id = QStringLiteral("media-2");
    request.record = record;
    // The object that build returns belongs to the caller, so the unique_ptr deletes it at the
    // end.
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
    // A rectangle with a position but no size is accepted. The second call uses the same object
    // and has to report false for a missing file.
    QVERIFY(registry->kind(ToolSelection::T_MULTIMEDIA)
                    ->loadFile(loaded.get(), QRectF(10, 20, 0, 0), m_wav, false));
    QVERIFY(!registry->kind(ToolSelection::T_MULTIMEDIA)
                     ->loadFile(loaded.get(), QRectF(), m_folder + QStringLiteral("/none.wav"),
                                false));
}

// Pins down the answers of an object that has opened nothing: state and time are -1, the rate is 1
// and the texts are empty. The controls called afterwards must return without a player to act on.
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
    // A placeholder needs no player either; its size becomes both the frame size and the object's
    // rectangle.
    media.setPlaceholderFrame(QRectF(0, 0, 64, 48), Qt::black);
    QCOMPARE(media.objectRect(), QRectF(0, 0, 64, 48));
    QCOMPARE(media.frameSize(), QSize(64, 48));
    QCOMPARE(media.frameImage().pixelColor(3, 3), QColor(Qt::black));
}

void TestBMultimedia::opensClipPausedOnItsFirstPicture()
{
    LogCapture log;
    BMultimedia media(QString(), false);
    media.setAutoplay(false);
    QVERIFY(media.setFileSourceAt(QPointF(), m_clip, true));
    QCOMPARE(media.objectType(), 1281);
    QCOMPARE(media.frameSize(), QSize(640, 360));
    QVERIFY(log.contains(QStringLiteral("Setting file source: ")));
    QVERIFY(log.contains(QStringLiteral("Info: got media resolution: [640x360]")));
    QTRY_COMPARE_WITH_TIMEOUT(media.playbackState(), 1, kConditionDeadlineMs);
    QCOMPARE(media.durationSeconds(), qint64(10));
    // Together with state 1, which is paused, this shows that the clip stopped near its start and
    // did not play on through its ten seconds.
    QVERIFY(media.currentTimeSeconds() <= 1);
}

// The size of a stream is not known when it opens, so it begins with a frame of 320x240 and
// changes once the real 640x360 arrives. The spy is in place before the opening, so its count of
// one also shows that the provisional size asks for no rectangle update.
void TestBMultimedia::streamResizesOnceToItsRealSize()
{
    TestMedia::FileServer server(m_clip);
    QVERIFY(server.isListening());
    LogCapture log;
    BMultimedia media(QString(), false);
    media.setAutoplay(false);
    QSignalSpy resized(&media, &BImage::requestRectUpdate);
    QVERIFY(media.setFileSourceAt(QPointF(), server.url(), false));
    QVERIFY(!media.isLocal());
    QCOMPARE(media.frameSize(), QSize(320, 240));
    QVERIFY(media.isResolutionPending());
    QVERIFY(log.contains(QStringLiteral("Warning: unable to retrieve media resolution.")));
    QTRY_COMPARE_WITH_TIMEOUT(media.frameSize(), QSize(640, 360), kConditionDeadlineMs);
    QCOMPARE(media.objectRect().size(), QSizeF(640, 360));
    // The stream stays paused on its picture after the switch.
    QTRY_COMPARE_WITH_TIMEOUT(media.playbackState(), 1, kConditionDeadlineMs);
    // Gives a late resume or a second resize half a second to show itself before the state and the
    // counts are checked.
    QTest::qWait(500);
    QCOMPARE(media.playbackState(), 1);
    int resizes = 0;
    for (const QString &line : qAsConst(log.lines))
        resizes += line.contains(QStringLiteral("Info: delayed multimedia resize for item"));
    QCOMPARE(resizes, 1);
    QCOMPARE(resized.count(), 1);
}

void TestBMultimedia::toneShowsTheAudioIcon()
{
    // At scale 1 the icon's side is int(48 * 1) = 48, the size of the expected image below.
    // Settings is one shared object, so the scale stays 1 for the tests that follow.
    Settings::instance()->uiScale = 1.0;
    BMultimedia media(QString(), false);
    QVERIFY(media.setFileSourceAt(QPointF(), m_tone, true));
    QCOMPARE(media.objectType(), 1282);
    QCOMPARE(media.frameSize(), QSize(48, 48));
    QSvgRenderer renderer(QStringLiteral(":/mediaPlayer/icons/MediaPlayer/audio_item.svg"));
    QVERIFY(renderer.isValid());
    QImage expected(48, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents; without the fill, the parts that the icon leaves open
    // would compare at random.
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    renderer.render(&painter);
    painter.end();
    // Images of different formats compare as unequal even when they look the same, so the result
    // is brought to the format of the expected image first.
    QCOMPARE(media.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

// The same sound as m_tone under a suffix in capitals gets type 1281, like the clip, whereas
// toneShowsTheAudioIcon gets 1282 for m_tone itself.
void TestBMultimedia::suffixCaseDecidesAudio()
{
    const QString upper = m_folder + QStringLiteral("/TONE.MP3");
    // QFile::copy does not overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove(upper);
    QVERIFY(QFile::copy(m_tone, upper));
    BMultimedia media(QString(), false);
    QVERIFY(media.setFileSourceAt(QPointF(), upper, true));
    QCOMPARE(media.objectType(), 1281);
    // A sound opened as video has no picture size to wait for: it still stops and waits.
    QTRY_COMPARE_WITH_TIMEOUT(media.playbackState(), 1, kConditionDeadlineMs);

    LogCapture log;
    libvlc_media_player_t *player = media.player();
    QVERIFY(!media.setFileSource(m_folder + QStringLiteral("/gone.mp3"), true));
    QVERIFY(log.contains(QStringLiteral(" not found")));
    QCOMPARE(media.player(), player);
}

void TestBMultimedia::recordSourcePolicy_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("screen") << QStringLiteral("screen://");
    QTest::newRow("camera") << QStringLiteral("v4l2://");
    QTest::newRow("sound input") << QStringLiteral("pulse://");
    QTest::newRow("control") << QStringLiteral("vlc://quit");
}

void TestBMultimedia::recordSourcePolicy()
{
    QFETCH(QString, source);
    BProperties record;
    record.insert(QStringLiteral("fileSource"), source);
    // The record presents its source as a stream, so a missing local file cannot be the reason for
    // the refusal.
    record.insert(QStringLiteral("isLocal"), QStringLiteral("0"));
    record.insert(QStringLiteral("hasVlcMedia"), QStringLiteral("1"));
    ObjectKindRegistry *registry = ObjectKindRegistry::instance();
    const ObjectKindRegistry::Kind *kind = registry->kind(ToolSelection::T_VIDEO_VLC);
    ObjectKindRequest request;
    request.type = ToolSelection::T_VIDEO_VLC;
    request.record = record;
    LogCapture log;
    std::unique_ptr<BObject> built(kind->build(request));
    auto *media = dynamic_cast<BMultimedia *>(built.get());
    media->setProperties(record);
    kind->finish(media, record);
    QVERIFY(!media->player());
    QVERIFY(media->sourcePath() != source);
    QVERIFY(log.contains(QStringLiteral("Media source refused")));
    // Nor does a link or any other caller open it.
    QVERIFY(!media->setFileSource(source, false));
    QVERIFY(!media->player());
}

void TestBMultimedia::streamRecordOpensAgainAsStream()
{
    // Declared first and so destroyed last: the source and the object rebuilt from its record both
    // read from this server.
    TestMedia::FileServer server(m_clip);
    BMultimedia source(QStringLiteral("stream-1"), false);
    QVERIFY(source.setFileSourceAt(QPointF(), server.url(), false));
    const BProperties record = source.properties();
    QCOMPARE(record.value(QStringLiteral("fileSource")), server.url());
    QCOMPARE(record.value(QStringLiteral("isLocal")), QStringLiteral("0"));

    const ObjectKindRegistry::Kind *kind
            = ObjectKindRegistry::instance()->kind(ToolSelection::T_MULTIMEDIA);
    ObjectKindRequest request;
    request.type = ToolSelection::T_VIDEO_VLC;
    request.id = QStringLiteral("stream-1");
    request.record = record;
    std::unique_ptr<BObject> built(kind->build(request));
    auto *media = dynamic_cast<BMultimedia *>(built.get());
    media->setProperties(record);
    kind->finish(media, record);
    QVERIFY(media->player());
    QCOMPARE(media->objectType(), 1281);
    QCOMPARE(media->sourcePath(), server.url());
    QVERIFY(!media->isLocal());
    QTRY_COMPARE_WITH_TIMEOUT(media->frameSize(), QSize(640, 360), kConditionDeadlineMs);
    // Saved again, the address is still there.
    QCOMPARE(media->properties(1).value(QStringLiteral("fileSource")), server.url());
}

void TestBMultimedia::passwordsStayOutOfTheLog()
{
    TestMedia::FileServer server(m_clip);
    const QString address = server.url(QStringLiteral("user:secret"));
    // Declared outside the inner block, so lines written while the media and picture objects are
    // destroyed are searched too.
    LogCapture log;
    {
        BMultimedia media(QStringLiteral("stream-2"), false);
        QVERIFY(media.setFileSourceAt(QPointF(), address, false));
        QTRY_COMPARE_WITH_TIMEOUT(media.frameSize(), QSize(640, 360), kConditionDeadlineMs);
        BProperties record;
        // An address of a kind that recordSourcePolicy sees refused, so whatever is logged about
        // it is covered as well. The plain picture object then gets the stream's address, because
        // it reads records through its own code.
        record.insert(QStringLiteral("fileSource"), QStringLiteral("screen://user:secret@x"));
        media.setProperties(record);
        BImage picture{QString()};
        record.insert(QStringLiteral("fileSource"), address);
        picture.setProperties(record);
    }
    // These two checks show that the opening and the resize were really logged; an empty log would
    // pass the search below.
    QVERIFY(log.contains(QStringLiteral("Setting file source: ")));
    QVERIFY(log.contains(QStringLiteral("Info: delayed multimedia resize for item")));
    for (const QString &line : qAsConst(log.lines))
        QVERIFY2(!line.contains(QStringLiteral("secret")), qPrintable(line));
}

void TestBMultimedia::recordWithoutVolumeRestoresFullVolume()
{
    BMultimedia media(QString(), false);
    media.setAutoplay(true);
    QVERIFY(media.setFileSourceAt(QPointF(), m_clip, true));
    QTRY_VERIFY_WITH_TIMEOUT(media.isPlaying(), kConditionDeadlineMs);
    // Volume and mute are moved away from their defaults first. The record then names neither, and
    // loading it has to bring back a volume of 100 and switch the sound on again.
    media.setVolume(20);
    media.setMute(true);
    // Polled, because the mute may take effect only after setMute has returned.
    QTRY_VERIFY(media.isMuted());
    BProperties record;
    record.insert(QStringLiteral("mediaState"), QStringLiteral("2"));
    record.insert(QStringLiteral("playbackSpeed"), QStringLiteral("2"));
    media.setProperties(record);
    QCOMPARE(media.volume(), 100);
    QTRY_VERIFY(!media.isMuted());
    QCOMPARE(media.playbackRate(), 2.0);
}

void TestBMultimedia::endOfClipLoopsOrStops()
{
    BMultimedia media(QString(), false);
    media.setAutoplay(true);
    QVERIFY(media.setFileSourceAt(QPointF(), m_clip, true));
    QTRY_VERIFY_WITH_TIMEOUT(media.isPlaying(), kConditionDeadlineMs);
    // Loop on: from near the end it starts again at the beginning.
    media.seekTo(0.9f);
    // 0.9 of ten seconds is second 9. This wait has to come first: near the start of the clip the
    // next condition, a time of at most 1 while playing, would hold without any loop having
    // happened.
    QTRY_VERIFY_WITH_TIMEOUT(media.currentTimeSeconds() >= 9, kConditionDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(media.currentTimeSeconds() <= 1 && media.isPlaying(),
                             kConditionDeadlineMs);

    // Loop off: the end is reported, and play starts again from the beginning.
    media.setLoopPlayback(false);
    // Created after the looping part, so that only states from the second run to the end are
    // recorded.
    QSignalSpy states(&media, &BMultimedia::isPlayState);
    media.seekTo(0.9f);
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(QVariantList{false}), kConditionDeadlineMs);
    QTRY_COMPARE(media.playbackState(), 0);
    // The player is at state 0 after its end. A time of at most 2 once it plays again tells a new
    // start from a resume near second 9.
    media.pauseToggle();
    QTRY_VERIFY_WITH_TIMEOUT(media.isPlaying(), kConditionDeadlineMs);
    QVERIFY(media.currentTimeSeconds() <= 2);
}

// Calls the video callbacks by hand in the order libvlc uses them: lock hands out a buffer to
// write, unlock ends the writing, and display announces the frame. No file is opened, so no
// decoder touches the buffers at the same time.
void TestBMultimedia::framesAreHandedOverWhole()
{
    BMultimedia media(QString(), false);
    media.setPlaceholderFrame(QRectF(0, 0, 32, 16), Qt::black);
    const uchar *painted = media.paintedFrameBits();
    void *planes[1] = {nullptr};
    BMultimedia::lockFrame(&media, planes);
    auto *written = static_cast<uchar *>(planes[0]);
    QVERIFY(written);
    QVERIFY(written != painted);
    // Half a frame written: painting still shows the old one.
    std::fill(written, written + 32 * 4 * 8, uchar(0xff));
    // Events are processed while the frame is half written, so a repaint request sent too early
    // would be acted on and show up as a white pixel.
    QCoreApplication::processEvents();
    QCOMPARE(media.frameImage().pixelColor(0, 0), QColor(Qt::black));
    // A row takes 32 * 4 = 128 bytes. The first fill covered 8 rows, or 1024 bytes, and this one
    // writes the other 1024 bytes of the 16 rows.
    std::fill(written + 32 * 4 * 8, written + 32 * 4 * 16, uchar(0xff));
    BMultimedia::unlockFrame(&media, nullptr, planes);

    // However many frames finish before the GUI looks, one repaint request is pending.
    int frameEvents = 0;
    struct Counter : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Type(BMultimedia::FrameReady))
                ++*count;
            // Returning false lets the event go on to the media object, which still has to handle
            // it; the filter merely counts.
            return false;
        }
    } counter;
    counter.count = &frameEvents;
    media.installEventFilter(&counter);
    BMultimedia::displayFrame(&media, nullptr);
    void *next[1] = {nullptr};
    BMultimedia::lockFrame(&media, next);
    // The displayed frame has not been picked up yet, as no events have run. Handing out its
    // buffer again would let the decoder write over a finished picture.
    QVERIFY(next[0] != written);
    BMultimedia::displayFrame(&media, nullptr);
    BMultimedia::displayFrame(&media, nullptr);
    QCoreApplication::processEvents();
    // displayFrame ran three times before the events were processed. A request that is already
    // waiting serves the later frames too, so the queue does not grow when the window is slow.
    QCOMPARE(frameEvents, 1);
    // The latest whole frame shows; the decoder never writes where painting reads.
    QVERIFY(media.paintedFrameBits() == written || media.paintedFrameBits() == next[0]);
    void *after[1] = {nullptr};
    // Asked once more after the switch, because painting now reads from another buffer than at the
    // start and the rule has to hold for that one as well.
    BMultimedia::lockFrame(&media, after);
    QVERIFY(after[0] != media.paintedFrameBits());
    media.removeEventFilter(&counter);
}

void TestBMultimedia::paintingWhilePlayingIsSafe()
{
    BMultimedia media(QString(), false);
    media.setAutoplay(true);
    QVERIFY(media.setFileSourceAt(QPointF(), m_clip, true));
    QTRY_VERIFY_WITH_TIMEOUT(media.isPlaying(), kConditionDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(media.currentTimeSeconds() >= 1, kConditionDeadlineMs);
    const QImage taken = media.frameImage();
    // A deep copy to compare with at the end. If frameImage() merely shared the decoder's buffer,
    // taken would change as the clip plays on while this one would not.
    const QImage kept = taken.copy();
    QImage canvas(640, 360, QImage::Format_RGB32);
    for (int i = 0; i < 1000; ++i) {
        QPainter painter(&canvas);
        media.paint(&painter, nullptr, nullptr);
        painter.end();
        const QImage frame = media.frameImage();
        QCOMPARE(frame.size(), QSize(640, 360));
        // Events are let in on every 50th pass, 20 times in all, so that new frames can reach this
        // thread. The passes between them paint back to back while the decoder keeps writing.
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    QVERIFY(media.currentTimeSeconds() >= 1);
    // The picture taken earlier did not change while the video played on.
    QCOMPARE(taken, kept);

    // A copy whose file is gone keeps a still picture of its own, not the playing frame.
    const QString moved = m_folder + QStringLiteral("/moved.mp4");
    QFile::remove(moved);
    QVERIFY(QFile::copy(m_clip, moved));
    BMultimedia original(QString(), false);
    original.setAutoplay(true);
    QVERIFY(original.setFileSourceAt(QPointF(), moved, true));
    QTRY_VERIFY_WITH_TIMEOUT(original.isPlaying(), kConditionDeadlineMs);
    // On Linux a file that is open stays readable after its name is removed, so the original can
    // play on while its clone no longer finds the path.
    QVERIFY(QFile::remove(moved));
    std::unique_ptr<BObject> copy(original.clone());
    auto *still = dynamic_cast<BMultimedia *>(copy.get());
    QVERIFY(still && !still->player());
    QVERIFY(still->paintedFrameBits() != original.paintedFrameBits());
}

void TestBMultimedia::stopNeverWaitsForTheEventHandler_data()
{
    QTest::addColumn<bool>("camera");
    QTest::newRow("a camera's preview") << true;
    QTest::newRow("a clip before its first picture") << false;
}

// Makes the event handler have a question open on the player at the moment this thread stops it.
// If the stop waited for the handler while the handler waited for the player, neither would
// return. The order is: replace the functions, open the clip, wait for a question or some ticks,
// then stop under a watchdog.
void TestBMultimedia::stopNeverWaitsForTheEventHandler()
{
    QFETCH(bool, camera);
    BMultimedia media(QString(), false);
    media.setAutoplay(false);
    media.setOpensAsCamera(camera);
    QSignalSpy ticks(&media, &BMultimedia::timeElapsed);
    // The table is changed in place, because the media object makes its libvlc calls through this
    // same instance.
    auto *library = const_cast<VlcLibrary *>(VlcLibrary::instance());
    QVERIFY(library);
    // Has to be copied while the table still holds the real functions. The guard below puts them
    // back after each data row; a copy of the replaced ones would make getTime call itself without
    // end.
    HeldQuestions::real.emplace(*library);
    HeldQuestions::guiThread = std::this_thread::get_id();
    // Both flags are static and would otherwise keep their values from the previous data row,
    // which would end the waits at once.
    HeldQuestions::asked = false;
    HeldQuestions::stopBegun = false;
    library->mediaPlayerGetTime = &HeldQuestions::getTime;
    library->videoGetSize = &HeldQuestions::getSize;
    library->videoGetTrackCount = &HeldQuestions::trackCount;
    library->mediaPlayerSetPause = &HeldQuestions::setPause;
    library->mediaPlayerStop = &HeldQuestions::stop;
    // Declared after media and so run before its destructor: the media object is destroyed with
    // the real functions in place, also when a failed check returns early.
    const auto restore = qScopeGuard([library] { *library = *HeldQuestions::real; });

    QVERIFY(media.setFileSourceAt(QPointF(), m_clip, true));
    QCOMPARE(media.isCamera(), camera);
    // Stopped while the handler asks, or once a camera's clock has run a moment.
    QTRY_VERIFY_WITH_TIMEOUT(HeldQuestions::asked || ticks.count() >= 3, kConditionDeadlineMs);
    QSemaphore stopped;
    // A stop that hangs would keep this thread from reporting anything. A second thread therefore
    // waits up to 60 seconds for the semaphore and then ends the program with a message.
    std::thread watchdog([&stopped] {
        if (!stopped.tryAcquire(1, 60000))
            qFatal("The player's stop never returned: it waited for the event handler, which "
                   "waited for the stop.");
    });
    media.stopPlayer();
    // Released before the join, so the watchdog wakes at once. In the other order the join would
    // last until the 60 seconds are over and qFatal is reached.
    stopped.release();
    watchdog.join();
    // Shows that stopPlayer went through the replaced function; otherwise the handler would not
    // have been held against a stop at all.
    QVERIFY(HeldQuestions::stopBegun);
    // The camera's clock comes from the events themselves.
    if (camera)
        QVERIFY(ticks.count() >= 3);
}

TAVRIN_TEST_MAIN(TestBMultimedia)
#include "tst_bmultimedia.moc"
