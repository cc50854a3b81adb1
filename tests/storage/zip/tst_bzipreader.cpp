/*
 * Exercises the ZIP reader through two kinds of archive: ordinary ones that Python's zipfile reads
 * as well, and ones built byte by byte in memory with a single field altered. Data-driven tests
 * hand an archive to a reader, ask for the entry count, then for content by name, and often
 * extract into a temporary folder. Expected warnings are registered just before the call that has
 * to give them, because a registered warning that never comes fails the test. Tests that need
 * python3 or the corpus skip themselves when it is not there.
 */
#include "base/documentbudget.h"
#include "common/aliasedzip.h"
#include "common/testenvironment.h"
#include "externaltool.h"
#include "rawzip.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// Lower-case hex text, the form in which the listing's "sha" value is compared.
QString sha256(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// The entry path as the reader shows it: no leading "." or "/", no trailing "/".
QString shownPath(const QString &stored)
{
    int start = 0;
    // Single characters are stripped, not whole path segments, so "../a" becomes "a" and ".hidden"
    // becomes "hidden". A ".." further inside, as in "a/../b", stays.
    while (start < stored.size()
           && (stored.at(start) == QLatin1Char('.') || stored.at(start) == QLatin1Char('/')))
        ++start;
    int end = stored.size();
    // The bound on start keeps a name made only of slashes from running backwards: for "//" both
    // positions are 2 and the result is empty.
    while (end > start && stored.at(end - 1) == QLatin1Char('/'))
        --end;
    return stored.mid(start, end - start);
}

// Four levels up from tests/storage/zip is the folder that holds the repository, so the default is
// shared/corpus beside it. A non-empty TAVRIN_CORPUS takes precedence.
QString corpusFolder()
{
    const QByteArray configured = qgetenv("TAVRIN_CORPUS");
    if (!configured.isEmpty())
        return QString::fromLocal8Bit(configured);
    // The corpus lies next to the repository.
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath()
           + QStringLiteral("/../../../../shared/corpus");
}

// Python writes archives in the two ways other tools do: seekable (sizes in the local
// header) and streamed (sizes in data descriptors after each entry).
const char kPythonWriter[]
        = "import sys, zipfile\n"
          "class Unseekable:\n"
          "    def __init__(self, f): self.f = f\n"
          "    def write(self, b): return self.f.write(b)\n"
          "    def flush(self): self.f.flush()\n"
          "with open(sys.argv[1], 'wb') as raw:\n"
          "    target = Unseekable(raw) if sys.argv[2] == 'stream' else raw\n"
          "    with zipfile.ZipFile(target, 'w') as z:\n"
          "        z.writestr('stored.txt', b'stored ' * 1000, compress_type=zipfile.ZIP_STORED)\n"
          "        z.writestr('deflated.txt', b'deflated ' * 90000, "
          "compress_type=zipfile.ZIP_DEFLATED)\n"
          "        z.writestr('folder/', b'')\n"
          "        z.writestr('folder/inner.bin', bytes(range(256)) * 3000, "
          "compress_type=zipfile.ZIP_DEFLATED)\n"
          "        z.writestr('Gr\\u00fc\\u00dfe/\\u65e5\\u672c.txt', '\\u00fc'.encode() * 10, "
          "compress_type=zipfile.ZIP_DEFLATED)\n"
          "        z.writestr('empty', b'', compress_type=zipfile.ZIP_DEFLATED)\n"
          "        z.writestr('empty-stored', b'', compress_type=zipfile.ZIP_STORED)\n";
} // namespace

// Qt Test runs the private slots in the order of declaration; a slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class TestBZipReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void archivesWrittenByPython_data();
    void archivesWrittenByPython();
    void archivesFromTheCorpus();
    void storedEntryWithDataDescriptor();
    void namesOutsideTheFolderAreRefused_data();
    void namesOutsideTheFolderAreRefused();
    void offsetsCountedFromTheArchive();
    void wrongDirectoryOffset();
    void notAnArchive_data();
    void notAnArchive();
    void emptyArchive();
    void lookupByName();
    void bytesAfterEndRecord();
    void damagedEntries_data();
    void damagedEntries();
    void zip64Archives_data();
    void zip64Archives();
    void brokenZip64_data();
    void brokenZip64();
    void entriesThatShareStoredBytes_data();
    void entriesThatShareStoredBytes();
    void budgetOfTheDocumentBeingRead();

private:
    void compareWithPython(const QString &archivePath, const QJsonArray &listing);
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static QByteArray ownArchive();
    // One folder serves the whole run and goes away with the test object. Tests that write
    // archives here need file names of their own.
    QTemporaryDir m_dir;
};

