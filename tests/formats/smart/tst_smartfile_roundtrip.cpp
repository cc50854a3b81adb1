// SMART Notebook lessons that leave and come back: line ends joined to their lines, rotated
// tables and see-through pen strokes, and files linked to objects carried inside the package.
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/smart/smartfile.h"
#include "formats/smart/smartfixture.h"
#include "formats/smart/smartpackagecheck.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "records/toolselection.h"
#include "storage/documents/chosenlinkfiles.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/externaltool.h"

#include <QDir>
#include <QDirIterator>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtMath>

#include <cmath>
#include <memory>

using namespace DocumentFixture;
using namespace SmartFixture;

namespace {
// Picks by dynamic_cast, so classes derived from T are found too, and keeps the page's order,
// which callers use to match objects by index. A null page gives an empty list, so the caller's
// size check fails instead of the test crashing.
template<typename T>
QList<T *> allOf(BPage *page)
{
    QList<T *> found;
    if (!page)
        return found;
    for (BObject *object : page->objectList(false, true)) {
        if (auto *one = dynamic_cast<T *>(object))
            found << one;
    }
    return found;
}

// The outline of a path where the page shows it.
QPainterPath sceneOutline(BPath *path)
{
    // path() is in the item's own coordinates. The scene transform brings it to page coordinates,
    // the ones the expected points are written in.
    return path->graphicsItem()->sceneTransform().map(path->path());
}

// Looks at the path's elements, not at the drawn line between them. On a line from (100,100) to
// (200,100) the point (150,100) is not found, being 50 away from both ends. An absent point
// therefore means no corner there, not that no ink crosses it.
bool hasPointNear(const QPainterPath &outline, const QPointF &point)
{
    for (int i = 0; i < outline.elementCount(); ++i) {
        if (QLineF(QPointF(outline.elementAt(i)), point).length() <= 1.0)
            return true;
    }
    return false;
}

// What the objects of the page show, each painted where the page places it.
QImage pictureOf(BPage *page, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; the white fill also gives the checks a known
    // background.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (BObject *object : page->objectList(false, true)) {
        QGraphicsItem *item = object->graphicsItem();
        if (!item || !item->isVisible())
            continue;
        painter.save();
        // Combined with the painter's current transform, so the save and restore around it are
        // needed: without them each object would also be moved by the transforms of those before
        // it.
        painter.setTransform(item->sceneTransform(), true);
        QStyleOptionGraphicsItem option;
        // Items may paint only the exposed part, so the whole bounding rectangle is declared
        // exposed.
        option.exposedRect = item->boundingRect();
        // Calling paint directly leaves out what a scene adds around it, such as the item's
        // opacity and its child items. Opacity is therefore checked by its value elsewhere and not
        // from this picture.
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
    return image;
}

// The angle in degrees, from -180 to 180, read from where the x axis points. For a turn of 30, m11
// is 0.866 and m12 is 0.5, and atan2 gives 30 back. A shift or an even scaling does not change it,
// but shear would.
double rotationOf(const QTransform &transform)
{
    return qRadiansToDegrees(std::atan2(transform.m12(), transform.m11()));
}

// See-through ink can be held by the item, by the path, or by both, and the two multiply. The
// path's own share counts only when it uses its cache; otherwise the item's opacity is the whole
// answer.
double strokeOpacity(BPath *path)
{
    return path->graphicsItem()->opacity() * (path->usesCache() ? path->strokeOpacity() : 1.0);
}

TableCell *cellAt(const QRectF &rect)
{
    return new TableCell(rect);
}

// Two rows of two cells, each 120 by 40, listed left to right and then down. Placed at (100,100)
// the table reaches (340,180), so its centre is (220,140), the point a test below turns it about.
// Changing the cell size or order breaks the numbers and indexes there.
Table *addTable(BPage *page, const QPointF &at)
{
    auto *table = new Table;
    table->setCells({cellAt(QRectF(at, QSizeF(120, 40))),
                     cellAt(QRectF(at + QPointF(120, 0), QSizeF(120, 40))),
                     cellAt(QRectF(at + QPointF(0, 40), QSizeF(120, 40))),
                     cellAt(QRectF(at + QPointF(120, 40), QSizeF(120, 40)))},
                    false);
    page->addObject(table);
    return table;
}

QString fileLink(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}
} // namespace

