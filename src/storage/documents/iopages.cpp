#include "iopages.h"

#include "base/diskutils.h"
#include "base/documentbudget.h"
#include "base/filereplacement.h"
#include "base/writejournal.h"
#include "bobjectaction.h"
#include "bpageaction.h"
#include "documentmediafolder.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "preparedsave.h"
#include "storage/native/crypto.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

namespace {
const QString kCipherName = QStringLiteral("aes-256-cbc");

// The wait cursor for as long as a load or save blocks the event loop.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    void restore()
    {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
        m_active = false;
    }

private:
    bool m_active = true;
};

void requireDocument(const BDocument *document)
{
    if (!document)
        qFatal("IOPages: BDocument is not set! Use setDocument method.");
}

std::function<qint64(const QString &)> &freeSpaceQuery()
{
    static std::function<qint64(const QString &)> query;
    return query;
}

// A write fails on a full disk with little more than a block or two left free for the user.
constexpr qint64 kFullDiskSlack = 1024 * 1024;

// Whether the disk that holds the file has run out of room: the write that failed is then
// named by its cause instead of by the part of the lesson it was writing.
bool diskIsFull(const QString &filename)
{
    const QString folder = QFileInfo(filename).absolutePath();
    const qint64 free = freeSpaceQuery() ? freeSpaceQuery()(folder) : DiskUtils::freeSpace(folder);
    return free != DiskUtils::UnknownSpace && free >= 0 && free < kFullDiskSlack;
}

QString fullDiskMessage(const QString &filename)
{
    const QFileInfo info(filename);
    return QCoreApplication::translate("IOPages",
                                       "There is not enough room for %1 on the disk that holds %2.")
            .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

// Writes through a temporary file beside the target that takes its place only once it is
// complete, with the old file's mode and owner: empty on success, else why the previous file
// was kept.
template<typename Write>
QString writeThroughSaveFile(const QString &filename, QFileDevice::Permissions permissions,
                             Write write)
{
    if (!FileReplacement::mayReplace(filename))
        return QCoreApplication::translate("IOPages", "%1 is read-only.")
                .arg(QFileInfo(filename).fileName());
    QSaveFile file(filename);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("Could not open %s for writing, error: %s", qUtf8Printable(filename),
                 qUtf8Printable(file.errorString()));
        if (diskIsFull(filename))
            return fullDiskMessage(filename);
        return file.errorString();
    }
    const SaveFileNote note(file);
    QString failure;
    if (!write(&file, &failure)) {
        // Asked while the unfinished file still takes its room. The file's own error may be
        // gone by now (a later seek clears it), so the disk itself is asked.
        if (diskIsFull(filename)) {
            qWarning("Writing %s failed: %s", qUtf8Printable(filename),
                     qUtf8Printable(failure.isEmpty() ? file.errorString() : failure));
            failure = fullDiskMessage(filename);
        }
        if (failure.isEmpty())
            failure = file.errorString();
        file.cancelWriting();
        return failure;
    }
    // What the file still buffers goes out while the unfinished file takes its room, so that a
    // disk that fills up now is told apart as well.
    if (!file.flush()) {
        failure = diskIsFull(filename) ? fullDiskMessage(filename) : file.errorString();
        file.cancelWriting();
        return failure;
    }
    if (permissions) {
        if (!file.setPermissions(permissions))
            return file.errorString();
    } else {
        FileReplacement::keepOwnerAndMode(file.handle(), filename);
    }
    if (!file.commit())
        return diskIsFull(filename) ? fullDiskMessage(filename) : file.errorString();
    DiskUtils::syncFolderOf(filename);
    return QString();
}
} // namespace

IOPages::IOPages(QObject *parent)
    : QObject(parent)
{
}

IOPages::~IOPages() = default;

void IOPages::setMetadata(const QString &key, const QVariant &value)
{
    m_metadata.insert(key, value);
}

void IOPages::resetDocumentState()
{
    m_metadata.clear();
    m_internalStorage = true;
}

QString IOPages::checkContent(const QByteArray &content) const
{
    Q_UNUSED(content)
    return QString();
}

void IOPages::releaseContent() { }

bool IOPages::reportLoadProgress(int pagesRead, int pageCount)
{
    if (m_loadCancelled)
        return false;
    emit loadProgress(pagesRead, pageCount);
    return !m_loadCancelled;
}

void IOPages::forEachPage(BPageAction &action)
{
    if (!m_document)
        return;
    const QList<BPage *> pages = m_document->pages();
    for (BPage *page : pages)
        action.apply(page);
}

void IOPages::forEachObject(BObjectAction &action)
{
    if (!m_document)
        return;
    const QList<BPage *> pages = m_document->pages();
    for (BPage *page : pages) {
        const QList<BObject *> objects = page->objectList(false, false);
        for (BObject *object : objects)
            action.apply(object);
    }
}

// Loading and saving.

