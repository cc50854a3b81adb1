/*
 * Fetches the data files of OCR languages, has a helper process try to load each language, and
 * moves the files into the tessdata folder. The first tree item in the queue is the running
 * language and stays there until that language ends. processQueue() starts a language, finished()
 * leads from one file to the next, and finishLanguage() starts the load check, whose answer
 * reaches languageChecked() and then installLanguage(). A failure ends in reportError(), which
 * goes on with the next language, or in failDownload(), which empties the queue. Since the work is
 * asynchronous, m_reply, m_checking and m_cancel tell later calls what is under way.
 */
#include "languageupdater.h"

#include "core/downloadaddress.h"
#include "core/notification.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>

#include <memory>

namespace {
// Starts and ends with a slash, because baseUrl() strips the slashes from the end of the host and
// processQueue() appends the file name directly.
const QString kRemotePath
        = QStringLiteral("/tesseract-ocr/tessdata/bf82613055ebc6e63d9e3b438a5c234bfd638c93/");
// Keeps a file that is still arriving or unchecked apart from an installed one of the same
// language; the suffix goes when the file is renamed.
const QString kDownloadSuffix = QStringLiteral(".download");
// Looked for in the folder of the OCR engine plugin, see finishLanguage().
const QString kCheckProgram = QStringLiteral("tavrin_ocrcheck");
// The check's own CPU limit ends work that runs away; this deadline ends only a check stuck
// without working. A busy machine gives the check a small share of a core, so a good language
// can take minutes to load there: a short deadline would refuse it.
constexpr int kCheckTimeoutMs = 10 * 60 * 1000;
// Counted for each file: five redirects are followed and the sixth ends the download.
constexpr int kMaxRedirects = 5;
constexpr int kHttpOk = 200;
// The one status that finished() follows to another address; any other status except 200 ends in
// failDownload().
constexpr int kHttpFound = 302;
// Both roles are set on column 2 of the tree item. The received role is cleared when a language
// ends, so a value there means that a transfer has reported progress.
constexpr int kReceivedRole = Qt::UserRole;
constexpr int kExpectedRole = Qt::UserRole + 1;

// Gives the part of the address that all files of a language share. A host typed with spaces
// around it or with several slashes at its end gives the same result as a plain one.
QString baseUrl()
{
    QString host = Settings::instance()->ocrLanguageHost.trimmed();
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host + kRemotePath;
}
} // namespace

// Only the tables are made here; the network manager and the file object wait for the first
// download.
LanguageUpdater::LanguageUpdater(QObject *parent)
    : QObject(parent)
{
    fillLanguageTable();
    fillLanguageFiles();
}

LanguageUpdater::~LanguageUpdater()
{
    // The reply is disconnected before abort(), because abort() emits its signals at once and
    // finished() would otherwise run on an object that is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    if (m_file && m_file->isOpen())
        m_file->close();
    // A running load check only reports to this object, which stops listening here.
    if (m_checkProcess)
        m_checkProcess->disconnect(this);
}

// The fallback is the code itself, so that a message can name a language the table does not hold.
QString LanguageUpdater::languageName(const QString &code) const
{
    return m_languages.value(code, code);
}

// The list is the built-in table, so the answer comes without a request to the server.
void LanguageUpdater::requestLanguageList()
{
    emit remoteLanguageList(m_languages);
}

// Builds both tables anew, which also gives the names in the translation now installed, since tr()
// is evaluated when the table is filled.
void LanguageUpdater::resetTables()
{
    m_cancel = false;
    fillLanguageTable();
    fillLanguageFiles();
}

// Names the files in the order in which they are downloaded, and never gives an empty list. For
// example "ara" has eight files, while "deu" has no entry and gives just "deu.traineddata".
QStringList LanguageUpdater::languageFiles(const QString &code) const
{
    return m_languageFiles.value(code, {code + QStringLiteral(".traineddata")});
}

QString LanguageUpdater::remotePath()
{
    return kRemotePath;
}

int LanguageUpdater::checkDeadlineMs()
{
    return kCheckTimeoutMs;
}

