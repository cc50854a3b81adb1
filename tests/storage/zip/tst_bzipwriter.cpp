/*
 * Writes archives with BZipWriter to buffers, files, a forward-only stream and a QSaveFile, then
 * checks the result byte by byte, through BZipReader, or with unzip and Python. ZeroDevice plays
 * inputs of awkward size and StreamDevice plays an output that cannot seek or that fails part way.
 * The sample entries pass through writeArchive() in both output modes, while the other tests drive
 * a writer directly. An archive is complete once its writer has been closed or destroyed, so many
 * tests put the writer in an inner scope and read after it. Warnings are announced with
 * QTest::ignoreMessage() before the call that logs them, and a test fails if an announced warning
 * does not come.
 */
#include "common/testenvironment.h"
#include "externaltool.h"
#include "rawzip.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>

#include <limits>

namespace {
// A random-access input that reports a size but delivers only `available` bytes of zeros.
class ZeroDevice : public QIODevice
{
public:
    // The two numbers are independent: (1000000, 300000) is an input that promises a million bytes
    // and ends after 300000. The constructor does not open the device.
    ZeroDevice(qint64 reportedSize, qint64 available)
        : m_reportedSize(reportedSize)
        , m_available(available)
    {
    }
    qint64 size() const override { return m_reportedSize; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // The rest is clamped between zero and the request. With 300000 available and 299000
        // delivered, a request for 16384 gets 1000 bytes and the next one gets 0.
        const qint64 count = qBound<qint64>(0, m_available - m_delivered, maxSize);
        memset(data, 0, size_t(count));
        m_delivered += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_reportedSize;
    qint64 m_available;
    // Never reset, so the zeros are handed out once, even if the device is closed and opened
    // again.
    qint64 m_delivered = 0;
};

// A stream that cannot go back, as a cipher is: it passes what is written on to its target and
// fails once it has taken `room` bytes.
class StreamDevice : public QIODevice
{
public:
    // The target is borrowed: it must be open for writing and outlive this device. Without a
    // `room` the stream takes practically unlimited data.
    explicit StreamDevice(QIODevice *target, qint64 room = std::numeric_limits<qint64>::max())
        : m_target(target)
        , m_room(room)
    {
        // Opened here so that a test can hand the stream to a writer at once.
        open(QIODevice::WriteOnly);
    }
    // Being sequential tells a writer that it cannot seek back to fill in a header.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // A write that does not fit still passes on its first part before it fails. With 1000
        // bytes of room, a write of 400 succeeds; one of 700 then forwards 600 and returns -1,
        // leaving no room.
        const qint64 taken = qMin(size, m_room);
        if (m_target->write(data, taken) != taken)
            return -1;
        m_room -= taken;
        return taken == size ? size : -1;
    }

private:
    QIODevice *m_target;
    qint64 m_room;
};

// An entry's name in the archive and the uncompressed content expected back from it.
struct Sample
{
    QString name;
    QByteArray data;
};

QString hexName(const QString &name)
{
    // Hex digits keep non-ASCII names comparable whatever text encoding a tool's output goes
    // through: "deep/" becomes "646565702f".
    return QString::fromLatin1(name.toUtf8().toHex());
}

// A grainy picture in the format, which deflate cannot shrink.
QByteArray pictureBytes(const char *format)
{
    QImage image(120, 90, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on each call, so a test can rebuild the picture and
    // compare it with what samples() stored.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Pictures are stored as they are; everything else is deflated.
int expectedMethod(const QString &name)
{
    // These are the zip method numbers: 0 for stored, 8 for deflated. Going by the name is enough
    // here because the samples with these endings hold real pictures.
    return name.endsWith(QLatin1String(".jpg")) || name.endsWith(QLatin1String(".png")) ? 0 : 8;
}

QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}
} // namespace

// The tests share one temporary folder and the samples, but each builds its own archive. Those
// with a _data() function run once per row.
class TestBZipWriter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void roundTripManyEntries_data();
    void roundTripManyEntries();
    void compressedPicturesAreStored();
    void otherReadersAcceptTheArchive_data();
    void otherReadersAcceptTheArchive();
    void streamedEntriesGiveTheirSizesAfterTheirData();
    void failedStreamGivesUpTheArchive();
    void entryTypesAndPermissions();
    void emptyEntry();
    void archiveAfterHeader();
    void longNameIsCut();
    void tooManyEntriesAreRefused();
    void oversizedInputIsRefused();
    void archivePastFourGigabytesIsRefused();
    void inputThatEndsEarly();
    void saveFileIsLeftToItsOwner();

private:
    QVector<Sample> samples() const;
    // Writes the samples after an optional folder entry, to the file itself or through a stream.
    bool writeArchive(const QString &archive, bool streamed, const QVector<Sample> &list,
                      const QString &folder = QString());
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Removed with its contents when the test object goes. Tests that run twice use the same
    // archive name again and overwrite the first file.
    QTemporaryDir m_dir;
};

