/*
 * Feeds string-keyed records to a page and checks which state, objects and log lines come out.
 * Some records are built by hand with the helpers in the anonymous namespace; others are taken
 * from a live page, background, stroke or text and then applied to a different page. Page state
 * goes in through setProperties() and setBackgroundProperties(), objects through
 * applyProperties(), which updates, deletes or builds depending on the record. The object kinds
 * and the shade factory are registered once before the first test. Tests that need a board view
 * register the shared m_board themselves, and cleanup() takes it out again.
 */
#include "base/datastreamcodec.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "pagefixture.h"
#include "records/recordcodec.h"

#include <QDataStream>
#include <QDir>
#include <QImage>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace PageFixture;

namespace {
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");

// The smallest record used here to build an object: an id and a type, with no geometry or z-value.
BProperties boxRecord(const QString &id)
{
    return {{kObjectId, id}, {kObjectType, QStringLiteral("T_IMAGE")}};
}

// A group record holding the child records under "Sub" + number + "_" keys.
BProperties groupRecord(const QString &id, const QList<BProperties> &children)
{
    BProperties record{{kObjectId, id}, {kObjectType, QStringLiteral("T_GROUP")}};
    for (int i = 0; i < children.size(); ++i) {
        const BProperties &child = children.at(i);
        // Prefixes add up when groups nest. The objectId of child 1 becomes "Sub1_objectId", and
        // if child 0 is itself a group, its key "Sub0_objectId" becomes "Sub0_Sub0_objectId".
        for (auto it = child.constBegin(); it != child.constEnd(); ++it)
            record.insert(QStringLiteral("Sub%1_%2").arg(i).arg(it.key()), it.value());
    }
    return record;
}

// A cell as the table content carries it: "key: value" lines.
QString cellText(const QString &id, const BProperties &content)
{
    QString text = QStringLiteral("objectId: %1\n").arg(id);
    // An empty record leaves out the content line altogether, which is how tableRecord() gets a
    // cell that holds nothing.
    if (!content.isEmpty())
        text += QStringLiteral("content: %1\n").arg(propertiesToBase64(content));
    return text;
}

// Packs the table as a count followed by the cell texts, then Base64. The count is a parameter of
// its own and is not taken from the list, so damagedTableContent_data() can pass one that
// disagrees with the cells.
QString tableContent(qint32 count, const QStringList &cells)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The stream writes as many bytes as the type has, so the count must stay a qint32. Passing
    // cells.size() directly could write eight bytes with a 64-bit size type and shift the cells
    // behind it.
    stream << count;
    for (const QString &cell : cells)
        stream << cell;
    return QString::fromLatin1(bytes.toBase64());
}

// Saves an 8 by 8 picture of one colour and returns its path. The colour later tells which file a
// page has loaded. The file name is fixed, so a second call for the same folder replaces the first
// picture.
QString writePicture(const QString &folder, const QColor &color)
{
    // QImage::save() does not create missing folders.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("background.png"));
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    image.save(path);
    return path;
}
} // namespace

// Page records, and how object records update, delete and build objects on a page.
class TestBPageRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this after each test function, and after each row of a data-driven one.
    void cleanup();

    void pageRecord();
    void shadeFromRecord();
    void backgroundPicturesOnlyFromDocumentFolders();
    void backgroundRecordsAreKept();
    void recordUpdatesObjectInPlace();
    void deletionRecords();
    void strokeFromFullRecord();
    void textRecordRescalesFonts();
    // Qt Test finds the rows for a test through the slot with the same name plus "_data", so the
    // two must be renamed together.
    void typesThatBuildNothing_data();
    void typesThatBuildNothing();
    void kindThatTakesItsRecordFirst();
    void groupRecordTakesPageObjects();
    void groupRecordsNestAtMost32Deep();
    void tableRecord();
    void damagedTableContent_data();
    void damagedTableContent();

