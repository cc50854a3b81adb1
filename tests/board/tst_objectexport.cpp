/*
 * Exports a selected object through the controller's itemExport and reads the result back, as
 * pixels for pictures and through the poppler tools for PDF. init puts an unfilled rectangle with
 * a black outline on a new page and selects it; tests that need something else select their own
 * object instead. Without a path itemExport opens a modal save dialog and blocks, so
 * answerFileDialog must be called first to schedule the reply. cleanup empties the save folder,
 * which lets a test compare the complete list of files.
 */
#include "board/selection.h"
#include "boardrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bimage.h"
#include "objects/chartdata.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Compared literally with the message shown, so each character and line break has to match the
// program's text.
const QString kTransparencyNotice = QStringLiteral(
        "The format you have chosen does not support transparency.\nIf you image has a "
        "transparent background this will show as black.\nChoose another format (e.g PNG) to "
        "preserve transparency.");

// What the save dialog offered when it came up.
struct DialogSeen
{
    QStringList filters;
    QString folder;
    QString title;
    QString name;
};

// Answers the next file dialog with a filter and a typed name; an empty name cancels it.
void answerFileDialog(DialogSeen *seen, const QString &filter, const QString &name,
                      int attemptsLeft = 100)
{
    // The timer fires inside the modal dialog's own event loop while the caller is blocked.
    // Pointers are captured by value, so seen must stay alive until the dialog has closed.
    QTimer::singleShot(20, [=]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // This is the object name of the name field in Qt's own file dialog; a native system
        // dialog has no such child to find.
        auto *edit
                = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit || !dialog->isVisible()) {
            // The dialog may not be up yet, so the function schedules itself again. With the
            // default there are 101 tries 20 ms apart, about two seconds.
            if (attemptsLeft > 0)
                answerFileDialog(seen, filter, name, attemptsLeft - 1);
            return;
        }
        // Recorded before anything is changed, and before a cancel, so the test sees what the
        // dialog itself offered.
        seen->filters = dialog->nameFilters();
        seen->folder = dialog->directory().absolutePath();
        seen->title = dialog->windowTitle();
        seen->name = edit->text();
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // The filter goes first, so that switching it cannot alter the name typed afterwards.
        dialog->selectNameFilter(filter);
        edit->setText(name);
        // accept() is protected in QFileDialog, so it is invoked by name through the meta-object
        // system.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Poppler's figures of a PDF: its page count and the first page's size in points.
bool readPdfInfo(const QString &path, int *pages, QSizeF *pageSize)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    // Covers a program that cannot start, one that runs longer than a minute and one that reports
    // an error. The output arguments are written only when both figures were found.
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return false;
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    // With the multiline option the caret matches at the start of any line and not just at the
    // start of the whole output.
    const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                                  .match(text);
    // A line such as "Page size: 595 x 842 pts" yields a size of 595 by 842.
    const QRegularExpressionMatch size
            = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                 QRegularExpression::MultilineOption)
                      .match(text);
    if (!count.hasMatch() || !size.hasMatch())
        return false;
    *pages = count.captured(1).toInt();
    *pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return true;
}

// The first page as poppler draws it, at a low resolution.
QImage renderPdfPage(const QString &path)
{
    // With -singlefile pdftoppm adds only the extension and no page number, so big.pdf becomes
    // big.pdf-page.png. It lies beside the PDF, where cleanup removes it.
    const QString base = path + QStringLiteral("-page");
    QProcess render;
    // At 20 dots per inch an A4 page comes out at about 165 by 234 pixels, which keeps the pixel
    // scan short.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                  QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("20"),
                  QStringLiteral("-singlefile"), QStringLiteral("-png"), path, base});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return QImage();
    return QImage(base + QStringLiteral(".png"));
}
} // namespace

// The selected object leaves the board as a picture or a PDF page; an export that cannot be
// written says so and leaves the file that was there.
class TestObjectExport : public QObject, public BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dialogOffersPictureFormatsAndPdf_data();
    void dialogOffersPictureFormatsAndPdf();
    void dialogChoiceDecidesNameAndBackground_data();
    void dialogChoiceDecidesNameAndBackground();
    void largePictureFitsOneA4Page();
    void chartComesOutWhereItIsDrawn();
    void failedExportKeepsTheOldFile_data();
    void failedExportKeepsTheOldFile();

private:
    void selectOnly(BObject *object);
    QString saveFolder() const { return Settings::instance()->savePath(); }

    // Set anew by init for each test, and part of the document opened there.
    BPath *rectangle = nullptr;
};

void TestObjectExport::initTestCase()
{
    buildBoard(QSize(800, 600), QSize(800, 600), false);
    // mkpath also succeeds when the folder already exists.
    QVERIFY(QDir().mkpath(saveFolder()));
}

