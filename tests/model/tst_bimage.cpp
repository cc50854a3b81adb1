/*
 * Takes pictures from file to page: decoding on a worker or at once, the records and copies made
 * from them, and what becomes of the page, the group and the load's pixel budget when decoding
 * fails or is refused. Helpers write small files into a media folder under the temporary path, and
 * a test loads them through BImage or BPage. After a threaded load a test has to let events run,
 * mostly through waitForLoad, before it reads the result. A synchronous load leaves the state at
 * Idle, and its result can be read right after the call.
 */
#include "base/datastreamcodec.h"
#include "base/documentbudget.h"
#include "base/limitedimagereader.h"
#include "common/hostilepictures.h"
#include "common/testenvironment.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/settings.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/imageloaderthread.h"
#include "model/imagereader.h"
#include "model/objectkindregistry.h"
#include "resources/resourcecontroller.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QThreadPool>

#include <memory>
#include <vector>

namespace {
const QString kPixmap = QStringLiteral("pixmap");
const QString kImage = QStringLiteral("image");
const QString kContentRect = QStringLiteral("contentRect");
const QString kFileSource = QStringLiteral("fileSource");

// Pictures live in the program's temporary folder, the one place records may name.
QString mediaFolder()
{
    const QString folder = Settings::instance()->tempPath() + QStringLiteral("/media");
    QDir().mkpath(folder);
    return folder;
}

// The file format follows from the suffix of the name, as save is given no format.
QString writePicture(const QString &name, const QSize &size, const QColor &color)
{
    const QString path = QDir(mediaFolder()).filePath(name);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    image.save(path);
    return path;
}

// The bytes are written as they are, so a picture suffix can stand on content that is no picture.
// The file is closed when the function returns, so a reader finds it complete.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(mediaFolder()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Its output is compared byte for byte with what a record carries, so the compression and quality
// set here have to match the encoder behind the records.
QByteArray jpegAtQuality(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setCompression(9);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// The format is recognised from the bytes themselves, not from a name. The buffer only points at
// the array, which therefore has to be a local that outlives it.
QByteArray formatOf(const QString &base64)
{
    QByteArray bytes = fromBase64Text(base64);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

// Loaded says that the load has ended, not that a picture came of it: the pictures refused in
// threadedLoadsSpendTheLoadsBudget get here too, with a null pixmap.
void waitForLoad(BImage *image)
{
    QTRY_COMPARE(image->loadState(), int(BImage::Loaded));
}
} // namespace

class TestBImage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void recordCarriesPictureBytesOnlyLive_data();
    void recordCarriesPictureBytesOnlyLive();
    void recordRoundTrip();
    void recordNamesOnlyAllowedFiles();
    void requestedSizeScalesTheItem();
    void threadedLoadReportsOnce();
    void pageAddsPictures();
    void undecodablePictureLeavesItsPage();
    void undecodablePictureLeavesItsGroup();
    void pictureDestroyedWhileLoadingFinishesItsEntry();
    void copyWhileLoadingShowsPictureAtOnce();
    void synchronousLoads_data();
    void synchronousLoads();
    void imageReaderErrors();
    void imageLoaderThreadUsesKeyOrPath();
    void animatedPicture();
    void threadedLoadsSpendTheLoadsBudget();
    void drawingsRenderAtTheSizeShown_data();
    void drawingsRenderAtTheSizeShown();
};

void TestBImage::initTestCase()
{
    // recordRoundTrip relies on this: with a decimal comma 2.25 would be written as 2,25.
    QLocale::setDefault(QLocale(QLocale::German));
}

void TestBImage::cleanupTestCase()
{
    // Readers may still be running when the last test ends, so they are waited for before the
    // application goes.
    QThreadPool::globalInstance()->waitForDone();
}

void TestBImage::recordCarriesPictureBytesOnlyLive_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QByteArray>("format");
    // JPEG has no alpha channel, so a picture with transparent pixels has to travel as PNG.
    QTest::newRow("transparent picture") << true << QByteArray("png");
    QTest::newRow("opaque picture") << false << QByteArray("jpeg");
}

