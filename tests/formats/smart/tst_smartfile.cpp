// SMART Notebook packages: what a save puts into the package and its pages, what a load of a
// package (ours or one made by hand as other programs write them) gives back.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/smart/smartfile.h"
#include "formats/smart/smartfile_savepage.h"
#include "formats/smart/smartfixture.h"
#include "formats/smart/smartpackagecheck.h"
#include "formats/smart/smartiriresolver.h"
#include "formats/smart/smartresourcelists.h"
#include "model/action.h"
#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "model/eventcontrol.h"
#include "model/instrumentaction.h"
#include "objects/bscratchcard.h"
#include "objects/bsmartanimation.h"
#include "storage/documents/documentfixture.h"
#include "storage/zip/externaltool.h"

#include <QDir>
#include <QGraphicsItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <memory>

using namespace DocumentFixture;
using namespace SmartFixture;

namespace {
// The folders a package must list even when nothing lies in them; the document checked against
// this list holds just strokes.
const QStringList kFolders
        = {QStringLiteral("images"), QStringLiteral("sounds"), QStringLiteral("attachments"),
           QStringLiteral("flash"), QStringLiteral("videos")};

// Passes a null document on as a null page, so a test can check both with one QVERIFY.
BPage *pageOf(BDocument *document, int index)
{
    return document ? document->page(index) : nullptr;
}

// Every object of the page, members of groups included.
QList<BObject *> allObjects(BPage *page)
{
    return page ? page->objectList(false, true) : QList<BObject *>();
}

// Goes by dynamic_cast, so an object of a derived class counts too. Null when the page is null or
// has no such object.
template<typename T>
T *firstOf(BPage *page)
{
    for (BObject *object : allObjects(page)) {
        if (auto *found = dynamic_cast<T *>(object))
            return found;
    }
    return nullptr;
}
} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row where a _data
// function gives rows. So every row has a folder and a format handler of its own. Tests reach the
// handler through save() and load(), which first point it at the document in question.
class TestSmartFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void twoGroupsMakeTheWholePackage_data();
    void twoGroupsMakeTheWholePackage();
    void pageWidthFollowsTheSetting_data();
    void pageWidthFollowsTheSetting();
    void strokeThicknessAndEmptyPages();
    void pointUnitsOnlyAfterNumbersAreDropped_data();
    void pointUnitsOnlyAfterNumbersAreDropped();
    void smartAttributesAreRead_data();
    void smartAttributesAreRead();
    void pageLinksBecomePageIndexes();
    void pagesWithoutGroupsComeFromThePagesResource();
    void takenPageIdIsReplaced();
    void savedPageReadsBackUnchanged_data();
    void savedPageReadsBackUnchanged();
    void nestedItemsGoToThisHandlersDocument();
    void linksToFilesPointIntoTheMediaFolder();
    void textLinesFollowTheirPositions();
    void scratchCardIsWrittenAsItsPicture();
    void splitLinesAndPicturesWithoutFiles();
    void fileThatCannotBePackedFailsTheSave();
    void mediaFilesGoToTheirFolders_data();
    void mediaFilesGoToTheirFolders();

private:
    bool save(BDocument *document, const QString &target);
    std::unique_ptr<BDocument> load(const QString &source, int *errors = nullptr);
    // Joins the name to the temporary folder and creates nothing; subfolders must be made before a
    // file is written there.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void checkWithTools(const QString &package);

    // Holds the packages and media files of one test; QTemporaryDir removes the folder when it is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Works on a document it is handed by save() or load(). The tests own the documents, so it
    // must be given a live one before each use.
    std::unique_ptr<SmartFile> m_file;
};

// Settings and the default locale belong to the whole process. Both are put back here, or a test
// that turned scaling on would change the page widths of the tests after it.
void TestSmartFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<SmartFile>();
    Settings::instance()->scaleContentForSmart = false;
    QLocale::setDefault(QLocale::c());
}

// Runs after a failed test as well, so a German locale set by one row does not reach the next. The
// handler goes before the folder it worked in.
void TestSmartFile::cleanup()
{
    m_file.reset();
    m_dir.reset();
    QLocale::setDefault(QLocale::c());
}

// The handler may still point at the document of an earlier load() or save(), so it is set again
// each time. False means the save failed; the handler stays, and its error text can be read
// afterwards.
bool TestSmartFile::save(BDocument *document, const QString &target)
{
    m_file->setDocument(document);
    return m_file->save(target);
}

// The document comes back even when the load failed, so a test that cares must ask for the error
// count. The handler keeps a plain pointer to it, while the caller becomes the owner.
std::unique_ptr<BDocument> TestSmartFile::load(const QString &source, int *errors)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_file->setDocument(document.get());
    // The spy must be there before load() runs, as it counts just the signals sent during its
    // life.
    QSignalSpy failures(m_file.get(), &IOPages::loadError);
    m_file->load(source, QString(), true);
    if (errors)
        *errors = failures.count();
    return document;
}

void TestSmartFile::checkWithTools(const QString &package)
{
    // The namespace has to be named: inside the class the member of the same name hides the free
    // function.
    SmartFixture::checkWithTools(package, path(QStringLiteral("checked.xml")));
}

// Both rows expect the same package. A German locale writes 1.5 as "1,5", so a number formatted by
// the default locale would show up in the second row.
void TestSmartFile::twoGroupsMakeTheWholePackage_data()
{
    QTest::addColumn<bool>("decimalComma");
    QTest::newRow("C locale") << false;
    QTest::newRow("decimal comma") << true;
}