private:
    // Registered by address, so it has to outlive the tests that use it. Its contents are replaced
    // between tests, but its address stays the same.
    Board m_board;
    // Each shade the factory has made, in order. An entry turns null when its shade is destroyed
    // but stays in the list, so the size counts shades made and not shades alive. Tests compare it
    // with an earlier size because the list is not cleared between them.
    QList<QPointer<Shade>> m_shades;
};

void TestBPageRecords::initTestCase()
{
    // German writes decimals with a comma, so a record number that passed through the default
    // locale would read "4,5" and not "4.5".
    QLocale::setDefault(QLocale(QLocale::German));
    // Fixes the screen side of the font scaling; textRecordRescalesFonts() works out its expected
    // size from this 96.
    Settings::instance()->setCurrentScreenDpi(96);
    registerGroupKind();
    registerTableKinds();
    registerImageKind();
    // The factory holds this test object and stays set for the whole run. It ignores the parent
    // widget it is offered and notes each shade, so tests can count how many were made.
    PageShade::setFactory([this](QWidget *) {
        auto *shade = new Shade;
        m_shades.append(shade);
        return shade;
    });
}

void TestBPageRecords::cleanup()
{
    // The board is unregistered before it is reset. By now the test's local pages are gone, and
    // the fresh Board drops the pointer to a shown page as well as the lock changes noted so far.
    BoardViewAccess::setRegistered(nullptr);
    m_board = Board();
}

void TestBPageRecords::pageRecord()
{
    BPage page(QStringLiteral("page.abcd"));
    page.setTitle(QStringLiteral("Fractions"));
    page.setPageGroup(QStringLiteral("Maths"));
    page.showShadeAt(QRect(10, 20, 300, 200));
    const BProperties record = page.properties();
    const QStringList keys{QStringLiteral("page"),
                           QStringLiteral("pageId"),
                           QStringLiteral("pageTitle"),
                           QStringLiteral("pageGroup"),
                           QStringLiteral("hasShade"),
                           QStringLiteral("shadeLeft"),
                           QStringLiteral("shadeTop"),
                           QStringLiteral("shadeWidth"),
                           QStringLiteral("shadeHeight"),
                           QStringLiteral("backgroundColor"),
                           QStringLiteral("backgroundGradient"),
                           QStringLiteral("backgroundPixmap"),
                           QStringLiteral("backgroundPixmapPath"),
                           QStringLiteral("backgroundStretched")};
    // Both lists are sorted so that key order does not matter. A missing key fails the comparison,
    // and so does an extra one, so a new page property has to be added to the list above. The
    // background keys are expected although this page was given no background.
    QStringList written = record.keys();
    written.sort();
    QStringList expected = keys;
    expected.sort();
    QCOMPARE(written, expected);
    QCOMPARE(record.value(QStringLiteral("page")), QStringLiteral("1"));
    QCOMPARE(record.value(QStringLiteral("pageTitle")), QStringLiteral("Fractions"));
    QCOMPARE(record.value(QStringLiteral("hasShade")), QStringLiteral("1"));
    QCOMPARE(record.value(QStringLiteral("shadeLeft")), QStringLiteral("10"));
    QCOMPARE(record.value(QStringLiteral("shadeHeight")), QStringLiteral("200"));

    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    BPage::writePropertiesXml(&writer, record);
    QXmlStreamReader reader(xml);
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("page"));
    // One attribute per record entry: nothing is dropped or added on the way to XML.
    QCOMPARE(reader.attributes().size(), record.size());
    QCOMPARE(reader.attributes().value(QStringLiteral("pageGroup")).toString(),
             QStringLiteral("Maths"));

    // The deletion record is made from the id alone, without a page object. It shares the "page"
    // marker with a full page record and differs by "deletePage".
    QCOMPARE(BPage::deletePageRecord(QStringLiteral("page.abcd")),
             (BProperties{{QStringLiteral("page"), QStringLiteral("1")},
                          {QStringLiteral("pageId"), QStringLiteral("page.abcd")},
                          {QStringLiteral("deletePage"), QStringLiteral("1")}}));

    // Read back on another page.
    BPage other;
    other.setProperties(record);
    QCOMPARE(other.id(), QStringLiteral("page.abcd"));
    QCOMPARE(other.title(), QStringLiteral("Fractions"));
    QCOMPARE(other.pageGroup(), QStringLiteral("Maths"));
    QCOMPARE(other.shadeGeometry(), QRect(10, 20, 300, 200));
}

