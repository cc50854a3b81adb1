// The free names that a document's media folder gives out for unpacked files.
#include "common/testenvironment.h"
#include "storage/documents/documentfixture.h"
#include "storage/documents/documentmediafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace DocumentFixture;

// These tests run freePath() against a real temporary folder, because what is already on disk
// decides which name it gives out.
class TestDocumentMediaFolder : public QObject
{
    Q_OBJECT

private slots:
    void freePathSkipsTakenNames_data();
    void freePathSkipsTakenNames();
    void manyFilesOfOneName();
};

void TestDocumentMediaFolder::freePathSkipsTakenNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");

    // A free name is given out as it stands. Once cat.png is made, the second call finds it taken
    // and counts from 0, with the number placed before the suffix.
    QTest::newRow("free name") << QStringList() << "cat.png" << QStringList{"cat.png", "cat0.png"};
    QTest::newRow("taken name") << QStringList{"cat.png"} << "cat.png"
                                << QStringList{"cat0.png", "cat1.png", "cat2.png"};
    // The lowest free number wins, so gaps are filled: 0 is taken, 1 is given out, 2 is taken, and
    // then 3 and 4 follow.
    QTest::newRow("numbers taken by other files")
            << QStringList{"cat.png", "cat0.png", "cat2.png"} << "cat.png"
            << QStringList{"cat1.png", "cat3.png", "cat4.png"};
    QTest::newRow("no suffix") << QStringList{"notes"} << "notes"
                               << QStringList{"notes0", "notes1"};
    // Only the last suffix stays behind the number, so a.tar.gz becomes a.tar0.gz and not
    // a0.tar.gz.
    QTest::newRow("double suffix")
            << QStringList{"a.tar.gz"} << "a.tar.gz" << QStringList{"a.tar0.gz"};
}

// Each path given out is made at once, as an unpacking does; the next one must differ.
void TestDocumentMediaFolder::freePathSkipsTakenNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    for (const QString &file : existing)
        QVERIFY(writeBytes(dir.filePath(file), "x"));
    for (const QString &file : expected) {
        const QString path = DocumentMediaFolder::freePath(dir.path(), name);
        QCOMPARE(path, dir.filePath(file));
        QVERIFY(writeBytes(path, "y"));
    }
}

// A file that appears behind the folder's back, after a number was given out, is still
// never overwritten.
void TestDocumentMediaFolder::manyFilesOfOneName()
{
    QTemporaryDir dir;
    const int files = 3000;
    for (int i = 0; i < files; ++i) {
        const QString path = DocumentMediaFolder::freePath(dir.path(), QStringLiteral("a.png"));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(writeBytes(path, "z"));
        // Round 0 gives a.png and round i gives number i - 1, so round 100 has just made a99.png.
        // The outside file takes exactly the number that comes next, and round 101 has to step
        // over it.
        if (i == 100)
            QVERIFY(writeBytes(dir.filePath(QStringLiteral("a100.png")), "outside"));
    }
    // The extra file is the outside one. A smaller count would mean that two rounds had shared a
    // path.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), files + 1);
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("a100.png"))), QByteArray("outside"));
}

TAVRIN_TEST_MAIN(TestDocumentMediaFolder)
#include "tst_documentmediafolder.moc"
