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

namespace {
// A random-access input that reports a size but delivers only `available` bytes of zeros.
class ZeroDevice : public QIODevice
{
public:
    ZeroDevice(qint64 reportedSize, qint64 available)
        : m_reportedSize(reportedSize)
        , m_available(available)
    {
    }
    qint64 size() const override { return m_reportedSize; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qBound<qint64>(0, m_available - m_delivered, maxSize);
        memset(data, 0, size_t(count));
        m_delivered += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_reportedSize;
    qint64 m_available;
    qint64 m_delivered = 0;
};

struct Sample
{
    QString name;
    QByteArray data;
};

QString hexName(const QString &name)
{
    return QString::fromLatin1(name.toUtf8().toHex());
}

// A grainy picture in the format, which deflate cannot shrink.
QByteArray pictureBytes(const char *format)
{
    QImage image(120, 90, QImage::Format_RGB32);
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
    return name.endsWith(QLatin1String(".jpg")) || name.endsWith(QLatin1String(".png")) ? 0 : 8;
}

QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}
} // namespace

class TestBZipWriter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void roundTripManyEntries();
    void compressedPicturesAreStored();
    void otherReadersAcceptTheArchive();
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
    QString path(const QString &name) const { return m_dir.filePath(name); }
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

QVector<Sample> TestBZipWriter::samples() const
{
    QVector<Sample> list;
    QRandomGenerator random(1234);
    // Incompressible data larger than two stream chunks, and compressible data of many chunks.
    QByteArray noise(700000, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    list.append({QStringLiteral("media/noise.bin"), noise});
    list.append({QStringLiteral("media/photo.jpg"), pictureBytes("JPEG")});
    list.append({QStringLiteral("media/sticker.png"), pictureBytes("PNG")});
    list.append({QStringLiteral("pages.xml"), QByteArray("<pages>").repeated(150000)});
    list.append({QStringLiteral("empty.txt"), QByteArray()});
    list.append({QStringLiteral("one byte"), QByteArray("x")});
    list.append({QStringLiteral("Übersicht/Straße ½ – 東京.txt"), QByteArray("umlaut")});
    for (int index = 0; index < 200; ++index) {
        QByteArray data(int(random.bounded(5000)), Qt::Uninitialized);
        for (char &byte : data)
            byte = char(random.bounded(4) + 'a');
        list.append({QStringLiteral("deep/folder/entry-%1.dat").arg(index), data});
    }
    return list;
}

void TestBZipWriter::roundTripManyEntries()
{
    const QString archive = path(QStringLiteral("roundtrip.zip"));
    const QVector<Sample> list = samples();
    {
        BZipWriter writer(archive);
        QCOMPARE(writer.status(), BZipWriter::NoError);
        for (const Sample &sample : list)
            QVERIFY(writer.addFile(sample.name, sample.data));
    }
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
        QVERIFY(writer.addFile(QStringLiteral("photo.jpg"), &file));
        QVERIFY(writer.addFile(QStringLiteral("sticker.png"), png));
        QVERIFY(writer.addFile(QStringLiteral("data.bin"), plain));
        QVERIFY(writer.addFile(QStringLiteral("text.txt"), QByteArray("abc").repeated(1000)));
    }
    const QByteArray bytes = archive.data();
    // Each local header holds its method at byte 8.
    const auto methodAt = [&bytes](int offset) {
        return int(uchar(bytes.at(offset + 8))) | int(uchar(bytes.at(offset + 9))) << 8;
    };
    QCOMPARE(methodAt(0), 0);
    // A stored entry's data follow its header and name unchanged.
    QCOMPARE(bytes.mid(30 + 9, jpeg.size()), jpeg);
    const int second = 30 + 9 + jpeg.size();
    QCOMPARE(methodAt(second), 0);
    const int third = second + 30 + 11 + png.size();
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

void TestBZipWriter::otherReadersAcceptTheArchive()
{
    if (ExternalTool::find(QStringLiteral("unzip")).isEmpty()
        || ExternalTool::find(QStringLiteral("python3")).isEmpty())
        QSKIP("unzip and python3 are needed to check archives independently");
    const QString archive = path(QStringLiteral("independent.zip"));
    const QVector<Sample> list = samples();
    {
        BZipWriter writer(archive);
        QVERIFY(writer.addDirectory(QStringLiteral("deep")));
        for (const Sample &sample : list)
            QVERIFY(writer.addFile(sample.name, sample.data));
    }

    const ExternalTool::Result test
            = ExternalTool::run(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    QVERIFY2(test.exitCode == 0, test.output.right(2000).constData());
    QVERIFY(test.output.contains("No errors detected"));

    const QJsonArray listing = ExternalTool::pythonListing(archive);
    QCOMPARE(listing.size(), list.size() + 1);
    QCOMPARE(listing.at(0).toObject().value(QStringLiteral("name")).toString(),
             hexName(QStringLiteral("deep/")));
    QVERIFY(listing.at(0).toObject().value(QStringLiteral("dir")).toBool());
    for (int index = 0; index < list.size(); ++index) {
        const QJsonObject entry = listing.at(index + 1).toObject();
        QCOMPARE(entry.value(QStringLiteral("name")).toString(), hexName(list.at(index).name));
        QCOMPARE(entry.value(QStringLiteral("method")).toInt(),
                 expectedMethod(list.at(index).name));
        QVERIFY(entry.value(QStringLiteral("flags")).toInt() & 0x800);
        QCOMPARE(entry.value(QStringLiteral("sha")).toString(), sha256(list.at(index).data));
    }
}

void TestBZipWriter::entryTypesAndPermissions()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        BZipWriter writer(&buffer);
        writer.setCreationPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ReadGroup | QFile::ReadOther);
        QCOMPARE(writer.creationPermissions(), QFile::ReadOwner | QFile::WriteOwner
                                                       | QFile::ExeOwner | QFile::ReadGroup
                                                       | QFile::ReadOther);
        QVERIFY(writer.addDirectory(QStringLiteral("folder")));
        QVERIFY(writer.addSymLink(QStringLiteral("folder/link"), QStringLiteral("../target")));
        QVERIFY(writer.addFile(QStringLiteral("folder/file"), QByteArray("content")));
        writer.close();
        QVERIFY(!buffer.isOpen());
    }
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    const QVector<BZipReader::FileInfo> entries = reader.entries();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).filePath, QStringLiteral("folder"));
    QVERIFY(entries.at(0).isDir && !entries.at(0).isFile && !entries.at(0).isSymLink);
    QVERIFY(entries.at(1).isSymLink);
    QVERIFY(entries.at(2).isFile);
    QCOMPARE(reader.fileData(QStringLiteral("folder/link")), QByteArray("../target"));
    QCOMPARE(reader.fileData(QStringLiteral("folder/")), QByteArray());
    const QFile::Permissions expected = QFile::ReadOwner | QFile::ReadUser | QFile::WriteOwner
                                        | QFile::WriteUser | QFile::ExeOwner | QFile::ExeUser
                                        | QFile::ReadGroup | QFile::ReadOther;
    QCOMPARE(entries.at(2).permissions, expected);
    QVERIFY(entries.at(2).lastModified.isValid());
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
    QCOMPARE(reader.entryAt(0).crc, 0u);
    QCOMPARE(reader.entryAt(0).size, qint64(0));
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Local header, name and the two-byte empty deflate stream come before the directory.
    QCOMPARE(RawZip::directoryOffset(bytes), quint32(30 + 7 + 2));
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 18), 2u);
}

