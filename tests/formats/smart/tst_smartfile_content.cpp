// SMART Notebook page backgrounds, fancy pen strokes and tables: what a page of each kind reads
// into, what a save writes for them, and that a whole lesson comes back from its own package.
#include "base/documentbudget.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/smart/smartfile.h"
#include "formats/smart/smartfile_savepage.h"
#include "formats/smart/smartfixture.h"
#include "formats/smart/smartpackagecheck.h"
#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "model/picturecache.h"
#include "model/texturestamp.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "storage/documents/documentfixture.h"
#include "storage/zip/externaltool.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <limits>
#include <memory>

using namespace DocumentFixture;
using namespace SmartFixture;

namespace {
// Encodes a one-colour picture as PNG in memory and returns it as a base64 data address with no
// media type. A row of pictureAddressesAreNoFileNames_data replaces the leading "data:;" of this
// text, so that prefix has to stay as it is.
QString pngData(const QColor &color, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:;base64,") + QString::fromLatin1(bytes.toBase64());
}

// A page document whose background part is given as it is.
QByteArray backgroundPage(const QString &background,
                          const QString &size = QStringLiteral("width=\"800\" height=\"600\""))
{
    // Both texts go in through one arg call, which fills %1 and %2 in a single pass. Percent signs
    // inside the background, such as width="100%", are therefore not taken for further places to
    // fill.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\" %1>"
                          "<title>Page</title>%2<g class=\"foreground\"/></svg>")
            .arg(size, background)
            .toUtf8();
}

// Walks the page's object list in order and returns the first object that casts to T, or null when
// none does. A class derived from T matches too. Callers check the pointer with QVERIFY before
// they use it.
template<typename T>
T *firstOf(BPage *page)
{
    for (BObject *object : page->objectList(false, true)) {
        if (auto *found = dynamic_cast<T *>(object))
            return found;
    }
    return nullptr;
}

// Builds a table cell and, for a non-empty text, a text object inside it. The page makes the text
// object and then gives it up again, so the page has to be valid even though nothing is left on
// it.
TableCell *makeCell(const QRectF &rect, BPage *page, const QString &text)
{
    auto *cell = new TableCell(rect);
    // An empty text gives a cell with no text object at all, not one holding an empty document.
    // The table test relies on this when it expects a null textObject after reading back.
    if (!text.isEmpty()) {
        BObject *content = page->addText(rect, text);
        // The text comes off the page before the cell gets it. Otherwise the same object would be
        // in the page's list and in the cell at once, and a save would meet it twice.
        page->takeObject(content);
        cell->setTextObject(content, false);
    }
    return cell;
}

// Returns the trimmed text of a BText and an empty string for anything else. A null object is
// fine, as dynamic_cast of null is null, so a cell that lost its text fails the comparison instead
// of crashing.
QString plainText(BObject *object)
{
    auto *text = dynamic_cast<BText *>(object);
    return text ? text->document()->toPlainText().trimmed() : QString();
}
} // namespace

// Tests that read build a package from SVG text and look at the document that results. Tests that
// write save a document, parse page0.svg out of the package and mostly load it again. Each test,
// and each data row, has its own directory and its own SmartFile.
class TestSmartFileContent : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds init and cleanup by name and runs them around each test function, once for
    // every data row.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name plus _data, so the two names have to be
    // changed together.
    void backgroundsAreRead_data();
    void backgroundsAreRead();
    void hugeCanvasIsLeftOut_data();
    void hugeCanvasIsLeftOut();
    void pictureBackgroundsOfALessonKeepToItsBudget_data();
    void pictureBackgroundsOfALessonKeepToItsBudget();
    void backgroundsAreWritten_data();
    void backgroundsAreWritten();
    void pagesKeepTheirOwnBackgroundPictures();
    void fancyPenInksAreRead();
    void inksOfOnePictureAreDecodedAndWrittenOnce();
    void drawnInksBecomeStamps();
    void tooManyInksAreLeftOut();
    void magicPenIsWrittenResampled();
    void textureBandStaysABandWhenSavedAgain();
    void resamplingNeedsAPositiveStep_data();
    void resamplingNeedsAPositiveStep();
    void tableIsWrittenAndReadBack();
    void pictureAddressesAreNoFileNames_data();
    void pictureAddressesAreNoFileNames();
    void cellFillsAreRead();
    void wholeLessonComesBack();

private:
    // Returns null when the package could not be written, so a test should check the pointer
    // before it asks for a page.
    std::unique_ptr<BDocument> loadPage(const QByteArray &page);
    std::unique_ptr<BDocument> load(const QString &source);
    bool save(BDocument *document, const QString &target);
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void checkWithTools(const QString &package);

    // Packages made by a test live in here; destroying the object removes the directory and
    // everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // One object does both the loading and the saving of a test. It works on the document last
    // passed to setDocument, which the load and save helpers call first each time.
    std::unique_ptr<SmartFile> m_file;
};

// Settings and the default locale are shared by the whole process, so they are set anew before
// each row. The tests compare written coordinates as exact text, for example "0,0 100,0 100,100",
// and need content scaling switched off.
void TestSmartFileContent::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<SmartFile>();
    Settings::instance()->scaleContentForSmart = false;
    QLocale::setDefault(QLocale::c());
}

// Runs after a test that stopped at a failed check as well, so the German locale of
// wholeLessonComesBack cannot leak into the next test. The SmartFile is destroyed while the
// directory it worked in still exists.
void TestSmartFileContent::cleanup()
{
    m_file.reset();
    m_dir.reset();
    QLocale::setDefault(QLocale::c());
}

// Loads a package into a new document that the caller owns. No result of the load is looked at
// here, so each test has to judge success by what the document holds.
std::unique_ptr<BDocument> TestSmartFileContent::load(const QString &source)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_file->setDocument(document.get());
    m_file->load(source, QString(), true);
    return document;
}

// Wraps one page in the smallest package these tests use: a manifest with a single group that
// names page0.svg, and the page itself. A second call in the same test overwrites made.notebook.
std::unique_ptr<BDocument> TestSmartFileContent::loadPage(const QByteArray &page)
{
    const QString file = path(QStringLiteral("made.notebook"));
    if (!writePackage(file, {{QStringLiteral("imsmanifest.xml"),
                              manifest({{QStringLiteral("Group"), {QStringLiteral("page0.svg")}}})},
                             {QStringLiteral("page0.svg"), page}}))
        return nullptr;
    return load(file);
}

