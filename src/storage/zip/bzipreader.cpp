/*
 * Lists, reads and unpacks the entries of a zip archive on top of a private object that holds the
 * device, the scanned records and the last error. Calls that need the directory have it scanned
 * first, then find a record by name or index and let the private object unpack it. An entry's
 * claimed sizes are checked, and charged to the current document's budget if there is one, before
 * its data is unpacked. Unpacking a whole archive works in two passes: a plan made from the
 * entries' names and sizes, then the writing, folders before files. Failures return false or an
 * empty value and leave their reason in the shared error text.
 */
#include "bzipreader.h"

#include "bzipreaderprivate.h"

#include "base/documentbudget.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Caps for archives from outside: together they bound what one extraction can write.
constexpr qint64 kMaxTotalSize = qint64(4) << 30;
// fileData() holds the entry in memory; larger entries are streamed with saveFileData().
constexpr qint64 kMaxInMemorySize = qint64(1) << 30;
// An entry that claims 900 MiB starts with 64 MiB reserved, and the array grows further only as
// data really arrives.
constexpr qint64 kInitialReserve = qint64(64) << 20;

// BZipReader is no QObject and has no tr() of its own. The context string must stay "BZipReader",
// or existing translations are no longer found.
QString tr(const char *text)
{
    return QCoreApplication::translate("BZipReader", text);
}

// Errors without a counterpart in Status, such as a resource error, come out as the general
// FileError.
BZipReader::Status statusFromFileError(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError:
        return BZipReader::NoError;
    case QFileDevice::ReadError:
        return BZipReader::FileReadError;
    case QFileDevice::OpenError:
        return BZipReader::FileOpenError;
    case QFileDevice::PermissionsError:
        return BZipReader::FilePermissionsError;
    default:
        return BZipReader::FileError;
    }
}

// One entry of extractAll(), checked before anything is written.
struct PlannedEntry
{
    // Position in the private object's records. It stays valid because nothing rescans the
    // directory between planning and writing.
    int index;
    // The stored name without its empty and "." parts: "a//./b/" becomes "a/b".
    QString relativePath;
    // Also set for a name that ends in a slash, whatever the entry's attributes say.
    bool isDir;
};

// False when an existing part of the path below root is a link, which could lead a
// write out of the destination.
bool pathStaysInside(const QString &root, const QString &relativePath)
{
    // The closing slash makes the prefix test exact: without it, a root of /tmp/out would also
    // accept /tmp/outside. A root of "/" already has its slash and must not get a second one.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!QDir::cleanPath(prefix + relativePath).startsWith(prefix))
        return false;
    // Walks down one part at a time: for a/b/c it tests a, then a/b, then a/b/c, so a link
    // standing where the file itself should go is found too. Parts that do not exist yet pass.
    QString current = prefix;
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        current += part;
        if (QFileInfo(current).isSymLink())
            return false;
        current += QLatin1Char('/');
    }
    return true;
}

// Takes an entry's unpacked size from the budget of the document being read, if any; false
// with the reason set once the document has unpacked all it may.
bool takeFromBudget(BZipReaderPrivate *d, int index)
{
    // Without a current document nothing is counted. The claimed size can be charged before
    // unpacking because extractRecord() fails on an entry whose data turns out to have another
    // size.
    DocumentBudget *budget = DocumentBudget::current();
    if (!budget || budget->takeUnpackedBytes(d->records.at(index).uncompressedSize))
        return true;
    return d->fail(QCoreApplication::translate(
                           "BZipReader", "Entry \"%1\" is left out: the document has unpacked "
                                         "all that one document may.")
                           .arg(d->storedName(index)));
}

// Why an entry's stored name may not be used (absolute, or leaving its folder); empty when it may.
QString pathProblem(const QString &stored)
{
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:[/\\\\]"));
    if (stored.startsWith(QLatin1Char('/')) || stored.startsWith(QLatin1Char('\\'))
        || stored.contains(driveLetter))
        return QCoreApplication::translate("BZipReader", "Entry \"%1\" has an absolute path.")
                .arg(stored);
    // Both kinds of slash separate parts, so "a\..\b" is caught as well. Only a whole part counts:
    // "a..b" passes.
    const QStringList parts = stored.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    if (parts.contains(QStringLiteral("..")))
        return QCoreApplication::translate("BZipReader",
                                           "Entry \"%1\" points outside the destination folder.")
                .arg(stored);
    return QString();
}
} // namespace

BZipReader::FileInfo::FileInfo()
    : isDir(false)
    , isFile(false)
    , isSymLink(false)
    , crc(0)
    , size(0)
{
}

BZipReader::BZipReader(const QString &fileName, QIODevice::OpenMode mode)
{
    // A failed open is not reported to the caller directly; it has to ask status(). The archive is
    // taken to start at the file's first byte, hence the offset 0.
    auto *file = new QFile(fileName);
    file->open(mode);
    d = std::make_unique<BZipReaderPrivate>(file, true, 0);
    d->status = statusFromFileError(file->error());
}

