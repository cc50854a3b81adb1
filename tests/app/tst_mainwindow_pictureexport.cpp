// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "widgets/dialogs/saveimagedialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>

#include <memory>

namespace {
// Each test starts with a document of this many pages, and the folder export has to write exactly
// one picture for each of them.
constexpr int kPages = 3;
}

// The main window's picture export as a person drives it: the command opens the "Save as
// image" dialog, the fields are filled in it and its accept button starts the export.
class TestMainWindowPictureExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void allPagesIntoAFolder();
    void currentPageIntoAFile();
    void currentPageIsOfferedAName();
    void fileWhereAFolderBelongsIsRefused();

private:
    SaveImageDialog *openDialog(bool singlePage);
    void accept(SaveImageDialog *dialog);
    QString folder(const QString &name) const;

    std::unique_ptr<MainWindow> m_window;
};

// One window serves the whole run, so what a test leaves in its dialog is still there for the
// next. Tests therefore clear a field before typing into it, and init() resets the document and
// the save path.
void TestMainWindowPictureExport::initTestCase()
{
    m_window = std::make_unique<MainWindow>();
    m_window->resize(800, 600);
    m_window->show();
}

// Runs before each test. It brings the shared window back to a known state: a fresh document, the
// first page current and the last save path inside the temporary folder, so the order of the tests
// does not matter.
void TestMainWindowPictureExport::init()
{
    m_window->documents()->clearDocuments();
    BDocument *board = m_window->documents()->document();
    QVERIFY(board);
    // Tops the document up to the count instead of adding a fixed number, so it holds whether a
    // cleared document starts with no page or with one.
    while (board->pageCount() < kPages)
        board->addPage(QString(), QStringLiteral("Default"));
    board->setCurrentPage(0);
    Settings::instance()->_lastSavePath = TestEnvironment::current()->tempBase();
}

// Creates the folder if it is not there yet. Asking again for the same name returns the same path
// and leaves its content alone, which the refusal test relies on when it lists the folder
// afterwards.
QString TestMainWindowPictureExport::folder(const QString &name) const
{
    const QString path = QDir(TestEnvironment::current()->tempBase()).filePath(name);
    QDir().mkpath(path);
    return path;
}

// Gives null both when the window has no image dialog and when the dialog is not exposed within
// the deadline, so callers must check the result before they use it.
SaveImageDialog *TestMainWindowPictureExport::openDialog(bool singlePage)
{
    if (singlePage)
        m_window->exportPageFileDialog();
    else
        m_window->savePictureFileDialog();
    SaveImageDialog *dialog = m_window->imageDialog();
    if (dialog && !QTest::qWaitForWindowExposed(dialog, kConditionDeadlineMs))
        return nullptr;
    return dialog;
}

// A failed QVERIFY here leaves only this helper, and the caller goes on. Callers look at the
// dialog and at the files straight after the call without waiting, so the export has to be
// complete once the click has been handled.
void TestMainWindowPictureExport::accept(SaveImageDialog *dialog)
{
    auto *apply = dialog->findChild<CustomWidget *>(QStringLiteral("tB_Apply"));
    QVERIFY(apply);
    QTest::mouseClick(apply, Qt::LeftButton, {}, QPoint(5, 5));
}

void TestMainWindowPictureExport::allPagesIntoAFolder()
{
    SaveImageDialog *dialog = openDialog(false);
    QVERIFY(dialog);
    const QString out = folder(QStringLiteral("lesson"));
    auto *path = dialog->findChild<QLineEdit *>(QStringLiteral("lE_SavePath"));
    auto *prefix = dialog->findChild<QLineEdit *>(QStringLiteral("lE_Prefix"));
    auto *formats = dialog->findChild<QComboBox *>(QStringLiteral("cB_SupportedWriteFormat"));
    auto *sizes = dialog->findChild<QComboBox *>(QStringLiteral("cB_Resolutions"));
    QVERIFY(path && prefix && formats && sizes);
    // Key clicks insert into the text already there, so a path left in the field would end up
    // mixed with the typed one.
    path->clear();
    QTest::keyClicks(path, out);
    prefix->clear();
    QTest::keyClicks(prefix, QStringLiteral("slide"));
    // MatchFixedString ignores case, so the entry is found as "PNG" or as "png". The expected file
    // names below take their ending from the box's own text for that reason.
    formats->setCurrentIndex(formats->findText(QStringLiteral("PNG"), Qt::MatchFixedString));
    sizes->setCurrentIndex(0);

    accept(dialog);

    QVERIFY(!dialog->isVisible());
    QDir dir(out);
    QCOMPARE(dir.entryList(QDir::Files).size(), kPages);
    // Pages are numbered from zero in the names: three pages give slide_0, slide_1 and slide_2.
    for (int n = 0; n < kPages; ++n) {
        const QString file
                = dir.filePath(QStringLiteral("slide_%1.%2").arg(n).arg(formats->currentText()));
        // A file that is missing or cannot be read loads as a null image of size 0x0, so this
        // checks existence and format as well as the size that the first resolution entry stands
        // for.
        QCOMPARE(QImage(file).size(), QSize(320, 240));
    }
}

