// The IWB format: what a save puts into the package and its content document, and what a load
// of such a file (ours or another program's) gives back.
#include "base/documentbudget.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "formats/iwb/iwbfile.h"
#include "formats/iwb/iwbfixture.h"
#include "model/bgroup.h"
#include "model/boardviewaccess.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "storage/documents/documentfixture.h"
#include "storage/zip/externaltool.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace DocumentFixture;
using namespace IwbFixture;

// Qt Test runs init() and cleanup() around every test function and every data row, so no row sees
// the files or the IwbFile of another. Within one test, save() and load() share the same IwbFile
// and switch its document each time. Most checks read the saved package through the fixture rather
// than through IwbFile, so that a mistake made the same way in writing and reading still shows.
class TestIwbFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onePictureMakesContentAndPictureEntries();
    void backgroundPicturePosture_data();
    void backgroundPicturePosture();
    void photoBackgroundGivesBackItsPixels();
    void documentWithoutPagesHasAnEmptyPageSet();
    void filesOfOneNameKeepApartAndSharedFilesAreStoredOnce();
    void picturesInsideGroupsArePacked();
    void missingPictureFileIsLeftOut();
    void ownFileReadsBack_data();
    void ownFileReadsBack();
    void viewBoxIsReadInBothSpellings();
    void bareContentKeepsItsShapes();
    void elementFlagsAndLinks();
    void appendedFileLeavesTextsOfTheDocument();
    void singlePageWithoutPageSetIsOnePage();
    void tenRoundTripsKeepPlacesAndPageSize();
    void pageWithoutColourIsNotWrittenBlack();

private:
    bool save(BDocument *document, const QString &target);
    std::unique_ptr<BDocument> load(const QString &source, int *errors = nullptr);
    // The path lies in the temporary folder of the running test and is gone after cleanup().
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void checkWithTools(const QString &package, const QStringList &expectedEntries);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Kept as a member because tests also ask it for metadata() after a load, and attach a signal
    // spy to it before one.
    std::unique_ptr<IwbFile> m_file;
};

void TestIwbFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QDir(m_dir->path()).mkpath(QStringLiteral("pics"));
    QDir(m_dir->path()).mkpath(QStringLiteral("other"));
    m_file = std::make_unique<IwbFile>();
    // Numbers and text start from the C locale whatever the machine is set to; ownFileReadsBack()
    // changes it on purpose.
    QLocale::setDefault(QLocale::c());
}

// Runs after a failed test as well, so a locale changed by a row that stopped half way does not
// reach the next one. The IwbFile goes before the folder that holds the packages it worked on.
void TestIwbFile::cleanup()
{
    m_file.reset();
    m_dir.reset();
    QLocale::setDefault(QLocale::c());
}

// Sets the document on every call, because an earlier load() in the same test has left the shared
// IwbFile pointing at another one.
bool TestIwbFile::save(BDocument *document, const QString &target)
{
    m_file->setDocument(document);
    return m_file->save(target);
}

// Reads the source into a new board document, which the caller owns. The return value of
// IwbFile::load() is not looked at; tests that care pass errors and get the number of loadError
// signals instead.
std::unique_ptr<BDocument> TestIwbFile::load(const QString &source, int *errors)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_file->setDocument(document.get());
    // The spy has to exist before the load, since it counts only what is emitted while it is
    // connected. Being local, it starts from zero on every call.
    QSignalSpy failures(m_file.get(), &IOPages::loadError);
    m_file->load(source, QString(), true);
    // Callers start their counter at -1, so a value that was not filled in fails their comparison
    // with 0.
    if (errors)
        *errors = failures.count();
    return document;
}

// Has programs unrelated to this code read the package, which catches an archive that only our own
// reader accepts. Tools that are not installed are passed over. A failed check in here returns
// from this helper alone, and the calling test goes on with its next statement.
void TestIwbFile::checkWithTools(const QString &package, const QStringList &expectedEntries)
{
    // With -t unzip unpacks every entry in memory and compares checksums without writing files.
    const ExternalTool::Result unzip = ExternalTool::run(
            ExternalTool::find(QStringLiteral("unzip")), {QStringLiteral("-t"), package});
    if (unzip.started)
        QVERIFY2(unzip.exitCode == 0, unzip.output.constData());
    // testzip() gives the name of the first damaged entry, or None. The printed names follow the
    // archive's directory, so the comparison below covers their order as well as their presence.
    const ExternalTool::Result python
            = ExternalTool::python(QStringLiteral("import sys, zipfile\n"
                                                  "z = zipfile.ZipFile(sys.argv[1])\n"
                                                  "assert z.testzip() is None\n"
                                                  "print(','.join(z.namelist()))"),
                                   {package});
    if (python.started) {
        QVERIFY2(python.exitCode == 0, python.errors.constData());
        QCOMPARE(QString::fromUtf8(python.output.trimmed()),
                 expectedEntries.join(QLatin1Char(',')));
    }
    // xmllint reads a plain file, so the content document is first taken out of the package.
    const QString contentFile = path(QStringLiteral("checked-content.xml"));
    QVERIFY(writeBytes(contentFile, entryData(package, QStringLiteral("content.xml"))));
    // --noout suppresses the printed copy; the exit code then tells whether the document is
    // well-formed.
    const ExternalTool::Result xmllint
            = ExternalTool::run(ExternalTool::find(QStringLiteral("xmllint")),
                                {QStringLiteral("--noout"), contentFile});
    if (xmllint.started)
        QVERIFY2(xmllint.exitCode == 0, xmllint.errors.constData());
    // Placed last so that the xmllint check has run even where the zip tools are absent. A missing
    // xmllint alone does not skip the test.
    if (!unzip.started && !python.started)
        QSKIP("Neither unzip nor python3 is installed to read the package");
}

