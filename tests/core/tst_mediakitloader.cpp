#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "common/unusableplugin.h"
#include "core/audiocapture.h"
#include "core/audioformat.h"
#include "core/mediakit.h"
#include "core/mediakitloader.h"
#include "core/soundeffect.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// The media plugin beside the program: one that is missing, damaged or of another kind leaves
// the program running and says what to do, once for the same fault; the real one is loaded
// once and makes what the program asks of it.
class TestMediaKitLoader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void unusablePluginIsReportedClearly_data();
    void unusablePluginIsReportedClearly();
    void pluginBesideTheProgramIsLoadedOnce();
    void pluginLinksNoneOfTheProgramsLibraries();

private:
    QString m_programFolder;
};

void TestMediaKitLoader::initTestCase()
{
    m_programFolder = QFileInfo(MediaKitLoader::pluginPath()).absolutePath();
}

void TestMediaKitLoader::unusablePluginIsReportedClearly_data()
{
    UnusablePlugin::addRows();
}

void TestMediaKitLoader::unusablePluginIsReportedClearly()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, copiedFrom);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QString path = folder.filePath(MediaKitLoader::pluginFileName());
    const UnusablePlugin::Placed placed = UnusablePlugin::place(content, copiedFrom, path);
    if (placed == UnusablePlugin::Placed::Unavailable)
        QSKIP("Qt's minimal platform plugin is not installed");
    QVERIFY(placed == UnusablePlugin::Placed::Done);

    MediaKitLoader::setFolder(folder.path());
    QCOMPARE(MediaKitLoader::pluginPath(), path);
    QStringList reported;
    MediaKitLoader::setReport([&reported](const QString &text) { reported.append(text); });
    LogCapture log;
    // Every request fails closed with the message; the message panel hears it once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString error;
        QVERIFY(!MediaKitLoader::kit(&error));
        QVERIFY(!MediaKitLoader::kitOrReport());
        QVERIFY(!MediaKitLoader::isLoaded());
        QVERIFY2(error.startsWith(QStringLiteral("Sound and cameras cannot start")),
                 qPrintable(error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        QVERIFY(error.contains(path));
        QCOMPARE(reported, QStringList{error});
    }
    QCOMPARE(log.lines.filter(QStringLiteral("Media plugin not")).size(), 1);
    MediaKitLoader::setReport(nullptr);
}

void TestMediaKitLoader::pluginBesideTheProgramIsLoadedOnce()
{
    MediaKitLoader::setFolder(m_programFolder);
    QVERIFY(!MediaKitLoader::isLoaded());
    LogCapture log;
    MediaKit *kit = MediaKitLoader::kit();
    QVERIFY(kit);
    QCOMPARE(MediaKitLoader::kitOrReport(), kit);
    QVERIFY(MediaKitLoader::isLoaded());
    QCOMPARE(log.lines.filter(QStringLiteral("Media plugin loaded:")).size(), 1);

    // An input that does not exist gives no recording; a sound is made whether or not a
    // device will play it.
    AudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(AudioFormat::SignedInt);
    QVERIFY(!std::unique_ptr<AudioCapture>(
            kit->createAudioCapture(QStringLiteral("no such microphone"), format)));
    std::unique_ptr<SoundEffect> bell(
            kit->createSoundEffect(QUrl(QStringLiteral("qrc:/sounds/sounds/Bell.wav"))));
    QVERIFY(bell);
    bell->play();
    if (!kit->defaultAudioInputName().isEmpty())
        QVERIFY(kit->audioInputNames().contains(kit->defaultAudioInputName()));

    // A folder set later does not unload the plugin in use.
    QTemporaryDir empty;
    MediaKitLoader::setFolder(empty.path());
    QCOMPARE(MediaKitLoader::kit(), kit);
}

void TestMediaKitLoader::pluginLinksNoneOfTheProgramsLibraries()
{
    // A second copy of the program's libraries would bring a second copy of their state.
    bool available = false;
    const QStringList needed = UnusablePlugin::neededLibraries(
            QDir(m_programFolder).filePath(MediaKitLoader::pluginFileName()), &available);
    if (!available)
        QSKIP("objdump (binutils) is not installed");
    QVERIFY(!needed.filter(QStringLiteral("libQt5Multimedia")).isEmpty());
    QVERIFY2(needed.filter(QStringLiteral("libtavrin_")).isEmpty(), qPrintable(needed.join(',')));
}

TAVRIN_TEST_MAIN(TestMediaKitLoader)
#include "tst_mediakitloader.moc"
