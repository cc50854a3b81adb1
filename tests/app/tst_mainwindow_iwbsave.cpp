// A lesson on the board saved as IWB under a name the teacher gave, then opened again; a shape
// that another program placed with a transform looks the same after it is opened and after it
// is saved, natively and as IWB, and opened again.
#include "base/transformparts.h"
#include "common/mainwindowrig.h"
#include "common/picturecompare.h"
#include "common/testenvironment.h"
#include "formats/iwb/iwbfile.h"
#include "formats/iwb/iwbfixture.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtMath>

#include <cmath>
#include <memory>

using namespace IwbFixture;

namespace {
// The part of the page the shapes are drawn in.
const QRectF kShown(0, 0, 640, 480);
// The centre is (280, 195). The rows that turn about a centre use that point, and the list row
// moves it to the origin first.
const QRectF kShape(200, 150, 160, 90);
const QColor kFill(0x33, 0x66, 0xcc);
// A block of the pictures differs when a channel is further apart than this.
constexpr int kChannelLimit = 48;
// Up to six differing blocks pass and a seventh fails, which leaves room for smoothed edges that
// come out a little different.
constexpr int kDifferingBlockLimit = 6;

// Draws the scene itself rather than the view, so the view's scroll position and zoom have no part
// in the picture. Whatever else the scene shows in this area is drawn too.
QImage pictureOf(QGraphicsScene *scene)
{
    QImage image(kShown.size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source and target are both 640 by 480, so one scene unit is one pixel, as in
    // expectedPicture.
    scene->render(&painter, QRectF(QPointF(0, 0), kShown.size()), kShown);
    return image;
}

// The shape as the transform places it, drawn on its own.
QImage expectedPicture(const QTransform &transform)
{
    QImage image(kShown.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-kShown.topLeft());
    // With true the transform is combined with the translation above and acts on the shape first;
    // without it the translation would be replaced.
    painter.setTransform(transform, true);
    // The default pen would add an outline, while the shape in the file is written with stroke
    // "none".
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFill);
    painter.drawRect(kShape);
    return image;
}

// The turn of a transform in degrees, clockwise on the page.
double turnOf(const QTransform &transform)
{
    // The minus turns the angle of decomposeTransform into a clockwise one. Expected and opened
    // transforms both go through here, so a skewed shape is split by the same rule on both sides.
    return -decomposeTransform(transform, kShape).angle;
}

// Compares angles across the full circle: 359.8 and 0.1 differ by 359.7, which remainder brings to
// -0.3, so they count as the same turn.
bool sameTurn(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0)) < 0.5;
}
} // namespace

// One window serves the whole run: there is no cleanup between tests, so a test or data row starts
// with the document that the one before left open.
class TestMainWindowIwbSave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void savedPageHasTheBoardsSizeAndPlaces();
    void transformedShapeLooksTheSameEachWay_data();
    void transformedShapeLooksTheSameEachWay();

private:
    // Gives null when the file is not loaded in time or its page has no object with the id
    // "shape". The object has to be fetched anew after another file is opened.
    BObject *openedShape(const QString &file);
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowIwbSave::initTestCase()
{
    // False asks for the touch bar rather than the classic one. The settings are prepared before
    // the window is made from them.
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    // As the program's start joins the whiteboard format to the window's documents.
    m_window->documents()->setHandler(BDocumentManager::IwbFormat, new IwbFile);
}

