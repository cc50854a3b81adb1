// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {
// Saves a three-page lesson as a PDF through either interface of the main window, or prints it to
// a PDF, and reads the result back with poppler's command-line tools. openWindow gives both tests
// the same lesson: tinted pages with a stroke in the lower right corner. pdfPageSizes then yields
// the page count and shapes, and renderedPage turns a page into an image whose pixels are held
// against those tints. The file dialog's answer has to be scheduled before the click that opens
// the dialog. The window lives for one test run and is destroyed by cleanup.
constexpr int kPages = 3;
// Light colours, one a page, so that every mark of the lesson stands out against them.
const QList<QColor> kColours{QColor(250, 236, 190), QColor(200, 236, 250), QColor(214, 250, 200)};

// Compares channel by channel with the bound included and ignores alpha: at tolerance 12, (250,
// 236, 190) is near (238, 248, 190) but not near (237, 236, 190).
bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Empty when the program is not on the PATH; initTestCase skips the tests in that case, so the
// helpers below start it without asking again.
QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// Each page's width and height in points as poppler reads them.
QList<QSizeF> pdfPageSizes(const QString &path)
{
    QProcess info;
    // Given a page range, pdfinfo prints one numbered size line a page. The range reaches one page
    // past the lesson, so a surplus page shows up as a fourth size and fails the count check in
    // the tests.
    info.start(tool(QStringLiteral("pdfinfo")),
               {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QString::number(kPages + 1), path});
    // A program that does not start, hangs for a minute or reports an error gives an empty list,
    // which the callers' comparison with kPages turns into a failure.
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return {};
    QList<QSizeF> sizes;
    // A line such as "Page    1 size: 841.89 x 595.28 pts" yields 841.89 and 595.28. The multiline
    // option lets ^ match at each line start, not just at the start of the whole output.
    QRegularExpression line(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                            QRegularExpression::MultilineOption);
    auto matches = line.globalMatch(QString::fromLocal8Bit(info.readAllStandardOutput()));
    while (matches.hasNext()) {
        const auto match = matches.next();
        sizes.append(QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()));
    }
    return sizes;
}

// Pages count from 1 here. A null image means that the rendering or the reading of the PNG failed,
// and the callers check for it.
QImage renderedPage(const QString &path, int page)
{
    const QString base = path + QStringLiteral("-shown");
    QProcess render;
    // With -singlefile pdftoppm adds no page number to the name, so the picture is exactly base
    // plus ".png" and the next page overwrites it. The longer side becomes 640 pixels, which for a
    // landscape page is the width.
    render.start(tool(QStringLiteral("pdftoppm")),
                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                  QString::number(page), QStringLiteral("-scale-to"), QStringLiteral("640"),
                  QStringLiteral("-singlefile"), QStringLiteral("-png"), path, base});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return QImage();
    return QImage(base + QStringLiteral(".png"));
}

