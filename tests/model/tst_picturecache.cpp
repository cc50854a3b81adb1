// Pictures kept as their files: decoded when painted or read, small when painted small, and
// released again, oldest first, when the decoded pictures pass their budget.
#include "base/documentbudget.h"
#include "common/hostilepictures.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/picturecache.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>

#include <memory>
#include <vector>

namespace {
const QSize kPhoto(160, 120);

QString mediaFolder()
{
    const QString folder = Settings::instance()->tempPath() + QStringLiteral("/media");
    QDir().mkpath(folder);
    return folder;
}

// A photo of one colour, so that any decode of it, whole or scaled, shows that colour.
QString writePhoto(const QString &name, const QColor &color, const char *format = "JPEG",
                   const QSize &size = kPhoto)
{
    const QString path = QDir(mediaFolder()).filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    image.save(path, format, 95);
    return path;
}

qint64 fullBytes()
{
    return qint64(kPhoto.width()) * kPhoto.height() * 4;
}

// Paints the page into a picture of the page's size times the scale.
QImage paintPage(BPage *page, qreal scale = 1.0)
{
    const QRectF source(0, 0, 400, 300);
    QImage target((source.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter painter(&target);
    page->render(&painter, QRectF(target.rect()), source);
    return target;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8
           && qAbs(a.blue() - b.blue()) < 8;
}

// A picture of the page kept as its file, at the given place.
BImage *keptPicture(BPage *page, const QString &path, const QPointF &at = QPointF(20, 20))
{
    auto *image = new BImage;
    image->setContentRect(QRectF(at, QSizeF(-1, -1)));
    image->setPosition(at);
    page->addObject(image);
    return image->loadImageOnDemand(path) ? image : nullptr;
}
} // namespace

class TestPictureCache : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void keptPictureDecodesWhenPainted();
    void smallPaintDecodesAPreview();
    void oldestUnshownPicturesAreReleased();
    void changedPictureIsNoLongerKept_data();
    void changedPictureIsNoLongerKept();
    void brokenFilesTakeTheOrdinaryRoad();
    void pictureInAViewDecodesOffTheWindowsThread();
    void pagePreviewWaitsForItsPictures_data();
    void pagePreviewWaitsForItsPictures();
    void laterDecodesSpendTheLessonsBudget();
    void pixelsAskedForAreThoseShown();
    void destroyedWhileDecodingGivesPixelsBack_data();
    void destroyedWhileDecodingGivesPixelsBack();
    void releasedForALoadDecodesAgain_data();
    void releasedForALoadDecodesAgain();
    void documentReleasesBuiltPagesOnly();
};

void TestPictureCache::init()
{
    PictureCache::instance()->setBudget(64LL * 1024 * 1024);
}

void TestPictureCache::keptPictureDecodesWhenPainted()
{
    BPage page;
    BImage *image = keptPicture(&page, writePhoto(QStringLiteral("red.jpg"), Qt::red));
    QVERIFY(image);
    // Ready at once, with its size from the file's header, but no pixels yet.
    QCOMPARE(image->loadState(), int(BImage::Loaded));
    QCOMPARE(image->contentRect(), QRectF(QPointF(0, 0), QSizeF(kPhoto)));
    QVERIFY(image->isKeptAsFile());
    QVERIFY(!image->isDecoded());

    const QImage painted = paintPage(&page);
    QVERIFY(image->isDecoded());
    QVERIFY(near(painted.pixelColor(60, 60), Qt::red));
    QVERIFY(near(painted.pixelColor(5, 5), Qt::white));

    // Asking for the pixels decodes them too.
    image->releaseDecoded();
    QVERIFY(!image->isDecoded());
    QCOMPARE(image->toImage().size(), kPhoto);

    // A copy, as the clipboard keeps it, holds the pixels: it may outlive the file.
    image->releaseDecoded();
    std::unique_ptr<BImage> copy(static_cast<BImage *>(image->clone()));
    QVERIFY(!copy->isKeptAsFile());
    QCOMPARE(copy->sourcePath(), image->sourcePath());
    QVERIFY(QFile::remove(image->sourcePath()));
    QCOMPARE(copy->toImage().size(), kPhoto);
    QVERIFY(near(copy->toImage().pixelColor(3, 3), Qt::red));
}

void TestPictureCache::smallPaintDecodesAPreview()
{
    BPage page;
    BImage *image = keptPicture(&page, writePhoto(QStringLiteral("green.jpg"), Qt::green));
    QVERIFY(image);
    const qint64 before = PictureCache::instance()->decodedBytes();

    const QImage preview = paintPage(&page, 0.125);
    QVERIFY(near(preview.pixelColor(10, 10), Qt::green));
    QVERIFY(image->isDecoded());
    QVERIFY(PictureCache::instance()->decodedBytes() - before <= fullBytes() / 16);

    // Painted at its size, or read, it is decoded whole.
    const QImage whole = paintPage(&page);
    QVERIFY(near(whole.pixelColor(170, 130), Qt::green));
    QCOMPARE(PictureCache::instance()->decodedBytes() - before, fullBytes());
    QCOMPARE(image->pixmap().size(), kPhoto);
}

void TestPictureCache::oldestUnshownPicturesAreReleased()
{
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    std::vector<std::unique_ptr<BPage>> pages;
    QList<BImage *> images;
    for (int i = 0; i < 5; ++i) {
        pages.push_back(std::make_unique<BPage>());
        images.append(
                keptPicture(pages.back().get(),
                            writePhoto(QStringLiteral("page%1.png").arg(i), colors[i], "PNG")));
        QVERIFY(images.last());
    }
    // The first page is on the board.
    QGraphicsView board(pages.front().get());
    board.show();

    PictureCache::instance()->setBudget(fullBytes() * 7 / 2);
    for (const auto &page : pages)
        paintPage(page.get());
    // Three pictures fit: the one on the board and those of the last pages painted.
    QVERIFY(images.at(0)->isDecoded());
    QVERIFY(!images.at(1)->isDecoded());
    QVERIFY(!images.at(2)->isDecoded());
    QVERIFY(images.at(3)->isDecoded());
    QVERIFY(images.at(4)->isDecoded());
    QVERIFY(PictureCache::instance()->decodedBytes() <= fullBytes() * 7 / 2);

    // A released picture comes back as it was when its page is painted again.
    QVERIFY(near(paintPage(pages.at(1).get()).pixelColor(60, 60), Qt::green));
    QVERIFY(images.at(1)->isDecoded());
    QVERIFY(!images.at(3)->isDecoded());

    // A picture that goes leaves the cache.
    pages.clear();
    QCOMPARE(PictureCache::instance()->decodedCount(), 0);
    QCOMPARE(PictureCache::instance()->decodedBytes(), qint64(0));
}

void TestPictureCache::changedPictureIsNoLongerKept_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("pixmap set") << QStringLiteral("pixmap");
    QTest::newRow("record with pixels") << QStringLiteral("record");
    QTest::newRow("file renamed in a record") << QStringLiteral("rename");
}

