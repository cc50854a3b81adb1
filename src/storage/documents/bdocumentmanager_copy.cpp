/*
 * Writes a copy of the current document, leaving the slow file writing to a worker thread.
 * saveCopy() prepares the content on the calling thread and starts the worker; the worker's
 * finished signal, or waitForCopy() ahead of it, leads to finishCopy(), which collects the
 * outcome, clears the shared copy state and emits copySaved(). A non-null m_copyThread marks a
 * copy under way, so there is one at a time.
 */
#include "bdocumentmanager.h"

#include "iopages.h"
#include "model/bdocument.h"
#include "preparedsave.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {
// A copy may hold a protected document's pages: only its owner may read it.
constexpr QFileDevice::Permissions kCopyPermissions
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

// True means the copy was taken on, not that it succeeded: the outcome comes with copySaved().
// False means that no such signal follows.
bool BDocumentManager::saveCopy(const QString &fileName, SupportedFormats format,
                                const QString &password)
{
    if (m_copyThread) {
        qDebug("Info: the previous copy of the document is still being written; %s is not "
               "saved now.",
               qUtf8Printable(fileName));
        return false;
    }
    IOPages *saver = saverFor(fileName, format);
    if (!saver)
        return false;
    saver->setDocument(m_currentDocument);
    const QString key = m_passwordEnabled && saver->supportsPassword() ? password : QString();

    // Everything that reads the board happens here, on the GUI thread.
    const std::shared_ptr<PreparedSave> content = saver->prepareSave(key);
    if (!content) {
        // A format that can only save in one go writes the copy at once.
        const bool saved = saver->save(fileName, key);
        if (saved)
            QFile::setPermissions(fileName, kCopyPermissions);
        // Queued, so that the caller hears of the result after this call has returned, just as it
        // does with a worker.
        QMetaObject::invokeMethod(
                this, [this, fileName, saved]() { emit copySaved(fileName, saved); },
                Qt::QueuedConnection);
        return true;
    }

    qDebug("Starting to save file %s", qUtf8Printable(fileName));
    m_copySaver = saver;
    m_copyFileName = fileName;
    // Shared with the worker, which fills it in; an empty string stands for success.
    auto failure = std::make_shared<QString>();
    m_copyFailure = failure;
    m_copyThread = QThread::create([content, fileName, failure]() {
        *failure = IOPages::writeFile(fileName, *content, kCopyPermissions);
    });
    m_copyThread->setObjectName(QStringLiteral("DocumentCopy"));
    connect(m_copyThread, &QThread::finished, this, &BDocumentManager::finishCopy);
    m_copyThread->start(QThread::LowPriority);
    return true;
}

bool BDocumentManager::isSavingCopy() const
{
    return m_copyThread != nullptr;
}

void BDocumentManager::waitForCopy()
{
    if (m_copyThread)
        finishCopy();
}

void BDocumentManager::finishCopy()
{
    // Reached twice for one copy when waitForCopy() came before the worker's own report.
    if (!m_copyThread)
        return;
    // The worker writes the failure text without a lock, so it may be read only once the thread
    // has ended.
    m_copyThread->wait();
    delete m_copyThread;
    m_copyThread = nullptr;
    const QString failure = m_copyFailure ? *m_copyFailure : QString();
    m_copyFailure.reset();
    const QString fileName = m_copyFileName;
    m_copyFileName.clear();
    // The saver may be gone by now; the failure is then reported from here.
    if (m_copySaver) {
        m_copySaver->finishSave(fileName, failure);
    } else if (!failure.isEmpty()) {
        qWarning("Saving %s failed: %s", qUtf8Printable(fileName), qUtf8Printable(failure));
        emit loadError(tr("Saving error: ") + failure, tr("Error"));
    }
    m_copySaver.clear();
    // Emitted last, with the copy state already cleared, so a slot may start the next copy at
    // once.
    emit copySaved(fileName, failure.isEmpty());
}