void TestObjectExport::init()
{
    openDocument();
    rectangle = addRectangleShape(controller, QRectF(50, 50, 100, 60), false);
    // The stroke is 4 wide so that a pixel close to the picture's left edge surely falls on it.
    rectangle->setPen(QPen(Qt::black, 4));
    // A default brush paints nothing, so the interior shows whatever background the export uses.
    rectangle->setBrush(QBrush());
    selectOnly(rectangle);
}

void TestObjectExport::cleanup()
{
    // The selection is emptied while its objects still belong to an open document.
    controller->selection()->removeSelectedItems();
    closeDocument();
    QDir folder(saveFolder());
    // Leftovers would break the test that expects exactly one file in the folder.
    for (const QString &name : folder.entryList(QDir::Files))
        folder.remove(name);
}

// Clears first because addObject adds to the current selection; otherwise the rectangle from init
// would be exported along with the new object.
void TestObjectExport::selectOnly(BObject *object)
{
    Selection *frame = controller->selection();
    frame->removeSelectedItems();
    frame->addObject(object, false);
}

void TestObjectExport::dialogOffersPictureFormatsAndPdf_data()
{
    QTest::addColumn<int>("language");
    // A lesson never saved offers its "Untitled" in the interface's language.
    QTest::addColumn<QString>("suggested");
    QTest::newRow("English") << 0 << "Untitled.png";
    QTest::newRow("German") << 3 << "Unbenannt.png";
    QTest::newRow("Arabic") << 7 << "بدون عنوان.png";
}

void TestObjectExport::dialogOffersPictureFormatsAndPdf()
{
    QFETCH(int, language);
    QFETCH(QString, suggested);
    Settings::instance()->Language = language;
    Settings::instance()->installTranslator();
    // A failing QCOMPARE returns from the function at once. The guard restores English on that
    // path too, so later tests do not run in another language.
    const auto english = qScopeGuard([]() {
        Settings::instance()->Language = 0;
        Settings::instance()->installTranslator();
    });
    // With no path stored from an earlier save, the dialog is expected to start in the save
    // folder.
    Settings::instance()->saveParameters.remove(QStringLiteral("filePath"));
    QSignalSpy told(controller, &ViewController::userMessage);
    const QStringList before = QDir(saveFolder()).entryList(QDir::Files);
    DialogSeen seen;
    // The empty name makes the helper cancel, after it has noted what was offered.
    answerFileDialog(&seen, QString(), QString());
    controller->itemExport();

    // The translator is still installed here, so tr() gives the title in the language under test.
    QCOMPARE(seen.title, ViewController::tr("Save File"));
    QCOMPARE(seen.name, suggested);
    QCOMPARE(seen.folder, QDir(saveFolder()).absolutePath());
    QVERIFY(seen.filters.contains(QStringLiteral("PNG (*.png)")));
    QVERIFY(seen.filters.contains(QStringLiteral("PDF (*.pdf)")));
    // Sorting a copy and comparing proves that the filters are offered in alphabetical order,
    // whatever their case.
    QStringList sorted = seen.filters;
    sorted.sort(Qt::CaseInsensitive);
    QCOMPARE(seen.filters, sorted);
    // Cancelling writes nothing and tells nothing.
    QCOMPARE(QDir(saveFolder()).entryList(QDir::Files), before);
    QCOMPARE(told.count(), 0);
}

// The first row types a bare name and expects the extension of the filter; the second types the
// extension itself and expects it not to be doubled.
void TestObjectExport::dialogChoiceDecidesNameAndBackground_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("PNG filter appends its extension") << "PNG (*.png)"
                                                      << "shape"
                                                      << "shape.png" << true;
    QTest::newRow("JPEG keeps the name and fills white") << "JPG (*.jpg)"
                                                         << "shape.jpg"
                                                         << "shape.jpg" << false;
}

void TestObjectExport::dialogChoiceDecidesNameAndBackground()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, transparent);
    QSignalSpy told(controller, &ViewController::userMessage);
    DialogSeen seen;
    answerFileDialog(&seen, filter, typed);
    controller->itemExport();

    // Comparing the whole list also catches an extra file under another name.
    QCOMPARE(QDir(saveFolder()).entryList(QDir::Files), QStringList{written});
    const QImage picture(QDir(saveFolder()).filePath(written));
    QVERIFY(!picture.isNull());
    // The picture covers the shape with its stroke, nothing around it.
    QVERIFY(qAbs(picture.width() - rectangle->graphicsItem()->sceneBoundingRect().width()) <= 1);
    // The centre lies inside the outline, where nothing is painted, so it shows the background:
    // clear for PNG, white for JPEG.
    const QColor inside = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    // The left side of the outline is 4 wide, so column 2 at half height falls on it.
    const QColor stroke = picture.pixelColor(2, picture.height() / 2);
    if (transparent) {
        QCOMPARE(inside.alpha(), 0);
        QCOMPARE(told.count(), 0);
    } else {
        // JPEG is lossy, so the white may be slightly off; hence a limit of 245 and not an exact
        // comparison.
        QVERIFY2(inside.lightness() > 245, qPrintable(inside.name()));
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toString(), kTransparencyNotice);
    }
    // The outline must be dark and nearly opaque in both formats; the limits leave room for
    // compression and smoothed edges.
    QVERIFY2(stroke.alpha() > 200 && stroke.lightness() < 80, qPrintable(stroke.name()));
}

