/*
 * Walks a flipchart's container, inflates each entry it finds and passes it on by name: object
 * files to the record scanner, lists to the list readers, possible inner containers back to
 * scanContainer. Both processFile and convertFlipChart start that scan at depth 0 and end by
 * handing the held object files to the graph. The totals of unpacked and written bytes are shared
 * by every nesting level and run on for the converter's life. Media references are checked against
 * the entries handled so far, so the order of entries in the container affects the graph.
 */
#include "flipchartconverter.h"

#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "flipchartgraph.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

#include <climits>
#include <cmath>
#include <cstring>

namespace {
constexpr int kContainerHeaderSize = 28;
constexpr int kSmallestPayload = 16;
// An unknown entry larger than this may itself be a container.
constexpr int kLargestPlainEntry = 32;
// Each of the three child tags is followed by a number n that names the child's file, n.ir; 0
// stands for no child.
constexpr qint32 kTagChild = 0x30002;
constexpr qint32 kTagChildB = 0x30026;
constexpr qint32 kTagChildC = 0x30027;
constexpr qint32 kTagLayerGate = 0x10012;
constexpr qint32 kTagLayer = 0x20008;
constexpr qint32 kTagOrder = 0x60009;
constexpr qint32 kTagMedia = 0xA0003;
// Negative, like any closed gate, so a layer value is ignored until a gate field has been read.
constexpr int kLayerUnset = -99;
// The most output asked of one inflate call, 4 MiB, and so the longest stretch between two density
// checks.
constexpr qint64 kUnpackStep = qint64(4) << 20;
const QByteArray kObjectHeader = QByteArrayLiteral(" Bamboo ");
const QByteArray kListHeader = QByteArrayLiteral("# culm #");
const QString kPageList = QStringLiteral("101.in");
const QString kIgnoredObject = QStringLiteral("10.io");

// Set by each constructor, so it names the base folder of the converter made last.
QString g_baseFolder;

// Case counts here, unlike in isMediaFile, which lowers the ending first.
bool endsWithAny(const QString &name, std::initializer_list<const char *> endings)
{
    for (const char *ending : endings) {
        if (name.endsWith(QLatin1String(ending)))
            return true;
    }
    return false;
}

// A double from the file into a 32-bit count: NaN and values out of range give no order.
qint32 truncated(double value)
{
    // The test must come before the cast, as converting a double outside the range of the integer
    // is undefined. 3.9 gives 3 and -3.9 gives -3; -2147483648.0 itself also gives 0.
    if (!std::isfinite(value) || value <= -2147483648.0 || value >= 2147483648.0)
        return 0;
    return qint32(value);
}
} // namespace

// Reading.

void FlipchartConverter::Cursor::skip(qint64 count)
{
    // A negative count moves nothing, so only seek can go backwards.
    position = qMin<qint64>(data.size(), position + qMax<qint64>(0, count));
}

quint8 FlipchartConverter::Cursor::byte()
{
    // The 0 returned here looks like a 0 in the data, so a loop over bytes has to ask atEnd() to
    // finish.
    if (atEnd())
        return 0;
    return quint8(data.at(int(position++)));
}

template<typename T>
T FlipchartConverter::Cursor::littleEndian()
{
    // A value is read whole or not at all: with three bytes left, an int32 uses up all three and
    // gives 0.
    if (remaining() < qint64(sizeof(T))) {
        position = data.size();
        return 0;
    }
    const T value = qFromLittleEndian<T>(data.constData() + position);
    position += qint64(sizeof(T));
    return value;
}

qint16 FlipchartConverter::Cursor::int16()
{
    return littleEndian<qint16>();
}

qint32 FlipchartConverter::Cursor::int32()
{
    return littleEndian<qint32>();
}

qint64 FlipchartConverter::Cursor::int64()
{
    return littleEndian<qint64>();
}