// The document has to be set before each save, because a load in between leaves m_file pointed at
// the document it read.
bool TestSmartFileContent::save(BDocument *document, const QString &target)
{
    m_file->setDocument(document);
    return m_file->save(target);
}

void TestSmartFileContent::checkWithTools(const QString &package)
{
    // The namespace has to be spelled out: inside the class the plain name finds this one-argument
    // member first and hides the fixture's function. The second argument names a file in the
    // test's own directory.
    SmartFixture::checkWithTools(package, path(QStringLiteral("checked.xml")));
}

void TestSmartFileContent::backgroundsAreRead_data()
{
    QTest::addColumn<QString>("background");
    // The kind picks the branch of checks in backgroundsAreRead. A value other than colour, hatch
    // or picture falls through to the gradient checks.
    QTest::addColumn<QString>("kind");

    QTest::newRow("colour") << QStringLiteral(
            "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#ff0000\"/>")
                            << QStringLiteral("colour");
    QTest::newRow("hatch") << QStringLiteral(
            "<defs><pattern id=\"h\" st_hbstyle=\"1\" st_hbfgcolor=\"#000000\" "
            "st_hbbkcolor=\"#ffffff\"><rect width=\"8\" height=\"8\"/></pattern></defs>"
            "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" style=\"fill:url(#h)\"/>")
                           << QStringLiteral("hatch");
    // The 4 x 2 source picture is to be stretched to 100 x 50, and the filled rectangle starts at
    // 10,20. Both the scaling and the offset therefore show in the pixels the test looks at.
    QTest::newRow("picture pattern")
            << QStringLiteral("<defs><pattern id=\"p\" x=\"0\" y=\"0\"><image x=\"0\" y=\"0\" "
                              "width=\"100\" height=\"50\" xlink:href=\"%1\"/></pattern></defs>"
                              "<rect x=\"10\" y=\"20\" width=\"100%\" height=\"100%\" "
                              "fill=\"url(#p)\"/>")
                       .arg(pngData(Qt::blue, QSize(4, 2)))
            << QStringLiteral("picture");
    QTest::newRow("gradient") << QStringLiteral(
            "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
            "<stop offset=\"0\" stop-color=\"#ff0000\"/><stop offset=\"1\" "
            "stop-color=\"#0000ff\"/></linearGradient></defs>"
            "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" style=\"fill:url(#g)\"/>")
                              << QStringLiteral("gradient");
}

// Loads a page with the row's background and checks the PageBackground it became: a colour, a
// small repeating tile, a canvas of the page's size or a gradient.
void TestSmartFileContent::backgroundsAreRead()
{
    QFETCH(QString, background);
    QFETCH(QString, kind);
    const auto document = loadPage(backgroundPage(background));
    QVERIFY(document && document->page(0));
    const PageBackground read = document->page(0)->background();
    if (kind == QLatin1String("colour")) {
        QCOMPARE(read.color, QColor(Qt::red));
        QCOMPARE(read.fillMode, PageBackground::TILED);
    } else if (kind == QLatin1String("hatch")) {
        QCOMPARE(read.fillMode, PageBackground::TILED);
        // Hatch style 1 is expected as an 8 x 8 tile with a black line along its top row on white.
        // All eight pixels of row 0 are checked, and one at 3,4 stands for the ground.
        const QImage tile = read.pixmap().toImage();
        QCOMPARE(tile.size(), QSize(8, 8));
        for (int x = 0; x < 8; ++x)
            QCOMPARE(QColor(tile.pixel(x, 0)), QColor(Qt::black));
        QCOMPARE(QColor(tile.pixel(3, 4)), QColor(Qt::white));
    } else if (kind == QLatin1String("picture")) {
        // A picture pattern is not repeated: it is painted in place on a transparent canvas as
        // large as the page, 800 x 600 by the default of backgroundPage.
        QCOMPARE(read.fillMode, PageBackground::UNTRANSFORMED);
        const QImage canvas = read.pixmap().toImage();
        QCOMPARE(canvas.size(), QSize(800, 600));
        // With the offset 10,20 and the size 100 x 50 the picture covers x from 10 to 109 and y
        // from 20 to 69. These two pixels are its first and last corners; the three below lie just
        // outside and have to stay transparent.
        QCOMPARE(QColor(canvas.pixel(10, 20)), QColor(Qt::blue));
        QCOMPARE(QColor(canvas.pixel(109, 69)), QColor(Qt::blue));
        QCOMPARE(qAlpha(canvas.pixel(9, 20)), 0);
        QCOMPARE(qAlpha(canvas.pixel(110, 20)), 0);
        QCOMPARE(qAlpha(canvas.pixel(10, 70)), 0);
    } else {
        QCOMPARE(read.gradient.type(), QGradient::LinearGradient);
        QCOMPARE(read.gradient.stops().size(), 2);
        // A gradient must not leave a valid plain colour behind as well, or the background would
        // carry two fills.
        QVERIFY(!read.color.isValid());
    }
}

// Page sizes for which no canvas can be painted. The picture itself is small and sound in each
// row, so only the size can be the reason for leaving the background out.
void TestSmartFileContent::hugeCanvasIsLeftOut_data()
{
    QTest::addColumn<QString>("size");
    // This is ten thousand million pixels, about 40 GB at four bytes each, so it has to be refused
    // before an image is allocated.
    QTest::newRow("100000 x 100000") << QStringLiteral("width=\"100000\" height=\"100000\"");
    QTest::newRow("not a number") << QStringLiteral("width=\"nan\" height=\"600\"");
    QTest::newRow("infinite") << QStringLiteral("width=\"inf\" height=\"600\"");
    QTest::newRow("negative") << QStringLiteral("width=\"-800\" height=\"600\"");
}