// The basic shape of a package: which entries it has, how the page size is written, and how the
// background and a picture are tied to their iwb records through matching "id" and "ref" values.
void TestIwbFile::onePictureMakesContentAndPictureEntries()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    const QString cat = writePicture(path(QStringLiteral("pics/cat.png")), Qt::green);
    BImage *picture = addPicture(page, cat);
    QVERIFY(picture);
    const QString package = path(QStringLiteral("t4.iwb"));
    QVERIFY(save(&document, package));

    // The content document comes first and the pictures follow it; QStringList comparison makes
    // the order part of the check.
    QCOMPARE(entryNames(package),
             QStringList({QStringLiteral("content.xml"), QStringLiteral("cat.png")}));
    // The picture is stored byte for byte, not decoded and encoded again.
    QCOMPARE(entryData(package, QStringLiteral("cat.png")), readBytes(cat));
    // Saving leaves the document as it was: the picture still comes from its own file.
    QCOMPARE(picture->sourcePath(), cat);

    const QList<Element> all = elements(entryData(package, QStringLiteral("content.xml")));
    QVERIFY(!all.isEmpty());
    QCOMPARE(all.first().name, QStringLiteral("iwb"));
    QCOMPARE(all.first().value(QStringLiteral("version")), QStringLiteral("1.0"));
    // The page is as large as the board shows it (without a board, the screen), whatever
    // its content covers.
    const QSize area = BoardViewAccess::boardPageSize();
    // An empty size would be written as "0 0 0 0" and the comparisons below would pass on a
    // useless page.
    QVERIFY(!area.isEmpty());
    const QString width = QString::number(area.width());
    const QString height = QString::number(area.height());
    const Element svg = named(all, QStringLiteral("svg:svg")).value(0);
    QCOMPARE(svg.value(QStringLiteral("width")), width);
    QCOMPARE(svg.value(QStringLiteral("height")), height);
    QCOMPARE(svg.value(QStringLiteral("viewBox")), QStringLiteral("0 0 %1 %2").arg(width, height));
    // elements() keeps prefixes, so this catches a picture written as a bare "image" that the
    // search for svg:image below would not notice.
    QVERIFY(named(all, QStringLiteral("image")).isEmpty());
    // The lowercase spelling is accepted on reading, as viewBoxIsReadInBothSpellings() shows, but
    // must not be written.
    QVERIFY(!svg.has(QStringLiteral("viewbox")));

    const Element rect = find(all, QStringLiteral("svg:rect"), QStringLiteral("id"),
                              QStringLiteral("background-color"));
    QCOMPARE(rect.value(QStringLiteral("x")), QStringLiteral("0"));
    QCOMPARE(rect.value(QStringLiteral("y")), QStringLiteral("0"));
    QCOMPARE(rect.value(QStringLiteral("fill")), page->background().color.name());
    // What makes the rectangle a background is this separate record: its "ref" names the
    // rectangle's id and it carries background="true".
    const Element marker = find(all, QStringLiteral("iwb:element"), QStringLiteral("ref"),
                                QStringLiteral("background-color"));
    QCOMPARE(marker.value(QStringLiteral("background")), QStringLiteral("true"));
    const Element link
            = find(all, QStringLiteral("iwb:link"), QStringLiteral("ref"), picture->objectId());
    QCOMPARE(link.value(QStringLiteral("file")), QStringLiteral("internal"));
    // One link for the one picture file. The colour rectangle has an iwb:element but no file, so
    // it gets no link.
    QCOMPARE(named(all, QStringLiteral("iwb:link")).size(), 1);
    // Without a background picture the element must be absent; find() reports that by an empty
    // name.
    QVERIFY(find(all, QStringLiteral("svg:image"), QStringLiteral("id"),
                 QStringLiteral("background-image"))
                    .name.isEmpty());

    // Objects are SVG elements, as the background is.
    const Element image
            = find(all, QStringLiteral("svg:image"), QStringLiteral("id"), picture->objectId());
    QCOMPARE(image.value(QStringLiteral("xlink:href")), QStringLiteral("cat.png"));

    checkWithTools(package, {QStringLiteral("content.xml"), QStringLiteral("cat.png")});
}

// The posture column is the text expected in the file, the complaint column whether saving logs an
// error. Three fill modes share "by-position", which is why the test cannot expect each of them
// back unchanged.
void TestIwbFile::backgroundPicturePosture_data()
{
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<QString>("posture");
    QTest::addColumn<bool>("complaint");
    QTest::newRow("tiled") << int(PageBackground::TILED) << QStringLiteral("repeated") << false;
    QTest::newRow("stretched") << int(PageBackground::STRETCHED)
                               << QStringLiteral("stretched-to-fill") << false;
    QTest::newRow("centred") << int(PageBackground::CENTER) << QStringLiteral("by-position")
                             << false;
    QTest::newRow("untransformed")
            << int(PageBackground::UNTRANSFORMED) << QStringLiteral("by-position") << false;
    QTest::newRow("stretched, forced")
            << int(PageBackground::STRETCHED_FORCED) << QStringLiteral("by-position") << true;
}