// Saves two pages in two groups and checks the package from the outside in: entry names, fixed
// entries, preview, manifest. It then loads the package and saves the first document once more.
void TestSmartFile::twoGroupsMakeTheWholePackage()
{
    QFETCH(bool, decimalComma);
    if (decimalComma)
        QLocale::setDefault(QLocale(QLocale::German));
    BDocument document(BDocument::BoardDocument);
    document.setPageGroup(document.currentPage(), QStringLiteral("A"));
    addStroke(document.currentPage(), 1);
    BPage *second = document.addPage(QString(), QStringLiteral("B"));
    addStroke(second, 2);
    // The preview is the first page's even when another page is current.
    QImage preview(40, 30, QImage::Format_RGB32);
    preview.fill(QColor(10, 200, 30));
    // This colour is set on page 0 alone, so finding it in preview.png shows which page the
    // preview came from.
    document.page(0)->preview() = QPixmap::fromImage(preview);
    document.setCurrentPage(1);

    const QString target = path(QStringLiteral("two groups.notebook"));
    QVERIFY(save(&document, target));
    checkWithTools(target);

    const QStringList names = entryNames(target);
    for (const QString &name :
         {QStringLiteral("page0.svg"), QStringLiteral("page1.svg"), QStringLiteral("preview.png"),
          QStringLiteral("settings.xml"), QStringLiteral("imsmanifest.xml")})
        QVERIFY2(names.contains(name), qPrintable(name));
    // A folder entry may be written with or without its closing slash; both forms pass.
    for (const QString &folder : kFolders)
        QVERIFY2(names.contains(folder) || names.contains(folder + QLatin1Char('/')),
                 qPrintable(folder));
    // Compared byte for byte, so even a change of spacing or attribute order in this entry fails
    // the test.
    QCOMPARE(entryData(target, QStringLiteral("settings.xml")),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                        "<AutoExport time=\"Off\" type=\"None\"/>"));
    QImage written;
    QVERIFY(written.loadFromData(entryData(target, QStringLiteral("preview.png")), "PNG"));
    // One pixel is enough since the picture has a single colour, and PNG keeps it without loss.
    // The size of the written preview is left open.
    QCOMPARE(written.pixelColor(5, 5), QColor(10, 200, 30));

    // From here on the name hides the fixture function manifest() in this test.
    const QList<Element> manifest = elements(entryData(target, QStringLiteral("imsmanifest.xml")));
    QCOMPARE(manifest.first().name, QStringLiteral("manifest"));
    QCOMPARE(manifest.first().value(QStringLiteral("identifier")), QStringLiteral("id1"));
    QCOMPARE(manifest.first().value(QStringLiteral("version")), QStringLiteral("2006-01"));
    QCOMPARE(named(manifest, QStringLiteral("organization")).value(0).value(QStringLiteral("id")),
             QStringLiteral("pagegroups"));
    const QList<Element> items = named(manifest, QStringLiteral("item"));
    const QList<Element> titles = named(manifest, QStringLiteral("title"));
    // Checked before at(0) and at(1) below, which need two items to exist.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).value(QStringLiteral("identifier")), QStringLiteral("group0"));
    QCOMPARE(items.at(1).value(QStringLiteral("identifier")), QStringLiteral("group1"));
    QCOMPARE(titles.at(0).text, QStringLiteral("A"));
    QCOMPARE(titles.at(1).text, QStringLiteral("B"));
    const QList<Element> resources = named(manifest, QStringLiteral("resource"));
    QStringList identifiers;
    for (const Element &resource : resources)
        identifiers << resource.value(QStringLiteral("identifier"));
    // Compares the order as well as the names: the groups' resources come first, then "pages",
    // then the folders and the two last ones. The next step takes "pages" by its index, 2, which
    // holds because there are two groups before it.
    QCOMPARE(identifiers,
             QStringList({QStringLiteral("group0_pages"), QStringLiteral("group1_pages"),
                          QStringLiteral("pages"), QStringLiteral("images"),
                          QStringLiteral("sounds"), QStringLiteral("attachments"),
                          QStringLiteral("flash"), QStringLiteral("videos"),
                          QStringLiteral("annotationmetadata"), QStringLiteral("brush")}));
    const Element pages = resources.at(2);
    QCOMPARE(pages.value(QStringLiteral("href")), QStringLiteral("page0.svg"));
    QCOMPARE(pages.value(QStringLiteral("type")), QStringLiteral("webcontent"));
    QCOMPARE(pages.value(QStringLiteral("adlcp:scormType")), QStringLiteral("asset"));

    // Read back, each page lands in its group again; a second save names the entries alike.
    int errors = 0;
    // The handler now works on the document just read; the second save() points it back at the
    // first one.
    const auto reread = load(target, &errors);
    QCOMPARE(errors, 0);
    // A new document starts with a page of its own. Exactly two pages here means that page is not
    // left beside the loaded ones.
    QCOMPARE(reread->pageCount(), 2);
    QCOMPARE(reread->page(0)->pageGroup(), QStringLiteral("A"));
    QCOMPARE(reread->page(1)->pageGroup(), QStringLiteral("B"));
    const QString again = path(QStringLiteral("again.notebook"));
    QVERIFY(save(&document, again));
    // The lists are compared in order, so the second package must have the same names in the same
    // sequence, with no counter carried over from the first save.
    QCOMPARE(entryNames(again), names);
}

