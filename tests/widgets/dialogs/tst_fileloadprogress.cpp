#include "common/testenvironment.h"
#include "widgets/dialogs/fileloadprogress.h"

// The "please wait" box of loading names the file, or only asks to wait.
class TestFileLoadProgress : public QObject
{
    Q_OBJECT
private slots:
    void showsTheFile_data();
    void showsTheFile();
};

void TestFileLoadProgress::showsTheFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("with a path") << "/home/teacher/lesson.tavrin";
    QTest::newRow("without a path") << "";
}

void TestFileLoadProgress::showsTheFile()
{
    QFETCH(QString, path);
    QWidget owner;
    FileLoadProgress progress(&owner);
    progress.showMinimized();
    progress.showProgress(path);

    QVERIFY(progress.isVisible());
    QVERIFY(!(progress.windowState() & Qt::WindowMinimized));
    QCOMPARE(progress.description(), QStringLiteral("Loading .. please wait"));
    QCOMPARE(progress.isFilePathShown(), !path.isEmpty());
    if (!path.isEmpty())
        QCOMPARE(progress.filePath(), path);
    QVERIFY(progress.windowFlags() & Qt::FramelessWindowHint);

    // The count of pages shows once the load reports it.
    QVERIFY(progress.pageProgress().isEmpty());
    progress.setPageProgress(120, 4000);
    QCOMPARE(progress.pageProgress(), QStringLiteral("Page 120 of 4000"));
}

TAVRIN_TEST_MAIN(TestFileLoadProgress)
#include "tst_fileloadprogress.moc"
