#include "orvixcontroller.h"

#include "core/settings.h"
#include "orvixaction.h"
#include "orvixboardaccess.h"
#include "orvixdownloader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {
constexpr qint64 kMegabyte = 1024 * 1024;
// Downloads from this size on are shown in the message hub as they come.
constexpr qint64 kProgressShownFrom = 64 * kMegabyte;
// Without an announced size, a note every so many bytes.
constexpr qint64 kProgressStepUnknown = 256 * kMegabyte;
OrvixController *g_controller = nullptr;
} // namespace

OrvixController *OrvixController::instance(QObject *parent)
{
    if (!g_controller)
        g_controller = new OrvixController(parent);
    return g_controller;
}

OrvixController::OrvixController(QObject *parent)
    : QObject(parent)
{
}

OrvixController::~OrvixController()
{
    clearQueue();
    if (g_controller == this)
        g_controller = nullptr;
}

OrvixAction *OrvixController::currentAction() const
{
    return queue.empty() ? nullptr : queue.front();
}

void OrvixController::enqueue(OrvixAction *action)
{
    queue.push_back(action);
    qDebug() << "Added to queue action" << action->id;
    QTimer::singleShot(0, this, &OrvixController::processQueue);
}

void OrvixController::clearQueue()
{
    while (!queue.empty()) {
        OrvixAction *action = queue.front();
        queue.erase(queue.begin());
        delete action;
    }
}

bool OrvixController::keepUnsavedDocument(QString *keptPath)
{
    OrvixBoardAccess *board = OrvixBoardAccess::instance();
    if (!board->hasUnsavedChanges())
        return true;
    const QString path = board->keepUnsavedDocument();
    if (path.isEmpty()) {
        const QString text
                = tr("The board was not cleared for a remote viewer: your unsaved document "
                     "could not be saved.");
        qWarning().noquote() << text;
        board->notifyTeacher(text);
        return false;
    }
    qDebug() << "Remote control: unsaved document saved to:" << path;
    if (keptPath)
        *keptPath = path;
    else
        announceKept(path);
    return true;
}

void OrvixController::announceKept(const QString &path)
{
    if (OrvixBoardAccess *board = OrvixBoardAccess::instance())
        board->notifyTeacher(tr("The board was changed by a remote viewer. Your unsaved document "
                                "was saved to:\n%1")
                                     .arg(path));
}

bool OrvixController::startViewing(bool newDocument)
{
    OrvixBoardAccess *board = OrvixBoardAccess::instance();
    if (!board) {
        errorString = QStringLiteral("Error, unable to start viewing mode");
        qDebug("Error, main window pointer empty.");
        return false;
    }
    if (newDocument && !keepUnsavedDocument())
        newDocument = false;
    viewing = board->startViewingMode(newDocument);
    return viewing;
}

void OrvixController::stopViewing(bool newDocument)
{
    if (OrvixAction *action = currentAction(); action && action->isOpenFile())
        action->stopTimer();
    OrvixBoardAccess *board = OrvixBoardAccess::instance();
    if (!board) {
        qDebug("Error, main window pointer empty.");
        return;
    }
    if (newDocument && !keepUnsavedDocument())
        newDocument = false;
    board->stopViewingMode(newDocument);
    viewing = false;
}

void OrvixController::processQueue()
{
    OrvixAction *action = currentAction();
    if (!action) {
        qDebug("Action queue processed.");
        return;
    }
    if (!action->isOpenFile())
        return;
    QString name = action->srcFile;
    if (name.startsWith(QLatin1String("http"))) {
        // The download belongs to its request: a later request deletes both.
        auto *downloader = new OrvixDownloader(QUrl(name), action);
        connect(downloader, &OrvixDownloader::onDownloaded, this,
                &OrvixController::onFileDownloaded);
        connect(downloader, &OrvixDownloader::failed, this, &OrvixController::onDownloadFailed);
        connect(downloader, &OrvixDownloader::progress, this, &OrvixController::onDownloadProgress);
        action->srcFile = downloader->fileName();
        qDebug() << "Remote file path:" << action->srcFile;
        return;
    }
    name = QFileInfo(name).fileName();
    action->srcFile = Settings::instance()->savePath() + name;
    openDocument(action->srcFile);
    qDebug() << "Local file path:" << action->srcFile;
}