// The result ends in a separator, so callers append a file name directly. The settings path has to
// end in one too, as nothing is put between it and the folder name.
QString LanguageUpdater::localFolder()
{
    return Settings::instance()->settingsPath() + QStringLiteral("tessdata") + QDir::separator();
}

// The running language is the one at the head of the queue; the code is empty when nothing is
// queued.
QString LanguageUpdater::currentCode() const
{
    return m_queue.isEmpty() ? QString() : m_queue.first()->data(0, Qt::UserRole).toString();
}

// Queueing and cancelling.

void LanguageUpdater::downloadLanguage(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // Items are compared as pointers, not by their language code. The queue does not own them, so
    // an item has to stay alive as long as it is queued.
    if (m_queue.contains(item)) {
        qDebug().noquote() << "LanguageUpdater: info already downloading language"
                           << languageName(item->data(0, Qt::UserRole).toString());
        Notification::instance()->addNotification(Notification::Info, tr("Info"),
                                                  tr("Already downloading language"));
        return;
    }
    m_queue.append(item);
    // Starts the language at once when nothing runs; otherwise processQueue() returns and the item
    // waits for its turn.
    processQueue();
}

void LanguageUpdater::cancelDownload(QTreeWidgetItem *item)
{
    const int at = m_queue.indexOf(item);
    // A null item also ends here, since downloadLanguage() never queues one.
    if (at < 0) {
        qDebug() << "LanguageUpdater: download not in progress";
        return;
    }
    // A waiting language has no files or requests yet, so taking it out of the queue is enough.
    if (at > 0) {
        m_queue.remove(at);
        return;
    }
    // Must be set before abort(), which calls finished() before it returns: finished() and
    // failDownload() read the mark to tell a cancel from an error. Cancelling the running language
    // also drops the languages waiting behind it, because failDownload() clears the queue.
    m_cancel = true;
    m_pendingUrls.clear();
    if (m_reply)
        m_reply->abort();
    // A load check under way is ended rather than waited for; its language ends as cancelled.
    if (m_checkProcess)
        m_checkProcess->kill();
}

// Starts the language at the head of the queue, or reports the end when there is none. It is
// called after an item is added and after a language has ended, so it has to cope with work still
// under way.
void LanguageUpdater::processQueue()
{
    if (m_queue.isEmpty()) {
        qDebug() << "LanguageUpdater: downloads completed";
        emit onFinished();
        return;
    }
    // While a load check runs there is no reply any more, so m_checking alone keeps a newly queued
    // language from starting and overwriting the state of the running one.
    if ((m_reply && m_reply->isOpen()) || m_checking) {
        qDebug() << "LanguageUpdater: waiting to finish download.";
        return;
    }
    const QString code = currentCode();
    m_pendingUrls.clear();
    m_staged.clear();
    // A cancel belongs to one language and must not carry over to the next.
    m_cancel = false;
    const QString base = baseUrl();
    for (const QString &name : languageFiles(code))
        m_pendingUrls.append(base + name);
    // One test covers all files of the language, as they share this base. With a refused host each
    // queued language fails in turn: reportError() removes the first item and calls this method
    // again until the queue is empty.
    if (!DownloadAddress::isAllowed(QUrl(base, QUrl::TolerantMode))) {
        reportError(tr("The language server must be reached over HTTPS: %1")
                            .arg(Settings::instance()->ocrLanguageHost));
        return;
    }
    // There is always a first entry, because languageFiles() gives at least one name.
    const QUrl first(m_pendingUrls.takeFirst(), QUrl::TolerantMode);
    m_fileName = first.fileName();
    m_redirects = 0;
    downloadFile(first);
}

// One file.