void TestPictureCache::changedPictureIsNoLongerKept()
{
    QFETCH(QString, change);
    BPage page;
    const QString path = writePhoto(QStringLiteral("blue.jpg"), Qt::blue);
    BImage *image = keptPicture(&page, path);
    QVERIFY(image);
    QColor expected = Qt::blue;
    if (change == QLatin1String("pixmap")) {
        QPixmap pasted(kPhoto);
        pasted.fill(Qt::magenta);
        image->setPixmap(QPointF(20, 20), pasted);
        expected = Qt::magenta;
    } else if (change == QLatin1String("record")) {
        BImage other;
        QPixmap pixels(kPhoto);
        pixels.fill(Qt::darkYellow);
        other.setPixmap(QPointF(0, 0), pixels);
        BProperties record;
        record.insert(QStringLiteral("pixmap"),
                      other.properties(0).value(QStringLiteral("pixmap")));
        image->setProperties(record);
        expected = Qt::darkYellow;
    } else {
        // The pixels stay those of the file the picture was opened from.
        const QString renamed = writePhoto(QStringLiteral("other.jpg"), Qt::black);
        BProperties record;
        record.insert(QStringLiteral("fileSource"), renamed);
        image->setProperties(record);
        QCOMPARE(image->sourcePath(), renamed);
    }
    QVERIFY(!image->isKeptAsFile());
    QVERIFY(image->isDecoded());
    // Its pixels stay: no budget releases them.
    PictureCache::instance()->setBudget(1);
    QVERIFY(image->isDecoded());
    QVERIFY(near(paintPage(&page).pixelColor(60, 60), expected));
}