// Saves a picture background in every fill mode, checks the written posture, then loads the
// package and checks what the fill mode has turned into.
void TestIwbFile::backgroundPicturePosture()
{
    QFETCH(int, fillMode);
    QFETCH(QString, posture);
    QFETCH(bool, complaint);

    BDocument document(BDocument::BoardDocument);
    BPage *first = document.currentPage();
    PageBackground background = first->background();
    // A small plain tile is enough: its size and one pixel identify it after the round trip.
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::magenta);
    background.setPixmap(QPixmap::fromImage(tile));
    background.color = QColor(10, 20, 30);
    background.fillMode = PageBackground::BgType(fillMode);
    first->setBackground(background);
    // The second page's background is its own, at the start of its page.
    BPage *second = document.addPage(QString(), QStringLiteral("Default"));
    PageBackground other = second->background();
    other.setPixmap(QPixmap::fromImage(tile));
    second->setBackground(other);

    // Must be created before the save whose messages it collects.
    LogCapture log;
    const QString package = path(QStringLiteral("background.iwb"));
    QVERIFY(save(&document, package));
    // Compares in both directions: the forced mode has to log the message, and the other modes
    // must not.
    QCOMPARE(log.contains(QStringLiteral("Error, unhandled background fit type.")), complaint);

    // The second page's picture gets the suffix "-2" although both pages use the same pixels, so
    // the two backgrounds do not share an entry.
    QCOMPARE(entryNames(package),
             QStringList({QStringLiteral("content.xml"), QStringLiteral("background-image.png"),
                          QStringLiteral("background-image-2.png")}));
    const QList<Element> all = elements(entryData(package, QStringLiteral("content.xml")));
    // The fill is the colour in hexadecimal: 10, 20, 30 becomes 0a, 14, 1e.
    QCOMPARE(find(all, QStringLiteral("svg:rect"), QStringLiteral("id"),
                  QStringLiteral("background-color"))
                     .value(QStringLiteral("fill")),
             QStringLiteral("#0a141e"));
    const Element image = find(all, QStringLiteral("svg:image"), QStringLiteral("id"),
                               QStringLiteral("background-image"));
    QCOMPARE(image.value(QStringLiteral("xlink:href")), QStringLiteral("background-image.png"));
    // Colour and picture have separate records; the posture is looked up on the one that refers to
    // the picture.
    const Element marker = find(all, QStringLiteral("iwb:element"), QStringLiteral("ref"),
                                QStringLiteral("background-image"));
    QCOMPARE(marker.value(QStringLiteral("background")), QStringLiteral("true"));
    QCOMPARE(marker.value(QStringLiteral("background-posture")), posture);
    QCOMPARE(find(all, QStringLiteral("iwb:link"), QStringLiteral("ref"),
                  QStringLiteral("background-image"))
                     .value(QStringLiteral("file")),
             QStringLiteral("internal"));

    // The picture and its posture come back on the first page.
    int errors = -1;
    auto loaded = load(package, &errors);
    QCOMPARE(errors, 0);
    QCOMPARE(loaded->pageCount(), 2);
    const PageBackground read = loaded->page(0)->background();
    QCOMPARE(read.color, QColor(10, 20, 30));
    QCOMPARE(read.pixmap().size(), QSize(8, 8));
    QCOMPARE(read.pixmap().toImage().pixelColor(3, 3), QColor(Qt::magenta));
    // "by-position" is read back as CENTER. UNTRANSFORMED and the forced mode therefore both
    // return as CENTER, while TILED, STRETCHED and CENTER return as themselves.
    const int expected = complaint || fillMode == PageBackground::UNTRANSFORMED
                                 ? int(PageBackground::CENTER)
                                 : fillMode;
    QCOMPARE(int(read.fillMode), expected);
    // The background has been unpacked into the loaded document's own folder and does not point
    // back at a source outside it.
    QVERIFY(read.pixmapPath.startsWith(loaded->mediaFolder()));
    QCOMPARE(loaded->page(1)->background().pixmap().size(), QSize(8, 8));
}

// A photo as the first page's background is read with its file's bytes: its pixels, taken from
// the lesson's budget as it opens, go back to it when the page gives them back.
void TestIwbFile::photoBackgroundGivesBackItsPixels()
{
    // This document serves only to obtain a valid content document; the lesson that is tested is
    // put together from it further down.
    BDocument document(BDocument::BoardDocument);
    PageBackground background = document.currentPage()->background();
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::magenta);
    background.setPixmap(QPixmap::fromImage(tile));
    document.currentPage()->setBackground(background);
    const QString saved = path(QStringLiteral("saved.iwb"));
    QVERIFY(save(&document, saved));
    // The same lesson with a photo in place of the picture, as a camera writes it.
    QByteArray content = entryData(saved, QStringLiteral("content.xml"));
    // Makes sure the replacement has something to replace. Otherwise the package would still name
    // the PNG and the test would examine the wrong picture.
    QVERIFY(content.contains("background-image.png"));
    // The search text includes the extension, so the id "background-image" and the references to
    // it stay intact and only the file name changes.
    content.replace("background-image.png", "photo.jpg");
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(30, 140, 60));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(photo.save(&buffer, "JPEG", 90));
    const QString package = path(QStringLiteral("photo.iwb"));
    // The package is written by hand because saving would not produce a JPEG entry under this
    // name.
    QVERIFY(writePackage(package, {{QStringLiteral("content.xml"), content},
                                   {QStringLiteral("photo.jpg"), jpeg}}));

    // The total covers every open document, including the one still alive above, so the test works
    // with the difference to this value.
    const qint64 heldBefore = DocumentBudget::pixelsHeldByAll();
    int errors = -1;
    auto loaded = load(package, &errors);
    QCOMPARE(errors, 0);
    BPage *first = loaded->page(0);
    QCOMPARE(first->background().decodedSize(), photo.size());
    // 640 by 480 gives 307200 pixels. The width is widened first so that the product is computed
    // in 64 bits.
    const qint64 pixels = qint64(photo.width()) * photo.height();
    // The page's own reservation and the growth of the overall total have to agree; one without
    // the other would mean pixels counted twice or not at all.
    QCOMPARE(first->backgroundReservedPixels(), pixels);
    QCOMPARE(DocumentBudget::pixelsHeldByAll() - heldBefore, pixels);
    // Taken while the picture is still decoded, to be compared with the same property after the
    // release.
    const QString record
            = first->background().toProperties().value(QStringLiteral("backgroundPixmap"));

    // From here the page keeps the record of its picture without the pixels. Its reservation drops
    // to 0 and the total returns to what it was before the load.
    first->releaseDecodedBackground();
    QVERIFY(first->background().isReleased());
    QCOMPARE(first->backgroundReservedPixels(), qint64(0));
    QCOMPARE(DocumentBudget::pixelsHeldByAll(), heldBefore);
    // Saved, it is still the picture the page showed.
    QCOMPARE(first->background().toProperties().value(QStringLiteral("backgroundPixmap")), record);
    // Asking for the decoded background brings the pixels back from what the page has kept.
    const QImage again = first->decodedBackground().pixmap().toImage();
    QCOMPARE(again.size(), photo.size());
    // JPEG does not keep colours exactly. Dividing by 8 gives 17 for the original 140, so any
    // green from 136 to 143 is accepted.
    QCOMPARE(again.pixelColor(320, 240).green() / 8, 140 / 8);
}