void TestBZipWriter::initTestCase()
{
    // Nothing in an archive may depend on the user's number format.
    QLocale::setDefault(QLocale(QLocale::German));
    // One debug line per entry would flood the test log.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QVERIFY(m_dir.isValid());
}

// The seeds are fixed, so each call returns the same list. The order matters, as tests compare
// entries by index, and names must be unique, as they also look entries up by name.
QVector<Sample> TestBZipWriter::samples() const
{
    QVector<Sample> list;
    QRandomGenerator random(1234);
    // Incompressible data larger than two stream chunks, and compressible data of many chunks.
    QByteArray noise(700000, Qt::Uninitialized);
    // fillRange() counts 32-bit words: 700000 / 4 = 175000. The size has to stay a multiple of
    // four, or the last bytes would remain uninitialised.
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    list.append({QStringLiteral("media/noise.bin"), noise});
    list.append({QStringLiteral("media/photo.jpg"), pictureBytes("JPEG")});
    list.append({QStringLiteral("media/sticker.png"), pictureBytes("PNG")});
    // Seven bytes repeated 150000 times make 1050000 bytes that shrink to very little.
    list.append({QStringLiteral("pages.xml"), QByteArray("<pages>").repeated(150000)});
    list.append({QStringLiteral("empty.txt"), QByteArray()});
    list.append({QStringLiteral("one byte"), QByteArray("x")});
    // Letters outside ASCII show whether names survive as UTF-8, in the folder part as well as in
    // the file name.
    list.append({QStringLiteral("Übersicht/Straße ½ – 東京.txt"), QByteArray("umlaut")});
    for (int index = 0; index < 200; ++index) {
        // Sizes run from 0 to 4999, and the content uses just the letters a to d, so it compresses
        // without being a plain repetition.
        QByteArray data(int(random.bounded(5000)), Qt::Uninitialized);
        for (char &byte : data)
            byte = char(random.bounded(4) + 'a');
        list.append({QStringLiteral("deep/folder/entry-%1.dat").arg(index), data});
    }
    return list;
}

// Returns false when the file cannot be opened, an entry is refused or the final status is an
// error. The file is truncated first, so a rerun does not leave old bytes behind the new archive.
bool TestBZipWriter::writeArchive(const QString &archive, bool streamed,
                                  const QVector<Sample> &list, const QString &folder)
{
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Declared between file and writer because locals are destroyed in reverse: the writer goes
    // first, while the devices it writes to still exist.
    StreamDevice stream(&file);
    // The cast gives both branches a common type, since StreamDevice and QFile pointers do not
    // convert to each other.
    BZipWriter writer(streamed ? static_cast<QIODevice *>(&stream) : &file);
    if (!folder.isEmpty() && !writer.addDirectory(folder))
        return false;
    for (const Sample &sample : list) {
        if (!writer.addFile(sample.name, sample.data))
            return false;
    }
    // Closed before the status is read, so that a failure while writing the directory counts too.
    writer.close();
    return writer.status() == BZipWriter::NoError;
}

void TestBZipWriter::roundTripManyEntries_data()
{
    QTest::addColumn<bool>("streamed");
    QTest::newRow("random access") << false;
    QTest::newRow("stream") << true;
}