// One SmartFile both reads and writes in these tests. The helpers load and save point it at their
// own document each time, so neither depends on which document was used before.
class TestSmartFileRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void markersJoinTheLine_data();
    void markersJoinTheLine();
    void arrowHeadShowsTheStrokeColour();
    void arrowLineSurvivesNativeAndNotebookSaves();
    void rotatedTableAndSeeThroughStrokeComeBack();
    void linkedFilesTravelInsideThePackage();
    void linkedFileThatIsGoneFailsTheSave();
    void corpusDrawingsReadAsPages();

private:
    std::unique_ptr<BDocument> load(const QString &source);
    std::unique_ptr<BDocument> loadPage(const QByteArray &page);
    bool save(BDocument *document, const QString &target);
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void checkWithTools(const QString &package);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SmartFile> m_file;
};

void TestSmartFileRoundTrip::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<SmartFile>();
    // The settings object is shared by the whole program. The tests compare page coordinates with
    // the numbers written in the SVG, which holds only without scaling.
    Settings::instance()->scaleContentForSmart = false;
    QLocale::setDefault(QLocale::c());
}

void TestSmartFileRoundTrip::cleanup()
{
    m_file.reset();
    m_dir.reset();
    // QtTest runs cleanup even when a check has ended the test early, so a German default locale
    // set by one test does not reach the next.
    QLocale::setDefault(QLocale::c());
}

// Returns the document whether or not the load worked; nothing is checked here. Callers learn of a
// failure from the pages and objects they then look for.
std::unique_ptr<BDocument> TestSmartFileRoundTrip::load(const QString &source)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    m_file->setDocument(document.get());
    m_file->load(source, QString(), true);
    return document;
}

// Null means only that the package could not be written. A page the reader rejects still gives a
// document, so callers test the pointer first and the content after it.
std::unique_ptr<BDocument> TestSmartFileRoundTrip::loadPage(const QByteArray &page)
{
    const QString file = path(QStringLiteral("made.notebook"));
    // The same file name is used on each call, and the corpus test calls this once for each
    // drawing, so the previous package is removed first.
    QFile::remove(file);
    if (!writePackage(file, {{QStringLiteral("imsmanifest.xml"),
                              manifest({{QStringLiteral("Group"), {QStringLiteral("page0.svg")}}})},
                             {QStringLiteral("page0.svg"), page}}))
        return nullptr;
    return load(file);
}

bool TestSmartFileRoundTrip::save(BDocument *document, const QString &target)
{
    m_file->setDocument(document);
    return m_file->save(target);
}

void TestSmartFileRoundTrip::checkWithTools(const QString &package)
{
    // The qualification is needed: this method hides the fixture's function of the same name, and
    // a plain call would look up the method itself.
    SmartFixture::checkWithTools(package, path(QStringLiteral("checked.xml")));
}

using PointList = QList<QPointF>;

