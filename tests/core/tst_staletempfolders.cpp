/*
 * Each row of this data-driven test builds one folder, either beside a marked one or behind a
 * link, runs the sweep and checks whether the folder was deleted. Two processes started before the
 * rows supply the owners: one stays alive, the other has already exited. A row writes a matching
 * .owner record, holding a process id and a start time, then sets permissions and perhaps a lock
 * or a link before it calls removeBeside(). The marked folder itself has to survive.
 */
#include "common/testenvironment.h"
#include "core/staletempfolders.h"
#include "platform/platformprocesses.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr QFileDevice::Permissions kOwnerOnly
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kGroupToo
        = kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ExeGroup;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// Only the private folders of runs that have ended are swept; a running program's folder, a
// folder someone else made and anything reached through a link are left alone.
class TestStaleTempFolders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sweep_data();
    void sweep();

private:
    // Shared by all rows as the living owner, so it has to stay alive until cleanupTestCase().
    QProcess m_sleeper;
    qint64 m_endedPid = 0;
};

void TestStaleTempFolders::initTestCase()
{
    // The sleep has to outlast all the rows, because the "running" and "reused" rows need its
    // process id to be live.
    m_sleeper.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    QVERIFY(m_sleeper.waitForStarted());
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"), {});
    QVERIFY(ended.waitForStarted());
    // The id is read before waiting, since QProcess reports 0 once the process has finished.
    m_endedPid = ended.processId();
    QVERIFY(ended.waitForFinished());
}

void TestStaleTempFolders::cleanupTestCase()
{
    m_sleeper.kill();
    m_sleeper.waitForFinished();
}

void TestStaleTempFolders::sweep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("removed");
    const int ownerOnly = int(kOwnerOnly);
    QTest::newRow("ended run") << "TAVRINTMP-bbbbbb" << ownerOnly << "ended" << false << true;
    QTest::newRow("running run") << "TAVRINTMP-bbbbbb" << ownerOnly << "running" << false << false;
    // The process id is live here but the recorded start time is one too high, so the record
    // belongs to an earlier process and the folder goes.
    QTest::newRow("process id reused")
            << "TAVRINTMP-bbbbbb" << ownerOnly << "reused" << false << true;
    QTest::newRow("no owner record") << "TAVRINTMP-bbbbbb" << ownerOnly << "none" << false << false;
    QTest::newRow("damaged owner record")
            << "TAVRINTMP-bbbbbb" << ownerOnly << "damaged" << false << false;
    QTest::newRow("open to the group")
            << "TAVRINTMP-bbbbbb" << int(kGroupToo) << "ended" << false << false;
    // Seven characters follow the hyphen instead of six, which is enough to keep the folder.
    QTest::newRow("another name") << "TAVRINTMP-bbbbbbb" << ownerOnly << "ended" << false << false;
    QTest::newRow("another program")
            << "OTHERSTMP-bbbbbb" << ownerOnly << "ended" << false << false;
    // A record overwritten by hand while its program still runs names an ended process.
    QTest::newRow("record overwritten, program running")
            << "TAVRINTMP-bbbbbb" << ownerOnly << "overwritten" << false << false;
    QTest::newRow("link to an ended run")
            << "TAVRINTMP-bbbbbb" << ownerOnly << "ended" << true << false;
}

void TestStaleTempFolders::sweep()
{
    QFETCH(QString, name);
    QFETCH(int, permissions);
    QFETCH(QString, owner);
    QFETCH(bool, throughLink);
    QFETCH(bool, removed);

    QTemporaryDir base;
    QTemporaryDir elsewhere;
    QDir root(base.path());
    QVERIFY(root.mkdir(QStringLiteral("TAVRINTMP-aaaaaa")));
    const QString own = root.filePath(QStringLiteral("TAVRINTMP-aaaaaa"));
    QVERIFY(QFile::setPermissions(own, kOwnerOnly));
    QVERIFY(StaleTempFolders::markOwner(own));

    // In the link row the real folder lies in another temporary directory, and only a link with
    // the tested name stands beside the marked folder.
    const QString folder = throughLink ? QDir(elsewhere.path()).filePath(QStringLiteral("target"))
                                       : root.filePath(name);
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writeFile(folder + QStringLiteral("/media.png"), "picture"));
    const qint64 sleeper = m_sleeper.processId();
    // Stays empty for "none", and then no .owner file is written at all.
    QByteArray record;
    if (owner == QLatin1String("ended"))
        record = QByteArray::number(m_endedPid) + " 1\n";
    else if (owner == QLatin1String("running"))
        record = QByteArray::number(sleeper) + ' '
                 + QByteArray::number(PlatformProcesses::startTime(sleeper)) + '\n';
    else if (owner == QLatin1String("reused"))
        record = QByteArray::number(sleeper) + ' '
                 + QByteArray::number(PlatformProcesses::startTime(sleeper) + 1) + '\n';
    else if (owner == QLatin1String("damaged"))
        record = "rm -rf /\n";
    if (owner == QLatin1String("overwritten"))
        record = QByteArray::number(m_endedPid) + " 1\n";
    if (!record.isEmpty())
        QVERIFY(writeFile(folder + QStringLiteral("/.owner"), record));
    // The running program holds its folder locked, as markOwner() does.
    int held = -1;
    if (owner == QLatin1String("overwritten")) {
        // The lock belongs to this open descriptor, so it lasts until close(), whatever the record
        // says.
        held = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    }
    // Permissions are set last, once the files inside have been written.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(permissions)));
    if (throughLink)
        QVERIFY(QFile::link(folder, root.filePath(name)));

    // The return value counts removed folders, and the caller's own folder is not among them.
    QCOMPARE(StaleTempFolders::removeBeside(own), removed ? 1 : 0);
    // For the link row this path leads to the target, so it shows that nothing was deleted through
    // the link.
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/media.png")), !removed);
    QVERIFY(QFileInfo::exists(own + QStringLiteral("/.owner")));
    if (throughLink)
        QVERIFY(QFileInfo(root.filePath(name)).isSymLink());
    QFile::setPermissions(folder, kOwnerOnly);
    if (held >= 0) {
        // Once its program has let go, the same folder goes.
        ::close(held);
        // The record still names the ended process, so the lock alone had kept the folder: the
        // count goes from 0 to 1.
        QCOMPARE(StaleTempFolders::removeBeside(own), 1);
    }
}

TAVRIN_TEST_MAIN(TestStaleTempFolders)
#include "tst_staletempfolders.moc"