void TestBImage::recordCarriesPictureBytesOnlyLive()
{
    QFETCH(bool, transparent);
    QFETCH(QByteArray, format);
    QImage source(20, 10, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    source.fill(transparent ? QColor(0, 128, 0, 100) : QColor(200, 30, 30));
    {
        // The painter lives in a block of its own, as it must have finished before the image is
        // converted to a pixmap.
        QPainter painter(&source);
        painter.fillRect(0, 0, 10, 10, Qt::blue);
    }

    BImage stored;
    stored.setPixmap(QPointF(5, 6), QPixmap::fromImage(source));
    // Called with 1, properties describes the picture for storage: the content rectangle is there,
    // the picture's bytes are not.
    const BProperties storage = stored.properties(1);
    QVERIFY(!storage.contains(kPixmap));
    QVERIFY(!storage.contains(kImage));
    QVERIFY(storage.contains(kContentRect));

    BImage live;
    live.setPixmap(QPointF(5, 6), QPixmap::fromImage(source));
    const BProperties record = live.properties(0);
    QCOMPARE(formatOf(record.value(kPixmap)), format);
    if (!transparent) {
        // Live records travel at the low quality.
        const QImage opaque = QPixmap::fromImage(source).toImage();
        // The expected bytes are encoded from the picture after the same trip through QPixmap that
        // the object's copy made. Quality 40 reproduces them and 80 does not, so a changed quality
        // shows up here.
        QCOMPARE(fromBase64Text(record.value(kPixmap)), jpegAtQuality(opaque, 40));
        QVERIFY(fromBase64Text(record.value(kPixmap)) != jpegAtQuality(opaque, 80));
    }
    // Nothing changed: the picture does not travel again.
    const BProperties again = live.properties(0);
    QVERIFY(!again.contains(kPixmap));
    QVERIFY(!again.contains(kContentRect));
}

void TestBImage::recordRoundTrip()
{
    // The decimal-comma default locale of initTestCase must not reach the record.
    BImage source;
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    // A single transparent pixel makes the record carry the picture as PNG, which is lossless. As
    // JPEG the pixels would not compare equal below.
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    source.setPixmap(QPointF(1.5, 2.25), QPixmap::fromImage(picture));
    source.setContentRect(QRectF(1.5, 2.25, 40.5, 20.75));
    QPainterPath clip;
    clip.addEllipse(0, 0, 40, 20);
    source.setClipPath(clip);
    source.setTransform(QTransform::fromTranslate(7, 8));

    BImage copy(source.objectId());
    copy.setProperties(source.properties(0));
    // objectRect keeps the offset (1.5, 2.25) the rectangle was set with, while contentRect has
    // the same size but starts at the origin.
    QCOMPARE(copy.objectRect(), QRectF(1.5, 2.25, 40.5, 20.75));
    QCOMPARE(copy.contentRect(), QRectF(0, 0, 40.5, 20.75));
    QCOMPARE(copy.clipPath(), clip);
    QCOMPARE(copy.transform(), QTransform::fromTranslate(7, 8));
    QCOMPARE(copy.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), picture);
    // The bounding rectangle reaches one unit past the content on each side, so the width is 40.5
    // + 2 and the height 20.75 + 2.
    QCOMPARE(copy.boundingRect(), QRectF(-1, -1, 42.5, 22.75));

    // The content rectangle is a streamed QRectF: x, y, width, height.
    source.clearTrackedProperties();
    // The rectangle went out with the earlier report, and clearing the tracking brings it back
    // into this one. The stream keeps its own reference to the decoded bytes, so it can be built
    // on a temporary.
    QDataStream full(fromBase64Text(source.properties(1).value(kContentRect)));
    double x = 0, y = 0, w = 0, h = 0;
    full >> x >> y >> w >> h;
    QCOMPARE(QRectF(x, y, w, h), QRectF(1.5, 2.25, 40.5, 20.75));
}

