#include "board/selection.h"
#include "boardrig.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bimage.h"
#include "model/btext.h"
#include "ocr_speech/texttospeech.h"
#include "presentation/imageslicer.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

namespace {
const QPointF kPictureOrigin(100, 80);
const QRectF kFirstCut(120, 90, 40, 30);
const QRectF kSecondCut(200, 120, 50, 40);

QPainterPath rectPath(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// Where a picture's content lies on the page.
QRectF sceneRectOf(BImage *image)
{
    return image->sceneTransform().mapRect(image->contentRect());
}
} // namespace

// A picture cut along outlines becomes its pieces and the rest with holes, in one step that
// undo takes back; reading aloud speaks only a single selected text.
class TestImageSlice : public QObject, public BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void twoCutsGiveThreePictures_data();
    void twoCutsGiveThreePictures();
    void slicerOverlayNeedsOnePicture();
    void outlineDrawnOnTheBoardCutsThePicture();
    void slicesOfAnotherObjectChangeNothing();
    void readAloudSpeaksOneSelectedText_data();
    void readAloudSpeaksOneSelectedText();

private:
    void select(const BObjectList &objects);
    BImage *picture = nullptr;
};

void TestImageSlice::initTestCase()
{
    buildBoard(QSize(800, 600), QSize(800, 600), false);
}

void TestImageSlice::init()
{
    openDocument();
    picture = new BImage();
    QPixmap pixels(200, 100);
    pixels.fill(Qt::blue);
    picture->setPixmap(kPictureOrigin, pixels);
    controller->addToCurrentPage(picture, false);
    document()->undoStack()->clear();
}

void TestImageSlice::cleanup()
{
    controller->selection()->removeSelectedItems();
    closeDocument();
}

void TestImageSlice::select(const BObjectList &objects)
{
    Selection *frame = controller->selection();
    frame->removeSelectedItems();
    for (BObject *object : objects)
        frame->addObject(object, false);
    frame->prepareSelection(false);
}

void TestImageSlice::twoCutsGiveThreePictures_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("pieces stay over their holes") << false << 1.0;
    QTest::newRow("pieces move apart") << true << 1.0;
    QTest::newRow("a resized picture") << false << 2.0;
}

void TestImageSlice::twoCutsGiveThreePictures()
{
    QFETCH(bool, move);
    QFETCH(qreal, scale);
    if (scale != 1.0)
        picture->scaleTo(QSizeF(200 * scale, 100 * scale));
    const QString sourceId = picture->objectId();
    select({picture});
    // The slicer's accepted outlines arrive through the tool state, in page coordinates.
    emit ToolSelection::instance()->imageSlices({rectPath(kFirstCut), rectPath(kSecondCut)}, move);

    QVERIFY(!page()->objectById(sourceId));
    BImage *first = nullptr;
    BImage *second = nullptr;
    BImage *rest = nullptr;
    const BObjectList objects = page()->objects();
    QCOMPARE(objects.size(), 3);
    for (BObject *object : objects) {
        auto *image = dynamic_cast<BImage *>(object);
        QVERIFY(image);
        const QSize size = image->toImage().size();
        if (size == (kFirstCut.size() / scale).toSize())
            first = image;
        else if (size == (kSecondCut.size() / scale).toSize())
            second = image;
        else if (size == QSize(200, 100))
            rest = image;
    }
    QVERIFY(first && second && rest);

    for (auto [piece, cut] :
         {std::make_pair(first, kFirstCut), std::make_pair(second, kSecondCut)}) {
        const QRectF placed = sceneRectOf(piece);
        QCOMPARE(placed.size(), cut.size());
        const QPointF shift = placed.topLeft() - cut.topLeft();
        if (move) {
            QVERIFY2(shift.x() >= 5 && shift.x() <= 60 && shift.y() >= 5 && shift.y() <= 60,
                     qPrintable(QStringLiteral("%1, %2").arg(shift.x()).arg(shift.y())));
        } else {
            QCOMPARE(shift, QPointF(0, 0));
        }
        const QImage pixels = piece->toImage();
        QCOMPARE(pixels.pixelColor(pixels.width() / 2, pixels.height() / 2), QColor(Qt::blue));
    }

    QCOMPARE(sceneRectOf(rest), QRectF(kPictureOrigin, QSizeF(200 * scale, 100 * scale)));
    const QImage left = rest->toImage();
    const QTransform toRest = rest->sceneTransform().inverted();
    const auto restPixel = [&left, &toRest](const QPointF &scenePoint) {
        const QPointF local = toRest.map(scenePoint);
        return left.pixelColor(int(local.x()), int(local.y()));
    };
    QCOMPARE(restPixel(kFirstCut.center()).alpha(), 0);
    QCOMPARE(restPixel(kSecondCut.center()).alpha(), 0);
    QCOMPARE(restPixel(QPointF(110, 170)), QColor(Qt::blue));
    QVERIFY(!rest->shape().contains(toRest.map(kFirstCut.center())));
    QVERIFY(rest->shape().contains(toRest.map(QPointF(110, 170))));

    // One undo brings the picture back whole.
    QCOMPARE(document()->undoStack()->count(), 1);
    QVERIFY(document()->undo());
    QCOMPARE(page()->objects().size(), 1);
    QVERIFY(page()->objectById(sourceId));
}