void TestBPageRecords::shadeFromRecord()
{
    BoardViewAccess::setRegistered(&m_board);
    // A page makes its shade window only when it first shows a shade: a long document would
    // otherwise make thousands of windows as it opens.
    const int shadesBefore = m_shades.size();
    BPage hidden;
    hidden.setProperties({{QStringLiteral("hasShade"), QStringLiteral("1")},
                          {QStringLiteral("shadeLeft"), QStringLiteral("10")},
                          {QStringLiteral("shadeTop"), QStringLiteral("20")},
                          {QStringLiteral("shadeWidth"), QStringLiteral("300")},
                          {QStringLiteral("shadeHeight"), QStringLiteral("200")}});
    QVERIFY(hidden.hasShade());
    QCOMPARE(m_shades.size(), shadesBefore);
    QCOMPARE(hidden.shadeGeometry(), QRect(10, 20, 300, 200));

    // Without geometry keys the shade gets an empty rectangle at the origin.
    hidden.setProperties({{QStringLiteral("pageTitle"), QStringLiteral("t")}});
    // The earlier 10, 20, 300, 200 is not kept: a page record states the whole shade geometry.
    // Object records differ, as recordUpdatesObjectInPlace() shows, where a missing key leaves the
    // value alone.
    QCOMPARE(hidden.shadeGeometry(), QRect(0, 0, 0, 0));

    BPage shown;
    m_board.shown = &shown;
    // Becoming the shown page makes no shade by itself; the record with hasShade below does.
    QCOMPARE(m_shades.size(), shadesBefore);
    // shadeTop is left out on purpose of the check below: the missing edge reads as 0, giving
    // QRect(5, 0, 90, 40).
    shown.setProperties({{QStringLiteral("hasShade"), QStringLiteral("1")},
                         {QStringLiteral("shadeLeft"), QStringLiteral("5")},
                         {QStringLiteral("shadeWidth"), QStringLiteral("90")},
                         {QStringLiteral("shadeHeight"), QStringLiteral("40")}});
    QCOMPARE(m_shades.size(), shadesBefore + 1);
    Shade *shownShade = m_shades.last();
    QVERIFY(shownShade->shown);
    QCOMPARE(shown.shadeGeometry(), QRect(5, 0, 90, 40));
    // The shade is hidden and not destroyed, so the pointer taken above can still be asked for its
    // state.
    shown.setProperties({{QStringLiteral("hasShade"), QStringLiteral("0")}});
    QVERIFY(!shownShade->shown);
    QVERIFY(!shown.hasShade());
}

// Three colours tell the sources apart: red is the file outside the document folders, green the
// file inside the temporary folder, and blue the picture embedded in the record itself.
void TestBPageRecords::backgroundPicturesOnlyFromDocumentFolders()
{
    const QString outside = writePicture(TestEnvironment::current()->documentsBase(), Qt::red);
    const QString inside
            = writePicture(Settings::instance()->tempPath() + QStringLiteral("/doc"), Qt::green);
    PageBackground embedded;
    QPixmap blue(8, 8);
    blue.fill(Qt::blue);
    embedded.setPixmap(blue);
    BProperties record = embedded.toProperties();

    BPage page;
    record.insert(QStringLiteral("backgroundPixmapPath"), outside);
    page.setBackgroundProperties(record);
    // The refused path is dropped from the background, and the page falls back to the embedded
    // blue picture instead of ending up with none.
    QVERIFY(page.background().pixmapPath.isEmpty());
    QCOMPARE(page.background().pixmap().toImage().pixelColor(1, 1), QColor(Qt::blue));

    record.insert(QStringLiteral("backgroundPixmapPath"), inside);
    page.setProperties(record);
    QCOMPARE(page.background().pixmapPath, inside);
    // With an accepted path the file wins over the embedded picture, which is still in the same
    // record.
    QCOMPARE(page.background().pixmap().toImage().pixelColor(1, 1), QColor(Qt::green));

    // A path the page already has was not brought by the record.
    PageBackground local;
    local.pixmapPath = outside;
    local.setPixmap(QPixmap(outside));
    page.setBackground(local);
    record.insert(QStringLiteral("backgroundPixmapPath"), outside);
    page.setProperties(record);
    QCOMPARE(page.background().pixmapPath, outside);
}