void LanguageUpdater::downloadFile(const QUrl &url)
{
    // Requests one address and writes the answer to the download name of m_fileName. It serves
    // both a new file and the next hop of a redirect, so m_fileName and m_redirects are set by the
    // callers and left alone here.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    const QString folder = localFolder();
    if (!QDir().mkpath(folder)) {
        qDebug().noquote() << "LanguageUpdater: critical error, unable to create path" << folder;
        reportError(tr("Unable to create directory: %1").arg(folder));
        return;
    }
    // The local name is the one asked for, whatever address served it.
    const QString local = folder + m_fileName + kDownloadSuffix;
    if (QFile::exists(local))
        qDebug() << "LanguageUpdater: file already exists at download location";
    // One QFile serves all downloads and only changes its name; finished() has closed it before
    // the next call gets here.
    if (!m_file)
        m_file = new QFile(this);
    m_file->setFileName(local);
    // Unbuffered, so that a failed write shows at once.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        reportError(tr("Unable to open file: %1").arg(local));
        return;
    }
    // The results of the previous reply are wiped before the new request, as finished() judges the
    // file by these four members.
    m_expectedSize = 0;
    m_networkFailure.clear();
    m_writeFailure.clear();
    m_replyFailed = false;
    QNetworkRequest request(url);
    // Qt must not follow redirects by itself: finished() checks the address of every hop before it
    // is requested.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(m_transferTimeout);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &LanguageUpdater::finished);
    connect(m_reply, &QNetworkReply::readyRead, this, &LanguageUpdater::readyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &LanguageUpdater::downloadProgress);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &LanguageUpdater::error);
}

void LanguageUpdater::readyRead()
{
    if (!m_reply || !m_file)
        return;
    // Data is written as it arrives, so a large language file is not held in memory as a whole.
    const QByteArray data = m_reply->readAll();
    if (m_file->write(data) != data.size() && m_writeFailure.isEmpty()) {
        qDebug() << "LanguageUpdater: error writing data.";
        // A full disk is named as such, and the rest of the file is not fetched in vain.
        m_writeFailure = tr("Unable to write %1: %2").arg(m_file->fileName(), m_file->errorString());
        // This runs finished() before it returns, and m_reply is null afterwards, so nothing here
        // may use the reply after this call.
        m_reply->abort();
    }
}

void LanguageUpdater::downloadProgress(qint64 rec, qint64 total)
{
    // Qt gives -1 when the server does not tell the length. The bytes received then count as the
    // expected size: with 4096 received and a total of -1, 4096 is expected. With a known total of
    // 10000, a transfer cut at 4096 leaves 10000 expected, and finished() sees the difference.
    const qint64 expected = total == -1 ? rec : total;
    if (!m_queue.isEmpty()) {
        QTreeWidgetItem *item = m_queue.first();
        item->setData(2, kReceivedRole, rec);
        item->setData(2, kExpectedRole, expected);
    }
    m_expectedSize = expected;
}

void LanguageUpdater::error(QNetworkReply::NetworkError err)
{
    qDebug().noquote() << "LanguageUpdater: socket error "
                       << QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>()
                                                      .valueToKey(err));
    // Set even when the message is left out below, so that finished() does not accept the file. Qt
    // emits this signal before finished, so the mark and the texts are ready by then.
    m_replyFailed = true;
    if (m_cancel || !m_writeFailure.isEmpty())
        return;
    QString message;
    if (m_reply) {
        // A stalled transfer is cut by the timeout, which Qt reports as a cancel.
        const QString text = err == QNetworkReply::OperationCanceledError
                ? tr("The server did not answer in time")
                : m_reply->errorString();
        message = QStringLiteral("%1: %2").arg(m_reply->url().host(), text);
    } else {
        message = tr("error code %1").arg(int(err));
    }
    // Failures below the HTTP layer (no connection, no answer, a cut transfer) name
    // themselves in the row; answers of the server end in the size check's words.
    if (int(err) < int(QNetworkReply::ContentAccessDenied))
        m_networkFailure = message;
    Notification::instance()->addNotification(Notification::Warning, tr("Language Updater"),
                                              tr("Socket error %1").arg(message));
}