// Saving a document without pages succeeds and gives a well-formed content document whose page set
// is empty, with no background or link records left over.
void TestIwbFile::documentWithoutPagesHasAnEmptyPageSet()
{
    BDocument document(BDocument::BoardDocument);
    // A new board document comes with a page, which the other tests use through currentPage(), so
    // it has to be cleared first.
    document.clear();
    QCOMPARE(document.pageCount(), 0);
    const QString package = path(QStringLiteral("empty.iwb"));
    QVERIFY(save(&document, package));
    QCOMPARE(entryNames(package), QStringList({QStringLiteral("content.xml")}));
    const QList<Element> all = elements(entryData(package, QStringLiteral("content.xml")));
    // The page set itself is still written once; only its contents are missing.
    QCOMPARE(named(all, QStringLiteral("svg:pageset")).size(), 1);
    QVERIFY(named(all, QStringLiteral("svg:page")).isEmpty());
    QVERIFY(named(all, QStringLiteral("svg:rect")).isEmpty());
    QVERIFY(named(all, QStringLiteral("svg:image")).isEmpty());
    QVERIFY(named(all, QStringLiteral("iwb:element")).isEmpty());
    QVERIFY(named(all, QStringLiteral("iwb:link")).isEmpty());
    checkWithTools(package, {QStringLiteral("content.xml")});
}

// Entries are told apart by source file and not by name: two files called cat.png need two
// entries, while one file used on two pages needs one.
void TestIwbFile::filesOfOneNameKeepApartAndSharedFilesAreStoredOnce()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    const QString red = writePicture(path(QStringLiteral("pics/cat.png")), Qt::red);
    const QString blue = writePicture(path(QStringLiteral("other/cat.png")), Qt::blue);
    BImage *first = addPicture(page, red, QRectF(10, 10, 16, 12));
    BImage *second = addPicture(page, blue, QRectF(100, 10, 16, 12));
    BPage *next = document.addPage(QString(), QStringLiteral("Default"));
    // The same source as the first picture, on another page, to show that sharing works across
    // pages.
    BImage *again = addPicture(next, red, QRectF(50, 50, 16, 12));
    QVERIFY(first && second && again);

    const QString package = path(QStringLiteral("cats.iwb"));
    QVERIFY(save(&document, package));
    const QStringList names = entryNames(package);
    // The first cat.png keeps its name and the next different file of that name becomes cat0.png.
    // The third picture adds no entry.
    QCOMPARE(names, QStringList({QStringLiteral("content.xml"), QStringLiteral("cat.png"),
                                 QStringLiteral("cat0.png")}));
    // Comparing bytes proves that the names were not swapped, which the list of names alone cannot
    // show.
    QCOMPARE(entryData(package, QStringLiteral("cat.png")), readBytes(red));
    QCOMPARE(entryData(package, QStringLiteral("cat0.png")), readBytes(blue));

    const QList<Element> all = elements(entryData(package, QStringLiteral("content.xml")));
    QCOMPARE(find(all, QStringLiteral("svg:image"), QStringLiteral("id"), first->objectId())
                     .value(QStringLiteral("xlink:href")),
             QStringLiteral("cat.png"));
    QCOMPARE(find(all, QStringLiteral("svg:image"), QStringLiteral("id"), second->objectId())
                     .value(QStringLiteral("xlink:href")),
             QStringLiteral("cat0.png"));
    QCOMPARE(find(all, QStringLiteral("svg:image"), QStringLiteral("id"), again->objectId())
                     .value(QStringLiteral("xlink:href")),
             QStringLiteral("cat.png"));
    // Links belong to elements, not to files: three pictures make three links although only two
    // picture entries are stored.
    QCOMPARE(named(all, QStringLiteral("iwb:link")).size(), 3);
    checkWithTools(package, names);

    auto loaded = load(package);
    // The colours identify the files after loading, so a picture connected to the wrong entry is
    // noticed even though its id is right.
    const QList<QPair<BImage *, QColor>> expected{
            {first, Qt::red}, {second, Qt::blue}, {again, Qt::red}};
    for (const auto &pair : expected) {
        auto *image = dynamic_cast<BImage *>(loaded->findObject(pair.first->objectId()));
        QVERIFY(image);
        // A picture read from a lesson stays as its file until it is shown.
        QVERIFY(image->isKeptAsFile());
        // Asked for after isKeptAsFile(), because this is the call that needs the pixels.
        QCOMPARE(image->pixmap().toImage().pixelColor(2, 2), pair.second);
    }
    // The file both pictures share is unpacked once.
    const auto *one = dynamic_cast<BImage *>(loaded->findObject(first->objectId()));
    const auto *other = dynamic_cast<BImage *>(loaded->findObject(again->objectId()));
    QCOMPARE(one->sourcePath(), other->sourcePath());
}

// A picture inside a group needs its entry and link just like one lying directly on the page;
// otherwise the group would come back without it.
void TestIwbFile::picturesInsideGroupsArePacked()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    const QString cat = writePicture(path(QStringLiteral("pics/cat.png")), Qt::green);
    BImage *picture = addPicture(page, cat);
    BObject *stroke = addStroke(page, 1);
    BObject *group = page->addGroup({picture, stroke});
    QVERIFY(group);

    const QString package = path(QStringLiteral("group.iwb"));
    QVERIFY(save(&document, package));
    QCOMPARE(entryNames(package),
             QStringList({QStringLiteral("content.xml"), QStringLiteral("cat.png")}));
    const QList<Element> all = elements(entryData(package, QStringLiteral("content.xml")));
    // elements() gives a flat list, so the picture is found by its id whatever element surrounds
    // it.
    const Element image
            = find(all, QStringLiteral("svg:image"), QStringLiteral("id"), picture->objectId());
    QCOMPARE(image.value(QStringLiteral("xlink:href")), QStringLiteral("cat.png"));
    QCOMPARE(find(all, QStringLiteral("iwb:link"), QStringLiteral("ref"), picture->objectId())
                     .value(QStringLiteral("file")),
             QStringLiteral("internal"));
    QCOMPARE(picture->sourcePath(), cat);

    auto loaded = load(package);
    auto *read = dynamic_cast<BImage *>(loaded->page(0)->objectById(picture->objectId(), true));
    QVERIFY(read);
    // The path must lead to the unpacked copy, not to the file the picture was first made from,
    // which still exists and would hide a mistake.
    QVERIFY(read->sourcePath().startsWith(loaded->mediaFolder()));
}