double FlipchartConverter::Cursor::float64()
{
    // The bits are copied with memcpy because reading them through a cast pointer would break the
    // aliasing rules. A value cut by the end has all bits 0 and so reads as 0.0.
    const quint64 bits = quint64(int64());
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString FlipchartConverter::Cursor::string()
{
    // The count is in bytes, not characters: 6 gives three UTF-16 units. An odd count such as 7
    // also gives three, and the position still moves by 7.
    const quint32 count = quint32(int32());
    // This count marks a null string, as in QDataStream, and no text follows it. Without the test
    // it would be taken for a huge length and use up the rest of the data.
    if (count == 0xFFFFFFFFu)
        return QString();
    // A count beyond the data takes what is left and gives nothing.
    if (qint64(count) > remaining()) {
        position = data.size();
        return QString();
    }
    QString text(int(count / 2), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(data.constData() + position + 2 * i));
    position += count;
    return text;
}

QByteArray FlipchartConverter::Cursor::raw(qint64 count)
{
    // A negative count gives an empty array, and one past the end gives what is left.
    const qint64 taken = qBound<qint64>(0, count, remaining());
    // A view of the bytes, not a copy: it lives no longer than the data it is read from.
    const QByteArray bytes = QByteArray::fromRawData(data.constData() + position, int(taken));
    position += taken;
    return bytes;
}

// Setting up.

FlipchartConverter::FlipchartConverter(const QString &baseFolder, FlipchartGraph *graph)
    : m_graph(graph)
{
    QString base = baseFolder;
    if (base.isEmpty()) {
        // Without a base folder the import lives in a temporary one, which is deleted with its
        // contents when the converter is destroyed. Anything that reads the raw folder has to be
        // done by then.
        m_tempDir = std::make_unique<QTemporaryDir>();
        base = m_tempDir->path();
    }
    g_baseFolder = base;
    m_outputDir = base + QStringLiteral("/raw");
    // A failure is only logged: m_outputDir is already set, and construction goes on.
    if (QDir().mkpath(m_outputDir))
        qDebug().noquote() << "Created output dir: " + m_outputDir;
    else
        qDebug().noquote() << "Error creating: " + m_outputDir;
}

FlipchartConverter::~FlipchartConverter() = default;

QString FlipchartConverter::baseFolder()
{
    return g_baseFolder;
}

bool FlipchartConverter::isMediaFile(const QString &name, QString *ending)
{
    static const QStringList endings
            = {QStringLiteral("mp3"),  QStringLiteral("ogg"), QStringLiteral("wmv"),
               QStringLiteral("avi"),  QStringLiteral("mpg"), QStringLiteral("mp4"),
               QStringLiteral("tif"),  QStringLiteral("png"), QStringLiteral("jpg"),
               QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("bmp"),
               QStringLiteral("html")};
    // Without a dot lastIndexOf gives -1 and the whole name becomes the suffix, so a file called
    // just "png" counts as media.
    const QString suffix = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (!endings.contains(suffix))
        return false;
    if (ending)
        *ending = suffix;
    return true;
}

bool FlipchartConverter::isPlainFileName(const QString &name)
{
    // The backslash separates folders on Windows, and a zero character would end the name early in
    // system calls that take C strings.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

bool FlipchartConverter::existsInOutput(const QString &name) const
{
    // Entries left unwritten because of the copy limit count as present, or links to them would be
    // marked as missing.
    return isPlainFileName(name)
           && (m_uncopied.contains(name)
               || QFileInfo(m_outputDir + QLatin1Char('/') + name).isFile());
}

QByteArray FlipchartConverter::unpack(const QByteArray &payload, qint64 limit, qint64 *produced,
                                      qint64 denseSize, bool *tooDense)
{
    // Both results are set before the first return, so a caller can read them after any failure.
    if (produced)
        *produced = 0;
    if (tooDense)
        *tooDense = false;
    // A caller can lower the cap but not raise it.
    limit = qMin(limit, maximumEntrySize);
    if (payload.size() <= 4 || limit <= 0)
        return QByteArray();
    // qCompress puts the unpacked size in front of the zlib stream as four big-endian bytes. It is
    // checked against the limit before anything is inflated.
    const quint32 declared = qFromBigEndian<quint32>(payload.constData());
    if (declared == 0 || qint64(declared) > limit)
        return QByteArray();
    // The packer wrote the entry's size: a stream giving far more is no entry of a lesson, and
    // is stopped there instead of at the cap.
    limit = qMin(limit, qint64(declared) + qint64(declared) / 4 + (qint64(64) << 10));

    z_stream stream;
    // Null allocator fields make zlib use its own defaults; inflateInit also looks at the input
    // fields.
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    // The cast only satisfies zlib's pointer type, since inflate does not write to its input.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(payload.constData()) + 4);
    stream.avail_in = uInt(payload.size() - 4);

    // The buffer grows with what the stream really gives, not with what it declares.
    QByteArray out;
    // At most 1 MiB to begin with, so a large declared size alone cannot claim much memory.
    out.resize(int(qMin<qint64>(declared, qint64(1) << 20)));
    qint64 given = 0;
    int result = Z_OK;
    while (true) {
        // Doubling takes a 1 MiB buffer to 2, 4 and 8 MiB, with the last growth cut to the limit.
        // A buffer that is full at the limit ends the loop as a failure.
        if (given == out.size()) {
            if (out.size() >= limit) {
                result = Z_MEM_ERROR;
                break;
            }
            out.resize(int(qMin<qint64>(qint64(out.size()) * 2, limit)));
        }
        // In steps, so that a stream denser than any lesson's is stopped soon after it shows.
        const uInt step = uInt(qMin<qint64>(out.size() - given, kUnpackStep));
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + given);
        stream.avail_out = step;
        // There is always room for output here, so a stream that ends too early makes no progress,
        // returns Z_BUF_ERROR and leaves the loop.
        result = inflate(&stream, Z_NO_FLUSH);
        given += step - stream.avail_out;
        if (result != Z_OK)
            break;
        // With denseSize at 16 MiB, a stream that has just given that much must have used at least
        // 32768 input bytes, which is 16 MiB divided by 512; with fewer it is refused.
        if (given >= denseSize && given > qint64(stream.total_in) * densestRatio) {
            if (tooDense)
                *tooDense = true;
            result = Z_DATA_ERROR;
            break;
        }
    }
    // Every way out of the loop passes here, so zlib's state is freed after failures too.
    inflateEnd(&stream);
    if (produced)
        *produced = given;
    // zlib reports the end of the stream only once its checksum has matched, so damaged or cut
    // data gives nothing, even if many bytes came out.
    if (result != Z_STREAM_END)
        return QByteArray();
    out.resize(int(given));
    return out;
}

// The container.

bool FlipchartConverter::processFile(const QString &fileName)
{
    QFile file(fileName);
    // The size has to fit the int that fromRawData is given below.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || file.size() > INT_MAX)
        return false;
    // Mapped, so that a large file takes no memory of its own while its entries are read.
    const uchar *mapped = file.map(0, file.size());
    // With a mapping, data and the payloads cut from it are only views, so file has to stay open
    // until the scan is over.
    const QByteArray data = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped),
                                                             int(file.size()))
                                   : file.readAll();
    if (data.isEmpty())
        return false;
    qDebug().noquote() << "File length is:" << data.size();
    scanContainer(data, fileName, 0);
    qDebug() << "Done: Processing FLIPCHART";
    m_graph->linkSyntheticRecords();
    attachRecords();
    return true;
}

