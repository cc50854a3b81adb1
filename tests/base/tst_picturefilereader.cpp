#include "base/picturefilereader.h"
#include "common/testenvironment.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A document's picture file read by PictureFileReader answers what QImageReader answers for
// the file, whatever its name says and whether it reads or not; only a file no format reads is
// looked at once, in memory.
class TestPictureFileReader : public QObject
{
    Q_OBJECT
private slots:
    void answersAsQtDoes_data();
    void answersAsQtDoes();
    void unreadableSmallFileIsNotReadAgain();
};

namespace {
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

QImage picture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 3 % 256, (x + y) % 256));
    return image;
}
} // namespace

void TestPictureFileReader::answersAsQtDoes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    const QImage small = picture(QSize(40, 30));
    const QByteArray jpeg = encoded(small, "JPEG");
    QTest::newRow("PNG") << QStringLiteral("a.png") << encoded(small, "PNG");
    // Its reader calls the format "jpeg", which decides how it is scaled.
    QTest::newRow("JPEG named jpg") << QStringLiteral("a.jpg") << jpeg;
    QTest::newRow("JPEG named png") << QStringLiteral("a.png") << jpeg;
    QTest::newRow("JPEG without a suffix") << QStringLiteral("a") << jpeg;
    QTest::newRow("GIF") << QStringLiteral("a.gif") << encoded(small, "GIF");
    QTest::newRow("BMP named jpg") << QStringLiteral("a.jpg") << encoded(small, "BMP");
    // An icon's header would also pass for a WBMP's: its name decides first.
    QTest::newRow("icon") << QStringLiteral("a.ico") << encoded(small, "ICO");
    QTest::newRow("drawing") << QStringLiteral("a.svg")
                             << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" "
                                           "height=\"10\"><rect width=\"5\" height=\"5\"/></svg>");
    QTest::newRow("one byte") << QStringLiteral("a.png") << QByteArray("x");
    QTest::newRow("empty") << QStringLiteral("a.png") << QByteArray();
    QTest::newRow("text named jpg") << QStringLiteral("a.jpg") << QByteArray("not a picture\n");
    const QByteArray png = encoded(picture(QSize(300, 300)), "PNG");
    QTest::newRow("PNG cut short") << QStringLiteral("a.png") << png.left(png.size() / 2);
    QTest::newRow("noise past the size looked at in memory")
            << QStringLiteral("a.png")
            << QByteArray(int(PictureFileReader::inMemoryBytes()) + 10, '\x5a');
    QTest::newRow("PNG past the size looked at in memory")
            << QStringLiteral("a.png") << encoded(picture(QSize(400, 400)), "PNG");
}

void TestPictureFileReader::answersAsQtDoes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QVERIFY(writeFile(path, content));

    QImageReader expected(path);
    PictureFileReader reader(path);
    QCOMPARE(reader.canRead(), expected.canRead());
    QCOMPARE(reader.format(), expected.format());
    QCOMPARE(reader.size(), expected.size());
    QCOMPARE(reader.supportsAnimation(), expected.supportsAnimation());
    const QImage wanted = expected.read();
    const QImage read = reader.read();
    QCOMPARE(read.isNull(), wanted.isNull());
    QCOMPARE(read, wanted);
}

void TestPictureFileReader::unreadableSmallFileIsNotReadAgain()
{
    // Once a small file is found unreadable, what the reader answers comes from memory: a
    // picture written over the file afterwards is not seen.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.png"));
    QVERIFY(writeFile(path, "x"));
    PictureFileReader reader(path);
    QVERIFY(writeFile(path, encoded(picture(QSize(8, 8)), "PNG")));
    QVERIFY(QImageReader(path).canRead());
    QVERIFY(!reader.canRead());
    QVERIFY(reader.read().isNull());
}

TAVRIN_TEST_MAIN(TestPictureFileReader)
#include "tst_picturefilereader.moc"
