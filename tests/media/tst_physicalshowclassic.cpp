#include "common/testenvironment.h"
#include "media/bmultimedia.h"
#include "media/physicalshowclassic.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QToolButton>

class TestPhysicalShowClassic : public QObject
{
    Q_OBJECT

private slots:
    void saysThatNoCameraIsThere();
    void streamOutputOption_data();
    void streamOutputOption();
};

void TestPhysicalShowClassic::saysThatNoCameraIsThere()
{
    if (!BMultimedia::availableCameras().isEmpty())
        QSKIP("this machine has a camera");
    PhysicalShowClassic window(nullptr);
    QSignalSpy pictures(&window, SIGNAL(screens(const QList<QImage> &)));
    window.showWidget();
    auto *camera = window.findChild<QComboBox *>(QStringLiteral("cB_Camera"));
    QVERIFY(camera);
    QCOMPARE(camera->count(), 1);
    QCOMPARE(camera->currentText(), QStringLiteral("No camera detected!"));
    QCOMPARE(window.statusText(), QStringLiteral("No camera detected!"));
    QVERIFY(!window.hasCamera());
    for (const char *name : {"tB_RecordVideo", "tB_Mute", "tB_CaptureScreen"})
        QVERIFY2(!window.findChild<QToolButton *>(QLatin1String(name))->isEnabled(), name);
    QVERIFY(!window.findChild<QComboBox *>(QStringLiteral("cB_Resolution"))->isEnabled());
    // The audio list always ends with the entry that records without sound.
    auto *audio = window.findChild<QComboBox *>(QStringLiteral("cB_AudioInput"));
    QCOMPARE(audio->itemText(audio->count() - 1), QStringLiteral("Mute"));
    // Grabbing with no camera open hands nothing to the board.
    QMetaObject::invokeMethod(&window, "insertScreens");
    QCOMPARE(pictures.count(), 0);
    window.close();
    QVERIFY(!window.isVisible());
}

void TestPhysicalShowClassic::streamOutputOption_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("expected");
    QTest::newRow("MP4 with sound")
            << QStringLiteral("h264") << true
            << QStringLiteral(
                       ":sout=#duplicate{dst=display,dst='transcode{fps=20.000000,vcodec=h264,"
                       "venc=x264{preset=ultrafast,tune=zerolatency,keyint=30,crf=20.00,hrd=cbr,"
                       "lookahead=0},vb=800,width=320,height=240,scale=1,acodec=mpga,ab=128,"
                       "channels=2,samplerate=44100}:std{access=file,mux=mp4,dst=/tmp/a/"
                       "clip.mp4}'}");
    QTest::newRow("Theora without sound")
            << QStringLiteral("THEO") << false
            << QStringLiteral(":sout=#duplicate{dst=display,dst='transcode{fps=20.000000,"
                              "vcodec=theo,vb=800,width=320,height=240,scale=1}:std{access=file,"
                              "mux=mp4,dst=/tmp/a/clip.mp4}'}");
}

void TestPhysicalShowClassic::streamOutputOption()
{
    QFETCH(QString, codec);
    QFETCH(bool, sound);
    QFETCH(QString, expected);
    RecordingProfile profile{QStringLiteral("MP4"), QStringLiteral("MP4"), codec,
                             QStringLiteral("MPGA"), 800, 128, QStringLiteral("mp4"), 20.0};
    QCOMPARE(PhysicalShowClassic::streamOutputOption(profile, QStringLiteral("320"),
                                                     QStringLiteral("240"), sound,
                                                     QStringLiteral("/tmp/a/clip.mp4")),
             expected);
}

TAVRIN_TEST_MAIN(TestPhysicalShowClassic)
#include "tst_physicalshowclassic.moc"
