/*
 * Reads a document's header and package into its page description, and holds the size bounds that
 * both opening and saving go by. An open goes through the header, a password proof and
 * whole-package decryption if the document is protected, then the package's entry list, and only
 * then the description, so sizes are judged before that text is unpacked. A save is split into a
 * snapshot of records and media, and the writing of it. Failures while opening drop the package,
 * decrypted bytes and scan held in members, emit a signal and return an empty array.
 */
#include "tavrinfile.h"

#include "base/documentbudget.h"
#include "base/xmlruns.h"
#include "crypto.h"
#include "documentsnapshot.h"
#include "mediapacklist.h"
#include "openedpackage.h"
#include "pagedescriptionscan.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {
// The lengths of these two constants also set how many bytes readContent takes. With 7 and 4 bytes
// plus the one flag byte, an unprotected package begins at byte 12.
const QByteArray kMagic = QByteArrayLiteral("MTAVRIN");
const QByteArray kVersion = QByteArrayLiteral("0001");
// Encrypted under the password it proves; a wrong password does not give it back.
const QByteArray kCheckText = QByteArrayLiteral("Hk4Tz8Wq2Nm6Pd3");
// Compared with entry paths exactly, both when a package's sizes are checked and when the
// description is looked up.
const QString kPageDescription = QStringLiteral("pages.xml");
const QString kCipherName = QStringLiteral("aes-256-cbc");
constexpr int kCipherBlock = 16;
// Far beyond any real lesson: a page description of a few kilobytes packed may unpack to
// gigabytes of text, and all of it would be held and parsed.
constexpr qint64 kLargestPageDescription = qint64(128) << 20;
constexpr qint64 kLargestPageRecords = qint64(16) << 20;
// Zero means no override is set, so the built-in bound applies.
qint64 largestDescriptionSet = 0;
} // namespace

QByteArray TavrinFile::headerMagic()
{
    return kMagic;
}

QByteArray TavrinFile::headerVersion()
{
    return kVersion;
}

QByteArray TavrinFile::passwordCheckText()
{
    return kCheckText;
}

QString TavrinFile::cipherName()
{
    return kCipherName;
}

qint64 TavrinFile::largestPageDescription()
{
    return largestDescriptionSet > 0 ? largestDescriptionSet : kLargestPageDescription;
}

// A negative value is raised to 0 and so restores the built-in bound too. The override is shared
// by the whole process, not kept per document.
void TavrinFile::setLargestPageDescription(qint64 bytes)
{
    largestDescriptionSet = qMax<qint64>(0, bytes);
}

qint64 TavrinFile::largestUnpackedExcess()
{
    return DocumentBudget::lessonBounds().unpackedBytes;
}