void TestBImage::recordNamesOnlyAllowedFiles()
{
    const QString allowed = writePicture(QStringLiteral("allowed.png"), QSize(2, 2), Qt::red);
    const QString outside = QDir(TestEnvironment::current()->documentsBase())
                                    .filePath(QStringLiteral("private.png"));
    QImage(2, 2, QImage::Format_RGB32).save(outside);

    BImage image;
    image.setProperties({{kFileSource, allowed}});
    QCOMPARE(image.sourcePath(), allowed);
    // A record naming another file of the user's would have it packed into saved documents.
    image.setProperties({{kFileSource, outside}});
    // A refused path is ignored and does not reset anything: the allowed one from before stays.
    QCOMPARE(image.sourcePath(), allowed);
    // Clearing the source is allowed, although an empty path lies in no folder.
    image.setProperties({{kFileSource, QString()}});
    QCOMPARE(image.sourcePath(), QString());
}

void TestBImage::requestedSizeScalesTheItem()
{
    const QString path = writePicture(QStringLiteral("wide.png"), QSize(600, 400), Qt::green);
    BImage image;
    // The size has to be requested before the load, which uses it once to scale the item and then
    // resets it to (-1, -1).
    image.setRequestedSize(QSizeF(300, 200));
    QVERIFY(image.loadImageAt(QPointF(30, 40), path, false));
    waitForLoad(&image);
    QCOMPARE(image.contentRect(), QRectF(0, 0, 600, 400));
    QCOMPARE(image.requestedSize(), QSizeF(-1, -1));
    QCOMPARE(image.transform().m11(), 0.5);
    QCOMPARE(image.transform().m22(), 0.5);
    // Scaled about its translation point: the picture stays where it was put.
    QCOMPARE(image.mapToScene(QPointF(0, 0)), QPointF(30, 40));
    // Traced for the far corner: 30 + 600 * 0.5 = 330 and 40 + 400 * 0.5 = 240.
    QCOMPARE(image.mapToScene(QPointF(600, 400)), QPointF(330, 240));
}

void TestBImage::threadedLoadReportsOnce()
{
    const QString path = writePicture(QStringLiteral("notify.png"), QSize(8, 6), Qt::yellow);
    BImage image;
    QStringList order;
    connect(&image, &BImage::requestRectUpdate, this, [&] { order << QStringLiteral("rect"); });
    connect(&image, &BImage::imageThreadedLoaded, this, [&] { order << QStringLiteral("loaded"); });
    // The spy is attached before the load starts, so the signal cannot be missed.
    QSignalSpy allLoaded(ResourceController::instance(), &ResourceController::allResourcesLoaded);
    QVERIFY(image.loadImageAt(QPointF(3, 4), path, true));
    QCOMPARE(image.loadState(), int(BImage::Loading));
    QVERIFY(allLoaded.wait(kConditionDeadlineMs));
    QCOMPARE(image.loadState(), int(BImage::Loaded));
    // The change of the rectangle is announced before the finished load.
    QCOMPARE(order, (QStringList{QStringLiteral("rect"), QStringLiteral("loaded")}));
    QCOMPARE(image.contentRect(), QRectF(0, 0, 8, 6));
    QCOMPARE(image.objectRect().topLeft(), QPointF(3, 4));

    // A second load reaches nobody: the receivers heard of the first one.
    QVERIFY(image.loadImage(path));
    waitForLoad(&image);
    QCOMPARE(order.size(), 2);

    // A missing file is turned down by the call itself, and the path of the last good load stays.
    QVERIFY(!image.loadImage(QDir(mediaFolder()).filePath(QStringLiteral("missing.png"))));
    QCOMPARE(image.sourcePath(), path);
}

