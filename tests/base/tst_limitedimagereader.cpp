// Pictures from documents decoded under the document's budget: no larger than a screen shows
// them, scaled while they decode where the format allows it, refused where a whole decode
// would hold tens of megapixels, and within the time and memory a load may spend.
#include "base/documentbudget.h"
#include "base/limitedimagereader.h"
#include "base/pngstripereader.h"
#include "common/hostilepictures.h"
#include "common/testenvironment.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>

#include <memory>

namespace {
// Generous for a machine at load 20: each picture decodes within a second on a quiet one.
constexpr qint64 kMostMilliseconds = 10000;

QImage readUnder(const std::shared_ptr<DocumentBudget> &budget, const QByteArray &bytes,
                 LimitedImageReader::Reading reading = LimitedImageReader::Reading::WhileLoading)
{
    const DocumentBudget::Scope scope(budget);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return LimitedImageReader::read(reader, reading);
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8
           && qAbs(a.blue() - b.blue()) < 8 && qAbs(a.alpha() - b.alpha()) < 8;
}
} // namespace

class TestLimitedImageReader : public QObject
{
    Q_OBJECT
private slots:
    void picturesOfADocument_data();
    void picturesOfADocument();
    void picturesShareTheDocumentsPixels();
    void stripesAverageThePicture();
};

void TestLimitedImageReader::picturesOfADocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Invalid when the picture is refused.
    QTest::addColumn<QColor>("colour");

    using namespace HostileFiles;
    QTest::newRow("1-bit PNG of 8000 x 8000") << blackPng(8000) << QColor(Qt::black);
    QTest::newRow("half-transparent PNG of 4000 x 4000")
            << colourPng(4000, QColor(255, 0, 0, 128)) << QColor(255, 0, 0, 128);
    QTest::newRow("interlaced PNG of 2000 x 2000") << interlacedPng(2000) << QColor(Qt::black);
    QTest::newRow("interlaced PNG of 8000 x 8000") << interlacedPng(8000) << QColor();
    QTest::newRow("JPEG of 8000 x 6000")
            << flatJpeg(8000, 6000, QColor(0, 0, 255)) << QColor(0, 0, 255);
    QTest::newRow("run-length BMP of 3000 x 3000") << runLengthBmp(3000) << QColor(Qt::black);
    QTest::newRow("run-length BMP of 8000 x 8000") << runLengthBmp(8000) << QColor();
    QTest::newRow("GIF of 8000 x 8000") << shortGif(8000) << QColor();
    QTest::newRow("PBM of 8000 x 8000") << shortPbm(8000) << QColor();
}

void TestLimitedImageReader::picturesOfADocument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QColor, colour);
    auto budget = std::make_shared<DocumentBudget>();
    QElapsedTimer timer;
    timer.start();
    const QImage picture = readUnder(budget, bytes);
    QVERIFY2(timer.elapsed() < kMostMilliseconds, qPrintable(QString::number(timer.elapsed())));
    if (!colour.isValid()) {
        QVERIFY(picture.isNull());
        QVERIFY(budget->leftOut(DocumentBudget::Pictures));
        QCOMPARE(budget->pixelsLeft(), budget->bounds().picturePixels);
        return;
    }
    QVERIFY(!picture.isNull());
    const QSize screen = LimitedImageReader::largestScreen();
    QVERIFY2(picture.width() <= screen.width() && picture.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));
    // Kept in shape, and of the picture's colour.
    QCOMPARE(picture.width() == picture.height(), bytes.startsWith("\x89PNG") || bytes[0] == 'B');
    QVERIFY2(near(picture.pixelColor(picture.width() / 2, picture.height() / 2), colour),
             qPrintable(picture.pixelColor(picture.width() / 2, picture.height() / 2)
                                .name(QColor::HexArgb)));
    QCOMPARE(budget->pixelsLeft(),
             budget->bounds().picturePixels - qint64(picture.width()) * picture.height());
    QVERIFY(!budget->anythingLeftOut());
}

void TestLimitedImageReader::picturesShareTheDocumentsPixels()
{
    const QByteArray large = HostileFiles::blackPng(8000);
    // Reading a file takes time by its pixels: two files of 64 megapixels are what a load may
    // read, whatever size they are decoded at; a third is refused.
    auto budget = std::make_shared<DocumentBudget>();
    QVERIFY(!readUnder(budget, large).isNull());
    QVERIFY(!readUnder(budget, large).isNull());
    QVERIFY(!budget->anythingLeftOut());
    QVERIFY(readUnder(budget, large).isNull());
    QVERIFY(budget->leftOut(DocumentBudget::Pictures));
    // Decoded later to be shown, off the window's thread, it spends only the pixels it holds.
    const QImage shown = readUnder(budget, large, LimitedImageReader::Reading::ToShow);
    QVERIFY(!shown.isNull());

    // Past what is left a picture is decoded smaller, and refused once nothing is; pixels given
    // back are taken again.
    DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    bounds.picturePixels = 1000;
    auto small = std::make_shared<DocumentBudget>(bounds);
    const QByteArray picture = HostileFiles::colourPng(30, Qt::green);
    QCOMPARE(readUnder(small, picture).size(), QSize(30, 30));
    const QImage smaller = readUnder(small, picture);
    QCOMPARE(smaller.size(), QSize(10, 10));
    QVERIFY(near(smaller.pixelColor(5, 5), Qt::green));
    QCOMPARE(small->pixelsLeft(), 0);
    QVERIFY(readUnder(small, picture).isNull());
    small->releasePixels(1000);
    QCOMPARE(readUnder(small, picture).size(), QSize(30, 30));
}

void TestLimitedImageReader::stripesAverageThePicture()
{
    // Columns and rows of four colours, each over a band of the picture that does not divide
    // evenly into the smaller one.
    QImage source(403, 301, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QColor colour = x < 200 ? (y < 150 ? Qt::red : Qt::green)
                                          : (y < 150 ? QColor(0, 0, 255, 128) : Qt::transparent);
            source.setPixelColor(x, y, colour);
        }
    }
    QBuffer buffer;
    buffer.setData(HostileFiles::encoded(source, "PNG"));
    buffer.open(QIODevice::ReadOnly);
    const QImage scaled = PngStripeReader::read(&buffer, QSize(40, 30));
    QCOMPARE(scaled.size(), QSize(40, 30));
    QVERIFY(near(scaled.pixelColor(5, 5), Qt::red));
    QVERIFY(near(scaled.pixelColor(5, 25), Qt::green));
    QVERIFY(near(scaled.pixelColor(35, 5), QColor(0, 0, 255, 128)));
    QCOMPARE(scaled.pixelColor(35, 25).alpha(), 0);

    // Damage and other formats give no picture: the header and no rows, and a BMP.
    for (const QByteArray &bytes :
         {HostileFiles::encoded(source, "PNG").left(60), HostileFiles::runLengthBmp(100)}) {
        QBuffer damaged;
        damaged.setData(bytes);
        damaged.open(QIODevice::ReadOnly);
        QVERIFY(PngStripeReader::read(&damaged, QSize(40, 30)).isNull());
    }
}

TAVRIN_TEST_MAIN(TestLimitedImageReader)
#include "tst_limitedimagereader.moc"