// The position is read once, here, so the caller may move the device later without changing where
// the archive begins. A null device gets the offset 0 and is reported by scanDirectory().
BZipReader::BZipReader(QIODevice *device)
    : d(std::make_unique<BZipReaderPrivate>(device, false, device ? device->pos() : 0))
{
    Q_ASSERT(device);
}

// Defined here because unique_ptr can only delete BZipReaderPrivate where that type is complete.
BZipReader::~BZipReader() = default;

bool BZipReader::isReadable() const
{
    return d->device && d->device->isReadable();
}

bool BZipReader::exists() const
{
    // Only a file can be missing on disk; with another kind of device, or none, the answer is
    // true.
    auto *file = qobject_cast<QFile *>(d->device.data());
    return file ? file->exists() : true;
}

QVector<BZipReader::FileInfo> BZipReader::entries() const
{
    // When the scan stops at damage, the records read before it are still listed. A refused
    // archive lists nothing.
    d->scanDirectory();
    QVector<FileInfo> list;
    list.reserve(d->records.size());
    for (int index = 0; index < d->records.size(); ++index)
        list.append(d->fileInfoAt(index));
    return list;
}

int BZipReader::entryCount() const
{
    d->scanDirectory();
    return d->records.size();
}

BZipReader::FileInfo BZipReader::entryAt(int index) const
{
    d->scanDirectory();
    // The default FileInfo has none of its type bits set, so isValid() is false for an index out
    // of range.
    if (index < 0 || index >= d->records.size())
        return FileInfo();
    return d->fileInfoAt(index);
}

bool BZipReader::saveFileData(const QString &fileName, QIODevice *device) const
{
    d->scanDirectory();
    const int index = d->findRecord(fileName);
    // A refused archive has had its records cleared, so no name is found in it. The refusal is
    // then the true reason, not a missing entry.
    if (index < 0)
        return d->setError(d->refusal.isEmpty()
                                   ? tr("The archive has no entry \"%1\".").arg(fileName)
                                   : d->refusal);
    // The order matters: an entry that fails its checks takes nothing from the document's budget.
    if (!d->checkExtractable(index) || !takeFromBudget(d.get(), index))
        return false;
    // Each entry written out on its own is a file more in the folder of the document's import.
    if (DocumentBudget *budget = DocumentBudget::current(); budget && !budget->takeReference())
        return d->setError(tr("Entry \"%1\" is left out: the document has unpacked as many "
                              "files as one document may.")
                                   .arg(fileName));
    return d->extractRecord(index, device);
}

qint64 BZipReader::entrySize(const QString &fileName) const
{
    d->scanDirectory();
    const int index = d->findRecord(fileName);
    return index < 0 ? -1 : d->records.at(index).uncompressedSize;
}

QByteArray BZipReader::fileData(const QString &fileName) const
{
    d->scanDirectory();
    const int index = d->findRecord(fileName);
    if (index < 0) {
        d->setError(d->refusal.isEmpty() ? tr("The archive has no entry \"%1\".").arg(fileName)
                                         : d->refusal);
        return QByteArray();
    }
    // An entry that could never be extracted is not handed out either (zip-slip names).
    const QString problem = pathProblem(d->storedName(index));
    // Nothing is written to disk here, but a caller may use the name as a path, so this call
    // refuses the same names as extractAll().
    if (!problem.isEmpty()) {
        d->fail(problem);
        return QByteArray();
    }
    // Sizes are only claims until checked against the entry's data and the file.
    if (!d->checkExtractable(index))
        return QByteArray();
    const qint64 size = d->records.at(index).uncompressedSize;
    // Tested before the budget is charged, so an entry too large for memory costs the document
    // nothing.
    if (size > kMaxInMemorySize) {
        d->fail(tr("Entry \"%1\" is too large to be read into memory.").arg(fileName));
        return QByteArray();
    }
    if (!takeFromBudget(d.get(), index))
        return QByteArray();
    QByteArray data;
    // Even a plausible size is only reserved up to a modest start.
    data.reserve(int(qMin(size, kInitialReserve)));
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Data unpacked before a failure is dropped. An empty entry gives an empty array too, so
    // emptiness alone does not tell a caller that reading failed.
    if (!d->extractRecord(index, &buffer))
        return QByteArray();
    buffer.close();
    return data;
}