void TestBImage::pageAddsPictures()
{
    const QString path = writePicture(QStringLiteral("page.png"), QSize(40, 20), Qt::cyan);
    BPage page;
    // The path may come as a file URL. With false as the last argument the picture is decoded
    // during the call, which is why its state is Idle and its size known right away.
    BObject *added = page.addImage(QRectF(10, 10, 20, 10), QStringLiteral("file://") + path,
                                   QString(), false);
    QVERIFY(added);
    auto *image = dynamic_cast<BImage *>(added);
    QVERIFY(image);
    QCOMPARE(image->contentRect(), QRectF(0, 0, 40, 20));
    // A picture 40 wide shown in a rectangle 20 wide is scaled by 0.5.
    QCOMPARE(image->transform().m11(), 0.5);
    QCOMPARE(image->loadState(), int(BImage::Idle));

    const QString broken = writeFile(QStringLiteral("broken.png"), "not a picture");
    // Decoding during the call lets the page see the failure at once: it returns null and keeps no
    // object. The missing file in the next line is refused even without asking for an immediate
    // load.
    QVERIFY(!page.addImage(QRectF(0, 0, 10, 10), broken, QString(), false));
    QVERIFY(!page.addImage(QRectF(0, 0, 10, 10), path + QStringLiteral(".gone")));
    QCOMPARE(page.objects().size(), 1);

    // A record of a picture builds one.
    BPage other;
    // Clearing the tracking makes the next record complete, as a page that does not know the
    // picture needs all of it.
    image->clearTrackedProperties();
    BObject *built = other.applyProperties(image->properties(0));
    QVERIFY(dynamic_cast<BImage *>(built));
    QCOMPARE(static_cast<BImage *>(built)->contentRect(), QRectF(0, 0, 40, 20));
}

void TestBImage::undecodablePictureLeavesItsPage()
{
    const QString broken = writeFile(QStringLiteral("garbage.jpg"), QByteArray(64, 'x'));
    BPage page;
    // The file exists, so the page accepts the picture and reads it in the background. That it
    // cannot be decoded only comes out later, and the object is on the page until then.
    QPointer<BImage> image = static_cast<BImage *>(page.addImage(QRectF(0, 0, 10, 10), broken));
    QVERIFY(image);
    QCOMPARE(page.objects().size(), 1);
    // The list of notifications is shared by the whole program and may hold earlier ones, so only
    // the increase is checked.
    const int toastsBefore = Notification::instance()->notifications().size();
    QSignalSpy allLoaded(ResourceController::instance(), &ResourceController::allResourcesLoaded);

    // The QPointer becomes null when the picture is deleted. The macro keeps events running until
    // that has happened.
    QTRY_VERIFY(image.isNull());
    QVERIFY(page.objects().isEmpty());
    // A failed load is also reported as finished, so whoever waits for the resources is not held
    // up by it.
    QCOMPARE(allLoaded.count(), 1);
    const QVector<NotificationWidget *> toasts = Notification::instance()->notifications();
    QCOMPARE(toasts.size(), toastsBefore + 1);
    QVERIFY(toasts.constLast()->message().contains(QStringLiteral("garbage.jpg")));
}

void TestBImage::undecodablePictureLeavesItsGroup()
{
    const QString broken = writeFile(QStringLiteral("garbage.png"), QByteArray(64, 'y'));
    BPage page;
    auto *kept = new BImage;
    kept->setPixmap(QPointF(0, 0), QPixmap(4, 4));
    page.addObject(kept);
    auto *failing = new BImage;
    page.addObject(failing);
    auto *group = static_cast<BGroup *>(page.addGroup({kept, failing}));
    QPointer<BImage> watched = failing;
    // The load starts after the grouping, so the failed picture has to be removed from its group
    // and not from the page's own list. The group stays, even with a single child left.
    QVERIFY(failing->loadImage(broken));
    QTRY_VERIFY(watched.isNull());
    QCOMPARE(group->children(), (QList<BObject *>{kept}));
}