void TestImageSlice::slicerOverlayNeedsOnePicture()
{
    Selection *frame = controller->selection();
    LogCapture log;
    BPath *shape = addRectangleShape(controller, QRectF(400, 300, 50, 50), false);
    select({picture, shape});
    emit ToolSelection::instance()->startImageSlice();
    QVERIFY(!frame->isImageSliceVisible());
    QVERIFY(log.contains(QStringLiteral("Image Slice, selected multiple objects.")));

    select({picture});
    controller->itemImageSlice();
    QVERIFY(frame->isImageSliceVisible());
    // Emptying the selection takes the overlay away with the frame.
    frame->removeSelectedItems();
    QVERIFY(!frame->isImageSliceVisible());
}

void TestImageSlice::outlineDrawnOnTheBoardCutsThePicture()
{
    const QString sourceId = picture->objectId();
    select({picture});
    controller->itemImageSlice();
    Selection *frame = controller->selection();
    QVERIFY(frame->isImageSliceVisible());
    ImageSlicer *slicer = nullptr;
    for (QGraphicsItem *child : frame->childItems()) {
        if (auto *found = dynamic_cast<ImageSlicer *>(child))
            slicer = found;
    }
    QVERIFY(slicer);

    // Pointer presses on the board reach the slicer, not the page's tools.
    const auto clickAt = [this](const QPointF &scenePoint) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->mapFromScene(scenePoint));
    };
    for (const QPointF &vertex : {QPointF(200, 150), QPointF(280, 150), QPointF(240, 175)})
        clickAt(vertex);
    QCOMPARE(slicer->handleCount(), 3);
    QCOMPARE(page()->objects().size(), 1);
    clickAt(slicer->mapToScene(slicer->acceptButtonRect().center()));

    QVERIFY(!frame->isImageSliceVisible());
    QVERIFY(!page()->objectById(sourceId));
    QCOMPARE(page()->objects().size(), 2);
}

void TestImageSlice::slicesOfAnotherObjectChangeNothing()
{
    BPath *shape = addRectangleShape(controller, QRectF(400, 300, 50, 50), false);
    const int steps = document()->undoStack()->count();
    select({shape});
    LogCapture log;
    controller->onImageSlices({rectPath(QRectF(410, 310, 10, 10))}, false);
    QVERIFY(log.contains(QStringLiteral("ImageSlicer, selected object not image.")));
    QCOMPARE(page()->objects().size(), 2);
    QCOMPARE(controller->selection()->selectedObjects(), BObjectList{shape});
    QCOMPARE(document()->undoStack()->count(), steps);
}

void TestImageSlice::readAloudSpeaksOneSelectedText_data()
{
    QTest::addColumn<int>("texts");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<bool>("spoken");
    QTest::newRow("one text") << 1 << false << true;
    QTest::newRow("two texts") << 2 << false << false;
    QTest::newRow("a picture") << 0 << true << false;
}

void TestImageSlice::readAloudSpeaksOneSelectedText()
{
    QFETCH(int, texts);
    QFETCH(bool, withPicture);
    QFETCH(bool, spoken);
    // Without an engine the speaker logs each text it is handed instead of saying it.
    TextToSpeech::setAvailable(false);
    BObjectList selected;
    for (int i = 0; i < texts; ++i) {
        auto *text = new BText();
        text->setPlainText(QStringLiteral("Read me %1").arg(i));
        controller->addToCurrentPage(text, false);
        selected.append(text);
    }
    if (withPicture)
        selected.append(picture);
    select(selected);
    LogCapture log;
    controller->itemReadAloud();
    QCOMPARE(log.contains(QStringLiteral("Text to speech is not available")), spoken);
}

TAVRIN_TEST_MAIN(TestImageSlice)
#include "tst_imageslice.moc"