void TestBZipWriter::archiveAfterHeader()
{
    const QVector<Sample> list = samples().mid(0, 20);
    const QByteArray header(100, 'H');
    QByteArray alone;
    QByteArray combined = header;
    {
        QBuffer aloneBuffer(&alone);
        aloneBuffer.open(QIODevice::WriteOnly);
        QBuffer combinedBuffer(&combined);
        combinedBuffer.open(QIODevice::WriteOnly);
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
    QCOMPARE(RawZip::directoryOffset(combined), RawZip::directoryOffset(alone) + 100);

    QBuffer device(&combined);
    device.open(QIODevice::ReadOnly);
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
        for (int index = 0; index < 65535; ++index) {
            if (!writer.addFile(QString::number(index), QByteArray()))
                QFAIL(qPrintable(writer.errorString()));
        }
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("cannot hold more than 65535")));
        QVERIFY(!writer.addFile(QStringLiteral("one too many"), QByteArray("x")));
        QVERIFY(writer.errorString().contains(QStringLiteral("65535")));
    }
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
        ZeroDevice huge(qint64(5) << 30, qint64(5) << 30);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                                   "larger than a zip entry can hold")));
        QVERIFY(!writer.addFile(QStringLiteral("huge"), &huge));
        QVERIFY(!writer.errorString().isEmpty());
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
    const qint64 start = 0xFFFFFF00LL;
    QVERIFY(file.seek(start));
    QRandomGenerator random(7);
    QByteArray noise(4096, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    {
        BZipWriter writer(&file);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("past 4 GiB")));
        QVERIFY(!writer.addFile(QStringLiteral("noise"), noise));
        QVERIFY(writer.addFile(QStringLiteral("small"), QByteArray("fits")));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() < start + 1024);
    QVERIFY(file.seek(start));
    BZipReader reader(&file);
    QCOMPARE(reader.entryCount(), 1);
    QCOMPARE(reader.fileData(QStringLiteral("small")), QByteArray("fits"));
    file.close();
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
        QVERIFY(writer.addFile(QStringLiteral("shrunk"), &shrunk));
        QVERIFY(!shrunk.isOpen());
    }
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QCOMPARE(reader.entryAt(0).size, qint64(300000));
    QCOMPARE(reader.fileData(QStringLiteral("shrunk")), QByteArray(300000, '\0'));
}

void TestBZipWriter::saveFileIsLeftToItsOwner()
{
    const QString archive = path(QStringLiteral("saved.zip"));
    QSaveFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    {
        BZipWriter writer(&file);
        QVERIFY(writer.addFile(QStringLiteral("pages.xml"), QByteArray("<pages/>")));
        writer.close();
        QVERIFY(!QFile::exists(archive));
    }
    QVERIFY(file.commit());
    BZipReader reader(archive);
    QCOMPARE(reader.fileData(QStringLiteral("pages.xml")), QByteArray("<pages/>"));
}

TAVRIN_TEST_MAIN(TestBZipWriter)
#include "tst_bzipwriter.moc"