// Reads back by index to check order and metadata, then by name to check lookup and content. The
// CRC is computed afresh from the sample, so a wrong value in the directory cannot confirm itself.
void TestBZipWriter::roundTripManyEntries()
{
    QFETCH(bool, streamed);
    const QString archive = path(QStringLiteral("roundtrip.zip"));
    const QVector<Sample> list = samples();
    QVERIFY(writeArchive(archive, streamed, list));
    BZipReader reader(archive);
    QCOMPARE(reader.status(), BZipReader::NoError);
    QCOMPARE(reader.entryCount(), list.size());
    for (int index = 0; index < list.size(); ++index) {
        const BZipReader::FileInfo info = reader.entryAt(index);
        QCOMPARE(info.filePath, list.at(index).name);
        QVERIFY(info.isFile);
        QCOMPARE(info.size, qint64(list.at(index).data.size()));
        QCOMPARE(info.crc, RawZip::crc32(list.at(index).data));
        QCOMPARE(reader.fileData(list.at(index).name), list.at(index).data);
    }
}

void TestBZipWriter::compressedPicturesAreStored()
{
    const QByteArray jpeg = pictureBytes("JPEG");
    const QByteArray png = pictureBytes("PNG");
    // The same bytes without their picture signature are deflated as before.
    const QByteArray plain = QByteArray("data") + jpeg.mid(4);
    QBuffer archive;
    archive.open(QIODevice::ReadWrite);
    QFile file(path(QStringLiteral("photo.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    file.close();
    {
        BZipWriter writer(&archive);
        // The file is handed over closed, so this also covers addFile() opening its input itself,
        // while the next entries come from byte arrays.
        QVERIFY(writer.addFile(QStringLiteral("photo.jpg"), &file));
        QVERIFY(writer.addFile(QStringLiteral("sticker.png"), png));
        QVERIFY(writer.addFile(QStringLiteral("data.bin"), plain));
        QVERIFY(writer.addFile(QStringLiteral("text.txt"), QByteArray("abc").repeated(1000)));
    }
    const QByteArray bytes = archive.data();
    // Each local header holds its method at byte 8.
    const auto methodAt = [&bytes](int offset) {
        // The method is a little-endian 16-bit number. Going through uchar keeps a byte above 127
        // from turning negative before the two are joined.
        return int(uchar(bytes.at(offset + 8))) | int(uchar(bytes.at(offset + 9))) << 8;
    };
    QCOMPARE(methodAt(0), 0);
    // A stored entry's data follow its header and name unchanged.
    QCOMPARE(bytes.mid(30 + 9, jpeg.size()), jpeg);
    // Each local header takes 30 bytes, then comes the name: 9 bytes for "photo.jpg" and, below,
    // 11 for "sticker.png". The sum works because a stored entry occupies exactly its own size
    // and, on a seekable device, no descriptor follows it.
    const int second = 30 + 9 + jpeg.size();
    QCOMPARE(methodAt(second), 0);
    const int third = second + 30 + 11 + png.size();
    // Finding a local header's signature here proves the computed offset, and with it that the PNG
    // took up exactly its original length.
    QCOMPARE(bytes.mid(third, 4), QByteArray("PK\x03\x04"));
    QCOMPARE(methodAt(third), 8);

    archive.seek(0);
    BZipReader reader(&archive);
    QCOMPARE(reader.status(), BZipReader::NoError);
    QCOMPARE(reader.fileData(QStringLiteral("photo.jpg")), jpeg);
    QCOMPARE(reader.fileData(QStringLiteral("sticker.png")), png);
    QCOMPARE(reader.fileData(QStringLiteral("data.bin")), plain);
    QCOMPARE(reader.entryAt(0).crc, RawZip::crc32(jpeg));
    QCOMPARE(reader.entryAt(0).size, qint64(jpeg.size()));
}

void TestBZipWriter::otherReadersAcceptTheArchive_data()
{
    QTest::addColumn<bool>("streamed");
    QTest::newRow("random access") << false;
    QTest::newRow("stream") << true;
}

void TestBZipWriter::otherReadersAcceptTheArchive()
{
    QFETCH(bool, streamed);
    // Both tools are needed: unzip tests the archive's integrity, and Python lists what each entry
    // holds. Without either one the test is skipped, not failed.
    if (ExternalTool::find(QStringLiteral("unzip")).isEmpty()
        || ExternalTool::find(QStringLiteral("python3")).isEmpty())
        QSKIP("unzip and python3 are needed to check archives independently");
    const QString archive = path(QStringLiteral("independent.zip"));
    const QVector<Sample> list = samples();
    QVERIFY(writeArchive(archive, streamed, list, QStringLiteral("deep")));

    const ExternalTool::Result test
            = ExternalTool::run(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    // On failure the last 2000 bytes of output are shown, since unzip prints its summary at the
    // end, after a line for each entry.
    QVERIFY2(test.exitCode == 0, test.output.right(2000).constData());
    QVERIFY(test.output.contains("No errors detected"));

    const QJsonArray listing = ExternalTool::pythonListing(archive);
    // The folder entry written first accounts for the extra one, and shifts each sample to index +
    // 1 below.
    QCOMPARE(listing.size(), list.size() + 1);
    // The folder was added as "deep"; the writer appends the slash that marks a directory in a zip
    // archive.
    QCOMPARE(listing.at(0).toObject().value(QStringLiteral("name")).toString(),
             hexName(QStringLiteral("deep/")));
    QVERIFY(listing.at(0).toObject().value(QStringLiteral("dir")).toBool());
    for (int index = 0; index < list.size(); ++index) {
        const QJsonObject entry = listing.at(index + 1).toObject();
        QCOMPARE(entry.value(QStringLiteral("name")).toString(), hexName(list.at(index).name));
        QCOMPARE(entry.value(QStringLiteral("method")).toInt(),
                 expectedMethod(list.at(index).name));
        // Flag 0x800 declares the name to be UTF-8. Flag 0x8 announces a data descriptor after the
        // entry, which is expected for streamed archives and not for seekable ones.
        QVERIFY(entry.value(QStringLiteral("flags")).toInt() & 0x800);
        QCOMPARE(bool(entry.value(QStringLiteral("flags")).toInt() & 0x8), streamed);
        QCOMPARE(entry.value(QStringLiteral("sha")).toString(), sha256(list.at(index).data));
    }
}

void TestBZipWriter::entryTypesAndPermissions()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        BZipWriter writer(&buffer);
        // Set before the entries are added, as the permissions checked at the end are those of a
        // file written afterwards.
        writer.setCreationPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ReadGroup | QFile::ReadOther);
        QCOMPARE(writer.creationPermissions(), QFile::ReadOwner | QFile::WriteOwner
                                                       | QFile::ExeOwner | QFile::ReadGroup
                                                       | QFile::ReadOther);
        QVERIFY(writer.addDirectory(QStringLiteral("folder")));
        QVERIFY(writer.addSymLink(QStringLiteral("folder/link"), QStringLiteral("../target")));
        QVERIFY(writer.addFile(QStringLiteral("folder/file"), QByteArray("content")));
        writer.close();
        // Closing the writer closes the buffer as well, which is why it is opened again for
        // reading.
        QVERIFY(!buffer.isOpen());
    }
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    const QVector<BZipReader::FileInfo> entries = reader.entries();
    QCOMPARE(entries.size(), 3);
    // The reader reports a folder without its trailing slash, though the lookup further down finds
    // it by the name with the slash.
    QCOMPARE(entries.at(0).filePath, QStringLiteral("folder"));
    QVERIFY(entries.at(0).isDir && !entries.at(0).isFile && !entries.at(0).isSymLink);
    QVERIFY(entries.at(1).isSymLink);
    QVERIFY(entries.at(2).isFile);
    // A link keeps its target path as the entry's content.
    QCOMPARE(reader.fileData(QStringLiteral("folder/link")), QByteArray("../target"));
    QCOMPARE(reader.fileData(QStringLiteral("folder/")), QByteArray());
    // The reader reports the owner bits both as Owner and as User flags, so the expected set is
    // larger than the one given to the writer.
    const QFile::Permissions expected = QFile::ReadOwner | QFile::ReadUser | QFile::WriteOwner
                                        | QFile::WriteUser | QFile::ExeOwner | QFile::ExeUser
                                        | QFile::ReadGroup | QFile::ReadOther;
    QCOMPARE(entries.at(2).permissions, expected);
    QVERIFY(entries.at(2).lastModified.isValid());
    // A whole day of tolerance absorbs the time zone and the coarse time stamps of the zip format.
    QVERIFY(qAbs(entries.at(2).lastModified.secsTo(QDateTime::currentDateTime())) < 24 * 3600);
}

void TestBZipWriter::emptyEntry()
{
    const QString archive = path(QStringLiteral("empty.zip"));
    {
        BZipWriter writer(archive);
        QVERIFY(writer.addFile(QStringLiteral("nothing"), QByteArray()));
    }
    BZipReader reader(archive);
    QCOMPARE(reader.entryCount(), 1);
    // The CRC-32 of no data is zero.
    QCOMPARE(reader.entryAt(0).crc, 0u);
    QCOMPARE(reader.entryAt(0).size, qint64(0));
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Local header, name and the two-byte empty deflate stream come before the directory.
    QCOMPARE(RawZip::directoryOffset(bytes), quint32(30 + 7 + 2));
    // Bytes 18 to 21 of the local header hold the compressed size: 2 although the content has size
    // 0, because an empty entry is deflated, not stored.
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 18), 2u);
}

