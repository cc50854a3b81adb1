#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "media/audioio.h"

class TestAudioIO : public QObject
{
    Q_OBJECT

private slots:
    void emptyInputOpensNothing();
    void stopWhenStoppedIsHarmless();
};

void TestAudioIO::emptyInputOpensNothing()
{
    LogCapture log;
    AudioIO audio;
    audio.start(QString(), QString());
    QVERIFY(!audio.isRunning());
    QVERIFY(log.contains(QStringLiteral("Audio start:")));
    QVERIFY(!log.contains(QStringLiteral("Format not supported")));
}

void TestAudioIO::stopWhenStoppedIsHarmless()
{
    AudioIO audio;
    audio.stop();
    audio.stop();
    QVERIFY(!audio.isRunning());
}

TAVRIN_TEST_MAIN(TestAudioIO)
#include "tst_audioio.moc"