// Answers the next file dialog with the name, typed into its name field.
void answerFileDialog(const QString &name, int attemptsLeft = 500)
{
    // The timer fires from whichever event loop is running, a modal dialog's own one included.
    // Each call makes one try and schedules the next, so 500 attempts left mean up to 501 tries,
    // 20 ms apart, or about ten seconds.
    QTimer::singleShot(20, [name, attemptsLeft]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *edit
                = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        // No dialog yet, another modal widget, a dialog still hidden and one without Qt's own name
        // field are handled alike: try again later. When the attempts run out nothing is reported
        // here, and the test fails on the file that never appears.
        if (!edit || !dialog->isVisible()) {
            if (attemptsLeft > 0)
                answerFileDialog(name, attemptsLeft - 1);
            return;
        }
        edit->setText(name);
        // QFileDialog declares accept() as protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}
} // namespace

// A landscape lesson leaves the board as a PDF whose pages are the board's pages, filled by
// them, with nothing on them that the lesson does not hold; printing keeps the board's shape.
class TestMainWindowPdfPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pdfPagesAreTheBoardsPages_data();
    void pdfPagesAreTheBoardsPages();
    void printedSheetHoldsTheBoardPageWhole();

private:
    void openWindow(bool classic);
    BDocument *document() const { return m_window->documents()->document(); }

    // Filled by openWindow and emptied by cleanup; document() can be used only in between.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowPdfPage::initTestCase()
{
    // A skip in initTestCase skips the test functions of the class as well, not just this one.
    if (tool(QStringLiteral("pdfinfo")).isEmpty() || tool(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils (pdfinfo, pdftoppm) are needed to read the PDF");
}

void TestMainWindowPdfPage::cleanup()
{
    // Runs after each data row too, so the classic row does not inherit the touch row's window or
    // lesson.
    m_window.reset();
}

void TestMainWindowPdfPage::openWindow(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    BDocument *lesson = document();
    // Only tops the lesson up: a lesson that opens with one page gets two more.
    while (lesson->pageCount() < kPages)
        lesson->addPage(QString(), QStringLiteral("Default"));
    // The viewport's size stands for the board page's size throughout: the strokes are placed by
    // it and the PDF's proportions are compared with it. On a board of 1200 x 700 the stroke runs
    // from (1110, 660) to (1180, 680). QSizeF keeps the later divisions from being cut to whole
    // numbers.
    const QSizeF board = m_window->boardView()->viewport()->size();
    // The tests expect landscape pages and sheets, which holds only for a board wider than it is
    // high.
    QVERIFY(board.width() > board.height());
    for (int i = 0; i < kPages; ++i) {
        BPage *page = lesson->page(i);
        // The background is changed in a local copy and set as a whole, so its other settings stay
        // as they were.
        PageBackground background = page->background();
        background.color = kColours.at(i);
        page->setBackground(background);
        // A stroke close to the board's lower right corner: it must reach that corner of the
        // PDF page too.
        page->addPath({QPointF(board.width() - 90, board.height() - 40),
                       QPointF(board.width() - 55, board.height() - 30),
                       QPointF(board.width() - 20, board.height() - 20)});
    }
    // The first page is the shown one, with the board's own helpers on it.
    lesson->setCurrentPage(0);
}

void TestMainWindowPdfPage::pdfPagesAreTheBoardsPages_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch: Home, Save As, PDF") << false;
    QTest::newRow("classic: File, Save PDF") << true;
}

void TestMainWindowPdfPage::pdfPagesAreTheBoardsPages()
{
    QFETCH(bool, classic);
    openWindow(classic);
    const QString pdf = QDir(TestEnvironment::current()->tempBase())
                                .filePath(classic ? QStringLiteral("classic lesson.pdf")
                                                  : QStringLiteral("touch lesson.pdf"));
    // The test waits for the file to exist, and one left by an earlier run would end that wait at
    // once.
    QFile::remove(pdf);
    // Scheduled before the clicks, because a dialog with its own event loop would hold the click
    // up until somebody answers it.
    answerFileDialog(pdf);
    if (classic) {
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                    ClassicMenu::FilePanel, QStringLiteral("Save PDF"));
    } else {
        ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
        ModernMenuButton *homeButton = nullptr;
        for (ModernMenuButton *button : navigation->findChildren<ModernMenuButton *>()) {
            if (button->captionText() == QLatin1String("Home"))
                homeButton = button;
        }
        QVERIFY(homeButton);
        MainWindowRig::click(homeButton);
        ModernDialogHome *home = navigation->homeDialog();
        QTRY_VERIFY(home->isVisible());
        MainWindowRig::click(home->findChild<QWidget *>(QStringLiteral("buttonSaveAs")));
        QWidget *pdfButton = nullptr;
        // QTRY_VERIFY evaluates its expression again at each try, so the lambda searches anew
        // until a button of that name is visible. Hidden ones with the same name are passed over.
        QTRY_VERIFY([&]() {
            for (QWidget *widget :
                 m_window->findChildren<QWidget *>(QStringLiteral("buttonSaveAsPdf"))) {
                if (widget->isVisible())
                    pdfButton = widget;
            }
            return pdfButton != nullptr;
        }());
        MainWindowRig::click(pdfButton);
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pdf), kConditionDeadlineMs);

    const QSizeF board = m_window->boardView()->viewport()->size();
    const QList<QSizeF> sizes = pdfPageSizes(pdf);
    QCOMPARE(sizes.size(), kPages);
    for (const QSizeF &size : sizes) {
        // A 1200 x 700 board has the ratio 1.714. A page of 842 x 491 points gives 1.715 and
        // passes, while an A4 landscape sheet of 842 x 595 gives 1.415 and fails.
        const double ratio = size.width() / size.height();
        const double wanted = board.width() / board.height();
        QVERIFY2(qAbs(ratio - wanted) < 0.02,
                 qPrintable(QStringLiteral("page %1 x %2 pt for a board of %3 x %4")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(board.width())
                                    .arg(board.height())));
    }

    for (int page = 1; page <= kPages; ++page) {
        const QImage image = renderedPage(pdf, page);
        QVERIFY(!image.isNull());
        // poppler's pages count from 1, the colours from 0. The samples below lie one pixel inside
        // the edges, and the lowest right one is taken at the middle of the bottom edge because
        // the stroke occupies the corner.
        const QColor background = kColours.at(page - 1);
        // The board's background reaches every edge and corner of the page.
        for (const QPoint &corner :
             {QPoint(1, 1), QPoint(image.width() - 2, 1), QPoint(1, image.height() - 2),
              QPoint(image.width() / 2, image.height() - 2)})
            QVERIFY2(near(image.pixelColor(corner), background),
                     qPrintable(QStringLiteral("page %1 at %2,%3: %4")
                                        .arg(page)
                                        .arg(corner.x())
                                        .arg(corner.y())
                                        .arg(image.pixelColor(corner).name())));
        // Every other mark is the stroke, near the lower right corner as on the board.
        const double scale = image.width() / board.width();
        // The stroke's end points widened by 10 on each side, to leave room for the pen's width.
        const QRectF stroke = QRectF(QPointF(board.width() - 100, board.height() - 50),
                                     QPointF(board.width() - 10, board.height() - 10));
        // A board 1280 wide gives a scale of 0.5, so the 90 x 40 area becomes 45 x 20 pixels. It
        // is rounded outwards and grown by 3 more for smoothed edges.
        const QRect allowed = QRectF(stroke.topLeft() * scale, stroke.bottomRight() * scale)
                                      .toAlignedRect()
                                      .adjusted(-3, -3, 3, 3);
        int strokePixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Wider than the tolerance for the corners, so faint blends with the background do
                // not count as marks.
                if (near(image.pixelColor(x, y), background, 40))
                    continue;
                QVERIFY2(allowed.contains(x, y),
                         qPrintable(QStringLiteral("page %1: a mark at %2,%3 (%4)")
                                            .arg(page)
                                            .arg(x)
                                            .arg(y)
                                            .arg(image.pixelColor(x, y).name())));
                ++strokePixels;
            }
        }
        // Without the count, a page that lost its stroke would pass the loop above.
        QVERIFY2(strokePixels > 0, qPrintable(QStringLiteral("page %1 shows no stroke").arg(page)));
    }
}