void TestBZipWriter::archiveAfterHeader()
{
    // Twenty samples are the seven special ones and the first thirteen small files, enough to vary
    // sizes and methods.
    const QVector<Sample> list = samples().mid(0, 20);
    const QByteArray header(100, 'H');
    QByteArray alone;
    QByteArray combined = header;
    {
        QBuffer aloneBuffer(&alone);
        aloneBuffer.open(QIODevice::WriteOnly);
        QBuffer combinedBuffer(&combined);
        combinedBuffer.open(QIODevice::WriteOnly);
        // Opening a QBuffer with WriteOnly keeps its bytes but starts at position 0, so without
        // this seek the archive would overwrite the header.
        combinedBuffer.seek(header.size());
        BZipWriter first(&aloneBuffer);
        BZipWriter second(&combinedBuffer);
        for (const Sample &sample : list) {
            QVERIFY(first.addFile(sample.name, sample.data));
            QVERIFY(second.addFile(sample.name, sample.data));
        }
    }
    QVERIFY(combined.startsWith(header));
    QCOMPARE(combined.size(), alone.size() + header.size());
    // On a seekable device offsets count from the start of the device, so the directory lies 100
    // bytes further on than in the archive that stands alone.
    QCOMPARE(RawZip::directoryOffset(combined), RawZip::directoryOffset(alone) + 100);

    QBuffer device(&combined);
    device.open(QIODevice::ReadOnly);
    // Reading the header first leaves the device at position 100, so the reader is also tried on a
    // device that is not at its start.
    QCOMPARE(device.read(header.size()), header);
    BZipReader reader(&device);
    QCOMPARE(reader.entryCount(), list.size());
    for (const Sample &sample : list)
        QCOMPARE(reader.fileData(sample.name), sample.data);
}