void TestPictureCache::brokenFilesTakeTheOrdinaryRoad()
{
    BPage page;
    // A file whose header does not read is decoded as before, and leaves the page.
    const QString garbage = QDir(mediaFolder()).filePath(QStringLiteral("garbage.jpg"));
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(64, 'x'));
    file.close();
    QPointer<BImage> refused = keptPicture(&page, garbage);
    QVERIFY(refused);
    QVERIFY(!refused->isKeptAsFile());
    QTRY_VERIFY(refused.isNull());

    // A file that breaks after it was opened paints nothing and is not read again.
    const QString path = writePhoto(QStringLiteral("broken-later.jpg"), Qt::red);
    BImage *image = keptPicture(&page, path);
    QVERIFY(image);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(garbage, path));
    const QImage painted = paintPage(&page);
    QVERIFY(near(painted.pixelColor(60, 60), Qt::white));
    QVERIFY(!image->isKeptAsFile());
    QCOMPARE(image->sourcePath(), path);
}

// A page of ten 1-bit pictures of 8000 x 8000 took half a minute to paint when each was decoded
// whole on the window's thread: a view paints their frames at once and each picture when it
// arrives, decoded no larger than it is drawn.
void TestPictureCache::pictureInAViewDecodesOffTheWindowsThread()
{
    const QString path = QDir(mediaFolder()).filePath(QStringLiteral("large.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(HostileFiles::blackPng(8000));
    file.close();
    BPage page;
    QList<BImage *> pictures;
    for (int i = 0; i < 10; ++i) {
        pictures.append(keptPicture(&page, path, QPointF(10 + 60 * i, 10)));
        QVERIFY(pictures.last());
        pictures.last()->scaleTo(QSizeF(50, 50));
    }
    QGraphicsView board(&page);
    board.setSceneRect(0, 0, 640, 80);
    board.resize(700, 120);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    for (BImage *picture : qAsConst(pictures))
        QTRY_VERIFY_WITH_TIMEOUT(picture->isDecoded(), 60000);
    // Each holds what fits its 50 x 50 pixels on the screen, not 64 megapixels.
    QVERIFY2(PictureCache::instance()->decodedBytes() <= 10 * 64 * 64 * 4,
             qPrintable(QString::number(PictureCache::instance()->decodedBytes())));
    const QImage shown = board.viewport()->grab().toImage();
    const QPoint centre = board.mapFromScene(QPointF(35, 35));
    QVERIFY(near(shown.pixelColor(centre), Qt::black));

    // Released and painted again, the view gets the frames at once and the pictures later.
    for (BImage *picture : qAsConst(pictures))
        picture->releaseDecoded();
    QElapsedTimer timer;
    timer.start();
    board.viewport()->repaint();
    QVERIFY(!pictures.first()->isDecoded());
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(pictures.first()->isDecoded(), 60000);
}

void TestPictureCache::pagePreviewWaitsForItsPictures_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("pixels held for the board") << true;
    QTest::newRow("no pixels held") << false;
}

// A page's preview takes the pixels its picture holds, scaled down; a picture holding none shows
// its frame while a worker decodes it at the preview's size, and the preview is drawn again, as
// its document asks the views to, once it arrived.
void TestPictureCache::pagePreviewWaitsForItsPictures()
{
    QFETCH(bool, held);
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    BImage *picture
            = keptPicture(page, writePhoto(QStringLiteral("preview.jpg"), Qt::red), QPointF(0, 0));
    QVERIFY(picture);
    QGraphicsView board;
    board.setFrameShape(QFrame::NoFrame);
    board.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board.resize(640, 480);
    board.setSceneRect(0, 0, 640, 480);
    const QSize previewSize = BPage::previewSize();
    const auto restore = qScopeGuard([previewSize] { BPage::setPreviewSize(previewSize); });
    BPage::setPreviewSize(QSize(160, 120));
    connect(&document, &BDocument::previewsUpdateRequest, &board,
            [page, &board](const QStringList &ids) {
                if (ids.contains(page->id()))
                    page->updatePreview(&board);
            });
    if (held) {
        paintPage(page);
        QVERIFY(picture->isDecoded());
    }
    const qint64 before = PictureCache::instance()->decodedBytes();
    // The picture fills the preview's top left quarter by quarter of the board.
    const auto shown = [page] { return page->preview().toImage().pixelColor(20, 15); };

    page->updatePreview(&board);
    if (held) {
        QVERIFY(!page->isPreviewPending());
        QVERIFY2(near(shown(), Qt::red), qPrintable(shown().name()));
        QCOMPARE(PictureCache::instance()->decodedBytes(), before);
        QCOMPARE(picture->pixmap().size(), kPhoto);
        return;
    }
    QVERIFY(page->isPreviewPending());
    QVERIFY(!picture->isDecoded());
    QVERIFY2(!near(shown(), Qt::red), qPrintable(shown().name()));
    QTRY_VERIFY_WITH_TIMEOUT(!page->isPreviewPending(), 30000);
    QVERIFY2(near(shown(), Qt::red), qPrintable(shown().name()));
    QVERIFY(picture->isDecoded());
    // What the preview shows of it, not the photo.
    QVERIFY(PictureCache::instance()->decodedBytes() - before <= 40 * 30 * 4);
}

// Pictures kept as files and decoded when their page is shown spend the budget of the lesson
// they came with while they hold pixels, and give them back when they are released.
void TestPictureCache::laterDecodesSpendTheLessonsBudget()
{
    DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    bounds.picturePixels = qint64(kPhoto.width()) * kPhoto.height() * 3 / 2;
    auto budget = std::make_shared<DocumentBudget>(bounds);
    BPage page;
    BImage *first = nullptr;
    BImage *second = nullptr;
    {
        const DocumentBudget::Scope load(budget);
        first = keptPicture(&page, writePhoto(QStringLiteral("first.jpg"), Qt::red));
        second = keptPicture(&page, writePhoto(QStringLiteral("second.jpg"), Qt::blue),
                             QPointF(200, 20));
    }
    QVERIFY(first && second);
    QCOMPARE(budget->pixelsLeft(), bounds.picturePixels);

    // One fits whole; the other is decoded smaller, into what is left.
    const qint64 whole = qint64(kPhoto.width()) * kPhoto.height();
    const QImage painted = paintPage(&page);
    QVERIFY(first->isDecoded() && second->isDecoded());
    QVERIFY(near(painted.pixelColor(first->mapToScene(QPointF(60, 60)).toPoint()), Qt::red));
    QVERIFY(near(painted.pixelColor(second->mapToScene(QPointF(60, 60)).toPoint()), Qt::blue));
    QVERIFY(budget->pixelsLeft() >= 0);
    QVERIFY(budget->pixelsLeft() < bounds.picturePixels - whole);

    // Released, or gone, their pixels are given back and taken again.
    first->releaseDecoded();
    second->releaseDecoded();
    QCOMPARE(budget->pixelsLeft(), bounds.picturePixels);
    page.removeObject(first, true);
    paintPage(&page);
    QCOMPARE(budget->pixelsLeft(), bounds.picturePixels - whole);
    page.removeObject(second, true);
    QCOMPARE(budget->pixelsLeft(), bounds.picturePixels);
}

// What records, copies and undo steps take of a large picture is what its page shows, within its
// lesson's budget: a photo of 1600 x 1200 shown at 160 x 120 is not decoded whole for them.
void TestPictureCache::pixelsAskedForAreThoseShown()
{
    const QSize large(1600, 1200);
    const QString path = writePhoto(QStringLiteral("large.jpg"), Qt::red, "JPEG", large);
    const QByteArray original = fileBytes(path);
    DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    for (const qint64 allowed : {DocumentBudget::lessonBounds().picturePixels, qint64(100 * 75)}) {
        bounds.picturePixels = allowed;
        auto budget = std::make_shared<DocumentBudget>(bounds);
        BPage page;
        BImage *image = nullptr;
        {
            const DocumentBudget::Scope load(budget);
            image = keptPicture(&page, path);
        }
        QVERIFY(image);
        image->scaleTo(QSizeF(kPhoto));
        const QPixmap shown = image->pixmap();
        QVERIFY(!shown.isNull());
        QVERIFY2(shown.width() <= kPhoto.width() && shown.height() <= kPhoto.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        QVERIFY(qint64(shown.width()) * shown.height() <= allowed);
        QCOMPARE(budget->pixelsHeld(), qint64(shown.width()) * shown.height());
        QVERIFY(near(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2), Qt::red));
        // The record a copy or an undo step takes holds those pixels, not the file's.
        const QImage recorded = QImage::fromData(QByteArray::fromBase64(
                image->properties(0).value(QStringLiteral("pixmap")).toLatin1()));
        QCOMPARE(recorded.size(), shown.size());

        // Exporting it reads the whole file, and keeps none of it, nor spends the budget.
        QCOMPARE(image->toImage().size(), large);
        QCOMPARE(image->pixmap().size(), shown.size());
        QCOMPARE(budget->pixelsHeld(), qint64(shown.width()) * shown.height());
        // The file, which a save packs, is the one the picture came from.
        QCOMPARE(image->sourcePath(), path);
        QCOMPARE(fileBytes(path), original);
    }
}

void TestPictureCache::destroyedWhileDecodingGivesPixelsBack_data()
{
    QTest::addColumn<bool>("kept");
    QTest::newRow("kept as its file, decoding for a view") << true;
    QTest::newRow("decoding as its lesson loads") << false;
}

// A picture that goes while a worker decodes it leaves no pixels taken from its lesson's budget.
void TestPictureCache::destroyedWhileDecodingGivesPixelsBack()
{
    QFETCH(bool, kept);
    const QString path
            = writePhoto(QStringLiteral("decoding.jpg"), Qt::blue, "JPEG", QSize(1200, 900));
    auto budget = std::make_shared<DocumentBudget>();
    const qint64 heldBefore = DocumentBudget::pixelsHeldByAll();
    BPage page;
    QWidget viewport;
    QPointer<BImage> image;
    {
        const DocumentBudget::Scope load(budget);
        if (kept) {
            image = keptPicture(&page, path);
        } else {
            image = new BImage;
            page.addObject(image);
            QVERIFY(image->loadImage(path));
        }
    }
    QVERIFY(image);
    if (kept) {
        // Painted for a view, the picture is decoded on a worker.
        QImage target(400, 300, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&target);
        QStyleOptionGraphicsItem option;
        image->paint(&painter, &option, &viewport);
    }
    QVERIFY(page.removeObject(image, true));
    QThreadPool::globalInstance()->waitForDone();
    // The reader that decoded goes once the event loop has run.
    QTRY_COMPARE(budget->pixelsHeld(), qint64(0));
    QCOMPARE(budget->pixelsLeft(), budget->bounds().picturePixels);
    QCOMPARE(DocumentBudget::pixelsHeldByAll(), heldBefore);
}

void TestPictureCache::releasedForALoadDecodesAgain_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("released");
    QTest::newRow("kept as its file") << QStringLiteral("kept") << true;
    QTest::newRow("decoded from its file as its lesson loaded") << QStringLiteral("loaded") << true;
    QTest::newRow("pasted, with no file to read again") << QStringLiteral("pasted") << false;
}