void TestBPageRecords::backgroundRecordsAreKept()
{
    BPage source;
    PageBackground background;
    background.color = Qt::yellow;
    QPixmap picture(64, 32);
    picture.fill(Qt::darkGreen);
    background.setPixmap(picture);
    source.setBackground(background);
    const BProperties record = source.properties();

    // A page given the same background again keeps what it has.
    const qint64 before = source.background().pixmap().cacheKey();
    // QPixmap::cacheKey() changes when a pixmap is replaced by a newly decoded one, even with
    // equal pixels. An unchanged key therefore shows that the picture was not decoded again.
    source.setBackgroundProperties(record);
    QCOMPARE(source.background().pixmap().cacheKey(), before);

    // Another page takes the record as it is, and hands it on unchanged.
    BPage copy;
    copy.setBackgroundProperties(record);
    QCOMPARE(copy.background().color, QColor(Qt::yellow));
    QCOMPARE(copy.background().pixmap().size(), QSize(64, 32));
    // Compares the encoded text and not the pixels, so a copy that encoded the picture anew with a
    // different result would fail.
    QCOMPARE(copy.properties().value(QStringLiteral("backgroundPixmap")),
             record.value(QStringLiteral("backgroundPixmap")));

    // A record that differs in one key changes the background.
    BProperties blue = record;
    // The value comes from a default PageBackground, so the colour becomes invalid while the
    // picture entry stays as it was.
    blue.insert(QStringLiteral("backgroundColor"),
                PageBackground().toProperties().value(QStringLiteral("backgroundColor")));
    source.setProperties(blue);
    QVERIFY(!source.background().color.isValid());
    QCOMPARE(source.background().pixmap().size(), QSize(64, 32));
}

void TestBPageRecords::recordUpdatesObjectInPlace()
{
    BoardViewAccess::setRegistered(&m_board);
    BPage page;
    auto *box = new Box(ToolSelection::T_IMAGE, QStringLiteral("box001"));
    page.addObject(box);
    LogCapture log;
    // The record carries no objectType. The id matches an object already on the page, so the type
    // is not needed and the same object is returned.
    BObject *result = page.applyProperties({{kObjectId, QStringLiteral("box001")},
                                            {QStringLiteral("hyperlink"), QStringLiteral("x")},
                                            {QStringLiteral("locked"), QStringLiteral("1")}});
    QCOMPARE(result, box);
    QCOMPARE(box->hyperlink(), QStringLiteral("x"));
    // The first record has no zValue, so the box keeps its 0.
    QCOMPARE(box->zValue(), 0.0);
    // The lock is passed on to the registered board as an id and a flag.
    QCOMPARE(m_board.lockChanges, (QList<QPair<QString, bool>>{{QStringLiteral("box001"), true}}));
    QVERIFY(!log.contains(QStringLiteral("Adding new object:")));
    QCOMPARE(page.objects().size(), 1);

    page.applyProperties({{kObjectId, QStringLiteral("box001")},
                          {QStringLiteral("zValue"), QStringLiteral("4")}});
    QCOMPARE(box->zValue(), 4.0);
    // An update can raise the page's top z-value too, here from the record's 4.
    QCOMPARE(page.topZValue(), 4.0);
}