bool FlipchartConverter::convertFlipChart(QIODevice *device)
{
    qDebug() << "Processing FLIPCHART convertFlipChart";
    if (m_outputDir.isEmpty()) {
        qDebug() << "Error: output dir not set in flipchart converter. Cannot continue";
        return false;
    }
    // A device opened here is left open, and reading starts at its current position.
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly))) {
        qDebug() << "Could not open the file for reading. Cannot continue reading flipchart file";
        return false;
    }
    const QByteArray data = device->readAll();
    scanContainer(data, QStringLiteral("flipchart"), 0);
    qDebug() << "Done: Processing FLIPCHART";
    attachRecords();
    return true;
}

void FlipchartConverter::readEntryHeader(Cursor &cursor, const QString &containerName,
                                         QString *name)
{
    *name = cursor.string();
    // These strings are not used, but each has its own length, so they must be read to find where
    // the header ends.
    for (int i = 0; i < 3; ++i)
        cursor.string();
    cursor.skip(4);
    // The link from a page container to an object inside it comes from the header alone, before
    // the payload is unpacked.
    if (containerName.endsWith(QLatin1String(".fpg")) && name->endsWith(QLatin1String(".io")))
        m_graph->addEdge(containerName, *name, 0, 0, true, true);
}

void FlipchartConverter::scanContainer(const QByteArray &data, const QString &containerName,
                                       int depth)
{
    Cursor cursor(data);
    cursor.skip(kContainerHeaderSize);
    // An entry's header comes before its payload, so the name is kept across passes until the next
    // header replaces it.
    QString name;
    readEntryHeader(cursor, containerName, &name);
    while (!cursor.atEnd()) {
        // A payload is announced by the bytes 0 and 1 and a 64-bit size. The bytes before them are
        // passed over one at a time; a 0 followed by another value drops that value and one more
        // byte.
        if (cursor.byte() != 0x00)
            continue;
        if (cursor.byte() != 0x01) {
            cursor.skip(1);
            continue;
        }
        const qint64 size = cursor.int64();
        // Compared as unsigned, a negative size is huge, so it passes this test and takes the rest
        // of the data below.
        if (quint64(size) < quint64(kSmallestPayload)) {
            qDebug() << "Size too small - search again";
            cursor.skip(4);
            continue;
        }
        // A size that does not fit a 32-bit count, or reads as negative, takes the rest.
        const qint32 count = qint32(quint32(quint64(size) & 0xFFFFFFFFu));
        // A size of 0x80000000 turns negative as a 32-bit count, and 0x100000005 has bits above
        // the lower 32; both take everything that is left.
        const bool wholeRest = (quint64(size) >> 32) != 0 || count < 0;
        const QByteArray payload = cursor.raw(wholeRest ? cursor.remaining() : count);
        handleEntry(name, payload, depth);
        if (!cursor.atEnd())
            readEntryHeader(cursor, containerName, &name);
    }
}