void TestMainWindowPdfPage::printedSheetHoldsTheBoardPageWhole()
{
    openWindow(false);
    const QString file
            = QDir(TestEnvironment::current()->tempBase()).filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The printer is handed over in portrait, so the landscape sheets found below must come from
    // the printing itself.
    printer.setPageOrientation(QPageLayout::Portrait);
    QVERIFY(m_window->printChosenPages(&printer, false));

    const QList<QSizeF> sizes = pdfPageSizes(file);
    QCOMPARE(sizes.size(), kPages);
    for (const QSizeF &size : sizes)
        QVERIFY2(size.width() > size.height(), "a landscape board is printed on a portrait sheet");
    const QImage image = renderedPage(file, 1);
    QVERIFY(!image.isNull());
    // The board page: everything that is not the sheet's white.
    QRect page;
    // Uniting single pixels with a rectangle that starts out null gives the bounding box of the
    // tinted area. The first page's (250, 236, 190) counts as not white through its blue alone, 65
    // below 255.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!near(image.pixelColor(x, y), Qt::white, 6))
                page |= QRect(x, y, 1, 1);
        }
    }
    // An empty rectangle has the height 0, which the ratio below divides by.
    QVERIFY(!page.isEmpty());
    const QSizeF board = m_window->boardView()->viewport()->size();
    // Whole, in its own proportions, in the middle, and as wide or as high as the margins let.
    QVERIFY(qAbs(double(page.width()) / page.height() - board.width() / board.height()) < 0.03);
    // Whole pixels shift the centre a little: a page from column 40 to 599 of 640 has its centre
    // at 319, not 320.
    QVERIFY(qAbs(page.center().x() - image.width() / 2) <= 3);
    QVERIFY(qAbs(page.center().y() - image.height() / 2) <= 3);
    // Only one side has to come near the sheet's edge, as the other follows from the proportions.
    // On a sheet 640 pixels wide that means more than 544. A small picture in the middle would
    // pass the checks above but not this one.
    QVERIFY2(page.width() > image.width() * 0.85 || page.height() > image.height() * 0.85,
             qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                                .arg(page.width())
                                .arg(page.height())
                                .arg(image.width())
                                .arg(image.height())));
}

TAVRIN_TEST_MAIN(TestMainWindowPdfPage)
#include "tst_mainwindow_pdfpage.moc"