void TestBZipReader::initTestCase()
{
    // A fixed default locale keeps the results from depending on the language settings of the
    // machine.
    QLocale::setDefault(QLocale(QLocale::German));
    // Only debug output of the default category is silenced. Warnings have to stay on, as many
    // tests wait for them.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // A failure here stops the run before any test tries to write into a folder that does not
    // exist.
    QVERIFY(m_dir.isValid());
}

// Two entries, 800 bytes of XML and a short text, written by the project's own writer. The tests
// count on this order and on these contents, for instance when they ask for entry 1.
QByteArray TestBZipReader::ownArchive()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BZipWriter writer(&buffer);
    writer.addFile(QStringLiteral("pages.xml"), QByteArray("<pages/>").repeated(100));
    writer.addFile(QStringLiteral("media/picture.png"), QByteArray("not really a picture"));
    // Closing completes the archive with its directory, so it has to come before the bytes are
    // returned.
    writer.close();
    return bytes;
}

// Checks each entry of the archive against the listing made by Python, first the metadata by
// position, then the content by name. A failed check leaves only this method, so a caller that has
// more to do must ask QTest::currentTestFailed().
void TestBZipReader::compareWithPython(const QString &archivePath, const QJsonArray &listing)
{
    BZipReader reader(archivePath);
    QCOMPARE(reader.entryCount(), listing.size());
    QSet<QString> seen;
    for (int index = 0; index < listing.size(); ++index) {
        const QJsonObject entry = listing.at(index).toObject();
        // Names arrive as hex because a ZIP name is a run of raw bytes that need not be valid text
        // in JSON.
        const QByteArray raw
                = QByteArray::fromHex(entry.value(QStringLiteral("name")).toString().toLatin1());
        const int flags = entry.value(QStringLiteral("flags")).toInt();
        // Flag bit 0x800 marks a name as UTF-8. Without it the encoding is not recorded, and the
        // test decodes with the local 8-bit encoding.
        const QString name = (flags & 0x800) ? QString::fromUtf8(raw) : QString::fromLocal8Bit(raw);
        const BZipReader::FileInfo info = reader.entryAt(index);
        if (info.isValid()) {
            QCOMPARE(info.filePath, shownPath(name));
            // JSON numbers are doubles, which hold whole numbers exactly up to 2^53. Reading the
            // CRC-32 with toInt() would fail for values above 2^31 - 1, hence the detour through
            // double.
            QCOMPARE(qint64(info.size), qint64(entry.value(QStringLiteral("size")).toDouble()));
            QCOMPARE(quint32(info.crc), quint32(entry.value(QStringLiteral("crc")).toDouble()));
            if (entry.value(QStringLiteral("dir")).toBool())
                QVERIFY(info.isDir || name.endsWith(QLatin1Char('/')));
        }
        // A name that occurs twice always gives the first entry's content.
        if (seen.contains(name))
            continue;
        // The name is noted before the content is looked at, so a later entry of the same name has
        // its metadata compared but not its content.
        seen.insert(name);
        const int method = entry.value(QStringLiteral("method")).toInt();
        // Readable means stored (0) or deflated (8), not encrypted (flag bit 0), and needing at
        // most version 4.5, the one that brought ZIP64.
        const bool supported = (method == 0 || method == 8) && !(flags & 1)
                               && entry.value(QStringLiteral("version")).toInt() <= 45;
        const QByteArray data = reader.fileData(name);
        if (!supported) {
            // An entry the reader cannot decode must give no bytes at all, rather than its packed
            // bytes.
            QVERIFY(data.isEmpty());
        } else if (entry.value(QStringLiteral("sha")).isString()) {
            // A hash in the listing means Python read the entry, so the reader has to return the
            // very same bytes.
            QCOMPARE(sha256(data), entry.value(QStringLiteral("sha")).toString());
        } else if (data.isEmpty()) {
            // Python cannot read it either (a broken ZIP64 entry): the reader must say why.
            QVERIFY2(!reader.errorString().isEmpty(), qPrintable(name));
        } else {
            // Python refuses an entry whose local header names another file; the reader may
            // read it (it checks the CRC-32 itself), but never one named outside its folder.
            const QStringList parts = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
            // Splitting on both kinds of slash also finds a ".." between backslashes. Only a whole
            // segment counts, so a name such as "a..b" passes.
            QVERIFY2(!parts.contains(QStringLiteral("..")) && !name.startsWith(QLatin1Char('/')),
                     qPrintable(name));
        }
    }
}

void TestBZipReader::archivesWrittenByPython_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("seekable") << QStringLiteral("seekable");
    QTest::newRow("streamed with data descriptors") << QStringLiteral("stream");
}