// Widths are strings because they are compared with the attribute's text; "800.0" would fail.
void TestSmartFile::pageWidthFollowsTheSetting_data()
{
    QTest::addColumn<bool>("scaleContent");
    QTest::addColumn<QString>("width");
    QTest::newRow("kept at 800") << false << QStringLiteral("800");
    QTest::newRow("scaled content") << true << QStringLiteral("1024");
}

// The page is 1024 by 768. With scaling off its width is written as 800, with scaling on as 1024,
// while the height stays 768 in both rows.
void TestSmartFile::pageWidthFollowsTheSetting()
{
    QFETCH(bool, scaleContent);
    QFETCH(QString, width);
    Settings::instance()->scaleContentForSmart = scaleContent;
    BDocument document(BDocument::BoardDocument);
    document.currentPage()->setSceneRect(0, 0, 1024, 768);
    const QString target = path(QStringLiteral("wide.notebook"));
    QVERIFY(save(&document, target));
    const QList<Element> page = elements(entryData(target, QStringLiteral("page0.svg")));
    QCOMPARE(page.first().name, QStringLiteral("svg"));
    QCOMPARE(page.first().value(QStringLiteral("width")), width);
    QCOMPARE(page.first().value(QStringLiteral("height")), QStringLiteral("768"));
}

// A stroke of width 4 under a scale of 2 must be written 8 wide, with a multiplier that leads back
// to the pen: 8 times 0.5 is 4. A second page without objects is saved along with it.
void TestSmartFile::strokeThicknessAndEmptyPages()
{
    BDocument document(BDocument::BoardDocument);
    auto *stroke = new BPath(ToolSelection::T_PEN_PEN);
    stroke->setPoints({QPointF(10, 10), QPointF(40, 30), QPointF(80, 20)});
    document.currentPage()->addObject(stroke);
    stroke->setPenWidthF(4);
    stroke->graphicsItem()->setTransform(QTransform::fromScale(2, 2));
    document.addPage(QString(), QString());
    const QString target = path(QStringLiteral("strokes.notebook"));
    QVERIFY(save(&document, target));

    const QList<Element> first = elements(entryData(target, QStringLiteral("page0.svg")));
    Element line;
    // The stroke is found by its attribute and not by its tag, so the test does not depend on the
    // kind of element used. With several matches the last would win; this page has one stroke.
    for (const Element &element : first) {
        if (element.has(QStringLiteral("thicknessMultiplier")))
            line = element;
    }
    QVERIFY(!line.name.isEmpty());
    QCOMPARE(line.value(QStringLiteral("stroke-width")), QStringLiteral("8"));
    // The multiplier is read back from decimal text, so it is compared within a small tolerance.
    QVERIFY(qAbs(line.value(QStringLiteral("thicknessMultiplier")).toDouble() - 0.5) < 1e-4);
    // The scale is already part of the width 8; a transform beside it would apply the scale twice.
    QVERIFY(!line.has(QStringLiteral("transform")));

    // A page without objects still gets its entry, but no group for objects.
    const QByteArray empty = entryData(target, QStringLiteral("page1.svg"));
    QVERIFY(!empty.isEmpty());
    QVERIFY(!empty.contains("foreground"));
}

void TestSmartFile::pointUnitsOnlyAfterNumbersAreDropped_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("fixed");
    // Here "pt" follows a digit and goes. In the next two rows it ends "receipt" and ".ppt", after
    // a letter, and must stay, or the link would lead elsewhere.
    QTest::newRow("font size") << QByteArray("<text font-size=\"12pt\">")
                               << QByteArray("<text font-size=\"12\">");
    QTest::newRow("address") << QByteArray("<g shortcut=\"https://example.org/receipt\">")
                             << QByteArray("<g shortcut=\"https://example.org/receipt\">");
    QTest::newRow("lesson file") << QByteArray("<g shortcut=\"file://tmp/lesson.ppt\">")
                                 << QByteArray("<g shortcut=\"file://tmp/lesson.ppt\">");
    // A break becomes the end of one tspan and the start of the next, so the result is balanced
    // only where a tspan surrounds the break, which this short sample leaves out.
    QTest::newRow("groups and breaks")
            << QByteArray("<group a=\"1\"><text>x<tbreak/>y</text></group>")
            << QByteArray("<g class=\"group\" a=\"1\"><text>x</tspan><tspan>y</text></g>");
}

void TestSmartFile::pointUnitsOnlyAfterNumbersAreDropped()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, fixed);
    // Changes the array in place, so "written" holds the result afterwards.
    SmartFile_SavePage::fixPageText(written);
    QCOMPARE(written, fixed);
}

void TestSmartFile::smartAttributesAreRead_data()
{
    QTest::addColumn<bool>("decimalComma");
    QTest::newRow("C locale") << false;
    QTest::newRow("decimal comma") << true;
}

