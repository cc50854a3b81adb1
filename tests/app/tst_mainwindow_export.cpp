/*
 * Builds a ten-page board whose pages each have their own background colour, sends it out through
 * the main window as PDF, pictures, print output and slides, and reads the results back to see
 * which page landed where. One hidden window serves all the tests; init empties its documents,
 * refills the board and clears the save parameters, so each test starts alike. Pictures are
 * checked through QImage, PDF pages through the poppler command line tools and slides through a
 * zip reader. Several tests also check that an export leaves the save parameters as they were.
 */
#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/zip/bzipreader.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "widgets/dialogs/saveimagedialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
// init tops the board up to this many pages, and the expected page counts and colours are worked
// out from it. The list of printed pages in the printing test is written out by hand and has to
// follow a change here.
constexpr int kPages = 10;

// A distinct background for every page, so each output page tells which page it shows.
QColor pageColor(int index)
{
    // Page 3 gives (80, 155, 159) and page 9 gives (200, 65, 221), as 477 % 256 is 221. Red grows
    // by 20 a page, more than either tolerance used below, so neighbouring pages cannot be taken
    // for each other. Red stays within 255 up to index 11, which bounds how far kPages can grow.
    return QColor(20 + index * 20, 200 - index * 15, (index * 53) % 256);
}