void FlipchartConverter::handleEntry(const QString &name, const QByteArray &payload, int depth)
{
    const QString path = m_outputDir + QLatin1Char('/') + name;
    // Refused before unpacking, so such an entry uses none of the room or budget.
    if (!isPlainFileName(name)) {
        qDebug().noquote() << "Failed top open: " + path;
        return;
    }
    if (m_unpacked >= maximumUnpackedSize) {
        qDebug().noquote() << "Flipchart import unpack limit reached, entry skipped: " + name;
        return;
    }
    // Each entry gets what is left of the room for entries held at once, for all unpacked and
    // for what the document being read may still unpack.
    DocumentBudget *budget = DocumentBudget::current();
    // The data of outer containers stays held while their entries are read: with 100 MiB held, an
    // entry gets at most 60 of the 160 MiB.
    qint64 room = qMin(maximumHeldSize - m_held, maximumUnpackedSize - m_unpacked);
    if (budget) {
        room = qMin(room, budget->unpackedBytesLeft());
        if (room <= 0) {
            budget->noteLeftOut(DocumentBudget::UnpackedBytes);
            qDebug().noquote() << "Flipchart import past the document's budget, entry skipped: "
                                          + name;
            return;
        }
    }
    qint64 produced = 0;
    bool dense = false;
    const QByteArray data
            = unpack(payload, room, &produced,
                     m_refusedEntry ? denseEntryAfterRefusal : denseEntrySize, &dense);
    // Counted before the result is looked at, as a refused stream has taken its time as well.
    m_unpacked += produced;
    if (budget)
        budget->takeUnpackedBytes(produced);
    m_refusedEntry = m_refusedEntry || dense;
    if (data.isEmpty() && produced > 0)
        qDebug().noquote() << "Flipchart entry larger than allowed, left out: " + name;
    m_held += data.size();
    // The guard gives the room back at each return below. It is declared after data, so it runs
    // while data still has its size.
    const auto release = qScopeGuard([this, &data] { m_held -= data.size(); });
    if (m_written + data.size() > maximumImportSize) {
        qDebug().noquote() << "Flipchart import size limit reached, entry skipped: " + name;
        return;
    }
    const bool objectFile
            = name.endsWith(QLatin1String(".ir")) || name.endsWith(QLatin1String(".io"));
    // The record is held before the file is written, because being held decides whether the file
    // counts as a copy under the limit.
    const bool held = objectFile && holdRecord(name, data);
    // What the import reads from memory needs no file: past the copies for looking into it,
    // a lesson of thousands of pages is not written out record by record.
    const bool copy
            = held || name.endsWith(QLatin1String(".in")) || name.endsWith(QLatin1String(".fpg"));
    // From here on the entry is still parsed but gets no file; its name is noted so that
    // existsInOutput finds it.
    if (copy && m_recordCopies >= maximumRecordCopies) {
        m_uncopied.insert(name);
    } else if (m_extractFiles) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qDebug().noquote() << "Failed top open: " + path;
            // A null array only removes the held record, so nothing stays in memory for an entry
            // that is dropped here.
            if (held)
                holdRecord(name, QByteArray());
            return;
        }
        if (file.write(data) != data.size())
            qDebug().noquote() << "Could not write: " + path;
        m_written += data.size();
        m_uncopied.remove(name);
        if (copy)
            ++m_recordCopies;
    }
    // The exact names are tested before the endings: 10.io would otherwise be parsed as an object
    // file, and 101.in as an ordinary list.
    if (name == kIgnoredObject) {
        qDebug() << "100.io/10.io TRUE: Adding page and shape.....";
    } else if (objectFile) {
        parseObjectFile(name, data);
    } else if (name == kPageList) {
        parsePageList(name, data);
    } else if (name.endsWith(QLatin1String(".in"))) {
        parseListFile(name, data);
    } else if (name.endsWith(QLatin1String(".fpg"))) {
        qCDebug(documentItemsLog).noquote() << "FPG file detected [" + name + "]";
        // The outermost container has depth 0, so with a limit of 8 the containers at depths 1 to
        // 8 are still read.
        if (depth + 1 > maximumNesting)
            qDebug().noquote() << "Flipchart containers nested too deeply, not read: " + name;
        else
            scanContainer(data, name, depth + 1);
    } else if (endsWithAny(name, {".thm", ".tif", ".bmp", ".png", ".gif", ".jpg", ".jpeg", ".xml",
                                  ".mp4", ".avi", ".mp3"})
               || name == QLatin1String("version")) {
        // Only on disk.
    } else if (data.size() > kLargestPlainEntry) {
        // Read without a container name, so its entries get no page links: readEntryHeader adds
        // those only for a name ending in .fpg.
        if (depth + 1 > maximumNesting)
            qDebug().noquote() << "Flipchart containers nested too deeply, not read: " + name;
        else
            scanContainer(data, QString(), depth + 1);
    }
}