QString TavrinFile::packageOversize(const QList<QPair<QString, qint64>> &entries, qint64 fileBytes)
{
    // Rounds up, so that a size just past a bound never reads as equal to it: 134217729 bytes are
    // shown as 129 MB against a limit of 128 MB.
    const auto megabytes
            = [](qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); };
    qint64 unpacked = 0;
    for (const QPair<QString, qint64> &entry : entries) {
        // The description has its own bound and its own advice, so it is reported at once, before
        // the total is considered.
        if (entry.first == kPageDescription && entry.second > largestPageDescription())
            return tr("its page description takes %1 MB, and a lesson holds at most %2 MB of it. "
                      "Pages with fewer objects, or fewer pages, make it smaller.")
                    .arg(megabytes(entry.second), megabytes(largestPageDescription()));
        unpacked += qMax<qint64>(0, entry.second);
    }
    // Entries that unpack to 50 MB from a file of 45 MB count as 5 MB of excess. Negative sizes on
    // either side count as nothing.
    const qint64 excess = unpacked - qMax<qint64>(0, fileBytes);
    if (excess <= largestUnpackedExcess())
        return QString();
    // The largest entries are named: those are what the teacher can make smaller.
    QList<QPair<QString, qint64>> largest = entries;
    std::sort(largest.begin(), largest.end(),
              [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList names;
    for (int i = 0; i < qMin(3, largest.size()); ++i)
        names << tr("%1 (%2 MB)").arg(largest.at(i).first, megabytes(largest.at(i).second));
    return tr("its content unpacks to %1 MB beyond its file, and a lesson holds at most %2 MB. "
              "The largest parts are %3.")
            .arg(megabytes(excess), megabytes(largestUnpackedExcess()),
                 names.join(QStringLiteral(", ")));
}

TavrinFile::TavrinFile(QObject *parent)
    : IOPages(parent)
{
    setSupportsPassword(true);
}

TavrinFile::~TavrinFile() = default;

// Returns an empty array so that readContent can return the call itself. The content is released
// before the signal, so whoever handles it finds no half-opened package.
QByteArray TavrinFile::refuse(const QString &message)
{
    releaseContent();
    emit loadError(message);
    return QByteArray();
}

bool TavrinFile::refuseSave(const QString &message)
{
    setSaveErrorText(message);
    return false;
}

void TavrinFile::releaseContent()
{
    m_package.reset();
    m_decryptedBytes = QByteArray();
    m_scan.reset();
}

// Writing.

bool TavrinFile::saveContent(const QString &password, QIODevice *device)
{
    // The result is used without a null check, which holds because prepareSave returns an object
    // on both of its paths.
    const std::shared_ptr<PreparedSave> content = prepareSave(password);
    if (!content->writeContent(device))
        return refuseSave(content->errorString());
    return true;
}

std::shared_ptr<PreparedSave> TavrinFile::prepareSave(const QString &password)
{
    MediaPackList media;
    // Media are collected only when the document stores them inside itself. Otherwise the list
    // stays empty, and so the test for missing files below passes.
    PageRecords pages = pageRecords(isInternalStorage() ? &media : nullptr);
    if (!media.missingFiles().isEmpty())
        return std::make_shared<DocumentSnapshot>(
                tr("The media file %1 cannot be packed into the document.")
                        .arg(media.missingFiles().join(QStringLiteral(", "))));
    return std::make_shared<DocumentSnapshot>(password, std::move(pages), std::move(media));
}

// Reading.

QByteArray TavrinFile::readContent(const QString &password, QIODevice *device)
{
    releaseContent();
    const QString name = QFileInfo(fileName()).fileName();
    const QString damaged = tr("The document %1 is damaged and cannot be opened.").arg(name);
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly))
        return refuse(tr("Unable to open file %1 for reading").arg(fileName()));

    // Reading starts where the device stands, so it must be at the start of the header. A file
    // shorter than the magic yields fewer bytes and fails the same comparison.
    if (device->read(kMagic.size()) != kMagic) {
        qCritical("This is not TAVRIN file or data are corrupted.");
        return refuse(tr("%1 is not a Tavrin document, or it is damaged.").arg(name));
    }
    const QByteArray version = device->read(kVersion.size());
    if (version.size() != kVersion.size())
        return refuse(damaged);
    // A different version is only logged and reading goes on; a truncated one was refused above.
    if (version != kVersion)
        qCritical("This file has different version from current one!");
    const QByteArray flag = device->read(1);
    if (flag.isEmpty())
        return refuse(damaged);
    qDebug().noquote() << "TavrinFile: password needed byte is:" << flag.toHex();

    // Any value but zero means protected. One length byte and the check block follow: with a block
    // of 16 bytes the encrypted package begins at byte 29.
    if (flag.at(0) != 0) {
        const QByteArray length = device->read(1);
        const int checkLength = length.isEmpty() ? 0 : quint8(length.at(0));
        QByteArray check = device->read(checkLength);
        if (checkLength == 0 || check.size() != checkLength)
            return refuse(damaged);
        // The block is decrypted in place, so the comparison below sees its plain text.
        decryptData(check, password);
        // A wrong password is not reported as damage: passwordNeeded is emitted instead of
        // loadError, and the empty result alone does not tell the two apart.
        if (check != kCheckText) {
            releaseContent();
            emit passwordNeeded();
            return QByteArray();
        }
        if (!decryptPackage(password, device))
            return refuse(tr("The protected document %1 is damaged: its content cannot be "
                             "decrypted.")
                                  .arg(name));
        m_package = OpenedPackage::fromBytes(m_decryptedBytes);
        // The package holds the only copy from here on.
        m_decryptedBytes = QByteArray();
    } else {
        m_package = OpenedPackage::fromDevice(device);
    }

    const QVector<BZipReader::FileInfo> entries = m_package->entries();
    // Asked before the test for an empty list, so that a reason given by the package reader wins
    // over the general message about damage.
    if (const QString refusal = m_package->reader() ? m_package->reader()->refusal() : QString();
        !refusal.isEmpty())
        return refuse(tr("The document %1 cannot be opened: %2").arg(name, refusal));
    if (entries.isEmpty()) {
        qWarning() << "Document package cannot be read:" << m_package->errorString();
        return refuse(damaged);
    }
    // The package as a whole must fit what the document may unpack, before any of it is read.
    const DocumentBudget *budget = DocumentBudget::current();
    // With a budget in force, only what it has left may be unpacked, not the full bound of a
    // lesson.
    const qint64 largest
            = budget ? budget->unpackedBytesLeft() : DocumentBudget::lessonBounds().unpackedBytes;
    qint64 unpacked = 0;
    qint64 descriptionSize = 0;
    for (const BZipReader::FileInfo &entry : entries) {
        // The cap keeps one absurd declared size from overflowing the sum, yet still lets it
        // exceed the bound: with 100 allowed, an entry of 5000 adds 101. Negative sizes add
        // nothing.
        unpacked += qBound<qint64>(0, entry.size, largest + 1);
        if (entry.filePath == kPageDescription)
            descriptionSize = entry.size;
    }
    // The same bound the writer checks a save against.
    if (!m_package->contains(kPageDescription))
        return refuse(tr("The document %1 is damaged: it holds no page description.").arg(name));
    if (unpacked > largest || descriptionSize > largestPageDescription()) {
        qWarning() << "Document refused: unpacked size" << unpacked << "page description"
                   << descriptionSize;
        return refuse(tr("The document %1 is too large to open: its content would unpack to "
                         "more than any lesson holds.")
                              .arg(name));
    }
    QByteArray pages = XmlRuns::shortened(m_package->fileData(kPageDescription));
    if (pages.isEmpty()) {
        qWarning() << "Page description cannot be read:" << m_package->errorString();
        return refuse(damaged);
    }
    // Without a current budget the description is returned uncut. With 1000 points per stroke, the
    // outline bound below comes to 1000 * 4 * 28 = 112000 bytes.
    if (DocumentBudget *reading = DocumentBudget::current()) {
        const DocumentBudget::Bounds &bounds = reading->bounds();
        // An outline of four times the points a stroke keeps (some 28 bytes of its record
        // each) is dropped whole; a shorter one keeps its first points. A page's records past
        // 16 MB hold more than its layout takes: the fullest real page has 1 MB.
        const PageDescriptionScan::RecordBounds recordBounds{
                bounds.charactersPerText, bounds.pointsPerStroke * 4 * 28, bounds.objectsPerPage,
                kLargestPageRecords};
        PageDescriptionScan::RecordCuts cuts;
        pages = PageDescriptionScan::withBoundedRecords(pages, recordBounds, &cuts);
        // Each kind of cut is noted once, however many records it touched.
        if (cuts.texts > 0)
            reading->noteLeftOut(DocumentBudget::Text);
        if (cuts.outlines > 0)
            reading->noteLeftOut(DocumentBudget::StrokePoints);
        if (cuts.objects > 0)
            reading->noteLeftOut(DocumentBudget::Objects);
    }
    return pages;
}