bool BZipReader::extractAll(const QString &destinationDir) const
{
    d->scanDirectory();
    // Unlike the calls for a single entry, this one needs a directory read to its end. The text
    // below covers a status that was set without a message.
    if (d->status != NoError || !d->directoryComplete) {
        if (d->errorString.isEmpty())
            d->setError(tr("The archive cannot be read."));
        qWarning("BZip: %s", qUtf8Printable(d->errorString));
        return false;
    }
    if (d->records.size() > BZipPrivate::MaxEntries)
        return d->fail(tr("The archive holds more than %1 entries.").arg(BZipPrivate::MaxEntries));

    // Check every entry before the first byte is written, so that a hostile archive
    // leaves nothing behind.
    QVector<PlannedEntry> plan;
    qint64 total = 0;
    for (int index = 0; index < d->records.size(); ++index) {
        const QString stored = d->storedName(index);
        const FileInfo info = d->fileInfoAt(index);
        // A NUL character cannot be part of a file name. The message gives the index because such
        // a name cannot be shown.
        if (stored.isEmpty() || stored.contains(QChar(0)))
            return d->fail(tr("Entry %1 has no usable name.").arg(index));
        const QString problem = pathProblem(stored);
        if (!problem.isEmpty())
            return d->fail(problem);
        // fileInfoAt() leaves the type bits unset when the entry comes from a host system it does
        // not know.
        if (!info.isValid())
            return d->fail(tr("Entry \"%1\" has a format that is not supported.").arg(stored));
        if (info.isSymLink)
            return d->fail(tr("Entry \"%1\" is a link; links are not extracted.").arg(stored));
        if (!d->checkExtractable(index))
            return false;

        QStringList kept;
        for (const QString &part : stored.split(QLatin1Char('/'))) {
            if (!part.isEmpty() && part != QLatin1String("."))
                kept.append(part);
        }
        const bool isDir = info.isDir || stored.endsWith(QLatin1Char('/'));
        // A name such as "./" leaves no part at all. For a folder that means the destination,
        // which is created anyway; a file needs a name.
        if (kept.isEmpty()) {
            if (isDir)
                continue; // the destination itself
            return d->fail(tr("Entry \"%1\" has no usable name.").arg(stored));
        }
        // The sum is tested after each addition, so it is at most 4 GiB before the next one. With
        // three entries of 2 GiB, the second reaches 4 GiB and passes, the third is refused.
        total += info.size;
        if (total > kMaxTotalSize)
            return d->fail(tr("The archive would unpack to more than 4 GiB."));
        // Only compared at this point; the bytes are taken once the plan is complete, so an
        // archive refused halfway takes nothing from the budget.
        DocumentBudget *budget = DocumentBudget::current();
        if (budget && total > budget->unpackedBytesLeft()) {
            budget->noteLeftOut(DocumentBudget::UnpackedBytes);
            return d->fail(tr("The archive would unpack to more than one document may."));
        }
        plan.append({index, kept.join(QLatin1Char('/')), isDir});
    }

    if (DocumentBudget *budget = DocumentBudget::current())
        budget->takeUnpackedBytes(total);
    if (!QDir().mkpath(destinationDir))
        return d->fail(tr("The folder \"%1\" cannot be created.").arg(destinationDir));
    // pathStaysInside() compares text, so the root must be absolute and free of "." and ".."
    // parts.
    const QString root = QDir::cleanPath(QFileInfo(destinationDir).absoluteFilePath());
    QDir rootDir(root);

    for (const PlannedEntry &entry : qAsConst(plan)) {
        if (!entry.isDir)
            continue;
        // This looks at what is on the disk, so it belongs right before the write and not into the
        // plan.
        if (!pathStaysInside(root, entry.relativePath))
            return d->fail(
                    tr("Entry \"%1\" would be written through a link.").arg(entry.relativePath));
        if (!rootDir.mkpath(entry.relativePath))
            return d->fail(tr("The folder \"%1\" cannot be created.").arg(entry.relativePath));
    }

    for (const PlannedEntry &entry : qAsConst(plan)) {
        if (entry.isDir)
            continue;
        if (!pathStaysInside(root, entry.relativePath))
            return d->fail(
                    tr("Entry \"%1\" would be written through a link.").arg(entry.relativePath));
        // Archives often leave their folders implicit; they are made here, inside root.
        const QString parent = QFileInfo(entry.relativePath).path();
        // path() gives "." for a name without a folder, which needs no mkpath(). For "a/b.txt" it
        // gives "a".
        if (parent != QLatin1String(".") && !rootDir.mkpath(parent))
            return d->fail(tr("The folder \"%1\" cannot be created.").arg(parent));
        // New files get the user's default permissions, never those of the archive.
        QFile file(rootDir.filePath(entry.relativePath));
        // An existing file is replaced. When two entries have the same path, the later one is what
        // remains.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return d->fail(tr("The file \"%1\" cannot be written.").arg(entry.relativePath));
        // Only the file that failed is removed; files and folders finished before it stay.
        if (!d->extractRecord(entry.index, &file)) {
            file.remove();
            return false;
        }
        file.close();
        // Buffered data may reach the disk only in close(), so an error such as a full disk can
        // show up as late as here.
        if (file.error() != QFileDevice::NoError) {
            file.remove();
            return d->fail(tr("The file \"%1\" cannot be written.").arg(entry.relativePath));
        }
    }
    return true;
}

BZipReader::Status BZipReader::status() const
{
    return d->status;
}

QString BZipReader::errorString() const
{
    return d->errorString;
}

QString BZipReader::refusal() const
{
    // Scans first, so the answer does not depend on an earlier call; status() and errorString()
    // report only what has happened so far.
    d->scanDirectory();
    return d->refusal;
}

// Does nothing: the device and the scanned records stay as they are.
void BZipReader::close() { }