void TestMainWindowPictureExport::currentPageIntoAFile()
{
    m_window->documents()->document()->setCurrentPage(1);
    SaveImageDialog *dialog = openDialog(true);
    QVERIFY(dialog);
    const QString file
            = QDir(folder(QStringLiteral("single"))).filePath(QStringLiteral("page.png"));
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lE_SavePathFile"));
    auto *width = dialog->findChild<QSpinBox *>(QStringLiteral("sB_Width"));
    auto *height = dialog->findChild<QSpinBox *>(QStringLiteral("sB_Height"));
    QVERIFY(edit && width && height);
    QVERIFY(edit->isVisible());
    edit->clear();
    QTest::keyClicks(edit, file);
    // Both sides are set by hand to 2:1, and the written picture must have exactly 200 by 100
    // pixels, whatever the proportions of the page.
    width->setValue(200);
    height->setValue(100);

    accept(dialog);

    QVERIFY(!dialog->isVisible());
    QCOMPARE(QImage(file).size(), QSize(200, 100));
}

void TestMainWindowPictureExport::currentPageIsOfferedAName()
{
    const QString out = folder(QStringLiteral("offered"));
    // The saved path names a document, not a folder. The offered name has to go into the folder
    // that holds it.
    Settings::instance()->_lastSavePath = QDir(out).filePath(QStringLiteral("last.tavrin"));
    m_window->documents()->document()->setCurrentPage(1);
    // A name an earlier export typed would stand: this one starts without.
    if (SaveImageDialog *earlier = m_window->imageDialog())
        earlier->findChild<QLineEdit *>(QStringLiteral("lE_SavePathFile"))->clear();
    SaveImageDialog *dialog = openDialog(true);
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lE_SavePathFile"));
    QVERIFY(edit && edit->isVisible());
    // The page's number in a name in the last folder, in the picture type last chosen, kept
    // by a press on Save alone.
    const QString type = dialog->suffix().toLower();
    const QFileInfo offered(edit->text());
    QCOMPARE(offered.absolutePath(), QFileInfo(out).absoluteFilePath());
    // Pages count from zero in the code but from one in the name: page index 1 with type "png"
    // must give a name ending in "_2.png".
    QVERIFY2(offered.fileName().endsWith(QStringLiteral("_2.") + type), qPrintable(edit->text()));
    accept(dialog);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!QImage(offered.filePath()).isNull());

    // Offered again, the picture just written is not: the next name is free.
    dialog = openDialog(true);
    QVERIFY(dialog);
    // Reads through the pointer found at the first opening, so the dialog and its field must be
    // the same objects each time it opens.
    const QString second = edit->text();
    QVERIFY2(second != offered.filePath() && !QFileInfo::exists(second), qPrintable(second));
    QCOMPARE(QFileInfo(second).suffix(), type);

    // A name typed without an ending is written as that picture type.
    edit->clear();
    QTest::keyClicks(edit, QDir(out).filePath(QStringLiteral("board")));
    accept(dialog);
    QVERIFY(!dialog->isVisible());
    const QString typed = QDir(out).filePath(QStringLiteral("board.") + type);
    QVERIFY2(!QImage(typed).isNull(), qPrintable(QDir(out).entryList().join(QLatin1Char(' '))));

    // What the teacher typed stays for the next export of a page.
    dialog = openDialog(true);
    QVERIFY(dialog);
    // The field keeps "board" as typed, without the ending that was added for the file on disk.
    QCOMPARE(edit->text(), QDir(out).filePath(QStringLiteral("board")));
    dialog->closeWidget();
}

void TestMainWindowPictureExport::fileWhereAFolderBelongsIsRefused()
{
    const QString plain
            = QDir(folder(QStringLiteral("refused"))).filePath(QStringLiteral("notes.txt"));
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Opening for writing and closing at once leaves an empty file. Its size of 0 at the end shows
    // that the refused export wrote nothing into it.
    file.close();

    SaveImageDialog *dialog = openDialog(false);
    QVERIFY(dialog);
    auto *path = dialog->findChild<QLineEdit *>(QStringLiteral("lE_SavePath"));
    QVERIFY(path);
    path->clear();
    QTest::keyClicks(path, plain);

    accept(dialog);

    QVERIFY(dialog->isVisible());
    QCOMPARE(QDir(folder(QStringLiteral("refused"))).entryList(QDir::Files),
             QStringList{QStringLiteral("notes.txt")});
    QCOMPARE(QFileInfo(plain).size(), 0);
    // A refused export leaves the dialog open, so it is closed here before another test uses the
    // shared window.
    dialog->closeWidget();
}

TAVRIN_TEST_MAIN(TestMainWindowPictureExport)
#include "tst_mainwindow_pictureexport.moc"
