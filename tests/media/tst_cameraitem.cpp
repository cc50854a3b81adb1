/*
 * Feeds hand-made two-colour frames into a CameraItem, lets it paint into an image and reads
 * single pixels back, so the item is checked without a real camera or a scene. Frames go in
 * through start() and present(); results come out through painted(), boundingRect() and
 * currentImage(). A format has to be accepted before a frame is presented, and a paint has to
 * follow before the next frame is taken. The last case leaves frames aside and follows the QCamera
 * objects the item lets go.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "media/kit/cameraitem.h"

#include <QPainter>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

namespace {
// A frame whose upper half is red and lower half blue, as a camera delivers it in memory.
QVideoFrame redOverBlue(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The painter is a temporary whose life ends with this statement, so painting is finished
    // before the image goes into the frame. Integer division sets the border: 48 rows give red in
    // rows 0 to 23.
    QPainter(&image).fillRect(0, 0, size.width(), size.height() / 2, Qt::red);
    return QVideoFrame(image);
}

// The canvas has the size of the item's bounding rectangle and starts black, a colour the frames
// here do not hold, so an area the item leaves out would not pass for picture. paint() gets
// neither style option nor widget and has to do without them.
QImage painted(CameraItem &item)
{
    const QRectF bounds = item.boundingRect();
    QImage canvas(bounds.size().toSize(), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    item.paint(&painter, nullptr, nullptr);
    return canvas;
}
} // namespace

class TestCameraItem : public QObject
{
    Q_OBJECT

private slots:
    void pictureRotation_data();
    void pictureRotation();
    void showsFramesUpright_data();
    void showsFramesUpright();
    void takesOneFramePerPaint();
    void sizeHintBeforeTheFirstFrame();
    void fillImageNeedsAnArea_data();
    void fillImageNeedsAnArea();
    void refusesFormatsItCannotPaint();
    void cameraStopReleasesItOnce();
};

void TestCameraItem::pictureRotation_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("screenAngle");
    QTest::addColumn<int>("rotation");
    // The rows fit one sum modulo 360: a back or unspecified camera adds the screen angle to its
    // orientation (90 + 180 = 270), a front camera subtracts its orientation from the screen angle
    // (0 - 270 gives 90, 270 - 90 gives 180).
    QTest::newRow("front 270, native screen") << int(QCamera::FrontFace) << 270 << 0 << 90;
    QTest::newRow("back 90, native screen") << int(QCamera::BackFace) << 90 << 0 << 90;
    QTest::newRow("back 0, native screen") << int(QCamera::BackFace) << 0 << 0 << 0;
    QTest::newRow("back 90, screen turned 180") << int(QCamera::BackFace) << 90 << 180 << 270;
    QTest::newRow("unspecified 0, screen turned 90")
            << int(QCamera::UnspecifiedPosition) << 0 << 90 << 90;
    QTest::newRow("front 90, screen turned 270") << int(QCamera::FrontFace) << 90 << 270 << 180;
}

void TestCameraItem::pictureRotation()
{
    QFETCH(int, position);
    QFETCH(int, orientation);
    QFETCH(int, screenAngle);
    QFETCH(int, rotation);
    QCOMPARE(CameraItem::pictureRotation(QCamera::Position(position), orientation, screenAngle),
             rotation);
}

void TestCameraItem::showsFramesUpright_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QColor>("top");
    QTest::newRow("top to bottom") << int(QVideoSurfaceFormat::TopToBottom) << QColor(Qt::red);
    // Memory starts with the picture's bottom line: the red half is the bottom.
    QTest::newRow("bottom to top") << int(QVideoSurfaceFormat::BottomToTop) << QColor(Qt::blue);
}

void TestCameraItem::showsFramesUpright()
{
    QFETCH(int, direction);
    QFETCH(QColor, top);
    CameraItem item;
    QVideoSurfaceFormat format(QSize(64, 48), QVideoFrame::Format_RGB32);
    format.setScanLineDirection(QVideoSurfaceFormat::Direction(direction));
    QVERIFY(item.start(format));
    QVERIFY(item.present(redOverBlue(QSize(64, 48))));
    const QImage shown = painted(item);
    QCOMPARE(shown.size(), QSize(64, 48));
    // Rows 2 and 45 lie far from the border at row 24, so a row lost in rounding would not change
    // the colours read.
    QCOMPARE(QColor(shown.pixel(32, 2)), top);
    QVERIFY(QColor(shown.pixel(32, 45)) != top);
}

void TestCameraItem::takesOneFramePerPaint()
{
    CameraItem item;
    QVERIFY(item.start(QVideoSurfaceFormat(QSize(32, 32), QVideoFrame::Format_RGB32)));
    QVERIFY(item.present(redOverBlue(QSize(32, 32))));
    // Until the scene paints, further frames are dropped.
    QVERIFY(!item.present(redOverBlue(QSize(32, 32))));
    // The canvas is thrown away; painting is wanted for its effect of freeing the item for the
    // next frame.
    painted(item);
    QVERIFY(item.present(redOverBlue(QSize(32, 32))));
    // After the surface stopped, a frame is an error.
    LogCapture log;
    item.stop();
    QVERIFY(!item.present(redOverBlue(QSize(32, 32))));
    // The frame accepted before the stop was not painted, which alone would make present() return
    // false; the error code ties the refusal to the stop.
    QCOMPARE(item.error(), QAbstractVideoSurface::StoppedError);
    QVERIFY(log.contains(QStringLiteral("Stop")));
}

void TestCameraItem::sizeHintBeforeTheFirstFrame()
{
    CameraItem item;
    QVERIFY(item.start(QVideoSurfaceFormat(QSize(320, 240), QVideoFrame::Format_RGB32)));
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 320, 240));
    QVERIFY(item.present(redOverBlue(QSize(160, 100))));
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 160, 100));
    QCOMPARE(item.currentImage().size(), QSize(160, 100));
}

void TestCameraItem::fillImageNeedsAnArea_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QSize>("size");
    QTest::newRow("area") << QRectF(0, 0, 50, 40) << QSize(50, 40);
    QTest::newRow("zero width") << QRectF(0, 0, 0, 40) << QSize(160, 100);
    QTest::newRow("zero height") << QRectF(0, 0, 50, 0) << QSize(160, 100);
}

void TestCameraItem::fillImageNeedsAnArea()
{
    QFETCH(QRectF, rect);
    QFETCH(QSize, size);
    CameraItem item;
    QVERIFY(item.start(QVideoSurfaceFormat(QSize(160, 100), QVideoFrame::Format_RGB32)));
    QVERIFY(item.present(redOverBlue(QSize(160, 100))));
    item.fillImage(rect, Qt::green);
    const QImage picture = item.currentImage();
    QCOMPARE(picture.size(), size);
    // An unchanged picture still shows the red upper half at its corner, while a fill replaces the
    // picture with a green one of the rectangle's size.
    QCOMPARE(QColor(picture.pixel(0, 0)),
             size == QSize(160, 100) ? QColor(Qt::red) : QColor(Qt::green));
}

void TestCameraItem::refusesFormatsItCannotPaint()
{
    CameraItem item;
    QVERIFY(!item.start(QVideoSurfaceFormat(QSize(32, 32), QVideoFrame::Format_YUV420P)));
    QVERIFY(!item.QAbstractVideoSurface::isActive());
    QCOMPARE(item.supportedPixelFormats(QAbstractVideoBuffer::GLTextureHandle).size(), 0);
}

void TestCameraItem::cameraStopReleasesItOnce()
{
    CameraItem item;
    item.setCamera(QStringLiteral("/dev/no-such-camera"));
    // QPointer turns null when the camera is destroyed, which lets the test see the deletion
    // without owning the camera.
    QPointer<QCamera> first = item.camera();
    QVERIFY(first);
    // The camera ends its surface when it stops; the surface lets the camera go, and the stops
    // that follow find nothing left to release.
    item.stop();
    QVERIFY(!item.camera());
    item.stop();
    item.releaseCamera();
    // Deferred deletions wait for an event loop that this case does not run, so they are delivered
    // by hand; without this the camera would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    // Another camera replaces the previous one, which goes.
    item.setCamera(QStringLiteral("/dev/no-such-camera"));
    QPointer<QCamera> second = item.camera();
    item.setCamera(QStringLiteral("/dev/no-such-camera-2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    QVERIFY(item.camera());
}

TAVRIN_TEST_MAIN(TestCameraItem)
#include "tst_cameraitem.moc"