void TestSmartFileContent::hugeCanvasIsLeftOut()
{
    QFETCH(QString, size);
    // The text brings a foreground group of its own with one rectangle, ahead of the empty group
    // that backgroundPage adds. That rectangle is the object counted at the end of the test.
    const QString background
            = QStringLiteral("<defs><pattern id=\"p\"><image width=\"10\" height=\"10\" "
                             "xlink:href=\"%1\"/></pattern></defs>"
                             "<rect x=\"0\" y=\"0\" fill=\"url(#p)\"/>"
                             "<g class=\"foreground\"><rect x=\"1\" y=\"1\" width=\"5\" "
                             "height=\"5\"/></g>")
                      .arg(pngData(Qt::red, QSize(2, 2)));
    // The capture has to exist before the page is loaded, since the message is logged during the
    // load.
    LogCapture log;
    const auto document = loadPage(backgroundPage(background, size));
    QVERIFY(document && document->page(0));
    QVERIFY(document->page(0)->background().pixmap().isNull());
    QVERIFY(log.contains(QStringLiteral("background is left out")));
    // The page is read on.
    QCOMPARE(document->page(0)->objectList().size(), 1);
}

// A page's picture fill is painted on a canvas of the page's size. The canvases and the pictures
// painted on them take from the lesson's budget while it opens and give back what no page keeps,
// so thirty pages of photos each keep theirs, while canvases larger than the budget are left out
// with a note rather than taking gigabytes.
void TestSmartFileContent::pictureBackgroundsOfALessonKeepToItsBudget_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<bool>("allKept");
    // Thirty canvases of 1200 x 900 come to 32.4 million pixels, and every page is expected to
    // keep its picture.
    QTest::newRow("thirty photos") << 30 << QSize(1200, 900) << true;
    // Six canvases of 8000 x 8000 come to 384 million pixels. At least one page has to go without,
    // while the document still gets all six pages.
    QTest::newRow("canvases past the budget") << 6 << QSize(8000, 8000) << false;
    // Each canvas fits the pictures' share, but painting and packing forty of them would take
    // a minute: the lesson paints what its budget of painted pixels allows.
    QTest::newRow("forty painted canvases") << 40 << QSize(3000, 3000) << false;
}

// Builds a lesson with one coloured picture per page, loads it, and compares the process-wide
// pixel count with what the pages say they hold. Then it decodes and releases each picture in
// turn, which has to bring the count back to where it started.
void TestSmartFileContent::pictureBackgroundsOfALessonKeepToItsBudget()
{
    QFETCH(int, pages);
    QFETCH(QSize, canvas);
    QFETCH(bool, allKept);
    QStringList names;
    QList<QPair<QString, QByteArray>> entries;
    // Each page gets a hue of its own, so a picture that ends up on the wrong page is noticed.
    // Page 10, for example, gets 370 % 360 = 10. As 37 and 360 share no factor, hues repeat only
    // after 360 pages.
    const auto colourOf = [](int page) { return QColor::fromHsv((page * 37) % 360, 200, 200); };
    for (int page = 0; page < pages; ++page) {
        names << QStringLiteral("page%1.svg").arg(page);
        const QString fill
                = QStringLiteral("<defs><pattern id=\"p\" x=\"0\" y=\"0\"><image x=\"0\" "
                                 "y=\"0\" width=\"1200\" height=\"900\" xlink:href=\"%1\"/>"
                                 "</pattern></defs><rect x=\"0\" y=\"0\" width=\"100%%\" "
                                 "height=\"100%%\" fill=\"url(#p)\"/>")
                          .arg(pngData(colourOf(page), QSize(1200, 900)));
        const QString size = QStringLiteral("width=\"%1\" height=\"%2\"")
                                     .arg(canvas.width())
                                     .arg(canvas.height());
        entries.append({names.last(), backgroundPage(fill, size)});
    }
    // The manifest lists all page names, which are known only after the loop, yet it is put in as
    // the first entry of the package.
    entries.prepend(
            {QStringLiteral("imsmanifest.xml"), manifest({{QStringLiteral("Group"), names}})});
    const QString file = path(QStringLiteral("photos.notebook"));
    QVERIFY(writePackage(file, entries));

    // The count covers the whole process, so pictures held from elsewhere are in it too. Later
    // checks use the difference from this value and not the count itself.
    const qint64 heldBefore = DocumentBudget::pixelsHeldByAll();
    LogCapture log;
    const auto document = load(file);
    QCOMPARE(document->pageCount(), pages);
    // A page shown as the lesson opened may be decoding its picture again on a worker.
    const auto decoding = [&document]() {
        for (BPage *page : document->pages()) {
            if (page->isDecodingBackground())
                return true;
        }
        return false;
    };
    // Waits with the event loop running, so that a worker's result can be delivered. A plain check
    // in a busy loop would keep the pages from ever being told that their decode is done.
    QTRY_VERIFY(!decoding());
    const auto pagesHold = [&document]() {
        qint64 pixels = 0;
        for (BPage *page : document->pages())
            pixels += page->backgroundReservedPixels();
        return pixels;
    };
    // What the lesson holds is what its pages hold, once a decode they dropped gave its share
    // back.
    QTRY_COMPARE(DocumentBudget::pixelsHeldByAll() - heldBefore, pagesHold());
    const qint64 held = DocumentBudget::pixelsHeldByAll() - heldBefore;
    // The limit applies to the lesson as a whole and not to a page. On failure the message gives
    // the number of pixels actually held.
    QVERIFY2(held <= DocumentBudget::lessonBounds().picturePixels,
             qPrintable(QString::number(held)));
    int kept = 0;
    for (int index = 0; index < pages; ++index) {
        BPage *page = document->page(index);
        // Decodes the page's picture for this check. A null image means that the background was
        // left out on loading; such a page is skipped and does not count as kept.
        const QImage picture = page->decodedBackground().pixmap().toImage();
        if (picture.isNull())
            continue;
        ++kept;
        QCOMPARE(picture.size(), canvas);
        // This point is the middle of the 1200 x 900 picture, which lies at the top left. It is
        // therefore covered by the picture on the larger canvases too, and the expected colour is
        // the same in all rows.
        QCOMPARE(picture.pixel(600, 450), colourOf(index).rgba());
        // Released within the loop, so that only one decoded canvas of this check is held at a
        // time. The comparison with heldBefore after the loop also depends on every kept page
        // having been released.
        page->releaseDecodedBackground();
        QVERIFY(page->background().isReleased());
    }
    // Given back, the pictures return all of it.
    QCOMPARE(DocumentBudget::pixelsHeldByAll(), heldBefore);
    if (allKept) {
        QCOMPARE(kept, pages);
    } else {
        // How many pages keep a picture is left open; the test asks only that some go without and
        // that the log says so.
        QVERIFY(kept < pages);
        QVERIFY(log.contains(QStringLiteral("background is left out")));
    }
}

