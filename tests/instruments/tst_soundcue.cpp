#include "common/testenvironment.h"
#include "core/mediakitloader.h"
#include "instruments/soundcue.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

// A cue answers every play, heard or not: without the media plugin it stays silent, and the
// teacher is told why once rather than at every ring.
class TestSoundCue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    // First: once loaded, the plugin stays for the rest of the process.
    void withoutThePluginEachPlayIsAnsweredAndToldOnce();
    void firstPlayLoadsThePlugin();

private:
    QString m_programFolder;
};

void TestSoundCue::initTestCase()
{
    m_programFolder = QFileInfo(MediaKitLoader::pluginPath()).absolutePath();
}

void TestSoundCue::cleanup()
{
    MediaKitLoader::setReport(nullptr);
    MediaKitLoader::setFolder(m_programFolder);
}

void TestSoundCue::withoutThePluginEachPlayIsAnsweredAndToldOnce()
{
    QTemporaryDir empty;
    MediaKitLoader::setFolder(empty.path());
    QStringList reported;
    MediaKitLoader::setReport([&reported](const QString &text) { reported.append(text); });
    SoundCue bell(QStringLiteral(":/sounds/sounds/Bell.wav"));
    SoundCue alarm(QStringLiteral(":/sounds/sounds/Alarm.wav"));
    QSignalSpy bells(&bell, &SoundCue::played);
    QSignalSpy alarms(&alarm, &SoundCue::played);
    bell.play();
    bell.play();
    alarm.play();
    QCOMPARE(bells.count(), 2);
    QCOMPARE(alarms.count(), 1);
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.first().contains(MediaKitLoader::pluginFileName()));
    QVERIFY(!MediaKitLoader::isLoaded());
}

void TestSoundCue::firstPlayLoadsThePlugin()
{
    SoundCue bell(QStringLiteral(":/sounds/sounds/Bell.wav"));
    QSignalSpy bells(&bell, &SoundCue::played);
    QVERIFY(!MediaKitLoader::isLoaded());
    bell.play();
    QVERIFY(MediaKitLoader::isLoaded());
    QCOMPARE(bells.count(), 1);
    // A sound that does not exist is silence, not a fault.
    SoundCue missing(QStringLiteral(":/sounds/sounds/NoSuchSound.wav"));
    QSignalSpy missings(&missing, &SoundCue::played);
    missing.play();
    QCOMPARE(missings.count(), 1);
}

TAVRIN_TEST_MAIN(TestSoundCue)
#include "tst_soundcue.moc"