// Decides what follows a reply, in this order: go to the redirect target, stage the file and fetch
// the next one, start the load check after the last file, or fail.
void LanguageUpdater::finished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_file->close();
    // Without an HTTP answer the attribute is missing and the status is 0, which matches neither
    // case below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect target may be relative, so it is resolved against the address that sent it.
    const QUrl target = reply->url().resolved(
            reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    const bool replyFailed = m_replyFailed || reply->error() != QNetworkReply::NoError;
    // The reply is let go before any step below, because downloadFile() stores a new reply in
    // m_reply and processQueue() takes an open one as a running download. deleteLater() is needed
    // as this slot is called from the reply's own signal.
    reply->disconnect(this);
    reply->deleteLater();
    m_reply = nullptr;

    if (status == kHttpFound && !m_cancel) {
        // The file holds at most the body of the redirect answer, not language data.
        m_file->remove();
        if (m_redirects >= kMaxRedirects) {
            failDownload(tr("Too many redirects"));
            return;
        }
        if (!DownloadAddress::isAllowed(target)) {
            failDownload(tr("Refused redirect to %1").arg(target.toString()));
            return;
        }
        // The next hop keeps m_fileName, so the local file has the name first asked for.
        ++m_redirects;
        downloadFile(target);
        return;
    }

    // The file is closed, so this is its size on disk, not a count of the bytes received.
    const qint64 size = m_file->size();
    if (!replyFailed && !m_cancel && status == kHttpOk && size == m_expectedSize) {
        // The file keeps its download name until the whole language is complete and checked, so a
        // language that fails half way has replaced nothing.
        m_staged.append({m_file->fileName(), localFolder() + m_fileName});
        if (!m_pendingUrls.isEmpty()) {
            const QUrl next(m_pendingUrls.takeFirst(), QUrl::TolerantMode);
            m_fileName = next.fileName();
            // Each file gets the full number of redirects again.
            m_redirects = 0;
            downloadFile(next);
            return;
        }
        finishLanguage();
        return;
    }
    qDebug() << "LanguageUpdater: download error wrong file size" << size << m_expectedSize;
    // A write failure goes first, as it is the cause of the aborted reply; then comes the network
    // failure, and the size message is left for the rest.
    if (!m_writeFailure.isEmpty())
        failDownload(m_writeFailure);
    else
        failDownload(m_networkFailure.isEmpty() ? tr("File size don't match up")
                                                : m_networkFailure);
}

// Ends the running language after a failed or cancelled download and gives up the whole queue,
// unlike reportError(), which goes on with the next language. The waiting rows are dropped without
// a change to their text.
void LanguageUpdater::failDownload(const QString &reason)
{
    const QString local = m_file ? m_file->fileName() : QString();
    if (!m_cancel)
        Notification::instance()->addNotification(
                Notification::Error, tr("Error"),
                tr("Downloaded file %1 size is wrong aborting.").arg(local));
    // After a cancelled load check the file may have been moved to the check folder already. It
    // then no longer exists under this name, and removeStagedFiles() deletes it there.
    if (m_file && m_file->exists() && !m_file->remove()) {
        qDebug().noquote() << "LanguageUpdater: error unable to remove:" << local;
        Notification::instance()->addNotification(
                Notification::Error, tr("Error"),
                tr("Partially downloaded file %1 not deleted").arg(local));
    }
    removeStagedFiles();
    if (!m_queue.isEmpty()) {
        QTreeWidgetItem *item = m_queue.first();
        item->setData(2, kReceivedRole, QVariant());
        if (m_cancel) {
            item->setText(2, tr("Canceled download"));
            item->setToolTip(2, QString());
        } else {
            item->setText(2, tr("Error"));
            item->setToolTip(2, reason);
        }
    }
    // Cleared only after the notification and the row have used it to tell a cancel from an error.
    m_cancel = false;
    dropQueue();
    emit onFinished();
}

// Ends only the running language and starts the next one. This method and processQueue() may call
// each other in turn; that stops because each round takes one item off the queue.
void LanguageUpdater::reportError(const QString &message)
{
    qDebug().noquote() << "LanguageUpdater: error" << message;
    Notification::instance()->addNotification(Notification::Error, tr("Language Updater"),
                                              message);
    // Files that arrived before the failure are deleted too, since a language is installed only
    // when it is complete.
    removeStagedFiles();
    if (!m_queue.isEmpty()) {
        QTreeWidgetItem *item = m_queue.takeFirst();
        item->setData(2, kReceivedRole, QVariant());
        item->setText(2, tr("Error"));
        item->setToolTip(2, message);
    }
    m_pendingUrls.clear();
    m_cancel = false;
    processQueue();
}

// Only forgets the staged files. failDownload() calls removeStagedFiles() first, as their names
// are lost after this.
void LanguageUpdater::dropQueue()
{
    m_queue.clear();
    m_pendingUrls.clear();
    m_staged.clear();
}

