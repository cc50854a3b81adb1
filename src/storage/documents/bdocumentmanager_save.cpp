#include "bdocumentmanager.h"

#include "iopages.h"
#include "model/bdocument.h"
#include "preparedsave.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include <sys/stat.h>

namespace {
// A recovery copy may hold a protected document's pages: only its owner may read it.
constexpr QFileDevice::Permissions kRecoveryPermissions
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr int kProgressIntervalMs = 250;
constexpr int kPollMs = 20;
constexpr qint64 kCopyChunk = 4 * 1024 * 1024;
// How long a writer held for a test waits for the test to end the program.
constexpr int kHoldLimitMs = 600000;
constexpr int kHoldStepMs = 50;

// Tests that end the program in the middle of a save name, in TAVRIN_HOLD_SAVE, the point at
// which the writer waits for them ("recovered": the recovery copy is on the disk; "written":
// the file's content is written but not yet in place). Without it nothing waits.
void holdForTest(const char *point)
{
    static const QByteArray wanted = qgetenv("TAVRIN_HOLD_SAVE");
    if (wanted.isEmpty() || wanted != point)
        return;
    const QByteArray line = QByteArray("Save held: ") + point + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    for (int waited = 0; waited < kHoldLimitMs; waited += kHoldStepMs)
        QThread::msleep(kHoldStepMs);
}

// The open descriptor of the file a worker writes, so that the window's thread can tell how
// large it has grown; -1 while none is open.
class WriteWatch
{
public:
    explicit WriteWatch(const QString &target)
        : m_target(target)
    {
    }
    // The file the save is for, whichever file a stage writes.
    QString target() const { return m_target; }
    void setHandle(int handle)
    {
        const QMutexLocker lock(&m_mutex);
        m_handle = handle;
    }
    qint64 written()
    {
        const QMutexLocker lock(&m_mutex);
        struct stat status
        {
        };
        if (m_handle < 0 || ::fstat(m_handle, &status) != 0)
            return m_finished;
        return m_finished + qint64(status.st_size);
    }
    // The file of a finished stage counts on in what the next one reports.
    void finishStage(const QString &fileName) { m_finished += QFileInfo(fileName).size(); }

private:
    const QString m_target;
    QMutex m_mutex;
    int m_handle = -1;
    qint64 m_finished = 0;
};

// Content written through another: shows the file it writes to the watch and, for tests, may
// hold once the content is written and before the file takes its place.
class WatchedSave : public PreparedSave
{
public:
    WatchedSave(std::shared_ptr<PreparedSave> content, WriteWatch *watch, const char *heldAfter)
        : m_content(std::move(content))
        , m_watch(watch)
        , m_heldAfter(heldAfter)
    {
    }

    bool writeContent(QIODevice *device) override
    {
        auto *file = qobject_cast<QFileDevice *>(device);
        if (file)
            m_watch->setHandle(file->handle());
        const bool written = m_content->writeContent(device);
        m_watch->setHandle(-1);
        if (!written)
            return fail(m_content->errorString());
        if (m_heldAfter)
            holdForTest(m_heldAfter);
        return true;
    }

private:
    std::shared_ptr<PreparedSave> m_content;
    WriteWatch *m_watch;
    const char *m_heldAfter;
};

// The bytes of a file already written, the recovery copy, as the content of another.
class FileBytes : public PreparedSave
{
public:
    explicit FileBytes(const QString &source)
        : m_source(source)
    {
    }