// Each line runs from (100,100) to (200,100), except in the path row. Marker shapes reach two
// stroke widths from the end they sit on, so width 4 gives 8: an arrow at x 200 has its tip at 208
// and its base at 192, with corners 8 above and below.
void TestSmartFileRoundTrip::markersJoinTheLine_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("decimalComma");
    // Points the joined outline passes through, and points it must not.
    QTest::addColumn<PointList>("present");
    QTest::addColumn<PointList>("absent");
    QTest::addColumn<bool>("joined");

    const QString line = QStringLiteral("<line x1=\"100\" y1=\"100\" x2=\"200\" y2=\"100\" "
                                        "stroke=\"#ff0000\" stroke-width=\"4\" %1/>");
    // Tip 2 x 4 beyond the end, base 2 x 4 behind it.
    QTest::newRow("arrow end") << line.arg(QStringLiteral("marker-end=\"url(#ArrowEnd)\"")) << false
                               << PointList{{208, 100}, {192, 92}, {192, 108}}
                               << PointList{{200, 92}} << true;
    // Width 2.5 gives a reach of 5: tip at 205, base at 195. Losing the decimal point and reading
    // 25 would put the tip at 250. The marker is also named without url(#...), which must work as
    // well.
    QTest::newRow("arrow end, decimal comma")
            << QStringLiteral("<line x1=\"100\" y1=\"100\" x2=\"200\" y2=\"100\" "
                              "stroke=\"#ff0000\" stroke-width=\"2.5\" marker-end=\"ArrowEnd\"/>")
            << true << PointList{{205, 100}, {195, 95}, {195, 105}} << PointList{{208, 100}}
            << true;
    // The names are tried in their table's order: the circle comes before the arrow.
    QTest::newRow("circle and arrow end")
            << line.arg(QStringLiteral("marker-end=\"ArrowEnd Circle\"")) << false
            << PointList{{208, 100}, {200, 108}, {192, 100}, {200, 92}}
            << PointList{{192, 92}, {192, 108}} << true;
    // The start marker points away from the line, so the signs turn round: the tip is at 100 - 8 =
    // 92 and the base at 108. The absent point shows that the other end stays bare.
    QTest::newRow("arrow start") << line.arg(QStringLiteral("marker-start=\"ArrowStart\"")) << false
                                 << PointList{{92, 100}, {108, 92}, {108, 108}}
                                 << PointList{{208, 100}} << true;
    // A square centred on the end has its corners 8 away in both directions. The empty list means
    // no point is ruled out.
    QTest::newRow("square") << line.arg(QStringLiteral("marker-end=\"Square\"")) << false
                            << PointList{{192, 92}, {208, 92}, {208, 108}, {192, 108}}
                            << PointList{} << true;
    // These are the same four points as the circle's, so this row does not tell the two apart; the
    // absent corners rule out the square and the arrow's base.
    QTest::newRow("diamond") << line.arg(QStringLiteral("marker-end=\"Diamond\"")) << false
                             << PointList{{192, 100}, {200, 108}, {208, 100}, {200, 92}}
                             << PointList{{208, 108}, {192, 92}} << true;
    // A path turns its end marker along its last segment, here pointing down.
    QTest::newRow("path") << QStringLiteral("<path d=\"M100,100 L200,100 L200,200\" "
                                            "stroke=\"#ff0000\" fill=\"none\" stroke-width=\"4\" "
                                            "marker-end=\"ArrowEnd\"/>")
                          << false << PointList{{200, 208}, {192, 192}, {208, 192}}
                          << PointList{{208, 100}} << true;
    // A name that matches no shape leaves the line as it was, with its two ends and a single
    // subpath; it must not cost the line itself.
    QTest::newRow("unknown name") << line.arg(QStringLiteral("marker-end=\"Star\"")) << false
                                  << PointList{{100, 100}, {200, 100}} << PointList{{208, 100}}
                                  << false;
    QTest::newRow("no marker") << line.arg(QString()) << false << PointList{{100, 100}, {200, 100}}
                               << PointList{{208, 100}} << false;
}

