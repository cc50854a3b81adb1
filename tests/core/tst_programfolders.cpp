/*
 * Checks where plugins and data are looked for, given the folder the program sits in. Each row
 * describes a layout as paths relative to a root; the test makes them on disk under a root of its
 * own, then asks ProgramFolders for both folders and compares. Program, plugins and data are
 * joined to that same root, so only the layout decides the result.
 */
#include "common/testenvironment.h"
#include "core/programfolders.h"

#include <QDir>
#include <QFile>

class TestProgramFolders : public QObject
{
    Q_OBJECT
private slots:
    void foldersFollowTheLayout_data();
    void foldersFollowTheLayout();
};

void TestProgramFolders::foldersFollowTheLayout_data()
{
    // Paths under a fresh folder; a name ending in "/" is made as a folder, others as files.
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("plugins");
    QTest::addColumn<QString>("data");

    // Neither lib/tavrin nor share/tavrin lies beside the program, so both answers are its own
    // folder.
    QTest::newRow("build tree") << QStringList{QStringLiteral("build/src/app/")}
                                << QStringLiteral("build/src/app")
                                << QStringLiteral("build/src/app")
                                << QStringLiteral("build/src/app");
    QTest::newRow("installed") << QStringList{QStringLiteral("usr/bin/"),
                                              QStringLiteral("usr/lib/tavrin/"),
                                              QStringLiteral("usr/share/tavrin/")}
                               << QStringLiteral("usr/bin") << QStringLiteral("usr/lib/tavrin")
                               << QStringLiteral("usr/share/tavrin");
    // An unpacked copy in a folder that happens to be named bin keeps everything beside it.
    QTest::newRow("bin alone") << QStringList{QStringLiteral("opt/bin/")}
                               << QStringLiteral("opt/bin") << QStringLiteral("opt/bin")
                               << QStringLiteral("opt/bin");
    // The right names exist but as plain files, so the look-up has to ask for folders, not mere
    // existence. The parent folders stand before the files in the list, as opening a file for
    // writing doesn't make its folder.
    QTest::newRow("files in place of the folders")
            << QStringList{QStringLiteral("x/bin/"), QStringLiteral("x/lib/"),
                           QStringLiteral("x/lib/tavrin"), QStringLiteral("x/share/"),
                           QStringLiteral("x/share/tavrin")}
            << QStringLiteral("x/bin") << QStringLiteral("x/bin") << QStringLiteral("x/bin");
    // The installed folders count only beside a folder named bin.
    QTest::newRow("not in bin") << QStringList{QStringLiteral("y/tools/"),
                                               QStringLiteral("y/lib/tavrin/"),
                                               QStringLiteral("y/share/tavrin/")}
                                << QStringLiteral("y/tools") << QStringLiteral("y/tools")
                                << QStringLiteral("y/tools");
}

void TestProgramFolders::foldersFollowTheLayout()
{
    QFETCH(QStringList, made);
    QFETCH(QString, program);
    QFETCH(QString, plugins);
    QFETCH(QString, data);
    // The row's tag goes into the folder name, with hyphens for spaces, so no row sees what
    // another has made: bin alone gets layout-bin-alone.
    const QDir root(TestEnvironment::current()->tempBase() + QStringLiteral("/layout-")
                    + QString::fromLatin1(QTest::currentDataTag())
                              .replace(QLatin1Char(' '), QLatin1Char('-')));
    for (const QString &path : made) {
        if (path.endsWith(QLatin1Char('/'))) {
            QVERIFY(root.mkpath(path));
        } else {
            // Opening for writing is enough to create the file; it stays empty.
            QFile file(root.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(ProgramFolders::plugins(root.filePath(program)), root.filePath(plugins));
    QCOMPARE(ProgramFolders::data(root.filePath(program)), root.filePath(data));
}

TAVRIN_TEST_MAIN(TestProgramFolders)
#include "tst_programfolders.moc"