void OrvixController::onFileDownloaded()
{
    OrvixAction *action = currentAction();
    auto *downloader = qobject_cast<OrvixDownloader *>(sender());
    if (!action) {
        qDebug("Warning, open file downloaded queue empty.");
        if (downloader)
            downloader->deleteLater();
        return;
    }
    QString path = action->srcFile;
    QString shown;
    if (downloader) {
        downloader->deleteLater();
        if (downloader->parent() != action)
            return;
        path = downloader->fileName();
        shown = downloader->shownAddress();
    }
    // A download that is no document is of no further use.
    if (!openDocument(path, shown) && downloader)
        QFile::remove(path);
}

void OrvixController::onDownloadFailed()
{
    auto *downloader = qobject_cast<OrvixDownloader *>(sender());
    if (!downloader)
        return;
    downloader->deleteLater();
    if (downloader->parent() != currentAction())
        return;
    if (OrvixBoardAccess *board = OrvixBoardAccess::instance()) {
        if (downloader->isTooLarge())
            board->notifyTeacher(tr("A document asked for by a remote viewer is larger than %1 MB "
                                    "and was not fetched: %2")
                                         .arg(OrvixDownloader::maxBytes() / kMegabyte)
                                         .arg(downloader->shownAddress()));
        else
            board->notifyTeacher(
                    tr("A document asked for by a remote viewer could not be fetched: %1")
                            .arg(downloader->shownAddress()));
    }
}

void OrvixController::onDownloadProgress(qint64 received, qint64 total)
{
    auto *downloader = qobject_cast<OrvixDownloader *>(sender());
    OrvixBoardAccess *board = OrvixBoardAccess::instance();
    if (!downloader || !board || downloader->parent() != currentAction())
        return;
    // Small documents arrive before a note could be read.
    const bool known = total > 0;
    if ((known ? total : received) < kProgressShownFrom)
        return;
    const qint64 step = known ? received * 4 / total : received / kProgressStepUnknown;
    const QVariant shown = downloader->property("shownStep");
    if (shown.isValid() && shown.toLongLong() >= step)
        return;
    downloader->setProperty("shownStep", step);
    if (known && step >= 4)
        return;
    board->notifyTeacher(
            known ? tr("Fetching the document a remote viewer asked for: %1, %2 of %3 MB")
                            .arg(downloader->shownAddress())
                            .arg(received / kMegabyte)
                            .arg(total / kMegabyte)
                  : tr("Fetching the document a remote viewer asked for: %1, %2 MB so far")
                            .arg(downloader->shownAddress())
                            .arg(received / kMegabyte));
}

bool OrvixController::acceptOpenFile(OrvixAction *action)
{
    // A download is looked at once it has come; the viewer's reply cannot wait for it.
    if (action->srcFile.startsWith(QLatin1String("http")))
        return true;
    // Only a document inside the documents folder opens.
    action->srcFile = Settings::instance()->savePath() + QFileInfo(action->srcFile).fileName();
    if (!checkDocument(action->srcFile, QString()))
        return false;
    m_checkedPath = action->srcFile;
    return true;
}

