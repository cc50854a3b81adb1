#include "common/testenvironment.h"
#include "common/testmedia.h"
#include "common/testsounddaemon.h"
#include "common/toasts.h"
#include "common/vlcstandin.h"
#include "core/settings.h"
#include "media/bmultimedia.h"
#include "media/vlclibrary.h"
#include "records/bproperties.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {
const QString kMissingMessage = QStringLiteral(
        "Audio and video cannot be played: the media library could not be loaded.");

// Which of the media libraries are mapped into this process.
bool mapped(const QByteArray &library)
{
    // A plain substring search, so "libvlc.so" does not match a mapped "libvlccore.so"; the two
    // are asked for separately. A list that cannot be opened counts as not mapped.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

int missingMessagesShown()
{
    // Only toasts with exactly this text count, so unrelated notifications do not disturb the
    // checks.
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
    // m_sound stays null in the child run, which plays nothing.
    if (VlcStandIn::isChildRun())
        return;
    m_sound = std::make_unique<TestSoundDaemon>();
    QVERIFY2(m_sound->isRunning(), qPrintable(m_sound->error()));
}

void TestVlcLibrary::libraryIsLoadedByTheFirstMediaObject()
{
    if (VlcStandIn::isChildRun())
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
    // Playback starts some time after openAt() returns, so the state is polled until the deadline.
    QTRY_VERIFY_WITH_TIMEOUT(media.isPlaying(), kConditionDeadlineMs);
    QCOMPARE(missingMessagesShown(), 0);
}

void TestVlcLibrary::mediaFailsClosedWithoutTheLibrary_data()
{
    VlcStandIn::addRows();
}

void TestVlcLibrary::mediaFailsClosedWithoutTheLibrary()
{
    // runChild() is given this function's own name, so without this branch the child would start
    // children of its own.
    if (VlcStandIn::isChildRun()) {
        checkWithoutTheLibrary();
        return;
    }
    QFETCH(QByteArray, content);
    QFETCH(QString, copiedFrom);
    if (!copiedFrom.isEmpty() && !QFile::exists(copiedFrom))
        QSKIP("Qt's minimal platform plugin is not installed");
    QTemporaryDir standIn;
    QVERIFY(standIn.isValid());
    QVERIFY(VlcStandIn::place(standIn.path(), content, copiedFrom));
    QByteArray output;
    // The child's output becomes the failure message here; otherwise its failed assertion would
    // not be seen.
    QVERIFY2(VlcStandIn::runChild(standIn.path(), "mediaFailsClosedWithoutTheLibrary", &output),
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
    QTRY_COMPARE_WITH_TIMEOUT(missingMessagesShown(), 1, kConditionDeadlineMs);

    // A lesson's media object keeps its file when saved again; its copy and its further
    // openings add no message while the first is on screen.
    BMultimedia restored(QStringLiteral("media-1"), false);
    restored.setProperties(BProperties{{QStringLiteral("fileSource"), m_wav},
                                       {QStringLiteral("playbackSpeed"), QStringLiteral("2")},
                                       {QStringLiteral("mediaState"), QStringLiteral("2")}});
    // Opening fails, yet the source path must survive: the record taken below still has to name
    // the file.
    QVERIFY(!restored.setFileSource(restored.sourcePath(), true));
    std::unique_ptr<BObject> copy(restored.clone());
    QVERIFY(static_cast<BMultimedia *>(copy.get())->player() == nullptr);
    QCOMPARE(restored.properties().value(QStringLiteral("fileSource")), m_wav);
    QCOMPARE(restored.playbackState(), -1);
    QVERIFY(!restored.isPlaying());
    restored.play();
    restored.setVolume(50);
    restored.close();
    // Runs what the calls above may have queued, so that a second message would be on screen
    // before the count.
    QCoreApplication::processEvents();
    QCOMPARE(missingMessagesShown(), 1);
    QVERIFY(!mapped("libvlccore.so"));
}

TAVRIN_TEST_MAIN(TestVlcLibrary)
#include "tst_vlclibrary.moc"