bool sameColorWithin(const QColor &a, const QColor &b, int tolerance)
{
    // Each channel is compared on its own. An invalid QColor has zero in its channels, so a page
    // that could not be read matches no page colour, whose red is at least 20.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

bool sameColor(const QColor &a, const QColor &b)
{
    // Close enough for PNG files and pages drawn by poppler; the JPEG pictures in the slides need
    // the wider tolerance passed to sameColorWithin.
    return sameColorWithin(a, b, 3);
}

// The test strokes lie near the page's top left; the bottom corner shows the page background.
QColor backgroundOf(const QImage &image)
{
    // Two pixels in from the right and bottom edges. For a null image the position is outside it
    // and pixelColor returns an invalid colour, which then fails the comparison.
    return image.pixelColor(image.width() - 2, image.height() - 2);
}

QString pdfTool(const QString &name)
{
    // Gives an empty string when the program is not on the search path; the tests use that to skip
    // or shorten their PDF checks.
    return QStandardPaths::findExecutable(name);
}

// Page count that poppler reads from the file; -1 when it cannot read it.
int pdfPageCount(const QString &path)
{
    // A tool that does not start, runs past a minute or ends with an error code gives -1, which
    // equals no expected count.
    QProcess info;
    info.start(pdfTool(QStringLiteral("pdfinfo")), {path});
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return -1;
    // The multiline option lets ^ match at the start of a line inside the output, so a line such
    // as "Pages:   10" is found wherever it stands and gives 10.
    const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                 QRegularExpression::MultilineOption)
                      .match(QString::fromLocal8Bit(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The background colour of one PDF page, as poppler draws it.
QColor pdfPageColor(const QString &path, int page)
{
    // Pages count from 1 here, as poppler counts them, while the board's own pages count from 0.
    const QString tool = pdfTool(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return QColor();
    // With -singlefile the tool adds no page number to the name, so lesson.pdf gives
    // lesson.pdf-page.png whichever page is asked for. The next call for the same PDF writes over
    // it.
    const QString base = path + QStringLiteral("-page");
    QProcess render;
    // The first and last page are the same, so one page is drawn. Ten dots per inch are plenty for
    // reading a plain background: an A4 sheet comes to roughly 83 x 117 pixels.
    render.start(tool, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                        QString::number(page), QStringLiteral("-r"), QStringLiteral("10"),
                        QStringLiteral("-singlefile"), QStringLiteral("-png"), path, base});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return QColor();
    const QImage image(base + QStringLiteral(".png"));
    // A printed sheet keeps the printer's margins white: look a tenth inside the corner.
    if (image.isNull())
        return QColor();
    return image.pixelColor(image.width() * 9 / 10, image.height() * 9 / 10);
}

// Answers the next file dialog that opens with a name, or cancels it for an empty name.
void answerFileDialog(const QString &name, int attemptsLeft = 100)
{
    // Call this before the dialog is opened: the dialog holds the caller until it closes, and the
    // timer fires from the dialog's own event loop. With 100 attempts left it looks 101 times, 20
    // ms apart, so for about two seconds.
    QTimer::singleShot(20, [name, attemptsLeft]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (attemptsLeft > 0)
                answerFileDialog(name, attemptsLeft - 1);
            return;
        }
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed as the user types it, so the dialog's own suggestion cannot win.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // The field is found by the object name that Qt's own file dialog gives it. A dialog that
        // is not on screen yet is tried again instead of being answered half built.
        if (!edit || !dialog->isVisible()) {
            if (attemptsLeft > 0)
                answerFileDialog(name, attemptsLeft - 1);
            return;
        }
        edit->setText(name);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}
} // namespace

// Pages leave the board as a PDF, as pictures and on paper, none of them the lesson's own file.
class TestMainWindowExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pdfHasOnePageForEveryBoardPage();
    void pdfDialogNamesTheFile_data();
    void pdfDialogNamesTheFile();
    void cancelledPdfDialogChangesNothing();
    void picturesAreNumberedAfterExistingOnes();
    void currentPageAsPicture();
    void pictureKeepsThePlacesOfThePage();
    void printingRendersTheChosenPages_data();
    void printingRendersTheChosenPages();
    void painterThatCannotStartPrintsNothing();
    void presentationWithAGivenNameKeepsTheSaveTarget();

private:
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    // Asked for anew on each call and not kept, because init clears the documents between tests
    // and a stored pointer could outlive its board.
    BDocument *document() const { return m_window->documents()->document(); }

    // Made once in initTestCase and shared by the tests; it is given a size but not shown. What a
    // test changes in it beyond the documents and save parameters stays for the next one.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowExport::initTestCase()
{
    m_window = std::make_unique<MainWindow>();
    m_window->resize(800, 600);
}

void TestMainWindowExport::init()
{
    // Several tests end by checking that this map is still empty, so entries left by an earlier
    // test must go first.
    Settings::instance()->saveParameters.clear();
    m_window->documents()->clearDocuments();
    BDocument *board = document();
    QVERIFY(board);
    // Adds just the pages that are missing, so whatever clearDocuments leaves on the board counts
    // towards the ten.
    while (board->pageCount() < kPages)
        board->addPage(QString(), QStringLiteral("Default"));
    for (int i = 0; i < kPages; ++i) {
        BPage *page = board->page(i);
        // The background is read, given its new colour and written back whole, so its other
        // properties stay as the page had them.
        PageBackground background = page->background();
        background.color = pageColor(i);
        page->setBackground(background);
        DocumentFixture::addStroke(page, i);
    }
    // Adding pages moves the current page along, so the board is put back on its first page.
    board->setCurrentPage(0);
}

void TestMainWindowExport::pdfHasOnePageForEveryBoardPage()
{
    if (pdfTool(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed: PDF pages cannot be counted");
    // A made-up target whose value must come through the export unchanged.
    Settings::instance()->saveParameters.insert(QStringLiteral("filePath"),
                                                QStringLiteral("/kept/lesson.tavrin"));
    const QString pdf = QDir(folder()).filePath(QStringLiteral("lesson.pdf"));
    // The board as a window shows it, which a hidden test window does not lay out.
    m_window->boardView()->viewport()->resize(800, 600);
    // With a name given no dialog is expected, so none is answered here; one that opened would
    // hold the test up.
    m_window->savePdfFileDialog(pdf);

    QCOMPARE(pdfPageCount(pdf), kPages);
    // A given name is an export on request: the save target stays the document's.
    QCOMPARE(Settings::instance()->saveParameters.value(QStringLiteral("filePath")),
             QStringLiteral("/kept/lesson.tavrin"));
    // The progress bar shown while exporting must be gone from the window once the call returns.
    QVERIFY(m_window->findChildren<QProgressBar *>().isEmpty());
    if (!pdfTool(QStringLiteral("pdftoppm")).isEmpty()) {
        // The first and last pages are enough to show that the order runs the right way; poppler's
        // page 1 is the board's page 0.
        QVERIFY(sameColor(pdfPageColor(pdf, 1), pageColor(0)));
        QVERIFY(sameColor(pdfPageColor(pdf, kPages), pageColor(kPages - 1)));
    }
}

void TestMainWindowExport::pdfDialogNamesTheFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "notes"
                               << "notes.pdf";
    QTest::newRow("lower-case suffix") << "notes.pdf"
                                       << "notes.pdf";
    QTest::newRow("upper-case suffix") << "LESSON.PDF"
                                       << "LESSON.PDF";
}

void TestMainWindowExport::pdfDialogNamesTheFile()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    const QString chosen = QDir(folder()).filePath(typed);
    const QString expected = QDir(folder()).filePath(written);
    // Two rows write notes.pdf, so a file left by the earlier row would make the later one pass
    // without writing anything.
    QFile::remove(expected);

    answerFileDialog(chosen);
    m_window->savePdfFileDialog();

    QVERIFY(QFile::exists(expected));
    // Catches a suffix added twice, such as notes.pdf.pdf, or LESSON.PDF.pdf if the check for it
    // minded upper case.
    QVERIFY(!QFile::exists(expected + QStringLiteral(".pdf")));
    // The PDF is an export: the lesson's save target stays as it was.
    QVERIFY(Settings::instance()->saveParameters.isEmpty());
    if (!pdfTool(QStringLiteral("pdfinfo")).isEmpty())
        QCOMPARE(pdfPageCount(expected), kPages);
}

void TestMainWindowExport::cancelledPdfDialogChangesNothing()
{
    Settings *settings = Settings::instance();
    settings->saveParameters.insert(QStringLiteral("filePath"), QStringLiteral("/kept.tavrin"));
    // Taken before the dialog opens, and compared by file name afterwards, so any new file in the
    // folder shows up.
    const QStringList before = QDir(folder()).entryList(QDir::Files);

    answerFileDialog(QString());
    m_window->savePdfFileDialog();

    QCOMPARE(settings->saveParameters.value(QStringLiteral("filePath")),
             QStringLiteral("/kept.tavrin"));
    QVERIFY(!settings->saveParameters.contains(QStringLiteral("fileExtension")));
    QCOMPARE(QDir(folder()).entryList(QDir::Files), before);
}

void TestMainWindowExport::picturesAreNumberedAfterExistingOnes()
{
    // A folder of its own, so that the count of files below covers nothing but these pictures.
    const QString out = QDir(folder()).filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(out));
    m_window->savePictures(out, QStringLiteral("png"), QStringLiteral("page"));
    // The second run must carry on at page_10 instead of writing over page_0. Picture n therefore
    // shows page n % 10: page_13.png shows page 3.
    m_window->savePictures(out, QStringLiteral("png"), QStringLiteral("page"));

    QDir dir(out);
    QCOMPARE(dir.entryList(QDir::Files).size(), 2 * kPages);
    const QSize size = m_window->imageDialog()->imageSize();
    for (int n = 0; n < 2 * kPages; ++n) {
        const QImage image(dir.filePath(QStringLiteral("page_%1.png").arg(n)));
        // Also stops at a picture that is missing or unreadable, since a null QImage has an empty
        // size.
        QCOMPARE(image.size(), size);
        QVERIFY2(
                sameColor(backgroundOf(image), pageColor(n % kPages)),
                qPrintable(QStringLiteral("picture %1 does not show page %2: %3 for %4")
                                   .arg(n)
                                   .arg(n % kPages)
                                   .arg(backgroundOf(image).name(), pageColor(n % kPages).name())));
    }

    // Pictures are an export: the lesson's save target stays as it was.
    QVERIFY(Settings::instance()->saveParameters.isEmpty());
    QVERIFY(m_window->findChildren<QProgressBar *>().isEmpty());
}

void TestMainWindowExport::currentPageAsPicture()
{
    // The index counts from 0, so this is the fourth page; its colour tells it from the first
    // page, which init leaves current.
    document()->setCurrentPage(3);
    const QString file = QDir(folder()).filePath(QStringLiteral("third.png"));
    m_window->exportPageAsImage(file);
    const QImage image(file);
    QCOMPARE(image.size(), m_window->imageDialog()->imageSize());
    QVERIFY(sameColor(backgroundOf(image), pageColor(3)));
    // A single picture is not a save target.
    QVERIFY(Settings::instance()->saveParameters.isEmpty());

    // An empty name must leave a line in the log and no new file; the capture has to exist before
    // the call to see that line.
    LogCapture log;
    const QStringList before = QDir(folder()).entryList(QDir::Files);
    m_window->exportPageAsImage(QString());
    QVERIFY(log.contains(QStringLiteral("File name is empty!")));
    QCOMPARE(QDir(folder()).entryList(QDir::Files), before);
}

void TestMainWindowExport::pictureKeepsThePlacesOfThePage()
{
    // An eleventh page, checked to be the current one because exportPageAsImage takes no page and
    // exports the current one.
    BPage *page = document()->addPage(QString(), QStringLiteral("Default"));
    QCOMPARE(document()->currentPage(), page);
    PageBackground background = page->background();
    background.color = Qt::white;
    page->setBackground(background);
    // A level stroke 40 units long with its middle at (120, 100), which is the point looked for in
    // the picture.
    page->addPath({QPointF(100, 100), QPointF(120, 100), QPointF(140, 100)});
    // The board as a window shows it, which a hidden test window does not lay out.
    m_window->boardView()->viewport()->resize(800, 600);
    const QSizeF board = m_window->boardView()->viewport()->size();
    const QSize size
            = m_window->imageDialog() ? m_window->imageDialog()->imageSize() : QSize(1024, 768);
    // The smaller ratio keeps the whole board inside the picture. For an 800 x 600 board and a
    // 1024 x 768 picture both ratios are 1.28.
    const double scale = qMin(size.width() / board.width(), size.height() / board.height());

    const QString file = QDir(folder()).filePath(QStringLiteral("placed.png"));
    m_window->exportPageAsImage(file);
    const QImage image(file);
    QVERIFY(!image.isNull());

    // Where the stroke's pixels are in the picture.
    // The board's origin marker in the top left corner is no part of the stroke.
    const int corner = int(12 * scale) + 1;
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Leaves out a pixel only when both its coordinates lie in the corner square, 16
            // pixels at a scale of 1.28. The rest that are not white widen the rectangle, which
            // starts empty.
            if ((x > corner || y > corner) && !sameColor(image.pixelColor(x, y), Qt::white))
                drawn |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!drawn.isEmpty());

    // The page as the board shows it fills the picture, keeping its proportions.
    QCOMPARE(image.size(), size);
    // At a scale of 1.28 the middle is expected at (153.6, 128), give or take 7.12 pixels.
    const QPointF expected(120 * scale, 100 * scale);
    const double tolerance = 4 * scale + 2;
    QVERIFY2(qAbs(drawn.center().x() - expected.x()) <= tolerance
                     && qAbs(drawn.center().y() - expected.y()) <= tolerance,
             qPrintable(QStringLiteral("stroke drawn around (%1, %2), expected (%3, %4)")
                                .arg(drawn.center().x())
                                .arg(drawn.center().y())
                                .arg(expected.x())
                                .arg(expected.y())));
    // The 40-unit stroke may grow by its pen width but must stay under 60 units, 76.8 pixels at
    // 1.28. A stray mark elsewhere on the page would stretch the rectangle past that.
    QVERIFY(drawn.width() < 60 * scale);
}