// Deletes the files under their present names, which finishLanguage() updates when it moves one to
// the check folder. Dropping the QTemporaryDir then removes that folder with whatever is left in
// it.
void LanguageUpdater::removeStagedFiles()
{
    for (const auto &file : qAsConst(m_staged))
        QFile::remove(file.first);
    m_staged.clear();
    m_checkFolder.reset();
}

// The end of a language: the engine must load it before it is put in place.

void LanguageUpdater::finishLanguage()
{
    const QString code = currentCode();
    const QString dataName = code + QStringLiteral(".traineddata");
    // The data file is checked under its own name in a folder of its own, so that an
    // installed copy stays in use until the new one has proved itself.
    m_checkFolder = std::make_unique<QTemporaryDir>(localFolder() + QStringLiteral(".check-XXXXXX"));
    bool placed = false;
    for (auto &file : m_staged) {
        // Only the ".traineddata" file is moved for the check; its companion files stay under
        // their download names. If the folder could not be made, no file is placed and the
        // language is refused below.
        if (QFileInfo(file.second).fileName() != dataName || !m_checkFolder->isValid())
            continue;
        const QString checked = m_checkFolder->filePath(dataName);
        if (QFile::rename(file.first, checked)) {
            // The staged entry has to follow the file, because installLanguage() and
            // removeStagedFiles() look for it by this name.
            file.first = checked;
            placed = true;
        }
    }
    if (!placed) {
        languageChecked(false);
        return;
    }
    // Set before the process starts, so that a language queued meanwhile waits in processQueue().
    m_checking = true;
    const QString path = m_checkFolder->path();
    const QString helper = QFileInfo(OcrEngineLoader::pluginPath()).absolutePath()
            + QStringLiteral("/") + kCheckProgram;
    if (QFileInfo(helper).isExecutable()) {
        // The engine reads the new file in a process of its own: a file that brings the
        // engine down ends that process, and the language is one it cannot load.
        m_checkProcess = new QProcess(this);
        connect(m_checkProcess, &QProcess::finished, this,
                [this](int exitCode, QProcess::ExitStatus status) {
                    // The helper returns 0 only when the engine loaded the language. A crash, a
                    // kill by cancelDownload() or by the deadline is not a normal exit and counts
                    // as a failed load, whatever the exit code.
                    endCheck(status == QProcess::NormalExit && exitCode == 0);
                });
        connect(m_checkProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError err) {
            // A process that did not start emits no finished signal, so this case has to end the
            // check itself. Other errors, such as a crash, are followed by finished and are left
            // to it.
            if (err == QProcess::FailedToStart) {
                qDebug() << "LanguageUpdater: error the language check did not start";
                endCheck(false);
            }
        });
        // The process is the timer's context object, so the timer has no effect once the check has
        // ended and the process object is deleted.
        QTimer::singleShot(kCheckTimeoutMs, m_checkProcess, &QProcess::kill);
        m_checkProcess->start(helper, {path, code});
        return;
    }
    // A file that brings the engine down would end the program with it: without the helper the
    // language is not checked here, and so not installed.
    qDebug().noquote() << "LanguageUpdater: error no check program, the language is not installed"
                       << helper;
    // Cleared before languageChecked(), which leads to processQueue(); with the mark still set,
    // the next language would never start.
    m_checking = false;
    languageChecked(false);
}

// Takes the process apart once, whichever signal came first; disconnecting keeps a later one from
// ending the check twice. The object is deleted later because this runs inside one of its own
// signals.
void LanguageUpdater::endCheck(bool loads)
{
    if (m_checkProcess) {
        m_checkProcess->disconnect(this);
        m_checkProcess->deleteLater();
        // Keeps cancelDownload() from killing a process that has already ended.
        m_checkProcess = nullptr;
    }
    m_checking = false;
    languageChecked(loads);
}

void LanguageUpdater::languageChecked(bool loads)
{
    if (m_queue.isEmpty()) {
        removeStagedFiles();
        return;
    }
    // Asked before the result: a cancel kills the helper, so loads is false as well, and the user
    // would be told that the language file is unreadable.
    if (m_cancel) {
        failDownload(QString());
        return;
    }
    if (!loads) {
        qDebug().noquote() << "LanguageUpdater: error the engine cannot load language"
                           << currentCode();
        reportError(tr("The OCR engine cannot read this language file"));
        return;
    }
    installLanguage();
}