void TestSmartFileContent::backgroundsAreWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("colour") << QStringLiteral("colour");
    QTest::newRow("picture") << QStringLiteral("picture");
    QTest::newRow("gradient") << QStringLiteral("gradient");
    // A background left just as it is constructed: the save is expected to write neither a rect
    // nor a defs for it.
    QTest::newRow("none") << QStringLiteral("none");
}

// Sets one kind of background on an empty page, saves it and checks the elements of page0.svg.
// Colour and none end there; picture and gradient go on to be loaded again.
void TestSmartFileContent::backgroundsAreWritten()
{
    QFETCH(QString, kind);
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    PageBackground background;
    if (kind == QLatin1String("colour")) {
        background.color = QColor(0x12, 0x34, 0x56);
    } else if (kind == QLatin1String("picture")) {
        QImage tile(8, 8, QImage::Format_ARGB32);
        tile.fill(Qt::green);
        background.setPixmap(QPixmap::fromImage(tile));
    } else if (kind == QLatin1String("gradient")) {
        QLinearGradient gradient(0, 0, 100, 0);
        gradient.setColorAt(0, Qt::red);
        gradient.setColorAt(1, Qt::blue);
        background.gradient = gradient;
    }
    page->setBackground(background);
    const QString target = path(QStringLiteral("background.notebook"));
    QVERIFY(save(&document, target));
    const QList<Element> written = elements(entryData(target, QStringLiteral("page0.svg")));
    const QList<Element> rects = named(written, QStringLiteral("rect"));
    if (kind == QLatin1String("none")) {
        QVERIFY(rects.isEmpty());
        QVERIFY(named(written, QStringLiteral("defs")).isEmpty());
        return;
    }
    // The page has no objects, so the one rect in it can only be the background.
    QCOMPARE(rects.size(), 1);
    QCOMPARE(rects.first().value(QStringLiteral("width")), QStringLiteral("100%"));
    if (kind == QLatin1String("colour")) {
        QCOMPARE(rects.first().value(QStringLiteral("fill")), QStringLiteral("#123456"));
        QVERIFY(named(written, QStringLiteral("defs")).isEmpty());
        return;
    }
    // The rect refers to its brush by id. The pattern or gradient checked below has to carry the
    // same id 1, or the fill would point at nothing.
    QCOMPARE(rects.first().value(QStringLiteral("style")), QStringLiteral("fill:url(#1)"));
    const QList<Element> defs = named(written, QStringLiteral("defs"));
    QCOMPARE(defs.size(), 1);
    QCOMPARE(defs.first().value(QStringLiteral("class")), QStringLiteral("st_brush"));
    if (kind == QLatin1String("picture")) {
        const Element pattern = named(written, QStringLiteral("pattern")).value(0);
        QCOMPARE(pattern.value(QStringLiteral("class")), QStringLiteral("st_texture"));
        QCOMPARE(pattern.value(QStringLiteral("id")), QStringLiteral("1"));
        QCOMPARE(pattern.value(QStringLiteral("width")), QStringLiteral("8"));
        const Element image = named(written, QStringLiteral("image")).value(0);
        // The picture is stored as an entry of its own, and the address in the page has to be the
        // exact name of that entry.
        QVERIFY(entryNames(target).contains(image.value(QStringLiteral("xlink:href"))));
    } else {
        QCOMPARE(named(written, QStringLiteral("linearGradient"))
                         .value(0)
                         .value(QStringLiteral("id")),
                 QStringLiteral("1"));
    }
    // What is written reads back as the same kind of background.
    const auto reread = load(target);
    const PageBackground back = reread->page(0)->background();
    // Only picture and gradient get this far, as the branches for none and colour have returned
    // above.
    if (kind == QLatin1String("picture"))
        QCOMPARE(QColor(back.pixmap().toImage().pixel(3, 3)), QColor(Qt::green));
    else
        QCOMPARE(back.gradient.type(), QGradient::LinearGradient);
}

// Saves two pages whose pictures differ only in colour. If both were stored under one name, or a
// page took the other's picture on loading, the colours after the reload would not match.
void TestSmartFileContent::pagesKeepTheirOwnBackgroundPictures()
{
    BDocument document(BDocument::BoardDocument);
    const QList<QColor> colours = {Qt::red, Qt::blue};
    for (int i = 0; i < colours.size(); ++i) {
        // A new document already has a page, so only the second colour adds one. That is why
        // exactly two pages are expected after the reload.
        BPage *page = i == 0 ? document.currentPage() : document.addPage(QString(), QString());
        QImage tile(6, 6, QImage::Format_ARGB32);
        tile.fill(colours.at(i));
        PageBackground background;
        background.setPixmap(QPixmap::fromImage(tile));
        page->setBackground(background);
    }
    const QString target = path(QStringLiteral("two pictures.notebook"));
    QVERIFY(save(&document, target));
    checkWithTools(target);
    const auto reread = load(target);
    QCOMPARE(reread->pageCount(), 2);
    for (int i = 0; i < colours.size(); ++i)
        QCOMPARE(QColor(reread->page(i)->background().pixmap().toImage().pixel(2, 2)),
                 colours.at(i));
}