bool FlipchartConverter::holdRecord(const QString &name, const QByteArray &data)
{
    // Read from memory, the items of a page cost no file opened for each of them.
    const auto held = m_records.find(name);
    // The older record goes first, so its bytes do not count against the new one. It is gone even
    // when the new one finds no room.
    if (held != m_records.end()) {
        m_recordBytes -= held->size();
        m_records.erase(held);
    }
    if (data.isNull() || m_recordBytes + data.size() > maximumHeldRecords)
        return false;
    // An entry that declared more than it gave still has room for what it declared: only
    // what it gave is held.
    m_records.insert(name, data.capacity() > data.size() + 64
                                   ? QByteArray(data.constData(), data.size())
                                   : data);
    m_recordBytes += data.size();
    return true;
}

void FlipchartConverter::attachRecords()
{
    // Done only after the whole scan, since a later entry of the same name replaces the held one.
    m_graph->attachContents(m_records);
    m_records.clear();
    m_recordBytes = 0;
}

// Object files.

void FlipchartConverter::parseObjectFile(const QString &name, const QByteArray &data)
{
    Cursor cursor(data);
    if (cursor.raw(kObjectHeader.size()) != kObjectHeader) {
        qDebug() << "File parsing error - no Bamboo header was found";
        return;
    }
    cursor.skip(4);
    // The header's 8 bytes and the 4 skipped put the first byte at 12, the one place where 'O'
    // introduces a kind. The kind takes two bytes and four more are dropped, so that record is
    // walked from byte 19.
    while (!cursor.atEnd()) {
        const qint64 at = cursor.position;
        const quint8 byte = cursor.byte();
        if (byte == 'O' && at == 12) {
            const qint16 kind = cursor.int16();
            cursor.int32();
            walkRecord(name, kind, cursor);
            continue;
        }
        if (byte != 'p' && cursor.atEnd())
            break;
        // No kind is known here; -1 leaves the kind of the record as it is.
        walkRecord(name, -1, cursor);
    }
}