// Checks the saved file twice: first the page size and the picture in its content.xml, then the
// picture's place after the program itself has opened the file.
void TestMainWindowIwbSave::savedPageHasTheBoardsSizeAndPlaces()
{
    BPage *page = m_window->documents()->document()->currentPage();
    const QString cat
            = DocumentFixture::writePicture(folder() + QStringLiteral("/cat.png"), Qt::green);
    // At 16 by 12 the picture is far smaller than the board, so a page sized by its content would
    // fail the size checks below.
    BImage *picture = DocumentFixture::addPicture(page, cat, QRectF(100, 120, 16, 12));
    QVERIFY(picture);
    // Kept as a string because the picture is looked up by it in the file and again in the
    // document opened later.
    const QString id = picture->objectId();

    // What the Save dialog does with the name the teacher accepted.
    const QString file = folder() + QStringLiteral("/volcanoes.iwb");
    m_window->saveFileDialogAccepted(file);
    QVERIFY(QFile::exists(file));

    // Other programs show the page as large as the board showed it, not as its content.
    const QList<Element> all = elements(entryData(file, QStringLiteral("content.xml")));
    // Without an svg:svg element value(0) gives an empty element, and the size comparison fails
    // instead of reading past the list.
    const Element svg = named(all, QStringLiteral("svg:svg")).value(0);
    const QSize board = m_window->boardView()->viewport()->size();
    QCOMPARE(svg.value(QStringLiteral("width")), QString::number(board.width()));
    QCOMPARE(svg.value(QStringLiteral("height")), QString::number(board.height()));
    QVERIFY(!find(all, QStringLiteral("svg:image"), QStringLiteral("id"), id).name.isEmpty());

    // Opened again, the picture is where it was.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    // The spy is in place before this call, since the signal may already come while openFile runs.
    // Waiting without looking at the spy first would then miss it.
    m_window->openFile(file);
    QVERIFY(!loaded.isEmpty() || loaded.wait(10000));
    BObject *read = m_window->documents()->document()->currentPage()->objectById(id);
    QVERIFY(read);
    // The item's own origin is the picture's top left corner, so it has to land on the (100, 120)
    // given to addPicture.
    QCOMPARE(read->graphicsItem()->sceneTransform().map(QPointF(0, 0)), QPointF(100, 120));
}

BObject *TestMainWindowIwbSave::openedShape(const QString &file)
{
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    m_window->openFile(file);
    if (loaded.isEmpty() && !loaded.wait(kConditionDeadlineMs))
        return nullptr;
    return m_window->documents()->document()->currentPage()->objectById(QStringLiteral("shape"));
}

// Each row pairs the text of a transform attribute with the QTransform it must amount to, worked
// out apart from the program's reader.
void TestMainWindowIwbSave::transformedShapeLooksTheSameEachWay_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QTransform>("transform");
    const QPointF c = kShape.center();
    // In a Qt product the left factor acts first: the centre goes to the origin, t is applied, and
    // the centre goes back to (280, 195).
    const auto about = [c](const QTransform &t) {
        return QTransform::fromTranslate(-c.x(), -c.y()) * t
               * QTransform::fromTranslate(c.x(), c.y());
    };
    QTest::newRow("turn about a centre, blanks")
            << QStringLiteral("rotate(20 %1 %2)").arg(c.x()).arg(c.y())
            << about(QTransform().rotate(20));
    QTest::newRow("turn about a centre, commas")
            << QStringLiteral("rotate(-35,%1,%2)").arg(c.x()).arg(c.y())
            << about(QTransform().rotate(-35));
    // Turning about the page's origin also moves the shape: its centre goes from (280, 195) to
    // about (242, 241).
    QTest::newRow("turn about the origin")
            << QStringLiteral("rotate(10)") << QTransform().rotate(10);
    const double a = qDegreesToRadians(25.0);
    QTest::newRow("matrix") << QStringLiteral("matrix(%1 %2 %3 %4 40 -30)")
                                       .arg(std::cos(a))
                                       .arg(std::sin(a))
                                       .arg(-std::sin(a))
                                       .arg(std::cos(a))
                            << QTransform().rotate(25) * QTransform::fromTranslate(40, -30);
    QTest::newRow("translate") << QStringLiteral("translate(60 -40)")
                               << QTransform::fromTranslate(60, -40);
    // A missing second number means no vertical move.
    QTest::newRow("translate, one number")
            << QStringLiteral("translate(60)") << QTransform::fromTranslate(60, 0);
    // Scaling is about the page's origin, so the top left corner goes from (200, 150) to (300,
    // 120).
    QTest::newRow("scale") << QStringLiteral("scale(1.5 0.8)") << QTransform::fromScale(1.5, 0.8);
    QTest::newRow("scale, one number")
            << QStringLiteral("scale(1.4)") << QTransform::fromScale(1.4, 1.4);
    // The third value of QTransform adds a share of y to x: the corner (200, 150) moves right by
    // about 54.6.
    QTest::newRow("skewX") << QStringLiteral("skewX(20)")
                           << QTransform(1, 0, std::tan(qDegreesToRadians(20.0)), 1, 0, 0);
    QTest::newRow("skewY") << QStringLiteral("skewY(-15)")
                           << QTransform(1, std::tan(qDegreesToRadians(-15.0)), 0, 1, 0, 0);
    // SVG applies the last entry of a list first, so the Qt product names the same steps in
    // reverse. The centre goes to the origin and ends at (300, 200).
    QTest::newRow("list") << QStringLiteral(
            "translate(300,200) rotate(30), scale(0.9) translate(-280,-195)")
                          << QTransform::fromTranslate(-280, -195) * QTransform::fromScale(0.9, 0.9)
                                     * QTransform().rotate(30)
                                     * QTransform::fromTranslate(300, 200);
}

