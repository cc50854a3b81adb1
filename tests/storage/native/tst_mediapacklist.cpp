/*
 * Checks the names that a pack list hands out to entries added as content or as files, where an
 * entry whose name is taken gets a number ahead of its suffix. One test runs short tables of
 * additions through a fresh list and compares the returned names in order. The other adds twenty
 * thousand files of one name and works out each expected number itself.
 */
#include "common/testenvironment.h"
#include "storage/native/mediapacklist.h"

#include <QSet>
#include <QTest>

class TestMediaPackList : public QObject
{
    Q_OBJECT
private slots:
    void namesStayFree_data();
    void namesStayFree();
    void manyFilesOfOneName();
};

void TestMediaPackList::namesStayFree_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("names");
    // "data:" entries are added as content, the others as files by their path.
    QTest::newRow("one name from two folders") << QStringList{"/a/photo.png", "/b/photo.png"}
                                               << QStringList{"photo.png", "photo0.png"};
    // The second a.png would become a0.png, which the content entry holds, so it moves on to
    // a1.png. A.PNG clashes with these names without regard to case and ends as A2.PNG, in its own
    // spelling.
    QTest::newRow("a variant taken already is skipped")
            << QStringList{"data:a0.png", "/x/a.png", "/y/a.png", "/z/A.PNG"}
            << QStringList{"a0.png", "a.png", "a1.png", "A2.PNG"};
    // The description's name counts as taken even in an empty list. Pages0.XML then blocks
    // pages0.xml, which leaves pages1.xml.
    QTest::newRow("the page description's name, in any case")
            << QStringList{"data:Pages.XML", "data:pages.xml"}
            << QStringList{"Pages0.XML", "pages1.xml"};
    QTest::newRow("a file listed again keeps its first name")
            << QStringList{"/a/photo.png", "/b/photo.png", "/a/photo.png"}
            << QStringList{"photo.png", "photo0.png", "photo.png"};
    QTest::newRow("a name without a suffix")
            << QStringList{"data:notes", "data:notes", "data:notes"}
            << QStringList{"notes", "notes0", "notes1"};
}

void TestMediaPackList::namesStayFree()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, names);
    MediaPackList list;
    QStringList given;
    for (const QString &entry : qAsConst(added)) {
        given << (entry.startsWith(QLatin1String("data:"))
                          ? list.addData(entry.mid(5), QByteArray("x"))
                          : list.addFile(entry));
    }
    QCOMPARE(given, names);
}

// Thousands of pictures of one name from as many folders (a camera's, a program's export) each
// get a name of their own, in order, as the first few do.
void TestMediaPackList::manyFilesOfOneName()
{
    constexpr int kFiles = 20000;
    MediaPackList list;
    list.addData(QStringLiteral("image5.png"), QByteArray("x"));
    QSet<QString> seen;
    for (int i = 0; i < kFiles; ++i) {
        const QString name = list.addFile(QStringLiteral("/folder%1/image.png").arg(i));
        QVERIFY2(!seen.contains(name.toLower()), qPrintable(name));
        seen.insert(name.toLower());
        // The first file keeps the plain name, marked here by -1. File 1 gets 0 and file 5 gets 4,
        // while file 6 skips the 5 taken above and gets 6.
        const int number = i == 0 ? -1 : i - 1 + (i - 1 >= 5 ? 1 : 0);
        const QString expected = number < 0 ? QStringLiteral("image.png")
                                            : QStringLiteral("image%1.png").arg(number);
        QCOMPARE(name, expected);
    }
    // The extra entry is the content added first. It has no file behind it, so only the made-up
    // folder paths count as missing.
    QCOMPARE(list.entries().size(), kFiles + 1);
    QCOMPARE(list.missingFiles().size(), kFiles);
}

TAVRIN_TEST_MAIN(TestMediaPackList)
#include "tst_mediapacklist.moc"