// Moves the staged files to their final names and starts the next language. It runs only after the
// load check has passed.
void LanguageUpdater::installLanguage()
{
    // A checked file replaces an installed one: the old file goes first, then the new one is
    // renamed into place.
    for (const auto &file : qAsConst(m_staged)) {
        QFile installed(file.second);
        // QFile::rename() does not overwrite, so an installed file of that name has to be removed
        // before the new one can take its place.
        if (installed.exists() && !installed.remove()) {
            qDebug() << "LanguageUpdater: error unable to rename file, language will no appear "
                        "on list.";
            reportError(tr("Unable to replace %1: %2").arg(file.second, installed.errorString()));
            return;
        }
        QFile downloaded(file.first);
        if (!downloaded.rename(file.second)) {
            qDebug() << "LanguageUpdater: error unable to rename file, language will no appear "
                        "on list.";
            reportError(tr("Unable to rename %1: %2").arg(file.first, downloaded.errorString()));
            return;
        }
    }
    m_staged.clear();
    // Comes after the renames, because dropping the folder deletes everything still in it, and
    // until then that included the checked data file.
    m_checkFolder.reset();
    // The item leaves the queue before processQueue() runs, so that the next language moves to the
    // head.
    QTreeWidgetItem *item = m_queue.takeFirst();
    const QString code = item->data(0, Qt::UserRole).toString();
    item->setText(1, tr("Yes"));
    item->setText(2, tr("Done"));
    item->setToolTip(2, QString());
    item->setData(2, kReceivedRole, QVariant());
    Notification::instance()->addNotification(Notification::Info, tr("Info"),
                                              tr("Downloaded language %1").arg(languageName(code)));
    processQueue();
}