void TestBZipReader::archivesWrittenByPython()
{
    QFETCH(QString, mode);
    // Reading an archive made by the project's own writer would not show a mistake that writer and
    // reader share, so there is no fallback when python3 is absent.
    if (ExternalTool::find(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is needed to write archives independently");
    const QString archive = path(mode + QStringLiteral(".zip"));
    const ExternalTool::Result made
            = ExternalTool::python(QString::fromLatin1(kPythonWriter), {archive, mode});
    QVERIFY2(made.exitCode == 0, made.errors.constData());
    const QJsonArray listing = ExternalTool::pythonListing(archive);
    QVERIFY(!listing.isEmpty());
    compareWithPython(archive, listing);

    BZipReader reader(archive);
    // These checks do not go through the listing, so they hold even if the listing and the reader
    // were wrong in the same way.
    QCOMPARE(reader.fileData(QStringLiteral("stored.txt")), QByteArray("stored ").repeated(1000));
    QCOMPARE(reader.fileData(QString::fromUtf8("Grüße/日本.txt")),
             QString::fromUtf8("ü").toUtf8().repeated(10));
    // Entry 2 is "folder/", the third one the script writes; entries keep the order of the
    // archive.
    QVERIFY(reader.entryAt(2).isDir);

    QTemporaryDir destination;
    QVERIFY2(reader.extractAll(destination.path()), qPrintable(reader.errorString()));
    QFile inner(destination.filePath(QStringLiteral("folder/inner.bin")));
    QVERIFY(inner.open(QIODevice::ReadOnly));
    // The script writes all 256 byte values 3000 times, so 768000 bytes must arrive, zeros and
    // line ends included.
    QCOMPARE(inner.size(), qint64(256 * 3000));
    // The archive has an entry for "folder/" but none for this parent folder, so extraction has to
    // create it from the file's path.
    QVERIFY(QFileInfo::exists(destination.filePath(QString::fromUtf8("Grüße/日本.txt"))));
}

void TestBZipReader::archivesFromTheCorpus()
{
    const QString folder = corpusFolder();
    if (!QFileInfo(folder).isDir())
        QSKIP("The corpus of archives made by other programs is not there");
    if (ExternalTool::find(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is needed to read the corpus independently");
    int compared = 0;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QFile probe(file);
        if (!probe.open(QIODevice::ReadOnly))
            continue;
        const QByteArray signature = probe.read(4);
        // Files are picked by their first four bytes, not by extension: a local header, or the end
        // record with which an empty archive starts. An archive placed behind other data is passed
        // over.
        if (signature != QByteArray("PK\x03\x04", 4) && signature != QByteArray("PK\x05\x06", 4))
            continue;
        bool listed = false;
        const QJsonArray listing = ExternalTool::pythonListing(file, &listed);
        if (!listed) {
            qInfo("Not compared (Python cannot list it): %s", qPrintable(file));
            continue;
        }
        compareWithPython(file, listing);
        // The failed check returned only from the helper. Without this test the loop would go on,
        // and the file at fault would not be named.
        if (QTest::currentTestFailed()) {
            qWarning("The archive that differs: %s", qPrintable(file));
            return;
        }
        ++compared;
    }
    qInfo("%d archives of the corpus compared with Python's zipfile", compared);
}

void TestBZipReader::storedEntryWithDataDescriptor()
{
    // Method 0 is stored. Stored data have no end mark of their own, unlike a deflate stream, so
    // the reader cannot find the length by decoding and needs it from the directory.
    RawZip::Entry entry = RawZip::file("stored", QByteArray("kept whole").repeated(50), 0);
    entry.descriptorStyle = true;
    QByteArray bytes = RawZip::build({entry});
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QCOMPARE(reader.fileData(QStringLiteral("stored")), QByteArray("kept whole").repeated(50));
}

void TestBZipReader::namesOutsideTheFolderAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << QStringLiteral("../escape.txt");
    // One step down and two steps up end outside the folder, although the name starts harmlessly.
    // Looking at the beginning of a name is not enough.
    QTest::newRow("parent inside") << QStringLiteral("media/../../escape.txt");
    QTest::newRow("absolute") << QStringLiteral("/etc/escape.txt");
    // This name has neither ".." nor a forward slash, so it needs a check of its own.
    QTest::newRow("drive letter") << QStringLiteral("C:\\escape.txt");
}

void TestBZipReader::namesOutsideTheFolderAreRefused()
{
    QFETCH(QString, name);
    // The second entry shows that a refused name costs only its own entry and that the rest of the
    // archive stays readable.
    QByteArray bytes = RawZip::build({RawZip::file(name.toUtf8(), QByteArray("hostile"), 0),
                                      RawZip::file("kept.txt", QByteArray("kept"), 0)});
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QVERIFY(reader.fileData(name).isEmpty());
    QVERIFY(!reader.errorString().isEmpty());
    QCOMPARE(reader.fileData(QStringLiteral("kept.txt")), QByteArray("kept"));
}

void TestBZipReader::offsetsCountedFromTheArchive()
{
    // An archive written alone and then placed after a header.
    QByteArray file = QByteArray(100, 'H') + ownArchive();
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    // The archive's own offsets count from its first byte, which is byte 100 of the buffer, so
    // each of them is 100 too small for the device. The position at which the reader gets the
    // device is the only hint to this.
    buffer.seek(100);
    BZipReader reader(&buffer);
    // Registered after the reader is constructed, so the warning must come from reading the
    // directory on first use and not from the constructor.
    QTest::ignoreMessage(QtWarningMsg, "BZip: invalid header signature, index may be incomplete");
    QCOMPARE(reader.entryCount(), 2);
    QCOMPARE(reader.entryAt(1).filePath, QStringLiteral("media/picture.png"));
    QCOMPARE(reader.fileData(QStringLiteral("pages.xml")), QByteArray("<pages/>").repeated(100));
    QCOMPARE(reader.fileData(QStringLiteral("media/picture.png")),
             QByteArray("not really a picture"));
}

void TestBZipReader::wrongDirectoryOffset()
{
    QByteArray bytes = ownArchive();
    // The recorded offset is now 7 bytes short, and unlike in the test before no start position of
    // a device explains the shift. The reader must then list nothing and report an error instead
    // of guessing.
    RawZip::setDirectoryOffset(bytes, RawZip::directoryOffset(bytes) - 7);
    QFile file(path(QStringLiteral("wrong-offset.zip")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The reader opens the file by name, so the bytes have to be on disk before that.
    file.close();

    BZipReader reader(file.fileName());
    QTest::ignoreMessage(QtWarningMsg, "BZip: invalid header signature, index may be incomplete");
    QCOMPARE(reader.entryCount(), 0);
    QVERIFY(!reader.errorString().isEmpty());
    QTemporaryDir destination;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged")));
    // Extraction must fail too: a directory that could not be read must not pass for an archive
    // with nothing in it.
    QVERIFY(!reader.extractAll(destination.path()));
}

void TestBZipReader::notAnArchive_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");
    // The cut archives still begin with a proper local header, so they get past the first look at
    // the signature and fail later, at the search for the end record. That is why the rows expect
    // different warnings.
    const QByteArray archive = ownArchive();
    QTest::newRow("text") << QByteArray("just some text, nothing zipped")
                          << "BZip: not a zip file!";
    QTest::newRow("empty file") << QByteArray() << "BZip: not a zip file!";
    QTest::newRow("end record cut off")
            << archive.left(archive.size() - 10) << "BZip: EndOfDirectory not found";
    QTest::newRow("cut in the middle")
            << archive.left(archive.size() / 2) << "BZip: EndOfDirectory not found";
}

void TestBZipReader::notAnArchive()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QCOMPARE(reader.entryCount(), 0);
    // The status stays NoError even here. Callers have to look at errorString() to learn that the
    // bytes were no archive.
    QCOMPARE(reader.status(), BZipReader::NoError);
    QVERIFY(!reader.errorString().isEmpty());
    QVERIFY(reader.fileData(QStringLiteral("pages.xml")).isEmpty());
}

void TestBZipReader::emptyArchive()
{
    const QString archive = path(QStringLiteral("nothing.zip"));
    BZipWriter(archive).close();
    // An archive without entries is just the end record, 22 bytes without a comment.
    QCOMPARE(QFileInfo(archive).size(), qint64(22));
    BZipReader reader(archive);
    QCOMPARE(reader.entryCount(), 0);
    // Zero entries and no error is what sets an empty archive apart from a file that is no
    // archive, for which the count is 0 as well.
    QVERIFY(reader.errorString().isEmpty());
    QTemporaryDir destination;
    QVERIFY(reader.extractAll(destination.path()));
    if (!ExternalTool::find(QStringLiteral("python3")).isEmpty()) {
        const ExternalTool::Result check = ExternalTool::python(
                QStringLiteral(
                        "import sys, zipfile; print(len(zipfile.ZipFile(sys.argv[1]).infolist()))"),
                {archive});
        QCOMPARE(check.output.trimmed(), QByteArray("0"));
    }
}

void TestBZipReader::lookupByName()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before the buffer is opened for reading. There is
        // no close() call, so the writer's destructor has to complete the archive.
        BZipWriter writer(&buffer);
        writer.addFile(QStringLiteral("twice"), QByteArray("first"));
        writer.addFile(QStringLiteral("twice"), QByteArray("second"));
        writer.addFile(QString::fromUtf8("Ünïcødé/файл.txt"), QByteArray("unicode"));
    }
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QCOMPARE(reader.entryCount(), 3);
    // Both entries are listed, but a lookup by name always gives the first one.
    QCOMPARE(reader.fileData(QStringLiteral("twice")), QByteArray("first"));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(reader.saveFileData(QString::fromUtf8("Ünïcødé/файл.txt"), &out));
    QCOMPARE(out.data(), QByteArray("unicode"));
    QVERIFY(!reader.saveFileData(QStringLiteral("missing"), &out));
    QVERIFY(!reader.errorString().isEmpty());
    // Positions run from 0 to 2 here. One below and one above must give an invalid entry rather
    // than read outside the list.
    QVERIFY(!reader.entryAt(-1).isValid());
    QVERIFY(!reader.entryAt(3).isValid());
    QVERIFY(reader.entryAt(2).isValid());
    QCOMPARE(reader.fileInfoList().size(), 3);
}

