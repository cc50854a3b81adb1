#include "common/testenvironment.h"
#include "common/testmedia.h"
#include "common/testsounddaemon.h"
#include "common/toasts.h"
#include "core/settings.h"
#include "media/bmultimedia.h"
#include "media/vlclibrary.h"
#include "records/bproperties.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

namespace {
// Set for a child run of this test that finds a stand-in for libvlc first on its library path.
const char kChildRun[] = "TAVRIN_TEST_VLC_STAND_IN";

const QString kMissingMessage = QStringLiteral(
        "Audio and video cannot be played: the media library could not be loaded.");

// Which of the media libraries are mapped into this process.
bool mapped(const QByteArray &library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

int missingMessagesShown()
{
    int count = 0;
    for (NotificationWidget *toast : Notification::instance()->notifications())
        count += toast->message() == kMissingMessage ? 1 : 0;
    return count;
}
} // namespace

class TestVlcLibrary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // First, while nothing has loaded the library yet.
    void libraryIsLoadedByTheFirstMediaObject();
    void mediaFailsClosedWithoutTheLibrary_data();
    void mediaFailsClosedWithoutTheLibrary();

private:
    bool isChildRun() const { return qEnvironmentVariableIsSet(kChildRun); }
    void checkWithoutTheLibrary();

    QString m_wav;
    std::unique_ptr<TestSoundDaemon> m_sound;
};

void TestVlcLibrary::initTestCase()
{
    // Inside the program's temporary folder, which records may name.
    const QString folder = Settings::instance()->tempPath() + QStringLiteral("/vlc-library-test");
    QVERIFY(QDir().mkpath(folder));
    m_wav = folder + QStringLiteral("/tone.wav");
    QVERIFY(TestMedia::writeSilentWav(m_wav, 400));
    if (isChildRun())
        return;
    m_sound = std::make_unique<TestSoundDaemon>();
    QVERIFY2(m_sound->isRunning(), qPrintable(m_sound->error()));
}

void TestVlcLibrary::libraryIsLoadedByTheFirstMediaObject()
{
    if (isChildRun())
        QSKIP("the child run checks the stand-in only");
    QVERIFY(!mapped("libvlc.so"));
    QVERIFY(!mapped("libvlccore.so"));
    BMultimedia media(QString(), false);
    media.setAutoplay(true);
    QVERIFY(media.openAt(QPointF(), m_wav, true));
    QVERIFY(media.player() != nullptr);
    QVERIFY(mapped("libvlc.so"));
    QVERIFY(mapped("libvlccore.so"));
    QVERIFY(VlcLibrary::instance() != nullptr);
    QVERIFY(VlcLibrary::loadError().isEmpty());
    QTRY_VERIFY(media.isPlaying());
    QCOMPARE(missingMessagesShown(), 0);
}

void TestVlcLibrary::mediaFailsClosedWithoutTheLibrary_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("copiedFrom");
    // A file that is no library, and a library without libvlc's functions.
    QTest::newRow("damaged") << QByteArray("not a library\n") << QString();
    QTest::newRow("other library") << QByteArray()
                                   << QLibraryInfo::location(QLibraryInfo::PluginsPath)
                                              + QStringLiteral("/platforms/libqminimal.so");
}

void TestVlcLibrary::mediaFailsClosedWithoutTheLibrary()
{
    if (isChildRun()) {
        checkWithoutTheLibrary();
        return;
    }
    QFETCH(QByteArray, content);
    QFETCH(QString, copiedFrom);
    QTemporaryDir standIn;
    QVERIFY(standIn.isValid());
    const QString path = standIn.filePath(QStringLiteral("libvlc.so.5"));
    if (copiedFrom.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    } else {
        if (!QFile::exists(copiedFrom))
            QSKIP("Qt's minimal platform plugin is not installed");
        QVERIFY(QFile::copy(copiedFrom, path));
    }

    // The library search finds the stand-in before the system's libvlc.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString searchPath = environment.value(QStringLiteral("LD_LIBRARY_PATH"));
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"),
                       searchPath.isEmpty() ? standIn.path()
                                            : standIn.path() + QLatin1Char(':') + searchPath);
    environment.insert(QString::fromLatin1(kChildRun), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("mediaFailsClosedWithoutTheLibrary:") + QTest::currentDataTag()});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(300000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    QVERIFY2(output.contains("PASS   : TestVlcLibrary::mediaFailsClosedWithoutTheLibrary"),
             output.constData());
}

void TestVlcLibrary::checkWithoutTheLibrary()
{
    QVERIFY(VlcLibrary::instance() == nullptr);
    QVERIFY(!VlcLibrary::loadError().isEmpty());

    // A file inserted by the teacher: refused, and told.
    BMultimedia inserted(QString(), false);
    inserted.setAutoplay(true);
    QVERIFY(!inserted.openAt(QPointF(10, 10), m_wav, true));
    QVERIFY(inserted.player() == nullptr);
    QTRY_COMPARE(missingMessagesShown(), 1);

    // A lesson's media object keeps its file when saved again; its copy and its further
    // openings add no message while the first is on screen.
    BMultimedia restored(QStringLiteral("media-1"), false);
    restored.setProperties(BProperties{{QStringLiteral("fileSource"), m_wav},
                                       {QStringLiteral("playbackSpeed"), QStringLiteral("2")},
                                       {QStringLiteral("mediaState"), QStringLiteral("2")}});
    QVERIFY(!restored.setFileSource(restored.sourcePath(), true));
    std::unique_ptr<BObject> copy(restored.clone());
    QVERIFY(static_cast<BMultimedia *>(copy.get())->player() == nullptr);
    QCOMPARE(restored.properties().value(QStringLiteral("fileSource")), m_wav);
    QCOMPARE(restored.playbackState(), -1);
    QVERIFY(!restored.isPlaying());
    restored.play();
    restored.setVolume(50);
    restored.close();
    QCoreApplication::processEvents();
    QCOMPARE(missingMessagesShown(), 1);
    QVERIFY(!mapped("libvlccore.so"));
}

TAVRIN_TEST_MAIN(TestVlcLibrary)
#include "tst_vlclibrary.moc"