void TestBImage::pictureDestroyedWhileLoadingFinishesItsEntry()
{
    const QString path = writePicture(QStringLiteral("gone.png"), QSize(300, 300), Qt::magenta);
    QSignalSpy allLoaded(ResourceController::instance(), &ResourceController::allResourcesLoaded);
    auto *image = new BImage;
    QVERIFY(image->loadImage(path));
    delete image;
    // The count is read right after the delete, with no events handled in between: the destructor
    // itself closes the entry and does not wait for the reader.
    QCOMPARE(allLoaded.count(), 1);
    // The reader still ends and goes; no result reaches the deleted picture.
    QThreadPool::globalInstance()->waitForDone();
    // processEvents does not deliver deferred deletions when called outside an event loop, so they
    // are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void TestBImage::copyWhileLoadingShowsPictureAtOnce()
{
    const QString path = writePicture(QStringLiteral("copy.png"), QSize(12, 7), Qt::darkRed);
    BImage source;
    QVERIFY(source.loadImageAt(QPointF(0, 0), path, false));
    // The source is still loading here. The clone does not share that pending load: it has its
    // pixmap and is Idle from the start, while the source goes on to finish its own.
    std::unique_ptr<BObject> copy(source.clone());
    auto *image = static_cast<BImage *>(copy.get());
    QCOMPARE(image->loadState(), int(BImage::Idle));
    QCOMPARE(image->pixmap().size(), QSize(12, 7));
    QCOMPARE(image->contentRect(), QRectF(0, 0, 12, 7));
    QVERIFY(image->objectId() != source.objectId());
    waitForLoad(&source);
    QCOMPARE(source.pixmap().size(), QSize(12, 7));
}

void TestBImage::synchronousLoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("size");
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" "
                           "height=\"15\"><rect width=\"30\" height=\"15\" fill=\"red\"/></svg>";
    // The suffix is in capitals to check that a drawing is recognised whatever the case of its
    // name.
    QTest::newRow("upper-case SVG") << QStringLiteral("shape.SVG") << svg << QSize(30, 15);
    // An invalid size marks a row whose load must fail.
    QTest::newRow("broken SVG") << QStringLiteral("broken.svg") << QByteArray("<svg") << QSize();
    // Without content the test writes a real 5 x 3 picture instead.
    QTest::newRow("raster") << QStringLiteral("raster.png") << QByteArray() << QSize(5, 3);
}

void TestBImage::synchronousLoads()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QSize, size);
    const QString path = content.isEmpty() ? writePicture(name, QSize(5, 3), Qt::blue)
                                           : writeFile(name, content);
    BImage image;
    image.setThreadedLoading(false);
    // A content rectangle with a size of (-1, -1) leaves the size open, and the load fills in the
    // picture's own, such as 30 x 15 for the drawing.
    image.setContentRect(QRectF(0, 0, -1, -1));
    // A synchronous load knows the outcome when it returns, so the return value tells whether the
    // picture was decoded.
    QCOMPARE(image.loadImage(path), size.isValid());
    QCOMPARE(image.loadState(), int(BImage::Idle));
    if (size.isValid()) {
        QCOMPARE(image.pixmap().size(), size);
        QCOMPARE(image.contentRect().size(), QSizeF(size));
    } else {
        QVERIFY(image.pixmap().isNull());
    }
}

void TestBImage::imageReaderErrors()
{
    // Calls run directly instead of handing the reader to a pool. Its signals then arrive on this
    // thread during the call, and the result and message are complete when run returns.
    auto read = [](const QString &path, const QSize &requested, QString *message) {
        ImageReader reader(path, requested);
        QImage result;
        connect(&reader, &ImageReader::image, [&](const QImage &image) { result = image; });
        connect(&reader, &ImageReader::error, [&](const QString &text) { *message = text; });
        reader.run();
        return result;
    };
    QString message;
    QVERIFY(read(QString(), QSize(), &message).isNull());
    QCOMPARE(message, QStringLiteral("Empty image path."));

    message.clear();
    const QString broken = writeFile(QStringLiteral("reader.png"), "nope");
    QVERIFY(read(broken, QSize(), &message).isNull());
    QVERIFY(message.startsWith(QStringLiteral("ImageReader: error reading image file")));

    message.clear();
    const QString path = writePicture(QStringLiteral("reader-ok.png"), QSize(40, 10), Qt::red);
    // The picture is fitted into the requested size with its proportions kept: 40 x 10 in 20 x 20
    // is halved to 20 x 5.
    QCOMPARE(read(path, QSize(20, 20), &message).size(), QSize(20, 5));
    QVERIFY(message.isEmpty());
}