bool IOPages::load(const QString &filename, const QString &password, bool clearDocument)
{
    WaitCursor cursor;
    requireDocument(m_document);
    m_fileName = filename;
    m_replacesDocument = clearDocument;
    m_loadCancelled = false;
    // One budget for everything the file brings; a file read inside another's load (a package
    // nested in a package) spends the outer one, which alone tells what was left out.
    const bool outermost = DocumentBudget::current() == nullptr;
    const std::shared_ptr<DocumentBudget> budget
            = outermost ? std::make_shared<DocumentBudget>() : DocumentBudget::currentShared();
    if (outermost)
        budget->allowFileBytes(QFileInfo(filename).size());
    const DocumentBudget::Scope budgetScope(budget);

    QString error;
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("Unable to open file %1 for reading").arg(filename);
        qWarning("Could not open %s for reading, error: %s", qUtf8Printable(filename),
                 qUtf8Printable(file.errorString()));
    } else {
        // What the open lesson decoded goes before this file decodes its own, so that two
        // lessons' pictures are never held at once; the lesson itself stays until this one is
        // whole, and should this file fail, its pictures are decoded again when shown.
        if (clearDocument)
            m_document->releaseDecodedPictures();
        const QByteArray content = readContent(password, &file);
        if (content.isEmpty()) {
            releaseContent();
            return false;
        }
        // A content that cannot be parsed must not cost the user the document on screen.
        error = checkContent(content);
        if (error.isEmpty()) {
            if (clearDocument) {
                resetDocumentState();
                m_document->clear();
                // The history of the document that goes would replay onto the new one.
                m_document->undoStack()->clear();
                DocumentMediaFolder::release(m_document);
            }
            // Building the pages is no step of the user's: each page made current while it is
            // read must not become an undo step.
            const bool wasRecording = m_document->isUndoRecording();
            m_document->setUndoRecording(false);
            m_readingPages = true;
            parseContent(content, clearDocument);
            m_readingPages = false;
            m_document->setUndoRecording(wasRecording);
            releaseContent();
            const QList<BPage *> pages = m_document->pages();
            for (BPage *page : pages)
                page->restoreParents();
            if (m_loadCancelled) {
                error = tr("Opening %1 was stopped.").arg(QFileInfo(filename).fileName());
                m_loadCancelled = false;
                // Half a document is no document: what replaced the old pages goes again.
                if (clearDocument) {
                    m_document->clear();
                    DocumentMediaFolder::release(m_document);
                }
            } else if (m_document->pageCount() > 0) {
                emit loaded(clearDocument);
                qDebug("File %s has been loaded", qUtf8Printable(filename));
                if (outermost && budget->anythingLeftOut()) {
                    const QString notice = budget->leftOutMessage(QFileInfo(filename).fileName());
                    qWarning().noquote() << notice;
                    emit loadNotice(notice);
                }
                return true;
            }
            if (error.isEmpty())
                error = tr("File %1 could not be loaded").arg(filename);
        }
    }
    releaseContent();
    qDebug().noquote() << error;
    cursor.restore();
    emit loadError(error);
    return false;
}

bool IOPages::load(const QString &filename, const QString &password)
{
    return load(filename, password, true);
}

bool IOPages::load(const QString &filename)
{
    return load(filename, QString(), true);
}

bool IOPages::save(const QString &filename, const QString &password)
{
    requireDocument(m_document);
    qDebug("Starting to save file %s", qUtf8Printable(filename));
    WaitCursor cursor;
    m_saveError.clear();

    const QString failure = writeThroughSaveFile(
            filename, {}, [this, &password](QIODevice *device, QString *why) {
                if (saveContent(password, device))
                    return true;
                *why = m_saveError;
                return false;
            });
    cursor.restore();
    return finishSave(filename, failure);
}

std::shared_ptr<PreparedSave> IOPages::prepareSave(const QString &password)
{
    Q_UNUSED(password)
    return nullptr;
}

QString IOPages::writeFile(const QString &filename, PreparedSave &content,
                           QFileDevice::Permissions permissions)
{
    return writeThroughSaveFile(filename, permissions, [&content](QIODevice *device, QString *why) {
        if (content.writeContent(device))
            return true;
        *why = content.errorString();
        return false;
    });
}

void IOPages::setFreeSpaceQuery(std::function<qint64(const QString &)> query)
{
    freeSpaceQuery() = std::move(query);
}

bool IOPages::finishSave(const QString &filename, const QString &failure)
{
    if (!failure.isEmpty()) {
        qWarning("Saving %s failed: %s", qUtf8Printable(filename), qUtf8Printable(failure));
        emit loadError(tr("Saving error: ") + failure);
        return false;
    }
    qDebug("File %s has been saved", qUtf8Printable(filename));
    return true;
}

bool IOPages::save(const QString &filename)
{
    return save(filename, QString());
}

// Encryption.

void IOPages::encryptData(QByteArray &data, const QString &password, bool final)
{
    crypto cipher;
    if (!cipher.initEnc(kCipherName, password)) {
        qWarning("crypto object was not initialized for encryption");
        return;
    }
    data = cipher.encrypt(data, final);
}

void IOPages::decryptData(QByteArray &data, const QString &password)
{
    crypto cipher;
    if (!cipher.initDec(kCipherName, password)) {
        qWarning("crypto object was not initialized for decryption");
        return;
    }
    data = cipher.decrypt(data, true);
}

#include "moc_iopages.cpp"