// Reads a pen with two picture inks and one line ink, checks the stamps they become, and then
// saves and reloads the stroke to see that nothing is lost or reordered.
void TestSmartFileContent::fancyPenInksAreRead()
{
    const QString pen
            = QStringLiteral(
                      "<g class=\"fancypen\" pentype=\"2\" stroke=\"#000000\" stroke-width=\"10\" "
                      "points=\"10,10 50,50 90,10\">"
                      "<g class=\"penink\" order=\"0\" inkstyle=\"2\"><image width=\"4\" "
                      "height=\"4\" "
                      "xlink:href=\"%1\"/></g>"
                      "<g class=\"penink\" order=\"1\" inkstyle=\"2\"><image width=\"4\" "
                      "height=\"4\" "
                      "xlink:href=\"%2\"/></g>"
                      "<g class=\"penink\" order=\"2\" inkstyle=\"1\"><polyline stroke=\"#00ff00\" "
                      "stroke-width=\"3\"/></g></g>")
                      .arg(pngData(Qt::red, QSize(4, 4)), pngData(Qt::blue, QSize(4, 4)));
    const auto document = loadPage(page(pen));
    auto *stroke = firstOf<BPath>(document->page(0));
    QVERIFY(stroke);
    QCOMPARE(stroke->objectType(), int(ToolSelection::T_PEN_FANCY));
    QCOMPARE(stroke->pen().widthF(), 10.0);
    const QList<TextureStamp> stamps = stroke->penInks();
    QCOMPARE(stamps.size(), 3);
    // The 4 x 4 pictures come back as 10 x 10, which is the stroke width: a stamp is scaled to the
    // stroke and does not keep the size its image element gives.
    QCOMPARE(stamps.at(0).pixmap().size(), QSize(10, 10));
    QCOMPARE(QColor(stamps.at(0).pixmap().toImage().pixel(5, 5)), QColor(Qt::red));
    QCOMPARE(QColor(stamps.at(1).pixmap().toImage().pixel(5, 5)), QColor(Qt::blue));
    QVERIFY(!stamps.at(2).hasPixmap());
    // A line ink has no picture, only a pen. Its width is the stroke's 10 plus the polyline's own
    // 3, which makes 13.
    QCOMPARE(stamps.at(2).pen().width(), 13);
    QCOMPARE(stamps.at(2).pen().color(), QColor(Qt::green));

    // Saved again, the inks keep their kinds and order.
    const QString target = path(QStringLiteral("pen.notebook"));
    QVERIFY(save(document.get(), target));
    const QList<Element> written = elements(entryData(target, QStringLiteral("page0.svg")));
    const QList<Element> inks = named(written, QStringLiteral("g"));
    QStringList styles;
    // Other groups of the page are in this list too, so it is narrowed by class. The styles are
    // gathered in document order, which makes the comparison below a check of the order as well.
    for (const Element &g : inks) {
        if (g.value(QStringLiteral("class")) == QLatin1String("penink"))
            styles << g.value(QStringLiteral("inkstyle"));
    }
    QCOMPARE(styles, QStringList({"2", "2", "1"}));
    QCOMPARE(named(written, QStringLiteral("polyline")).size(), 1);
    const auto reread = load(target);
    auto *back = firstOf<BPath>(reread->page(0));
    QVERIFY(back);
    QCOMPARE(back->penInks().size(), 3);
}

// Wide pens repeat one picture in many inks: each distinct picture is decoded, scaled and
// encoded once, and the inks share it.
void TestSmartFileContent::inksOfOnePictureAreDecodedAndWrittenOnce()
{
    const QString ink = QStringLiteral("<g class=\"penink\" inkstyle=\"2\"><image width=\"4\" "
                                       "height=\"4\" xlink:href=\"%1\"/></g>");
    const QString red = ink.arg(pngData(Qt::red, QSize(4, 4)));
    const QString pen = QStringLiteral("<g class=\"fancypen\" pentype=\"2\" stroke-width=\"16\" "
                                       "points=\"10,10 50,50\">")
                        + red.repeated(3) + ink.arg(pngData(Qt::blue, QSize(4, 4)))
                        + QStringLiteral("</g>");
    const auto document = loadPage(page(pen));
    auto *stroke = firstOf<BPath>(document->page(0));
    QVERIFY(stroke);
    const QList<TextureStamp> stamps = stroke->penInks();
    QCOMPARE(stamps.size(), 4);
    // Copies of one QPixmap share their data and have equal cache keys, while two pixmaps decoded
    // separately from the same bytes do not. Equal keys therefore prove that the picture was
    // decoded once.
    QCOMPARE(stamps.at(1).pixmap().cacheKey(), stamps.at(0).pixmap().cacheKey());
    QCOMPARE(stamps.at(2).pixmap().cacheKey(), stamps.at(0).pixmap().cacheKey());
    QVERIFY(stamps.at(3).pixmap().cacheKey() != stamps.at(0).pixmap().cacheKey());
    // The stroke is 16 wide, so 8,8 is the middle of a stamp scaled to it.
    QCOMPARE(QColor(stamps.at(2).pixmap().toImage().pixel(8, 8)), QColor(Qt::red));
    QCOMPARE(QColor(stamps.at(3).pixmap().toImage().pixel(8, 8)), QColor(Qt::blue));

    const QString target = path(QStringLiteral("shared inks.notebook"));
    QVERIFY(save(document.get(), target));
    const QList<Element> images = named(elements(entryData(target, QStringLiteral("page0.svg"))),
                                        QStringLiteral("image"));
    // Sharing must not drop inks: all four image elements are written, but they name only two
    // entries, one for red and one for blue.
    QCOMPARE(images.size(), 4);
    QSet<QString> references;
    for (const Element &image : images)
        references.insert(image.value(QStringLiteral("xlink:href")));
    QCOMPARE(references.size(), 2);
    const auto reread = load(target);
    auto *back = firstOf<BPath>(reread->page(0));
    QVERIFY(back);
    QCOMPARE(back->penInks().size(), 4);
    QCOMPARE(QColor(back->penInks().at(3).pixmap().toImage().pixel(8, 8)), QColor(Qt::blue));
}

void TestSmartFileContent::drawnInksBecomeStamps()
{
    // The inks here are drawings, not pictures: a path in a penink group and a rect in a metafile
    // group. Both are 12 x 12, the same as the stroke width, so each should fill its stamp
    // completely.
    const QString pen = QStringLiteral(
            "<g class=\"fancypen\" pentype=\"2\" stroke-width=\"12\" points=\"0,0 40,40\">"
            "<g class=\"penink\"><path d=\"M0,0 L12,0 L12,12 L0,12 Z\" fill=\"#0000ff\" "
            "stroke=\"none\"/></g>"
            "<g class=\"metafile\"><rect x=\"0\" y=\"0\" width=\"12\" height=\"12\" "
            "fill=\"#00ff00\" stroke=\"none\"/></g>"
            "</g><rect x=\"100\" y=\"100\" width=\"5\" height=\"5\"/>");
    const auto document = loadPage(page(pen));
    BPage *read = document->page(0);
    auto *stroke = firstOf<BPath>(read);
    QVERIFY(stroke);
    QCOMPARE(stroke->objectType(), int(ToolSelection::T_PEN_FANCY));
    const QList<TextureStamp> stamps = stroke->penInks();
    QCOMPARE(stamps.size(), 2);
    QCOMPARE(stamps.at(0).pixmap().size(), QSize(12, 12));
    QCOMPARE(QColor(stamps.at(0).pixmap().toImage().pixel(6, 6)), QColor(Qt::blue));
    QCOMPARE(QColor(stamps.at(1).pixmap().toImage().pixel(6, 6)), QColor(Qt::green));
    // The ink drawings stay off the page; what follows the pen is read on.
    QCOMPARE(read->objectList().size(), 2);
}