void TestBImage::imageLoaderThreadUsesKeyOrPath()
{
    const QString path = writePicture(QStringLiteral("thread.png"), QSize(3, 3), Qt::gray);
    // The name sent along with the picture is the key, or the path when the key is empty.
    for (const QString &key : {QString(), QStringLiteral("page-7")}) {
        ImageLoaderThread thread;
        thread.setPath(path);
        thread.setKey(key);
        // Taken on this thread, as a window takes the picture, not on the loading one.
        QList<QPair<QSize, QString>> loaded;
        connect(
                &thread, &ImageLoaderThread::imageLoaded, this,
                [&loaded](const QImage &image, const QString &name) {
                    loaded.append({image.size(), name});
                },
                Qt::QueuedConnection);
        thread.start();
        // The thread has to end before its object goes out of scope. Waiting handles no events
        // here, so the queued result is delivered only while the next check keeps polling.
        QVERIFY(thread.wait());
        QTRY_COMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first().first, QSize(3, 3));
        QCOMPARE(loaded.first().second, key.isEmpty() ? path : key);
    }
}

void TestBImage::animatedPicture()
{
    // The smallest GIF there is: one white pixel, written by hand.
    const QByteArray gif = QByteArray::fromHex("474946383961010001008000"
                                               "00ffffff00000021f9040000"
                                               "0000002c0000000001000100"
                                               "0002024401003b");
    const QString path = writeFile(QStringLiteral("dot.gif"), gif);
    BImage image;
    QVERIFY(image.loadAnimatedImage(QPointF(4, 5), path));
    QVERIFY(image.isMovie());
    QCOMPARE(image.objectType(), int(ToolSelection::T_VIDEO_GIF));
    // The rectangle starts at the given point and takes its size from the animation, one pixel
    // each way.
    QCOMPARE(image.objectRect(), QRectF(4, 5, 1, 1));
    QCOMPARE(image.mapToScene(QPointF(0, 0)), QPointF(4, 5));

    // A record rebuilds it playing from the same file.
    BImage copy(image.objectId());
    // The file lies in the media folder, so the record is allowed to name it and the copy can open
    // it again.
    copy.setProperties(image.properties(0));
    QVERIFY(copy.isMovie());
    QCOMPARE(copy.objectType(), int(ToolSelection::T_VIDEO_GIF));
    QCOMPARE(copy.pixmap().size(), QSize(1, 1));
    std::unique_ptr<BObject> clone(copy.clone());
    QVERIFY(static_cast<BImage *>(clone.get())->isMovie());

    QVERIFY(!image.loadAnimatedImage(path + QStringLiteral(".gone")));
}

// Pictures a load hands to the thread pool decode after the load has ended, side by side: they
// still spend that load's pixels, and together never more than it allows.
void TestBImage::threadedLoadsSpendTheLoadsBudget()
{
    DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    // Room for exactly three of the eight pictures below, each 100 x 100 pixels.
    bounds.picturePixels = 3 * 100 * 100;
    // The budget is shared because the pictures go on spending it after the scope that introduced
    // it has ended.
    auto budget = std::make_shared<DocumentBudget>(bounds);
    std::vector<std::unique_ptr<BImage>> pictures;
    {
        // The budget is the current one only while this object lives, so the loads have to be
        // started inside the block.
        const DocumentBudget::Scope load(budget);
        for (int i = 0; i < 8; ++i) {
            const QString path = writePicture(QStringLiteral("budget%1.png").arg(i),
                                              QSize(100, 100), Qt::blue);
            // Held by pointer, the pictures stay at their address when the vector grows, even
            // while they are loading.
            pictures.push_back(std::make_unique<BImage>());
            QVERIFY(pictures.back()->loadImage(path));
        }
    }
    QVERIFY(!DocumentBudget::current());
    int decoded = 0;
    for (const auto &picture : pictures) {
        waitForLoad(picture.get());
        decoded += picture->pixmap().isNull() ? 0 : 1;
    }
    // Which three get through depends on the workers, so only their number is checked. Nothing is
    // left over, as each of the three takes 10000 of the 30000 pixels.
    QCOMPARE(decoded, 3);
    QCOMPARE(budget->pixelsLeft(), 0);
    QVERIFY(budget->leftOut(DocumentBudget::Pictures));

    // A drawing rendered for the same load gets nothing more either.
    const QString drawing
            = writeFile(QStringLiteral("budget.svg"),
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50\" height=\"50\">"
                        "<rect width=\"50\" height=\"50\"/></svg>");
    BImage late;
    {
        const DocumentBudget::Scope load(budget);
        // Starting the load succeeds even with an exhausted budget; the refusal shows only in the
        // null pixmap once the load has ended.
        QVERIFY(late.loadImage(drawing));
    }
    waitForLoad(&late);
    QVERIFY(late.pixmap().isNull());

    // Outside a load nothing is counted.
    BImage unbounded;
    // The same drawing loads with no scope around it, so the earlier refusal was due to the budget
    // and not to the file.
    QVERIFY(unbounded.loadImage(drawing));
    waitForLoad(&unbounded);
    QCOMPARE(unbounded.pixmap().size(), QSize(50, 50));
}