void TestBPageRecords::deletionRecords()
{
    BPage page;
    page.addObject(new Box(ToolSelection::T_IMAGE, QStringLiteral("gone01")));
    LogCapture log;
    // A deletion returns null even when it succeeds, so the result alone does not tell success
    // from failure; the object list and the log do.
    QVERIFY(!page.applyProperties(
            BObject::deletionProperties(QStringLiteral("gone01"), page.id())));
    QVERIFY(page.objects().isEmpty());
    QVERIFY(log.contains(QStringLiteral("Deleting object: gone01")));
    // This has to be checked before the next record, which logs that same message into the same
    // capture.
    QVERIFY(!log.contains(QStringLiteral("Error: unable to add object:")));

    // An unknown id is still logged as a deletion, but nothing is found to remove, and the record
    // then ends in the "unable to add" message.
    QVERIFY(!page.applyProperties(
            BObject::deletionProperties(QStringLiteral("never1"), page.id())));
    QVERIFY(log.contains(QStringLiteral("Deleting object: never1")));
    QVERIFY(log.contains(QStringLiteral("Error: unable to add object: never1")));
}

void TestBPageRecords::strokeFromFullRecord()
{
    BPage source;
    auto *stroke = static_cast<BPath *>(source.addPath({QPointF(0, 0), QPointF(40, 30)}));
    stroke->setAnimationCreationTime(120);
    stroke->setZValue(3);
    stroke->clearTrackedProperties();
    const BProperties record = stroke->properties(1);

    BPage target;
    // Puts another object on the page first, so the stroke is not the lowest one. In
    // kindThatTakesItsRecordFirst() a second object ends at z-value 1; here the record's 3 must
    // win.
    target.addObject(new Box);
    LogCapture log;
    auto *built = dynamic_cast<BPath *>(target.applyProperties(record));
    QVERIFY(built);
    QCOMPARE(built->objectId(), stroke->objectId());
    QCOMPARE(built->objectType(), int(ToolSelection::T_LINE_LINE));
    QCOMPARE(built->path().boundingRect(), stroke->path().boundingRect());
    // The built stroke belongs to the page it was applied to, not to the page its record came
    // from.
    QCOMPARE(built->pageId(), target.id());
    QCOMPARE(built->animationCreationTime(), 120);
    QCOMPARE(built->zValue(), 3.0);
    QCOMPARE(built->data(ToolSelection::ID_TODELETE).toBool(), false);
    QVERIFY(log.contains(QStringLiteral("Adding new object: %1 which is a T_LINE_LINE")
                                 .arg(stroke->objectId())));
    // The next object goes above the record's z-value.
    QCOMPARE(target.topZValue(), 3.0);
}

void TestBPageRecords::textRecordRescalesFonts()
{
    BText text(QRectF(0, 0, 300, 40), QStringLiteral("<p style=\"font-size:10pt;\">Hi</p>"));
    text.clearTrackedProperties();
    BProperties record = text.properties();
    // Pretends the text was written on a 192 dpi screen. The current screen is set to 96, so sizes
    // scale by 192 / 96 = 2 and 10pt becomes 20pt.
    record.insert(QStringLiteral("dpi"), QStringLiteral("192"));
    BPage page;
    auto *built = dynamic_cast<BText *>(page.applyProperties(record));
    QVERIFY(built);
    QVERIFY(built->toHtml().contains(QLatin1String("font-size:20pt")));
}

void TestBPageRecords::typesThatBuildNothing_data()
{
    // "logged" says whether the refusal leaves an error in the log. The first three types are
    // skipped silently; the last three are reported.
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("logged");
    QTest::newRow("polygon") << QStringLiteral("T_SHAPE_POLYGON") << false;
    QTest::newRow("eraser") << QStringLiteral("T_ERASER_LINE") << false;
    QTest::newRow("svg") << QStringLiteral("T_SVG") << false;
    QTest::newRow("web view") << QStringLiteral("T_WEBVIEW") << true;
    QTest::newRow("page clear") << QStringLiteral("T_ERASER_PAGECLEAR") << true;
    QTest::newRow("no such type") << QStringLiteral("T_NOTHING") << true;
}