void FlipchartConverter::walkRecord(const QString &name, qint16 kind, Cursor &cursor)
{
    quint32 id = 0;
    FlipchartRecord *record = m_graph->findOrCreate(name, kind, &id);
    if (!record) {
        qDebug().noquote() << "**Failed to locate/create vertex for:" << name;
        // The rest of the file is of no use without its record.
        cursor.seek(cursor.data.size());
        return;
    }
    // Fills in a kind that is still 0; one already known is not overwritten.
    if (record->kind == 0 && kind > 0)
        record->kind = kind;
    int gate = kLayerUnset;
    const QString child = QStringLiteral("%1.ir");
    // Markers are two letters, found by sliding a window over the bytes: "pP", "mP" and "pC" start
    // a field, and "ro" ends the record.
    char first = char(cursor.byte());
    char second = char(cursor.byte());
    while (true) {
        if (first == 'r' && second == 'o')
            return;
        if (second == 'P' && (first == 'p' || first == 'm')) {
            const qint64 at = cursor.position;
            const qint32 tag = cursor.int32();
            // The position is that of the tag, just behind the marker, and its sign tells the two
            // markers apart: "mP" at bytes 20 and 21 is stored as -22, "pP" there as 22. It is
            // never 0, so the sign is not lost.
            record->addField(tag, first == 'm' ? -at : at);
            if (first == 'm') {
                if (tag == kTagChild) {
                    const qint32 n = cursor.int32();
                    if (n != 0)
                        m_graph->addEdge(name, child.arg(n), kind, 0, true, true);
                }
            } else if (tag == kTagChild || tag == kTagChildB || tag == kTagChildC) {
                const qint32 n = cursor.int32();
                if (n != 0)
                    m_graph->addEdge(name, child.arg(n), kind, 0, true, true);
            } else if (tag == kTagLayerGate) {
                // Read as signed, so 0xFF becomes -1 and keeps the gate closed. An open gate lets
                // one layer value through and is then reset, so a second layer needs a gate of its
                // own.
                gate = qint8(cursor.byte());
            } else if (tag == kTagLayer) {
                if (gate >= 0) {
                    record->layer = cursor.int32();
                    gate = kLayerUnset;
                }
            } else if (tag == kTagOrder) {
                record->order = truncated(cursor.float64());
            } else if (tag == kTagMedia && name.endsWith(QLatin1String(".ir"))) {
                readMediaReference(name, id, kind, at, cursor);
            }
        } else if (first == 'p' && second == 'C') {
            // Only the position is kept; the value is not read here and is scanned like any other
            // bytes.
            const qint64 at = cursor.position;
            record->addField(cursor.int32(), at);
        }
        if (cursor.atEnd())
            return;
        // After a field, first becomes the 'P' or 'C' of its marker. No marker starts with those,
        // so none can be pieced together across a value that was read.
        first = second;
        second = char(cursor.byte());
    }
}