void TestBZipWriter::longNameIsCut()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // Name lengths are 16-bit in a zip archive, so 65535 bytes is the limit. With one byte per
    // letter, cutting bytes and cutting characters give the same result.
    const QString name(70000, QLatin1Char('n'));
    {
        BZipWriter writer(&buffer);
        QTest::ignoreMessage(QtWarningMsg,
                             "BZip: Filename is too long, chopping it to 65535 bytes");
        QVERIFY(writer.addFile(name, QByteArray("data")));
    }
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QCOMPARE(reader.entryAt(0).filePath, name.left(65535));
    QCOMPARE(reader.fileData(name.left(65535)), QByteArray("data"));
}

void TestBZipWriter::tooManyEntriesAreRefused()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        BZipWriter writer(&buffer);
        // Fills the archive to the limit of its 16-bit entry count, with the names "0" to "65534".
        for (int index = 0; index < 65535; ++index) {
            if (!writer.addFile(QString::number(index), QByteArray()))
                QFAIL(qPrintable(writer.errorString()));
        }
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("cannot hold more than 65535")));
        QVERIFY(!writer.addFile(QStringLiteral("one too many"), QByteArray("x")));
        QVERIFY(writer.errorString().contains(QStringLiteral("65535")));
    }
    // The refusal must not spoil what came before: the archive still opens with all 65535 entries,
    // the last at index 65534.
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QCOMPARE(reader.entryCount(), 65535);
    QCOMPARE(reader.entryAt(65534).filePath, QStringLiteral("65534"));
}