// Expects the device right after the check block and takes everything from there to its end as
// cipher text. On failure m_decryptedBytes may hold a partial result, which the caller's refuse()
// clears.
bool TavrinFile::decryptPackage(const QString &password, QIODevice *device)
{
    const qint64 remaining = device->size() - device->pos();
    // The cipher text is whole blocks, at least one, so any other length means a truncated or
    // altered file. This also keeps the lower limit of the chunk size below from exceeding its
    // upper one.
    if (remaining < kCipherBlock || remaining % kCipherBlock != 0)
        return false;
    crypto cipher;
    if (!cipher.initDec(kCipherName, password)) {
        qWarning("crypto object was not initialized for decryption");
        return false;
    }
    // Leaves room for the extra block, so that the buffer size below still fits an int.
    if (remaining > std::numeric_limits<int>::max() - kCipherBlock)
        return false;
    // Decrypted chunk by chunk straight into the one buffer the package is read from; the
    // plain text is never longer than the cipher text.
    m_decryptedBytes.resize(int(remaining) + kCipherBlock);
    const int chunk = int(qBound<qint64>(kCipherBlock, chunkSize(), remaining));
    QByteArray input(chunk, Qt::Uninitialized);
    qint64 consumed = 0;
    int produced = 0;
    while (consumed < remaining) {
        // A read may return less than asked for; the loop carries on with what came. Nothing at
        // all means the promised bytes are missing.
        const int size = int(device->read(input.data(), qMin<qint64>(chunk, remaining - consumed)));
        if (size <= 0)
            return false;
        // Counted before decrypting, so that the comparison with remaining is already true for the
        // last chunk.
        consumed += size;
        // The last chunk goes in with the final step, which fails when the padding does not
        // check out.
        const int written = cipher.decryptInto(
                input.constData(), size, m_decryptedBytes.data() + produced, consumed == remaining);
        if (written < 0)
            return false;
        produced += written;
    }
    // Cuts off the unused end of the buffer: 48 bytes of cipher text were given 64 bytes, and
    // their plain text is shorter. A package that decrypts to nothing counts as a failure.
    m_decryptedBytes.truncate(produced);
    return !m_decryptedBytes.isEmpty();
}