// The keys are more than labels: a code also forms the name of the data file, so it has to match
// the name on the server exactly. The names shown are translated at the time of filling.
void LanguageUpdater::fillLanguageTable()
{
    m_languages = {
            {QStringLiteral("afr"), tr("Afrikaans")},
            {QStringLiteral("amh"), tr("Amharic")},
            {QStringLiteral("ara"), tr("Arabic")},
            {QStringLiteral("asm"), tr("Assamese")},
            {QStringLiteral("aze"), tr("Azerbaijani")},
            {QStringLiteral("aze_cyrl"), tr("Azerbaijani (Cyrilic)")},
            {QStringLiteral("bel"), tr("Belarusian")},
            {QStringLiteral("ben"), tr("Bengali")},
            {QStringLiteral("bod"), tr("Tibetan")},
            {QStringLiteral("bos"), tr("Bosnian")},
            {QStringLiteral("bul"), tr("Bulgarian")},
            {QStringLiteral("cat"), tr("Catalan")},
            {QStringLiteral("ceb"), tr("Cebuano")},
            {QStringLiteral("ces"), tr("Czech")},
            {QStringLiteral("chi_sim"), tr("Chinese (Simplified)")},
            {QStringLiteral("chi_tra"), tr("Chinese (Traditional)")},
            {QStringLiteral("chr"), tr("Cherokee")},
            {QStringLiteral("cym"), tr("Welsh")},
            {QStringLiteral("dan"), tr("Danish")},
            {QStringLiteral("dan_frak"), tr("Danish (Fraktur)")},
            {QStringLiteral("deu"), tr("German")},
            {QStringLiteral("deu_frak"), tr("German (Fraktur)")},
            {QStringLiteral("dzo"), tr("Dzongkha")},
            {QStringLiteral("ell"), tr("Greek")},
            {QStringLiteral("eng"), tr("English")},
            {QStringLiteral("enm"), tr("English Middle")},
            {QStringLiteral("epo"), tr("Esperanto")},
            {QStringLiteral("equ"), tr("Equation")},
            {QStringLiteral("est"), tr("Estonian")},
            {QStringLiteral("eus"), tr("Basque")},
            {QStringLiteral("fas"), tr("Persian")},
            {QStringLiteral("fin"), tr("Finnish")},
            {QStringLiteral("fra"), tr("French")},
            {QStringLiteral("frk"), tr("Frankish")},
            {QStringLiteral("frm"), tr("Frankish Middle")},
            {QStringLiteral("gle"), tr("Irish")},
            {QStringLiteral("glg"), tr("Galician")},
            {QStringLiteral("grc"), tr("Greek Ancient")},
            {QStringLiteral("guj"), tr("Gujarati")},
            {QStringLiteral("hat"), tr("Haitian")},
            {QStringLiteral("heb"), tr("Hebrew")},
            {QStringLiteral("hin"), tr("Hindi")},
            {QStringLiteral("hrv"), tr("Croatian")},
            {QStringLiteral("hun"), tr("Hungarian")},
            {QStringLiteral("iku"), tr("Inuktitut")},
            {QStringLiteral("ind"), tr("Indonesian")},
            {QStringLiteral("isl"), tr("Icelandic")},
            {QStringLiteral("ita"), tr("Italian")},
            {QStringLiteral("ita_old"), tr("Italian (Old)")},
            {QStringLiteral("jav"), tr("Javanese")},
            {QStringLiteral("jpn"), tr("Japanese")},
            {QStringLiteral("kan"), tr("Kannada")},
            {QStringLiteral("kat"), tr("Georgian")},
            {QStringLiteral("kat_old"), tr("Georgian (Old)")},
            {QStringLiteral("kaz"), tr("Kazakh")},
            {QStringLiteral("khm"), tr("Central Khmer")},
            {QStringLiteral("kir"), tr("Kirghiz")},
            {QStringLiteral("kor"), tr("Korean")},
            {QStringLiteral("kur"), tr("Kurdish")},
            {QStringLiteral("lao"), tr("Lao")},
            {QStringLiteral("lat"), tr("Latin")},
            {QStringLiteral("lav"), tr("Latvian")},
            {QStringLiteral("lit"), tr("Lithuanian")},
            {QStringLiteral("mal"), tr("Malayalam")},
            {QStringLiteral("mar"), tr("Marathi")},
            {QStringLiteral("mkd"), tr("Macedonian")},
            {QStringLiteral("mlt"), tr("Maltese")},
            {QStringLiteral("msa"), tr("Malay")},
            {QStringLiteral("mya"), tr("Burmese")},
            {QStringLiteral("nep"), tr("Nepali")},
            {QStringLiteral("nld"), tr("Dutch")},
            {QStringLiteral("nor"), tr("Norwegian")},
            {QStringLiteral("ori"), tr("Oriya")},
            {QStringLiteral("osd"), tr("Orientation Screen Detection")},
            {QStringLiteral("pan"), tr("Panjabi")},
            {QStringLiteral("pol"), tr("Polish")},
            {QStringLiteral("por"), tr("Portuguese")},
            {QStringLiteral("pus"), tr("Pushto")},
            {QStringLiteral("ron"), tr("Romanian")},
            {QStringLiteral("rus"), tr("Russian")},
            {QStringLiteral("san"), tr("Sanskrit")},
            {QStringLiteral("sin"), tr("Sinhala")},
            {QStringLiteral("slk"), tr("Slovak")},
            {QStringLiteral("slk_frak"), tr("Slovak (Fraktur)")},
            {QStringLiteral("slv"), tr("Slovenian")},
            {QStringLiteral("spa"), tr("Spanish")},
            {QStringLiteral("spa_old"), tr("Spanish (Old)")},
            {QStringLiteral("sqi"), tr("Albanian")},
            {QStringLiteral("srp"), tr("Serbian")},
            {QStringLiteral("srp_latn"), tr("Serbian (Latin)")},
            {QStringLiteral("swa"), tr("Swahili")},
            {QStringLiteral("swe"), tr("Swedish")},
            {QStringLiteral("syr"), tr("Syriac")},
            {QStringLiteral("tam"), tr("Tamil")},
            {QStringLiteral("tel"), tr("Telugu")},
            {QStringLiteral("tgk"), tr("Tajik")},
            {QStringLiteral("tgl"), tr("Tagalog")},
            {QStringLiteral("tha"), tr("Thai")},
            {QStringLiteral("tir"), tr("Tigrinya")},
            {QStringLiteral("tur"), tr("Turkish")},
            {QStringLiteral("uig"), tr("Uighur")},
            {QStringLiteral("ukr"), tr("Ukrainian")},
            {QStringLiteral("urd"), tr("Urdu")},
            {QStringLiteral("uzb"), tr("Uzbek")},
            {QStringLiteral("uzb_cyrl"), tr("Uzbek (Cyrilic)")},
            {QStringLiteral("vie"), tr("Vietnamese")},
            {QStringLiteral("yid"), tr("Yiddish")},
    };
}