void TestBZipWriter::oversizedInputIsRefused()
{
    const QString archive = path(QStringLiteral("oversized.zip"));
    {
        BZipWriter writer(archive);
        QVERIFY(writer.addFile(QStringLiteral("before"), QByteArray("kept")));
        // Reports 5 GiB, or 5368709120 bytes, above the 4294967295 that a 32-bit size field can
        // hold. The cast comes before the shift because an int would overflow.
        ZeroDevice huge(qint64(5) << 30, qint64(5) << 30);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                                   "larger than a zip entry can hold")));
        QVERIFY(!writer.addFile(QStringLiteral("huge"), &huge));
        QVERIFY(!writer.errorString().isEmpty());
        // A refused input costs just its own entry: the next one is accepted, and the archive ends
        // up with "before" and "after".
        QVERIFY(writer.addFile(QStringLiteral("after"), QByteArray("also kept")));
    }
    BZipReader reader(archive);
    QCOMPARE(reader.entryCount(), 2);
    QCOMPARE(reader.fileData(QStringLiteral("after")), QByteArray("also kept"));
    if (!ExternalTool::find(QStringLiteral("unzip")).isEmpty())
        QCOMPARE(ExternalTool::run(QStringLiteral("unzip"), {QStringLiteral("-t"), archive})
                         .exitCode,
                 0);
}

void TestBZipWriter::archivePastFourGigabytesIsRefused()
{
    // A sparse file: the writer starts just below 4 GiB without anything written before it.
    QFile file(path(QStringLiteral("sparse.bin")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    // 256 bytes below 4 GiB, so an offset still fits in 32 bits here but little can follow it.
    const qint64 start = 0xFFFFFF00LL;
    QVERIFY(file.seek(start));
    QRandomGenerator random(7);
    // Random bytes do not shrink, so 4096 of them are sure to cross the 256 that remain. A
    // compressible input might fit.
    QByteArray noise(4096, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    {
        BZipWriter writer(&file);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("past 4 GiB")));
        QVERIFY(!writer.addFile(QStringLiteral("noise"), noise));
        // This entry fits together with its directory: about 41 bytes for the entry, 51 for its
        // directory record and 22 for the end record.
        QVERIFY(writer.addFile(QStringLiteral("small"), QByteArray("fits")));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The rejected entry must not leave its bytes behind: 4096 bytes of noise would push the size
    // past this bound.
    QVERIFY(file.size() < start + 1024);
    QVERIFY(file.seek(start));
    BZipReader reader(&file);
    QCOMPARE(reader.entryCount(), 1);
    QCOMPARE(reader.fileData(QStringLiteral("small")), QByteArray("fits"));
    file.close();
    // Removed at once and not left for the folder's clean-up, because the file has an apparent
    // size of 4 GiB.
    file.remove();
}

void TestBZipWriter::inputThatEndsEarly()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        BZipWriter writer(&buffer);
        ZeroDevice shrunk(1000000, 300000);
        shrunk.open(QIODevice::ReadOnly);
        // An input that ends before its reported size is no error. The entry records the 300000
        // bytes that were really read, not the million announced.
        QVERIFY(writer.addFile(QStringLiteral("shrunk"), &shrunk));
        // The input was open when handed over, and addFile() has closed it all the same.
        QVERIFY(!shrunk.isOpen());
    }
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QCOMPARE(reader.entryAt(0).size, qint64(300000));
    QCOMPARE(reader.fileData(QStringLiteral("shrunk")), QByteArray(300000, '\0'));
}