void TestMainWindowExport::printingRendersTheChosenPages_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("onlyCurrent");
    QTest::addColumn<QList<int>>("printed");
    // The printed lists hold page indexes from 0, while from and to count from 1: pages 2 to 4 are
    // indexes 1, 2 and 3. In the last row 9 to 40 stops at the tenth page, leaving 8 and 9.
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("all pages") << int(QPrinter::AllPages) << 0 << 0 << false << all;
    QTest::newRow("current page chosen in the dialog")
            << int(QPrinter::CurrentPage) << 0 << 0 << false << QList<int>{4};
    QTest::newRow("current page only")
            << int(QPrinter::AllPages) << 0 << 0 << true << QList<int>{4};
    QTest::newRow("pages 2 to 4") << int(QPrinter::PageRange) << 2 << 4 << false
                                  << QList<int>{1, 2, 3};
    QTest::newRow("range past the end")
            << int(QPrinter::PageRange) << 9 << 40 << false << QList<int>{8, 9};
}

void TestMainWindowExport::printingRendersTheChosenPages()
{
    QFETCH(int, range);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, onlyCurrent);
    QFETCH(QList<int>, printed);
    if (pdfTool(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed: PDF pages cannot be counted");

    // Index 4 is what both current-page rows expect to find printed.
    document()->setCurrentPage(4);
    const QString file = QDir(folder()).filePath(QStringLiteral("printed.pdf"));
    QFile::remove(file);
    // Printing into a PDF file lets the sheets be counted and looked at without a real printer.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPrintRange(QPrinter::PrintRange(range));
    // Zero stands for no range in the rows, so the printer's own from and to are left alone there.
    if (from > 0)
        printer.setFromTo(from, to);
    m_window->printChosenPages(&printer, onlyCurrent);

    QCOMPARE(pdfPageCount(file), printed.size());
    if (pdfTool(QStringLiteral("pdftoppm")).isEmpty())
        return;
    for (int sheet = 0; sheet < printed.size(); ++sheet)
        QVERIFY(sameColor(pdfPageColor(file, sheet + 1), pageColor(printed.at(sheet))));
}

void TestMainWindowExport::painterThatCannotStartPrintsNothing()
{
    LogCapture log;
    // The folders in this path are not made, so the file cannot be opened for writing and the
    // painter has nothing to start on.
    const QString target = QDir(folder()).filePath(QStringLiteral("missing/folder/out.pdf"));
    m_window->savePdfFileDialog(target);
    QVERIFY(log.contains(QStringLiteral("Unable to start painter")));
    QVERIFY(!QFile::exists(target));
    // The user hears of it: nothing claims the file was written.
    const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
    // The hub is shared and may hold messages from earlier tests, so the list is searched for this
    // target instead of being compared whole.
    QVERIFY(std::any_of(entries.begin(), entries.end(), [&target](MessageHubEntry *entry) {
        return entry->text() == QStringLiteral("Unable to write file:\n") + target;
    }));
}

void TestMainWindowExport::presentationWithAGivenNameKeepsTheSaveTarget()
{
    Settings *settings = Settings::instance();
    settings->saveParameters.insert(QStringLiteral("filePath"), QStringLiteral("/kept.tavrin"));
    const QString target = QDir(folder()).filePath(QStringLiteral("slides.pptx"));
    // The board as a window shows it, which a hidden test window does not lay out.
    m_window->boardView()->viewport()->resize(800, 600);
    m_window->savePptxPresentation(target);

    BZipReader package(target);
    QVERIFY(package.isReadable());
    // Slides and their pictures count from 1, so slide k must show the board's page k - 1.
    for (int k = 1; k <= kPages; ++k) {
        QVERIFY(!package.fileData(QStringLiteral("ppt/slides/slide%1.xml").arg(k)).isEmpty());
        const QImage picture = QImage::fromData(
                package.fileData(QStringLiteral("ppt/media/image%1.jpeg").arg(k)), "JPEG");
        QVERIFY(!picture.isNull());
        // The page as the board shows it, each slide its own page.
        QCOMPARE(picture.size(), QSize(800, 600));
        // JPEG does not keep colours exactly, hence the tolerance of 10; that is still half the
        // step in red between neighbouring pages.
        QVERIFY(sameColorWithin(backgroundOf(picture), pageColor(k - 1), 10));
    }
    // Asks for slide 11, which must give no data: the ten pages make ten slides and no more.
    QVERIFY(package.fileData(QStringLiteral("ppt/slides/slide%1.xml").arg(kPages + 1)).isEmpty());
    // A given name is an export on request: the save target stays the document's.
    QCOMPARE(settings->saveParameters.value(QStringLiteral("filePath")),
             QStringLiteral("/kept.tavrin"));
    QVERIFY(m_window->findChildren<QProgressBar *>().isEmpty());
}

TAVRIN_TEST_MAIN(TestMainWindowExport)
#include "tst_mainwindow_export.moc"