void TestBImage::drawingsRenderAtTheSizeShown_data()
{
    QTest::addColumn<bool>("threaded");
    // Invalid when the page gives none.
    QTest::addColumn<QSizeF>("shown");
    QTest::newRow("read on a worker, shown at 40 x 30") << true << QSizeF(40, 30);
    QTest::newRow("read at once, shown at 40 x 30") << false << QSizeF(40, 30);
    QTest::newRow("read on a worker, shown as declared") << true << QSizeF();
    QTest::newRow("read at once, shown as declared") << false << QSizeF();
}

// A few bytes of drawing may declare 8192 x 8192 pixels around a square of ten: it is rendered
// at the size the page shows it, and never larger than a screen, in a load or outside one.
void TestBImage::drawingsRenderAtTheSizeShown()
{
    QFETCH(bool, threaded);
    QFETCH(QSizeF, shown);
    const QString path
            = writeFile(QStringLiteral("declared.svg"), HostileFiles::largeDeclaredSvg(8192));
    auto budget = std::make_shared<DocumentBudget>();
    BImage image;
    image.setThreadedLoading(threaded);
    // Leaves the content size open, so that it comes from the drawing.
    image.setContentRect(QRectF(0, 0, -1, -1));
    if (shown.isValid())
        image.setRequestedSize(shown);
    {
        const DocumentBudget::Scope load(budget);
        QVERIFY(image.loadImage(path));
    }
    if (threaded)
        waitForLoad(&image);
    const QSize rendered = image.pixmap().size();
    const QSize screen = LimitedImageReader::largestScreen();
    if (shown.isValid()) {
        // The drawing is rendered to just the requested size, even though 40 x 30 does not have
        // its square proportions.
        QCOMPARE(rendered, shown.toSize());
        QCOMPARE(image.mapRectToScene(image.contentRect()).size(), shown);
    } else {
        // With no size given it is fitted into the largest screen: on one of 1920 x 1080 that
        // makes 1080 x 1080.
        QCOMPARE(rendered, QSize(8192, 8192).scaled(screen, Qt::KeepAspectRatio));
        // It still shows at the size it declares.
        QCOMPARE(image.contentRect().size(), QSizeF(8192, 8192));
    }
    // The load pays for the pixels rendered, not for those declared: 40 x 30 costs 1200, where
    // 8192 x 8192 would cost 67108864. The product is taken in 64 bits so that it cannot overflow
    // an int.
    QCOMPARE(budget->pixelsLeft(),
             budget->bounds().picturePixels - qint64(rendered.width()) * rendered.height());
    // The square it draws is there, in the drawing's colour, however small.
    const QColor corner = image.pixmap().toImage().pixelColor(0, 0);
    // Ten of 8192 units shown on 40 pixels are about 0.05 of a pixel, so the corner is not
    // expected to be opaque. Any alpha above zero will do, but the blue must be full.
    QVERIFY(corner.alpha() > 0);
    QCOMPARE(corner.blue(), 255);
}

TAVRIN_TEST_MAIN(TestBImage)
#include "tst_bimage.moc"