// Gives a pen 70 inks with an absurd line width and checks both limits: the number of inks kept
// and the width of each pen.
void TestSmartFileContent::tooManyInksAreLeftOut()
{
    QString inks;
    // QPen::width is an int, and 1e30 is far beyond what an int can hold. The width has to be
    // limited while it is still a floating-point number.
    for (int i = 0; i < 70; ++i)
        inks += QStringLiteral("<g class=\"penink\"><polyline stroke-width=\"1e30\"/></g>");
    LogCapture log;
    const auto document = loadPage(
            page(QStringLiteral("<g class=\"fancypen\" stroke-width=\"5\" points=\"0,0 9,9\">%1</g>"
                                "<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\"/>")
                         .arg(inks)));
    auto *stroke = firstOf<BPath>(document->page(0));
    QVERIFY(stroke);
    // Of the 70 inks the first 64 stay and six are left out. The stroke itself is kept, and so is
    // the rectangle after it, which gives two objects on the page.
    QCOMPARE(stroke->penInks().size(), 64);
    QCOMPARE(stroke->penInks().first().pen().width(), 1024);
    QVERIFY(log.contains(QStringLiteral("inks past 64 are left out")));
    QCOMPARE(document->page(0)->objectList().size(), 2);
}

void TestSmartFileContent::magicPenIsWrittenResampled()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    auto *magic = dynamic_cast<BPath *>(page->addPath({{0, 0}, {100, 0}, {100, 100}}));
    QVERIFY(magic);
    // Changing the type turns an ordinary path into a magic pen that has no stamps.
    magic->setObjectType(ToolSelection::T_PEN_MAGIC);
    const QString target = path(QStringLiteral("magic.notebook"));
    QVERIFY(save(&document, target));
    const QList<Element> written = elements(entryData(target, QStringLiteral("page0.svg")));
    Element pen;
    // Looks for the group written for the pen. If there is none, the element stays empty and the
    // pentype check below fails.
    for (const Element &g : named(written, QStringLiteral("g"))) {
        if (g.value(QStringLiteral("class")) == QLatin1String("fancypen"))
            pen = g;
    }
    QCOMPARE(pen.value(QStringLiteral("pentype")), QStringLiteral("3"));
    // Without a stamp picture there is no step: the stroke's own points are written.
    QCOMPARE(pen.value(QStringLiteral("points")), QStringLiteral("0,0 100,0 100,100"));
}

// Saves and reloads a textured stroke twice, each time from the document read last. Anything a
// round changes, such as the band's width or its texture, would show by the second one.
void TestSmartFileContent::textureBandStaysABandWhenSavedAgain()
{
    BDocument document(BDocument::BoardDocument);
    QImage grain(8, 8, QImage::Format_ARGB32);
    grain.fill(Qt::darkGreen);
    // One yellow pixel away from the middle marks the texture. It tells the real texture from a
    // plain green fill and from one that was mirrored or shifted.
    grain.setPixelColor(1, 1, Qt::yellow);
    QVERIFY(addTextureStroke(document.currentPage(), QPointF(20, 20), QPointF(200, 120), 10,
                             grain));

    // Read back while a texture pen with another texture is in hand, and saved once more.
    ToolSelection *tools = ToolSelection::instance();
    const ToolSelection::Tools toolBefore = tools->currentTool();
    tools->setCurrentTool(ToolSelection::T_PEN_TEXTURE);
    ToolSelection::ToolParams params = tools->currentParams();
    QImage other(4, 4, QImage::Format_ARGB32);
    other.fill(Qt::red);
    // A red 4 x 4 texture differs from the stroke's in size and in colour. If loading took the
    // texture from the current tool, the checks on the band would fail.
    params.texture = QPixmap::fromImage(other);
    tools->setCurrentParams(params, false);
    std::unique_ptr<BDocument> reread;
    BDocument *saving = &document;
    for (int round = 1; round <= 2; ++round) {
        const QString target = path(QStringLiteral("band %1.notebook").arg(round));
        QVERIFY(save(saving, target));
        reread = load(target);
        // The assignment above has just destroyed the document of the previous round, so this
        // pointer has to move to the new one before the next save uses it.
        saving = reread.get();
        auto *band = firstOf<BPath>(reread->page(0));
        QVERIFY(band);
        QCOMPARE(band->penInks().size(), 1);
        const TextureStamp ink = band->penInks().first();
        // A band is an ink without a picture whose pen paints with a texture brush. Had it become
        // a stamp, the picture would be repeated along the stroke and not run through it.
        QVERIFY(!ink.hasPixmap());
        // The same 20 is expected in both rounds, so a width that is added on while reading has to
        // be taken off again while writing.
        QCOMPARE(ink.pen().width(), 20);
        QCOMPARE(ink.pen().brush().style(), Qt::TexturePattern);
        const QImage texture = ink.pen().brush().textureImage();
        QCOMPARE(texture.size(), grain.size());
        QCOMPARE(QColor(texture.pixel(1, 1)), QColor(Qt::yellow));
    }
    // The tool selection is one instance for the whole process, so the tool that was current
    // before goes back for the tests that follow.
    tools->setCurrentTool(toolBefore);
}