// Each list has to contain "<code>.traineddata", since that is the file finishLanguage() looks
// for; without it the language would be refused after the download. The lists are not uniform, so
// one cannot be derived from another: "hin" has no "cube.size" and "rus" has no "cube.bigrams".
void LanguageUpdater::fillLanguageFiles()
{
    // Languages whose data is more than one file; every other is "<code>.traineddata".
    m_languageFiles = {
            {QStringLiteral("ara"),
             {QStringLiteral("ara.cube.bigrams"), QStringLiteral("ara.cube.fold"),
              QStringLiteral("ara.cube.lm"), QStringLiteral("ara.cube.nn"),
              QStringLiteral("ara.cube.params"), QStringLiteral("ara.cube.size"),
              QStringLiteral("ara.cube.word-freq"), QStringLiteral("ara.traineddata")}},
            {QStringLiteral("eng"),
             {QStringLiteral("eng.cube.bigrams"), QStringLiteral("eng.cube.fold"),
              QStringLiteral("eng.cube.lm"), QStringLiteral("eng.cube.nn"),
              QStringLiteral("eng.cube.params"), QStringLiteral("eng.cube.size"),
              QStringLiteral("eng.cube.word-freq"), QStringLiteral("eng.tesseract_cube.nn"),
              QStringLiteral("eng.traineddata")}},
            {QStringLiteral("fra"),
             {QStringLiteral("fra.cube.bigrams"), QStringLiteral("fra.cube.fold"),
              QStringLiteral("fra.cube.lm"), QStringLiteral("fra.cube.nn"),
              QStringLiteral("fra.cube.params"), QStringLiteral("fra.cube.size"),
              QStringLiteral("fra.cube.word-freq"), QStringLiteral("fra.tesseract_cube.nn"),
              QStringLiteral("fra.traineddata")}},
            {QStringLiteral("hin"),
             {QStringLiteral("hin.cube.bigrams"), QStringLiteral("hin.cube.fold"),
              QStringLiteral("hin.cube.lm"), QStringLiteral("hin.cube.nn"),
              QStringLiteral("hin.cube.params"), QStringLiteral("hin.cube.word-freq"),
              QStringLiteral("hin.tesseract_cube.nn"), QStringLiteral("hin.traineddata")}},
            {QStringLiteral("ita"),
             {QStringLiteral("ita.cube.bigrams"), QStringLiteral("ita.cube.fold"),
              QStringLiteral("ita.cube.lm"), QStringLiteral("ita.cube.nn"),
              QStringLiteral("ita.cube.params"), QStringLiteral("ita.cube.size"),
              QStringLiteral("ita.cube.word-freq"), QStringLiteral("ita.tesseract_cube.nn"),
              QStringLiteral("ita.traineddata")}},
            {QStringLiteral("rus"),
             {QStringLiteral("rus.cube.fold"), QStringLiteral("rus.cube.lm"),
              QStringLiteral("rus.cube.nn"), QStringLiteral("rus.cube.params"),
              QStringLiteral("rus.cube.size"), QStringLiteral("rus.cube.word-freq"),
              QStringLiteral("rus.traineddata")}},
            {QStringLiteral("spa"),
             {QStringLiteral("spa.cube.bigrams"), QStringLiteral("spa.cube.fold"),
              QStringLiteral("spa.cube.lm"), QStringLiteral("spa.cube.nn"),
              QStringLiteral("spa.cube.params"), QStringLiteral("spa.cube.size"),
              QStringLiteral("spa.cube.word-freq"), QStringLiteral("spa.traineddata")}},
    };
}

#include "moc_languageupdater.cpp"
