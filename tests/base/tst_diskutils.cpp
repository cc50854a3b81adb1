/*
 * Checks the free space reported for a path and the cleaning of a text into a file name. Free
 * space is compared with the platform layer's figure, and paths that cannot be measured must give
 * UnknownSpace along with a debug message. Name cleaning is driven by a table of texts and
 * expected names.
 */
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
    void portableBaseName_data();
    void portableBaseName();
};

void TestDiskUtils::freeSpaceOfAFolder()
{
    const QString folder = TestEnvironment::current()->tempBase();
    const qint64 free = DiskUtils::freeSpace(folder);
    QVERIFY(free > 0);
    // The same file system as the platform layer reports; other processes may write in between.
    const qint64 platform = PlatformDisk::availableBytes(folder);
    // Two readings taken one after the other may differ, so anything under 512 MiB apart passes.
    QVERIFY(qAbs(free - platform) < 512LL * 1024 * 1024);
}

void TestDiskUtils::tooShortPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("root") << QStringLiteral("/");
    // Two characters, the longest path that still counts as too short.
    QTest::newRow("drive letter and colon") << QStringLiteral("C:");
}

void TestDiskUtils::tooShortPath()
{
    QFETCH(QString, path);
    // Must come before the call and match the logged text character for character; the test also
    // fails if the message never appears.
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

void TestDiskUtils::portableBaseName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("a word") << "Sans titre"
                            << "Sans titre";
    QTest::newRow("other scripts") << "بدون عنوان"
                                   << "بدون عنوان";
    // Refused characters vanish without a substitute: the nine here leave just the ten letters.
    QTest::newRow("characters some file systems refuse") << "a/b\\c:d*e?f\"g<h>i|j"
                                                         << "abcdefghij";
    // The line break and the two spaces after it shrink to one space, while the tab and \x01 at
    // the ends leave nothing.
    QTest::newRow("control characters and runs of spaces") << "\tpage\n  one\x01"
                                                           << "page one";
    // Dots and spaces alternate at both ends, so trimming each kind once would not be enough.
    QTest::newRow("leading and trailing dots") << " . .hidden name. . "
                                               << "hidden name";
    QTest::newRow("dots alone") << "..."
                                << "fallback";
    QTest::newRow("nothing a file system takes") << "/:*?"
                                                 << "fallback";
    QTest::newRow("empty") << ""
                           << "fallback";
}

// A translated word becomes a file's name that every file system takes, or the fallback.
void TestDiskUtils::portableBaseName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(DiskUtils::portableBaseName(text, QStringLiteral("fallback")), name);
}

TAVRIN_TEST_MAIN(TestDiskUtils)
#include "tst_diskutils.moc"