// A picture whose file has disappeared must not stop the save: it returns true, logs the path and
// leaves out the entry.
void TestIwbFile::missingPictureFileIsLeftOut()
{
    BDocument document(BDocument::BoardDocument);
    const QString cat = writePicture(path(QStringLiteral("pics/cat.png")), Qt::green);
    BImage *picture = addPicture(document.currentPage(), cat);
    QVERIFY(picture);
    // Removed after the picture was added, so the object exists and still names a file that is no
    // longer there.
    QVERIFY(QFile::remove(cat));

    LogCapture log;
    const QString package = path(QStringLiteral("missing.iwb"));
    QVERIFY(save(&document, package));
    QVERIFY(log.contains(QStringLiteral("IwbFile: Error trying to open %1").arg(cat)));
    QCOMPARE(entryNames(package), QStringList({QStringLiteral("content.xml")}));
    // The element and its link stay; the file may come back before the next save.
    const QList<Element> all = elements(entryData(package, QStringLiteral("content.xml")));
    QCOMPARE(find(all, QStringLiteral("svg:image"), QStringLiteral("id"), picture->objectId())
                     .value(QStringLiteral("xlink:href")),
             QStringLiteral("cat.png"));
    QCOMPARE(named(all, QStringLiteral("iwb:link")).size(), 1);
}

// Both rows must give the same result, since the numbers in the file must not depend on the user's
// locale.
void TestIwbFile::ownFileReadsBack_data()
{
    QTest::addColumn<bool>("decimalComma");
    QTest::newRow("C locale") << false;
    QTest::newRow("decimal comma") << true;
}

// Saves three pages, one with a picture, one with a rectangle and one blank, and checks that ids,
// order, colour, file and objects all survive.
void TestIwbFile::ownFileReadsBack()
{
    QFETCH(bool, decimalComma);
    // German writes 40.5 as "40,5". cleanup() sets the locale back, also when a check below fails.
    if (decimalComma)
        QLocale::setDefault(QLocale(QLocale::German));

    BDocument document(BDocument::BoardDocument);
    BPage *first = document.currentPage();
    PageBackground background = first->background();
    background.color = QColor(200, 100, 50);
    first->setBackground(background);
    const QString cat = writePicture(path(QStringLiteral("pics/cat.png")), Qt::green, {20, 10});
    // The fractions in 40.5 and 30.25 force decimal separators into the file, which whole numbers
    // would not do.
    BImage *picture = addPicture(first, cat, QRectF(40.5, 30.25, 20, 10));
    BPage *second = document.addPage(QStringLiteral("second-page"), QStringLiteral("Default"));
    BObject *rect = second->addRectangle(QRectF(10, 5, 40, 20));
    BPage *third = document.addPage(QStringLiteral("third-page"), QStringLiteral("Default"));
    const QStringList pageIds{first->id(), second->id(), third->id()};

    const QString package = path(QStringLiteral("lesson.iwb"));
    QVERIFY(save(&document, package));
    int errors = -1;
    // Created before the load, beside the error spy inside load(): a successful load has to
    // announce itself exactly once and report no error.
    QSignalSpy loaded(m_file.get(), &IOPages::loaded);
    auto read = load(package, &errors);
    QCOMPARE(errors, 0);
    QCOMPARE(loaded.count(), 1);

    QStringList readIds;
    const QList<BPage *> pages = read->pages();
    for (BPage *page : pages)
        readIds << page->id();
    QCOMPARE(readIds, pageIds);
    // A freshly loaded lesson opens on its first page, not on the last one read.
    QCOMPARE(read->currentPageIndex(), 0);
    QCOMPARE(read->page(0)->background().color, QColor(200, 100, 50));

    auto *readPicture = dynamic_cast<BImage *>(read->page(0)->objectById(picture->objectId()));
    QVERIFY(readPicture);
    QVERIFY(!read->mediaFolder().isEmpty());
    // Both sides are made absolute so that a different way of writing the same folder does not
    // fail the comparison.
    QCOMPARE(QFileInfo(readPicture->sourcePath()).absolutePath(),
             QDir(read->mediaFolder()).absolutePath());
    QCOMPARE(readBytes(readPicture->sourcePath()), readBytes(cat));
    // Checked before pixmap() is called: loading alone must not decode the picture.
    QVERIFY(readPicture->isKeptAsFile());
    QCOMPARE(readPicture->pixmap().size(), QSize(20, 10));
    QVERIFY(read->page(1)->objectById(rect->objectId()));
    // The blank page is kept, and nothing was put on it, such as the background rectangle taken
    // for an object.
    QVERIFY(read->page(2)->objectList(false, false).isEmpty());
}

// XML attribute names are case sensitive, so "viewBox" and "viewbox" are two attributes to the
// parser. Both must load and end up under the one metadata key.
void TestIwbFile::viewBoxIsReadInBothSpellings()
{
    const QString page
            = QStringLiteral("<svg:pageset><svg:page id=\"p1\">"
                             "<rect id=\"r1\" x=\"1\" y=\"2\" width=\"30\" height=\"40\"/>"
                             "</svg:page></svg:pageset>");
    QStringList seen;
    for (const QString &spelling : {QStringLiteral("viewBox"), QStringLiteral("viewbox")}) {
        const QString package = path(spelling + QStringLiteral(".iwb"));
        // The two-argument arg() fills both places in one pass, so the page markup is not searched
        // for further placeholders.
        QVERIFY(writePackage(package,
                             {{QStringLiteral("content.xml"),
                               content(QStringLiteral("<svg:svg width=\"800\" height=\"600\" "
                                                      "%1=\"0 0 800 600\">%2</svg:svg>")
                                               .arg(spelling, page))}}));
        int errors = -1;
        auto read = load(package, &errors);
        QCOMPARE(errors, 0);
        QCOMPARE(read->pageCount(), 1);
        QVERIFY(read->findObject(QStringLiteral("r1")));
        // Read right after its own load, because the next round loads into the same IwbFile.
        seen << m_file->metadata(QStringLiteral("viewBox")).toString();
    }
    QCOMPARE(seen, QStringList({QStringLiteral("0 0 800 600"), QStringLiteral("0 0 800 600")}));
}