    bool writeContent(QIODevice *device) override
    {
        QFile source(m_source);
        if (!source.open(QIODevice::ReadOnly))
            return fail(source.errorString());
        QByteArray chunk;
        while (!source.atEnd()) {
            chunk = source.read(kCopyChunk);
            if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
                return fail(source.errorString());
            if (device->write(chunk) != chunk.size())
                return fail(device->errorString());
        }
        return true;
    }

private:
    QString m_source;
};

QString cleanPath(const QString &fileName)
{
    return fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
}

// Runs the write in a worker and waits for it, handling events meanwhile without the user's
// input, so that the window paints and tells the progress; the failure, empty on success. A test
// may hold the worker after the content is written or after the file is in place.
QString writeInWorker(BDocumentManager *manager, WriteWatch &watch, const QString &fileName,
                      const std::shared_ptr<PreparedSave> &content,
                      QFileDevice::Permissions permissions, const char *heldWritten,
                      const char *heldDone)
{
    auto watched = std::make_shared<WatchedSave>(content, &watch, heldWritten);
    auto failure = std::make_shared<QString>();
    QThread *worker = QThread::create([watched, fileName, permissions, failure, heldDone]() {
        *failure = IOPages::writeFile(fileName, *watched, permissions);
        if (failure->isEmpty() && heldDone)
            holdForTest(heldDone);
    });
    worker->setObjectName(QStringLiteral("DocumentSave"));
    QTimer progress;
    progress.setInterval(kProgressIntervalMs);
    QObject::connect(&progress, &QTimer::timeout, manager, [manager, &watch]() {
        emit manager->saveProgress(watch.target(), watch.written());
    });
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    worker->start();
    progress.start();
    // The window paints and the progress shows while the worker writes; what the user does
    // meanwhile waits until the file is written. Events are handled without an event loop of
    // their own, so that nothing the caller let go with deleteLater() goes in the middle.
    while (!worker->wait(kPollMs))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kPollMs);
    delete worker;
    QGuiApplication::restoreOverrideCursor();
    if (failure->isEmpty())
        watch.finishStage(fileName);
    return *failure;
}
} // namespace

bool BDocumentManager::save(const QString &fileName, SupportedFormats format,
                            const QString &password, const QString &recoveryCopy)
{
    if (m_saving) {
        qWarning("A save is already under way; %s is not saved now.", qUtf8Printable(fileName));
        return false;
    }
    IOPages *saver = saverFor(fileName, format);
    if (!saver)
        return false;
    // An auto-save copy being written reads the same media; it ends first.
    waitForCopy();
    const QScopedValueRollback<bool> saving(m_saving, true);
    const QScopedValueRollback<Operation> operation(m_operation, Operation::Saving);
    const quint64 changesBefore = m_changeCount;
    const bool protect = m_passwordEnabled && saver->supportsPassword();
    const QString key = protect ? password : QString();
    WriteWatch watch(fileName);
    qDebug("Starting to save file %s", qUtf8Printable(fileName));

    // The work goes to the recovery copy first: until the file itself is in place, a crash
    // leaves that copy for the next start to offer.
    bool recovered = false;
    IOPages *native = handler(TavrinFormat);
    const bool copyWanted
            = !recoveryCopy.isEmpty() && native && cleanPath(recoveryCopy) != cleanPath(fileName);
    if (copyWanted) {
        native->setDocument(m_currentDocument);
        const QString nativeKey
                = m_passwordEnabled && native->supportsPassword() ? password : QString();
        if (const std::shared_ptr<PreparedSave> content = native->prepareSave(nativeKey)) {
            const QString failure = writeInWorker(this, watch, recoveryCopy, content,
                                                  kRecoveryPermissions, nullptr, "recovered");
            recovered = failure.isEmpty();
            if (!recovered)
                qWarning("The recovery copy %s could not be written: %s",
                         qUtf8Printable(recoveryCopy), qUtf8Printable(failure));
        }
    }

    saver->setDocument(m_currentDocument);
    bool saved = false;
    std::shared_ptr<PreparedSave> content;
    if (recovered && format == TavrinFormat && saver == native)
        content = std::make_shared<FileBytes>(recoveryCopy);
    else
        content = saver->prepareSave(key);
    if (content) {
        saved = saver->finishSave(
                fileName, writeInWorker(this, watch, fileName, content, {}, "written", nullptr));
    } else {
        // A format that can only save in one go writes on this thread.
        saved = saver->save(fileName, key);
    }
    emit saveEnded();
    if (!saved)
        return false;
    rememberFile(fileName);
    // Whatever changed while the file was written is not in it.
    if (m_changeCount == changesBefore)
        setDocumentModified(false);
    else
        qInfo("The document changed while %s was written; it stays modified.",
              qUtf8Printable(fileName));
    emit fileSaved();
    return true;
}

void BDocumentManager::rememberFile(const QString &fileName)
{
    m_diskFile = cleanPath(fileName);
    m_diskIdentity = FileIdentity::of(m_diskFile);
}

bool BDocumentManager::changedOnDisk(const QString &fileName) const
{
    if (m_diskFile.isEmpty() || cleanPath(fileName) != m_diskFile)
        return false;
    const FileIdentity now = FileIdentity::of(m_diskFile);
    // A file deleted since holds nothing a save could overwrite.
    return now.exists() && now != m_diskIdentity;
}