void TestSmartFileRoundTrip::markersJoinTheLine()
{
    QFETCH(QString, element);
    QFETCH(bool, decimalComma);
    QFETCH(PointList, present);
    QFETCH(PointList, absent);
    QFETCH(bool, joined);
    // Set before the page is loaded, so the numbers in the SVG are read while the default locale
    // writes decimals with a comma.
    if (decimalComma)
        QLocale::setDefault(QLocale(QLocale::German));
    const auto document = loadPage(page(element));
    QVERIFY(document);
    const QList<BPath *> paths = allOf<BPath>(document->page(0));
    // A single path shows that the marker became part of the line's outline and not an object of
    // its own, which could be moved away from it.
    QCOMPARE(paths.size(), 1);
    const QPainterPath outline = sceneOutline(paths.first());
    for (const QPointF &point : present)
        QVERIFY2(hasPointNear(outline, point),
                 qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    for (const QPointF &point : absent)
        QVERIFY2(!hasPointNear(outline, point),
                 qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    // Only a shape adds subpaths: the line itself is one.
    int subpaths = 0;
    // Each move-to element starts a subpath. A bare line has one, giving 1 > 1, false; a joined
    // shape adds at least one more.
    for (int i = 0; i < outline.elementCount(); ++i)
        subpaths += outline.elementAt(i).isMoveTo() ? 1 : 0;
    QCOMPARE(subpaths > 1, joined);
}

// With width 10 the head runs from x 180 to its tip at 220 and is 40 high at the base. At x 187 it
// covers y 83.5 to 116.5, while the line alone covers 95 to 105, so red at (187,109) can come only
// from a filled head. Even with a mitred outline the tip ends near 231, short of the white pixel
// at 235.
void TestSmartFileRoundTrip::arrowHeadShowsTheStrokeColour()
{
    const auto document = loadPage(page(
            QStringLiteral("<line x1=\"100\" y1=\"100\" x2=\"200\" y2=\"100\" "
                           "stroke=\"#ff0000\" stroke-width=\"10\" marker-end=\"ArrowEnd\"/>")));
    QVERIFY(document);
    const QImage picture = pictureOf(document->page(0), QSize(300, 200));
    // Inside the head, farther from its edges and from the line than half the stroke; and
    // beyond its tip and its sides.
    const QColor inside = picture.pixelColor(187, 109);
    QVERIFY2(inside.red() > 200 && inside.green() < 60 && inside.blue() < 60,
             qPrintable(inside.name()));
    QCOMPARE(picture.pixelColor(187, 130), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(235, 100), QColor(Qt::white));
}

void TestSmartFileRoundTrip::arrowLineSurvivesNativeAndNotebookSaves()
{
    const auto document = loadPage(page(
            QStringLiteral("<line x1=\"100\" y1=\"100\" x2=\"200\" y2=\"100\" "
                           "stroke=\"#ff0000\" stroke-width=\"10\" marker-end=\"ArrowEnd\"/>")));
    QVERIFY(document);

    TavrinFile native;
    native.setDocument(document.get());
    const QString nativePath = path(QStringLiteral("arrow.tvn"));
    QVERIFY(native.save(nativePath));
    // A second document and a second TavrinFile, so what is found here has come from the file and
    // not from objects still in memory.
    BDocument fromNative(BDocument::BoardDocument);
    TavrinFile nativeReader;
    nativeReader.setDocument(&fromNative);
    QVERIFY(nativeReader.load(nativePath, QString(), true));

    const QString notebook = path(QStringLiteral("arrow.notebook"));
    // Saved from the document reread from the native file, so the arrow in the notebook has passed
    // through both formats, one after the other.
    QVERIFY(save(&fromNative, notebook));
    checkWithTools(notebook);
    const auto fromNotebook = load(notebook);

    for (BDocument *back : {&fromNative, fromNotebook.get()}) {
        BPage *read = back->page(0);
        QVERIFY(read);
        QPainterPath shown;
        // The outlines of all paths are put together, because the head may come back as part of
        // the line or as a path beside it; the test only cares that it is shown.
        for (BPath *path : allOf<BPath>(read))
            shown.addPath(sceneOutline(path));
        // The tip is at 200 + 2 x 10 = 220; the next check takes a base corner, 20 back from the
        // end and 20 above the line.
        QVERIFY(hasPointNear(shown, QPointF(220, 100)));
        QVERIFY(hasPointNear(shown, QPointF(180, 80)));
        const QColor inside = pictureOf(read, QSize(300, 200)).pixelColor(187, 109);
        QVERIFY2(inside.red() > 200 && inside.green() < 60, qPrintable(inside.name()));
    }
}

void TestSmartFileRoundTrip::rotatedTableAndSeeThroughStrokeComeBack()
{
    // Kept for both the save and the load, so a transform or an opacity written or read with a
    // decimal comma would show up in the checks below.
    QLocale::setDefault(QLocale(QLocale::German));
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    Table *turned = addTable(page, QPointF(100, 100));
    const QPointF centre(220, 140);
    // Applied to a point, the calls work from last to first: the centre is moved to the origin,
    // the table is turned, and the centre is moved back. The point (220,140) thus stays where it
    // is.
    turned->setTransform(QTransform()
                                 .translate(centre.x(), centre.y())
                                 .rotate(30)
                                 .translate(-centre.x(), -centre.y()));
    turned->setOpacity(0.7);
    Table *plain = addTable(page, QPointF(100, 400));
    // A shift without a turn. It has to end up in the written cell positions, since the group of
    // this table may carry no transform.
    plain->setTransform(QTransform::fromTranslate(15, 5));
    auto *stroke = dynamic_cast<BPath *>(page->addPath({{400, 100}, {500, 150}, {600, 120}}));
    QVERIFY(stroke);
    stroke->setObjectType(ToolSelection::T_PEN_TEXTURE);
    stroke->setPenWidth(12);
    QImage texture(8, 8, QImage::Format_ARGB32);
    texture.fill(Qt::darkGreen);
    stroke->pattern() = QPixmap::fromImage(texture);
    stroke->graphicsItem()->setOpacity(0.5);

    const QString target = path(QStringLiteral("turned.notebook"));
    QVERIFY(save(&document, target));
    checkWithTools(target);

    // The unturned table is written as it always was: its cells where the page shows them and
    // nothing on its group but its kind.
    const QList<Element> written = elements(entryData(target, QStringLiteral("page0.svg")));
    QList<Element> tables;
    for (const Element &g : named(written, QStringLiteral("g"))) {
        if (g.value(QStringLiteral("class")) == QLatin1String("table"))
            tables << g;
    }
    QCOMPARE(tables.size(), 2);
    // The tables are written in the order they were added, so index 0 is the turned one. The other
    // has a single attribute, the class it was picked by.
    QVERIFY(tables.at(0).has(QStringLiteral("transform")));
    QCOMPARE(tables.at(1).attributes.size(), 1);
    QList<Element> cells;
    for (const Element &svg : named(written, QStringLiteral("svg"))) {
        if (svg.value(QStringLiteral("class")) == QLatin1String("cell"))
            cells << svg;
    }
    // Two tables of four cells. Indexes 0 to 3 belong to the turned table, so 4 is the first cell
    // of the plain one and 5 the cell to its right.
    QCOMPARE(cells.size(), 8);
    // 100 + 15 = 115 across and 400 + 5 = 405 down; the next column starts 120 further, at 235.
    QCOMPARE(cells.at(4).value(QStringLiteral("x")), QStringLiteral("115"));
    QCOMPARE(cells.at(4).value(QStringLiteral("y")), QStringLiteral("405"));
    QCOMPARE(cells.at(5).value(QStringLiteral("x")), QStringLiteral("235"));

    const auto reread = load(target);
    BPage *back = reread->page(0);
    QVERIFY(back);
    const QList<Table *> tablesBack = allOf<Table>(back);
    QCOMPARE(tablesBack.size(), 2);
    Table *turnedBack = nullptr;
    Table *plainBack = nullptr;
    // The conditional picks which pointer is assigned. Should both tables come back turned, or
    // neither, one pointer stays null and the checks after the loop fail.
    for (Table *table : tablesBack)
        (std::fabs(rotationOf(table->sceneTransform())) > 1 ? turnedBack : plainBack) = table;
    QVERIFY(turnedBack);
    QVERIFY(plainBack);
    QVERIFY2(std::fabs(rotationOf(turnedBack->sceneTransform()) - 30.0) <= 0.5,
             qPrintable(QString::number(rotationOf(turnedBack->sceneTransform()))));
    // Seen through as a whole, once: its lines keep their own colour.
    QVERIFY(std::fabs(turnedBack->opacity() - 0.7) < 0.01);
    // The 0.7 must sit on the table alone. If the line colour carried it as well, the lines would
    // show at 0.7 x 0.7 = 0.49.
    QCOMPARE(turnedBack->pen().color().alpha(), 255);
    QCOMPARE(plainBack->opacity(), 1.0);
    for (const auto &pair : {qMakePair(turned, turnedBack), qMakePair(plain, plainBack)}) {
        const QVector<TableCell *> before = pair.first->cells();
        const QVector<TableCell *> after = pair.second->cells();
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            // Size in the table, and place on the page, each within a pixel.
            QVERIFY(std::fabs(after.at(i)->rect().width() - before.at(i)->rect().width()) <= 1);
            QVERIFY(std::fabs(after.at(i)->rect().height() - before.at(i)->rect().height()) <= 1);
            // The place may be divided differently between the cell and its table after reading,
            // so both centres are compared on the page. The plain table's first cell has its
            // centre at (160,420) and its table shifts it by (15,5): it must be found at
            // (175,425), whichever of the two holds the shift.
            const QPointF was = pair.first->sceneTransform().map(before.at(i)->rect().center());
            const QPointF is = pair.second->sceneTransform().map(after.at(i)->rect().center());
            QVERIFY2(QLineF(was, is).length() <= 1.0,
                     qPrintable(QStringLiteral("cell %1: %2,%3 against %4,%5")
                                        .arg(i)
                                        .arg(is.x())
                                        .arg(is.y())
                                        .arg(was.x())
                                        .arg(was.y())));
        }
    }
    BPath *strokeBack = nullptr;
    for (BPath *path : allOf<BPath>(back)) {
        // The stroke was saved with the type T_PEN_TEXTURE but is read back as T_PEN_FANCY, so it
        // is looked up by the second.
        if (path->objectType() == ToolSelection::T_PEN_FANCY)
            strokeBack = path;
    }
    QVERIFY(strokeBack);
    QVERIFY2(std::fabs(strokeOpacity(strokeBack) - 0.5) < 0.01,
             qPrintable(QString::number(strokeOpacity(strokeBack))));
}

// Five links are made and four files must travel: three noted as chosen and one lying in the media
// folder. The fifth is neither, so its file has to stay out while its shape remains.
void TestSmartFileRoundTrip::linkedFilesTravelInsideThePackage()
{
    BDocument document(BDocument::BoardDocument);
    const QString media = path(QStringLiteral("media"));
    QVERIFY(QDir().mkpath(media));
    document.setMediaFolder(media);
    BPage *page = document.currentPage();

    const QString worksheet = path(QStringLiteral("worksheet.pdf"));
    const QString bell = QDir(media).filePath(QStringLiteral("bell.mp3"));
    const QString firstA = path(QStringLiteral("one/a.pdf"));
    // The same file name as firstA in another folder. Both must be packed under names of their
    // own, and their differing contents show later whether one replaced the other.
    const QString secondA = path(QStringLiteral("two/a.pdf"));
    const QString received = path(QStringLiteral("received/private.pdf"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("one"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("two"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("received"))));
    QVERIFY(writeBytes(worksheet, "%PDF worksheet"));
    QVERIFY(writeBytes(bell, "ID3 bell"));
    QVERIFY(writeBytes(firstA, "%PDF first a"));
    QVERIFY(writeBytes(secondA, "%PDF second a"));
    QVERIFY(writeBytes(received, "%PDF private"));
    // What the teacher linked herself; the bell lies in the lesson's own folder, and the last
    // link came with a lesson from someone else.
    for (const QString &chosen : {worksheet, firstA, secondA})
        ChosenLinkFiles::noteLink(fileLink(chosen));
    const QStringList targets = {worksheet, bell, firstA, secondA, received};
    for (int i = 0; i < targets.size(); ++i) {
        // Shapes stand at y 20, 80, 140 and so on, apart from each other and in the order of the
        // targets. The contents read back at the end are compared in that order.
        BObject *shape = page->addRectangle(QRectF(20, 20 + 60 * i, 40, 40));
        QVERIFY(shape);
        shape->setHyperlink(fileLink(targets.at(i)));
    }

    const QString target = path(QStringLiteral("lesson.notebook"));
    QVERIFY2(save(&document, target), qPrintable(m_file->saveErrorText()));
    checkWithTools(target);
    const QStringList entries = entryNames(target);
    QVERIFY(entries.contains(QStringLiteral("attachments/worksheet.pdf")));
    QVERIFY(entries.contains(QStringLiteral("attachments/bell.mp3")));
    QStringList attachments = entries.filter(QStringLiteral("attachments/"));
    // An archive may list the folder as an entry of its own; that is not an attachment and would
    // spoil the count of 4.
    attachments.removeAll(QStringLiteral("attachments/"));
    QCOMPARE(attachments.size(), 4);
    QVERIFY(!entries.join(QLatin1Char(' ')).contains(QLatin1String("private")));
    QByteArray listed;
    bool inAttachments = false;
    for (const Element &element : elements(entryData(target, QStringLiteral("imsmanifest.xml")))) {
        // The elements come as a flat list in document order, so a file belongs to the resource
        // last started. Each new resource sets the flag again, which also ends the attachments.
        if (element.name == QLatin1String("resource"))
            inAttachments
                    = element.value(QStringLiteral("identifier")) == QLatin1String("attachments");
        else if (element.name == QLatin1String("file") && inAttachments)
            listed += element.value(QStringLiteral("href")).toUtf8() + ' ';
    }
    // The added space marks the end of a name, so an entry is not taken as listed merely because a
    // longer name begins with it.
    for (const QString &entry : qAsConst(attachments))
        QVERIFY2(listed.contains(entry.toUtf8() + ' '), listed.constData());
    const QByteArray pageText = entryData(target, QStringLiteral("page0.svg"));
    // The link names the place inside the package, and the next check makes sure the path on this
    // computer is not written into the page.
    QVERIFY(pageText.contains("shortcut=\"file://attachments/worksheet.pdf\""));
    QVERIFY(!pageText.contains(QFile::encodeName(worksheet)));

    // On another computer, or here once the originals are gone.
    for (const QString &original : targets)
        QVERIFY(QFile::remove(original));
    // The originals are deleted by now, so the text read through the links can come only from
    // copies taken out of the package.
    const auto reread = load(target);
    BPage *back = reread->page(0);
    QVERIFY(back);
    QStringList contents;
    int linksOut = 0;
    for (BObject *object : back->objectList(false, false)) {
        const QString link = object->hyperlink();
        // An absolute local link counts as a file brought along. An empty link or another form is
        // counted apart; the shape with the received file must be the only one.
        if (link.isEmpty() || !link.startsWith(QLatin1String("file:///"))) {
            ++linksOut;
            continue;
        }
        contents << QString::fromUtf8(readBytes(QUrl(link).toLocalFile()));
    }
    QCOMPARE(contents,
             QStringList({"%PDF worksheet", "ID3 bell", "%PDF first a", "%PDF second a"}));
    // The received lesson's file never was in the package.
    QCOMPARE(linksOut, 1);
}

// A file noted as chosen but missing at save time must stop the save, name itself in the error and
// leave the file already at the target untouched.
void TestSmartFileRoundTrip::linkedFileThatIsGoneFailsTheSave()
{
    const QString target = path(QStringLiteral("lesson.notebook"));
    QVERIFY(writeBytes(target, "an earlier lesson"));
    BDocument document(BDocument::BoardDocument);
    const QString gone = path(QStringLiteral("gone sheet.pdf"));
    QVERIFY(writeBytes(gone, "%PDF"));
    // The link is noted and set on the shape while the file still exists; it is removed just
    // before the save, so the save is the first step to meet the loss.
    ChosenLinkFiles::noteLink(fileLink(gone));
    BObject *shape = document.currentPage()->addRectangle(QRectF(10, 10, 50, 50));
    shape->setHyperlink(fileLink(gone));
    QVERIFY(QFile::remove(gone));

    QVERIFY(!save(&document, target));
    QVERIFY2(m_file->saveErrorText().contains(QStringLiteral("gone sheet.pdf")),
             qPrintable(m_file->saveErrorText()));
    // Comparing the bytes also catches a target that was emptied or partly written before the
    // missing file was noticed.
    QCOMPARE(readBytes(target), QByteArray("an earlier lesson"));
}

void TestSmartFileRoundTrip::corpusDrawingsReadAsPages()
{
    // Drawings written by other programs, each as the page of a lesson: the page reader takes
    // what it knows and passes over the rest.
    const QString corpus = qEnvironmentVariable("TAVRIN_CORPUS");
    if (corpus.isEmpty() || !QDir(corpus + QStringLiteral("/svg")).exists())
        QSKIP("The shared corpus of drawings is not beside the repository");
    QDirIterator it(corpus + QStringLiteral("/svg"), {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int read = 0;
    while (it.hasNext()) {
        const QString drawing = it.next();
        // The whole drawing becomes page0.svg of a fresh package, so its root element and header
        // are those of the other program and not of the fixture.
        const auto document = loadPage(readBytes(drawing));
        QVERIFY2(document && document->pageCount() == 1, qPrintable(drawing));
        ++read;
    }
    // A folder without drawings would skip the loop, and the test would pass having read nothing.
    QVERIFY(read > 0);
}

TAVRIN_TEST_MAIN(TestSmartFileRoundTrip)
#include "tst_smartfile_roundtrip.moc"
