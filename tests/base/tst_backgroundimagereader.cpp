/*
 * Writes a file into a temporary folder, hands its path to a BackgroundImageReader and asks for
 * the picture at once. The result is held against Qt's own reading of the same file, or has to be
 * null. No test waits or runs an event loop, so image() itself must not return before the reading
 * has ended.
 */
#include "base/backgroundimagereader.h"
#include "common/testenvironment.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A picture read on a thread of its own while the caller goes on: the same pixels as Qt's own
// reading, by the format its suffix names; a missing or damaged file gives no picture.
class TestBackgroundImageReader : public QObject
{
    Q_OBJECT
private slots:
    void readsAsQtDoes_data();
    void readsAsQtDoes();
    void unreadableFileGivesNoPicture_data();
    void unreadableFileGivesNoPicture();
};

namespace {
const QString kSplashPicture = QStringLiteral(":/splash/icons/appSplash/SplashUlvek.png");
} // namespace

void TestBackgroundImageReader::readsAsQtDoes_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("PNG, a built-in format") << QStringLiteral("png");
    QTest::newRow("JPEG, from an image plugin") << QStringLiteral("jpg");
    QTest::newRow("suffix in capitals") << QStringLiteral("PNG");
}

void TestBackgroundImageReader::readsAsQtDoes()
{
    QFETCH(QString, suffix);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.") + suffix);
    QVERIFY(QImage(kSplashPicture).save(path, suffix.toLatin1().constData()));
    // The expected pixels come from the written file and not from the source picture, because JPEG
    // loses detail when saving.
    const QImage expected(path);
    QVERIFY(!expected.isNull());

    BackgroundImageReader reader(path);
    const QImage read = reader.image();
    QCOMPARE(read.size(), expected.size());
    // Brought to one pixel format, so that only the colours are compared and not how each reader
    // stores them.
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
    // Asked again, it answers the same picture.
    QCOMPARE(reader.image(), read);
}

void TestBackgroundImageReader::unreadableFileGivesNoPicture_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QFile splash(kSplashPicture);
    QVERIFY(splash.open(QIODevice::ReadOnly));
    const QByteArray png = splash.readAll();
    // Empty content tells the test to write no file at all.
    QTest::newRow("no such file") << QByteArray() << QStringLiteral("missing.png");
    QTest::newRow("cut short") << png.left(png.size() / 3) << QStringLiteral("short.png");
    // The length is given because the data holds zero bytes; without it the array would end at the
    // first one, after 7 of the 14 bytes.
    QTest::newRow("another format under the suffix")
            << QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14) << QStringLiteral("gif.png");
    // The content is the whole, undamaged PNG, so only the lacking suffix can be the reason for a
    // null picture.
    QTest::newRow("no suffix") << png << QStringLiteral("picture");
}

void TestBackgroundImageReader::unreadableFileGivesNoPicture()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    BackgroundImageReader reader(path);
    QVERIFY(reader.image().isNull());
}

TAVRIN_TEST_MAIN(TestBackgroundImageReader)
#include "tst_backgroundimagereader.moc"