// Loads one page made by hand that has a ruler, a locked group with a link, a group with an
// animation and a loose rectangle, and checks what each attribute became. The decimal comma row
// shows that "500.4" is read with a point whatever the locale.
void TestSmartFile::smartAttributesAreRead()
{
    QFETCH(bool, decimalComma);
    if (decimalComma)
        QLocale::setDefault(QLocale(QLocale::German));
    // The order matters: the checks below take the groups by index and the loose rectangle as the
    // last object.
    const QByteArray body = QByteArrayLiteral(
            "<ruler pointx=\"500.4\" pointy=\"400.5\" visible=\"1\"/>"
            "<g class=\"group\" locked=\"30\" shortcut=\"firstPage();\">"
            "<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\" fill=\"#ff0000\"/>"
            "<rect x=\"70\" y=\"10\" width=\"50\" height=\"40\" fill=\"#00ff00\"/></g>"
            "<g class=\"group\" animationType=\"Spin\" animationOptions=\"2\">"
            "<ellipse cx=\"300\" cy=\"300\" rx=\"20\" ry=\"10\"/>"
            "<rect x=\"300\" y=\"10\" width=\"5\" height=\"5\"/></g>"
            "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" locked=\"7\"/>");
    const QString source = path(QStringLiteral("attributes.notebook"));
    QVERIFY(writePackage(source,
                         {{QStringLiteral("imsmanifest.xml"),
                           manifest({{QStringLiteral("Lesson"), {QStringLiteral("page0.svg")}}})},
                          {QStringLiteral("page0.svg"), page(body)}}));
    int errors = 0;
    const auto document = load(source, &errors);
    QCOMPARE(errors, 0);
    // From here on this name hides the fixture function page(), so the package has to be built
    // above.
    BPage *page = pageOf(document.get(), 0);
    QVERIFY(page);
    QCOMPARE(page->title(), QStringLiteral("Page"));
    QCOMPARE(page->pageGroup(), QStringLiteral("Lesson"));
    // The colour comes from the full-size rectangle that the fixture puts before the objects'
    // group.
    QCOMPARE(page->background().color, QColor(QStringLiteral("#ffeecc")));

    const QList<Action *> entering = page->eventControl().actions(EventControl::PageEnter);
    const QList<Action *> leaving = page->eventControl().actions(EventControl::PageExit);
    // One ruler element gives two actions: one shows the ruler on entering the page, the other
    // hides it on leaving.
    QCOMPARE(entering.size(), 1);
    QCOMPARE(leaving.size(), 1);
    QVERIFY(dynamic_cast<ShowRulerTool *>(entering.first()));
    // The tool's position is 350 less than the point in the file, both ways: 500.4 - 350 = 150.4
    // gives 150, and 400.5 - 350 = 50.5 gives 51.
    QCOMPARE(dynamic_cast<ShowRulerTool *>(entering.first())->position(), QPoint(150, 51));
    QVERIFY(dynamic_cast<HideRulerTool *>(leaving.first()));

    // Just the top level of the page is searched, so a group inside a group would not be counted.
    QList<BGroup *> groups;
    for (BObject *object : page->objectList(false, false)) {
        if (auto *group = dynamic_cast<BGroup *>(object))
            groups << group;
    }
    QCOMPARE(groups.size(), 2);
    QVERIFY(groups.at(0)->isLocked());
    QCOMPARE(groups.at(0)->hyperlink(), QStringLiteral("pidx://1"));
    // The link belongs to the group as a whole; the loader must not repeat it on the members.
    for (BObject *member : groups.at(0)->children())
        QVERIFY(!member->hasHyperlink());
    QVERIFY(!groups.at(1)->isLocked());
    auto *spin = dynamic_cast<BSmartAnimation *>(groups.at(1)->animation());
    QVERIFY(spin);
    QCOMPARE(spin->type(), BSmartAnimation::Spin);
    QCOMPARE(spin->direction(), BSmartAnimation::CounterClockwise);
    // Only "30" locks.
    BObject *last = page->objectList(false, false).last();
    // Makes sure that this is the loose rectangle with locked="7" and not one of the groups.
    QVERIFY(!dynamic_cast<BGroup *>(last));
    QVERIFY(!last->isLocked());
}

void TestSmartFile::pageLinksBecomePageIndexes()
{
    // Group one's first page links to its second; group two links back to group one.
    const QByteArray linked = page(QStringLiteral("<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\" "
                                                  "shortcut=\"page://page1.svg\"/>"));
    const QByteArray back = page(QStringLiteral("<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\" "
                                                "shortcut=\"page://page0.svg\"/>"));
    const QByteArray plain
            = page(QStringLiteral("<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\"/>"));
    const QString source = path(QStringLiteral("links.notebook"));
    QVERIFY(writePackage(source,
                         {{QStringLiteral("imsmanifest.xml"),
                           manifest({{QStringLiteral("One"),
                                      {QStringLiteral("page0.svg"), QStringLiteral("page1.svg")}},
                                     {QStringLiteral("Two"), {QStringLiteral("page2.svg")}}})},
                          {QStringLiteral("page0.svg"), linked},
                          {QStringLiteral("page1.svg"), plain},
                          {QStringLiteral("page2.svg"), back}}));
    // Has to exist before the load, or the message about the link would be missed.
    LogCapture log;
    const auto document = load(source);
    QCOMPARE(document->pageCount(), 3);
    // page1.svg is the second page of the document, so its index is 1.
    QCOMPARE(document->page(0)->objectList().first()->hyperlink(), QStringLiteral("pidx://1"));
    QCOMPARE(document->page(2)->objectList().first()->hyperlink(),
             QStringLiteral("page://page0.svg"));
    QVERIFY(log.contains(QStringLiteral("Object contains link page0.svg to non-existent page!")));
}