// Covers a content document that is not packed at all, and shows that shapes read from it are
// written again with the values they had.
void TestIwbFile::bareContentKeepsItsShapes()
{
    const QString bare = path(QStringLiteral("bare.iwb"));
    // The XML is written straight to the .iwb path, without writePackage(), so the loader has to
    // recognise that it is no zip archive.
    QVERIFY(writeBytes(
            bare,
            content(QStringLiteral(
                    "<svg:svg width=\"800\" height=\"600\" viewBox=\"0 0 800 600\"><svg:pageset>"
                    "<svg:page id=\"p1\">"
                    "<polyline id=\"s1\" transform=\"matrix(1,0,0,1,10,20)\" stroke=\"#ff0000\" "
                    "stroke-width=\"3\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
                    "points=\"0,0 10,5 20,10\"/>"
                    "<rect id=\"r1\" x=\"10px\" y=\"5\" width=\"40\" height=\"20\"/>"
                    "</svg:page></svg:pageset></svg:svg>"))));
    int errors = -1;
    auto read = load(bare, &errors);
    QCOMPARE(errors, 0);
    QCOMPARE(read->pageCount(), 1);

    const QString package = path(QStringLiteral("again.iwb"));
    QVERIFY(save(read.get(), package));
    const QList<Element> all = elements(entryData(package, QStringLiteral("content.xml")));
    // The shape was read as a bare "polyline" and is written with the svg prefix.
    const Element polyline
            = find(all, QStringLiteral("svg:polyline"), QStringLiteral("id"), QStringLiteral("s1"));
    const QList<QPair<QString, QString>> expected{
            {QStringLiteral("id"), QStringLiteral("s1")},
            {QStringLiteral("transform"), QStringLiteral("matrix(1,0,0,1,10,20)")},
            {QStringLiteral("stroke"), QStringLiteral("#ff0000")},
            {QStringLiteral("stroke-width"), QStringLiteral("3")},
            {QStringLiteral("stroke-linecap"), QStringLiteral("round")},
            {QStringLiteral("stroke-linejoin"), QStringLiteral("round")},
            {QStringLiteral("points"), QStringLiteral("0,0 10,5 20,10")}};
    // Compares the whole list, so a missing, additional or reordered attribute fails. The
    // transform stays an attribute of its own and is not worked into the points, and 3 is not
    // written as 3.0.
    QCOMPARE(polyline.attributes, expected);
    const Element rect
            = find(all, QStringLiteral("svg:rect"), QStringLiteral("id"), QStringLiteral("r1"));
    // The value was read from "10px"; the unit is dropped and the plain number written.
    QCOMPARE(rect.value(QStringLiteral("x")), QStringLiteral("10"));
    QCOMPARE(rect.value(QStringLiteral("y")), QStringLiteral("5"));
    QCOMPARE(rect.value(QStringLiteral("width")), QStringLiteral("40"));
    QCOMPARE(rect.value(QStringLiteral("height")), QStringLiteral("20"));
}

// Works through the iwb records that follow the drawing: flags attached by "ref", links that say
// where a file lies, and metadata.
void TestIwbFile::elementFlagsAndLinks()
{
    // The picture is left on disk as well as returned as bytes. The package gets the bytes, and
    // the "byId" image below names the file on disk by its full path.
    const QByteArray picture = [this]() {
        writePicture(path(QStringLiteral("pics/cat.png")), Qt::green);
        return readBytes(path(QStringLiteral("pics/cat.png")));
    }();
    const QString package = path(QStringLiteral("flags.iwb"));
    // "untouched" has two records: the first locks it, the second sets another flag and says
    // nothing about locking. "byRef" names an entry that does exist in the package, so only its
    // link can keep it from loading.
    QVERIFY(writePackage(
            package,
            {{QStringLiteral("content.xml"),
              content(QStringLiteral(
                              "<svg:svg width=\"800\" height=\"600\"><svg:pageset><svg:page "
                              "id=\"p1\">"
                              "<rect id=\"unlocked\" x=\"1\" y=\"1\" width=\"10\" height=\"10\"/>"
                              "<rect id=\"untouched\" x=\"1\" y=\"1\" width=\"10\" height=\"10\"/>"
                              "<rect id=\"locked\" x=\"1\" y=\"1\" width=\"10\" height=\"10\"/>"
                              "<image id=\"inside\" x=\"0\" y=\"0\" width=\"16\" height=\"12\" "
                              "xlink:href=\"cat.png\"/>"
                              "<image id=\"byRef\" x=\"0\" y=\"0\" width=\"16\" height=\"12\" "
                              "xlink:href=\"cat.png\"/>"
                              "<image id=\"byId\" x=\"0\" y=\"0\" width=\"16\" height=\"12\" "
                              "xlink:href=\"%1\"/>"
                              "</svg:page></svg:pageset></svg:svg>"
                              "<iwb:element ref=\"unlocked\" locked=\"false\"/>"
                              "<iwb:element ref=\"untouched\" locked=\"true\"/>"
                              "<iwb:element ref=\"untouched\" revealer=\"yes\"/>"
                              "<iwb:element ref=\"locked\" locked=\"TRUE\" replicate=\"1\"/>"
                              "<iwb:link ref=\"inside\" file=\"internal\"/>"
                              "<iwb:link ref=\"byRef\" file=\"external\"/>"
                              "<iwb:link id=\"byId\" file=\"external\"/>"
                              "<iwb:meta name=\"author\" content=\"Ms Clay\"/>")
                              .arg(path(QStringLiteral("pics/cat.png"))))},
             {QStringLiteral("cat.png"), picture}}));
    int errors = -1;
    auto read = load(package, &errors);
    QCOMPARE(errors, 0);
    BObject *unlocked = read->findObject(QStringLiteral("unlocked"));
    BObject *untouched = read->findObject(QStringLiteral("untouched"));
    BObject *locked = read->findObject(QStringLiteral("locked"));
    QVERIFY(unlocked && untouched && locked);
    // An explicit locked="false" is read as a value; the mere presence of the attribute does not
    // lock.
    QVERIFY(!unlocked->isLocked());
    // The file says "TRUE" here, and "1" and "yes" for other flags, so these spellings count as
    // true too.
    QVERIFY(locked->isLocked());
    QVERIFY(locked->isReplicate());
    // Metadata stays with the IwbFile that did the loading, not with the document.
    QCOMPARE(m_file->metadata(QStringLiteral("author")).toString(), QStringLiteral("Ms Clay"));

    // An element without "locked" leaves the flag as the one before it set it.
    QVERIFY(untouched->isLocked());
    QVERIFY(untouched->isRevealer());

    auto *inside = dynamic_cast<BImage *>(read->findObject(QStringLiteral("inside")));
    QVERIFY(inside);
    // The link says "internal", so the picture comes from the entry unpacked into the document's
    // media folder.
    QVERIFY(inside->sourcePath().startsWith(read->mediaFolder()));
    // Links that say "external", by "ref" or by "id": nothing is unpacked and the file outside
    // the package is not opened, so no picture is made from it.
    QVERIFY(!read->findObject(QStringLiteral("byRef")));
    QVERIFY(!read->findObject(QStringLiteral("byId")));
    // One file for the one internal picture; the external ones have left nothing behind.
    QCOMPARE(QDir(read->mediaFolder()).entryList(QDir::Files),
             QStringList({QStringLiteral("cat.png")}));
}

