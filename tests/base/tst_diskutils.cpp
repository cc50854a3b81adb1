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
    const quint64 free = DiskUtils::freeSpace(folder);
    QVERIFY(free > 0);
    // The same file system as the platform layer reports; other processes may write in between.
    const qint64 platform = PlatformDisk::availableBytes(folder);
    QVERIFY(qAbs(qint64(free) - platform) < 512LL * 1024 * 1024);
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
    QCOMPARE(DiskUtils::freeSpace(path), quint64(0));
}

void TestDiskUtils::pathOnNoFileSystem()
{
    QTest::ignoreMessage(QtDebugMsg, "DiskUtils: error on GetDiskFreeSpaceEx()");
    QCOMPARE(DiskUtils::freeSpace(QStringLiteral("/no/such/folder/anywhere")), quint64(0));
}

TAVRIN_TEST_MAIN(TestDiskUtils)
#include "tst_diskutils.moc"