// Before another lesson is read, the open lesson's pictures let their pixels go where their files
// can give them again; painted afterwards, they show as before.
void TestPictureCache::releasedForALoadDecodesAgain()
{
    QFETCH(QString, source);
    QFETCH(bool, released);
    const QString path = writePhoto(QStringLiteral("again.png"), Qt::green, "PNG");
    auto budget = std::make_shared<DocumentBudget>();
    BPage page;
    BImage *image = nullptr;
    {
        const DocumentBudget::Scope load(budget);
        if (source == QLatin1String("kept")) {
            image = keptPicture(&page, path);
        } else {
            image = new BImage;
            page.addObject(image);
            if (source == QLatin1String("loaded")) {
                QVERIFY(image->loadImageAt(QPointF(20, 20), path, false));
                QTRY_COMPARE(image->loadState(), int(BImage::Loaded));
            } else {
                QPixmap pasted(kPhoto);
                pasted.fill(Qt::green);
                image->setPixmap(QPointF(20, 20), pasted);
            }
        }
    }
    QVERIFY(image);
    QVERIFY(near(paintPage(&page).pixelColor(60, 60), Qt::green));
    QVERIFY(image->isDecoded());
    const qint64 held = budget->pixelsHeld();
    QCOMPARE(held, source == QLatin1String("pasted") ? qint64(0) : qint64(fullBytes() / 4));

    image->releaseDecodedForLoad();
    QCOMPARE(image->isDecoded(), !released);
    QCOMPARE(budget->pixelsHeld(), qint64(0));
    QVERIFY(near(paintPage(&page).pixelColor(60, 60), Qt::green));
    QVERIFY(image->isDecoded());
    QCOMPARE(budget->pixelsHeld(), held);
}

// A lesson about to be replaced lets its built pages' pictures go and leaves the pages it has not
// built yet unbuilt: building them then would cost what the new lesson is read to save.
void TestPictureCache::documentReleasesBuiltPagesOnly()
{
    BDocument document(BDocument::BoardDocument);
    BImage *image
            = keptPicture(document.currentPage(), writePhoto(QStringLiteral("built.jpg"), Qt::red));
    QVERIFY(image);
    paintPage(document.currentPage());
    QVERIFY(image->isDecoded());
    BPage *unbuilt = document.addPage(QString(), QStringLiteral("Default"));
    int builds = 0;
    unbuilt->setPendingContent([&builds](BPage *) { ++builds; });

    document.releaseDecodedPictures();
    QVERIFY(!image->isDecoded());
    QVERIFY(unbuilt->hasPendingContent());
    QCOMPARE(builds, 0);
}

TAVRIN_TEST_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
