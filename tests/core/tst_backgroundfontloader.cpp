#include "common/testenvironment.h"
#include "core/backgroundfontloader.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>

// The interface font added on a thread of its own while the start-up goes on: the families
// come out as the database names them, a file that is no font gives none, and fonts looked up
// meanwhile on the GUI thread neither wait for nor spoil the shared database.
class TestBackgroundFontLoader : public QObject
{
    Q_OBJECT
private slots:
    void loaderLeftUnaskedStillAddsTheFont();
    void families_data();
    void families();
    void fontsLookedUpMeanwhileStayCorrect();
};

namespace {
const QString kProgramFont = QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf");
const QString kProgramFamily = QStringLiteral("Source Sans Pro");
} // namespace

void TestBackgroundFontLoader::loaderLeftUnaskedStillAddsTheFont()
{
    // First in this process, so that nothing has added the font before.
    QVERIFY(!QFontDatabase().families().contains(kProgramFamily));
    {
        BackgroundFontLoader loader(kProgramFont);
    }
    QVERIFY(QFontDatabase().families().contains(kProgramFamily));
}

void TestBackgroundFontLoader::families_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("fromResource");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("the program's font") << QByteArray() << true << QStringList{kProgramFamily};
    QTest::newRow("no such file") << QByteArray() << false << QStringList();
    QTest::newRow("not a font") << QByteArray("PK\x03\x04 a zip, not a font") << false
                                << QStringList();
    QFile font(kProgramFont);
    QVERIFY(font.open(QIODevice::ReadOnly));
    QTest::newRow("a font cut short") << font.read(2048) << false << QStringList();
}

void TestBackgroundFontLoader::families()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, fromResource);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("font.ttf"));
    if (fromResource) {
        path = kProgramFont;
    } else if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    BackgroundFontLoader loader(path);
    QCOMPARE(loader.families(), expected);
    // Asked again, it answers the same.
    QCOMPARE(loader.families(), expected);
}

void TestBackgroundFontLoader::fontsLookedUpMeanwhileStayCorrect()
{
    const QString systemFamily = QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family();
    BackgroundFontLoader loader(kProgramFont);
    // The GUI thread measures and lists fonts while the loader may still be adding its font.
    for (int round = 0; round < 20; ++round) {
        QFont font(systemFamily, 10 + round);
        QVERIFY(QFontMetrics(font).horizontalAdvance(QStringLiteral("Tavrin")) > 0);
        QVERIFY(!QFontDatabase().families().isEmpty());
    }
    QCOMPARE(loader.families(), QStringList{kProgramFamily});
    const QFont added(kProgramFamily, 16);
    QCOMPARE(QFontInfo(added).family(), kProgramFamily);
    QVERIFY(QFontMetrics(added).horizontalAdvance(QStringLiteral("Tavrin")) > 0);
    QCOMPARE(QFontInfo(QFont(systemFamily)).family(), systemFamily);
}

TAVRIN_TEST_MAIN(TestBackgroundFontLoader)
#include "tst_backgroundfontloader.moc"