// The stroke is 200 long and has 3 points of its own. A usable step gives 200 / step points: 50
// gives 4 and 25 gives 8. The rows that expect 3 are those where the stroke has to come back as it
// was.
void TestSmartFileContent::resamplingNeedsAPositiveStep_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("points");
    QTest::newRow("every 50") << 50.0 << 4;
    QTest::newRow("every 25") << 25.0 << 8;
    QTest::newRow("zero") << 0.0 << 3;
    QTest::newRow("negative") << -10.0 << 3;
    // NaN is neither above nor below zero, so a check written as "spacing <= 0" would miss it.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 3;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 3;
    // The step is positive and finite, but it would take 200 / 1e-9, or 200 thousand million
    // points. There has to be a limit on the count as well as on the sign.
    QTest::newRow("far too fine") << 1e-9 << 3;
}

void TestSmartFileContent::resamplingNeedsAPositiveStep()
{
    QFETCH(double, spacing);
    QFETCH(int, points);
    QPainterPath stroke(QPointF(0, 0));
    stroke.lineTo(100, 0);
    stroke.lineTo(100, 100);
    const QPainterPath resampled
            = SmartFile_SavePage::SmartFile_SaveObject::resampledStroke(stroke, spacing);
    QCOMPARE(resampled.elementCount(), points);
    QCOMPARE(QPointF(resampled.elementAt(0)), QPointF(0, 0));
    // With a step of 50 the points lie at 0, 50, 100 and 150 along the stroke. The third is the
    // corner at 100,0, which shows that distance carries on from one line to the next; the end at
    // 200 is not added.
    if (points == 4)
        QCOMPARE(QPointF(resampled.elementAt(2)), QPointF(100, 0));
}

// Saves a table of two rows and two columns with text, a shaded cell and a coloured cell, checks
// the written elements, and compares the table read back with the original cell by cell.
void TestSmartFileContent::tableIsWrittenAndReadBack()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    auto *table = new Table;
    QVector<TableCell *> cells;
    // The cells go in row by row, each 120 x 40. The indexes used further down mean 0 top left, 1
    // top right, 2 bottom left and 3 bottom right.
    cells << makeCell(QRectF(100, 100, 120, 40), page, QStringLiteral("north"))
          << makeCell(QRectF(220, 100, 120, 40), page, QString())
          << makeCell(QRectF(100, 140, 120, 40), page, QString())
          << makeCell(QRectF(220, 140, 120, 40), page, QStringLiteral("east"));
    cells.at(1)->shadeCell();
    cells.at(2)->setBrush(QBrush(QColor(0, 128, 0)));
    table->setCells(cells, false);
    page->addObject(table);

    const QString target = path(QStringLiteral("table.notebook"));
    QVERIFY(save(&document, target));
    checkWithTools(target);
    const QList<Element> written = elements(entryData(target, QStringLiteral("page0.svg")));
    QStringList shown;
    QStringList fills;
    // The page's root element is an svg as well, so cells are told apart by their class. The
    // shaded cell, index 1, is the one written with st_cellshow 0.
    for (const Element &cell : named(written, QStringLiteral("svg"))) {
        if (cell.value(QStringLiteral("class")) == QLatin1String("cell"))
            shown << cell.value(QStringLiteral("st_cellshow"));
    }
    QCOMPARE(shown, QStringList({"1", "0", "1", "1"}));
    QStringList ids;
    // Ids are gathered over the whole page in document order. They have to run on without gaps or
    // repeats, from 1 for the table to 5 for its last cell.
    for (const Element &element : written) {
        if (element.has(QStringLiteral("st_id")))
            ids << element.name + QLatin1Char('=') + element.value(QStringLiteral("st_id"));
        if (element.name == QLatin1String("st_cellset"))
            fills << element.value(QStringLiteral("st_cellfill"));
    }
    QCOMPARE(ids, QStringList({"st_tableset=1", "st_cellset=2", "st_cellset=3", "st_cellset=4",
                               "st_cellset=5"}));
    // A cell without a brush is written as "none", and the green 0,128,0 as its hex form. Index 1
    // is not checked here, as that cell is shaded.
    QCOMPARE(fills.at(0), QStringLiteral("none"));
    QCOMPARE(fills.at(2), QStringLiteral("#008000"));

    const auto reread = load(target);
    auto *back = firstOf<Table>(reread->page(0));
    QVERIFY(back);
    const QVector<TableCell *> backCells = back->cells();
    QCOMPARE(backCells.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // Cell rectangles are in the coordinates of their table, and the loaded table may sit at
        // another origin. Both sides are mapped to the scene first, so only the real position on
        // the page counts.
        QCOMPARE(back->sceneTransform().mapRect(backCells.at(i)->rect()),
                 table->sceneTransform().mapRect(cells.at(i)->rect()));
        QCOMPARE(backCells.at(i)->isShaded(), i == 1);
    }
    QCOMPARE(plainText(backCells.at(0)->textObject()), QStringLiteral("north"));
    QCOMPARE(plainText(backCells.at(3)->textObject()), QStringLiteral("east"));
    QVERIFY(!backCells.at(1)->textObject());
    QCOMPARE(backCells.at(2)->brush().color(), QColor(0, 128, 0));
    // Cell texts belong to their cells, not to the page.
    QCOMPARE(reread->page(0)->objectList().size(), 1);
}

// Reads a table of three cells: one without a fill, one red, and one whose x is not a number and
// whose width is 1e300. The last has to be dropped with a log message, while the other two stay.
void TestSmartFileContent::cellFillsAreRead()
{
    const QString table = QStringLiteral(
            "<g class=\"table\"><st_tableset stroke=\"#000000\" stroke-width=\"1\"/>"
            "<svg class=\"cell\" st_cellshow=\"1\" x=\"0\" y=\"0\" width=\"50\" height=\"20\">"
            "<st_cellset st_cellfill=\"none\"/></svg>"
            "<svg class=\"cell\" st_cellshow=\"1\" x=\"50\" y=\"0\" width=\"50\" height=\"20\">"
            "<st_cellset st_cellfill=\"#ff0000\"/></svg>"
            "<svg class=\"cell\" st_cellshow=\"1\" x=\"nan\" y=\"0\" width=\"1e300\" "
            "height=\"20\"><st_cellset st_cellfill=\"#ff0000\"/></svg></g>");
    LogCapture log;
    const auto document = loadPage(page(table));
    auto *read = firstOf<Table>(document->page(0));
    QVERIFY(read);
    QCOMPARE(read->cells().size(), 2);
    // The fill "none" has to give no brush at all; a solid brush in some default colour would hide
    // the page behind the cell.
    QCOMPARE(read->cells().at(0)->brush().style(), Qt::NoBrush);
    QCOMPARE(read->cells().at(1)->brush().style(), Qt::SolidPattern);
    QCOMPARE(read->cells().at(1)->brush().color(), QColor(Qt::red));
    QVERIFY(log.contains(QStringLiteral("table cell is left out")));
}