void TestBPageRecords::typesThatBuildNothing()
{
    QFETCH(QString, type);
    QFETCH(bool, logged);
    BPage page;
    LogCapture log;
    QVERIFY(!page.applyProperties({{kObjectId, QStringLiteral("abc123")}, {kObjectType, type}}));
    QVERIFY(page.objects().isEmpty());
    QCOMPARE(log.contains(QStringLiteral("Error: unable to add object: abc123")), logged);
}

void TestBPageRecords::kindThatTakesItsRecordFirst()
{
    QStringList finished;
    ObjectKindRegistry::Kind media;
    media.build = [](const ObjectKindRequest &request) -> BObject * {
        return new Box(request.type, request.id);
    };
    // Applies the record before the page places the object, so placing it overrides the record's
    // z-value: the box is at 0, the video ends at 1, and the 9 is lost. A stroke shows the
    // opposite order.
    media.applyRecordFirst = true;
    // Holds the local list by reference, so this kind must not stay registered beyond this test.
    // The entry joins the id with a record value, which shows that finish receives both the object
    // and its full record.
    media.finish = [&](BObject *object, const BProperties &record) {
        finished.append(object->objectId() + QLatin1Char(':')
                        + record.value(QStringLiteral("isInternal")));
    };
    ObjectKindRegistry::instance()->registerKind(ToolSelection::T_VIDEO_VLC, media);

    BPage page;
    page.addObject(new Box);
    BObject *video = page.applyProperties({{kObjectId, QStringLiteral("vid001")},
                                           {kObjectType, QStringLiteral("T_VIDEO_VLC")},
                                           {QStringLiteral("zValue"), QStringLiteral("9")},
                                           {QStringLiteral("isInternal"), QStringLiteral("1")}});
    QVERIFY(video);
    QCOMPARE(video->graphicsItem()->zValue(), 1.0);
    QCOMPARE(finished, QStringList{QStringLiteral("vid001:1")});
    ObjectKindRegistry::instance()->unregisterKind(ToolSelection::T_VIDEO_VLC);
}

void TestBPageRecords::groupRecordTakesPageObjects()
{
    BPage page;
    auto *first = new Box(ToolSelection::T_IMAGE, QStringLiteral("first1"));
    page.addObject(first);
    LogCapture log;
    // Three kinds of child: one already on the page, one that has to be built, and one that names
    // the group itself. The first two become children, the third is refused, so the group ends up
    // with two.
    const BProperties record
            = groupRecord(QStringLiteral("grp001"),
                          {boxRecord(QStringLiteral("first1")), boxRecord(QStringLiteral("new001")),
                           BProperties{{kObjectId, QStringLiteral("grp001")}}});
    auto *group = dynamic_cast<Group *>(page.applyProperties(record));
    QVERIFY(group);
    // The existing box has moved out of the page's own list into the group, and the new child was
    // not left there either.
    QCOMPARE(page.objects(), (QList<BObject *>{group}));
    QCOMPARE(group->children().size(), 2);
    QCOMPARE(group->children().first(), first);
    QCOMPARE(group->children().at(1)->objectId(), QStringLiteral("new001"));
    QCOMPARE(first->parentItem(), group);
    // With true as second argument the lookup also reaches objects inside groups.
    QCOMPARE(page.objectById(QStringLiteral("new001"), true), group->children().at(1));
    QVERIFY(log.contains(QStringLiteral("++----- BGroup start")));
    QVERIFY(log.contains(QStringLiteral("-- remove group object from scene: T_IMAGE first1")));
    QVERIFY(log.contains(QStringLiteral("++----- BGroup end")));
    // A child record naming the group itself does not put the group into itself.
    QVERIFY(log.contains(QStringLiteral("Error: group child is not a top-level object: grp001")));
}