// Loading a second file into an open document adds its pages and must not set texts that were
// already there back to what their file said.
void TestIwbFile::appendedFileLeavesTextsOfTheDocument()
{
    const QString package = path(QStringLiteral("texts.iwb"));
    QVERIFY(writePackage(package, {{QStringLiteral("content.xml"),
                                    content(QStringLiteral(
                                            "<svg:svg width=\"800\" height=\"600\"><svg:pageset>"
                                            "<svg:page id=\"p1\"><text id=\"t1\" x=\"10\" y=\"20\" "
                                            "font-size=\"20\">First</text></svg:page>"
                                            "</svg:pageset></svg:svg>"))}}));
    auto document = load(package);
    auto *text = dynamic_cast<BText *>(document->findObject(QStringLiteral("t1")));
    QVERIFY(text);
    QVERIFY(text->toPlainText().contains(QStringLiteral("First")));
    // Changed after loading, so the object's text now differs from what it was read with. If the
    // second load filled in texts again, this is what would be lost.
    text->setHtml(QStringLiteral("<p>Changed by the teacher</p>"));

    const QString second = path(QStringLiteral("more.iwb"));
    QVERIFY(writePackage(second, {{QStringLiteral("content.xml"),
                                   content(QStringLiteral(
                                           "<svg:svg width=\"800\" height=\"600\"><svg:pageset>"
                                           "<svg:page id=\"p2\"><text id=\"t2\" x=\"10\" y=\"20\" "
                                           "font-size=\"20\">Second</text></svg:page>"
                                           "</svg:pageset></svg:svg>"))}}));
    // The load() helper would create a new document and pass true, so IwbFile is called directly
    // with the existing document and false, which keeps its pages.
    m_file->setDocument(document.get());
    QVERIFY(m_file->load(second, QString(), false));
    QCOMPARE(document->pageCount(), 2);
    // The pointer from before is used on purpose: the object itself has to survive the second load
    // with its new text.
    QVERIFY(text->toPlainText().contains(QStringLiteral("Changed by the teacher")));
    auto *appended = dynamic_cast<BText *>(document->findObject(QStringLiteral("t2")));
    QVERIFY(appended);
    QVERIFY(appended->toPlainText().contains(QStringLiteral("Second")));
}

// Shapes lying directly in svg:svg, without svg:pageset or svg:page around them, are taken
// together as one page.
void TestIwbFile::singlePageWithoutPageSetIsOnePage()
{
    // As single pages from other programs, and hand-made files, are written.
    const QString cat = writePicture(path(QStringLiteral("cat.png")), Qt::green, {20, 10});
    const QString package = path(QStringLiteral("single.iwb"));
    QVERIFY(writePackage(
            package,
            {{QStringLiteral("content.xml"),
              content(QStringLiteral(
                      "<svg:svg width=\"1024\" height=\"768\">"
                      "<svg:rect id=\"background-color\" fill=\"#336699\" x=\"0\" y=\"0\" "
                      "width=\"1024\" height=\"768\"/>"
                      "<svg:image id=\"pic\" x=\"100\" y=\"50\" width=\"20\" height=\"10\" "
                      "xlink:href=\"cat.png\"/>"
                      "<svg:text id=\"caption\" x=\"100\" y=\"200\">Volcanoes</svg:text>"
                      "<svg:rect id=\"box\" x=\"300\" y=\"300\" width=\"40\" height=\"30\"/>"
                      "</svg:svg>"))},
             {QStringLiteral("cat.png"), readBytes(cat)}}));
    int errors = -1;
    auto read = load(package, &errors);
    QCOMPARE(errors, 0);
    QCOMPARE(read->pageCount(), 1);
    BPage *page = read->page(0);
    // The rectangle with the id "background-color" becomes the page's colour, #336699, although no
    // iwb:element marks it here.
    QCOMPARE(page->background().color, QColor(0x33, 0x66, 0x99));
    auto *picture = dynamic_cast<BImage *>(page->objectById(QStringLiteral("pic")));
    QVERIFY(picture);
    QVERIFY(picture->isKeptAsFile());
    // The x and y of the image end up in its transform: the picture's own origin lands at 100, 50
    // on the page.
    QCOMPARE(picture->sceneTransform().map(QPointF(0, 0)), QPointF(100, 50));
    auto *text = dynamic_cast<BText *>(page->objectById(QStringLiteral("caption")));
    QVERIFY(text);
    QVERIFY(text->toPlainText().contains(QStringLiteral("Volcanoes")));
    QVERIFY(page->objectById(QStringLiteral("box")));
    // Picture, caption and box make three; a fourth object would mean that the background
    // rectangle was also kept as a shape.
    QCOMPARE(page->objectList(false, false).size(), 3);
    // Taken from the width and height of the svg element, as no viewBox is given.
    QCOMPARE(page->pageSize(), QSize(1024, 768));
}