// Without groups the pages come from the "pages" resource, in the order of its file elements. The
// list names b.svg before a.svg while a.svg is packed first, so neither the alphabet nor the order
// in the package would give the expected result.
void TestSmartFile::pagesWithoutGroupsComeFromThePagesResource()
{
    const QString source = path(QStringLiteral("plain.notebook"));
    QVERIFY(writePackage(
            source,
            {{QStringLiteral("imsmanifest.xml"),
              manifest({}, QStringLiteral("<resource identifier=\"images\"/>"))
                      .replace("href=\"page0.svg\">",
                               "href=\"page0.svg\"><file href=\"b.svg\"/><file href=\"a.svg\"/>")},
             {QStringLiteral("a.svg"), page(QString(), QString(), QStringLiteral("First"))},
             {QStringLiteral("b.svg"), page(QString(), QString(), QStringLiteral("Second"))}}));
    const auto document = load(source);
    // Two pages and not three: page0.svg in the resource's href has no file element and makes no
    // page.
    QCOMPARE(document->pageCount(), 2);
    QCOMPARE(document->page(0)->title(), QStringLiteral("Second"));
    QCOMPARE(document->page(1)->title(), QStringLiteral("First"));
    QCOMPARE(document->page(0)->pageGroup(), QString());
}

// Both pages bring the same xml:id. The first keeps it, and the second must get a new one, as ids
// have to differ within a document.
void TestSmartFile::takenPageIdIsReplaced()
{
    const QString source = path(QStringLiteral("ids.notebook"));
    QVERIFY(writePackage(
            source,
            {{QStringLiteral("imsmanifest.xml"),
              manifest({{QStringLiteral("G"),
                         {QStringLiteral("page0.svg"), QStringLiteral("page1.svg")}}})},
             {QStringLiteral("page0.svg"), page(QString(), QStringLiteral("xml:id=\"same\""))},
             {QStringLiteral("page1.svg"), page(QString(), QStringLiteral("xml:id=\"same\""))}}));
    const auto document = load(source);
    QCOMPARE(document->pageCount(), 2);
    QCOMPARE(document->page(0)->id(), QStringLiteral("same"));
    const QString replaced = document->page(1)->id();
    QVERIFY(replaced.startsWith(QLatin1String("page.")));
    // "page." has five characters, so four more follow it. Their value is not checked.
    QCOMPARE(replaced.size(), 9);
}

void TestSmartFile::savedPageReadsBackUnchanged_data()
{
    QTest::addColumn<bool>("decimalComma");
    QTest::newRow("C locale") << false;
    QTest::newRow("decimal comma") << true;
}

// Puts a ruler, a shade, a locked and animated group, a link and three pictures on one page, saves
// it, looks at the written XML and loads it again. The values loaded must equal those set here, in
// both locales.
void TestSmartFile::savedPageReadsBackUnchanged()
{
    QFETCH(bool, decimalComma);
    if (decimalComma)
        QLocale::setDefault(QLocale(QLocale::German));
    // Two folders are needed because both pictures are to be named cat.png, which makes their
    // names clash inside the package.
    QDir(m_dir->path()).mkpath(QStringLiteral("red"));
    QDir(m_dir->path()).mkpath(QStringLiteral("blue"));
    const QString red = writePicture(path(QStringLiteral("red/cat.png")), Qt::red);
    const QString blue = writePicture(path(QStringLiteral("blue/cat.png")), Qt::blue);

    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    page->eventControl().addAction(new ShowRulerTool(150, 51), EventControl::PageEnter);
    page->eventControl().addAction(new HideRulerTool, EventControl::PageExit);
    page->showShadeAt(QRect(10, 20, 100, 200));
    BObject *group = page->addGroup({page->addRectangle(QRectF(10, 10, 40, 30)),
                                     page->addRectangle(QRectF(60, 10, 40, 30))});
    QVERIFY(group);
    group->setLocked(true);
    auto *spin = new BSmartAnimation;
    group->setAnimation(spin);
    spin->setAnimation(BSmartAnimation::Spin, BSmartAnimation::CounterClockwise,
                       BSmartAnimation::Slow, BSmartAnimation::Twice, BSmartAnimation::PageEntry);
    BObject *linked = page->addRectangle(QRectF(200, 200, 20, 20));
    linked->setHyperlink(QStringLiteral("pidx://0"));
    QVERIFY(addPicture(page, red, QRectF(300, 40, 16, 12)));
    QVERIFY(addPicture(page, blue, QRectF(300, 140, 16, 12)));
    // The same file twice is stored once.
    QVERIFY(addPicture(page, red, QRectF(400, 40, 16, 12)));

    const QString target = path(QStringLiteral("round trip.notebook"));
    QVERIFY(save(&document, target));
    checkWithTools(target);
    const QList<Element> written = elements(entryData(target, QStringLiteral("page0.svg")));
    const Element ruler = named(written, QStringLiteral("ruler")).value(0);
    // The save goes the other way from the load: 150 + 350 = 500 and 51 + 350 = 401.
    QCOMPARE(ruler.value(QStringLiteral("pointx")), QStringLiteral("500"));
    QCOMPARE(ruler.value(QStringLiteral("pointy")), QStringLiteral("401"));
    QCOMPARE(ruler.value(QStringLiteral("visible")), QStringLiteral("1"));
    // The far edges are start plus size: 10 + 100 = 110 and 20 + 200 = 220. QRect::right() and
    // bottom() would be one less, 109 and 219.
    QCOMPARE(written.first().value(QStringLiteral("shaderight")), QStringLiteral("110"));
    QCOMPARE(written.first().value(QStringLiteral("shadebottom")), QStringLiteral("220"));
    // The dot after the slash asks for at least one more character, which leaves out the folder's
    // own entry "images/".
    QStringList pictures
            = entryNames(target).filter(QRegularExpression(QStringLiteral("^images/.")));
    // Sorted so that the order in the package does not matter. "cat.png" comes before "cat0.png"
    // because the dot sorts before the digit.
    pictures.sort();
    QCOMPARE(pictures,
             QStringList({QStringLiteral("images/cat.png"), QStringLiteral("images/cat0.png")}));

    int errors = 0;
    const auto reread = load(target, &errors);
    QCOMPARE(errors, 0);
    BPage *back = reread->page(0);
    QVERIFY(back);
    const QList<Action *> entering = back->eventControl().actions(EventControl::PageEnter);
    QCOMPARE(entering.size(), 1);
    QVERIFY(dynamic_cast<ShowRulerTool *>(entering.first()));
    QCOMPARE(dynamic_cast<ShowRulerTool *>(entering.first())->position(), QPoint(150, 51));
    QVERIFY(back->hasShade());
    QCOMPARE(back->shadeGeometry(), QRect(10, 20, 100, 200));
    auto *lockedGroup = firstOf<BGroup>(back);
    QVERIFY(lockedGroup);
    QVERIFY(lockedGroup->isLocked());
    auto *animation = dynamic_cast<BSmartAnimation *>(lockedGroup->animation());
    QVERIFY(animation);
    QCOMPARE(animation->type(), BSmartAnimation::Spin);
    QCOMPARE(animation->direction(), BSmartAnimation::CounterClockwise);
    QCOMPARE(animation->speed(), BSmartAnimation::Slow);
    QCOMPARE(animation->repeat(), BSmartAnimation::Twice);
    QCOMPARE(animation->trigger(), BSmartAnimation::PageEntry);
    bool linkKept = false;
    QList<QByteArray> pictureBytes;
    // The link is looked for on all objects, as its place in the list is not part of the check.
    // The pictures are gathered in list order, which the comparison below relies on.
    for (BObject *object : allObjects(back)) {
        linkKept = linkKept || object->hyperlink() == QLatin1String("pidx://0");
        if (auto *picture = dynamic_cast<BImage *>(object))
            pictureBytes << readBytes(picture->sourcePath());
    }
    QVERIFY(linkKept);
    QCOMPARE(pictureBytes.size(), 3);
    // Red, blue, red is the order in which they were added. Equal bytes show that the files were
    // packed as they are, and that each picture got its own file back in spite of the clash of
    // names.
    QCOMPARE(pictureBytes.at(0), readBytes(red));
    QCOMPARE(pictureBytes.at(1), readBytes(blue));
    QCOMPARE(pictureBytes.at(2), readBytes(red));
}