bool OrvixController::checkDocument(const QString &path, const QString &shownName)
{
    const QString shown = shownName.isEmpty() ? QFileInfo(path).fileName() : shownName;
    // Never the folder itself or its parent.
    const QFileInfo info(path);
    const QString name = info.fileName();
    OrvixBoardAccess *board = OrvixBoardAccess::instance();
    if (!info.isFile() || name.isEmpty() || name == QLatin1String(".")
        || name == QLatin1String("..")) {
        qDebug() << "Error, file don't exists:" << path;
        errorString = QStringLiteral("Error, the file does not exist.");
        if (board)
            board->notifyTeacher(tr("A document asked for by a remote viewer could not be "
                                    "found: %1")
                                         .arg(shown));
        return false;
    }
    if (!board) {
        qDebug("Error, main window pointer empty.");
        errorString = QStringLiteral("Error, the board cannot be reached.");
        return false;
    }
    if (board->isPasswordProtected(path)) {
        qDebug() << "Error, protected by a password:" << path;
        errorString = QStringLiteral("Error, the file is protected by a password.");
        board->notifyTeacher(tr("A document asked for by a remote viewer could not be opened: "
                                "%1\nIt is protected by a password: open it on the board to "
                                "give its password.")
                                     .arg(shown));
        return false;
    }
    // Checked before anything changes: a file that cannot be opened leaves viewing mode, the
    // board and its document as they were.
    const QString problem = board->checkDocument(path);
    if (!problem.isEmpty()) {
        qDebug().noquote() << "Error, not a document:" << path << problem;
        errorString = QStringLiteral("Error, the file cannot be opened.");
        board->notifyTeacher(tr("A document asked for by a remote viewer could not be opened: "
                                "%1\n%2")
                                     .arg(shown, problem));
        return false;
    }
    return true;
}

bool OrvixController::openDocument(QString path, const QString &shownName)
{
    // A file checked as the viewer asked for it is not read a second time.
    const bool checked = !m_checkedPath.isEmpty() && path == m_checkedPath;
    m_checkedPath.clear();
    if (!checked && !checkDocument(path, shownName))
        return false;
    OrvixBoardAccess *board = OrvixBoardAccess::instance();
    if (!board)
        return false;
    // The opened file replaces the board's document, so unsaved work is kept first; when
    // that fails the teacher's document stays and nothing opens. The teacher hears of the
    // copy once the file has replaced the document (openEnded).
    if (!m_keptPath.isEmpty())
        announceKept(std::exchange(m_keptPath, QString()));
    if (!keepUnsavedDocument(&m_keptPath))
        return false;
    // Viewing starts over the lesson rather than over a new document: the load replaces the
    // lesson once the file has been read, and a load that fails leaves it on the board, where
    // the viewing begun for it ends again (openEnded).
    m_viewingStartedByOpen = false;
    if (!viewing) {
        viewing = board->startViewingMode(false);
        m_viewingStartedByOpen = viewing;
    }
    m_opening = true;
    m_openFailed = false;
    board->openFile(path);
    return !m_openFailed;
}

void OrvixController::openEnded(bool opened)
{
    if (!m_opening)
        return;
    m_opening = false;
    const bool startedHere = m_viewingStartedByOpen;
    m_viewingStartedByOpen = false;
    const QString kept = std::exchange(m_keptPath, QString());
    OrvixBoardAccess *board = OrvixBoardAccess::instance();
    if (opened) {
        if (!kept.isEmpty())
            announceKept(kept);
        // The first page is shown for its whole delay from the moment it is there.
        OrvixAction *action = currentAction();
        if (action && action->isOpenFile() && action->delay != -1) {
            connect(action, &OrvixAction::switchPage, this, &OrvixController::onSwitchPage,
                    Qt::UniqueConnection);
            action->restartTimer();
        }
        return;
    }
    m_openFailed = true;
    qDebug("Remote control: the document was not opened.");
    // The lesson was not replaced: while it is still on the board with its changes, the copy
    // written for it is not needed and not announced.
    if (!kept.isEmpty()) {
        if (board && board->hasUnsavedChanges())
            QFile::remove(kept);
        else
            announceKept(kept);
    }
    if (OrvixAction *action = currentAction(); action && action->isOpenFile())
        action->stopTimer();
    // The bar and the teacher's pen come back over the lesson that stayed.
    if (startedHere && viewing)
        stopViewing(false);
}

void OrvixController::onSwitchPage()
{
    OrvixBoardAccess *board = OrvixBoardAccess::instance();
    if (!board) {
        qDebug("Error, main window pointer empty.");
        return;
    }
    const int count = board->pageCount();
    const int next = board->currentPage() + 1;
    board->setCurrentPage(next < count ? next : 0);
}

#include "moc_orvixcontroller.cpp"