void TestBZipReader::bytesAfterEndRecord()
{
    // Five bytes that nothing in the archive accounts for push the end record away from the end of
    // the file. The reader warns but must still find it and read both entries.
    QByteArray bytes = ownArchive() + QByteArray("trail");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QTest::ignoreMessage(QtWarningMsg, "BZip: failed to parse zip file.");
    QCOMPARE(reader.entryCount(), 2);
    QCOMPARE(reader.fileData(QStringLiteral("media/picture.png")),
             QByteArray("not really a picture"));

    // A comment that the end record announces is no fault.
    QByteArray commented = RawZip::build({RawZip::file("a", "b")}, QByteArray("comment"));
    QBuffer second(&commented);
    second.open(QIODevice::ReadOnly);
    BZipReader quiet(&second);
    QCOMPARE(quiet.entryCount(), 1);
    QCOMPARE(quiet.fileData(QStringLiteral("a")), QByteArray("b"));
}

// Each row starts from a good entry of 124000 bytes and spoils one thing about it. The directory
// itself stays readable, since the test expects the entry to be listed in every row.
void TestBZipReader::damagedEntries_data()
{
    QTest::addColumn<QByteArray>("archive");
    const QByteArray content = QByteArray("the content of a damaged entry ").repeated(4000);
    const QByteArray compressed = RawZip::deflateRaw(content);

    RawZip::Entry entry = RawZip::file("entry", content);
    // A single flipped bit is enough, as the check is for equality.
    entry.crc = RawZip::crc32(content) ^ 1;
    QTest::newRow("wrong CRC") << RawZip::build({entry});

    entry = RawZip::file("entry", content, 0);
    entry.crc = RawZip::crc32(content) ^ 0x100;
    QTest::newRow("wrong CRC, stored") << RawZip::build({entry});

    entry = RawZip::file("entry", content);
    // The stream ends 100 bytes before the recorded size. The next row is the reverse: the stream
    // still has output when the recorded size is reached.
    entry.uncompressedSize = quint32(content.size() + 100);
    QTest::newRow("larger size recorded") << RawZip::build({entry});

    entry = RawZip::file("entry", content);
    entry.uncompressedSize = quint32(content.size() - 100);
    QTest::newRow("smaller size recorded") << RawZip::build({entry});

    entry = RawZip::file("entry", content);
    // Just below 0xFFFFFFFF, the placeholder for a ZIP64 size, so this counts as a real claim of
    // almost 4 GiB. The actual data are 124000 bytes.
    entry.uncompressedSize = 0xFFFFFFF0u;
    QTest::newRow("huge size claimed") << RawZip::build({entry});

    entry = RawZip::file("entry", content);
    entry.cutDataTo = compressed.size() / 2;
    // The recorded size matches the shortened data, so the sizes give nothing away and only
    // unpacking shows that the stream does not end.
    entry.compressedSize = quint32(compressed.size() / 2);
    QTest::newRow("deflate stream cut short") << RawZip::build({entry});

    entry = RawZip::file("entry", content);
    // Here the compressed size is not adjusted, so the recorded range of the data runs on into the
    // directory that follows.
    entry.cutDataTo = compressed.size() / 2;
    QByteArray cut = RawZip::build({entry});
    QTest::newRow("data missing before the directory") << cut;

    entry = RawZip::file("entry", content, 0);
    // A stored entry is not packed, so its two sizes have to be equal. Here one is twice the
    // other.
    entry.uncompressedSize = quint32(content.size() * 2);
    QTest::newRow("stored sizes disagree") << RawZip::build({entry});

    entry = RawZip::file("entry", content);
    entry.flags |= 1;
    QTest::newRow("encrypted") << RawZip::build({entry});

    entry = RawZip::file("entry", content);
    // Method 12 stands for bzip2 in the ZIP format. The data are plain text, so the entry must be
    // refused by its method number alone.
    entry.method = 12;
    entry.data = content;
    QByteArray bzip2 = RawZip::build({entry});
    QTest::newRow("unknown method") << bzip2;

    entry = RawZip::file("entry", content);
    // Above 45, the highest version this test program counts as supported.
    entry.versionNeeded = 63;
    QTest::newRow("newer version needed") << RawZip::build({entry});

    QByteArray garbage = RawZip::build({RawZip::file("entry", content)});
    // The local header takes 30 bytes and the name "entry" 5, so index 45 is byte 10 of the packed
    // data. An exclusive-or with a non-zero value always changes the byte, whatever it was.
    garbage[30 + 5 + 10] = char(garbage[30 + 5 + 10] ^ 0x55);
    garbage[30 + 5 + 11] = char(garbage[30 + 5 + 11] ^ 0x55);
    QTest::newRow("corrupted deflate data") << garbage;
}