// A package may hold whole packages as entries. Each of the two items here has one page, and both
// pages must land in the document given to load(), while another document that exists at the same
// time keeps its page count.
void TestSmartFile::nestedItemsGoToThisHandlersDocument()
{
    // The item is built in memory because it becomes the content of an entry. Its page has no XML
    // declaration, title or background, so a bare svg must load too.
    const QByteArray item = packageBytes(
            {{QStringLiteral("imsmanifest.xml"),
              manifest({{QStringLiteral("Item"), {QStringLiteral("page0.svg")}}})},
             {QStringLiteral("page0.svg"),
              QByteArrayLiteral("<svg width=\"800\" height=\"600\"><g class=\"foreground\">"
                                "<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\"/></g></svg>")}});
    const QString source = path(QStringLiteral("shapes.gallery"));
    // The outer manifest has no groups, and its "pages" resource lists no file, so the pages can
    // come from the two items alone.
    QVERIFY(writePackage(
            source,
            {{QStringLiteral("imsmanifest.xml"),
              manifest({},
                       QStringLiteral("<resource identifier=\"item-a\" href=\"a.galleryitem\"/>"
                                      "<resource identifier=\"item-b\" href=\"b.galleryitem\"/>"))},
             {QStringLiteral("a.galleryitem"), item},
             {QStringLiteral("b.galleryitem"), item}}));
    BDocument other(BDocument::BoardDocument);
    const int otherPages = other.pageCount();
    int errors = 0;
    const auto document = load(source, &errors);
    QCOMPARE(errors, 0);
    QCOMPARE(document->pageCount(), 2);
    QCOMPARE(document->page(1)->objectList().size(), 1);
    QCOMPARE(other.pageCount(), otherPages);
}

