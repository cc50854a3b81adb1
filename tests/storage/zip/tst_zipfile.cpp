/*
 * Checks how ZipFile manages a reader and a writer over devices supplied by the caller, and how it
 * extracts entries into the temporary folder. Writing runs from startWriting() through the add
 * calls to stopWriting(), which completes the archive and closes the device; reading is started
 * and stopped on its own, and both may be active at once. Most reading tests take their archive
 * from package(), while RawZip builds the ones that need particular or damaged content. Extracted
 * files land in the shared temporary folder, so tests work out their paths with tempFile().
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "rawzip.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/zipfile.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>

class TestZipFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void writeThenRead();
    void startingTwiceReplacesTheReader();
    void deviceDeletedBeforeTheWriter();
    void callsWithoutReaderOrWriter();
    void extractFile_data();
    void extractFile();
    void extractFileRefusesUnsafeNames_data();
    void extractFileRefusesUnsafeNames();
    void damagedEntryLeavesNoMediaFile();
    void destroyedWhileWriting();

private:
    // Builds the small archive for the extraction tests: a text file, a folder with a file in it,
    // and an empty entry.
    QByteArray package() const;
    QString tempFile(const QString &name) const
    {
        // Resolves the bare file name in the folder where extractFile() is expected to put it.
        return QDir(Settings::instance()->tempPath()).absoluteFilePath(name);
    }
};

void TestZipFile::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // The temporary folder must be this test's own, never the user's.
    QVERIFY(QDir(Settings::instance()->tempPath())
                    .absolutePath()
                    .startsWith(TestEnvironment::current()->tempBase()));
}

QByteArray TestZipFile::package() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ZipFile zip;
    zip.startWriting(&buffer);
    zip.addFile(QStringLiteral("pages.xml"), QByteArray("<pages/>"));
    zip.addDirectory(QStringLiteral("media"));
    zip.addFile(QStringLiteral("media/photo.jpg"), QByteArray("jpeg bytes"));
    zip.addFile(QStringLiteral("empty.bin"), QByteArray());
    // Must come before the return, because the archive's directory is written when writing stops.
    zip.stopWriting();
    return bytes;
}

void TestZipFile::writeThenRead()
{
    QTemporaryDir dir;
    QFile media(dir.filePath(QStringLiteral("sound.wav")));
    QVERIFY(media.open(QIODevice::WriteOnly));
    media.write(QByteArray("RIFF").repeated(100000));
    media.close();

    QFile output(dir.filePath(QStringLiteral("document.bin")));
    QVERIFY(output.open(QIODevice::WriteOnly));
    // The archive is appended at the device's current position, so these six bytes stay in front
    // of it.
    output.write("HEADER");
    ZipFile zip;
    zip.startWriting(&output);
    QVERIFY(zip.addFile(QStringLiteral("pages.xml"), QByteArray("<pages/>")));
    // The file is handed over closed; it is opened for reading by the call and closed again
    // afterwards.
    QVERIFY(zip.addFile(QStringLiteral("sound.wav"), &media));
    QVERIFY(!media.isOpen());
    zip.stopWriting();
    QVERIFY(!output.isOpen());

    QVERIFY(output.open(QIODevice::ReadOnly));
    // Consuming the header puts the device at the archive's first byte before reading starts.
    QCOMPARE(output.read(6), QByteArray("HEADER"));
    QVERIFY(zip.startReading(&output));
    QCOMPARE(zip.fileData(QStringLiteral("pages.xml")), QByteArray("<pages/>"));
    QBuffer copy;
    copy.open(QIODevice::WriteOnly);
    QVERIFY(zip.saveFileData(QStringLiteral("sound.wav"), &copy));
    QCOMPARE(copy.data(), QByteArray("RIFF").repeated(100000));
    zip.stopReading();
    // With the reader gone, readerMissing() returns true and logs the warning itself.
    QTest::ignoreMessage(QtWarningMsg, "Cannot read from zip file.");
    QVERIFY(zip.readerMissing());
}

void TestZipFile::startingTwiceReplacesTheReader()
{
    QByteArray first = package();
    // Holds a different "pages.xml", so the content returned tells which of the two readers is in
    // use.
    QByteArray second = RawZip::build({RawZip::file("pages.xml", "<second/>")});
    QBuffer firstDevice(&first);
    QBuffer secondDevice(&second);
    firstDevice.open(QIODevice::ReadOnly);
    secondDevice.open(QIODevice::ReadOnly);
    QByteArray written;
    QBuffer output(&written);
    output.open(QIODevice::WriteOnly);
    QBuffer another;

    ZipFile zip;
    // A writer and a reader now run side by side on separate devices, so that replacing one can be
    // shown to leave the other alone.
    zip.startWriting(&output);
    QVERIFY(zip.startReading(&firstDevice));
    QCOMPARE(zip.fileData(QStringLiteral("pages.xml")), QByteArray("<pages/>"));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                                 "reader already started. Stopping and deleting the old reader$")));
    QVERIFY(zip.startReading(&secondDevice));
    QCOMPARE(zip.fileData(QStringLiteral("pages.xml")), QByteArray("<second/>"));
    // The writer carries on untouched.
    QVERIFY(!zip.writerMissing());
    QVERIFY(zip.addFile(QStringLiteral("still"), QByteArray("writing")));

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                                 "writer already started. Stopping and deleting the old writer$")));
    another.open(QIODevice::WriteOnly);
    zip.startWriting(&another);
    // The old writer finished its archive when it was replaced.
    QVERIFY(!output.isOpen());
    // Reading the first output back proves that its directory was written, although stopWriting()
    // was not called for it.
    output.open(QIODevice::ReadOnly);
    BZipReader reader(&output);
    QCOMPARE(reader.fileData(QStringLiteral("still")), QByteArray("writing"));

    QBuffer notOpen;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("reader already started")));
    // A device that is not open makes startReading() return false, but the warning about the old
    // reader still comes first.
    QVERIFY(!zip.startReading(&notOpen));
}

void TestZipFile::deviceDeletedBeforeTheWriter()
{
    // Allocated on the heap so that it can be deleted while the writer is still using it.
    auto *buffer = new QBuffer;
    buffer->open(QIODevice::WriteOnly);
    ZipFile zip;
    zip.startWriting(buffer);
    QVERIFY(zip.addFile(QStringLiteral("pages.xml"), QByteArray("<pages/>")));
    delete buffer;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not open for writing")));
    // The writer notices that its device is gone: it warns and refuses the entry without touching
    // the deleted buffer.
    QVERIFY(!zip.addFile(QStringLiteral("late"), QByteArray("entry")));
    // Stopping has to cope with the missing device as well, since there is nowhere left to write
    // the directory.
    zip.stopWriting();
}

void TestZipFile::callsWithoutReaderOrWriter()
{
    ZipFile zip;
    // Stopping what was never started does nothing and logs nothing, unlike the calls below, which
    // each warn once.
    zip.stopReading();
    zip.stopWriting();
    QTest::ignoreMessage(QtWarningMsg, "Cannot write to zip file.");
    QVERIFY(!zip.addFile(QStringLiteral("a"), QByteArray("b")));
    QTest::ignoreMessage(QtWarningMsg, "Cannot write to zip file.");
    QVERIFY(!zip.addDirectory(QStringLiteral("a")));
    QTest::ignoreMessage(QtWarningMsg, "Cannot read from zip file.");
    QVERIFY(zip.fileData(QStringLiteral("a")).isEmpty());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QTest::ignoreMessage(QtWarningMsg, "Cannot read from zip file.");
    QVERIFY(!zip.saveFileData(QStringLiteral("a"), &out));
    QTest::ignoreMessage(QtWarningMsg, "Cannot read from zip file.");
    // When extraction fails for want of a reader, the entry's own name comes back in place of a
    // path.
    QCOMPARE(zip.extractFile(QStringLiteral("orphan.png")), QStringLiteral("orphan.png"));
}

void TestZipFile::extractFile_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("found");
    QTest::newRow("top level") << "pages.xml"
                               << "pages.xml" << QByteArray("<pages/>") << true;
    QTest::newRow("inside a folder") << "media/photo.jpg"
                                     << "photo.jpg" << QByteArray("jpeg bytes") << true;
    QTest::newRow("missing entry") << "media/gone.png"
                                   << "gone.png" << QByteArray() << false;
    // An empty entry exists but counts as not found: extractFile() returns its name, just as for a
    // missing one.
    QTest::newRow("empty entry") << "empty.bin"
                                 << "empty.bin" << QByteArray() << false;
}

void TestZipFile::extractFile()
{
    QFETCH(QString, entry);
    QFETCH(QString, baseName);
    QFETCH(QByteArray, content);
    QFETCH(bool, found);
    QByteArray bytes = package();
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    ZipFile zip;
    QVERIFY(zip.startReading(&device));

    const QString result = zip.extractFile(entry);
    // Folders in the entry name are dropped: "media/photo.jpg" ends up as "photo.jpg" in the
    // temporary folder. The missing "media/gone.png" comes back unchanged.
    QCOMPARE(result, found ? tempFile(baseName) : entry);
    // Even when nothing could be read, the (empty) target file is left.
    QFile file(tempFile(baseName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestZipFile::extractFileRefusesUnsafeNames_data()
{
    // After the last slash these names leave "..", "..", nothing and ".", none of which can name a
    // file in the temporary folder.
    QTest::addColumn<QString>("entry");
    QTest::newRow("parent") << "..";
    QTest::newRow("parent in a folder") << "media/..";
    QTest::newRow("folder name") << "media/";
    QTest::newRow("dot") << ".";
}

void TestZipFile::extractFileRefusesUnsafeNames()
{
    QFETCH(QString, entry);
    QByteArray bytes = package();
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    ZipFile zip;
    zip.startReading(&device);
    // The listing of the parent folder is taken before the call, so that anything written outside
    // the temporary folder shows up as a difference.
    const QStringList before
            = QDir(Settings::instance()->tempPath() + QStringLiteral("/..")).entryList();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^ZipFile: cannot write to ")));
    // A name that cannot be used yields an empty string, which sets it apart from an unreadable
    // entry, where the name itself is returned.
    QCOMPARE(zip.extractFile(entry), QString());
    QCOMPARE(QDir(Settings::instance()->tempPath() + QStringLiteral("/..")).entryList(), before);
}

void TestZipFile::damagedEntryLeavesNoMediaFile()
{
    RawZip::Entry damaged = RawZip::file("media/clip.mp4", QByteArray("frames ").repeated(500));
    // Replaces the checksum with a wrong one while the 3500 bytes of content stay intact, so it is
    // the CRC check that has to reject the entry.
    damaged.crc = 1;
    QByteArray bytes = RawZip::build({damaged});
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    ZipFile zip;
    zip.startReading(&device);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CRC-32")));
    QCOMPARE(zip.extractFile(QStringLiteral("media/clip.mp4")), QStringLiteral("media/clip.mp4"));
    // The content is known to be bad only after it has been unpacked, so none of it may remain
    // under the media name.
    QCOMPARE(QFileInfo(tempFile(QStringLiteral("clip.mp4"))).size(), qint64(0));
}

void TestZipFile::destroyedWhileWriting()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // No stopWriting() here: leaving the scope destroys the ZipFile, which has to complete the
        // archive and close the buffer by itself.
        ZipFile zip;
        zip.startWriting(&buffer);
        zip.addFile(QStringLiteral("pages.xml"), QByteArray("<pages/>"));
    }
    QVERIFY(!buffer.isOpen());
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QCOMPARE(reader.entryCount(), 1);
    QCOMPARE(reader.fileData(QStringLiteral("pages.xml")), QByteArray("<pages/>"));
}

TAVRIN_TEST_MAIN(TestZipFile)
#include "tst_zipfile.moc"