void TestSmartFileContent::wholeLessonComesBack()
{
    // German writes a decimal comma. The point at x 10.5 below would become "10,5" and read as two
    // coordinates if a number were formatted by the default locale. The locale stays in force for
    // the reload as well and is put back by cleanup.
    QLocale::setDefault(QLocale(QLocale::German));
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    PageBackground hatch;
    // Style 2 is checked further down as a tile with a black left column: pixel 0,5 is black and
    // 3,5 white. It is the upright counterpart of style 1 in backgroundsAreRead.
    SmartFile::applyHatchPattern(hatch, QStringLiteral("#000000"), QStringLiteral("#ffffff"),
                                 QStringLiteral("2"));
    page->setBackground(hatch);
    auto *magic = dynamic_cast<BPath *>(page->addPath({{10.5, 10}, {200, 30}}));
    QVERIFY(magic);
    magic->setObjectType(ToolSelection::T_PEN_MAGIC);
    auto *table = new Table;
    table->setCells({makeCell(QRectF(300, 300, 80, 30), page, QStringLiteral("cell")),
                     makeCell(QRectF(380, 300, 80, 30), page, QString())},
                    false);
    page->addObject(table);
    BObject *group = page->addGroup({page->addRectangle(QRectF(10, 400, 40, 30)),
                                     page->addRectangle(QRectF(60, 400, 40, 30))});
    // The lock belongs to the group and not to its rectangles, so it is the group read back that
    // is asked for it.
    group->setLocked(true);

    const QString target = path(QStringLiteral("lesson.notebook"));
    QVERIFY(save(&document, target));
    checkWithTools(target);
    const auto reread = load(target);
    BPage *back = reread->page(0);
    QVERIFY(back);
    const QImage tile = back->background().pixmap().toImage();
    QCOMPARE(tile.size(), QSize(8, 8));
    QCOMPARE(QColor(tile.pixel(0, 5)), QColor(Qt::black));
    QCOMPARE(QColor(tile.pixel(3, 5)), QColor(Qt::white));
    auto *stroke = firstOf<BPath>(back);
    bool fancy = false;
    // The magic pen comes back with the type of a fancy pen. That a BPath was found says nothing
    // about its kind, so the objects' types are searched as well.
    for (BObject *object : back->objectList(false, true))
        fancy = fancy || object->objectType() == ToolSelection::T_PEN_FANCY;
    QVERIFY(stroke);
    QVERIFY(fancy);
    auto *backTable = firstOf<Table>(back);
    QVERIFY(backTable);
    QCOMPARE(backTable->cells().size(), 2);
    QCOMPARE(plainText(backTable->cells().at(0)->textObject()), QStringLiteral("cell"));
    auto *backGroup = firstOf<BGroup>(back);
    QVERIFY(backGroup);
    QVERIFY(backGroup->isLocked());
}

void TestSmartFileContent::pictureAddressesAreNoFileNames_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a picture") << pngData(Qt::green, QSize(3, 2)) << true;
    QTest::newRow("a picture of a named type")
            << pngData(Qt::green, QSize(3, 2))
                       .replace(QStringLiteral("data:;"), QStringLiteral("DATA:image/png;"))
            << true;
    const qint64 longest = DocumentBudget::lessonBounds().longestAddress;
    // The 22 characters of the prefix take the address just past the limit. The letter A is valid
    // in base64, so the text has no bad character that could get it refused for another reason.
    QTest::newRow("an address past the longest")
            << QStringLiteral("data:image/png;base64,") + QString(int(longest), QLatin1Char('A'))
            << false;
}

// A picture given in its address is written to a file of its own within the lesson's budget, or
// left out with the lesson's message; the address is never looked for as a file, nor logged
// whole.
void TestSmartFileContent::pictureAddressesAreNoFileNames()
{
    QFETCH(QString, address);
    QFETCH(bool, kept);
    LogCapture log;
    // The spy has to be connected before the load, as notices sent earlier would not be counted.
    QSignalSpy notices(m_file.get(), &IOPages::loadNotice);
    const auto document
            = loadPage(page(QStringLiteral("<image x=\"10\" y=\"10\" width=\"30\" height=\"20\" "
                                           "xlink:href=\"%1\"/><rect x=\"1\" y=\"1\" width=\"5\" "
                                           "height=\"5\"/>")
                                    .arg(address)));
    QVERIFY(document && document->page(0));
    QString picture;
    for (BObject *object : document->page(0)->objectList()) {
        if (auto *image = dynamic_cast<BImage *>(object))
            picture = image->sourcePath();
    }
    // A kept picture is found again as a real file through the image's source path, and its last
    // pixel, 2,1 of 3 x 2, is still green. One that is left out leads to no file and to exactly
    // one notice.
    if (kept) {
        QVERIFY(QFileInfo(picture).isFile());
        QCOMPARE(QImage(picture).pixelColor(2, 1), QColor(Qt::green));
        QCOMPARE(notices.count(), 0);
    } else {
        QVERIFY(!QFileInfo(picture).isFile());
        QCOMPARE(notices.count(), 1);
        QVERIFY(notices.first().first().toString().contains(QStringLiteral("pictures past")));
    }
    // The rest of the page is read.
    QVERIFY(document->page(0)->objectList().size() >= 1);
    // The address in the last row is far too long for a log line of at most 1000 characters. A
    // failing line is itself cut to 200 for the message, so that the test report does not print it
    // whole.
    for (const QString &line : qAsConst(log.lines))
        QVERIFY2(line.size() <= 1000, qPrintable(line.left(200)));
}

// The test class is declared in a .cpp file, so the moc code for its Q_OBJECT has to be included
// at the end, where the class is already known.
TAVRIN_TEST_MAIN(TestSmartFileContent)
#include "tst_smartfile_content.moc"
