#include "base/diskutils.h"
#include "common/testenvironment.h"
#include "platform/platformdisk.h"

class TestDiskUtils : public QObject
{
    Q_OBJECT
private slots:
    void freeSpaceOfAFolder();
    void tooShortPath_data();
    void tooShortPath();
    void pathOnNoFileSystem();
};

void TestDiskUtils::freeSpaceOfAFolder()
{
    const QString folder = TestEnvironment::current()->tempBase();
    const qint64 free = DiskUtils::freeSpace(folder);
    QVERIFY(free > 0);
    // The same file system as the platform layer reports; other processes may write in between.
    const qint64 platform = PlatformDisk::availableBytes(folder);
    QVERIFY(qAbs(free - platform) < 512LL * 1024 * 1024);
}

void TestDiskUtils::tooShortPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("root") << QStringLiteral("/");
    QTest::newRow("drive letter and colon") << QStringLiteral("C:");
}

void TestDiskUtils::tooShortPath()
{
    QFETCH(QString, path);
    QTest::ignoreMessage(QtDebugMsg, "DiskUtils: Path size is < 3. No drive leter information!");
    QCOMPARE(DiskUtils::freeSpace(path), DiskUtils::UnknownSpace);
}

void TestDiskUtils::pathOnNoFileSystem()
{
    QTest::ignoreMessage(QtDebugMsg, "DiskUtils: error on GetDiskFreeSpaceEx()");
    // Unknown, not a full disk: nobody is to be warned of a space that could not be read.
    QCOMPARE(DiskUtils::freeSpace(QStringLiteral("/no/such/folder/anywhere")),
             DiskUtils::UnknownSpace);
}

TAVRIN_TEST_MAIN(TestDiskUtils)
#include "tst_diskutils.moc"