// Through a stream no local header is gone back to: each leaves CRC and sizes at zero, and a
// data descriptor after the entry's data gives them, as its directory record does.
void TestBZipWriter::streamedEntriesGiveTheirSizesAfterTheirData()
{
    const QByteArray jpeg = pictureBytes("JPEG");
    const QByteArray text = QByteArray("abc").repeated(1000);
    QByteArray bytes("header");
    QBuffer target(&bytes);
    // Append makes the writes follow the six bytes of "header", which are cut off again before the
    // offsets are checked.
    QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Append));
    StreamDevice stream(&target);
    {
        BZipWriter writer(&stream);
        QVERIFY(writer.addFile(QStringLiteral("photo.jpg"), jpeg));
        QVERIFY(writer.addFile(QStringLiteral("text.txt"), text));
        writer.close();
        QCOMPARE(writer.status(), BZipWriter::NoError);
    }
    // The archive counts its offsets from its own first byte, after what the target held.
    const QByteArray archive = bytes.mid(6);
    const auto u16
            = [&archive](int at) { return qFromLittleEndian<quint16>(archive.constData() + at); };
    const auto u32
            = [&archive](int at) { return qFromLittleEndian<quint32>(archive.constData() + at); };
    QCOMPARE(u32(0), 0x04034b50u);
    // The flags combine 0x0800 for a UTF-8 name with 0x0008 for a data descriptor.
    QCOMPARE(u16(6), quint16(0x0808));
    QCOMPARE(u16(8), quint16(0));
    QCOMPARE(u32(14), 0u);
    QCOMPARE(u32(18), 0u);
    QCOMPARE(u32(22), 0u);
    // The stored picture follows its name unchanged, then its descriptor.
    const int descriptor = 30 + 9 + jpeg.size();
    QCOMPARE(archive.mid(30 + 9, jpeg.size()), jpeg);
    QCOMPARE(u32(descriptor), 0x08074b50u);
    QCOMPARE(u32(descriptor + 4), RawZip::crc32(jpeg));
    // Compressed and uncompressed size are equal because the picture is stored.
    QCOMPARE(u32(descriptor + 8), quint32(jpeg.size()));
    QCOMPARE(u32(descriptor + 12), quint32(jpeg.size()));
    // The descriptor is four 32-bit fields: signature, CRC and two sizes. The next local header
    // therefore starts 16 bytes on.
    const int second = descriptor + 16;
    QCOMPARE(u32(second), 0x04034b50u);
    QCOMPARE(u16(second + 8), quint16(8));
    // Two directory records and the end record close the archive where its offsets say.
    const quint32 directory = RawZip::directoryOffset(archive);
    QVERIFY(directory > quint32(second));
    // Each directory record takes 46 bytes plus its name, 9 and 8 bytes here, and the end record
    // takes 22: 131 bytes after the directory's offset.
    QCOMPARE(qsizetype(directory) + 2 * 46 + 9 + 8 + 22, archive.size());

    QBuffer device;
    device.setData(archive);
    QVERIFY(device.open(QIODevice::ReadOnly));
    BZipReader reader(&device);
    QCOMPARE(reader.status(), BZipReader::NoError);
    QCOMPARE(reader.refusal(), QString());
    QCOMPARE(reader.entryCount(), 2);
    QCOMPARE(reader.entryAt(0).crc, RawZip::crc32(jpeg));
    QCOMPARE(reader.entryAt(1).size, qint64(text.size()));
    QCOMPARE(reader.fileData(QStringLiteral("photo.jpg")), jpeg);
    QCOMPARE(reader.fileData(QStringLiteral("text.txt")), text);
}

// A stream that stops taking bytes in the middle of an entry cannot be made an archive again:
// that entry, every later one and the directory are refused.
void TestBZipWriter::failedStreamGivesUpTheArchive()
{
    QBuffer target;
    QVERIFY(target.open(QIODevice::WriteOnly));
    // Room for the small entry, but nowhere near enough for 400000 bytes of noise, so the failure
    // falls inside the second entry.
    StreamDevice stream(&target, 1000);
    QRandomGenerator random(3);
    QByteArray noise(400000, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    BZipWriter writer(&stream);
    QVERIFY(writer.addFile(QStringLiteral("small"), QByteArray("fits")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    QVERIFY(!writer.addFile(QStringLiteral("noise"), noise));
    QVERIFY(!writer.errorString().isEmpty());
    // One ignoreMessage() covers one message, so the second refusal needs its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    QVERIFY(!writer.addFile(QStringLiteral("after"), QByteArray("x")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("directory")));
    writer.close();
    // The error stays with the writer, unlike an oversized input, after which it accepts further
    // entries.
    QCOMPARE(writer.status(), BZipWriter::FileWriteError);
    QVERIFY(target.data().size() <= 1000);
}

void TestBZipWriter::saveFileIsLeftToItsOwner()
{
    const QString archive = path(QStringLiteral("saved.zip"));
    QSaveFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    {
        BZipWriter writer(&file);
        QVERIFY(writer.addFile(QStringLiteral("pages.xml"), QByteArray("<pages/>")));
        // QSaveFile aborts the program if close() is called on it, so the writer has to finish the
        // archive and leave the device open.
        writer.close();
        // A QSaveFile collects its data elsewhere and puts the file in place on commit(), so
        // nothing may exist under the final name yet.
        QVERIFY(!QFile::exists(archive));
    }
    QVERIFY(file.commit());
    BZipReader reader(archive);
    QCOMPARE(reader.fileData(QStringLiteral("pages.xml")), QByteArray("<pages/>"));
}

TAVRIN_TEST_MAIN(TestBZipWriter)
#include "tst_bzipwriter.moc"