void TestBZipReader::damagedEntries()
{
    QFETCH(QByteArray, archive);
    QBuffer buffer(&archive);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    // The damage lies in the entry, not in the directory, so the entry is still listed and fails
    // only when it is read.
    QCOMPARE(reader.entryCount(), 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BZip: ")));
    QVERIFY(reader.fileData(QStringLiteral("entry")).isEmpty());
    QVERIFY(!reader.errorString().isEmpty());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // One registration covers one message, so the second read needs its own. It goes through
    // saveFileData(), which has to refuse the same damage as fileData().
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BZip: ")));
    QVERIFY(!reader.saveFileData(QStringLiteral("entry"), &out));
}

void TestBZipReader::zip64Archives_data()
{
    QTest::addColumn<QByteArray>("archive");
    const RawZip::Entry stored
            = RawZip::file("stored.txt", QByteArray("kept as it is ").repeated(40), 0);
    const RawZip::Entry deflated
            = RawZip::file("folder/deflated.txt", QByteArray("squeezed by deflate ").repeated(900));
    RawZip::Entry stored64 = stored;
    // The flag has the builder use the ZIP64 fields for small entries as well, so the 64-bit paths
    // are tested with 560 and 18000 bytes instead of files beyond 4 GiB.
    stored64.zip64 = true;
    RawZip::Entry deflated64 = deflated;
    deflated64.zip64 = true;
    QTest::newRow("ZIP64 end record and extra fields")
            << RawZip::buildZip64({stored64, deflated64});
    QTest::newRow("ZIP64 end record around classic entries")
            << RawZip::buildZip64({stored, deflated});

    // Streamed the way writers do that cannot seek back: sizes follow the data.
    RawZip::Entry streamed = deflated64;
    streamed.dataDescriptor = true;
    QTest::newRow("64-bit data descriptors, classic end record")
            << RawZip::build({stored, streamed});
}

void TestBZipReader::zip64Archives()
{
    QFETCH(QByteArray, archive);
    // Both contents repeat those of the data function and must be changed together with them.
    const QByteArray storedContent = QByteArray("kept as it is ").repeated(40);
    const QByteArray deflatedContent = QByteArray("squeezed by deflate ").repeated(900);
    QBuffer buffer(&archive);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QCOMPARE(reader.entryCount(), 2);
    QCOMPARE(reader.entryAt(1).filePath, QStringLiteral("folder/deflated.txt"));
    QCOMPARE(reader.entryAt(0).size, qint64(storedContent.size()));
    QCOMPARE(reader.entryAt(1).size, qint64(deflatedContent.size()));
    QCOMPARE(quint32(reader.entryAt(1).crc), RawZip::crc32(deflatedContent));
    QCOMPARE(reader.fileData(QStringLiteral("stored.txt")), storedContent);
    QCOMPARE(reader.fileData(QStringLiteral("folder/deflated.txt")), deflatedContent);
    // Reading successfully must leave no error text behind, as callers take a non-empty text for a
    // failure.
    QVERIFY2(reader.errorString().isEmpty(), qPrintable(reader.errorString()));

    QTemporaryDir destination;
    QVERIFY2(reader.extractAll(destination.path()), qPrintable(reader.errorString()));
    QFile extracted(destination.filePath(QStringLiteral("folder/deflated.txt")));
    QVERIFY(extracted.open(QIODevice::ReadOnly));
    QCOMPARE(extracted.readAll(), deflatedContent);
}

void TestBZipReader::brokenZip64_data()
{
    QTest::addColumn<QByteArray>("archive");
    // How many entries the reader still lists: 1 when only the entry's own ZIP64 values are wrong,
    // 0 when the end record gives no usable directory.
    QTest::addColumn<int>("listed");
    const QByteArray content = QByteArray("a small entry ").repeated(20);

    // Placeholders whose real values sit under another id: read as they stand, they would
    // be a 4 GiB size at an offset 4 GiB away.
    RawZip::Entry entry = RawZip::file("entry", content, 0);
    entry.zip64 = true;
    entry.zip64ExtraId = 0x0011;
    QTest::newRow("placeholders without the ZIP64 field") << RawZip::build({entry}) << 1;

    entry = RawZip::file("entry", content);
    entry.zip64 = true;
    // An offset of 1 TiB in an archive of at most a few hundred bytes. It has to be checked
    // against the size of the file before anything seeks there.
    entry.zip64Offset = quint64(1) << 40;
    QTest::newRow("ZIP64 offset past the end") << RawZip::build({entry}) << 1;

    entry = RawZip::file("entry", content);
    entry.zip64 = true;
    entry.zip64UncompressedSize = quint64(1) << 50;
    QTest::newRow("ZIP64 size beyond its data") << RawZip::build({entry}) << 1;

    entry = RawZip::file("entry", content);
    entry.zip64 = true;
    // As a signed 64-bit number this is negative, so a check that only looks for sizes above a
    // limit would let it through.
    entry.zip64UncompressedSize = quint64(1) << 63;
    QTest::newRow("ZIP64 size past 63 bits") << RawZip::build({entry}) << 1;

    const RawZip::Entry plain = RawZip::file("entry", content);
    QTest::newRow("placeholders in the end record, no locator")
            << RawZip::buildZip64({plain}, false) << 0;
    // A directory record takes at least 46 bytes, so 50000 of them would need 2.3 MB. The count
    // can be refused by comparing it with the file size, before memory is set aside for it.
    QTest::newRow("ZIP64 count beyond the file") << RawZip::buildZip64({plain}, true, 50000) << 0;
    QTest::newRow("ZIP64 count beyond any archive")
            << RawZip::buildZip64({plain}, true, quint64(1) << 40) << 0;
}

void TestBZipReader::brokenZip64()
{
    QFETCH(QByteArray, archive);
    QFETCH(int, listed);
    QBuffer buffer(&archive);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BZip: ")));
    QCOMPARE(reader.entryCount(), listed);
    // With nothing listed there is no entry to ask for, and only the extraction below is left to
    // check.
    if (listed > 0) {
        QVERIFY(reader.fileData(QStringLiteral("entry")).isEmpty());
        QVERIFY(!reader.errorString().isEmpty());
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BZip: ")));
    QTemporaryDir destination;
    QVERIFY(!reader.extractAll(destination.path()));
    QVERIFY(!reader.errorString().isEmpty());
    // A failed extraction must not leave an empty or partly written file behind.
    QVERIFY(QDir(destination.path()).isEmpty());
}

void TestBZipReader::entriesThatShareStoredBytes_data()
{
    // listed: the entries the reader still lists (0: the whole archive is refused);
    // readable: an entry that must still read whole.
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("readable");
    // 60000 equal bytes deflate to very little, so 300 names for one such entry would unpack to 18
    // MB from a small file. This is why entries that share stored bytes are refused.
    const QByteArray spaces(60000, ' ');

    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("page%1.svg").arg(i);
    const QByteArray single = RawZip::build({RawZip::file("page.svg", spaces)});
    QTest::newRow("one entry under 300 names")
            << AliasedZip::withAliases(single, QStringLiteral("page.svg"), names) << 0 << QString();
    // A single alias is enough to refuse the archive. Entry "b" shares nothing, yet it is not
    // listed either.
    QTest::newRow("one entry under a second name") << AliasedZip::withAliases(
            RawZip::build({RawZip::file("a", spaces, 0), RawZip::file("b", spaces)}),
            QStringLiteral("a"), {QStringLiteral("c")})
                                                   << 0 << QString();

    // A stored entry whose data are a whole entry of their own, listed under its name too.
    const QByteArray inner = RawZip::build({RawZip::file("inner.txt", spaces.left(2000), 0)});
    // Everything before the directory: header, name and data of inner.txt, 30 + 9 + 2000 = 2039
    // bytes, which become the content of outer.bin.
    const QByteArray innerLocal = inner.left(int(RawZip::directoryOffset(inner)));
    QByteArray nested = RawZip::build({RawZip::file("outer.bin", innerLocal, 0),
                                       RawZip::file("inner.txt", spaces.left(2000), 0)});
    // Skips the first directory record, 46 fixed bytes and the 9 of "outer.bin", to reach the
    // record of inner.txt.
    const int secondRecord = int(RawZip::directoryOffset(nested)) + 46 + 9;
    // Byte 42 of a directory record holds the offset of the local header. 30 + 9 = 39 is where the
    // data of outer.bin begin, and a matching header for inner.txt lies there, so only the overlap
    // gives it away.
    qToLittleEndian<quint32>(30 + 9, nested.data() + secondRecord + 42);
    QTest::newRow("an entry inside another's data") << nested << 0 << QString();

    const QByteArray two
            = RawZip::build({RawZip::file("entry", spaces), RawZip::file("kept", "whole")});
    QByteArray resized = two;
    // Byte 22 of a local header is the unpacked size. It now says 120000 while the directory still
    // says 60000.
    qToLittleEndian<quint32>(quint32(spaces.size() * 2), resized.data() + 22);
    QTest::newRow("local header with another size") << resized << 0 << QString();
    QByteArray repacked = RawZip::build({RawZip::file("entry", spaces, 0)});
    // Byte 8 of a local header is the method. The entry is stored, but its header now claims
    // deflate.
    qToLittleEndian<quint16>(8, repacked.data() + 8);
    QTest::newRow("local header with another method") << repacked << 0 << QString();
    QByteArray renamed = two;
    // Turns "entry" into "entrx" in the local header alone. Unlike the rows above this costs only
    // the one entry: both stay listed and "kept" must still read.
    renamed[30 + 4] = 'x';
    QTest::newRow("local header with another name") << renamed << 2 << QStringLiteral("kept");
}

void TestBZipReader::entriesThatShareStoredBytes()
{
    QFETCH(QByteArray, archive);
    QFETCH(int, listed);
    QFETCH(QString, readable);
    // Guards the point of the rows: the archives are small, so the size of the file says nothing
    // about how much they would unpack to.
    QVERIFY(archive.size() < 100 * 1024);
    QBuffer buffer(&archive);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    if (listed == 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BZip: ")));
    QCOMPARE(reader.entryCount(), listed);
    if (listed == 0)
        QVERIFY(!reader.errorString().isEmpty());
    // Kept for comparison: once the whole archive is refused, each lookup must repeat this reason,
    // even for a name that the row's archive does not have.
    const QString refusal = reader.errorString();
    // Every name the archive gives is refused with the reason, not read once more.
    for (const QString &name : {QStringLiteral("page.svg"), QStringLiteral("page7.svg"),
                                QStringLiteral("entry"), QStringLiteral("inner.txt")}) {
        // The archive that is still listed has only "entry" to refuse; the other names do not
        // occur in it.
        if (listed > 0 && name != QLatin1String("entry"))
            continue;
        if (listed > 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BZip: ")));
        QVERIFY(reader.fileData(name).isEmpty());
        QVERIFY(!reader.errorString().isEmpty());
        if (listed == 0)
            QCOMPARE(reader.errorString(), refusal);
    }
    if (!readable.isEmpty())
        QCOMPARE(reader.fileData(readable), QByteArray("whole"));
    QTemporaryDir destination;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BZip: ")));
    QVERIFY(!reader.extractAll(destination.path()));
    // When only one entry is refused, the others may have been written, so the folder is checked
    // just for archives refused as a whole.
    if (listed == 0)
        QVERIFY(QDir(destination.path()).isEmpty());
}

void TestBZipReader::budgetOfTheDocumentBeingRead()
{
    QByteArray bytes = RawZip::build({RawZip::file("a", QByteArray(400, 'a')),
                                      RawZip::file("b", QByteArray(400, 'b')),
                                      RawZip::file("c", QByteArray(400, 'c'))});
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BZipReader reader(&buffer);
    // Starts from a ready set of bounds and tightens only the two that the blocks below run into.
    DocumentBudget::Bounds bounds = DocumentBudget::lessonBounds();
    bounds.unpackedBytes = 1000;
    bounds.referencesFollowed = 1;
    {
        // Bytes into memory: two entries fit, the third is past what the document may unpack.
        const DocumentBudget::Scope scope(std::make_shared<DocumentBudget>(bounds));
        QCOMPARE(reader.fileData(QStringLiteral("a")).size(), 400);
        QCOMPARE(reader.fileData(QStringLiteral("b")).size(), 400);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^BZip: ")));
        // 400 + 400 = 800 bytes fit into 1000, while a third entry would make 1200. It is refused
        // whole, not cut off at the bound.
        QVERIFY(reader.fileData(QStringLiteral("c")).isEmpty());
        QVERIFY(DocumentBudget::current()->leftOut(DocumentBudget::UnpackedBytes));
    }
    {
        // Files onto disk: one is followed, the next left out.
        const DocumentBudget::Scope scope(std::make_shared<DocumentBudget>(bounds));
        QBuffer first;
        first.open(QIODevice::WriteOnly);
        QVERIFY(reader.saveFileData(QStringLiteral("a"), &first));
        QBuffer second;
        second.open(QIODevice::WriteOnly);
        QVERIFY(!reader.saveFileData(QStringLiteral("b"), &second));
        // The refusal comes before the first byte is written, so the target stays empty rather
        // than holding part of the file.
        QVERIFY(second.data().isEmpty());
        QVERIFY(DocumentBudget::current()->leftOut(DocumentBudget::References));
        QVERIFY(!DocumentBudget::current()->leftOutMessage(QStringLiteral("x")).isEmpty());
    }
    // Outside a document's load nothing is bounded but the archive's own sizes.
    QCOMPARE(reader.fileData(QStringLiteral("c")).size(), 400);
}

// The class with Q_OBJECT is defined in a .cpp file, so the output of moc has to be included here,
// after the class, for the test to link.
TAVRIN_TEST_MAIN(TestBZipReader)
#include "tst_bzipreader.moc"