// Saves and loads ten times in a row, each round starting from the document the last one produced,
// so that small errors add up until they are seen.
void TestIwbFile::tenRoundTripsKeepPlacesAndPageSize()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    // A size set on the page itself, so the result does not depend on the board or the screen as
    // in onePictureMakesContentAndPictureEntries().
    page->setPageSize(QSize(1280, 720));
    const QString cat = writePicture(path(QStringLiteral("pics/cat.png")), Qt::green, {20, 10});
    BImage *picture = addPicture(page, cat, QRectF(100, 100, 20, 10));
    BImage *scaled = addPicture(page, cat, QRectF(300, 80, 20, 10));
    // The arguments are scale and shear, then position: twice as wide and three times as high at
    // 300, 80. The 20 by 10 picture covers 40 by 30, so a lost scale shows in the size.
    scaled->setTransform(QTransform(2, 0, 0, 3, 300, 80));
    // Shapes the teacher moved carry the move in their transform, as pictures do.
    BObject *box = page->addRectangle(QRectF(10, 5, 40, 20));
    // Only the transform changes, not the shape's own numbers. A save that dropped it, or a load
    // that applied it twice, would move the box by 50 and 60.
    box->graphicsItem()->setTransform(QTransform::fromTranslate(50, 60));
    BObject *oval = page->addEllipse(QPointF(200, 300), 30, 20);
    oval->graphicsItem()->setTransform(QTransform::fromTranslate(-40, 25));
    // Decoding finishes on the event loop. The reference places are measured next, so both
    // pictures have to be complete by then.
    QTRY_VERIFY_WITH_TIMEOUT(picture->isDecoded() && scaled->isDecoded(), kConditionDeadlineMs);
    QMap<QString, QRectF> places;
    for (BObject *object : page->objectList(false, false))
        places.insert(object->objectId(), object->graphicsItem()->sceneBoundingRect());
    // Guards the loop below: a missing object, or two with the same id overwriting each other in
    // the map, would otherwise just be compared less.
    QCOMPARE(places.size(), 4);

    std::unique_ptr<BDocument> current;
    // Points at whatever the next round saves: first the document built here, afterwards the one
    // owned by current.
    BDocument *saving = &document;
    for (int round = 1; round <= 10; ++round) {
        const QString package = path(QStringLiteral("round%1.iwb").arg(round));
        QVERIFY(save(saving, package));
        const Element svg = named(elements(entryData(package, QStringLiteral("content.xml"))),
                                  QStringLiteral("svg:svg"))
                                    .value(0);
        QCOMPARE(svg.value(QStringLiteral("width")), QStringLiteral("1280"));
        QCOMPARE(svg.value(QStringLiteral("height")), QStringLiteral("720"));
        int errors = -1;
        // The assignment deletes the previous document, the one saving still points to. load() has
        // by then given IwbFile the new document, and saving is moved to it before its next use.
        current = load(package, &errors);
        QCOMPARE(errors, 0);
        saving = current.get();
        BPage *read = current->page(0);
        // Compared with the places measured at the start, not with the previous round. A drift of
        // 0.1 a round would pass from one round to the next but exceeds the limit after a few.
        for (auto it = places.cbegin(); it != places.cend(); ++it) {
            BObject *object = read->objectById(it.key());
            QVERIFY2(object, qPrintable(it.key()));
            // The place is checked while the picture is still undecoded, so it has to come from
            // what the file says and not from the pixels.
            if (auto *image = dynamic_cast<BImage *>(object))
                QVERIFY(image->isKeptAsFile());
            const QRectF placed = object->graphicsItem()->sceneBoundingRect();
            QVERIFY2(qAbs(placed.x() - it.value().x()) < 0.5
                             && qAbs(placed.y() - it.value().y()) < 0.5
                             && qAbs(placed.width() - it.value().width()) < 0.5
                             && qAbs(placed.height() - it.value().height()) < 0.5,
                     qPrintable(QStringLiteral("round %1, %2: (%3,%4 %5x%6)")
                                        .arg(round)
                                        .arg(it.key())
                                        .arg(placed.x())
                                        .arg(placed.y())
                                        .arg(placed.width())
                                        .arg(placed.height())));
        }
    }
}

// A QColor that was not set gives "#000000" as its name, so writing it without a check would turn
// the page black. The page has to be written white, as the board shows it.
void TestIwbFile::pageWithoutColourIsNotWrittenBlack()
{
    // A picture set as the background leaves the page without a colour of its own; the
    // board shows it over white.
    BDocument document(BDocument::BoardDocument);
    // Made new instead of copied from the page as in the other tests, because a copy would bring
    // the page's colour along.
    PageBackground background;
    // Transparent but for one pixel, so the colour beneath the tiles decides how nearly the whole
    // page looks.
    QImage tile(8, 8, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    tile.setPixelColor(1, 1, Qt::blue);
    background.setPixmap(QPixmap::fromImage(tile));
    background.fillMode = PageBackground::TILED;
    document.currentPage()->setBackground(background);
    const QString package = path(QStringLiteral("tiled.iwb"));
    QVERIFY(save(&document, package));
    const QList<Element> all = elements(entryData(package, QStringLiteral("content.xml")));
    QCOMPARE(find(all, QStringLiteral("svg:rect"), QStringLiteral("id"),
                  QStringLiteral("background-color"))
                     .value(QStringLiteral("fill")),
             QStringLiteral("#ffffff"));
    auto read = load(package);
    // After loading the colour is really set to white; the fill mode is unaffected by the
    // substitution.
    QCOMPARE(read->page(0)->background().color, QColor(Qt::white));
    QCOMPARE(int(read->page(0)->background().fillMode), int(PageBackground::TILED));
}

// The moc include beneath is needed because the class with Q_OBJECT is declared in this source and
// not in a header.
TAVRIN_TEST_MAIN(TestIwbFile)
#include "tst_iwbfile.moc"