// Covers the kinds of link a page can carry: a packed file, a file outside the package, a web
// address, a sound and a flash element. Links to packed files must end up at the unpacked copies
// in the document's media folder.
void TestSmartFile::linksToFilesPointIntoTheMediaFolder()
{
    const QByteArray body = QByteArrayLiteral(
            "<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\" "
            "shortcut=\"file://attachments/worksheet.pdf\"/>"
            "<rect x=\"1\" y=\"10\" width=\"5\" height=\"5\" shortcut=\"file:///etc/passwd\"/>"
            "<rect x=\"1\" y=\"20\" width=\"5\" height=\"5\" "
            "shortcut=\"https://example.org/receipt\"/>"
            "<rect x=\"1\" y=\"30\" width=\"5\" height=\"5\" soundtoken=\"sounds/bell.mp3\"/>"
            "<flash x=\"10\" y=\"20\" xlink:href=\"flash/clock.swf\"/>");
    const QString source = path(QStringLiteral("links to files.notebook"));
    QVERIFY(writePackage(source,
                         {{QStringLiteral("imsmanifest.xml"),
                           manifest({{QStringLiteral("G"), {QStringLiteral("page0.svg")}}})},
                          {QStringLiteral("page0.svg"), page(body)},
                          {QStringLiteral("attachments/worksheet.pdf"), "%PDF-1.4 sheet"},
                          {QStringLiteral("sounds/bell.mp3"), "ID3 bell"},
                          {QStringLiteral("flash/clock.swf"), "FWS clock"}}));
    const auto document = load(source);
    BPage *read = pageOf(document.get(), 0);
    QVERIFY(read);
    const QString media = document->mediaFolder();
    QVERIFY(!media.isEmpty());
    const QList<BObject *> objects = read->objectList(false, false);
    // Five elements in the body give five objects in the same order. The background rectangle that
    // page() adds is not among them.
    QCOMPARE(objects.size(), 5);
    // Gives a path just for a link with an absolute local address. Another link gives an empty
    // string, which then fails the checks on path or content.
    const auto fileOf = [](const QString &link) {
        return link.startsWith(QLatin1String("file:///")) ? QUrl(link).toLocalFile() : QString();
    };
    const QString sheet = fileOf(objects.at(0)->hyperlink());
    // Checked by prefix, so the file has to lie inside the media folder and not merely have the
    // right name.
    QVERIFY2(sheet.startsWith(media), qPrintable(objects.at(0)->hyperlink()));
    QVERIFY(sheet.endsWith(QLatin1String("/attachments/worksheet.pdf")));
    QCOMPARE(readBytes(sheet), QByteArray("%PDF-1.4 sheet"));
    // A file of this computer is no part of the lesson.
    QCOMPARE(objects.at(1)->hyperlink(), QString());
    QCOMPARE(objects.at(2)->hyperlink(), QStringLiteral("https://example.org/receipt"));
    // A soundtoken attribute arrives as an ordinary link on its object.
    QCOMPARE(readBytes(fileOf(objects.at(3)->hyperlink())), QByteArray("ID3 bell"));
    // The flash file becomes its icon and name, linked to the unpacked file.
    auto *flash = dynamic_cast<BGroup *>(objects.at(4));
    QVERIFY(flash);
    QCOMPARE(flash->children().size(), 2);
    QCOMPARE(readBytes(fileOf(flash->hyperlink())), QByteArray("FWS clock"));
}