void TestObjectExport::largePictureFitsOneA4Page()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils is not installed: the PDF cannot be read back");
    auto *picture = new BImage();
    // 3000 by 4000 is far more than the 595 by 842 points of an A4 page, so unscaled it would not
    // fit.
    QPixmap pixels(3000, 4000);
    pixels.fill(Qt::red);
    picture->setPixmap(QPointF(0, 0), pixels);
    controller->addToCurrentPage(picture, false);
    selectOnly(picture);

    const QString file = QDir(saveFolder()).filePath(QStringLiteral("big.pdf"));
    // Given a path, the export needs no dialog, so no answer is scheduled.
    controller->itemExport(file);

    int pages = 0;
    QSizeF pageSize;
    QVERIFY(readPdfInfo(file, &pages, &pageSize));
    QCOMPARE(pages, 1);
    // A4 in points, with a tolerance of one for rounding.
    QVERIFY2(qAbs(pageSize.width() - 595) < 1 && qAbs(pageSize.height() - 842) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(pageSize.width()).arg(pageSize.height())));
    const QImage sheet = renderPdfPage(file);
    QVERIFY(!sheet.isNull());
    // Scaled to the page's width, the 3:4 picture keeps its proportions and ends above the
    // page's bottom edge.
    QRect red;
    // Builds the bounding box of the red pixels. A null QRect united with another gives the other,
    // so the first hit starts the box, and the colour limits skip pixels blended with white at the
    // edges.
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const QColor colour = sheet.pixelColor(x, y);
            if (colour.red() > 240 && colour.green() < 20 && colour.blue() < 20)
                red |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(red.width() > sheet.width() * 9 / 10);
    // On a sheet about 165 pixels wide the red area is about 220 high, and 220 * 3 / 4 gives 165
    // again; two pixels are allowed for rounding.
    QVERIFY2(qAbs(red.height() * 3.0 / 4.0 - red.width()) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(red.width()).arg(red.height())));
    // Those 220 rows end above the sheet's height of about 234, so the picture is not stretched to
    // fill the page.
    QVERIFY(red.bottom() < sheet.height() - 5);
}

void TestObjectExport::chartComesOutWhereItIsDrawn()
{
    ChartData data;
    data.labels = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    data.values = {3, 5};
    // A red background makes white pixels a sign of area the chart does not cover.
    data.backgroundColor = Qt::red;
    data.opacity = 1.0;
    controller->createChart(data);
    // The rectangle from init is already on the page, so the new chart is the last object and not
    // the first.
    BObject *chart = page()->objects().last();
    QCOMPARE(chart->objectTypeGroup(), ToolSelection::T_CHART);
    selectOnly(chart);

    const QString file = QDir(saveFolder()).filePath(QStringLiteral("chart.png"));
    controller->itemExport(file);
    const QImage picture(file);
    QVERIFY(!picture.isNull());
    // The chart fills its own picture: little of it is the white of the empty background.
    int white = 0;
    // Sampling each fourth pixel in both directions is enough for a rough share.
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4)
            white += picture.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
    }
    // Rounds up to match the loops: a width of 10 is sampled at 0, 4 and 8, and (10 + 3) / 4 is 3.
    const int samples = ((picture.width() + 3) / 4) * ((picture.height() + 3) / 4);
    QVERIFY2(white < samples / 4, qPrintable(QStringLiteral("%1 of %2").arg(white).arg(samples)));
}

// The first path can hold an earlier file and fails on its format; the second fails because its
// folder is missing.
void TestObjectExport::failedExportKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a format no writer knows") << "shape.nosuchformat";
    QTest::newRow("a folder that does not exist") << "missing/shape.png";
}

void TestObjectExport::failedExportKeepsTheOldFile()
{
    QFETCH(QString, name);
    const QString path = QDir(saveFolder()).filePath(name);
    const QByteArray before("the picture exported yesterday");
    QFile old(path);
    // Opening fails when the folder does not exist, so this result decides which of the two
    // outcomes is checked at the end.
    const bool hadFile = old.open(QIODevice::WriteOnly);
    if (hadFile) {
        old.write(before);
        old.close();
    }
    QSignalSpy told(controller, &ViewController::userMessage);
    controller->itemExport(path);

    // One message, and it must name the path that could not be written.
    QCOMPARE(told.count(), 1);
    QVERIFY(told.first().first().toString().contains(path));
    if (hadFile) {
        // The old content has to be intact byte for byte, so a failed export may not truncate the
        // file first.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), before);
    } else {
        // Where there was no file before, the failure must not leave one.
        QVERIFY(!QFile::exists(path));
    }
}

TAVRIN_TEST_MAIN(TestObjectExport)
#include "tst_objectexport.moc"