void TestBPageRecords::groupRecordsNestAtMost32Deep()
{
    // Builds from the inside out: the leaf first, then the groups from the highest number down to
    // g0. So g0 is the outermost group and the highest number holds the leaf; nested(32) gives g0
    // to g31.
    auto nested = [](int groups) {
        BProperties record = boxRecord(QStringLiteral("leaf00"));
        for (int level = groups - 1; level >= 0; --level)
            record = groupRecord(QStringLiteral("g%1").arg(level), {record});
        return record;
    };
    BPage deep;
    // The leaf below the 32nd group is still built, so the limit counts groups and not the object
    // inside the last one.
    QVERIFY(deep.applyProperties(nested(32)));
    QVERIFY(deep.objectById(QStringLiteral("g31"), true));
    QVERIFY(deep.objectById(QStringLiteral("leaf00"), true));

    BPage tooDeep;
    LogCapture log;
    // One group too many does not spoil the whole record. The outer 32, g0 to g31, are built, and
    // only g32 is left out together with the leaf in it.
    QVERIFY(tooDeep.applyProperties(nested(33)));
    QVERIFY(tooDeep.objectById(QStringLiteral("g31"), true));
    QVERIFY(!tooDeep.objectById(QStringLiteral("g32"), true));
    QVERIFY(!tooDeep.objectById(QStringLiteral("leaf00"), true));
    QVERIFY(log.contains(QStringLiteral("Error: object records nested too deep: g32")));
}

void TestBPageRecords::tableRecord()
{
    BPage page;
    const QStringList cells{cellText(QStringLiteral("cell01"), boxRecord(QStringLiteral("in0001"))),
                            cellText(QStringLiteral("cell02"), {})};
    const BProperties record{{kObjectId, QStringLiteral("tab001")},
                             {kObjectType, QStringLiteral("T_TABLE")},
                             {QStringLiteral("content"), tableContent(2, cells)}};
    LogCapture log;
    auto *table = dynamic_cast<Table *>(page.applyProperties(record));
    QVERIFY(table);
    // Only the table is a top-level object; the cells and the image in the first cell do not
    // appear in the page's list.
    QCOMPARE(page.objects(), (QList<BObject *>{table}));
    QCOMPARE(table->cells.size(), 2);
    auto *first = static_cast<Cell *>(table->cells.first());
    QCOMPARE(first->objectId(), QStringLiteral("cell01"));
    QVERIFY(first->content);
    QCOMPARE(first->content->objectId(), QStringLiteral("in0001"));
    QCOMPARE(first->content->graphicsItem()->parentItem(), first);
    QVERIFY(!static_cast<Cell *>(table->cells.at(1))->content);
    // A cell without a content line is a normal empty cell, so it must not be reported as a failed
    // one.
    QVERIFY(!log.contains(QStringLiteral("Error, cell content object is null.")));
}

void TestBPageRecords::damagedTableContent_data()
{
    const QString cell = cellText(QStringLiteral("cell01"), boxRecord(QStringLiteral("in0001")));
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("cells");
    // The readable cell is not kept here: a count this far beyond the data gives an empty table. A
    // count of 3 with two cells present, below, keeps both.
    QTest::newRow("count beyond the data") << tableContent(1000000, {cell}) << 0;
    QTest::newRow("negative count") << tableContent(-2, {cell}) << 0;
    QTest::newRow("data ends early") << tableContent(3, {cell, cell}) << 2;
    // None of these characters belongs to the Base64 alphabet, so there is no count to read.
    QTest::newRow("not base64 data") << QStringLiteral("!!!") << 0;
}

void TestBPageRecords::damagedTableContent()
{
    QFETCH(QString, content);
    QFETCH(int, cells);
    BPage page;
    auto *table
            = dynamic_cast<Table *>(page.applyProperties({{kObjectId, QStringLiteral("tab001")},
                                                          {kObjectType, QStringLiteral("T_TABLE")},
                                                          {QStringLiteral("content"), content}}));
    // Damaged content costs cells but not the table, which is built in each of these cases.
    QVERIFY(table);
    QCOMPARE(table->cells.size(), cells);
}

// The .moc include after this is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class would lack its meta-object code at link time.
TAVRIN_TEST_MAIN(TestBPageRecords)
#include "tst_bpage_records.moc"