void FlipchartConverter::readMediaReference(const QString &name, quint32 id, qint16 kind,
                                            qint64 tagPosition, Cursor &cursor)
{
    // The name's length is at offset 6 from the tag, so its text would start at offset 10. The
    // letters "po" there mean that no name is read, and the scan goes on behind them.
    cursor.seek(tagPosition + 10);
    const quint8 p = cursor.byte();
    const quint8 o = cursor.byte();
    if (p == 'p' && o == 'o') {
        cursor.seek(tagPosition + 12);
        return;
    }
    cursor.seek(tagPosition + 6);
    QString media = cursor.string();
    if (media.isEmpty())
        return;
    const bool sourceOk = existsInOutput(name);
    bool mediaOk = existsInOutput(media);
    FlipchartRecord *record = m_graph->record(id);
    QString ending;
    // When the named file is absent, a record of kind 10 falls back to its own number: "photo.PNG"
    // on record number 7 becomes "7.png", if that exists.
    if (record && record->kind == 10 && !mediaOk && isMediaFile(media, &ending)) {
        const QString numbered = QString::number(record->number) + QLatin1Char('.') + ending;
        if (existsInOutput(numbered)) {
            media = numbered;
            mediaOk = true;
        }
    }
    m_graph->addEdge(name, media, kind, 0, sourceOk, mediaOk);
    QString mediaEnding;
    // This looks for a file named after the record's id, not its number, and uses the ending of
    // the name settled on above.
    if (record && isMediaFile(media, &mediaEnding)
        && existsInOutput(QString::number(id) + QLatin1Char('.') + mediaEnding)) {
        record->appendMedia(mediaEnding);
        if (sourceOk && !mediaOk)
            m_graph->addEdge(media, name, 0, kind, false, true);
    }
}

// Lists.

void FlipchartConverter::parsePageList(const QString &name, const QByteArray &data)
{
    qDebug().noquote() << "Reading IN file:" << name;
    Cursor cursor(data);
    if (cursor.raw(kListHeader.size()) != kListHeader) {
        qDebug() << "File parsing error - no # culm # header was found";
        return;
    }
    qDebug() << "IN Header looks correct";
    cursor.skip(4);
    int items = 0;
    while (true) {
        const quint8 byte = cursor.byte();
        if (byte == 'N') {
            const qint32 n = cursor.int32();
            // The first entry stands for the list itself and its number is not used. Pages are
            // numbered from the second on: entries 5, 8 and 9 give 8.fpg order 1 and 9.fpg order
            // 2.
            if (items == 0) {
                if (FlipchartRecord *list = m_graph->findOrCreate(name, 0, nullptr))
                    list->order = 0;
            } else {
                quint32 id = 0;
                if (FlipchartRecord *page
                    = m_graph->findOrCreate(QString::number(n) + QStringLiteral(".fpg"), 0, &id)) {
                    m_graph->addEdge(FlipchartGraph::pageListId, id);
                    page->order = items;
                }
            }
            // Counted even when no record came back, so the pages after it keep their places.
            ++items;
        } else if (cursor.atEnd()) {
            // Past the end byte() gives 0, which is not 'N', so the loop always gets here.
            return;
        }
    }
}

void FlipchartConverter::parseListFile(const QString &name, const QByteArray &data)
{
    qDebug().noquote() << "Reading IN file:" << name;
    Cursor cursor(data);
    if (cursor.raw(kListHeader.size()) != kListHeader) {
        qDebug() << "File parsing error - no # culm # header was found";
        return;
    }
    qDebug() << "IN Header looks correct";
    cursor.skip(4);
    while (!cursor.atEnd()) {
        if (cursor.byte() == 'N') {
            // The values are dropped and the graph is not touched. Reading them keeps an 'N'
            // inside these six bytes from being taken for the next entry.
            cursor.int16();
            cursor.int16();
            cursor.int16();
        }
    }
}