// Text comes in nested tspans: the outer one carries the paragraph's justification, the inner ones
// are runs with a position of their own. The runs at y 20 and y 44 have no break between them in
// the file, so the line break must come from their positions.
void TestSmartFile::textLinesFollowTheirPositions()
{
    const QByteArray body
            = QByteArrayLiteral("<text x=\"10\" y=\"10\" editwidth=\"240\" editheight=\"60\">"
                                "<tspan justification=\"center\">"
                                "<tspan x=\"10\" y=\"20\" font-size=\"20\">first</tspan>"
                                "<tspan x=\"10\" y=\"44\" font-size=\"20\">second</tspan></tspan>"
                                "<tspan><tspan x=\"10\" y=\"68\"></tspan></tspan></text>");
    const QString source = path(QStringLiteral("text.notebook"));
    QVERIFY(writePackage(source,
                         {{QStringLiteral("imsmanifest.xml"),
                           manifest({{QStringLiteral("G"), {QStringLiteral("page0.svg")}}})},
                          {QStringLiteral("page0.svg"), page(body)}}));
    const auto document = load(source);
    auto *text = firstOf<BText>(pageOf(document.get(), 0));
    QVERIFY(text);
    const QString plain = text->toPlainText();
    // Two runs one below the other are two lines of one paragraph.
    QVERIFY2(plain.contains(QStringLiteral("first\u2028second"))
                     || plain.contains(QStringLiteral("first\nsecond")),
             qPrintable(plain));
    // The mask removes vertical flags, so just the horizontal part of the alignment is compared.
    QCOMPARE(text->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    // Comes from editwidth and not from the length of the words; the cast drops a fraction.
    QCOMPARE(int(text->width()), 240);
}

// A scratch card is saved as a plain image element. Its file is named after the object's id, so
// "card1" gives images/card1.png, and the element's link and the packed entry must agree on that
// name.
void TestSmartFile::scratchCardIsWrittenAsItsPicture()
{
    BDocument document(BDocument::BoardDocument);
    auto *card = new BScratchCard(QRectF(0, 0, 120, 80), QStringLiteral("card1"));
    document.currentPage()->addObject(card);
    const QString target = path(QStringLiteral("card.notebook"));
    QVERIFY(save(&document, target));
    const QList<Element> written = elements(entryData(target, QStringLiteral("page0.svg")));
    const Element image = named(written, QStringLiteral("image")).value(0);
    QCOMPARE(image.value(QStringLiteral("xlink:href")), QStringLiteral("images/card1.png"));
    QImage picture;
    QVERIFY(picture.loadFromData(entryData(target, QStringLiteral("images/card1.png")), "PNG"));
    // The picture may be larger than the card but must not be smaller.
    QVERIFY(picture.width() >= 120 && picture.height() >= 80);
}

void TestSmartFile::splitLinesAndPicturesWithoutFiles()
{
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    // A line of two strokes goes as a group of one path per stroke.
    auto *line = dynamic_cast<BPath *>(page->addPath({QPointF(0, 0), QPointF(50, 10)}));
    QVERIFY(line);
    // The second moveTo() starts a new part without a line to it, so this single path holds two
    // separate strokes.
    QPainterPath twoStrokes;
    twoStrokes.moveTo(0, 0);
    twoStrokes.lineTo(50, 10);
    twoStrokes.moveTo(0, 40);
    twoStrokes.lineTo(50, 60);
    line->setPath(twoStrokes, false);
    // A picture whose file is gone is packed from what the board shows.
    const QString gone = writePicture(path(QStringLiteral("gone.png")), Qt::magenta);
    BImage *picture = addPicture(page, gone);
    QVERIFY(picture);
    // The file goes away after the picture was added and before the save, so the save cannot copy
    // it.
    QVERIFY(QFile::remove(gone));

    const QString target = path(QStringLiteral("lines.notebook"));
    QVERIFY(save(&document, target));
    const QByteArray written = entryData(target, QStringLiteral("page0.svg"));
    const QList<Element> all = elements(written);
    const QList<Element> groups = named(all, QStringLiteral("g"));
    // The first g in the document is taken to be the one around the page's objects; the group made
    // from the split line is then the second. It was added before the picture.
    QVERIFY(groups.size() >= 2);
    QCOMPARE(groups.at(1).value(QStringLiteral("class")), QStringLiteral("group"));
    QCOMPARE(named(all, QStringLiteral("polyline")).size(), 2);
    // With no file to take a name from, the entry is named after the object's id.
    const QString entry = QStringLiteral("images/") + picture->objectId() + QStringLiteral(".png");
    QCOMPARE(named(all, QStringLiteral("image")).value(0).value(QStringLiteral("xlink:href")),
             entry);
    QImage packed;
    QVERIFY(packed.loadFromData(entryData(target, entry), "PNG"));
    // The colour shows that the packed picture has the real content and is not blank.
    QCOMPARE(packed.pixelColor(2, 2), QColor(Qt::magenta));
}

// A save that cannot pack one of its files has to fail as a whole: it returns false, names the
// file in its error text and leaves no package at the target.
void TestSmartFile::fileThatCannotBePackedFailsTheSave()
{
    BDocument document(BDocument::BoardDocument);
    BImage *picture = addPicture(document.currentPage(),
                                 writePicture(path(QStringLiteral("cat.png")), Qt::green));
    QVERIFY(picture);
    // The file the picture names is no file any more.
    const QString folder = path(QStringLiteral("cat folder.png"));
    QVERIFY(QDir().mkpath(folder));
    // The path exists but is a folder, so a test for existence alone would let it pass; the
    // failure comes when it is to be read as a file.
    picture->setSourcePath(folder);
    const QString target = path(QStringLiteral("unpackable.notebook"));
    QVERIFY(!save(&document, target));
    QVERIFY2(m_file->saveErrorText().contains(QStringLiteral("cat folder.png")),
             qPrintable(m_file->saveErrorText()));
    QVERIFY(!QFile::exists(target));
}

// The type and not the file's ending chooses the folder, and it is passed as an int to fit the
// resolver. A type without a media folder gives an empty folder name, hence "/notes.txt". A web
// address must come back unchanged.
void TestSmartFile::mediaFilesGoToTheirFolders_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("reference");
    QTest::newRow("picture") << QStringLiteral("cat.png") << int(ToolSelection::T_IMAGE)
                             << QStringLiteral("images/cat.png");
    QTest::newRow("sound") << QStringLiteral("bell.mp3") << int(ToolSelection::T_AUDIO_VLC)
                           << QStringLiteral("sounds/bell.mp3");
    QTest::newRow("video") << QStringLiteral("film.mp4") << int(ToolSelection::T_VIDEO_VLC)
                           << QStringLiteral("videos/film.mp4");
    QTest::newRow("other object") << QStringLiteral("notes.txt") << int(ToolSelection::T_TEXT)
                                  << QStringLiteral("/notes.txt");
    QTest::newRow("stream") << QStringLiteral("https://radio.example.org/live.mp3")
                            << int(ToolSelection::T_AUDIO_VLC)
                            << QStringLiteral("https://radio.example.org/live.mp3");
}

void TestSmartFile::mediaFilesGoToTheirFolders()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(QString, reference);
    // A name with a colon is taken as an address and used as it stands; the others get a real
    // file. The test looks at the row's value and not at the full path, which can contain a colon
    // after a drive letter.
    const QString local = file.contains(QLatin1Char(':')) ? file : path(file);
    if (!file.contains(QLatin1Char(':')))
        QVERIFY(writeBytes(local, "media"));
    // Declared before the resolver, which keeps a pointer to the lists, so it is destroyed after
    // it.
    SmartResourceLists lists;
    SmartIriResolver resolver(nullptr, &lists);
    QCOMPARE(resolver.toIri(local, type), reference);
    // Nothing that is no file of this computer is to be packed.
    QCOMPARE(lists.missingFiles(), QStringList());
}

// Supplies the program's entry point for this class. The include below it brings in the code moc
// makes for a Q_OBJECT class declared in a .cpp file; without it the test would not link.
TAVRIN_TEST_MAIN(TestSmartFile)
#include "tst_smartfile.moc"
