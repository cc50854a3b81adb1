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

private:
    std::unique_ptr<BMultimedia> openVideo();
    template<typename T>
    T *part(const char *name) const
    {
        return m_bar->findChild<T *>(QLatin1String(name));
    }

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
    m_bar->show();
}

std::unique_ptr<BMultimedia> TestMediaControls::openVideo()
{
    auto media = std::make_unique<BMultimedia>(QString(), false);
    if (!media->setFileSourceAt(QPointF(), m_clip, true))
        return nullptr;
    // Paused on its first picture, with the duration known.
    if (!QTest::qWaitFor([&media] { return media->playbackState() == 1; }, 10000))
        return nullptr;
    return media;
}

void TestMediaControls::durationText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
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
    QCOMPARE(seeks.first().first().toFloat(), 0.5f);
    QVERIFY(m_bar->isPolling());
    // The object went to the middle of its ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(media->currentTimeSeconds() >= 4, kConditionDeadlineMs);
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

TAVRIN_TEST_MAIN(TestMediaControls)
#include "tst_mediacontrols.moc"
