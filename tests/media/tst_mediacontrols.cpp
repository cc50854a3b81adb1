/*
 * Opens real media objects, hangs them on one shared control bar and works the bar's buttons and
 * sliders, then compares what the object reports with what the bar shows. initTestCase() starts
 * the sound daemon, makes the clip and the tone and builds the bar, so the cases that use them
 * depend on its success. A case attaches its object with setMedia() and calls clearMedia() once
 * done with it, because the object is destroyed with the case while the bar lives on. Cases that
 * change the bar's widths or font put them back for the cases that follow.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "common/testmedia.h"
#include "common/testsounddaemon.h"
#include "core/settings.h"
#include "media/bmultimedia.h"
#include "media/mediacontrols.h"
#include "records/toolselection.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>

#include <memory>

// The control bar under a selected audio or video object, driven by clicks on its own buttons
// against real objects playing media made by ffmpeg.
class TestMediaControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void durationText_data();
    void durationText();
    void formShowsTheObject();
    void speedButtonCycles();
    void unknownRateSelectsNormalSpeed();
    void audioHidesThePictureButton();
    void seekBarJumpsAndSeeks();
    void seekBarWithoutLengthSeeksNothing();
    void attachingAnotherLeavesTheFirstAlone();
    void volumeAndMuteReachTheObject();
    void pictureButtonHandsOverTheFrame();
    void toggleWhileOpeningActsOnWhatShows_data();
    void toggleWhileOpeningActsOnWhatShows();
    void durationShowsWholeAtOnce_data();
    void durationShowsWholeAtOnce();

private:
    std::unique_ptr<BMultimedia> openVideo();
    template<typename T>
    T *part(const char *name) const
    {
        // Gives null when no child matches both name and type, and the cases use the result
        // unchecked, so the names they pass must be the object names of the bar's widgets.
        return m_bar->findChild<T *>(QLatin1String(name));
    }

    // Declared before the bar: members are destroyed in reverse order, so the daemon outlives it.
    std::unique_ptr<TestSoundDaemon> m_sound;
    std::unique_ptr<MediaControls> m_bar;
    QString m_clip;
    QString m_tone;
};

void TestMediaControls::initTestCase()
{
    m_sound = std::make_unique<TestSoundDaemon>();
    QVERIFY2(m_sound->isRunning(), qPrintable(m_sound->error()));
    const QString folder = Settings::instance()->tempPath() + QStringLiteral("/media-controls");
    QVERIFY(QDir().mkpath(folder));
    m_clip = TestMedia::makeClip(folder);
    m_tone = TestMedia::makeTone(folder);
    QVERIFY(!m_clip.isEmpty() && !m_tone.isEmpty());
    m_bar = std::make_unique<MediaControls>();
    // isVisible() is true for a child only while its window is shown, which the test of the
    // picture button depends on.
    m_bar->show();
}

// Returns null when the file is refused or the object is not paused within the deadline; callers
// have to check before they attach the object. State 1 is paused; state 2, met further down, is
// playing.
std::unique_ptr<BMultimedia> TestMediaControls::openVideo()
{
    auto media = std::make_unique<BMultimedia>(QString(), false);
    if (!media->setFileSourceAt(QPointF(), m_clip, true))
        return nullptr;
    // Paused on its first picture, with the duration known.
    if (!QTest::qWaitFor([&media] { return media->playbackState() == 1; }, kConditionDeadlineMs))
        return nullptr;
    return media;
}

void TestMediaControls::durationText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // 3725 s is 3600 + 2 x 60 + 5, which gives 01:02:05; below an hour the hours field is left
    // out, and 125 s gives 02:05.
    QTest::newRow("over an hour") << qint64(3725) << QStringLiteral("01:02:05");
    QTest::newRow("minutes") << qint64(125) << QStringLiteral("02:05");
    QTest::newRow("nothing yet") << qint64(0) << QStringLiteral("00:00");
}

void TestMediaControls::durationText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(MediaControls::durationText(seconds), text);
}

void TestMediaControls::formShowsTheObject()
{
    QCOMPARE(m_bar->size(), QSize(223, 56));
    QCOMPARE(m_bar->objectName(), QStringLiteral("MediaControls"));
    auto media = openVideo();
    QVERIFY(media);
    m_bar->setMedia(media.get());
    QVERIFY(m_bar->isPolling());
    QCOMPARE(part<QLabel>("label_Duration")->text(), QStringLiteral("00:10"));
    // One step of the seek bar is one second: ten seconds of clip give the text 00:10 and the
    // maximum 10.
    QCOMPARE(part<QSlider>("hS_SeekBar")->maximum(), 10);
    QCOMPARE(part<QSlider>("hS_Volume")->value(), 100);
    QVERIFY(!part<QToolButton>("tB_PlayToggle")->isChecked());
    // The bar asks the object for its time once a second while it plays.
    QTest::mouseClick(part<QToolButton>("tB_PlayToggle"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(media->isPlaying(), kConditionDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(part<QSlider>("hS_SeekBar")->value() >= 2, kConditionDeadlineMs);
    m_bar->clearMedia();
    QVERIFY(!m_bar->isPolling());
}

void TestMediaControls::speedButtonCycles()
{
    auto media = openVideo();
    QVERIFY(media);
    m_bar->setMedia(media.get());
    QCOMPARE(m_bar->speedIndex(), 2);
    // The steps fit a list of 0.25, 0.5, 1, 2 and 4 in which 1x has index 2: two clicks go up to
    // 4, the third wraps round to 0.25, and the fifth is back at 1x.
    const QList<double> rates{2.0, 4.0, 0.25, 0.5, 1.0};
    for (double rate : rates) {
        QTest::mouseClick(part<QToolButton>("tB_SpeedMultiplier"), Qt::LeftButton);
        QCOMPARE(media->playbackRate(), rate);
    }
    m_bar->clearMedia();
    // Without an object the button goes back to 1x and tells why nothing changed.
    LogCapture log;
    QTest::mouseClick(part<QToolButton>("tB_SpeedMultiplier"), Qt::LeftButton);
    QCOMPARE(m_bar->speedIndex(), 2);
    QVERIFY(log.contains(QStringLiteral("Info, unable to change speed, no media set.")));
}

void TestMediaControls::unknownRateSelectsNormalSpeed()
{
    auto media = openVideo();
    QVERIFY(media);
    // 1.5 is none of the rates the button steps through, so the bar finds no entry for it when the
    // object is attached. The log capture has to exist before setMedia(), during which the warning
    // is written.
    media->setPlaybackRate(1.5);
    LogCapture log;
    m_bar->setMedia(media.get());
    QCOMPARE(m_bar->speedIndex(), 2);
    QVERIFY(log.contains(QStringLiteral("Warning, unable to determine playback rate.")));
    QTest::mouseClick(part<QToolButton>("tB_SpeedMultiplier"), Qt::LeftButton);
    QCOMPARE(media->playbackRate(), 2.0);
    m_bar->clearMedia();
}

void TestMediaControls::audioHidesThePictureButton()
{
    BMultimedia tone(QString(), false);
    QVERIFY(tone.setFileSourceAt(QPointF(), m_tone, true));
    QCOMPARE(tone.objectType(), int(ToolSelection::T_AUDIO_VLC));
    m_bar->setMedia(&tone);
    QVERIFY(!part<QToolButton>("tB_TakeShot")->isVisible());
    auto video = openVideo();
    QVERIFY(video);
    // Attached straight over the tone, without clearMedia() between, so the button has to come
    // back through the change of object alone.
    m_bar->setMedia(video.get());
    QVERIFY(part<QToolButton>("tB_TakeShot")->isVisible());
    m_bar->clearMedia();
}

void TestMediaControls::seekBarJumpsAndSeeks()
{
    auto media = openVideo();
    QVERIFY(media);
    m_bar->setMedia(media.get());
    QSlider *seek = part<QSlider>("hS_SeekBar");
    // A fixed width makes the click position mean a known value: x = 50 of 100 on a range of 0 to
    // 60 gives 30.
    seek->setFixedWidth(100);
    seek->setRange(0, 60);
    seek->setValue(0);
    QSignalSpy seeks(m_bar.get(), &MediaControls::seekTo);
    const QPoint middle(50, seek->height() / 2);
    QTest::mousePress(seek, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(seek->value(), 30);
    // While the handle is held the poll does not move it.
    QVERIFY(!m_bar->isPolling());
    QTest::mouseRelease(seek, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(seeks.count(), 1);
    // seekTo carries a fraction of the range, not seconds: 30 / 60 = 0.5, which on the ten-second
    // clip is second 5. The later check asks for 4, leaving room for where the player lands.
    QCOMPARE(seeks.first().first().toFloat(), 0.5f);
    QVERIFY(m_bar->isPolling());
    // The object went to the middle of its ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(media->currentTimeSeconds() >= 4, kConditionDeadlineMs);
    // setFixedWidth() set both the minimum and the maximum, so both have to be undone.
    seek->setMinimumWidth(0);
    seek->setMaximumWidth(QWIDGETSIZE_MAX);
    m_bar->clearMedia();
}

void TestMediaControls::seekBarWithoutLengthSeeksNothing()
{
    auto media = openVideo();
    QVERIFY(media);
    m_bar->setMedia(media.get());
    QSlider *seek = part<QSlider>("hS_SeekBar");
    // With a maximum of 0 there is nothing to divide the position by, so the click must not emit a
    // seek.
    seek->setRange(0, 0);
    QSignalSpy seeks(m_bar.get(), &MediaControls::seekTo);
    QTest::mouseClick(seek, Qt::LeftButton, Qt::NoModifier, seek->rect().center());
    QCOMPARE(seeks.count(), 0);
    m_bar->clearMedia();
}

void TestMediaControls::attachingAnotherLeavesTheFirstAlone()
{
    auto first = openVideo();
    auto second = openVideo();
    QVERIFY(first && second);
    m_bar->setMedia(first.get());
    m_bar->setMedia(second.get());
    QSignalSpy firstStops(first.get(), &BMultimedia::isPlayState);
    QSignalSpy secondStops(second.get(), &BMultimedia::isPlayState);
    QTest::mouseClick(part<QToolButton>("tB_Stop"), Qt::LeftButton);
    QCOMPARE(secondStops.count(), 1);
    QCOMPARE(firstStops.count(), 0);
    // The first object's state no longer reaches the bar's button.
    part<QToolButton>("tB_PlayToggle")->setChecked(false);
    // Emitted by hand as if the first object had started. The button was cleared just before, so a
    // connection left over from the first setMedia() would show up as a checked button.
    emit first->isPlayState(true);
    QVERIFY(!part<QToolButton>("tB_PlayToggle")->isChecked());
    m_bar->clearMedia();
    // Detached, the bar's controls reach nothing.
    QTest::mouseClick(part<QToolButton>("tB_Stop"), Qt::LeftButton);
    QCOMPARE(secondStops.count(), 1);
}

void TestMediaControls::volumeAndMuteReachTheObject()
{
    auto media = openVideo();
    QVERIFY(media);
    m_bar->setMedia(media.get());
    part<QSlider>("hS_Volume")->setValue(35);
    QCOMPARE(media->volume(), 35);
    QVERIFY(!media->isMuted());
    QTest::mouseClick(part<QToolButton>("tB_Mute"), Qt::LeftButton);
    QTRY_VERIFY(media->isMuted());
    m_bar->clearMedia();
}

void TestMediaControls::pictureButtonHandsOverTheFrame()
{
    auto media = openVideo();
    QVERIFY(media);
    // A black picture of the clip's size to compare against: until the object's image differs from
    // it, a shot could show the placeholder. Swapping red and blue leaves black unchanged.
    QImage black(640, 360, QImage::Format_RGB16);
    black.fill(Qt::black);
    QTRY_VERIFY_WITH_TIMEOUT(media->frameImage() != black.rgbSwapped(), kConditionDeadlineMs);
    m_bar->setMedia(media.get());
    QSignalSpy shots(m_bar.get(), &MediaControls::screens);
    QTest::mouseClick(part<QToolButton>("tB_TakeShot"), Qt::LeftButton);
    QCOMPARE(shots.count(), 1);
    const auto pictures = shots.first().first().value<QList<QImage>>();
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first().size(), QSize(640, 360));
    QCOMPARE(pictures.first(), media->frameImage());
    m_bar->clearMedia();
    LogCapture log;
    QTest::mouseClick(part<QToolButton>("tB_TakeShot"), Qt::LeftButton);
    QCOMPARE(shots.count(), 1);
    QVERIFY(log.contains(QStringLiteral("NUll media!")));
}

namespace {
// Whether a picture holds more than one colour: the test picture, not the black placeholder.
bool showsAPicture(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    // Every seventh pixel in both directions is enough for a test picture: at 640 x 360 that is at
    // most 92 x 52 reads, which keeps repeated polling cheap.
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}
} // namespace

void TestMediaControls::toggleWhileOpeningActsOnWhatShows_data()
{
    QTest::addColumn<bool>("autoplay");
    QTest::newRow("opening to play: pauses on its first picture") << true;
    QTest::newRow("opening paused: plays") << false;
}

void TestMediaControls::toggleWhileOpeningActsOnWhatShows()
{
    QFETCH(bool, autoplay);
    // The server answers from this thread: until the test waits, the stream cannot open.
    TestMedia::FileServer server(m_clip);
    QVERIFY(server.isListening());
    BMultimedia media(QString(), false);
    media.setAutoplay(autoplay);
    QVERIFY(media.setFileSourceAt(QPointF(), server.url(), false));
    m_bar->setMedia(&media);
    auto *toggle = part<QToolButton>("tB_PlayToggle");
    // The button shows what the object is going to do, although nothing has opened yet; the click
    // has to turn that intention round without waiting for the stream.
    QCOMPARE(toggle->isChecked(), autoplay);
    QVERIFY(!showsAPicture(media.frameImage()));
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->isChecked(), !autoplay);
    if (autoplay) {
        QTRY_VERIFY_WITH_TIMEOUT(media.playbackState() == 1 && showsAPicture(media.frameImage()),
                                 kConditionDeadlineMs);
        QVERIFY(!media.isPlaying());
        QVERIFY(!toggle->isChecked());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(media.currentTimeSeconds() >= 2, kConditionDeadlineMs);
        QVERIFY(media.isPlaying());
        QCOMPARE(media.playbackState(), 2);
        QVERIFY(toggle->isChecked());
    }
    m_bar->clearMedia();
}

void TestMediaControls::durationShowsWholeAtOnce_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("uiScale 1") << 1.0;
    QTest::newRow("uiScale 1.5") << 1.5;
}

void TestMediaControls::durationShowsWholeAtOnce()
{
    QFETCH(double, scale);
    // Over an hour of a tiny picture, which a stream learns only as it plays.
    const QString folder = Settings::instance()->tempPath() + QStringLiteral("/media-controls");
    const QString longClip = QDir(folder).filePath(QStringLiteral("long.mp4"));
    // The first row makes the file and the second finds it, since both use the folder from
    // initTestCase(). faststart puts the index at the front of the file, so a stream can read it
    // without reaching the end.
    if (!QFileInfo::exists(longClip))
        QVERIFY(TestMedia::ffmpeg(
                {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("testsrc=size=64x64:rate=1"), QStringLiteral("-t"),
                 QStringLiteral("3725"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                 QStringLiteral("-movflags"), QStringLiteral("+faststart"), longClip}));
    const double oldScale = Settings::instance()->uiScale;
    Settings::instance()->uiScale = scale;
    QFont font = m_bar->font();
    const QFont oldFont = font;
    font.setPointSizeF(font.pointSizeF() * scale);
    m_bar->setFont(font);

    TestMedia::FileServer server(longClip);
    QVERIFY(server.isListening());
    BMultimedia media(QString(), false);
    QVERIFY(media.setFileSourceAt(QPointF(), server.url(), false));
    m_bar->setMedia(&media);
    auto *label = part<QLabel>("label_Duration");
    // Checked in the same turn of the event loop as the bar's own update.
    QObject probe;
    QString shown;
    int width = 0;
    int wanted = 0;
    // Qt calls directly connected slots in the order of connection, and setMedia() ran before this
    // line, so what it connected has already run when the label is read. The first positive
    // duration is kept and later ones are ignored; the probe object ends the connection when it
    // goes.
    connect(&media, &BMultimedia::durationChanged, &probe, [&] {
        if (!shown.isEmpty() || media.durationSeconds() <= 0)
            return;
        shown = label->text();
        width = label->width();
        wanted = label->sizeHint().width();
    });
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 20000);
    QCOMPARE(shown, QStringLiteral("01:02:05"));
    QVERIFY2(width >= wanted, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(wanted)));
    m_bar->clearMedia();
    m_bar->setFont(oldFont);
    // The longer text may have widened the bar, so it goes back to the size that
    // formShowsTheObject() checks.
    m_bar->resize(223, 56);
    Settings::instance()->uiScale = oldScale;
}

TAVRIN_TEST_MAIN(TestMediaControls)
#include "tst_mediacontrols.moc"