void TestMainWindowIwbSave::transformedShapeLooksTheSameEachWay()
{
    QFETCH(QString, written);
    QFETCH(QTransform, transform);
    // The tag becomes part of the file names, so its commas are dropped; the names still differ
    // from row to row.
    const QString tag
            = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(','), QString());
    const QString received = folder() + QStringLiteral("/received %1.iwb").arg(tag);
    QVERIFY(writePackage(
            received,
            {{QStringLiteral("content.xml"),
              content(QStringLiteral("<svg:svg width=\"800\" height=\"600\"><svg:pageset>"
                                     "<svg:page id=\"p1\"><svg:rect id=\"shape\" x=\"%1\" "
                                     "y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" "
                                     "stroke=\"none\" transform=\"%6\"/></svg:page>"
                                     "</svg:pageset></svg:svg>")
                              .arg(kShape.x())
                              .arg(kShape.y())
                              .arg(kShape.width())
                              .arg(kShape.height())
                              .arg(kFill.name(), written))}}));
    const double turn = turnOf(transform);

    // Opened, the shape stands as the transform places it and says how far it is turned.
    BObject *shape = openedShape(received);
    QVERIFY(shape);
    QGraphicsScene *scene = m_window->boardView()->scene();
    const QImage opened = pictureOf(scene);
    const int offOpened
            = PictureCompare::differingBlocks(opened, expectedPicture(transform), kChannelLimit);
    // The reference is drawn from the transform alone, so this also catches an error that saving
    // and opening would repeat faithfully.
    QVERIFY2(offOpened <= kDifferingBlockLimit,
             qPrintable(QStringLiteral("%1 blocks differ on opening").arg(offOpened)));
    // A plain rectangle turned by a further 180 degrees about its centre looks the same, so the
    // angle is checked besides the picture.
    QVERIFY2(sameTurn(turnOf(shape->graphicsItem()->sceneTransform()), turn),
             qPrintable(QString::number(turnOf(shape->graphicsItem()->sceneTransform()))));

    // Saved natively and as IWB and opened again, it looks as it did.
    for (const QString &suffix : {QStringLiteral("tavrin"), QStringLiteral("iwb")}) {
        const QString saved = folder() + QStringLiteral("/saved %1.%2").arg(tag, suffix);
        // The name's suffix is all that differs between the two saves. The IWB file is written
        // from the document just read back from the native one.
        m_window->saveFileDialogAccepted(saved);
        QVERIFY2(QFile::exists(saved), qPrintable(saved));
        BObject *back = openedShape(saved);
        QVERIFY2(back, qPrintable(saved));
        // Compared with the first opening, not with the round before, so small changes cannot add
        // up unnoticed over the two formats.
        const int off = PictureCompare::differingBlocks(pictureOf(scene), opened, kChannelLimit);
        QVERIFY2(off <= kDifferingBlockLimit,
                 qPrintable(QStringLiteral("%1 blocks differ after %2").arg(off).arg(suffix)));
        QVERIFY2(sameTurn(turnOf(back->graphicsItem()->sceneTransform()), turn),
                 qPrintable(suffix));
    }
}

TAVRIN_TEST_MAIN(TestMainWindowIwbSave)
#include "tst_mainwindow_iwbsave.moc"
